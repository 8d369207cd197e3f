// Delayed and repeated callbacks keyed by the callback.
#include <gtest/gtest.h>

#include "EngineRecordFixture.h"
#include "record/SchudleManger.h"

namespace recordtest {
namespace {

using bingo::SchudleAction;
using bingo::SchudleManger;

// The fixture keeps one callback, count, as a member, so a test schedules, queries and cancels
// with the same key. The callback captures the fixture and raises runs, which starts at zero for
// each test, so the number of runs is what the tests read. The manager is fetched through
// Instance() on every call and no pointer to it is kept.
class SchudleMangerTest : public EngineRecordFixture {
  protected:
    SchudleManger& Scheduler() { return *SchudleManger::Instance(); }
    int runs = 0;
    SchudleAction count{[this] { ++runs; }};
};

TEST_F(SchudleMangerTest, AOneShotRunsOnceAfterItsDelayAndASecondRequestIsIgnored) {
    Scheduler().Schudle(count, 0.5f);
    RunSeconds(0.25);
    // Had this request replaced the first, the callback would be due at 0.35 s. The check at 0.45
    // s still finds no run, and the one at 0.55 s finds the run asked for at 0.5 s.
    Scheduler().Schudle(count, 0.1f);
    RunSeconds(0.2);
    EXPECT_EQ(runs, 0);
    RunSeconds(0.1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Scheduler().IsSchudled(count));
    RunSeconds(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(SchudleMangerTest, UnscheduledAndClearedCallbacksNeverRun) {
    int other = 0;
    const SchudleAction second([&] { ++other; });
    Scheduler().Schudle(count, 0.5f);
    // Three runs are due at 0.5, 1.0 and 1.5 s. By 1.25 s two have happened, so ClearAll removes a
    // loop with one run still to go.
    Scheduler().Schudle(second, 0.5f, true, 3);
    RunSeconds(0.25);
    Scheduler().UnSchudle(count);
    RunSeconds(1);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(other, 2);
    Scheduler().ClearAll();
    RunSeconds(1);
    EXPECT_EQ(other, 2);
}

TEST_F(SchudleMangerTest, ARepeatingScheduleRunsItsCountAndCanBePaused) {
    Scheduler().Schudle(count, 1.0f, true, 3);
    RunSeconds(1.05);
    EXPECT_EQ(runs, 1);
    // Paused while waiting, it finishes the wait it is in and then holds.
    Scheduler().StopLoopSchudle(count);
    RunSeconds(3);
    EXPECT_EQ(runs, 2);
    // Two of the three runs are already done, and the 3 passed here does not grant three more: one
    // run follows and the entry is gone.
    Scheduler().StartLoopSchudle(count, 1.0f, 3);
    RunSeconds(1.05);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(Scheduler().IsSchudled(count));
    RunSeconds(3);
    EXPECT_EQ(runs, 3);
}

TEST_F(SchudleMangerTest, ALoopCountOfOneOrLessGivesOneRun) {
    for (const int loopCount : {1, 0, -4}) {
        runs = 0;
        Scheduler().Schudle(count, 0.1f, true, loopCount);
        // One second has room for about ten runs at this delay, so a loop that went on would show.
        RunSeconds(1);
        EXPECT_EQ(runs, 1) << loopCount;
    }
    // Starting a loop that does not exist makes one.
    runs = 0;
    Scheduler().StartLoopSchudle(count, 0.1f, 2);
    RunSeconds(1);
    EXPECT_EQ(runs, 2);
}

TEST_F(SchudleMangerTest, ACallbackMayScheduleItselfAgain) {
    SchudleAction again;
    // The lambda captures the variable by reference because it must name the action that holds it.
    // A request made from inside the run counts as a new one, unlike a request for a callback that
    // is still waiting, so runs follow at about 0.1, 0.2 and 0.3 s.
    again = SchudleAction([&] {
        if (++runs < 3) Scheduler().Schudle(again, 0.1f);
    });
    Scheduler().Schudle(again, 0.1f);
    RunSeconds(1);
    EXPECT_EQ(runs, 3);
    again = SchudleAction();  // breaks the callback's hold on itself
}

TEST_F(SchudleMangerTest, AForcedRunIgnoresTheScheduleAndPendingWorkEndsWithTheManager) {
    Scheduler().Schudle(count, 0.5f);
    Scheduler().MustExecuteSchudle(count, 0.2f);
    RunSeconds(0.3);
    EXPECT_EQ(runs, 1);
    Scheduler().MustExecuteSchudle(SchudleAction(), 0.1f);  // nothing to call
    // Only 0.3 s have passed, so the ordinary request for 0.5 s is still waiting when its manager
    // goes.
    scene().Destroy(Scheduler().GetGameObject());
    RunSeconds(1);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace recordtest
