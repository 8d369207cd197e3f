/*
 * Checks two short forms of large numbers: the stage card's, which rounds and colours its letter,
 * and the compact one, which cuts digits off.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "lobby/StageCardItem.h"
#include "shell/NumberText.h"

namespace {

TEST(NumberText, TheStageCardsShortFormHasAColouredLetterAboveOneHundredThousand) {
    struct Case {
        uint64_t value;
        const char* text;
    };
    // Rounding does not move a number to the next unit: 999,960 is 999.96 thousand and reads
    // 1000K, not 1M.
    const Case cases[] = {
        {100000, "100,000"},
        {100001, "100<color=#fff240>K</color>"},
        {123456, "123.5<color=#fff240>K</color>"},
        {999960, "1000<color=#fff240>K</color>"},
        {1000000, "1<color=#66ff66>M</color>"},
        {2500000, "2.5<color=#66ff66>M</color>"},
        {1234567890, "1.2<color=#40b9ff>B</color>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bingo::StageCardItem::FormatNumberToShortString(c.value), c.text) << c.value;
    }
}

TEST(NumberText, TheCompactFormNeverReadsMoreThanTheAmount) {
    // Rounding would turn 999,999 into 1000K; cutting keeps it at 999.9K.
    EXPECT_EQ(bingo::CompactNumber(999999, 1), "999.9K");
    EXPECT_EQ(bingo::CompactNumber(2000000, 2), "2M");
    EXPECT_EQ(bingo::CompactNumber(2147483647, 3), "2.1B");
    EXPECT_EQ(bingo::CompactNumber(std::numeric_limits<uint64_t>::max(), 6), "18.4Qi");
    EXPECT_EQ(bingo::CompactNumber(1234, 0), "1,234");
}

}  // namespace
