/*
 * Checks how a round is prepared and how its balls are drawn. Preparing sets the stage, the cards
 * and the record's round count, and from these a plan of at most 29 balls is made: the first two
 * rounds can get specially arranged lines, others go through the planner. Hatching uses up the
 * plan first and then draws extra balls from the depot, five lists with one per column.
 * GameManager and RecordManager are shared instances, so the tests set the state they need before
 * they act.
 */
#include <algorithm>
#include <set>

#include "MessageCapture.h"
#include "engine/GameManager.h"
#include "record/RecordManager.h"
#include "support/EngineFixture.h"
#include "tables/SysDefine.h"

namespace enginetest {
namespace {

using bingo::GameManager;
using bingo::RecordManager;

class RoundTest : public EngineFixture {
  protected:
    // Prepares a round as the round screen does, with the record's round count set.
    GameManager& Prepare(int32_t roundsStarted, int32_t cardCount) {
        // The order matters. Reset puts PlayCardNum back to 1, so the card count is set after it,
        // and the record's round count must be in place before the plan is made, since it decides
        // which kind of plan the round gets.
        GameManager& gm = GameManager::Instance();
        gm.Reset();
        gm.PushData_SelectStage(1);
        gm.PlayCardNum = cardCount;
        RecordManager::Instance().SetPlayStageNumYet(roundsStarted);
        gm.ComputeDataCtrlProp();
        gm.InitPlanBallData();
        return gm;
    }
    static bool PlanHolds(const GameManager& gm, const std::vector<int32_t>& numbers) {
        // Each number must be planned exactly once, so a repeated ball fails just as a missing one
        // does. An empty list passes.
        return std::all_of(numbers.begin(), numbers.end(), [&](int32_t n) {
            return std::count(gm._planDepotList.begin(), gm._planDepotList.end(), n) == 1;
        });
    }
    static int32_t LinesInPlan(const GameManager& gm, const bingo::Card& card) {
        // Counts every line whose needed numbers are all planned, including lines completed by
        // chance through balls meant for something else. That is why the tests use the result as a
        // lower bound.
        int32_t lines = 0;
        for (std::string_view key : GameManager::BingoTypes) {
            lines += PlanHolds(gm, card.GetBingoNeedNum(std::string(key))) ? 1 : 0;
        }
        return lines;
    }
};

TEST_F(RoundTest, ResetZeroesTheWinningsAloud) {
    GameManager& gm = GameManager::Instance();
    gm.SetGotCoin(30);
    gm.HitBingoLimit[2] = true;
    // Capturing starts after SetGotCoin, so the expected lines are those of Reset alone. It
    // announces all six winnings, even those that were already zero.
    MessageCapture awards(bingo::SysDefine::MsgType_GotAward);
    gm.Reset();
    EXPECT_EQ(awards.lines,
              (std::vector<std::string>{"MsgInfo_GotAward_Exp=0", "MsgInfo_GotAward_Coin=0",
                                        "MsgInfo_GotAward_Chips=0", "MsgInfo_GotAward_Puzzles=0",
                                        "MsgInfo_GotAward_Box=0", "MsgInfo_GotAward_Gift=0"}));
    EXPECT_FALSE(gm.HitBingoLimit[2]);
    EXPECT_EQ(gm.HatchBallLeftNum, 29);
    EXPECT_EQ(gm._buffList_O.front(), 61);
    EXPECT_EQ(gm.PlayCardNum, 1);
}

TEST_F(RoundTest, StageChoosesTheSkin) {
    GameManager& gm = GameManager::Instance();
    gm.PushData_SelectStage(4);
    EXPECT_EQ(gm.SkinIndex, 202);
    // With a skin chosen in the record, that choice wins over the 202 that stage 4 gave by itself.
    RecordManager::Instance().SetCurSelectedSkinIndex(105);
    gm.PushData_SelectStage(4);
    EXPECT_EQ(gm.SkinIndex, 105);
    RecordManager::Instance().SetCurSelectedSkinIndex(100);
    gm.PushData_SelectStage(40);
    EXPECT_EQ(gm.SkinIndex, 100);
}

TEST_F(RoundTest, CompensationPoolTakesHalfTheStakeMinusTheChipsWon) {
    GameManager& gm = GameManager::Instance();
    // 10 plus half of 5 minus 3 is 9.5, and the pool keeps 9.
    RecordManager::Instance().SetCompensateData(10);
    gm.BetNeedChips = 5;
    gm.SetGotChips(3);
    gm.FreshInOutCompensatePool();
    EXPECT_EQ(RecordManager::Instance().CompensateData(), 9);
}

TEST_F(RoundTest, FirstRoundEverPlansOneLineOfTheFirstCard) {
    // Plans are random, so one passing round would prove little.
    for (int i = 0; i < 60; ++i) {
        GameManager& gm = Prepare(1, 1);
        ASSERT_EQ(gm.m_cardList.size(), 1u);
        EXPECT_GE(LinesInPlan(gm, gm.m_cardList[0]), 1);
        // An on-card fill ball may repeat a planned one and is then dropped, so a ball or two
        // can be missing; the round draws those after the plan.
        EXPECT_LE(gm._planDepotList.size(), 29u);
        EXPECT_GE(gm._planDepotList.size(), 26u);
        EXPECT_EQ(gm.PlanSelectedCards(), nullptr);
        EXPECT_EQ(gm.PlanBingoNums(), std::vector<int32_t>{1});
    }
    // The special rounds leave the planner's history alone.
    EXPECT_EQ(RecordManager::Instance().PlayCards(), 0);
    // All 60 rounds were counted as played although the planner's PlayCards stayed at 0.
    EXPECT_EQ(GameManager::Instance().playGameTimes(), 60);
}

TEST_F(RoundTest, SecondRoundSharesThreeLinesBetweenTheFirstTwoCards) {
    for (int i = 0; i < 60; ++i) {
        GameManager& gm = Prepare(2, 3);
        ASSERT_EQ(gm.m_cardList.size(), 3u);
        const std::vector<int32_t> planned = gm.PlanBingoNums();
        // How the three lines are split is left open, for instance 1 and 2; only the sum is fixed.
        EXPECT_EQ(planned[0] + planned[1], 3);
        EXPECT_EQ(planned[2], 0);
        EXPECT_GE(LinesInPlan(gm, gm.m_cardList[0]), planned[0]);
        EXPECT_GE(LinesInPlan(gm, gm.m_cardList[1]), planned[1]);
        EXPECT_LE(gm._planDepotList.size(), 29u);
    }
    EXPECT_EQ(RecordManager::Instance().PlayCards(), 0);
}

TEST_F(RoundTest, SecondRoundWithOneCardUsesThePlanner) {
    // With a single card there is no pair to share lines, so round two takes the ordinary path,
    // and PlayCards moves to 1.
    GameManager& gm = Prepare(2, 1);
    EXPECT_NE(gm.PlanSelectedCards(), nullptr);
    EXPECT_EQ(RecordManager::Instance().PlayCards(), 1);
}

TEST_F(RoundTest, PlannedSequenceIsDistinctAndInRange) {
    for (int32_t rounds : {1, 2, 3, 50}) {
        for (int i = 0; i < 30; ++i) {
            GameManager& gm = Prepare(rounds, 4);
            const auto& plan = gm._planDepotList;
            // A set drops repeats, so equal sizes mean that no ball is planned twice.
            EXPECT_EQ(std::set<int32_t>(plan.begin(), plan.end()).size(), plan.size());
            EXPECT_TRUE(
                std::all_of(plan.begin(), plan.end(), [](int32_t n) { return n >= 1 && n <= 75; }));
        }
    }
}

TEST_F(RoundTest, HatchingDrawsThePlanThenExtraBalls) {
    GameManager& gm = Prepare(7, 2);
    // A copy, because hatching takes the balls out of the plan while the loop below runs over
    // them.
    const std::vector<int32_t> plan = gm._planDepotList;
    for (int32_t planned : plan) EXPECT_EQ(gm.HatchBallData(), planned);
    // The count falls by one for each ball: after a plan of 27, two of the 29 are left.
    EXPECT_EQ(gm.HatchBallLeftNum, 29 - static_cast<int32_t>(plan.size()));
    EXPECT_EQ(gm._latestBall.size(), 5u);
    EXPECT_EQ(gm._latestBall.back(), plan.back());
    EXPECT_TRUE(gm.IsExistBall(plan.front()));
    // Extra balls never repeat a drawn one.
    for (int i = 0; i < 20; ++i) {
        const int32_t ball = gm.HatchBallData();
        ASSERT_GT(ball, 0);
        // The new ball is already in m_outBall, so a count of 1 means it was not drawn before.
        EXPECT_EQ(std::count(gm.m_outBall.begin(), gm.m_outBall.end(), ball), 1);
    }
}

TEST_F(RoundTest, ColourDrawWithoutCandidatesYieldsNoBall) {
    GameManager& gm = GameManager::Instance();
    // Only O balls left in the depot, and the last ball was an O.
    for (auto* list : {&gm._buffList_B, &gm._buffList_I, &gm._buffList_N, &gm._buffList_G}) {
        list->clear();
    }
    // 70 is an O ball, and the draw avoids the column of the ball before it. The other four lists
    // are empty, so it returns 0 for no ball.
    EXPECT_EQ(gm.GetRandBallWithColorParam(70), 0);
    gm.allBall = gm._buffList_O;
    EXPECT_EQ(gm.GetRandBall(), 0);
    // With no earlier ball no column is barred, so the O list may serve. The ball drawn then
    // leaves that list.
    gm.allBall.clear();
    const int32_t ball = gm.GetRandBall();
    EXPECT_GE(ball, 61);
    EXPECT_EQ(std::count(gm._buffList_O.begin(), gm._buffList_O.end(), ball), 0);
}

TEST_F(RoundTest, DepotRefillsAtFourBallsOrFewer) {
    // An extra ball with no card to aim at comes from the depot, which is first refilled with
    // all 75 balls when it holds 4 or fewer.
    GameManager& gm = GameManager::Instance();
    const struct {
        size_t left;
        bool refilled;
    } cases[] = {{6, false}, {5, false}, {4, true}, {1, true}};
    for (const auto& c : cases) {
        // Reset fills the depot again after the previous case, and the log is emptied so that a
        // refill noted there isn't mistaken for this one.
        gm.Reset();
        logLines_.clear();
        for (auto* list : {&gm._buffList_I, &gm._buffList_N, &gm._buffList_G, &gm._buffList_O}) {
            list->clear();
        }
        // The B list holds 15 balls, so this only shortens it, and the whole depot then holds
        // exactly c.left balls.
        gm._buffList_B.resize(c.left);
        ASSERT_GT(gm.GetRandBallData(), 0);
        const size_t depot = gm._buffList_B.size() + gm._buffList_I.size() + gm._buffList_N.size() +
                             gm._buffList_G.size() + gm._buffList_O.size();
        // Five balls left are still enough and become 4. Four left bring the refill to 75, and the
        // drawn ball leaves 74.
        EXPECT_EQ(depot, c.refilled ? 74u : c.left - 1) << c.left << " balls left";
        EXPECT_EQ(Logged("totalCount hit minNum"), c.refilled) << c.left << " balls left";
    }
}

TEST_F(RoundTest, PlanningABallTakesItFromTheDepotOnce) {
    GameManager& gm = GameManager::Instance();
    // Only the first call plans a ball: the repeated 17 and the numbers below 1 are ignored.
    // Column I, 16 to 30, goes from 15 balls to 14.
    gm.AddPlanBallData(17);
    gm.AddPlanBallData(17);
    gm.AddPlanBallData(0);
    gm.AddPlanBallData(-4);
    EXPECT_EQ(gm._planDepotList, std::vector<int32_t>{17});
    EXPECT_EQ(std::count(gm._buffList_I.begin(), gm._buffList_I.end(), 17), 0);
    EXPECT_EQ(gm._buffList_I.size(), 14u);
    // 76 lies in no column, and removing it must leave the plan as it was.
    gm.RemoveDepotBallFromBuff(76);
    EXPECT_EQ(gm.GetPlanBallData(), 17);
    // An empty plan answers 0, which is not a ball number.
    EXPECT_EQ(gm.GetPlanBallData(), 0);
}

TEST_F(RoundTest, BallColumns) {
    // The pairs sit on the column edges. Numbers below 1 give 2, the same as 16 does, while 76
    // gives 0.
    const std::pair<int32_t, int32_t> colours[] = {{-3, 2}, {0, 2},  {1, 1},  {15, 1}, {16, 2},
                                                   {45, 3}, {46, 4}, {61, 5}, {75, 5}, {76, 0}};
    for (auto [n, colour] : colours) EXPECT_EQ(GameManager::GetColorByNum(n), colour) << n;
    // These indexes start at 0, one below the colour for balls 1 to 75. Past the last column they
    // differ: 99 still gives 4.
    const std::pair<int32_t, int32_t> channels[] = {{0, 1},  {1, 0},  {30, 1}, {31, 2},
                                                    {60, 3}, {61, 4}, {99, 4}};
    for (auto [n, channel] : channels) EXPECT_EQ(GameManager::GetBingoIndex(n), channel) << n;
}

TEST_F(RoundTest, NoCardsMeansEveryCardIsAtItsLimit) {
    GameManager& gm = GameManager::Instance();
    // With no card to check, none is below its limit, so the answer is true. With two cards, one
    // at its limit is not enough.
    gm.PlayCardNum = 0;
    EXPECT_TRUE(gm.IsHitBingoLimitAll());
    gm.PlayCardNum = 2;
    gm.HitBingoLimit[0] = true;
    EXPECT_FALSE(gm.IsHitBingoLimitAll());
}

}  // namespace
}  // namespace enginetest
