#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace server {

enum class RewardType { Coins = 0, Diamonds = 1, Books = 2 };

enum class TaskKind { Level = 1, Distance = 2, Coins = 3, Notes = 4, BonusStages = 5, Crabs = 6, Spiders = 7 };

struct Reward {
    RewardType type;
    int count;
};

struct Task {
    TaskKind kind;
    int parameter; ///< The level to clear, counted from 1, or else the amount to reach.
    std::string text;
    std::vector<int> levels; ///< Levels shown as good places to do it.
    std::vector<Reward> rewards;

    int goal() const { return kind == TaskKind::Level ? 1 : parameter; }
};

struct DailyTarget {
    int distance; ///< In units of 10,000 px.
    Reward reward;
};

struct WheelItem {
    int tag; ///< What the game names it by when it reports a draw.
    Reward reward;
    int weight;
    std::string icon;
    std::string name;
    std::string text;
};

struct WheelConfig {
    static constexpr std::size_t kBaseItems = 5;
    static constexpr std::size_t kDefaultItems = 3;
    static constexpr std::size_t kOfferedItems = 6;

    std::vector<WheelItem> base;
    std::vector<WheelItem> defaults; ///< Fill the extra slots until the player buys something better.
    std::vector<WheelItem> extras;   ///< The pool from which each offer is dealt.

    const WheelItem* find(int tag) const;
};

/// The tables of the configuration file, which docs/protocol.md describes.
struct Config {
    std::string gameId;
    std::vector<Task> tasks;
    std::vector<Task> repeatingTasks; ///< Handed out in a circle once `tasks` are all claimed.
    std::vector<DailyTarget> dailyTargets;
    WheelConfig wheel;
    std::map<std::string, std::vector<Reward>, std::less<>> codes;
};

/// Throws `std::runtime_error`, naming the file and the fault, unless the game can show all that the file holds.
Config loadConfig(const std::filesystem::path& file);

} // namespace server
