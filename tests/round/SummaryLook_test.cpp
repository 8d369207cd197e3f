// Screenshots of the summary, its box, each puzzle size and the award screens, written to the
// build folder's "shots" for a look (a few frames each; the checks are elsewhere).
#include <gtest/gtest.h>

#include "record/RecordManager.h"
#include "round/SummaryFixture.h"
#include "round/SummaryPanel.h"
#include "shell/UT_Helper.h"

namespace roundtest {
namespace {

using bingo::RecordManager;

// The waits add up from the opening: at 0.5 s the amounts are still counting up, at about 4.2 s
// the icons are in flight. The box is tapped only once AnimOver reports the end of the show.
TEST_F(SummaryTest, LookOfTheSummaryAndItsBox) {
    FinishRound(
        {.stage = 2, .exp = 35, .coin = 120, .chips = 18, .puzzles = 3, .boxes = 2, .payout2x = 1});
    OpenSummary();
    runner->Wait(0.5);
    Shot("summary_counting");
    runner->Wait(3.7);
    Shot("summary_flying");
    ASSERT_TRUE(RunUntil([this] { return Summary()->AnimOver(); }, 12.0));
    Shot("summary");
    Tap("Card/BoxButton");
    runner->Wait(0.6);
    Shot("summary_box_opening");
    runner->Wait(1.2);
    Shot("summary_box_prize");
}

// The two puzzles a round brings complete none of these pictures: stage 1, the nearest to full,
// goes from 7 to at most 9 of 12.
TEST_F(SummaryTest, LookOfEachPuzzleSize) {
    // Stages 1, 2, 11, 4 and 8 have pictures of 12, 24, 36, 48 and 64 pieces.
    for (const auto& [stage, held] : {std::pair{1, "1,2,3,4,5,6,7"}, std::pair{2, "3,9,10,11,16"},
                                      std::pair{11, "1,8,15,22,29,36,6,11,16,21,26,31"},
                                      std::pair{4, "20,21,22,27,28,29,30,36,37,38"},
                                      std::pair{8, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17"}}) {
        // Stages count from 1 and the array from 0, so stage 11 is entry 10. The pieces are set
        // before PlayShow because the summary works out the round as it opens.
        RecordManager::Instance().GetCashAsset().PuzzleCardData[static_cast<size_t>(stage - 1)] =
            held;
        PlayShow({.stage = stage, .exp = 5, .coin = 10, .chips = 2, .puzzles = 2});
        Shot("summary_puzzle_stage" + std::to_string(stage));
    }
}

TEST_F(SummaryTest, LookOfTheAwardScreens) {
    RecordManager& record = RecordManager::Instance();
    // Both awards are one round away: the round lifts the process from 2 to 3, which is a new
    // level, and piece 12 is the only one stage 1 still lacks.
    record.SetUpgradeProcess(2);
    record.GetCashAsset().PuzzleCardData[0] = "1,2,3,4,5,6,7,8,9,10,11";
    PlayShow({.stage = 1, .exp = 5, .coin = 10, .chips = 2, .puzzles = 1});
    ASSERT_TRUE(RunUntil([this] { return Panels().back() == "Upgrade"; }, 6.0));
    runner->Wait(0.7);
    Shot("award_level_up");
    Tap("Content/Collect");
    ASSERT_TRUE(RunUntil([this] { return Panels().back() == "AwardPuzzles"; }, 4.0));
    runner->Wait(0.7);
    Shot("award_puzzle");
    // Called directly, without a round that won a jackpot.
    bingo::UT_Helper::ShowAwardJackpot(12345);
    runner->Wait(0.7);
    Shot("award_jackpot");
}

}  // namespace
}  // namespace roundtest
