// The free chip bonus in the running game: its countdown on the device's clock, the collect
// that pays and saves in the tap, the chips flying to the top bar, and a clock moved back.
#include <gtest/gtest.h>

#include "GoalsFixture.h"
#include "record/FreeBonusClock.h"
#include "record/IOHelper.h"
#include "record/RecordManager.h"
#include "record/TimeHelper.h"
#include "runtime/core/Engine.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Scene.h"
#include "shell/FreeBonus.h"

namespace goalstest {
namespace {

using bingo::FreeBonus;

constexpr double kHour = 3600;

class FreeBonusTest : public GoalsFixture {
  protected:
    // The lobby, with its bonus widget.
    void LobbyWithBonus() {
        LaunchToLobby();
        const auto found =
            rt::Engine::Current()->GetScene().FindByPathTail("LobbyPanel(Clone)/FreeBonus");
        ASSERT_EQ(found.size(), 1u);
        bonus = found.front()->GetComponent<FreeBonus>();
    }
    std::string Countdown() {
        return Exists("FreeBonus/Countdown") ? TextOf("FreeBonus/Countdown") : "<hidden>";
    }
    bool CollectOffered() { return Exists("FreeBonus/CollectBtn"); }
    uint64_t ChipsOnDisk() {
        std::string whyNot;
        auto disk = bingo::IOHelper::GetData(bingo::RecordManager::RecordPath_CashAsset().string(),
                                             &whyNot);
        return disk && disk->wallet ? disk->wallet->Chips() : 0;
    }
    size_t Flying() {
        return rt::Engine::Current()->GetScene().FindByPathTail("FreeBonus/flyObject").size();
    }

    FreeBonus* bonus = nullptr;
};

TEST_F(FreeBonusTest, AFirstWaitOfFourHoursThenOneTapPaysAndSavesSixChipsAtOnce) {
    LobbyWithBonus();
    runner->Wait(1.05);
    EXPECT_EQ(Countdown(), "03:59:59");
    EXPECT_FALSE(CollectOffered());
    Shot("free_bonus_countdown");
    runner->Wait(1.05);
    EXPECT_EQ(Countdown(), "03:59:58");

    // Four hours on, to the moment: the collect button is offered and pays.
    SetNow(bonus->nextTime);
    runner->Wait(1.05);
    EXPECT_EQ(Countdown(), "<hidden>");
    ASSERT_TRUE(CollectOffered());
    Shot("free_bonus_collect");
    const uint64_t chips = Wallet().Chips();
    Tap("FreeBonus/CollectBtn");
    // Paid and on disk in the tap, before any chip has flown.
    EXPECT_EQ(Wallet().Chips(), chips + 6);
    EXPECT_EQ(ChipsOnDisk(), chips + 6);
    EXPECT_EQ(Played("collect_now"), 1);
    EXPECT_FALSE(CollectOffered());
    // A second tap while the chips fly pays nothing.
    std::string whyNot;
    runner->TapCanvas({43, -311});  // where the button was
    EXPECT_EQ(Wallet().Chips(), chips + 6);
    runner->Wait(0.25);
    EXPECT_GE(Flying(), 2u);
    Shot("free_bonus_flying");
    runner->Wait(1.2);
    EXPECT_EQ(Flying(), 0u);
    runner->Wait(1.05);
    EXPECT_EQ(Countdown(), "03:59:58");
    EXPECT_EQ(Wallet().Chips(), chips + 6);
}

TEST_F(FreeBonusTest, AMomentAlreadyPastOffersTheCollectButtonFromTheStart) {
    now_ = LocalTime(2026, 4, 30, 12);
    bingo::TimeHelper::SaveTime("Free_Bonus", LocalTime(2026, 4, 30, 9));
    rt::Prefs().Save();
    LobbyWithBonus();
    EXPECT_TRUE(bonus->availableReward);
    EXPECT_TRUE(CollectOffered());
}

TEST_F(FreeBonusTest, TimeAwayShowsAtTheNextStepAndAClockSetBackNeverWaitsLongerThanFourHours) {
    LobbyWithBonus();
    runner->Wait(1.05);
    EXPECT_EQ(Countdown(), "03:59:59");
    runner->GetEngine().NotifyFocus(false);
    MoveClock(2 * kHour);
    runner->GetEngine().NotifyFocus(true);
    runner->Wait(1.05);
    EXPECT_EQ(Countdown(), "01:59:58");

    // The date set back two days: still counting down, and from no more than four hours.
    MoveClock(-48 * kHour);
    runner->Wait(1.05);
    EXPECT_EQ(Countdown(), "04:00:00");
    EXPECT_FALSE(CollectOffered());
    const uint64_t chips = Wallet().Chips();
    runner->Wait(2.05);
    EXPECT_EQ(Countdown(), "03:59:58");
    EXPECT_EQ(Wallet().Chips(), chips);
}

TEST_F(FreeBonusTest, AClockMovedBackAndForwardAfterACollectOffersNoSecondBonus) {
    LobbyWithBonus();
    SetNow(bonus->nextTime);
    runner->Wait(1.05);
    Tap("FreeBonus/CollectBtn");
    runner->Wait(2);
    const uint64_t chips = Wallet().Chips();
    MoveClock(-8 * kHour);
    runner->Wait(2);
    MoveClock(8 * kHour);
    runner->Wait(1.05);
    EXPECT_FALSE(CollectOffered());
    EXPECT_EQ(Countdown().substr(0, 7), "03:59:5") << "the wait begun at the collect";
    bonus->OnClickCollectBtn();
    EXPECT_EQ(Wallet().Chips(), chips);
}

}  // namespace
}  // namespace goalstest
