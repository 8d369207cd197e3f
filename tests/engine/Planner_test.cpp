#include <algorithm>
#include <set>

#include "common/EngineLog.h"
#include "engine/GameManager.h"
#include "record/RecordManager.h"
#include "runtime/core/PrefStore.h"
#include "support/EngineFixture.h"
#include "tables/RandTools.h"

namespace enginetest {
namespace {

using bingo::GameManager;
using bingo::RandTools;
using bingo::RecordManager;

class PlannerTest : public EngineFixture {
  protected:
    // Card selection with scripted strong words (the percent draws and the card picks).
    static std::vector<int32_t> Select(int32_t cards, int32_t played, int32_t hit,
                                       std::deque<uint32_t> strongWords) {
        RecordManager::Instance().SetPlayCards(played);
        RecordManager::Instance().SetHitCards(hit);
        RandTools::UseSources(std::make_unique<ScriptedSource>(std::move(strongWords)),
                              std::make_unique<ScriptedSource>(std::deque<uint32_t>{}));
        return GameManager::Instance().SelectCardWithBingo(cards);
    }

    // Lines of each card completed by daubing every planned number (and the free centre).
    static std::vector<int32_t> LinesCompletedByPlan(GameManager& gm) {
        std::vector<int32_t> lines;
        for (bingo::Card& card : gm.m_cardList) {
            for (int32_t col = 0; col < 5; ++col) {
                for (int32_t row = 0; row < 5; ++row) {
                    bingo::Cell* cell = card.GetCell(col, row);
                    if (std::count(gm._planDepotList.begin(), gm._planDepotList.end(),
                                   cell->CellId)) {
                        cell->Lighten = true;
                    }
                }
            }
            card.CheckNewBingo();
            lines.push_back(card.GetBingoCount());
        }
        return lines;
    }

    // A prepared ordinary round of cardCount cards.
    static GameManager& PlanRound(int32_t cardCount) {
        GameManager& gm = GameManager::Instance();
        gm.Reset();
        gm.PushData_SelectStage(1);
        gm.PlayCardNum = cardCount;
        gm.ComputeDataCtrlProp();
        RecordManager::Instance().SetPlayStageNumYet(5);
        gm.InitPlanBallData();
        return gm;
    }
};

TEST_F(PlannerTest, DebtSelectsOneCardPerWholeUnit) {
    struct Case {
        int32_t cards, played, hit;
        std::deque<uint32_t> words;
        size_t selected;
    };
    const Case cases[] = {
        {1, 0, 0, {5}, 0},           // debt 0.4: percent 5, no card
        {1, 0, 0, {100, 0}, 1},      // percent 0 selects (card pick 0)
        {1, 2, 0, {0}, 1},           // debt 1.2: one card, then 0.2 -> percent draw
        {4, 6, 0, {0, 0, 7}, 2},     // debt 2.9: two cards, then percent 7
        {4, 4, 0, {0, 0, 0, 0}, 3},  // debt 2.32: two, then percent 0 selects a third
        {2, 8, 10, {50}, 0},         // debt -7.1: only the 1-in-100 draw
        {4, 6, 0, {0, 0, 0, 0}, 3},
        {4, 96, 27, {0, 50}, 1},  // debt exactly 2: one card, then 1 is not above 1
    };
    for (const Case& c : cases) {
        const auto selected = Select(c.cards, c.played, c.hit, c.words);
        EXPECT_EQ(selected.size(), c.selected) << c.cards << "/" << c.played << "/" << c.hit;
        EXPECT_EQ(RecordManager::Instance().HitCards(), c.hit + static_cast<int32_t>(c.selected));
    }
    EXPECT_FLOAT_EQ(GameManager::Instance()._oddAim, 0.29f);
    Select(1, 0, 0, {5});
    EXPECT_FLOAT_EQ(GameManager::Instance()._oddAim, 0.4f);
    EXPECT_TRUE(Select(0, 0, 0, {}).empty());
}

TEST_F(PlannerTest, HistoryRestartsAfterSixtyThousandHits) {
    RecordManager& record = RecordManager::Instance();
    record.SetPlayCards(200000);
    record.SetHitCards(60000);
    GameManager::Instance().AddHitCount();
    EXPECT_EQ(record.HitCards(), 0);
    EXPECT_EQ(record.PlayCards(), 0);
    record.SetHitCards(59999);
    GameManager::Instance().AddHitCount();
    EXPECT_EQ(record.HitCards(), 60000);
}

TEST_F(PlannerTest, StepTwoCountsTheRoundsCards) {
    RecordManager::Instance().SetPlayCards(10);
    GameManager::Instance().DoCompute_Mode2_Step2(4);
    EXPECT_EQ(RecordManager::Instance().PlayCards(), 14);
}

TEST_F(PlannerTest, SchedulesKeepFiringOncePerCycle) {
    // Each case: the cycle, the stored target (-1: none), the round asked, the offset the
    // engine's range draws (1 to the cycle), whether it fires and the target stored after.
    struct Case {
        const char* why;
        int32_t loop, stored, round, offset;
        bool fires;
        int32_t storedAfter;
    };
    const Case cases[] = {
        {"no target: drawn within the cycle", 40, -1, 45, 7, false, 47},
        {"drawn into the past: one cycle on", 40, -1, 45, 3, false, 83},
        {"passed unasked: drawn again in the cycle", 30, 50, 65, 10, false, 70},
        {"drawn again into the past: one cycle on", 30, 62, 75, 2, false, 92},
        {"beyond the next cycle: drawn again", 40, 5000, 45, 20, false, 60},
        {"a target ahead waits", 40, 83, 60, 1, false, 83},
        {"fires, the next in the following cycle", 40, 83, 83, 7, true, 127},
        {"fires in a cycle's last round", 30, 90, 90, 30, true, 120},
        {"drawn for this very round: fires at once", 30, -1, 61, 1, true, 91 + 4},
    };
    GameManager& gm = GameManager::Instance();
    rt::PrefStore& prefs = rt::Prefs();
    for (const Case& c : cases) {
        // The last case draws twice: its own round, then 5 in the following cycle.
        std::deque<uint32_t> words = {
            EngineWord(static_cast<uint32_t>(c.offset - 1), static_cast<uint32_t>(c.loop))};
        if (c.storedAfter == 95) words.push_back(EngineWord(4, 30));
        RandTools::UseSources(std::make_unique<ScriptedSource>(std::deque<uint32_t>{}),
                              std::make_unique<ScriptedSource>(std::move(words)));
        gm.loopFourBingo = c.loop;
        prefs.SetInt("megabingokey", c.stored);
        gm.SetplayGameTimes(c.round);
        EXPECT_EQ(gm.IsGetMegaBingoInLimit(), c.fires) << c.why;
        EXPECT_EQ(prefs.GetInt("megabingokey", 0), c.storedAfter) << c.why;
    }
    gm.loopFourBingo = 40;

    // The three-bingo schedule keeps its own target under its own key.
    prefs.SetInt("triplebingokey", 64);
    gm.SetplayGameTimes(64);
    EXPECT_TRUE(gm.IsGetThreeBingoInLimit());
    EXPECT_GT(prefs.GetInt("triplebingokey", 0), 90);
    EXPECT_LE(prefs.GetInt("triplebingokey", 0), 120);
}

TEST_F(PlannerTest, LinesToBlockAreTheOthers) {
    GameManager& gm = GameManager::Instance();
    bingo::LineList banned;
    EXPECT_TRUE(gm.GetBingoType(0, banned).empty());
    for (int32_t line = 0; line < 13; ++line) EXPECT_EQ(banned[static_cast<size_t>(line)], line);
    const bingo::LineList chosen = gm.GetBingoType(3, banned);
    EXPECT_EQ(chosen.size(), 3u);
    EXPECT_EQ(banned.size(), 10u);
    for (int32_t line : chosen) EXPECT_FALSE(banned.Contains(line));
}

TEST_F(PlannerTest, OrdinaryPlansCompleteExactlyWhatWasChosen) {
    // Over many rounds: planned balls are distinct and in range, every card completes at
    // least its planned lines (unless a column ran short of numbers), and a card planned
    // without bingo completes none unless a line could not be blocked.
    for (int32_t cardCount : {1, 2, 4, 6}) {
        for (int round = 0; round < 150; ++round) {
            logLines_.clear();
            GameManager& gm = PlanRound(cardCount);
            const std::vector<int32_t> plan = gm._planDepotList;
            EXPECT_LE(plan.size(), 29u);
            EXPECT_EQ(std::set<int32_t>(plan.begin(), plan.end()).size(), plan.size());
            for (int32_t ball : plan) {
                EXPECT_GE(ball, 1);
                EXPECT_LE(ball, 75);
            }
            ASSERT_EQ(gm.m_cardList.size(), static_cast<size_t>(cardCount));
            ASSERT_NE(gm.PlanSelectedCards(), nullptr);
            const std::vector<int32_t> lines = LinesCompletedByPlan(gm);
            const bool unblockable = Logged("can't select forbidden cell");
            const bool shortOfNumbers = Logged("overflow");
            for (size_t c = 0; c < lines.size(); ++c) {
                const int32_t planned = gm.PlanBingoNums()[c];
                if (!shortOfNumbers) {
                    EXPECT_GE(lines[c], planned) << "card " << c;
                }
                if (planned == 0 && !unblockable) {
                    EXPECT_EQ(lines[c], 0) << "card " << c;
                }
            }
        }
    }
}

TEST_F(PlannerTest, CardWithoutBingoHasABlockingCellOnEveryLine) {
    // With no card selected, all 13 lines of every card must stay open after the plan.
    RecordManager::Instance().SetPlayCards(0);
    RecordManager::Instance().SetHitCards(1000);
    for (int round = 0; round < 100; ++round) {
        GameManager& gm = PlanRound(6);
        EXPECT_TRUE(gm.PlanSelectedCards()->empty() || gm.PlanSelectedCards()->size() == 1);
        if (!gm.PlanSelectedCards()->empty()) continue;
        const std::vector<int32_t> lines = LinesCompletedByPlan(gm);
        EXPECT_EQ(lines, std::vector<int32_t>(6, 0));
        EXPECT_FALSE(Logged("can't select forbidden cell"));
    }
}

TEST_F(PlannerTest, StepLinesDoNotChangeThePlan) {
    // The same seed and history give the same cards and balls whether the steps are logged.
    auto planRounds = [](bool stepLines) {
        bingo::EngineLog::SetStepLinesEnabled(stepLines);
        RandTools::UseSeed(31);
        RecordManager::Instance().SetPlayCards(0);
        RecordManager::Instance().SetHitCards(0);
        GameManager::Instance().SetplayGameTimes(0);
        rt::Prefs().SetInt("megabingokey", -1);
        rt::Prefs().SetInt("triplebingokey", -1);
        std::vector<std::vector<int32_t>> rounds;
        for (int32_t cardCount : {1, 6, 3, 2, 5, 4}) {
            for (int round = 0; round < 40; ++round) {
                GameManager& gm = PlanRound(cardCount);
                rounds.push_back(gm._planDepotList);
                for (const bingo::Card& card : gm.m_cardList) {
                    rounds.emplace_back(card.CellNumberList().begin(), card.CellNumberList().end());
                }
            }
        }
        return rounds;
    };
    const auto logged = planRounds(true);
    EXPECT_TRUE(Logged("移除后的长度: ballNotInCard: "));
    logLines_.clear();
    EXPECT_EQ(planRounds(false), logged);
    EXPECT_FALSE(Logged("移除后的长度: ballNotInCard: "));
}

TEST_F(PlannerTest, PlanningLogsItsSteps) {
    PlanRound(4);
    EXPECT_EQ(CountLogged("ballBuf_global: 75"), 1);
    EXPECT_TRUE(Logged("set bingo num: "));
    EXPECT_TRUE(Logged("移除前的长度: ballNotInCard: "));
    EXPECT_TRUE(Logged("移除后的长度: ballNotInCard: "));
    EXPECT_TRUE(Logged("去重后: Plan  List: "));
    EXPECT_EQ(CountLogged("Back Length: " +
                          std::to_string(GameManager::Instance()._planDepotList.size())),
              2);
}

}  // namespace
}  // namespace enginetest
