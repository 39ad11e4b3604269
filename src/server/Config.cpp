/*
 * Reads the configuration file into a `Config`, checking each value as it is taken out of the
 * JSON. Small readers for one value are combined through `list` into readers for rewards, tasks,
 * wheel items and codes, and `readConfig` joins those. The first demand that fails throws, so the
 * caller gets a complete `Config` or none. Messages name only the key at fault; `loadConfig` puts
 * the file's name in front.
 */
#include "server/Config.h"

#include "server/protocol/ParseJson.h"

#include <fmt/format.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace server {
namespace {

using rapidjson::Value;

// What the game's task screen has room for.
constexpr std::size_t kDailyTargets = 5;
constexpr std::size_t kMaxTaskRewards = 2;
constexpr std::size_t kMaxTaskLevels = 6;
constexpr int kLevels = 20;
constexpr int kBossLevels[] = {5, 12, 20}; // beating a boss saves no progress
constexpr std::size_t kMaxCodeDigits = 6;
constexpr int kMaxNumber = 100'000'000; // the game sums the weights of eight items
constexpr std::size_t kMaxTextBytes = 600;
// An upper bound for `list` that no array can exceed.
constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

template <typename Enum>
using Names = std::initializer_list<std::pair<std::string_view, Enum>>;

const Names<RewardType> kRewardTypes = {
    {"coins", RewardType::Coins}, {"diamonds", RewardType::Diamonds}, {"books", RewardType::Books}};

const Names<TaskKind> kTaskKinds = {
    {"level", TaskKind::Level},     {"distance", TaskKind::Distance},       {"coins", TaskKind::Coins},
    {"notes", TaskKind::Notes},     {"bonusStages", TaskKind::BonusStages}, {"crabs", TaskKind::Crabs},
    {"spiders", TaskKind::Spiders},
};

void require(bool holds, std::string_view key, std::string_view demand) {
    if (!holds) throw std::runtime_error(fmt::format("\"{}\" {}", key, demand));
}

// The reference points into the parsed document and must not outlive it. The test for an object
// comes first, because RapidJSON allows member lookups on objects alone; an entry of another type
// is therefore reported as a missing key.
const Value& member(const Value& object, const char* key) {
    require(object.IsObject() && object.HasMember(key), key, "is missing");
    return object[key];
}

int positive(const Value& object, const char* key) {
    const Value& value = member(object, key);
    // `IsInt` must come first, since `GetInt` may be called only on an int. It also turns away
    // fractions, a value written as 3.0 and numbers too large for an int.
    require(value.IsInt() && value.GetInt() > 0 && value.GetInt() <= kMaxNumber, key,
            fmt::format("must be a whole number from 1 to {}", kMaxNumber));
    return value.GetInt();
}

std::string text(const Value& object, const char* key) {
    const Value& value = member(object, key);
    require(value.IsString(), key, "must be a text");
    // Counted in bytes of UTF-8, so a text of three-byte Chinese characters may have 200 of them.
    require(value.GetStringLength() <= kMaxTextBytes, key, "is too long");
    return value.GetString();
}

template <typename Enum>
Enum named(const Value& object, const char* key, Names<Enum> names) {
    const std::string name = text(object, key);
    for (const auto& [known, value] : names)
        if (known == name) return value;
    throw std::runtime_error(fmt::format("\"{}\" cannot be \"{}\"", key, name));
}

// Both bounds are inclusive, and equal ones demand an exact length. Entries are read in file
// order, and one bad entry fails the whole list.
template <typename Read>
auto list(const Value& object, const char* key, std::size_t least, std::size_t most, Read read) {
    const Value& array = member(object, key);
    require(array.IsArray(), key, "must be a list");
    require(array.Size() >= least, key, fmt::format("needs at least {} entries", least));
    require(array.Size() <= most, key, fmt::format("takes at most {} entries", most));
    // `decltype` only asks for the type that `read` returns; nothing is read from the array itself
    // here.
    std::vector<decltype(read(array))> items;
    for (const Value& entry : array.GetArray()) items.push_back(read(entry));
    return items;
}

// An entry of a list has no key of its own, so the message names the list.
int readLevel(const Value& value) {
    require(value.IsInt() && value.GetInt() >= 1 && value.GetInt() <= kLevels, "levels", "names an unknown level");
    return value.GetInt();
}

Reward readReward(const Value& value) {
    return {named(value, "type", kRewardTypes), positive(value, "count")};
}

Task readTask(const Value& value) {
    const Task task{.kind = named(value, "kind", kTaskKinds),
                    .parameter = positive(value, "goal"),
                    .text = text(value, "text"),
                    .levels = list(value, "levels", 0, kMaxTaskLevels, readLevel),
                    .rewards = list(value, "rewards", 1, kMaxTaskRewards, readReward)};
    // For a level, `parameter` is a level number and gets tighter bounds than an amount: 11
    // passes, while 12 is a boss level and 21 does not exist.
    if (task.kind == TaskKind::Level)
        require(task.parameter <= kLevels && std::ranges::count(kBossLevels, task.parameter) == 0, "goal",
                "must be a level without a boss");
    return task;
}

// The reward's `type` and `count` stand beside `distance` in the same object, not in one nested
// below it.
DailyTarget readDailyTarget(const Value& value) {
    return {positive(value, "distance"), readReward(value)};
}

WheelItem readWheelItem(const Value& value) {
    return {.tag = positive(value, "tag"),
            .reward = readReward(value),
            .weight = positive(value, "weight"),
            .icon = text(value, "icon"),
            .name = text(value, "name"),
            .text = text(value, "text")};
}

WheelConfig readWheel(const Value& value) {
    WheelConfig wheel{
        .base = list(value, "base", WheelConfig::kBaseItems, WheelConfig::kBaseItems, readWheelItem),
        .defaults = list(value, "defaults", WheelConfig::kDefaultItems, WheelConfig::kDefaultItems, readWheelItem),
        .extras = list(value, "extras", WheelConfig::kOfferedItems, kAny, readWheelItem)};
    // `find` returns the first item with a tag, so a later duplicate gets the address of the
    // earlier one. With tag 7 in both `base` and `extras`, the check fails at the extra. Comparing
    // addresses rather than tags is what reveals this.
    for (const auto* items : {&wheel.base, &wheel.defaults, &wheel.extras})
        for (const WheelItem& item : *items) require(wheel.find(item.tag) == &item, "tag", "is used twice");
    return wheel;
}

// The code stays text, so leading zeros count: "007" and "7" are two codes.
auto readCode(const Value& value) {
    const std::string code = text(value, "code");
    require(!code.empty() && code.size() <= kMaxCodeDigits && code.find_first_not_of("0123456789") == code.npos, "code",
            "must be one to six digits");
    return std::pair(code, list(value, "rewards", 1, kRewardTypes.size(), readReward));
}

Config readConfig(const Value& root) {
    // `list` yields a vector of pairs, from which the map for lookups by code is built below.
    const auto codes = list(root, "codes", 0, kAny, readCode);
    return {.gameId = text(root, "gameId"),
            .tasks = list(root, "tasks", 1, kAny, readTask),
            .repeatingTasks = list(root, "repeatingTasks", 1, kAny, readTask),
            .dailyTargets = list(root, "dailyTargets", kDailyTargets, kDailyTargets, readDailyTarget),
            .wheel = readWheel(member(root, "wheel")),
            .codes = {codes.begin(), codes.end()}};
}

rapidjson::Document parseFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot be read");
    const std::string source(std::istreambuf_iterator<char>(stream), {});
    rapidjson::Document document;
    // The offset counts bytes from the start of the file, not lines.
    if (const auto result = parseJson(source, document); result.IsError())
        throw std::runtime_error(fmt::format("at byte {}: {}", result.Offset(), GetParseError_En(result.Code())));
    return document;
}

} // namespace

// Searches `base`, then `defaults`, then `extras`, and returns null for an unknown tag. The
// pointer leads into these vectors, so it holds only while they live and stay unchanged.
const WheelItem* WheelConfig::find(int tag) const {
    for (const auto* items : {&base, &defaults, &extras})
        for (const WheelItem& item : *items)
            if (item.tag == tag) return &item;
    return nullptr;
}

Config loadConfig(const std::filesystem::path& file) {
    try {
        return readConfig(parseFile(file));
    } catch (const std::runtime_error& error) {
        // Thrown anew because the readers know the key but not the file. Exceptions of other kinds
        // pass through as they are.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

} // namespace server
