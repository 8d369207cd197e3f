// The golden egg's pot: paid whole and refilled in the same change of the wallet.
#include <gtest/gtest.h>

#include "record/CashAsset.h"
#include "record/GoldenEggPot.h"
#include "support/ResetTest.h"
#include "tables/SysDefine.h"

namespace recordtest {
namespace {

using bingo::GoldenEggPot;

class GoldenEggPotTest : public testsupport::ResetTest {};

TEST_F(GoldenEggPotTest, OpeningPaysThePotWholeAndRefillsIt) {
    bingo::CashAsset wallet;
    wallet.Reset();
    EXPECT_EQ(GoldenEggPot::Contents(wallet), (GoldenEggPot::Amounts{2000, 25}));
    // Three coin daubs and two chip daubs.
    wallet.SetGoldenEggCoin(wallet.GoldenEggCoin() + 3 * bingo::SysDefine::GiveEggCoinPerCell);
    wallet.SetGoldenEggChips(wallet.GoldenEggChips() + 2 * bingo::SysDefine::GiveEggChipsPerCell);
    EXPECT_EQ(GoldenEggPot::Open(wallet), (GoldenEggPot::Amounts{2150, 27}));
    EXPECT_EQ(wallet.Coin(), 5000u + 2150);
    EXPECT_EQ(wallet.Chips(), 50u + 27);
    EXPECT_EQ(GoldenEggPot::Contents(wallet), (GoldenEggPot::Amounts{2000, 25}));
    // A pot below zero (no game makes one) pays nothing.
    wallet.SetGoldenEggChips(-4);
    EXPECT_EQ(GoldenEggPot::Open(wallet).chips, 0);
    EXPECT_EQ(wallet.Chips(), 77u);
}

}  // namespace
}  // namespace recordtest
