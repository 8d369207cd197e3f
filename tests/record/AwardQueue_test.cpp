// The award queue: screens in arrival order, one at a time, held back while paused, and moved on
// by any close message.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/MessageCenter.h"
#include "record/AwardScreens.h"
#include "record/OperationQueue.h"
#include "support/ResetTest.h"
#include "tables/SysDefine.h"

namespace recordtest {
namespace {

using bingo::OperationItemPuzzles;
using bingo::OperationItemUpgrade;
using bingo::OperationQueue;
using bingo::OperationState;
using bingo::TaskAwardOperationItem;

// Drives an OperationQueue through its whole cycle with recorders in place of the real award
// screens. SetUp swaps the callbacks of the shared AwardScreens for lambdas that append a line to
// opened, then calls Init so the queue hears close messages. Each test puts items in, calls Update
// by hand as a frame would, and plays the closing screen through CloseScreen. A head goes from
// Wait to Doing when its screen opens and to Finish on a close message; the next Update removes
// it.
class AwardQueueTest : public testsupport::ResetTest {
  protected:
    void SetUp() override {
        ResetTest::SetUp();
        auto& screens = bingo::AwardScreens::Instance();
        screens.showUpgrade = [this](int32_t from, int32_t to) {
            opened.push_back("Upgrade " + std::to_string(from) + "-" + std::to_string(to));
        };
        screens.showTask = [this](int32_t type, int32_t id) {
            opened.push_back("Task " + std::to_string(type) + "/" + std::to_string(id));
        };
        screens.showPuzzles = [this](uint64_t award) {
            opened.push_back("Puzzles " + std::to_string(award));
        };
        queue.Init();
    }
    // A screen closing, as every award screen does on its way out.
    static void CloseScreen() {
        // The upgrade key closes puzzle and task screens too, so one helper serves every kind of
        // item.
        bingo::MessageCenter::SendMessage(
            bingo::SysDefine::MsgType_AwardMsgOperation,
            bingo::KeyValuesUpdate(bingo::SysDefine::MsgInfo_UpgradeAwardOp_Finish,
                                   bingo::FloatPair{1, 2}));
    }

    OperationQueue queue;
    std::vector<std::string> opened;
};

TEST_F(AwardQueueTest, ScreensOpenInArrivalOrderOneAtATimeAndNotWhilePaused) {
    queue.SetPause(true);
    queue.PutIn(std::make_unique<OperationItemUpgrade>(1, 2));
    queue.PutIn(std::make_unique<OperationItemPuzzles>(6));
    queue.PutIn(std::make_unique<TaskAwardOperationItem>(1, 703));
    // More steps than there are items, so a paused queue that let even one through would show it.
    for (int step = 0; step < 5; ++step) queue.Update();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(queue.Kinds(), (std::vector<std::string>{"Upgrade", "Puzzles", "TaskAward"}));

    queue.SetPause(false);
    queue.Update();
    EXPECT_EQ(opened, std::vector<std::string>{"Upgrade 1-2"});
    // The open item stays at the head until it is closed, which is what blocks those behind it.
    EXPECT_EQ(queue.Head()->State(), OperationState::Doing);
    // An open screen keeps the rest waiting, paused or not.
    queue.SetPause(true);
    queue.Update();
    queue.SetPause(false);
    queue.Update();
    EXPECT_EQ(opened.size(), 1u);

    CloseScreen();
    // Removing the finished head takes an Update of its own; the next screen opens only on the one
    // after, hence the unchanged count here.
    queue.Update();  // lets the closed one go
    EXPECT_EQ(opened.size(), 1u);
    queue.Update();
    EXPECT_EQ(opened, (std::vector<std::string>{"Upgrade 1-2", "Puzzles 6"}));
    CloseScreen();
    queue.Update();
    queue.Update();
    EXPECT_EQ(opened.back(), "Task 1/703");
}

TEST_F(AwardQueueTest, PausingWithAScreenOpenLeavesItOpenAndHoldsOnlyTheNext) {
    queue.PutIn(std::make_unique<OperationItemPuzzles>(12));
    queue.PutIn(std::make_unique<OperationItemPuzzles>(24));
    queue.Update();
    queue.SetPause(true);
    EXPECT_EQ(queue.Head()->State(), OperationState::Doing);
    CloseScreen();
    queue.Update();
    // The first Update drops the closed item and this one would open Puzzles 24 if the pause did
    // not hold it in Wait.
    queue.Update();
    EXPECT_EQ(opened, std::vector<std::string>{"Puzzles 12"});
    EXPECT_EQ(queue.Head()->State(), OperationState::Wait);
}

TEST_F(AwardQueueTest, ACloseMessageFinishesTheHeadWhateverItsStateAndNothingWhenEmpty) {
    CloseScreen();  // nothing to finish
    queue.SetPause(true);
    queue.PutIn(std::make_unique<OperationItemUpgrade>(3, 4));
    // The item is still waiting behind the pause, so it reaches Finish without ever having been
    // Doing.
    CloseScreen();
    EXPECT_EQ(queue.Head()->State(), OperationState::Finish);
    // A pause holds back opening, not removal: the finished item leaves while the queue is still
    // paused.
    queue.Update();
    EXPECT_TRUE(queue.Empty());
    queue.SetPause(false);
    queue.Update();
    EXPECT_TRUE(opened.empty()) << "a finished item never opens its screen";
}

TEST_F(AwardQueueTest, AClearedQueueNoLongerListensAndAGoneQueueIsNeverReached) {
    queue.PutIn(std::make_unique<OperationItemUpgrade>(1, 2));
    queue.Clear();
    EXPECT_TRUE(queue.Empty());
    EXPECT_EQ(bingo::MessageCenter::ListenerCount(bingo::SysDefine::MsgType_AwardMsgOperation), 0u);

    auto gone = std::make_unique<OperationQueue>();
    gone->Init();
    // Destroyed without a Clear, so the queue's end alone must keep the next message from reaching
    // freed memory.
    gone.reset();
    CloseScreen();  // the listener of the destroyed queue does nothing
    SUCCEED();
}

}  // namespace
}  // namespace recordtest
