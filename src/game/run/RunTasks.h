#pragma once

// What a run adds to the player's current task and to the daily distance.

namespace game {

/// The values of `TaskScene::taskType`.
enum class TaskKind { ReachLevel = 1, Distance = 2, Coins = 3, Notes = 4, BonusStages = 5, Crabs = 6, Spiders = 7 };

/// Counts one more, if the current task is of that kind.
void advanceTask(TaskKind kind);
/// Adds what a run that reached its map's end has done, and uploads the progress.
void saveClearedRunTasks();
/// Finishing the newcomer run is a player's first task. One who has moved on to another gains nothing by a replay.
void saveNewcomerTask();
/// For a server that hands out tasks in groups: brings `HttpUtils::taskGroup` and the day's distance up to date with
/// the run's counters.
void getTaskProgress();
/// The present count of the level's branch task.
int branchTaskCount(int levelIndex);

} // namespace game
