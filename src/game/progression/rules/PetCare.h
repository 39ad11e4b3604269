#pragma once

#include <algorithm>
#include <array>

// The ten pets of the feeding screen. They have nothing to do with the heroines' pets, and are not saved.

namespace game {

constexpr int kKeptPetCount = 10;
constexpr int kFoodCount = 4;

/// The mood that each food gives, and the price that it shows but is never charged.
constexpr std::array<int, kFoodCount> feedNum{10, 20, 80, 100};
constexpr std::array<int, kFoodCount> feedPrice{400, 850, 3500, 5};

struct KeptPet {
    static constexpr int kBestMood = 100;
    static constexpr int kHungryMood = 29;

    bool isOwned = false;
    bool isFollowing = false;
    int mood = kBestMood;
    /// What the bar shows; it creeps up to `mood`.
    int shownMood = 0;

    bool isHungry() const { return isOwned && mood <= kHungryMood; }
    void feed(int food) { mood = std::min(mood + feedNum[food], kBestMood); }

    void raiseShownMood() {
        if (shownMood >= mood) return;
        const int rise = (mood - shownMood) / 5;
        shownMood = rise == 0 ? mood : shownMood + rise;
    }
};

} // namespace game
