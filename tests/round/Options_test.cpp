// The options dialog over a running round: opening it stores nothing and freezes the round,
// closing it lets the round go on where it stopped, a speed chosen in it calls the next ball at
// it, its rules page through its four pages, and leaving through it lands in the lobby without
// the summary and without paying the round. Screenshots of its views go to the build folder's
// "shots".
#include <nlohmann/json.hpp>

#include "engine/GameManager.h"
#include "record/CashAsset.h"
#include "record/RecordManager.h"
#include "round/GamePanel.h"
#include "round/LC_Card.h"
#include "round/OptionPanel.h"
#include "round/RoundFixture.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Toggle.h"
#include "shell/sandbox/SandboxAdPanel.h"
#include "shell/startup/SDKManager.h"
#include "shell/widgets/SetCenterPos.h"

namespace roundtest {
namespace {

using bingo::FSM_State;
using bingo::GameManager;
using bingo::RecordManager;
using Names = std::vector<std::string>;

constexpr const char* kDialog = "OptionPanel(Clone)/Content/";

class OptionsTest : public RoundTest {
  protected:
    // A two-card round in its draw, with the options open over it.
    void OpenOverARound() {
        StartAndReachDraw({1, 1, 2, {}});
        Open();
    }
    void Open() {
        TapPath("GamePanel(Clone)/Options");
        runner->Wait(0.6);  // input comes on when the slide-in ends
        ASSERT_EQ(Panels(), (Names{"Game", "Option"}));
    }
    void Tap(const std::string& inDialog) { TapPath(kDialog + inDialog); }
    bool On(const std::string& inDialog) {
        rt::GameObject* object = Find(kDialog + inDialog);
        return object && object->GetComponent<rt::Toggle>()->IsOn();
    }
    static std::string Speed(size_t i) { return "Main/CallSpeed/Speed_" + std::to_string(i); }
    static int RulesPage() {
        return rt::Engine::Current()
            ->GetScene()
            .FindObjectOfType<bingo::SetCenterPos>()
            ->CurrIndex();
    }
};

TEST_F(OptionsTest, OpeningShowsTheStoredSettingsStoresNothingAndFreezesTheRound) {
    StartAndReachDraw({1, 1, 2, {}});
    RecordManager& record = RecordManager::Instance();
    // An interval that is none of the four speeds shows the slowest, and stays as it is.
    record.SetHatchIntervalTime(2.5f);
    record.SetOpenSound(false);
    runner->Step();
    const nlohmann::json before = rt::Prefs().ToJson();
    const size_t drawn = GameManager::Instance().m_outBall.size();
    TakeEffects();

    Open();
    EXPECT_EQ(TakeEffects(), Names{"click"}) << "only the gear's own click";
    EXPECT_TRUE(On("Main/Switches/Music/Switch"));
    EXPECT_FALSE(On("Main/Switches/Sound/Switch"));
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(On(Speed(i)), i == 0) << i;
    EXPECT_TRUE(Shown(std::string(kDialog) + "Main"));
    EXPECT_FALSE(Shown(std::string(kDialog) + "Rules"));
    EXPECT_FALSE(Shown(std::string(kDialog) + "Confirm"));

    // The other views and back show the stored speed again, and store nothing either.
    Tap("Main/Ways/Rules");
    Tap("Rules/Back");
    Tap("Main/Ways/Leave");
    Tap("Confirm/Back");
    EXPECT_TRUE(On(Speed(0)));
    EXPECT_EQ(TakeEffects(), (Names{"click", "close_menu", "click", "close_menu"}));
    runner->Wait(5);
    EXPECT_EQ(GameManager::Instance().m_outBall.size(), drawn) << "the round waits beneath";
    EXPECT_EQ(rt::Prefs().ToJson(), before);
    EXPECT_FLOAT_EQ(record.HatchIntervalTime(), 2.5f);

    // A switch touched now is stored at once, as in the settings.
    Tap("Main/Switches/Sound/Switch");
    EXPECT_TRUE(record.OpenSound());
    EXPECT_NE(rt::Prefs().ToJson(), before);
}

TEST_F(OptionsTest, ASpeedChosenInTheOptionsCallsTheRoundsNextBallsAtIt) {
    StartAndReachDraw({1, 1, 2, {}});
    Open();
    Tap(Speed(0));
    EXPECT_FLOAT_EQ(RecordManager::Instance().HatchIntervalTime(), 4.0f);
    Tap("Main/Close");
    auto drawn = [] { return GameManager::Instance().m_outBall.size(); };
    const size_t before = drawn();
    // The next balls come four seconds apart.
    ASSERT_TRUE(RunUntil([&] { return drawn() == before + 1; }, 5.0));
    const double first = GameTime();
    ASSERT_TRUE(RunUntil([&] { return drawn() == before + 2; }, 6.0));
    EXPECT_NEAR(GameTime() - first, 4.0, 1.5 / 60);
}

TEST_F(OptionsTest, EachViewClosesBackToTheRoundWhereItStopped) {
    for (const char* view : {"Main", "Rules", "Confirm"}) {
        SCOPED_TRACE(view);
        if (runner) Quit();
        StartAndReachDraw({1, 1, 2, {}});
        ASSERT_TRUE(WaitForBalls(2));
        const size_t drawn = GameManager::Instance().m_outBall.size();
        const int left = GameManager::Instance().HatchBallLeftNum;
        Open();
        if (std::string(view) == "Rules") Tap("Main/Ways/Rules");
        if (std::string(view) == "Confirm") Tap("Main/Ways/Leave");
        runner->Wait(3);
        TakeEffects();
        Tap(std::string(view) + "/Close");
        EXPECT_EQ(TakeEffects(), Names{"close_menu"});
        runner->Wait(0.4);
        EXPECT_EQ(GameManager::Instance().m_outBall.size(), drawn) << "still sliding away";
        ASSERT_TRUE(RunUntil([&] { return Panels() == Names{"Game"}; }, 0.2));
        EXPECT_EQ(State(), FSM_State::CS_STATE_OPERATION);
        EXPECT_EQ(GameManager::Instance().HatchBallLeftNum, left);
        EXPECT_TRUE(WaitForBalls(1)) << "the draw goes on";
        EXPECT_EQ(GameManager::Instance().m_outBall.size(), drawn + 1);
    }
}

TEST_F(OptionsTest, LeavingLandsInTheLobbyWithoutTheSummaryAndPaysNothingOfTheRound) {
    StartAndReachDraw({1, 2, 2, {}});
    const bingo::CashAsset& wallet = RecordManager::Instance().GetCashAsset();
    const uint64_t chips = wallet.Chips();
    const uint64_t coins = wallet.Coin();
    const int32_t exp = RecordManager::Instance().Exp();
    Panel()->CardView(0)->ForceClickCellToRandBingo("col0");
    Panel()->CardView(1)->ForceClickCellToRandBingo("row2");
    runner->Wait(1.3);
    GameManager::Instance().SetGotCoin(500);
    ASSERT_EQ(GameManager::Instance().m_cardList[0].GetBingoCount(), 1);
    // The interstitial the round asked for as it started.
    ASSERT_TRUE(RunUntil([&] { return runner->Dump()["ads"]["interstitial"] == "loaded"; }, 3));

    Open();
    Tap("Main/Ways/Leave");
    EXPECT_TRUE(Shown(std::string(kDialog) + "Confirm"));
    EXPECT_FALSE(Shown(std::string(kDialog) + "Main"));
    TakeEffects();
    Tap("Confirm/Leave");
    EXPECT_EQ(TakeEffects(), Names{"click"});
    EXPECT_EQ(Panels(), Names{"Lobby"}) << "the lobby is in place beneath the ad";
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(bingo::SDKManager::Instance()->DoType, 2) << "the host's follow-up: the lobby";
    ASSERT_TRUE(RunUntil([] { return Find(bingo::SandboxAdPanel::kName) != nullptr; }, 0.5));
    runner->Wait(bingo::SandboxAdPanel::kInterstitialSeconds + 0.1);
    TapPath("SandboxAd/Close");
    runner->Wait(1);
    EXPECT_EQ(Panels(), Names{"Lobby"}) << "no summary follows";
    EXPECT_EQ(wallet.Chips(), chips) << "no bingo chips";
    EXPECT_EQ(wallet.Coin(), coins);
    EXPECT_EQ(RecordManager::Instance().Exp(), exp);
}

TEST_F(OptionsTest, TheRulesPageThroughFourPagesAndOpenWhereTheyWereLeft) {
    OpenOverARound();
    Tap("Main/Ways/Rules");
    EXPECT_FALSE(Shown(std::string(kDialog) + "Main"));
    const auto page = [] { return RulesPage(); };
    const auto dotOn = [&](int i) { return Shown("Rules/Dots/Dot_" + std::to_string(i) + "/On"); };
    runner->Step();
    EXPECT_EQ(page(), 0);
    EXPECT_TRUE(dotOn(0));
    EXPECT_FALSE(Shown("Rules/Left")) << "nothing before the first page";
    for (int next = 1; next <= 3; ++next) {
        Tap("Rules/Right");
        runner->Wait(0.6);
        EXPECT_EQ(page(), next);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(dotOn(i), i == next) << i;
    }
    EXPECT_FALSE(Shown("Rules/Right")) << "nothing after the last page";
    // A swipe to the right brings the page before.
    std::string whyNot;
    ASSERT_TRUE(runner->Swipe({600, 375}, {900, 375}, &whyNot)) << whyNot;
    runner->Wait(0.6);
    EXPECT_EQ(page(), 2);
    Tap("Rules/Back");
    Tap("Main/Close");
    runner->Wait(0.6);

    Open();
    Tap("Main/Ways/Rules");
    runner->Step();
    EXPECT_EQ(page(), 2) << "the rules open on the page last read";
}

TEST_F(OptionsTest, LookOfTheOptionsItsRulesAndTheQuestionBeforeLeaving) {
    OpenOverARound();
    Shot("options");
    Tap("Main/Ways/Rules");
    runner->Step();
    Shot("options_rules_1");
    for (int page = 2; page <= 4; ++page) {
        Tap("Rules/Right");
        runner->Wait(0.6);
        Shot("options_rules_" + std::to_string(page));
    }
    Tap("Rules/Back");
    Tap("Main/Ways/Leave");
    runner->Step();
    Shot("options_confirm");
}

}  // namespace
}  // namespace roundtest
