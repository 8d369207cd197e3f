/*
 * Checks piles that draw items by index while a 32-bit mask records which are left, and the
 * fixed-capacity list they draw from. The main test runs each pile beside a plain copy of the
 * list, where taking an item closes the gap, and demands the same item, size and mask after every
 * draw. The remaining tests cover the bit helpers, building lists from masks, and what a list does
 * once it is full.
 */
#include <array>
#include <cstdint>

#include "engine/DrawPile.h"
#include "engine/FixedList.h"
#include "engine/ShortPile.h"
#include "support/EngineFixture.h"
#include "tables/SeededRandomSource.h"

namespace enginetest {
namespace {

using bingo::DrawPile;
using List = bingo::FixedList<int32_t, 32>;

class DrawPileTest : public EngineFixture {};

// Both piles, each up to its own size, draw as taking out of a copy that keeps the order.
template <class Pile>
void ExpectDrawsAsFromACopy() {
    // A fixed seed repeats the same draws on each run, so a failure can be reproduced.
    bingo::SeededRandomSource random(77);
    for (size_t length = 1; length <= Pile::kMaxItems; ++length) {
        for (int trial = 0; trial < 20; ++trial) {
            List list;
            for (size_t i = 0; i < length; ++i) list.push_back(static_cast<int32_t>(100 + i));
            List copy = list;
            Pile pile(list);
            // Shifting a 32-bit value by 32 is undefined in C++, so the full length gets its mask
            // separately.
            uint32_t left = length == 32 ? ~0u : (1u << length) - 1;
            while (!copy.empty()) {
                ASSERT_EQ(pile.size(), copy.size());
                const size_t index = random.NextU32() % copy.size();
                const int32_t item = copy.TakeAt(index);
                ASSERT_EQ(pile.TakeAt(static_cast<uint32_t>(index)), item) << length;
                // Item 100 + i started at index i, so subtracting 100 gives its bit in the mask,
                // whatever was drawn before.
                left &= ~(1u << (item - 100));
                ASSERT_EQ(pile.Left(), left) << length;
            }
            EXPECT_TRUE(pile.empty());
            // The list itself is untouched.
            EXPECT_EQ(list.size(), length);
        }
    }
}

TEST_F(DrawPileTest, DrawsMatchTakingOutOfACopyThatKeepsOrder) {
    ExpectDrawsAsFromACopy<DrawPile<int32_t>>();
    ExpectDrawsAsFromACopy<bingo::ShortPile<int32_t>>();
}

TEST_F(DrawPileTest, PartialPilesAndKeepingTheRest) {
    const List list = {10, 11, 12, 13, 14, 15};
    // Items 1, 3 and 4 only.
    DrawPile<int32_t> pile(list.begin(), 0b11010u);
    EXPECT_EQ(pile.size(), 3u);
    // Indexes count the items still left: among 11, 13 and 14, index 1 is 13. Taking it clears bit
    // 3, turning 0b11010 into 0b10010, and keeping those bits of the list leaves 11 and 14.
    EXPECT_EQ(pile.TakeAt(1), 13);
    EXPECT_EQ(pile.Left(), 0b10010u);
    List rest = list;
    rest.KeepOnly(pile.Left());
    EXPECT_EQ(rest, (List{11, 14}));

    for (uint32_t bits : {0x1u, 0x80000000u, 0xFFFFFFFFu, 0x00FF00F0u, 0x12345678u}) {
        uint32_t n = 0;
        for (uint32_t bit = 0; bit < 32; ++bit) {
            if ((bits & (1u << bit)) == 0) continue;
            // SelectBit finds the position of the n-th set bit, counted from 0 at the low end: in
            // 0x00FF00F0, n = 0 gives 4 and n = 4 gives 16.
            EXPECT_EQ(bingo::SelectBit(bits, n), bit) << std::hex << bits << " " << n;
            ++n;
        }
        EXPECT_EQ(bingo::CountBits(bits), n);
    }
}

TEST_F(DrawPileTest, ListsFromBitsAndWholeCopies) {
    bingo::FixedList<int32_t, 20> list = {7};
    // Each set bit appends the base plus its position: bits 1, 4 and 6 give 101, 104 and 106.
    list.AppendBits(0b1010010u, 100);
    EXPECT_EQ(list, (bingo::FixedList<int32_t, 20>{7, 101, 104, 106}));
    list.AppendBitsBelow<15>(0xFFFF8003u, 30);  // bits 15 and above are not the column's
    EXPECT_EQ(list, (bingo::FixedList<int32_t, 20>{7, 101, 104, 106, 30, 31}));
    // The third argument is the step between bits: bit 0 gives 2 and bit 2 gives 2 + 2 * 5 = 12.
    list.AppendBits(0b101u, 2, 5);
    EXPECT_EQ(list, (bingo::FixedList<int32_t, 20>{7, 101, 104, 106, 30, 31, 2, 12}));
    // Without room for every bit the list takes what fits and says so.
    bingo::FixedList<int32_t, 3> small = {1};
    small.AppendBitsBelow<15>(0x7FFFu, 40);
    EXPECT_EQ(small, (bingo::FixedList<int32_t, 3>{1, 40, 41}));
    EXPECT_TRUE(Logged("list full at 3 items"));
    const std::array<int32_t, 4> items = {5, 6, 7, 8};
    // Assign replaces the old content and stops at the capacity, so 8 is left out.
    small.Assign(items.data(), items.size());
    EXPECT_EQ(small, (bingo::FixedList<int32_t, 3>{5, 6, 7}));
}

TEST_F(DrawPileTest, ConditionalAppendKeepsOnlyWhatIsAsked) {
    bingo::FixedList<int32_t, 3> list;
    list.PushBackIf(1, true);
    list.PushBackIf(2, false);
    list.PushBackIf(3, true);
    list.PushBackIf(4, true);
    list.PushBackIf(5, false);  // full: nothing to report
    EXPECT_EQ(list, (bingo::FixedList<int32_t, 3>{1, 3, 4}));
    // The list already holds three items, so a wanted fourth is reported in the log.
    list.PushBackIf(6, true);
    EXPECT_TRUE(Logged("list full at 3 items"));
}

}  // namespace
}  // namespace enginetest
