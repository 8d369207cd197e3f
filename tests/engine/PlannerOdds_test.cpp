// The odds of the planned draw, measured on seeded runs large enough to tell a threshold of 74
// from one of 75 in 100; each bound lies about four standard deviations or more from the
// expected share, which any fair run meets, while a threshold one off lands well outside.
#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "common/EngineLog.h"
#include "engine/GameManager.h"
#include "record/RecordManager.h"
#include "runtime/core/PrefStore.h"
#include "sim/RoundSimulator.h"
#include "support/EngineFixture.h"
#include "tables/RandTools.h"

namespace enginetest {
namespace {

using bingo::GameManager;
using bingo::RandTools;
using bingo::RecordManager;

class PlannerOddsTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Long runs: no step lines, and the store keeps its saves in memory.
        bingo::EngineLog::SetStepLinesEnabled(false);
        rt::Prefs().HoldSaves(true);
    }

    // The rounds in which each cycle of loop rounds planned a card with `bingos` lines.
    static std::map<int32_t, int32_t> FiresPerCycle(const std::vector<std::vector<int32_t>>& plans,
                                                    int32_t bingos, int32_t loop) {
        std::map<int32_t, int32_t> perCycle;
        for (size_t round = 1; round <= plans.size(); ++round) {
            for (int32_t planned : plans[round - 1]) {
                if (planned == bingos) ++perCycle[(static_cast<int32_t>(round) - 1) / loop];
            }
        }
        return perCycle;
    }
};

TEST_F(PlannerOddsTest, SchedulesFireOncePerCycleForAsLongAsThePlayerPlays) {
    // A new player plays 80 three-bingo and 60 four-bingo cycles. One card wins in about 40 of
    // 100 rounds, so its schedules are asked less often than those of four cards.
    constexpr int32_t kRounds = 2400;
    for (const auto& [cards, leastShare] : {std::pair{1, 0.2}, std::pair{4, 0.75}}) {
        // A new player: no rounds, no history, no targets.
        RandTools::UseSeed(static_cast<uint64_t>(cards));
        RecordManager::Instance().SetPlayStageNumYet(0);
        RecordManager::Instance().SetPlayCards(0);
        RecordManager::Instance().SetHitCards(0);
        GameManager::Instance().SetplayGameTimes(0);
        rt::Prefs().DeleteKey("megabingokey");
        rt::Prefs().DeleteKey("triplebingokey");
        bingo::RoundSimulator::Choice choice{1, 0, cards};
        ASSERT_EQ(bingo::RoundSimulator::Validate(choice), "");
        const bingo::RoundSimulator simulator(choice);
        bingo::RoundSimulator::Result result;
        std::vector<std::vector<int32_t>> plans;
        for (int32_t round = 0; round < kRounds; ++round) {
            simulator.PlayRound(false, result);
            plans.push_back(result.plannedBingos);
        }
        ASSERT_EQ(GameManager::Instance().playGameTimes(), kRounds);
        for (const auto& [bingos, loop] : {std::pair{4, 40}, std::pair{3, 30}}) {
            const auto perCycle = FiresPerCycle(plans, bingos, loop);
            for (const auto& [cycle, fires] : perCycle) {
                EXPECT_EQ(fires, 1) << cards << " cards, " << bingos << " lines, cycle " << cycle;
            }
            // Both halves of the run: the schedule does not die out.
            const int32_t cycles = kRounds / loop;
            for (int32_t half = 0; half < 2; ++half) {
                const auto fired = std::count_if(perCycle.begin(), perCycle.end(), [&](auto& c) {
                    return c.first / (cycles / 2) == half;
                });
                EXPECT_GE(static_cast<double>(fired), leastShare * cycles / 2)
                    << cards << " cards, " << bingos << " lines, half " << half;
            }
        }
    }
}

TEST_F(PlannerOddsTest, ScheduleTargetsCoverTheirRoundsEvenly) {
    // A new target lies within the current cycle, moved one cycle on where that is past: every
    // round from the one asked to a cycle later is met, none outside. A schedule that fires
    // draws its next target within the following cycle.
    GameManager& gm = GameManager::Instance();
    rt::PrefStore& prefs = rt::Prefs();
    const struct {
        int32_t loop, stored, round, first, last;
    } cases[] = {
        {40, -1, 80, 81, 120},  // the cycle's last round: the next cycle
        {40, -1, 85, 85, 124},  {30, -1, 61, 61, 90},
        {30, 40, 75, 75, 104},   // a target passed unasked
        {40, 83, 83, 121, 160},  // fired
        {30, 90, 90, 91, 120},   // fired in a cycle's last round
    };
    for (const auto& c : cases) {
        gm.loopFourBingo = c.loop;
        gm.SetplayGameTimes(c.round);
        std::map<int32_t, int32_t> targets;
        for (int i = 0; i < 3000; ++i) {
            prefs.SetInt("megabingokey", c.stored);
            const bool fired = gm.IsGetMegaBingoInLimit();
            // A target drawn for the round itself fires at once.
            ++targets[fired && c.stored != c.round ? c.round : prefs.GetInt("megabingokey", 0)];
        }
        EXPECT_EQ(targets.begin()->first, c.first) << c.round;
        EXPECT_EQ(targets.rbegin()->first, c.last) << c.round;
        EXPECT_EQ(targets.size(), static_cast<size_t>(c.last - c.first + 1)) << c.round;
    }
}

TEST_F(PlannerOddsTest, SelectedCardsGetTwoLinesTenTimesAndOneLineSixtyFourTimesInAHundred) {
    // 400000 selected cards in one round: the schedules fire once at most; the rest is split
    // by the percent draw at 10 and 74 (standard deviations about 0.05 and 0.08 percent).
    constexpr int32_t kCards = 400000;
    GameManager& gm = GameManager::Instance();
    gm.SetplayGameTimes(100);
    std::array<int32_t, 5> counts{};
    for (int32_t i = 0; i < kCards; ++i)
        ++counts.at(static_cast<size_t>(gm.BingoNumOfSelectedCard(100)));
    EXPECT_LE(counts[3], 1);
    EXPECT_LE(counts[4], 1);
    const struct {
        int32_t bingos;
        double share;
    } expected[] = {{0, 0.26}, {1, 0.64}, {2, 0.10}};
    for (const auto& e : expected) {
        const double share = counts[static_cast<size_t>(e.bingos)] / double{kCards};
        EXPECT_NEAR(share, e.share, 0.004) << e.bingos << " lines";
    }
}

TEST_F(PlannerOddsTest, ExtraBallsOfOneCardLieOnItSixtyFiveTimesInAHundred) {
    // After the plan, a ball lies on a card with 60 in 100 plus 5 per card. The card's numbers
    // are out of the depot from the start, and a ball from the depot goes back into it, so
    // every draw has the same two ways.
    GameManager& gm = GameManager::Instance();
    gm.Reset();
    gm.PlayCardNum = 1;
    bingo::Card& card = gm.m_cardList.emplace_back(0);
    card.PrepareCellData();
    const std::set<int32_t> onCard(card.CellNumberList().begin(), card.CellNumberList().end());
    for (int32_t number : onCard) gm.RemoveDepotBallFromBuff(number);
    constexpr int32_t kDraws = 200000;
    int32_t onCardDraws = 0;
    for (int32_t i = 0; i < kDraws; ++i) {
        const int32_t ball = gm.GetRandBallData();
        ASSERT_GT(ball, 0);
        if (onCard.contains(ball)) {
            ++onCardDraws;
        } else {
            std::vector<int32_t>& column = ball <= 15   ? gm._buffList_B
                                           : ball <= 30 ? gm._buffList_I
                                           : ball <= 45 ? gm._buffList_N
                                           : ball <= 60 ? gm._buffList_G
                                                        : gm._buffList_O;
            column.push_back(ball);
        }
    }
    // Standard deviation about 0.11 percent.
    EXPECT_NEAR(onCardDraws / double{kDraws}, 0.65, 0.0045);
}

}  // namespace
}  // namespace enginetest
