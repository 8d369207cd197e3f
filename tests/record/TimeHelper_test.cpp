// Stored moments in the round-trip form, and the network time service's answer.
#include <gtest/gtest.h>

#include "record/DateTimeText.h"
#include "record/TimeHelper.h"
#include "runtime/core/Clock.h"
#include "runtime/core/PrefStore.h"
#include "support/RecordFixture.h"

namespace recordtest {
namespace {

using bingo::DateTimeText;
using bingo::TimeHelper;
using bingo::TimeHelperType;

// 2023-11-14 22:13:20.123456 UTC.
constexpr int64_t kMoment = 1'700'000'000'123'456;

// A WallTime holds microseconds since 1970 in UTC and an offset in seconds. The text shows the
// local time, so 22:13:20 UTC with an offset of 3600 prints as 23:13:20 and ends in +01:00. A
// microsecond count fills six decimals, and the seventh digit here is a 0.
TEST(DateTimeText, FormatsTheRoundTripFormWithSevenDigitsAndTheOffset) {
    EXPECT_EQ(DateTimeText::FormatRoundTrip({kMoment, 3600}), "2023-11-14T23:13:20.1234560+01:00");
    EXPECT_EQ(DateTimeText::FormatRoundTrip({kMoment, -(5 * 3600 + 30 * 60)}),
              "2023-11-14T16:43:20.1234560-05:30");
    EXPECT_EQ(DateTimeText::FormatRoundTrip({0, 0}), "1970-01-01T00:00:00.0000000+00:00");
    // One microsecond before 1970 must borrow from the day, giving 23:59:59.999999 on 31 December.
    // Division that truncates toward zero would land on the wrong second.
    EXPECT_EQ(DateTimeText::FormatRoundTrip({-1, 0}), "1969-12-31T23:59:59.9999990+00:00");
}

TEST(DateTimeText, ReadsItsOwnTextsBackExactly) {
    // The samples cover a positive offset, a moment before 1970 with a negative offset, and a leap
    // day. The second is one day and one microsecond before the epoch. The third uses 50400
    // seconds, +14:00, while the next test refuses +15:00.
    for (const rt::WallTime moment :
         {rt::WallTime{kMoment, 3600}, rt::WallTime{-86'400'000'001, -36000},
          rt::WallTime{951'782'400'000'000, 50400} /* 2000-02-29 */}) {
        EXPECT_EQ(DateTimeText::ParseRoundTrip(DateTimeText::FormatRoundTrip(moment)), moment);
    }
}

TEST(DateTimeText, TheRoundTripReaderTakesNothingElse) {
    // Most of these differ from a valid text in one place: a trailing space, six decimals, Z for
    // the offset, an offset without its colon, 29 February in a common year, hour 24, minute 60,
    // month 13 or year 0.
    for (const std::string text :
         {"", "2023-11-14T23:13:20.1234560+01:00 ", "2023-11-14T23:13:20.123456+01:00",
          "2023-11-14T23:13:20.1234560Z", "2023-11-14T23:13:20.1234560+0100",
          "2023-11-14 23:13:20.1234560+01:00", "2023-02-29T23:13:20.1234560+01:00",
          "2023-11-14T24:00:00.0000000+01:00", "2023-11-14T23:60:20.1234560+01:00",
          "2023-11-14T23:13:20.1234560+15:00", "2023-13-14T23:13:20.1234560+01:00",
          "0000-11-14T23:13:20.1234560+01:00", "2023-11-14T23:13:20.12345a0+01:00",
          "14/11/2023 23:13:20", "-023-11-14T23:13:20.1234560+01:00"}) {
        EXPECT_FALSE(DateTimeText::ParseRoundTrip(text)) << text;
    }
}

TEST(DateTimeText, AServerAnswerIsOneStrictDateTime) {
    const int64_t whole = 1'700'000'000'000'000;
    // White space around the answer is accepted, and the offset is taken out to reach UTC. A
    // fraction may be shorter or longer than six digits: .5 becomes 500,000 microseconds, and
    // .123456789 is cut to 123,456.
    const std::vector<std::pair<std::string, int64_t>> good = {
        {"2023-11-14T22:13:20Z", whole},
        {"2023-11-14T23:13:20+01:00\n", whole},
        {"  2023-11-14T22:13:20.5Z\r\n", whole + 500'000},
        {"2023-11-14T22:13:20.123456789Z", whole + 123'456},
        {"Tue, 14 Nov 2023 22:13:20 GMT", whole},
    };
    for (const auto& [text, micros] : good) {
        const auto moment = DateTimeText::ParseServerTime(text);
        // The assertion ends the test on an empty result, before the next line dereferences it.
        ASSERT_TRUE(moment) << text;
        EXPECT_EQ(moment->unixMicros, micros) << text;
    }
    // A date needs a zone, a dot needs digits after it, and ten decimals are too many. The weekday
    // must fit the date: 14 November 2023 was a Tuesday, so "Wed" fails.
    for (const std::string text :
         {"", "\n", "1700000000", "2023-11-14T22:13:20", "2023-11-14T22:13:20Z trailing",
          "2023-11-14T22:13:20.Z", "2023-11-14T22:13:20.1234567890Z",
          "Wed, 14 Nov 2023 22:13:20 GMT", "Tue, 14 Nov 2023 22:13:20 UTC",
          "Tue, 31 Nov 2023 22:13:20 GMT", "<html>error</html>",
          "2023-11-14T22:13:20Z\n2023-11-14T22:13:20Z"}) {
        EXPECT_FALSE(DateTimeText::ParseServerTime(text)) << text;
    }
}

class TimeHelperTest : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        // The lambda reads now_ at each call, so a test moves the clock by changing that field.
        rt::GetClock().SetWallClock([this] { return now_; });
    }
    rt::WallTime now_{kMoment, 3600};
};

TEST_F(TimeHelperTest, AMomentIsKeptUnlessReplaceIsAsked) {
    TimeHelper::SaveTime(TimeHelperType::Intall_Self_Time, false);
    const auto first = TimeHelper::ReadTime(TimeHelperType::Intall_Self_Time);
    EXPECT_EQ(first, "2023-11-14T23:13:20.1234560+01:00");
    // Five seconds later the save without replace must still leave :20, and the one with replace
    // must write :25.
    now_.unixMicros += 5'000'000;
    TimeHelper::SaveTime(TimeHelperType::Intall_Self_Time, false);
    EXPECT_EQ(TimeHelper::ReadTime(TimeHelperType::Intall_Self_Time), first);
    TimeHelper::SaveTime(TimeHelperType::Intall_Self_Time, true);
    EXPECT_EQ(TimeHelper::ReadTime(TimeHelperType::Intall_Self_Time),
              "2023-11-14T23:13:25.1234560+01:00");
    EXPECT_EQ(TimeHelper::KeyOf(TimeHelperType::ShareWeek), "ShareWeek");
}

TEST_F(TimeHelperTest, DaysSinceAMomentCountFractions) {
    // With nothing stored the answer is 0.0, the same as for a moment that is right now.
    EXPECT_EQ(TimeHelper::GetDayTime(TimeHelperType::Free_Bonus), 0.0);
    // 36 hours back is 36 / 24 = 1.5 days. The LL suffix matters, because the product of
    // 129,600,000,000 microseconds does not fit in 32 bits.
    TimeHelper::SaveTime("Free_Bonus", rt::WallTime{kMoment - 36LL * 3600 * 1'000'000, 3600});
    EXPECT_DOUBLE_EQ(TimeHelper::GetDayTime(TimeHelperType::Free_Bonus), 1.5);
}

TEST_F(TimeHelperTest, AStoredTextThatDoesNotParseIsAbsentAndLogged) {
    // Writing to the preferences directly gets round SaveTime and its formatting. The space
    // instead of T and the absent offset make the text unreadable to the round-trip parser.
    rt::Prefs().SetString("ShareDay", "2023-11-14 23:13:20");
    EXPECT_FALSE(TimeHelper::ReadTime(TimeHelperType::ShareDay));
    EXPECT_EQ(TimeHelper::GetDayTime(TimeHelperType::ShareDay), 0.0);
    EXPECT_TRUE(Logged("\"ShareDay\" holds \"2023-11-14 23:13:20\""));
    // So a save without replace stores a real moment over it.
    TimeHelper::SaveTime(TimeHelperType::ShareDay, false);
    EXPECT_EQ(TimeHelper::ReadTime(TimeHelperType::ShareDay), "2023-11-14T23:13:20.1234560+01:00");
}

}  // namespace
}  // namespace recordtest
