/*
 * Plays the start-up from launch to lobby and checks its pace, the terms gate and what ends up on
 * disk. Each test launches through the StartupTest fixture, then runs frames until a condition
 * holds. The waits mostly watch App().LoadingProcess, which the loading steps raise, while the
 * panel's DisplayProcess is the shown value that follows it. Accepted terms have to be stored
 * before Launch for a test to skip the gate, whereas callbacks on App() and the wall clock are set
 * after Launch and before the frames that use them.
 */
#include <filesystem>
#include <fstream>
#include <map>

#include "record/RecordManager.h"
#include "record/TimeHelper.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Engine.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Text.h"
#include "shell/startup/ClientAPP.h"
#include "shell/startup/LoadingPanel.h"
#include "support/StartupFixture.h"

namespace {

using testsupport::StartupTest;

bingo::ClientAPP& App() {
    return *bingo::ClientAPP::Instance();
}

// Null stands for two cases, no current engine or no gate in its scene, so a test that expects
// null should have a running engine to mean anything.
rt::GameObject* Gate(StartupTest&) {
    rt::Engine* engine = rt::Engine::Current();
    return engine ? engine->GetScene().Find("WelcomeUI(Clone)") : nullptr;
}

// Needs a current engine, unlike Gate. The result is null once the panel has left the scene, so
// conditions that run up to the change to the lobby test it first.
bingo::LoadingPanel* Loading() {
    rt::GameObject* object = rt::Engine::Current()->GetScene().Find("LoadingPanel(Clone)");
    return object ? object->GetComponent<bingo::LoadingPanel>() : nullptr;
}

// The whole list has to match: with Loading still listed beside Lobby this is false, so a wait on
// it also waits for the loading panel to go.
bool InLobby(const std::vector<std::string>& panels) {
    return panels == std::vector<std::string>{"Lobby"};
}

TEST_F(StartupTest, ANewPlayerAcceptsTheTermsAndReachesTheLobbyThenReturnsWithoutTheGate) {
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Gate(*this) != nullptr; }, 3.0)) << "the gate shows";
    EXPECT_EQ(Panels(), std::vector<std::string>{"Loading"});

    // While the gate is open the display climbs to 8% and stays there.
    runner->Wait(3.0);
    EXPECT_FLOAT_EQ(App().LoadingProcess, 0.08f);
    // The display need not land exactly on its target; anything from 0.0639 to 0.0961 passes.
    EXPECT_NEAR(Loading()->DisplayProcess(), 0.08f, 0.0161f);
    EXPECT_EQ(rt::Prefs().GetInt("isAcceptPrivateKey", 0), 0);

    std::string whyNot;
    ASSERT_TRUE(runner->Tap("Content/Accept", &whyNot)) << whyNot;
    EXPECT_EQ(rt::Prefs().GetInt("isAcceptPrivateKey", 0), 1);
    const double accepted = GameTime();
    // Loading begins within a second; then ~1 s of steps, the display's climb, the fly-in and
    // its one-second delay.
    ASSERT_TRUE(RunUntil([&] { return InLobby(Panels()); }, 6.0));
    // The wait above would let six seconds pass; this holds the way from the tap to the lobby to
    // under five.
    EXPECT_LT(GameTime() - accepted, 5.0);
    EXPECT_EQ(Gate(*this), nullptr);
    EXPECT_TRUE(bingo::RecordManager::Instance().EnterFromLoading);
    Quit();

    // The second launch finds the preference stored by the tap in the first, which is what keeps
    // the gate away.
    Launch();
    ASSERT_TRUE(RunUntil([&] { return InLobby(Panels()); }, 6.0));
    EXPECT_EQ(rt::Engine::Current()->GetScene().FindByPathTail("Content/Accept").size(), 0u);
    EXPECT_EQ(runner->Dump()["panels"], nlohmann::json::array({"Lobby"}));
}

// The preference file's values as they are on disk now (none when there is no file).
rt::PrefStore::ValueMap PrefsOnDisk(const std::filesystem::path& dataDir) {
    // A missing file reads as empty text, and text that does not parse gives an empty map, so both
    // show up in a test as missing keys. The map is a fresh copy of the file on each call.
    std::ifstream in(dataDir / "Preferences.json");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    std::string whyNot;
    return rt::PrefStore::Parse(text, &whyNot).value_or(rt::PrefStore::ValueMap{});
}

// The game is still running at every check, so a value found in the files cannot have come from
// the saving done by Quit.
TEST_F(StartupTest, TheGateTheNewIdAndTheFirstSaveReachTheDiskWithoutAnOrderlyExit) {
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Gate(*this) != nullptr; }, 3.0));
    runner->Wait(2.0);
    std::string whyNot;
    ASSERT_TRUE(runner->Tap("Content/Accept", &whyNot)) << whyNot;
    // Read from the file, because rt::Prefs() would show the value even if it were held only in
    // memory.
    EXPECT_EQ(PrefsOnDisk(dataDir)["isAcceptPrivateKey"], rt::PrefStore::Value(1))
        << "saved at once";

    ASSERT_TRUE(RunUntil([] { return App().LoadingProcess >= 0.30f; }, 4.0));
    runner->Wait(1.0);
    EXPECT_EQ(PrefsOnDisk(dataDir)["Option_UserId"],
              rt::PrefStore::Value(bingo::RecordManager::Instance().UserId()));
    EXPECT_TRUE(std::filesystem::exists(dataDir / "Record" / "GameData.sav"));

    // The lobby's own key (made with it) reaches the disk when the lobby is pushed.
    ASSERT_TRUE(RunUntil([&] { return InLobby(Panels()); }, 6.0));
    // One more frame gives the write that comes with the lobby's push time to happen before the
    // file is read.
    runner->Step();
    EXPECT_TRUE(PrefsOnDisk(dataDir).contains("Intall_Self_Time"));
}

TEST_F(StartupTest, TheLobbyRecordsTheInstallMomentOnceWhenItIsFirstMade) {
    AcceptTermsBeforeLaunch();
    // The first number is in microseconds and the second in seconds: an offset of 3600 is one
    // hour.
    const rt::WallTime installed{1'700'000'000'000'000, 3600};
    Launch();
    // The lobby takes the moment when it is made, so the clock has to be fixed before the frames
    // that lead there.
    rt::GetClock().SetWallClock([=] { return installed; });
    ASSERT_TRUE(RunUntil([&] { return InLobby(Panels()); }, 6.0));
    EXPECT_EQ(bingo::TimeHelper::ReadMoment("Intall_Self_Time"), installed);
    Quit();

    Launch();
    rt::GetClock().SetWallClock([=] {
        // 86'400'000'000 microseconds is 24 hours. If the second lobby wrote the key again, the
        // moment read below would be a day late.
        return rt::WallTime{installed.unixMicros + 86'400'000'000, installed.utcOffsetSeconds};
    });
    ASSERT_TRUE(RunUntil([&] { return InLobby(Panels()); }, 6.0));
    EXPECT_EQ(bingo::TimeHelper::ReadMoment("Intall_Self_Time"), installed);
}

TEST_F(StartupTest, AReturningPlayerLoadsTheTablesOnTheFrameAfterTheFirstStep) {
    AcceptTermsBeforeLaunch();
    Launch();
    // Stops on the first frame with any progress, so the next check sees the value step 0 left,
    // before another step can raise it.
    ASSERT_TRUE(RunUntil([] { return App().LoadingProcess > 0; }, 3.0));
    EXPECT_FLOAT_EQ(App().LoadingProcess, 0.08f) << "step 0 has run";
    runner->Step();
    EXPECT_FLOAT_EQ(App().LoadingProcess, 0.10f) << "step 2 runs on the next frame";
    EXPECT_EQ(Gate(*this), nullptr);
}

TEST_F(StartupTest, TheStepsTakeOneFrameEachPlusTheirWaitsAndNeverShowMoreThanNinetyPercent) {
    AcceptTermsBeforeLaunch();
    Launch();
    // No interstitial to wait for: the steps alone.
    App().interstitialReadyForLoading = nullptr;
    ASSERT_TRUE(RunUntil([] { return App().LoadingProcess > 0; }, 3.0));
    const double started = GameTime();
    bool sawOverNinetyEarly = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The shown value may pass 0.9 by 0.016, so only more than 0.916 counts. It is sampled
            // after every frame, since a brief excess would be gone by the end.
            if (!App().m_bAysncInitFinish && Loading()->DisplayProcess() > 0.9f + 0.016f) {
                sawOverNinetyEarly = true;
            }
            return App().m_bAysncInitFinish;
        },
        3.0));
    // Fifteen frames of one-frame steps besides the waits of 0.2 s and 0.5 s.
    EXPECT_NEAR(GameTime() - started, 0.7 + 15.0 / 60, 0.5 / 60);
    EXPECT_FLOAT_EQ(App().LoadingProcess, 0.90f);
    EXPECT_FALSE(sawOverNinetyEarly);
    // A display that never moved would also have stayed under ninety percent, so this rules that
    // case out.
    EXPECT_NE(Loading()->DisplayProcess(), 0);
}

TEST_F(StartupTest, TheInterstitialWaitAddsOneHundredthPerSecondForAtMostSixSeconds) {
    AcceptTermsBeforeLaunch();
    Launch();
    // An interstitial that never gets ready makes the wait run to its limit.
    App().interstitialReadyForLoading = [] { return false; };
    ASSERT_TRUE(RunUntil([] { return App().LoadingProcess >= 0.78f; }, 4.0));
    const double waitStarted = GameTime();
    // 5.5 s lies midway between the fifth and the sixth wait: 0.78 plus five times 0.01 gives the
    // 0.83 checked next.
    runner->Wait(5.5);
    EXPECT_NEAR(App().LoadingProcess, 0.83f, 1e-4f) << "five of the six waits are over";
    ASSERT_TRUE(RunUntil([] { return App().m_bAysncInitFinish; }, 2.0));
    EXPECT_NEAR(GameTime() - waitStarted, 6.0 + 1.0 / 60, 0.5 / 60);
    EXPECT_FLOAT_EQ(App().LoadingProcess, 0.90f);
}

TEST_F(StartupTest, RemovedAdsTakeOneFrameFromSeventyEightToNinety) {
    AcceptTermsBeforeLaunch();
    Launch();
    App().adsRemoved = [] { return true; };
    // Still not ready, so only the removed ads can explain why the six-second wait is left out.
    App().interstitialReadyForLoading = [] { return false; };
    ASSERT_TRUE(RunUntil([] { return App().LoadingProcess >= 0.78f; }, 4.0));
    runner->Step();  // step 17
    EXPECT_FLOAT_EQ(App().LoadingProcess, 0.78f);
    runner->Step();  // step 19
    EXPECT_FLOAT_EQ(App().LoadingProcess, 0.90f);
    EXPECT_TRUE(App().m_bAysncInitFinish);
}

TEST_F(StartupTest, TheTextReadsLoadCompleteOnlyAfterTheFlyInAndTheLobbyWaitsForBothFlags) {
    AcceptTermsBeforeLaunch();
    Launch();
    rt::GameObject* text = nullptr;
    // The label is looked up while the panel is up and past half way; the loop below keeps using
    // that pointer from frame to frame.
    ASSERT_TRUE(RunUntil(
        [&] {
            auto found = rt::Engine::Current()->GetScene().FindByPathTail("ProcessBar/ProcessText");
            text = found.empty() ? nullptr : found.front();
            return Loading() && Loading()->DisplayProcess() > 0.5f;
        },
        5.0));
    ASSERT_NE(text, nullptr);
    const auto* label = text->GetComponent<rt::Text>();
    ASSERT_TRUE(RunUntil(
        [&] {
            // The text has to wait until the display has gone above 1.0; at exactly 1.0 it is
            // still too early.
            if (Loading() && Loading()->DisplayProcess() <= 1.0f) {
                EXPECT_NE(label->GetText(), "Load complete");
            }
            return label->GetText() == "Load complete";
        },
        5.0));
    EXPECT_EQ(Panels(), std::vector<std::string>{"Loading"}) << "the one-second delay runs";
    ASSERT_TRUE(RunUntil([&] { return InLobby(Panels()); }, 2.0));
}

TEST_F(StartupTest, QuittingAfterTheSaveFileWasReadWritesItAndFlushesThePreferences) {
    AcceptTermsBeforeLaunch();
    Launch();
    ASSERT_TRUE(RunUntil([] { return App().LoadingProcess >= 0.30f; }, 4.0));
    bingo::RecordManager::Instance().GetCashAsset().SetCoin(1234);
    Quit();
    EXPECT_TRUE(std::filesystem::exists(dataDir / "Record" / "GameData.sav"));
    // Opened again on the file, so that the key is looked for in what Quit wrote.
    rt::Prefs().Open(dataDir / "Preferences.json");
    EXPECT_TRUE(rt::Prefs().HasKey("Option_UserId"));
}

TEST_F(StartupTest, QuittingBeforeTheSaveFileWasReadLeavesItUntouched) {
    std::filesystem::create_directories(dataDir / "Record");
    // Any save would replace this text, so finding the same words at the end shows that nothing
    // was written.
    std::ofstream(dataDir / "Record" / "GameData.sav") << "not yet read";
    Launch();
    // At the gate the loading steps have not begun, so the save file has not been read when Quit
    // comes.
    ASSERT_TRUE(RunUntil([&] { return Gate(*this) != nullptr; }, 3.0));
    Quit();
    std::ifstream in(dataDir / "Record" / "GameData.sav");
    std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(content, "not yet read");
}

}  // namespace

namespace {

TEST_F(StartupTest, JackpotsStartTickingOnlyOnceStartUpHasFinished) {
    AcceptTermsBeforeLaunch();
    Launch();
    // The reference keeps the lambda alive to the end of the test. Each call asks the record
    // again, so later checks see later values.
    const auto& jackpots = [] {
        return bingo::RecordManager::Instance().GetCashAsset().jackpotCurrentAward;
    };
    ASSERT_TRUE(RunUntil([] { return App().LoadingProcess >= 0.30f; }, 4.0));
    runner->Wait(0.2);  // more than a second since start, but start-up is still running
    EXPECT_EQ(jackpots()[2], 0u);
    ASSERT_TRUE(RunUntil([] { return App().m_bAysncInitFinish; }, 3.0));
    // After a new wallet every countdown is 0: the jackpot stages restart one per tick, lowest
    // first (stage 3 restarts at its base of 2000).
    ASSERT_TRUE(RunUntil([&] { return jackpots()[2] != 0; }, 1.5));
    EXPECT_EQ(jackpots()[2], 2000u);
    // Index 2 is stage 3 and index 4 is stage 5. Stage 5 still at 0 when stage 3 has restarted
    // shows that they do not all restart in the same tick.
    EXPECT_EQ(jackpots()[4], 0u);
}

}  // namespace
