// The record's clock: jackpot ticks once start-up has finished, and the network time fetch.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "EngineRecordFixture.h"
#include "MessageLog.h"
#include "record/RecordManager.h"
#include "record/TimeManager.h"
#include "runtime/net/HttpGet.h"
#include "support/LocalHttpServer.h"
#include "tables/CSVManager.h"
#include "tables/RandTools.h"

namespace recordtest {
namespace {

using namespace std::chrono_literals;
using bingo::RecordManager;
using bingo::TimeManager;

class TimeManagerTest : public EngineRecordFixture {
  protected:
    void SetUp() override {
        EngineRecordFixture::SetUp();
        bingo::CSVManager::Instance().Init();
        // A fixed seed makes the random draws repeat from run to run.
        bingo::RandTools::UseSeed(3);
        RecordManager::Instance().Init();
        // With each counter at 100, the seconds a tick takes off can be read straight from the
        // difference.
        for (auto& countDown : Wallet().jackpotCountDownCounter) countDown = 100;
        time = &scene().CreateObject("TimeManager").AddComponent<TimeManager>();
        Frame();
    }
    bingo::CashAsset& Wallet() { return RecordManager::Instance().GetCashAsset(); }
    // Frames until the request has been delivered and the routine has seen it.
    void FinishFetch() {
        // The deadline runs on real time, because the request goes over a real local connection
        // while game time stands still. It keeps a lost answer from hanging the test. Poll
        // delivers the finished request, and the last Frame lets the waiting routine resume and
        // act on it.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (rt::HttpGet::Instance().Pending() > 0 &&
               std::chrono::steady_clock::now() < deadline) {
            rt::HttpGet::Instance().Poll();
            std::this_thread::yield();
        }
        Frame();
    }

    TimeManager* time = nullptr;
};

TEST_F(TimeManagerTest, NoJackpotTicksBeforeStartUpAllowsThem) {
    // Ten seconds of game time pass here, more than enough for ticks if they were allowed.
    for (int i = 0; i < 5; ++i) Frame(2.0);
    EXPECT_EQ(Wallet().jackpotCountDownCounter[2], 100u);
    EXPECT_EQ(TimeManager::Instance(), time);
}

TEST_F(TimeManagerTest, AFrameGapGivesOneTickWithItsWholeSeconds) {
    time->SetTicking(true);
    // A gap of 2.7 seconds takes its 2 whole seconds off the counter, 100 to 98, but raises the
    // award by 1, since the award grows per tick and not per second.
    Frame(2.7);
    EXPECT_EQ(Wallet().jackpotCountDownCounter[2], 98u);
    EXPECT_EQ(Wallet().jackpotCurrentAward[2], 1u);
    // A second or less since the last tick: nothing, however many frames.
    Frame(0.6);
    for (int i = 0; i < 18; ++i) Frame(1.0 / 60);
    EXPECT_EQ(Wallet().jackpotCurrentAward[2], 1u);
    Frame(0.2);
    EXPECT_EQ(Wallet().jackpotCurrentAward[2], 2u);
    EXPECT_EQ(Wallet().jackpotCountDownCounter[2], 97u);
}

TEST_F(TimeManagerTest, AFetchedDateTimeBecomesTheServerTimeAndIsAnnounced) {
    EXPECT_EQ(time->ServerTime, -1);
    // This clock supplies just the offset of 3600. Its own moment is far from the server's, so a
    // result built from it would show up.
    rt::GetClock().SetWallClock([] { return rt::WallTime{1'800'000'000'000'000, 3600}; });
    testsupport::LocalHttpServer server;
    server.Reply(200, "2023-11-14T22:13:20.6Z\n");
    MessageLog messages("ServerTimeFresh");
    time->StartRoutine(time->GetTimeFromServer(server.Url("/time")));
    FinishFetch();
    // The .6 rounds the second up to 1,700,000,001, and then the local offset is added.
    EXPECT_EQ(time->ServerTime, 1'700'000'001 + 3600);
    EXPECT_EQ(messages.lines, std::vector<std::string>{"="});
}

TEST_F(TimeManagerTest, AnythingButADateTimeIsAFailedFetchAndAnEmptyAnswerChangesNothing) {
    testsupport::LocalHttpServer server;
    MessageLog messages("ServerTimeFresh");
    // The last entry has a valid date in its body, so it is the 500 status that makes it fail.
    const std::vector<std::pair<int, std::string>> failures = {
        {200, "<html>not a time</html>"}, {200, "1700000000"}, {500, "2023-11-14T22:13:20Z"}};
    for (const auto& [status, body] : failures) {
        // The marker 5 tells a reset to -1 apart from a value left untouched.
        time->ServerTime = 5;
        server.Reply(status, body);
        time->StartRoutine(time->GetTimeFromServer(server.Url()));
        FinishFetch();
        EXPECT_EQ(time->ServerTime, -1) << body;
    }
    time->ServerTime = 5;
    server.Reply(200, "");
    time->StartRoutine(time->GetTimeFromServer(server.Url()));
    FinishFetch();
    EXPECT_EQ(time->ServerTime, 5);
    // None of the four fetches, the empty one included, may send the message.
    EXPECT_TRUE(messages.lines.empty());
}

TEST_F(TimeManagerTest, UnixTimestampsRoundToTheNearestSecondOfLocalTime) {
    rt::GetClock().SetWallClock([] { return rt::WallTime{0, -7200}; });
    // The offset comes from the clock, -7200, and not from the 0 in the argument. 1.499999 seconds
    // round down to 1, while 1.5 rounds up to 2.
    EXPECT_EQ(TimeManager::DateTimeToUnixTimestamp({1'499'999, 0}), 1 - 7200);
    EXPECT_EQ(TimeManager::DateTimeToUnixTimestamp({1'500'000, 0}), 2 - 7200);
}

}  // namespace
}  // namespace recordtest
