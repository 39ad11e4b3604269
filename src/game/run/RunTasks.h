#pragma once

// What a run adds to the player's current task and to the daily distance.

namespace game {

struct TaskGroup;

/// The values of `TaskScene::taskType`.
enum class TaskKind { ReachLevel = 1, Distance = 2, Coins = 3, Notes = 4, BonusStages = 5, Crabs = 6, Spiders = 7 };

/// Counts one more, if the current task is of that kind.
void advanceTask(TaskKind kind);
/// Adds what a run that reached its map's end has done, and uploads the progress.
void saveClearedRunTasks();
/// For a server that hands out tasks in groups: brings each up to date with the run's counters, and returns the day's
/// distance in metres.
int getTaskProgress(TaskGroup& group, int initDailyTotalDistance);
/// The present count of the level's branch task.
int branchTaskCount(int levelIndex);

} // namespace game
