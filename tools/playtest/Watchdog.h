#pragma once

#include <map>
#include <string>
#include <typeinfo>

namespace playtest {

/// Watches random play for what no keys may ever cause: a negative balance, a scene that cannot be left, or a newcomer
/// guided round in circles. It also counts where the play has been.
class Watchdog {
public:
    /// Call after each frame. Throws a `Failure`.
    void check();

    /// How often each screen came on top. The stages of a run count apart, as "GameScene:STAGE".
    const std::map<std::string, int>& getVisits() const { return visits; }

private:
    std::map<std::string, int> visits;
    std::string place;
    const std::type_info* sceneType = nullptr;
    int framesInScene = 0;
    int framesGuided = 0;
};

} // namespace playtest
