/*
 * Checks the containers that sort numbers into the five columns of a 5x5 card, and the card
 * filling built on them. Cell positions pick their column by position % 5, while ball numbers go
 * in under an explicit channel from 0 to 4. The later tests pass such ball lists to a card, which
 * maps positions to numbers, and then read that map back. Results that depend on random draws are
 * checked through sums, bounds and distinctness rather than exact values, several of them over
 * repeated runs.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <set>

#include "engine/CardData.h"
#include "engine/ChannelBall.h"
#include "engine/ChannelCell.h"
#include "engine/GameManager.h"
#include "support/EngineFixture.h"

namespace enginetest {
namespace {

using bingo::CardData;
using bingo::ChannelAmount;
using bingo::ChannelBall;
using bingo::ChannelCell;

class ChannelsTest : public EngineFixture {};

// Any of the engine's lists as a vector, for comparisons.
template <class List>
std::vector<int32_t> V(const List& list) {
    return {list.begin(), list.end()};
}

TEST_F(ChannelsTest, CellsGoToTheirColumn) {
    ChannelCell cells;
    // A negative position must leave no trace; the others land by remainder: 7 % 5 and 12 % 5 are
    // both 2 (N), 0 goes to B and 4 to O.
    cells.Add(-1);
    cells.Add(7);
    cells.Add(std::vector<int32_t>{0, 12, 4});
    EXPECT_EQ(V(cells._cellList_n), (std::vector<int32_t>{7, 12}));
    EXPECT_EQ(V(cells._cellList_b), std::vector<int32_t>{0});
    EXPECT_EQ(V(cells._cellList_o), std::vector<int32_t>{4});
    EXPECT_TRUE(cells.IsContain(0));
    EXPECT_FALSE(cells.IsContain(-1));
    EXPECT_EQ(cells.GetAmount().GetAmount(2), 2);
    EXPECT_EQ(cells.GetTotalAmount(), (std::vector<int32_t>{7, 12, 4}));  // 0 is skipped
    // Column 9 does not exist, so a number pushed into the list returned for it must not show up
    // in the next call.
    cells.GetCellList(9).push_back(3);
    EXPECT_TRUE(cells.GetCellList(9).empty());
}

TEST_F(ChannelsTest, AmountsAddAndRange) {
    ChannelAmount low(1, 2, 3, 4, 5);
    ChannelAmount high(5, 2, 0, 4, 9);
    // Amounts add per channel: 5 + 9 = 14 in channel 4.
    EXPECT_EQ((low + high).GetAmount(4), 14);
    // Index 7 lies outside the five channels, so the addition has no visible effect and reading it
    // back gives 0.
    low.AddAmount(7, 3);
    EXPECT_EQ(low.GetAmount(7), 0);
    for (int i = 0; i < 50; ++i) {
        // The two limits are deliberately not ordered: channel 0 runs from 1 to 5, but channel 2
        // from 3 down to 0. The checks therefore take the smaller and larger value of each
        // channel.
        const ChannelAmount drawn = ChannelAmount::RandomRange(low, high);
        for (int32_t channel = 0; channel < 5; ++channel) {
            EXPECT_GE(drawn.GetAmount(channel),
                      std::min(low.GetAmount(channel), high.GetAmount(channel)));
            EXPECT_LE(drawn.GetAmount(channel),
                      std::max(low.GetAmount(channel), high.GetAmount(channel)));
        }
    }
}

TEST_F(ChannelsTest, BallListsKeepOrderAndRemoveFirstOccurrences) {
    ChannelBall balls;
    balls.Add(0, std::vector<int32_t>{3, 1, 3, 2});
    balls.Add(4, 70);
    // There is no channel 5; 99 must be dropped, and the total further down confirms it by holding
    // nothing but the B numbers.
    balls.Add(5, 99);
    ChannelBall gone;
    gone.Add(0, 3);
    // One entry in the removal list takes out one occurrence: {3, 1, 3, 2} loses its leading 3 and
    // keeps the second.
    balls.Remove(gone);
    EXPECT_EQ(V(balls.b), (std::vector<int32_t>{1, 3, 2}));
    balls.Add(0, 1);
    // With 1 appended the column is {1, 3, 2, 1}; removing duplicates keeps the earliest copy, so
    // the order stays.
    balls.DistinctTotal();
    EXPECT_EQ(V(balls.b), (std::vector<int32_t>{1, 3, 2}));
    balls.RemoveItem(70);
    EXPECT_TRUE(balls.o.empty());
    const ChannelBall copy = balls.Clone();
    EXPECT_EQ(V(copy.b), V(balls.b));
    EXPECT_EQ(copy.GetTotalAmount(), (std::vector<int32_t>{1, 3, 2}));
    balls.ResetWithBoardModel();
    EXPECT_EQ(balls.TotalCount(), 75);
    // Each column of the full board holds 15 consecutive numbers, so G starts at 3 * 15 + 1 = 46.
    EXPECT_EQ(balls.g.front(), 46);
}

TEST_F(ChannelsTest, BalanceTopsFullColumnsUpByAtMostOne) {
    for (int i = 0; i < 100; ++i) {
        ChannelBall plan;
        for (int32_t channel = 0; channel < 5; ++channel) {
            // Five numbers per column, such as 1 to 5 for B and 16 to 20 for I, use 25 of the 29
            // planned balls and leave 4 to hand out.
            for (int32_t k = 1; k <= 5; ++k) plan.Add(channel, 15 * channel + k);
        }
        const auto added = plan.DealColBalance(29);
        EXPECT_EQ(std::accumulate(added.begin(), added.end(), 0), 4);
        for (int32_t channel = 0; channel < 5; ++channel) {
            // The recorded count per column is what the column already held plus its share of the
            // top-up.
            EXPECT_EQ(plan.everyColPlanCount[static_cast<size_t>(channel)],
                      5 + added[static_cast<size_t>(channel)]);
        }
    }
    EXPECT_TRUE(Logged("每列设定的数量: "));
    EXPECT_TRUE(Logged("每列需要增加的数量: "));
}

TEST_F(ChannelsTest, BalanceFromNothingGivesFourToSixFirst) {
    for (int i = 0; i < 100; ++i) {
        logLines_.clear();
        ChannelBall plan;
        const auto added = plan.DealColBalance(29);
        EXPECT_EQ(std::accumulate(added.begin(), added.end(), 0), 29);
        // Step two gives 4 to 6 per column (at most 30, so the budget always lasts); the last
        // 29 - (sum of step two) go to random columns one at a time.
        for (int32_t count : added) EXPECT_GE(count, 4);
    }
    ChannelBall full;
    for (int32_t k = 1; k <= 7; ++k) full.Add(1, 15 + k);
    const auto added = full.DealColBalance(7);
    EXPECT_EQ(V(added), (std::vector<int32_t>{0, 0, 0, 0, 0}));
}

TEST_F(ChannelsTest, FillCellOverflowLeavesCellsForCheckSelf) {
    CardData card;
    // Three blocking positions in column B but only two B numbers to give.
    card.AddForbiddenCell(std::vector<int32_t>{0, 5, 10});
    ChannelBall ban;
    ban.Add(0, std::vector<int32_t>{4, 9});
    card.FillForbiddenCell(ban);
    EXPECT_EQ(CountLogged("fill cell overflow"), 1);
    EXPECT_EQ(card.CellBallDictionary.Count(), 2);
    EXPECT_EQ(ban.b.size(), 2u);  // the caller's numbers are not consumed

    // A position mapped to 0 counts as missing too.
    card.CellBallDictionary.Set(7, 0);
    // CheckSelf has to complete the card from the two numbers already placed: every position, the
    // centre 12 included, ends with a number of its own column.
    card.CheckSelf();
    std::set<int32_t> numbers;
    for (int32_t position = 0; position < 25; ++position) {
        const int32_t number = card.CellBallDictionary.Get(position);
        EXPECT_EQ(bingo::GameManager::GetBingoIndex(number), position % 5) << position;
        numbers.insert(number);
    }
    // A set of 25 proves that no number was given twice.
    EXPECT_EQ(numbers.size(), 25u);
    int32_t notOnCard = 0;
    for (int32_t channel = 0; channel < 5; ++channel)
        notOnCard += std::popcount(card.NumbersNotOnCard(channel));
    // Each column has 15 numbers with 5 on the card, leaving 10 bits set per channel and 50 in
    // total.
    EXPECT_EQ(notOnCard, 50);
}

TEST_F(ChannelsTest, FillCellDrawsFromAListLongerThanAColumn) {
    // Twenty candidates for channel B (repetitions allowed): more than a short pile holds.
    ChannelBall use;
    // Values 100 to 119 lie outside the board's 1 to 75, so a number in that range can only have
    // come from this list.
    for (int32_t k = 0; k < 20; ++k) use.Add(0, 100 + k);
    CardData card;
    card.AddUseCell(std::vector<int32_t>{0, 5, 10, 15, 20});
    card.FillUseCell(use);
    std::set<int32_t> given;
    for (int32_t position : {0, 5, 10, 15, 20}) {
        const int32_t number = card.CellBallDictionary.Get(position);
        EXPECT_GE(number, 100);
        EXPECT_LT(number, 120);
        given.insert(number);
    }
    // The candidates are all different, so five distinct results show that a drawn one is not
    // drawn again.
    EXPECT_EQ(given.size(), 5u);
}

TEST_F(ChannelsTest, FillCellWarnsOnARepeatedPosition) {
    CardData card;
    card.AddUseCell(std::vector<int32_t>{3});
    // Position 3 is taken before the fill, which must warn and keep 64 instead of overwriting it
    // with 50.
    card.CellBallDictionary.Set(3, 64);
    ChannelBall use;
    use.Add(3, 50);
    card.FillUseCell(use);
    EXPECT_TRUE(Logged("find repeat cell:3"));
    EXPECT_EQ(card.CellBallDictionary.Get(3), 64);
}

TEST_F(ChannelsTest, AMapsHeldNumbersAreItsMappedValuesFrom1To127) {
    bingo::PositionMap map;
    map.Set(0, 1);
    map.Set(3, 64);
    map.Set(4, 127);
    map.Set(5, 0);
    map.Set(6, 128);
    map.Set(7, -3);
    map.Set(8, 75);
    map.Set(8, 74);  // mapped again: only the number it holds now
    const auto held = map.HeldNumbers();
    // Number n is bit n % 64 of word n / 64: 64 is bit 0 of the second word, 127 its bit 63 and 74
    // its bit 10. The values 0, 128 and -3 have no bit.
    EXPECT_EQ(held[0], uint64_t{1} << 1);
    EXPECT_EQ(held[1], (uint64_t{1} << 0) | (uint64_t{1} << 63) | (uint64_t{1} << 10));
    map.Clear();
    EXPECT_EQ(map.HeldNumbers(), (std::array<uint64_t, 2>{}));
}

TEST_F(ChannelsTest, DictStatesAddsMissingKeys) {
    bingo::PositionMap map;
    map.Set(1, 20);
    map.Set(2, 0);
    // Keys 0 to 3 are examined. Key 2 is reported because it maps to 0, keys 0 and 3 because they
    // are absent; key 4 is past the limit and stays absent.
    const auto empty = bingo::GameManager::CheckDictStates(map, 4);
    EXPECT_EQ(std::vector<int32_t>(empty.begin(), empty.end()), (std::vector<int32_t>{0, 2, 3}));
    EXPECT_TRUE(map.Contains(3));
    EXPECT_FALSE(map.Contains(4));
}

}  // namespace
}  // namespace enginetest
