// The level-up, jackpot and puzzle award screens over the real game's lobby: what they show,
// that they pay nothing, their own closing, and who they tell when they go.
#include <gtest/gtest.h>

#include "common/MessageCenter.h"
#include "record/RecordManager.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Text.h"
#include "shell/UT_Helper.h"
#include "support/StartupFixture.h"
#include "tables/SysDefine.h"

namespace shelltest {
namespace {

// Listens for award messages from the moment the lobby is up and keeps the key of each one. The
// tests compare the whole list, so a message sent twice or by the wrong screen fails them as
// surely as a lost one.
class AwardPanelsTest : public testsupport::StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        // A fatal assertion inside a helper only leaves that helper, so the macro is needed to end
        // SetUp too.
        ASSERT_NO_FATAL_FAILURE(LaunchToLobby());
        finished_ = bingo::DelMessageDelivery(
            [this](const bingo::KeyValuesUpdate& kv) { finishes.push_back(kv.Key()); });
        bingo::MessageCenter::AddMsgListener(bingo::SysDefine::MsgType_AwardMsgOperation,
                                             finished_);
    }
    // Wants exactly one object for the tail. With two matches it returns "<2 objects>", so the
    // failed comparison tells what went wrong and nothing null is read.
    std::string TextOf(const std::string& tail) {
        const auto found = rt::Engine::Current()->GetScene().FindByPathTail(tail);
        if (found.size() != 1)
            return std::string("<").append(std::to_string(found.size())).append(" objects>");
        const rt::Text* text = found.front()->GetComponentInChildren<rt::Text>(true);
        return text ? text->GetText() : "<no text>";
    }
    // Searches everything played so far, so once a clip has sounded the answer stays true; a check
    // that it has not sounded yet must come first.
    bool Played(const std::string& clip) {
        for (const auto& sound : runner->Backend().RecordedAudio().Played()) {
            if (sound.clip == clip) return true;
        }
        return false;
    }

    std::vector<std::string> finishes;
    bingo::DelMessageDelivery finished_;
};

TEST_F(AwardPanelsTest, TheLevelUpScreenShowsTheClimbAndItsPayCountsUpAndPaysNothing) {
    const uint64_t coins = bingo::RecordManager::Instance().GetCashAsset().Coin();
    bingo::UT_Helper::ShowUpgrade(3, 5);
    EXPECT_EQ(Panels().back(), "Upgrade");
    EXPECT_EQ(TextOf("Climb/OldLevel"), "3");
    EXPECT_EQ(TextOf("Content/NewLevel"), "5");
    // Together the two waits place the fanfare between 0.4 and 0.7 seconds after the screen opens.
    runner->Wait(0.4);
    EXPECT_FALSE(Played("level_up")) << "the fanfare waits for the slide";
    runner->Wait(0.3);
    EXPECT_TRUE(Played("level_up"));
    runner->Wait(1.0);
    EXPECT_EQ(TextOf("UpgradePanel(Clone)/Content/Coin"), "1,000");
    EXPECT_EQ(TextOf("UpgradePanel(Clone)/Content/Chips"), "10");
    EXPECT_EQ(bingo::RecordManager::Instance().GetCashAsset().Coin(), coins);

    // It closes itself five seconds after its slide, and tells the award queue as it goes.
    ASSERT_TRUE(RunUntil([this] { return Panels().back() == "Lobby"; }, 5.0));
    EXPECT_EQ(finishes, std::vector<std::string>{"MsgInfo_UpgradeAwardOp_Finish"});
}

TEST_F(AwardPanelsTest, CollectClosesAtOnceAndThePuzzleScreenTellsTheQueue) {
    bingo::UT_Helper::ShowAwardPuzzles(120);
    runner->Wait(0.6);
    EXPECT_EQ(TextOf("Content/Detail"), "Complete the puzzle");
    std::string whyNot;
    ASSERT_TRUE(runner->Tap("Content/Collect", &whyNot)) << whyNot;
    // The limit of 0.7 seconds is far below the five-second closing, so this passes because of the
    // tap and not because the screen ran out its time.
    ASSERT_TRUE(RunUntil([this] { return Panels().back() == "Lobby"; }, 0.7));
    EXPECT_EQ(finishes, std::vector<std::string>{"MsgInfo_PuzzlesAwardOp_Finish"});
}

TEST_F(AwardPanelsTest, TheJackpotScreenShowsTheWinAndTellsNoOne) {
    bingo::UT_Helper::ShowAwardJackpot(12345);
    runner->Wait(1.5);
    EXPECT_EQ(TextOf("Content/Detail"), "jackpot!");
    EXPECT_EQ(TextOf("Content/Award"), "12,345");
    ASSERT_TRUE(RunUntil([this] { return Panels().back() == "Lobby"; }, 5.0));
    EXPECT_TRUE(finishes.empty());
}

}  // namespace
}  // namespace shelltest
