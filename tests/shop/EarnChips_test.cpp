// The earn-chips screen in the real game over the desktop sandbox's ad network: the video
// button shows while a rewarded video is ready, a video watched to its end pays two chips
// through the gift popup once, one closed early pays nothing, and missing videos are asked
// for again.
#include <gtest/gtest.h>

#include "platform/sandbox/SandboxScriptedAnswers.h"
#include "runtime/core/GameObject.h"
#include "shell/sandbox/SandboxAdPanel.h"
#include "shop/EarnVideoBtn.h"
#include "shop/ShopScreenFixture.h"

namespace {

using bingo::SandboxAdPanel;

class EarnChipsTest : public shoptest::ShopScreenTest {
  protected:
    void OpenFromTheLobby() {
        Tap("Buttons/Earn");
        runner->Wait(0.6);
        ASSERT_EQ(Panels().back(), "EarnChips");
    }
    std::string Rewarded() { return runner->Dump()["ads"]["rewarded"]; }
    bool WatchShown() const { return Find("EarnChipsPanel(Clone)/Content/Watch") != nullptr; }
    bool WaitingShown() const { return Find("EarnChipsPanel(Clone)/Content/Waiting") != nullptr; }
    bool GiftShown() const { return Find("ReceiveChipsPanel(Clone)") != nullptr; }
    bingo::EarnVideoBtn& Button() {
        return *Find("EarnChipsPanel(Clone)/Content")->GetComponent<bingo::EarnVideoBtn>();
    }
};

TEST_F(EarnChipsTest, AVideoWatchedToItsEndPaysTwoChipsOnceAndTheNextVideoIsAskedFor) {
    ASSERT_TRUE(RunUntil([&] { return Rewarded() == "loaded"; }, 3));
    OpenFromTheLobby();
    runner->Wait(0.1);
    ASSERT_TRUE(WatchShown());
    EXPECT_FALSE(WaitingShown());
    Shot("earn_chips");
    const uint64_t chips = Wallet().Chips();

    Tap("Content/Watch");
    EXPECT_EQ(Button().timeSec, 0);
    runner->Wait(SandboxAdPanel::kRewardedSeconds + 0.6);
    ASSERT_TRUE(GiftShown());
    EXPECT_EQ(Wallet().Chips(), chips + 2);
    EXPECT_EQ(SavedWallet().Chips(), chips + 2);
    EXPECT_NE(Find("ReceiveChipsPanel(Clone)/Content/Chips"), nullptr);
    EXPECT_EQ(TextOf("ReceiveChipsPanel(Clone)/Content/Amount"), "2");
    EXPECT_EQ(Button().timeSec, bingo::EarnVideoBtn::kStepsAfterVideo);
    Tap("SandboxAd/Close");
    runner->Wait(0.6);
    Tap("ReceiveChipsPanel(Clone)/Content/Collect");
    EXPECT_EQ(Wallet().Chips(), chips + 2) << "paid once";

    // The count is past the reload mark, so the next step asks for a video at once.
    ASSERT_TRUE(RunUntil([&] { return Rewarded() == "loaded"; }, 4));
    ASSERT_TRUE(RunUntil([&] { return WatchShown(); }, 2.1));
    Tap("Content/Watch");
    runner->Wait(SandboxAdPanel::kRewardedSeconds + 0.6);
    EXPECT_EQ(Wallet().Chips(), chips + 4) << "a second video pays again";
}

TEST_F(EarnChipsTest, AVideoClosedBeforeItsEndPaysNothing) {
    ASSERT_TRUE(RunUntil([&] { return Rewarded() == "loaded"; }, 3));
    OpenFromTheLobby();
    const uint64_t chips = Wallet().Chips();
    Tap("Content/Watch");
    runner->Wait(3);
    Tap("SandboxAd/Countdown");
    runner->Wait(SandboxAdPanel::kRewardedSeconds);
    EXPECT_FALSE(GiftShown());
    EXPECT_EQ(Wallet().Chips(), chips);
}

class EarnChipsWithoutVideosTest : public EarnChipsTest {
  protected:
    void BeforeLaunch() override {
        auto& ads = bingo::SandboxScriptedAnswers::Instance();
        ads.scripted = true;
        ads.adFill = bingo::SandboxScriptedAnswers::AdFill::NoFill;
    }
};

TEST_F(EarnChipsWithoutVideosTest,
       TheButtonWaitsAndAsksAgainSeventySecondsLaterOrOneStepAfterAVideo) {
    OpenFromTheLobby();
    runner->Wait(0.1);
    EXPECT_FALSE(WatchShown());
    EXPECT_TRUE(WaitingShown());
    Shot("earn_chips_waiting");

    bingo::SandboxScriptedAnswers::Instance().adFill = bingo::SandboxScriptedAnswers::AdFill::Fill;
    runner->Wait(60);
    EXPECT_FALSE(WatchShown()) << "not asked again yet";
    ASSERT_TRUE(RunUntil([&] { return WatchShown(); }, 14))
        << "asked again after 35 steps of 2 s, and shown within a step of loading";
    EXPECT_FALSE(WaitingShown());

    // After a watched video the count is past the mark: the next step asks again at once (the
    // network itself asks for nothing after a video).
    const uint64_t chips = Wallet().Chips();
    Tap("Content/Watch");
    runner->Wait(SandboxAdPanel::kRewardedSeconds + 0.6);
    EXPECT_EQ(Wallet().Chips(), chips + 2);
    EXPECT_TRUE(RunUntil([&] { return WatchShown(); }, 6)) << "not 70 s later";
}

}  // namespace
