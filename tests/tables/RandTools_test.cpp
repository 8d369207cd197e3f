/*
 * Checks the random helpers, the list shuffle built on them and a map lookup with defaults. Exact
 * results are pinned by scripting the words a source hands out or by seeding it, while other tests
 * check bounds and spread over many draws. The sources are state shared by all of RandTools, so a
 * test that needs known words installs its source before the first draw.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "record/UT_HelperRules.h"
#include "support/EngineFixture.h"
#include "tables/DictionaryExtension.h"
#include "tables/RandTools.h"
#include "tables/SeededRandomSource.h"

namespace enginetest {
namespace {

using bingo::RandTools;

class RandToolsTest : public EngineFixture {
  protected:
    // Both streams hand out the given words first.
    static void Script(std::deque<uint32_t> strong, std::deque<uint32_t> engine = {}) {
        RandTools::UseSources(std::make_unique<ScriptedSource>(std::move(strong)),
                              std::make_unique<ScriptedSource>(std::move(engine)));
    }
};

TEST_F(RandToolsTest, StrongIntegerBoundsAndSigns) {
    // Words read as signed little-endian integers, then |value| mod divisor.
    Script({0xFFFFFFFFu, 7u, 0x80000000u, 0x80000000u, 0xFFFFFFF9u, 12u});
    EXPECT_EQ(RandTools::GetRandowInt32(), -1);
    EXPECT_EQ(RandTools::GetRandowInt32WithMax(5), 2);
    // The most negative word still lands inside 0 .. divisor - 1.
    EXPECT_EQ(RandTools::GetRandowInt32WithMax(75), 2147483648 % 75);
    // With true the bound itself can come out, so the divisor is one larger: 2147483648 mod 3 is
    // 2. In the same way 12 below is taken mod 13 and stays 12.
    EXPECT_EQ(RandTools::GetRandowInt32WithMax(2, true), 2147483648 % 3);
    EXPECT_EQ(RandTools::GetRandowInt32WithMax(7), 0);  // -7 mod 7
    EXPECT_EQ(RandTools::GetRandowInt32WithMax(12, true), 12);
}

TEST_F(RandToolsTest, RemainderMatchesTheDivisionForEveryBound) {
    // The fast remainder for small bounds must agree with plain division on every word.
    std::deque<uint32_t> words;
    // Words around zero, around 75 and around the sign change, where a shortcut for the remainder
    // is likeliest to be off by one.
    const uint32_t samples[] = {0u,          1u,          74u,         75u,        0x7FFFFFFFu,
                                0x80000000u, 0x80000001u, 0xFFFFFFFFu, 123456789u, 0xDEADBEEFu};
    for (int32_t bound = 1; bound <= 200; ++bound) {
        // Queued in the order the second pair of loops draws them, one word for each draw. A
        // different order would compare a result with the wrong word.
        for (uint32_t word : samples) words.push_back(word);
    }
    Script(words);
    for (int32_t bound = 1; bound <= 200; ++bound) {
        for (uint32_t word : samples) {
            // Widened to 64 bits before the sign is turned, because 2147483648, the magnitude of
            // the most negative word, does not fit in 32 bits.
            const int64_t value = static_cast<int32_t>(word);
            const int64_t expected = (value < 0 ? -value : value) % bound;
            EXPECT_EQ(RandTools::GetRandowInt32WithMax(bound), expected) << bound << " " << word;
        }
    }
}

TEST_F(RandToolsTest, DegenerateBoundsAndPercent) {
    for (int i = 0; i < 1000; ++i) {
        // An exclusive bound of 0 and an inclusive bound of -1 both lead to a divisor of 0. The
        // answer has to be 0 instead of a division by zero.
        EXPECT_EQ(RandTools::GetRandowInt32WithMax(0, false), 0);
        EXPECT_EQ(RandTools::GetRandowInt32WithMax(1, false), 0);
        EXPECT_EQ(RandTools::GetRandowInt32WithMax(-1, true), 0);
        const int32_t percent = RandTools::GetRandomPercent();
        EXPECT_GE(percent, 0);
        EXPECT_LT(percent, 100);
    }
}

TEST_F(RandToolsTest, SimpleRangeIsInclusiveInEitherOrder) {
    std::set<int32_t> seen;
    // With four possible values, 400 draws leave practically no chance that one is missed, so the
    // set can be compared exactly.
    for (int i = 0; i < 400; ++i) {
        const int32_t value = RandTools::GetSimpleRandomRange(5, 2);
        EXPECT_GE(value, 2);
        EXPECT_LE(value, 5);
        seen.insert(value);
        EXPECT_EQ(RandTools::GetSimpleRandomRange(3, 3), 3);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{2, 3, 4, 5}));
    EXPECT_EQ(RandTools::Range(7, 7), 7);
    // Range does not swap its ends as GetSimpleRandomRange does: with the upper end below the
    // lower one it gives the first argument.
    EXPECT_EQ(RandTools::Range(9, 4), 9);
    // Counting the values up to an inclusive INT32_MAX must not overflow; a wrapped result would
    // fall far below the range.
    EXPECT_GE(RandTools::GetSimpleRandomRange(INT32_MAX - 1, INT32_MAX), INT32_MAX - 1);
}

TEST_F(RandToolsTest, FloatRangeStaysInBounds) {
    for (int i = 0; i < 1000; ++i) {
        const float value = RandTools::Range(0.5f, 2.0f);
        EXPECT_GE(value, 0.5f);
        EXPECT_LE(value, 2.0f);
    }
}

TEST_F(RandToolsTest, SameSeedSameStreams) {
    // Two kinds of draw take turns, so the forty values also depend on the order of the calls.
    auto draw = [] {
        std::vector<int32_t> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(RandTools::GetRandowInt32WithMax(75));
            values.push_back(RandTools::Range(0, 1000));
        }
        return values;
    };
    RandTools::UseSeed(99);
    const auto first = draw();
    RandTools::UseSeed(99);
    EXPECT_EQ(draw(), first);
    RandTools::UseSeed(100);
    EXPECT_NE(draw(), first);
}

TEST_F(RandToolsTest, WordsTakenSeveralAtOnceAreTheStreamsWordsInOrder) {
    // Runs of 1 to 40 words, many of them across the end of a block read ahead, between single
    // draws: the same words as one at a time.
    RandTools::UseSeed(21);
    // Built from the same seed, this source replays the strong stream one word at a time.
    bingo::SeededRandomSource reference(21);
    const RandTools::Draws draws;
    for (int pass = 0; pass < 20; ++pass) {
        for (uint32_t count = 1; count <= 40; ++count) {
            const uint32_t* words = draws.StrongWords(count);
            for (uint32_t i = 0; i < count; ++i) ASSERT_EQ(words[i], reference.NextU32()) << count;
            // The single draw shows that the run before it used up exactly count words. One too
            // many or too few would shift the comparisons that follow.
            ASSERT_EQ(static_cast<uint32_t>(RandTools::GetRandowInt32()), reference.NextU32());
        }
    }
}

TEST_F(RandToolsTest, RealSourcesSpreadOverTheRange) {
    RandTools::UseRealSources();
    std::set<int32_t> seen;
    // A given value is missed by all 2000 draws with a chance of 0.9 to the power 2000, which is
    // practically zero.
    for (int i = 0; i < 2000; ++i) seen.insert(RandTools::GetRandowInt32WithMax(10));
    EXPECT_EQ(seen.size(), 10u);
}

TEST_F(RandToolsTest, ShuffleNeverDrawsTheLastPosition) {
    std::vector<int> one{42};
    bingo::UT_HelperRules::ShuffleList(one);
    EXPECT_EQ(one, std::vector<int>{42});
    // The partner comes from the positions before the last one, so for two items it is 0 both
    // times. The first swap changes nothing and the second turns the list round, whatever the
    // source gives.
    for (int i = 0; i < 50; ++i) {
        std::vector<int> two{1, 2};
        bingo::UT_HelperRules::ShuffleList(two);
        EXPECT_EQ(two, (std::vector<int>{2, 1}));
    }
    // Scripted partners for a list of three: i=0 with 1, i=1 with 0, i=2 with 1.
    Script({1, 0, 1});
    std::vector<int> three{10, 20, 30};
    // The list goes from 10, 20, 30 to 20, 10, 30, back to 10, 20, 30, and ends as 10, 30, 20.
    bingo::UT_HelperRules::ShuffleList(three);
    EXPECT_EQ(three, (std::vector<int>{10, 30, 20}));
}

TEST_F(RandToolsTest, TryGetGivesTheDefaultForMissingKeys) {
    const std::map<std::string, int> empty;
    EXPECT_EQ(bingo::DictionaryExtension::TryGet(empty, "x"), 0);
    const std::map<int, std::string> names{{1, "one"}};
    EXPECT_EQ(bingo::DictionaryExtension::TryGet(names, 1), "one");
    EXPECT_EQ(bingo::DictionaryExtension::TryGet(names, 2), "");
}

}  // namespace
}  // namespace enginetest
