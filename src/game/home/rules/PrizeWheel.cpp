/*
 * Keeps the places of the wheel and the extras on offer, and draws a place by weight. load fills
 * `dealt`, the wheel without bought extras, which returnExtras copies to `places`; place then lays
 * offers over the extra positions. draw and redrawRefused both roll through drawWithout, which
 * leaves its result in `drawn`.
 */
#include "game/home/rules/PrizeWheel.h"

#include "game/foundation/Globe.h"
#include "game/home/treasure/TreasureScene.h"

#include <numeric>

namespace game {
namespace {

PrizeWheel::Place placeOf(const std::vector<WheelItem>& items, std::size_t index) {
    // A list that is too short leaves the remaining places empty.
    return index < items.size() ? PrizeWheel::Place(items[index]) : std::nullopt;
}

WheelItem itemOf(RewardType type, int number) {
    // The id also indexes rewardDes, which has three names, so the type's number must be 0 to 2.
    const int id = static_cast<int>(type);
    return {
        .iconName = std::to_string(id), .id = id, .name = std::string(TreasureScene::rewardDes[id]), .number = number};
}

} // namespace

int getPropCurAllWeight(std::span<const int> weights, int last) {
    // `last` is included: weights 5, 0, 10 up to index 1 give 5.
    return std::accumulate(weights.begin(), weights.begin() + last + 1, 0);
}

PrizeWheel PrizeWheel::forNewcomer() {
    using enum RewardType;
    PrizeWheel wheel;
    wheel.places = {itemOf(StarDiamonds, 30), itemOf(Coins, 500),   itemOf(StarDiamonds, 200),
                    itemOf(MagicBooks, 1),    itemOf(Coins, 800),   itemOf(StarDiamonds, 60),
                    itemOf(Coins, 750),       itemOf(MagicBooks, 1)};
    wheel.offers = {itemOf(StarDiamonds, 200), itemOf(StarDiamonds, 150), itemOf(Coins, 10000),
                    itemOf(Coins, 10000),      itemOf(MagicBooks, 3),     itemOf(MagicBooks, 4)};
    // The prize is set without a roll.
    wheel.drawn = kNewcomerPosition;
    return wheel;
}

void PrizeWheel::load(const std::vector<WheelItem>& items, const std::vector<WheelItem>& offer) {
    std::size_t next = 0;
    for (const int position : baseItems) dealt[position] = placeOf(items, next++);
    for (const int position : extraItems) dealt[position] = placeOf(items, next++);
    // Copies `dealt` to `places`, so it has to follow both loops.
    returnExtras();
    bought = 0;
    renewOffer(offer);
}

void PrizeWheel::renewOffer(const std::vector<WheelItem>& offer) {
    for (int row = 0; row < kOfferRows; ++row) offers[row] = placeOf(offer, row);
    chosen = {};
}

std::optional<int> PrizeWheel::nextOnOffer(int row) const {
    for (int step = 1; step <= kOfferRows; ++step)
        if (const int next = (row + step) % kOfferRows; isOnOffer(next)) return next;
    // The loop has tried every row by now, the starting one last.
    return std::nullopt;
}

int PrizeWheel::place(int row) {
    // A remaining credit pays for this item instead. returnExtras does not touch `bought`; load
    // sets it back to 0.
    if (credits() == 0) ++bought;
    // Extras fill these positions in order, so `placed` must still be below their number on entry.
    const int position = extraItems[placed++];
    places[position] = offers[row];
    chosen[row] = true;
    return position;
}

void PrizeWheel::returnExtras() {
    places = dealt;
    chosen = {};
    placed = 0;
}

bool PrizeWheel::draw() {
    drawWithout(std::nullopt);
    return places[drawn].has_value();
}

void PrizeWheel::redrawRefused() {
    // Bars every place that carries the refused tag, not just the one drawn.
    drawWithout(prize().tag);
}

void PrizeWheel::drawWithout(std::optional<int> refusedTag) {
    // Empty, unselected and refused places keep weight 0.
    std::array<int, kPositions> weights{};
    for (int position = 0; position < kPositions; ++position)
        if (const Place& item = places[position]; item && item->select != 0 && item->tag != refusedTag)
            weights[position] = item->weight;

    const int roll = Globe::getRandom(getPropCurAllWeight(weights, kPositions - 1));
    for (int position = 0; position < kPositions; ++position) {
        // With weights 5, 0, 10 a roll of 4 draws place 0, while a roll of 5 passes place 1, whose
        // sum is still 5, and draws place 2. If all weights are 0, `drawn` keeps its old value.
        if (roll < getPropCurAllWeight(weights, position)) {
            drawn = position;
            return;
        }
    }
}

} // namespace game
