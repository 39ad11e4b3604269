#pragma once

#include "engine/scene/Key.h"
#include "playtest/autopilot/Planner.h"

#include <functional>
#include <optional>

namespace game {
class GameScene;
}

namespace playtest {

/// Plays a run with the remote's keys alone. It follows a plan, and makes a new one when the old one ages, when
/// something new turns up, or when the heroine is not where the plan had her.
class Autopilot {
public:
    Autopilot() = default;
    Autopilot(const Autopilot&) = delete;
    ~Autopilot() { pressOnly({}); }

    /// Works the keys for the coming frame.
    void pressKeys();

private:
    void pressOnly(std::optional<engine::Key> key);
    std::optional<engine::Key> chooseKey(const game::GameScene& scene);
    std::optional<engine::Key> steer(const game::GameScene& scene);
    bool isPlanStale(const Ghost& now, int news) const;

    std::optional<engine::Key> held;
    std::vector<PlanStep> steps;
    std::size_t nextStep = 0;
    int plannedNews = 0;
};

/// Plays until the run scene is left, `isDone` holds or that many frames have passed. True if the scene was left.
bool autoplay(int frames, const std::function<bool()>& isDone = {});

} // namespace playtest
