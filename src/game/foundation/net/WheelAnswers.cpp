/*
 * Turns the server's answers about the prize wheel into the lists that the treasure and record
 * screens hold as statics. The wheel's items pass through one helper that checks each field and
 * keeps to the room in the list. The wheel, its offer and the page of records replace what was
 * there, while the award board adds to its lists.
 */
#include "game/foundation/net/AnswerReaders.h"

#include "engine/core/Log.h"
#include "game/home/treasure/RecordScene.h"
#include "game/home/treasure/TreasureScene.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace game::answers {
namespace {

constexpr std::size_t kWheelSlots = PrizeWheel::kPositions;
constexpr std::size_t kMostNewDraws = 100;

// The draw sums the weights, and counts the wait in frames.
constexpr Bounds kWeights{0, Bounds{}.most / kWheelSlots};
// Dividing by 60 leaves room for the largest accepted wait to be multiplied by 60 without passing
// `Bounds{}.most`.
constexpr Bounds kWaitSeconds{0, Bounds{}.most / 60};

/// The positions in an item of the wheel, and in a past draw.
enum ItemField { Icon, Id, Name, Number, Weight, Rank, Description, Code, Tag, Select };
// The enumerators count from 0, so their order is the order in the answer: `Prize` is entry 2 and
// `PrizeCount` entry 3. A new name in the middle would shift those after it.
enum DrawField { Time, Winner, Prize, PrizeCount };

/// The name becomes part of a file's path.
std::string iconNameOf(const AnswerValue& value) {
    const std::string name = value.text().value_or("");
    // The parameter is an unsigned char because `std::isalnum` is undefined for negative values.
    // An empty or missing name passes this test and is returned as empty without a refusal; a name
    // with a dot or a slash is refused.
    if (std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; })) return name;
    value.refuse("holds no icon name");
    return "";
}

WheelItem itemOf(const AnswerValue& entry) {
    WheelItem item{.iconName = iconNameOf(entry.at(Icon))};
    entry.at(Id).readInto(item.id);
    entry.at(Name).readInto(item.name);
    entry.at(Number).readInto(item.number, kNotNegative);
    entry.at(Weight).readInto(item.weight, kWeights);
    entry.at(Rank).readInto(item.rank);
    entry.at(Description).readInto(item.desc);
    entry.at(Code).readInto(item.code);
    entry.at(Tag).readInto(item.tag);
    entry.at(Select).readInto(item.select);
    return item;
}

// The capacity counts what the list already holds: with room for 12 and 8 items present, 4 more
// are asked for. The list must not be longer than the capacity on entry, as the subtraction is
// unsigned and would wrap.
void appendItems(const AnswerValue& list, std::size_t capacity, std::vector<WheelItem>& items) {
    for (const AnswerValue& entry : list.elements(capacity - items.size())) items.push_back(itemOf(entry));
}

// A missing name becomes empty and a missing count 0, so an empty draw reads "x0".
std::string prizeOf(const AnswerValue& draw) {
    return fmt::format("{}x{}", draw.at(Prize).text().value_or(""), draw.at(PrizeCount).integer().value_or(0));
}

} // namespace

void readWheel(const AnswerValue& answer) {
    answer["LeftSec4Free"].readInto(TreasureScene::curTime, kWaitSeconds);
    log("TreasureScene::curTime ==============={}", TreasureScene::curTime);
    // Both item lists share the slots of one wheel. `ItemBase` goes first, and `ItemTemp` gets
    // only the slots that are left.
    TreasureScene::leftPropVector.clear();
    appendItems(answer["ItemBase"], kWheelSlots, TreasureScene::leftPropVector);
    appendItems(answer["ItemTemp"], kWheelSlots, TreasureScene::leftPropVector);
    readWheelOffer(answer);
}

void readWheelOffer(const AnswerValue& answer) {
    TreasureScene::rightPropVector.clear();
    appendItems(answer["ItemExt"], PrizeWheel::kOfferRows, TreasureScene::rightPropVector);
}

void readDrawReport(const AnswerValue& answer) {
    TreasureScene::drawAwardResult = resultOf(answer);
}

void readDrawRecords(const AnswerValue& answer) {
    answer["itemCount"].readInto(RecordScene::treasureRecordAllNum, kCountable);
    // The list holds one page at a time, while the count above is stored separately from the
    // number of lines.
    RecordScene::treasureRecordVector.clear();
    for (const AnswerValue& draw : answer["hisList"].elements(RecordScene::kLinesAPage))
        RecordScene::treasureRecordVector.push_back(
            fmt::format("{} 获得{}", draw.at(Time).text().value_or(""), prizeOf(draw)));
}

void readAwardBoard(const AnswerValue& answer) {
    answer["timeStamp"].readInto(TreasureScene::timeStamp);
    // The two lists run in step: the winner at an index belongs to the prize at the same index.
    // Both must grow together, and neither is cleared here.
    for (const AnswerValue& draw : answer["hisList"].elements(kMostNewDraws)) {
        TreasureScene::playerPropDescVector.push_back(fmt::format("[{}]", draw.at(Winner).text().value_or("")));
        TreasureScene::playerPropDescVector1.push_back(prizeOf(draw));
    }
}

} // namespace game::answers
