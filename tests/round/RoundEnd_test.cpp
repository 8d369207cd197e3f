// The end of a round: a rocket bought in the remedy completes its lines before the round is
// summed up, however the end is asked for; the round is summed up once; and a rocket bought is
// not offered again when the round comes back to its remedy.
#include <algorithm>

#include "engine/Card.h"
#include "engine/Cell.h"
#include "engine/GameManager.h"
#include "platform/sandbox/SandboxScriptedAnswers.h"
#include "record/RecordManager.h"
#include "round/GamePanel.h"
#include "round/LC_Card.h"
#include "round/LC_Cell.h"
#include "round/RoundFixture.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"
#include "shop/IAP.h"
#include "tables/SysDefine.h"

namespace roundtest {
namespace {

using bingo::FSM_State;
using bingo::GameManager;
using bingo::IAP;

class RoundEndTest : public RoundTest {
  protected:
    // A round of two cards in its remedy, the store approving at once.
    void ReachRemedy() {
        StartAndReachDraw({1, 1, 2, {}});
        bingo::SandboxScriptedAnswers& answers = bingo::SandboxScriptedAnswers::Instance();
        answers.scripted = true;
        answers.store = bingo::SandboxScriptedAnswers::StoreOutcome::Approve;
        answers.storeDelaySeconds = 0;
        SkipToRemedy();
    }
    bool RocketGranted() {
        const std::vector<std::string> effects = TakeEffects();
        return std::find(effects.begin(), effects.end(), bingo::SysDefine::Audio_Rocket) !=
               effects.end();
    }
    void BuyRocketOnScreen() {
        TapPath("GamePanel(Clone)/BuyRocket");
        TakeEffects();
        TapPath("RocketOffer/Content/Buy");
        ASSERT_TRUE(RunUntil([&] { return RocketGranted(); }, 1));
    }
    static int Bingos(int card) {
        return GameManager::Instance().m_cardList[static_cast<size_t>(card)].GetBingoCount();
    }
};

// How the end of the round is asked for while the rocket is still daubing its lines.
enum class EndAsked { TapOnTheClock, LastSecond };

class AnEndAskedDuringTheRocketsFill : public RoundEndTest,
                                       public ::testing::WithParamInterface<EndAsked> {};

TEST_P(AnEndAskedDuringTheRocketsFill, WaitsForItsLinesAndThenPaysThem) {
    ReachRemedy();
    if (GetParam() == EndAsked::TapOnTheClock) {
        BuyRocketOnScreen();
        runner->Wait(0.3);
        TapPath("GamePanel(Clone)/Remedy");
    } else {
        // A rocket paid earlier, granted as the remedy's last second begins: nothing raises
        // the clock, whose last tick falls while the lines are being daubed.
        RunToRemedySeconds(1);
        TakeEffects();
        IAP::Instance()->IAP_BuyProductID(IAP::ProductId_Rocket);
        ASSERT_TRUE(RunUntil([&] { return RocketGranted(); }, 0.5));
        ASSERT_TRUE(RunUntil([&] { return !Panel() || Panel()->RemedySeconds() <= 0; }, 1.1));
    }
    const int32_t chipsBefore = GameManager::Instance().GotChips();
    ASSERT_LT(Bingos(0) + Bingos(1), 2) << "the lines are still being daubed";
    ASSERT_EQ(Panels(), std::vector<std::string>{"Game"}) << "the end waits for the lines";
    runner->Wait(0.2);
    if (GetParam() == EndAsked::LastSecond) {
        EXPECT_EQ(Panel()->RemedySeconds(), 0) << "a clock at its end stays at 00:00";
    }

    ASSERT_TRUE(RunUntil([&] { return Panels() == std::vector<std::string>{"Summary"}; }, 1.5));
    EXPECT_EQ(Bingos(0), 1);
    EXPECT_EQ(Bingos(1), 1);
    // One bet per card for its one bingo.
    EXPECT_EQ(runner->Dump()["summary"]["amounts"]["chips"].get<int>(), chipsBefore + 2);
}

INSTANTIATE_TEST_SUITE_P(Ways, AnEndAskedDuringTheRocketsFill,
                         ::testing::Values(EndAsked::TapOnTheClock, EndAsked::LastSecond),
                         [](const ::testing::TestParamInfo<EndAsked>& way) {
                             return way.param == EndAsked::TapOnTheClock ? "TapOnTheClock"
                                                                         : "LastSecond";
                         });

TEST_F(RoundEndTest, ExtraBallsGrantedJustBeforeATapOnTheClockAreDrawnFirst) {
    ReachRemedy();
    RunToRemedySeconds(30);
    // Paid on another screen earlier: the grant comes without the offer's answer.
    IAP::Instance()->IAP_BuyProductID(IAP::ProductId_extralBalls);
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance().HatchBallLeftNum == 3; }, 0.5));
    ASSERT_EQ(State(), FSM_State::CS_STATE_REMEDY) << "the clock still shows";
    // The player's tap on the clock is handled before the round's next frame.
    Panel()->OnclickRemedyTimeLeft();
    const size_t drawn = GameManager::Instance().m_outBall.size();
    ASSERT_TRUE(RunUntilState(FSM_State::CS_STATE_OPERATION_EXTRABALL, 0.5));
    ASSERT_TRUE(RunUntilState(FSM_State::CS_STATE_REMEDY, 5));
    EXPECT_EQ(GameManager::Instance().m_outBall.size(), drawn + 3);
    runner->Wait(1.5);
    EXPECT_EQ(Panels(), std::vector<std::string>{"Game"}) << "the clock can be tapped again";
    TapPath("GamePanel(Clone)/Remedy");
    EXPECT_EQ(Panels(), std::vector<std::string>{"Summary"});
}

// Taps the round's remedy clock in the frame its last second falls, after the round's own
// update of that frame.
class LateTapOnTheClock : public rt::Behaviour {
  public:
    rt::Ref<bingo::GamePanel> round;
    bool tapped = false;

  protected:
    void Update() override {
        bingo::GamePanel* panel = round.Get();
        if (tapped || !panel || panel->RemedySeconds() > 0) return;
        tapped = true;
        panel->OnclickRemedyTimeLeft();
    }
};

TEST_F(RoundEndTest, TheLastSecondAndATapOnTheClockInOneFrameSumTheRoundUpOnce) {
    ReachRemedy();
    Panel()->CardView(0)->ForceClickCellToRandBingo("row0");
    runner->Wait(1.3);
    ASSERT_EQ(Bingos(0), 1);
    int summaries = 0;
    const uint64_t observer = rt::Log::AddObserver([&](rt::LogLevel, std::string_view line) {
        summaries += line.starts_with("@ PushPanel type:Summary");
    });
    rt::GameObject& tapper = rt::Engine::Current()->GetScene().CreateObject("LateTapper");
    LateTapOnTheClock& late = tapper.AddComponent<LateTapOnTheClock>();
    late.round = rt::Ref<bingo::GamePanel>(Panel());
    const uint64_t chips = bingo::RecordManager::Instance().GetCashAsset().Chips();
    const int32_t won = GameManager::Instance().GotChips();

    ASSERT_TRUE(RunUntil([&] { return late.tapped; }, 50));
    runner->Wait(1);
    rt::Log::RemoveObserver(observer);
    EXPECT_EQ(summaries, 1);
    EXPECT_EQ(Panels(), std::vector<std::string>{"Summary"});
    EXPECT_EQ(runner->Dump()["summary"]["amounts"]["chips"].get<int>(), won + 1)
        << "one bet for the one bingo, once";
    EXPECT_EQ(bingo::RecordManager::Instance().GetCashAsset().Chips(),
              chips + static_cast<uint64_t>(won + 1));
}

// How extra balls take the round from its remedy back to the draw.
enum class ExtraBalls { Bought, WonByANumberMore };

class ARocketBoughtBeforeExtraBalls : public RoundEndTest,
                                      public ::testing::WithParamInterface<ExtraBalls> {};

TEST_P(ARocketBoughtBeforeExtraBalls, IsNotOfferedAgainWhenTheRemedyComesBack) {
    ReachRemedy();
    BuyRocketOnScreen();
    runner->Wait(1.3);
    ASSERT_EQ(Bingos(0), 1);
    if (GetParam() == ExtraBalls::Bought) {
        TapPath("Hatch/ExtraBall");
        TapPath("ExtraBallOffer/Content/Buy");
    } else {
        bingo::LC_Cell* cell = nullptr;
        for (int q = 0; q < 25 && !cell; ++q) {
            bingo::LC_Cell* view = CellView(0, q / 5, q % 5);
            if (!view->Record()->Lighten) cell = view;
        }
        ASSERT_NE(cell, nullptr);
        cell->Record()->ObjType = bingo::ObjectType::NumberMore;
        GameManager::Instance().m_outBall.push_back(cell->Record()->CellId);
        TapPath(cell->GetGameObject().Path());
    }
    ASSERT_TRUE(RunUntilState(FSM_State::CS_STATE_OPERATION_EXTRABALL, 1));
    ASSERT_TRUE(RunUntilState(FSM_State::CS_STATE_REMEDY, 5));
    runner->Step();
    EXPECT_FALSE(Shown("GamePanel(Clone)/BuyRocket"));
    EXPECT_EQ(Bingos(0), 1) << "no second rocket flew";
}

INSTANTIATE_TEST_SUITE_P(Ways, ARocketBoughtBeforeExtraBalls,
                         ::testing::Values(ExtraBalls::Bought, ExtraBalls::WonByANumberMore),
                         [](const ::testing::TestParamInfo<ExtraBalls>& way) {
                             return way.param == ExtraBalls::Bought ? "Bought" : "WonByANumberMore";
                         });

}  // namespace
}  // namespace roundtest
