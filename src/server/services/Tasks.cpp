/*
 * Leads each player up a ladder of tasks: the configured list once, then the repeating tasks round
 * and round. The database holds only how many tasks were claimed and the progress on the current
 * one; `standingOf` derives the task and its id from these for all three requests. A claim moves
 * the player one place up and starts the next task at 0.
 */
#include "server/services/Services.h"

namespace server::tasks {
namespace {

constexpr int kNoReward = -1;

/// Where a player stands on the ladder. A task's id is its place on it, counted from 1.
struct Standing {
    std::int64_t id;
    std::int64_t progress;
    // Refers into the config, so a `Standing` must not outlive it.
    const Task& task;
};

// With 10 tasks and 3 repeating ones, `claimed` 9 gives the last of the list, 10 the first
// repeating one, and 14 the second, as (14 - 10) % 3 is 1. `repeatingTasks` must not be empty once
// the list is used up.
const Task& taskAfter(const Config& config, std::size_t claimed) {
    if (claimed < config.tasks.size()) return config.tasks[claimed];
    return config.repeatingTasks[(claimed - config.tasks.size()) % config.repeatingTasks.size()];
}

Standing standingOf(State& state, PlayerId player) {
    Rows row = state.database.query("SELECT tasks_claimed, task_progress FROM players WHERE id = ?", player);
    row.next();
    return {.id = row.number(0) + 1, .progress = row.number(1), .task = taskAfter(state.config, row.number(0))};
}

// The answer has two places for rewards. A task with fewer fills the rest with type -1 and count
// 0.
Json rewardType(const Task& task, std::size_t index) {
    return index < task.rewards.size() ? Json(task.rewards[index].type) : Json(kNoReward);
}

Json rewardCount(const Task& task, std::size_t index) {
    return index < task.rewards.size() ? task.rewards[index].count : 0;
}

} // namespace

Json current(State& state, const Request& request) {
    const auto [id, progress, task] = standingOf(state, request.player);
    return success({{"ModelObject", Json::array({progress, id, task.kind, task.parameter, rewardType(task, 0),
                                                 rewardCount(task, 0), rewardType(task, 1), rewardCount(task, 1),
                                                 Json::arrayOf(task.levels, std::identity()), task.text})}});
}

Json saveProgress(State& state, const Request& request) {
    // Progress never falls: a replayed newcomer run reports 1 whatever the task.
    const int progress = std::min(request.form.number("jindu"), standingOf(state, request.player).task.goal());
    // With a goal of 10, a report of 14 is stored as 10, and a later report of 3 leaves it there.
    state.database.change("UPDATE players SET task_progress = max(task_progress, ?) WHERE id = ?", progress,
                          request.player);
    return success();
}

Json claim(State& state, const Request& request) {
    const Standing standing = standingOf(state, request.player);
    // The id must be the current one, so a repeated claim is turned down: the first has already
    // raised the id.
    if (request.form.number("taskID") != standing.id || standing.progress < standing.task.goal())
        return answer(Result::NotEarned);
    state.database.change("UPDATE players SET tasks_claimed = tasks_claimed + 1, task_progress = 0 WHERE id = ?",
                          request.player);
    return success();
}

} // namespace server::tasks
