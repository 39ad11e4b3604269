#pragma once

#include <map>
#include <string>
#include <typeinfo>

namespace playtest {

/// Watches random play for what no keys may ever cause: a negative balance, a scene that cannot be left, or a round of
/// menus that never leads to a run. It also counts where the play has been.
class Watchdog {
public:
    /// The longest story and level together last less than half of this.
    static constexpr int kLongestScene = 60 * 60 * 12;
    static constexpr int kLongestWithoutARun = 4 * kLongestScene;

    /// Call after each frame. Throws a `Failure`.
    void check();

    /// How often each screen came on top. The stages of a run count apart, as "GameScene:STAGE".
    const std::map<std::string, int>& getVisits() const { return visits; }

private:
    std::map<std::string, int> visits;
    std::string place;
    const std::type_info* sceneType = nullptr;
    int framesInScene = 0;
    int framesWithoutARun = 0;
};

} // namespace playtest
