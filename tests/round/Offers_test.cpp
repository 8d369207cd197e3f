// The remedy's two offers bought through the purchase facade and the desktop sandbox store:
// extra balls at any second, the rocket, purchases that fail or are declined, the last
// seconds raised by a purchase, and a purchase whose answer comes after the round is over.
#include <algorithm>

#include "common/MessageCenter.h"
#include "engine/GameManager.h"
#include "platform/sandbox/SandboxScriptedAnswers.h"
#include "record/RecordManager.h"
#include "round/GamePanel.h"
#include "round/RoundFixture.h"
#include "shop/IAP.h"
#include "tables/SysDefine.h"

namespace roundtest {
namespace {

using bingo::FSM_State;
using bingo::GameManager;
using bingo::IAP;
using Outcome = bingo::SandboxScriptedAnswers::StoreOutcome;

// Tests here reach the remedy first, then open an offer and buy by tapping the same paths a player
// would. The store's answer is scripted in advance, so the outcome of a purchase and its delay are
// fixed per test.
class OfferTest : public RoundTest {
  protected:
    // A round in its remedy, with the store answering as told.
    void ReachRemedy(int cards, Outcome outcome, double answerAfter = 0) {
        StartAndReachDraw({1, 1, cards, {}});
        bingo::SandboxScriptedAnswers& answers = bingo::SandboxScriptedAnswers::Instance();
        answers.scripted = true;
        answers.store = outcome;
        answers.storeDelaySeconds = answerAfter;
        SkipToRemedy();
    }
    void BuyExtraBalls() {
        TapPath("Hatch/ExtraBall");
        ASSERT_TRUE(Shown("GamePanel(Clone)/ExtraBallOffer"));
        TapPath("ExtraBallOffer/Content/Buy");
    }
};

class ExtraBallsAtAnySecond : public OfferTest, public ::testing::WithParamInterface<int> {};

TEST_P(ExtraBallsAtAnySecond,
       DrawThreeMoreBallsThenTheRemedyGoesOnWithTheSecondsLeftAndNoNewOffer) {
    ReachRemedy(1, Outcome::Approve);
    const int seconds = GetParam();
    RunToRemedySeconds(seconds);
    // Counted just before buying, so the check below sees the three bought balls and none from the
    // ordinary draw.
    const size_t drawn = GameManager::Instance().m_outBall.size();
    BuyExtraBalls();
    ASSERT_TRUE(RunUntilState(FSM_State::CS_STATE_OPERATION_EXTRABALL, 1));
    EXPECT_FALSE(Shown("GamePanel(Clone)/ExtraBallOffer"));
    EXPECT_EQ(IAP::Instance()->OwedCount(IAP::ProductId_extralBalls), 0) << "applied, once";
    // The extra draw puts the powerups back and hides the rocket button; the remedy has it the
    // other way round, as the rocket check after the return confirms.
    EXPECT_TRUE(Shown("GamePanel(Clone)/Powerups"));
    EXPECT_FALSE(Shown("GamePanel(Clone)/BuyRocket"));
    ASSERT_TRUE(RunUntilState(FSM_State::CS_STATE_REMEDY, 5));
    EXPECT_EQ(GameManager::Instance().m_outBall.size(), drawn + 3);
    // A purchase in the last seconds leaves five; otherwise the seconds that were left.
    const int left = seconds < 3 ? 5 : seconds;
    // Buying at 44 or 20 leaves the clock there; buying at 2 lifts it to 5. One frame later the
    // readings are 43, 19 and 4, since the tick is due on the first frame back, not a second
    // later.
    EXPECT_EQ(Panel()->RemedySeconds(), left);
    runner->Step();
    EXPECT_EQ(Panel()->RemedySeconds(), left - 1) << "ticking again at once";
    EXPECT_EQ(ExtraBallsInTray(), 1) << "the old extra ball, rolled on; no new offer";
    EXPECT_TRUE(Shown("GamePanel(Clone)/BuyRocket"));
    TapPath("Hatch/ExtraBall");
    EXPECT_FALSE(Shown("GamePanel(Clone)/ExtraBallOffer")) << "bought once per round";
}

// 44 is the first reading after the opening tick from 45, 20 lies in the middle, and 2 is the one
// value below three, which takes the raised branch.
INSTANTIATE_TEST_SUITE_P(Seconds, ExtraBallsAtAnySecond, ::testing::Values(44, 20, 2));

TEST_F(OfferTest, TheRocketCompletesALineOnEachCardOfThePageAndFreesTheClock) {
    ReachRemedy(2, Outcome::Approve);
    TapPath("GamePanel(Clone)/BuyRocket");
    ASSERT_TRUE(Shown("GamePanel(Clone)/RocketOffer"));
    // Read while the open offer holds the clock, so a lower reading at the end can only come from
    // ticks after the purchase.
    const int before = Panel()->RemedySeconds();
    TakeEffects();
    TapPath("RocketOffer/Content/Buy");
    runner->Step();
    const std::vector<std::string> effects = TakeEffects();
    EXPECT_NE(std::find(effects.begin(), effects.end(), bingo::SysDefine::Audio_Rocket),
              effects.end());
    EXPECT_FALSE(Shown("GamePanel(Clone)/RocketOffer"));
    EXPECT_FALSE(Shown("GamePanel(Clone)/BuyRocket"));
    EXPECT_TRUE(Shown("GamePanel(Clone)/RocketFlight"));
    // The lines are counted only after the flight is gone; the same wait is long enough for the
    // released clock to lose a second.
    runner->Wait(2.1);
    EXPECT_FALSE(Shown("GamePanel(Clone)/RocketFlight"));
    for (int card = 0; card < 2; ++card) {
        EXPECT_EQ(GameManager::Instance().m_cardList[static_cast<size_t>(card)].GetBingoCount(), 1)
            << card;
    }
    EXPECT_LT(Panel()->RemedySeconds(), before) << "nothing holds the clock once granted";
}

class FailedPurchase : public OfferTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(FailedPurchase, ChangesNothingAndTheOfferStaysOpenUntilClosed) {
    ReachRemedy(1, GetParam());
    RunToRemedySeconds(40);
    BuyExtraBalls();
    // A running clock would drop to about 38 in these two seconds, so a reading of 40 shows that a
    // failed answer does not release it.
    runner->Wait(2);
    EXPECT_TRUE(Shown("GamePanel(Clone)/ExtraBallOffer"));
    EXPECT_EQ(State(), FSM_State::CS_STATE_REMEDY);
    EXPECT_EQ(GameManager::Instance().HatchBallLeftNum, 0);
    EXPECT_EQ(Panel()->RemedySeconds(), 40) << "still held by the open offer";
    TapPath("ExtraBallOffer/Content/Close");
    runner->Wait(1.05);
    EXPECT_EQ(Panel()->RemedySeconds(), 39);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, FailedPurchase,
                         ::testing::Values(Outcome::Decline, Outcome::Fail));

TEST_F(OfferTest, ExtraBallsPaidAfterTheRoundEndedComeIntoTheNextRoundsRemedy) {
    ReachRemedy(1, Outcome::Approve, 2.0);
    BuyExtraBalls();
    // The player closes the offer and leaves before the store answers.
    TapPath("ExtraBallOffer/Content/Close");
    TapPath("GamePanel(Clone)/End");
    // The wait outlasts the two-second answer, so the purchase is delivered in the lobby, with no
    // round to take it, and stays owed.
    runner->Wait(2.5);
    EXPECT_EQ(Panels(), std::vector<std::string>{"Lobby"});
    EXPECT_EQ(IAP::Instance()->OwedCount(IAP::ProductId_extralBalls), 1)
        << "paid and kept for a round";
    // An announcement with nothing owed applies nothing.
    StartRound({1, 1, 1, {}});
    ASSERT_TRUE(RunUntilState(FSM_State::CS_STATE_OPERATION, 10));
    // The message names the rocket with a value of 1, but no rocket was paid for. The round goes
    // by what is owed, so card 0 gets no line.
    bingo::MessageCenter::SendMessage(
        bingo::SysDefine::MsgType_InAppPurchase,
        bingo::KeyValuesUpdate(bingo::SysDefine::MsgInfo_BuyRocket, int32_t{1}));
    EXPECT_EQ(GameManager::Instance().m_cardList[0].GetBingoCount(), 0);
    SkipToRemedy();
    EXPECT_EQ(IAP::Instance()->OwedCount(IAP::ProductId_extralBalls), 0);
    // Entering the remedy turns the one owed purchase into three balls left to draw, and the extra
    // draw follows from there.
    EXPECT_EQ(GameManager::Instance().HatchBallLeftNum, 3);
    ASSERT_TRUE(RunUntilState(FSM_State::CS_STATE_OPERATION_EXTRABALL, 1));
    ASSERT_TRUE(RunUntilState(FSM_State::CS_STATE_REMEDY, 5));
    EXPECT_EQ(ExtraBallsInTray(), 0) << "no offer for what the round already has";
}

TEST_F(OfferTest, ASecondOwedExtraBallsPurchaseIsKeptForALaterRoundNotUsedAtOnce) {
    StartAndReachDraw({1, 1, 1, {}});
    IAP* iap = IAP::Instance();
    // Two purchases paid and not yet used (delivered, say, at the lobby).
    bingo::RecordManager::Instance().GetCashAsset().OwedPurchases[IAP::ProductId_extralBalls] = 2;
    SkipToRemedy();
    ASSERT_TRUE(RunUntilState(FSM_State::CS_STATE_OPERATION_EXTRABALL, 1));
    EXPECT_EQ(iap->OwedCount(IAP::ProductId_extralBalls), 1) << "one comes into play";
    ASSERT_TRUE(RunUntilState(FSM_State::CS_STATE_REMEDY, 5));
    EXPECT_EQ(iap->OwedCount(IAP::ProductId_extralBalls), 1) << "back in the remedy: one kept";

    // One more delivered now (a re-query): the round has had its extra balls, so it waits too.
    EXPECT_EQ(iap->DealResult(true, IAP::ProductId_extralBalls, "GPA.later"),
              IAP::Delivery::Credited);
    runner->Step();
    EXPECT_EQ(iap->OwedCount(IAP::ProductId_extralBalls), 2);
    EXPECT_EQ(State(), FSM_State::CS_STATE_REMEDY);
    EXPECT_EQ(GameManager::Instance().HatchBallLeftNum, 0);
}

}  // namespace
}  // namespace roundtest
