/*
 * Checks the task ladder and the daily awards by reporting progress and then claiming. A claim
 * answers 0 when granted and 1 when not. Expected values come from the loaded configuration where
 * they depend on it, so the tests follow changes to those targets and rewards.
 */
#include "server/ServerFixture.h"

#include <fmt/format.h>

#include <set>

TEST_F(ServerTest, ATaskIsClaimedOnceAndOnlyWhenMet) {
    const Account alice = join("alice");
    EXPECT_EQ(alice.post("User/FinishTask", "&taskID=1").result(), 1);
    alice.post("User/SaveTaskJindu", "&jindu=1"); // what the newcomer run reports
    EXPECT_EQ(alice.post("User/FinishTask", "&taskID=1").result(), 0);
    // The next task starts from zero; progress made for the first is not carried over.
    EXPECT_EQ(alice.post("User/GetUserTaskInfo").number("/ModelObject/0"), 0);

    alice.post("User/SaveTaskJindu", "&jindu=40");
    // A lower report leaves the progress at 40; it is neither replaced by 1 nor added up to 41.
    alice.post("User/SaveTaskJindu", "&jindu=1");
    // The first task cannot be claimed again while the second is current.
    EXPECT_EQ(alice.post("User/FinishTask", "&taskID=1").result(), 1);
    EXPECT_EQ(alice.post("User/GetUserTaskInfo").json("/ModelObject"),
              R"([40,2,3,200,0,600,-1,0,[1,2],"收集200个金币或蛋糕"])");
}

TEST_F(ServerTest, TheLadderHasEveryKindNamesNoBossLevelAndNeverRunsOut) {
    const Account alice = join("alice");
    std::set<int> kinds;
    // Runs one claim past the length of both lists together, so the ladder has to supply a task
    // even after each listed one has had its turn.
    for (std::size_t id = 1; id <= config.tasks.size() + config.repeatingTasks.size() + 1; ++id) {
        const Reply task = alice.post("User/GetUserTaskInfo");
        const int kind = task.number("/ModelObject/2"), parameter = task.number("/ModelObject/3");
        kinds.insert(kind);
        // For kind 1 the parameter is a level number, and 5, 12 and those from 20 up must not be
        // asked for.
        EXPECT_FALSE(kind == 1 && (parameter == 5 || parameter == 12 || parameter >= 20)) << task.body;
        // Kind 1 is met by a report of 1; for the other kinds the parameter itself is the amount
        // to reach.
        alice.post("User/SaveTaskJindu", fmt::format("&jindu={}", kind == 1 ? 1 : parameter));
        ASSERT_EQ(alice.post("User/FinishTask", fmt::format("&taskID={}", id)).result(), 0);
    }
    EXPECT_THAT(kinds, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(ServerTest, DailyAwardsAreClaimedInOrderAndStartAfreshEachDay) {
    const Account alice = join("alice");
    const auto claim = [&](int number) {
        return alice.post("User/saveDailyTaskAwarded", fmt::format("&AwardedNum={}", number)).result();
    };
    alice.post("User/SaveDailyTaskRunResult", fmt::format("&runResult={}", config.dailyTargets[0].distance));
    // Elements in braces are evaluated from left to right, so the claims are made in the order
    // written. With just the first target reached, 2 is refused, 1 is granted, 1 again is refused,
    // and 2 still is.
    EXPECT_THAT((std::array{claim(2), claim(1), claim(1), claim(2)}), testing::ElementsAre(1, 0, 1, 1));
    alice.post("User/SaveDailyTaskRunResult", "&runResult=9999");
    // The distance now covers the remaining targets, and number 6 is refused because there are
    // five.
    EXPECT_THAT((std::array{claim(2), claim(3), claim(4), claim(5), claim(6)}), testing::ElementsAre(0, 0, 0, 0, 1));

    const Reply today = alice.post("User/GetDailyTaskInfo");
    EXPECT_EQ(today.number("/AwardedNum"), 5);
    EXPECT_EQ(today.number("/ResultNow"), 9999);
    EXPECT_EQ(today.number("/target/4"), config.dailyTargets[4].distance);
    EXPECT_EQ(today.number("/Award/4/1"), config.dailyTargets[4].reward.count);

    // A new day clears both the claimed awards and the best run.
    now += kDay;
    const Reply tomorrow = alice.post("User/GetDailyTaskInfo");
    EXPECT_EQ(tomorrow.number("/AwardedNum"), 0);
    EXPECT_EQ(tomorrow.number("/ResultNow"), 0);
}
