// The free bonus on the device's clock: when it is due, what a collect pays and saves, and
// what a clock moved back or forward does.
#include <gtest/gtest.h>

#include "record/DateTimeText.h"
#include "record/FreeBonusClock.h"
#include "record/IOHelper.h"
#include "record/RecordManager.h"
#include "record/TimeHelper.h"
#include "runtime/core/PrefStore.h"
#include "support/RecordFixture.h"

namespace recordtest {
namespace {

using bingo::FreeBonusClock;
using bingo::RecordManager;

constexpr int64_t kHour = 3600;

rt::WallTime Plus(rt::WallTime moment, int64_t seconds) {
    moment.unixMicros += seconds * 1000000;
    return moment;
}

class FreeBonusClockTest : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        StartUp();
    }
    void StartUp() {
        ReopenPrefs();
        Record().Init();
        Record().ReadConfig();
        Record().ReadRecord();
    }
    RecordManager& Record() { return RecordManager::Instance(); }
    std::optional<std::string> Stored() {
        return bingo::TimeHelper::ReadTime(bingo::TimeHelperType::Free_Bonus);
    }

    const rt::WallTime start{1'777'550'400'123'456, 3600};
};

TEST_F(FreeBonusClockTest, TheFirstWaitStartsWhenFirstAskedAndIsDueAtExactlyFourHours) {
    const rt::WallTime next = FreeBonusClock::NextTime(start);
    EXPECT_EQ(Stored(), bingo::DateTimeText::FormatRoundTrip(Plus(start, 4 * kHour)));
    EXPECT_EQ(FreeBonusClock::SecondsLeft(next, Plus(start, 1)), 4 * kHour - 1);
    EXPECT_FALSE(FreeBonusClock::IsAvailable(next, Plus(start, 4 * kHour - 1)));
    EXPECT_FALSE(FreeBonusClock::Collect(Plus(start, 4 * kHour - 1)));
    EXPECT_EQ(Record().GetCashAsset().Chips(), 50u);
    // At exactly four hours it is due, and a collect pays it.
    EXPECT_TRUE(FreeBonusClock::Collect(next));
    EXPECT_EQ(Record().GetCashAsset().Chips(), 56u);
    // The second tap of a double tap finds the next wait begun.
    EXPECT_FALSE(FreeBonusClock::Collect(next));
    EXPECT_EQ(Record().GetCashAsset().Chips(), 56u);
}

TEST_F(FreeBonusClockTest, ACollectSavesTheChipsWithTheNextMomentInOneWrite) {
    FreeBonusClock::NextTime(start);
    rt::Prefs().Save();
    // The game is killed after the save file was written and before the preferences were.
    rt::Prefs().HoldSaves(true);
    ASSERT_TRUE(FreeBonusClock::Collect(Plus(start, 5 * kHour)));
    rt::Prefs().HoldSaves(false);
    const std::string next = bingo::DateTimeText::FormatRoundTrip(Plus(start, 9 * kHour));
    std::string whyNot;
    const auto disk = bingo::IOHelper::GetData(SaveFile().string(), &whyNot);
    ASSERT_TRUE(disk && disk->wallet);
    EXPECT_EQ(disk->wallet->Chips(), 56u);
    EXPECT_EQ(disk->wallet->FreeBonusNext, next);
    // The save file's moment stands: the bonus is not due again.
    StartUp();
    EXPECT_EQ(Stored(), next);
    EXPECT_FALSE(FreeBonusClock::Collect(Plus(start, 5 * kHour)));
    EXPECT_EQ(Record().GetCashAsset().Chips(), 56u);
}

TEST_F(FreeBonusClockTest, AClockSetBackNeverPaysAndNeverWaitsMoreThanOneWait) {
    FreeBonusClock::NextTime(start);
    ASSERT_TRUE(FreeBonusClock::Collect(Plus(start, 4 * kHour)));
    // The date goes back three days: nothing is due, and the wait is one wait from now.
    const rt::WallTime back = Plus(start, -72 * kHour);
    EXPECT_FALSE(FreeBonusClock::Collect(back));
    EXPECT_EQ(FreeBonusClock::SecondsLeft(FreeBonusClock::NextTime(back), back), 4 * kHour);
    EXPECT_EQ(Record().GetCashAsset().Chips(), 56u);
    EXPECT_TRUE(FreeBonusClock::Collect(Plus(back, 4 * kHour)));
    // A clock set forward makes the bonus due early, as on any phone.
    EXPECT_TRUE(FreeBonusClock::Collect(Plus(back, 30 * kHour)));
    EXPECT_EQ(Record().GetCashAsset().Chips(), 68u);
}

// How far the clock goes back after a collect, and whether the game starts again while it is
// back; each time the clock then comes forward to where it was.
struct BackAndForward {
    const char* name;
    int64_t back;
    bool restartWhileBack;
};

class AClockMovedBackAndForward : public FreeBonusClockTest,
                                  public ::testing::WithParamInterface<BackAndForward> {};

TEST_P(AClockMovedBackAndForward, NeverPaysTheBonusTwice) {
    FreeBonusClock::NextTime(start);
    const rt::WallTime collected = Plus(start, 4 * kHour);
    ASSERT_TRUE(FreeBonusClock::Collect(collected));
    const rt::WallTime back = Plus(collected, -GetParam().back);
    EXPECT_LE(FreeBonusClock::SecondsLeft(FreeBonusClock::NextTime(back), back), 4 * kHour);
    EXPECT_FALSE(FreeBonusClock::Collect(Plus(back, 2)));
    if (GetParam().restartWhileBack) {
        // Whatever is saved while the clock is back (a round played) is what the next start
        // reads.
        Record().WriteRecord();
        rt::Prefs().Save();
        StartUp();
    }
    // Forward again, two seconds of real time later: the wait begun at the collect stands.
    const rt::WallTime forward = Plus(collected, 2);
    EXPECT_FALSE(FreeBonusClock::Collect(forward));
    EXPECT_EQ(FreeBonusClock::SecondsLeft(FreeBonusClock::NextTime(forward), forward),
              4 * kHour - 2);
    EXPECT_EQ(Record().GetCashAsset().Chips(), 56u);
    EXPECT_TRUE(FreeBonusClock::Collect(Plus(collected, 4 * kHour)));
    EXPECT_EQ(Record().GetCashAsset().Chips(), 62u);
}

INSTANTIATE_TEST_SUITE_P(Moves, AClockMovedBackAndForward,
                         ::testing::Values(BackAndForward{"EightHours", 8 * kHour, false},
                                           BackAndForward{"AnHour", kHour, false},
                                           BackAndForward{"ThreeDaysAndARestart", 72 * kHour,
                                                          true}),
                         [](const ::testing::TestParamInfo<BackAndForward>& move) {
                             return std::string(move.param.name);
                         });

TEST_F(FreeBonusClockTest, AStoredMomentInThePastIsDueAtOnce) {
    bingo::TimeHelper::SaveTime("Free_Bonus", Plus(start, -kHour));
    EXPECT_TRUE(FreeBonusClock::IsAvailable(FreeBonusClock::NextTime(start), start));
    EXPECT_EQ(FreeBonusClock::SecondsLeft(FreeBonusClock::NextTime(start), start), 0);
}

}  // namespace
}  // namespace recordtest
