// The game-rule lookups: the level ladder, bingo pay, skins and stages, and the lookups that
// read the player's record.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "record/RecordManager.h"
#include "record/UT_HelperRules.h"
#include "support/EngineFixture.h"

namespace enginetest {
namespace {

using bingo::UT_HelperRules;

class UT_HelperRulesTest : public EngineFixture {};

TEST_F(UT_HelperRulesTest, GameRuleLookups) {
    // The pairs probe the edges of the steps: levels 4 and 8 both need 20, 9 and 11 both need 30,
    // and from 12 up to the tested 99 the need stays at 50.
    const std::pair<int, int> needs[] = {{0, 0},  {1, 0},  {2, 3},   {3, 6},   {4, 20},
                                         {8, 20}, {9, 30}, {11, 30}, {12, 50}, {99, 50}};
    for (auto [level, need] : needs) EXPECT_EQ(UT_HelperRules::GetUpgradeNeedProcess(level), need);
    EXPECT_EQ(UT_HelperRules::GetUpgradeAwardChips(7).chips, 5);
    EXPECT_EQ(UT_HelperRules::GetUpgradeAwardChips(7).coins, 500);
    // Pay is the bingo count times the second argument, 3 * 10 = 30, but six bingos pay 40, the
    // same as four times ten.
    EXPECT_EQ(UT_HelperRules::GetBingoAwardChips(0, 10), 0);
    EXPECT_EQ(UT_HelperRules::GetBingoAwardChips(3, 10), 30);
    EXPECT_EQ(UT_HelperRules::GetBingoAwardChips(6, 10), 40);
    // The valid ids run from 101 to 123, both ends included.
    EXPECT_FALSE(UT_HelperRules::IsValidSkinId(100));
    EXPECT_TRUE(UT_HelperRules::IsValidSkinId(101));
    EXPECT_TRUE(UT_HelperRules::IsValidSkinId(123));
    EXPECT_FALSE(UT_HelperRules::IsValidSkinId(124));
    EXPECT_TRUE(UT_HelperRules::IsStageBeenForbidden(12));
    EXPECT_FALSE(UT_HelperRules::IsStageBeenForbidden(11));
    EXPECT_EQ(UT_HelperRules::SafeDivision(7, 0), 0);
    // The quotient is cut toward zero, -3.5 to -3, and the remainder keeps the sign of the
    // dividend: -3 * 2 - 1 = -7.
    EXPECT_EQ(UT_HelperRules::SafeDivision(-7, 2), -3);
    EXPECT_EQ(UT_HelperRules::SafeRemainder(-7, 2), -1);
    EXPECT_EQ(UT_HelperRules::SafeRemainder(7, 0), 0);
    // In C++ this remainder is undefined, because the quotient does not fit in 32 bits, so the
    // helper has to handle it before using the operator.
    EXPECT_EQ(UT_HelperRules::SafeRemainder(INT32_MIN, -1), 0);
    EXPECT_EQ(UT_HelperRules::DelLastComma("1,2,"), "1,2");
    EXPECT_EQ(UT_HelperRules::DelLastComma("1,2"), "1,2");
    EXPECT_EQ(UT_HelperRules::DelLastComma(""), "");
}

TEST_F(UT_HelperRulesTest, UnlockAndPuzzleProgressReadTheRecord) {
    auto& record = bingo::RecordManager::Instance();
    // Level 6 opens stage 3 but not stage 4, and stage 13 stays closed as well.
    record.SetLevel(6);
    EXPECT_TRUE(UT_HelperRules::IsStageBeenUnlock(3));
    EXPECT_FALSE(UT_HelperRules::IsStageBeenUnlock(4));
    EXPECT_FALSE(UT_HelperRules::IsStageBeenUnlock(13));
    auto& wallet = record.GetCashAsset();
    // Puzzles count from 1 and the array from 0, so slot 2 belongs to puzzle 3. Progress is the
    // number of entries in the list, here three, whatever their values.
    wallet.PuzzleCardData[2] = "7,3,12";
    EXPECT_EQ(UT_HelperRules::GetPuzzlesCompleteProcess(3), 3);
    EXPECT_EQ(UT_HelperRules::GetPuzzlesCompleteProcess(1), 0);
    // Puzzle numbers 0 and 13 lie outside the range and give 0, the same as a puzzle with no
    // cards.
    EXPECT_EQ(UT_HelperRules::GetPuzzlesCompleteProcess(0), 0);
    EXPECT_EQ(UT_HelperRules::GetPuzzlesCompleteProcess(13), 0);
}

}  // namespace
}  // namespace enginetest
