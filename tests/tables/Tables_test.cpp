/*
 * Pins sample rows of the game's static tables and checks the CSV parser along with small callback
 * and list helpers. The table tests go through the static lookups of CSVManager, which answer null
 * for an unknown id, season or index. The parser tests work without the manager: they pass text
 * straight to Parse, or give the reader a loader callback that stands in for the resource files.
 */
#include <optional>
#include <string>

#include "record/UT_HelperRules.h"
#include "support/EngineFixture.h"
#include "tables/ArrayHelper.h"
#include "tables/CSVManager.h"
#include "tables/CSVReader.h"
#include "tables/SomeExtend.h"

namespace enginetest {
namespace {

using bingo::CSVManager;
using bingo::UT_HelperRules;

class TablesTest : public EngineFixture {};

TEST_F(TablesTest, StageTableRows) {
    struct Row {
        int id, unlock, jackpot;
        const char* bets;
        int betDefault, cardMax, unlockMega;
        const char* puzzles;
        int puzzleSize, puzzleChips, skin;
    };
    // The samples take in stages with and without a jackpot, and both the first and the last
    // stage.
    const Row rows[] = {
        {1, 0, 0, "1,2,3,4,5", 2, 2, 4, "0,1,2,3,3", 12, 6, 100},
        {3, 6, 2000, "10,20,30,40,50,60,70,80", 20, 6, 40, "0,1,1,2,2,3,3,4", 24, 120, 201},
        {8, 27, 0, "5,6,7,8,9", 6, 6, 8, "0,1,2,3,4", 64, 36, 204},
        {11, 45, 15000, "80,90,100,110,120,150,200,220", 90, 6, 110, "0,1,1,2,2,3,3,4", 36, 600,
         201},
        {12, 60, 0, "1,2,3,4,5", 90, 6, 110, "0,1,2,3,3", 36, 600, 206},
    };
    for (const Row& row : rows) {
        // Adds the row's id to a failure message, since the checks in the loop share their line
        // numbers.
        SCOPED_TRACE(row.id);
        const auto* entry = CSVManager::StageEntry(row.id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->iID(), row.id);
        EXPECT_EQ(entry->iUnlockLevel(), row.unlock);
        EXPECT_EQ(entry->iJackpot(), row.jackpot);
        EXPECT_EQ(entry->kBetRange(), row.bets);
        EXPECT_EQ(entry->iBetDefault(), row.betDefault);
        EXPECT_EQ(entry->iCardMaxNum(), row.cardMax);
        // The same in each sampled row, so it is a constant here and not a field of Row.
        EXPECT_EQ(entry->iCardDefaultNum(), 2);
        EXPECT_EQ(entry->iUnlockMega(), row.unlockMega);
        EXPECT_EQ(entry->kPuzzlePerCard(), row.puzzles);
        EXPECT_EQ(entry->iPuzzleSize(), row.puzzleSize);
        EXPECT_EQ(entry->iPuzzleAwardChips(), row.puzzleChips);
        EXPECT_EQ(entry->iSkinId(), row.skin);
    }
    // Stage ids run from 1 to 12, so 0 and 13 are the nearest ids outside the table.
    EXPECT_EQ(CSVManager::StageEntry(0), nullptr);
    EXPECT_EQ(CSVManager::StageEntry(13), nullptr);
    for (int stage = 1; stage <= 12; ++stage) {
        // True for 3, 5, 7, 9 and 11. Stage 1 is odd as well but lies below the first jackpot
        // stage.
        EXPECT_EQ(UT_HelperRules::IsJackpotStage(stage), stage >= 3 && stage % 2 == 1) << stage;
    }
    // 13 is odd and above 3, so a rule by number alone would say yes; a stage without a row must
    // still give false.
    EXPECT_FALSE(UT_HelperRules::IsJackpotStage(13));
}

TEST_F(TablesTest, GoalTableRows) {
    struct Row {
        int id;
        const char *title, *info1, *info2, *icon;
        float currency, amount;
        int aim;
    };
    // Texts are compared character by character, so the trailing spaces in some of them are part
    // of the expected data.
    const Row rows[] = {
        {801, "All good things", "Play 6 rounds of bingo (any stage)",
         "You have played 6 rounds of bingo today! ", "taskIcon_1", 0, 300, 6},
        {805, "Bingo Master", "Get 12 Single Bingos(any stage)",
         "You have got 12 Single Bingos today!", "taskIcon_5", 1, 3, 12},
        {807, "Bingo Medals", "Get 3 triple bingo(any stage)", "You have got 3 triple bingo today!",
         "taskIcon_7", 0, 750, 3},
        {808, "Daily Goals", "Complete all daily goals ", "You have completed all daily goals!",
         "taskIcon_8", 1, 5, 7},
        {704, "Jackpot Rounds", "Play 1500 rounds of any Jackpot stages",
         "You have played 1500 jackpot rounds this week!", "taskIcon_4", 0, 1500, 1500},
        {708, "Weekly Goals", "Complete all weekly goals", "You have completed all weekly goals!",
         "taskIcon_8", 1, 24, 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const auto* entry = CSVManager::AchievementEntry(row.id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Title(), row.title);
        EXPECT_EQ(entry->Info1(), row.info1);
        EXPECT_EQ(entry->Info2(), row.info2);
        EXPECT_EQ(entry->IconName(), row.icon);
        // The reward is a pair: x holds the currency column of Row and y the amount.
        EXPECT_EQ(entry->Reward().x, row.currency);
        EXPECT_EQ(entry->Reward().y, row.amount);
        EXPECT_EQ(entry->AimNumber(), row.aim);
    }
    EXPECT_EQ(CSVManager::Instance().CSVAchievement->Count(), 16u);
    EXPECT_EQ(CSVManager::AchievementEntry(604), nullptr);
}

TEST_F(TablesTest, RankingPrizeTables) {
    // Entries in the prize table of seasons 0, 1 and 2. Season 3 has no table and gives null.
    const size_t counts[] = {6, 7, 9};
    for (int season = 0; season < 3; ++season) {
        ASSERT_NE(CSVManager::RankAwardTable(season), nullptr);
        EXPECT_EQ(CSVManager::RankAwardTable(season)->Count(), counts[season]);
    }
    EXPECT_EQ(CSVManager::RankAwardTable(3), nullptr);
    // Entries are found by an index from 0, so 8 is the last of the nine in this table.
    const auto* last = CSVManager::RankAwardTable(2)->GetEntryPtr(8);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Range(), "76-100");
    EXPECT_EQ(last->Award1(), 5000);
    EXPECT_EQ(last->Award2(), 25);
    const auto* first = CSVManager::RankAwardTable(1)->GetEntryPtr(0);
    EXPECT_EQ(first->Range(), "1");
    EXPECT_EQ(first->Award1(), 100000);
    // The table of season 0 has six entries: index 5 is the last, and 6, one past it, gives null.
    EXPECT_EQ(CSVManager::RankAwardTable(0)->GetEntryPtr(5)->Range(), "15-25");
    EXPECT_EQ(CSVManager::RankAwardTable(0)->GetEntryPtr(6), nullptr);
}

TEST_F(TablesTest, SmallHelpers) {
    int called = 0;
    std::function<void(int)> add = [&](int v) { called += v; };
    bingo::SomeExtend::MyInvoke(add, 3);
    std::function<void()> none;
    // An empty function is skipped. Calling it directly would throw std::bad_function_call.
    bingo::SomeExtend::MyInvoke(none);
    EXPECT_EQ(called, 3);
    std::vector<int> list{3, 1, 2};
    // The values are sorted before they are turned into text, so 3, 1, 2 comes out as 10, 20, 30.
    // The text has one space in front and two after each value. The sort works on the caller's own
    // list, as the next check shows.
    EXPECT_EQ(bingo::ArrayHelper::ListValueToString(
                  list, [](int v) { return v * 10; }, true),
              " 10  20  30  ");
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
}

TEST_F(TablesTest, TextTableReader) {
    bingo::CSVReader::Table table;
    // The first line names the columns, the second is skipped, and the row with ID 0 holds the
    // column defaults. Cells are trimmed, and text after the last line feed does not count as a
    // row.
    const char* text =
        "ID, Name ,Price\n"
        "comment line\n"
        "0,none,5\n"
        "1,apple,\n"
        " 2 , pear , 7 \n"
        "ignored after the last line feed";
    ASSERT_TRUE(bingo::CSVReader::Parse(text, table));
    // The table is keyed by column first and by ID second, so its size is the number of columns,
    // not of rows.
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(table["Name"]["1"], "apple");
    EXPECT_EQ(table["Price"]["1"], "5");  // empty value takes the column default
    EXPECT_EQ(table["Name"]["2"], "pear");
    EXPECT_EQ(table["Price"]["2"], "7");
    EXPECT_EQ(table["ID"].count("ignored after the last line feed"), 0u);

    // In order: no text at all, no row of defaults, no ID column, a column named twice, a row with
    // more cells than columns, and an ID used twice.
    const char* bad[] = {"",
                         "ID\nx\n",
                         "Name\nx\n-\nfoo\n\n",
                         "ID,ID\nx\n0,0\n1,1\n\n",
                         "ID\nx\n0\n1,2\n\n",
                         "ID\nx\n0\n1\n1\n\n"};
    for (const char* input : bad) {
        EXPECT_FALSE(bingo::CSVReader::Parse(input, table)) << input;
        // On the first pass the table still holds the rows parsed above, so this also shows that a
        // failed parse clears old content.
        EXPECT_TRUE(table.empty());
    }
    EXPECT_TRUE(Logged("CSVReader: no column named ID"));
}

TEST_F(TablesTest, TextTableLoadsThroughTheLoader) {
    std::string asked;
    // The loader answers for a single path and reports anything else as missing. It notes the path
    // it was asked for, which shows that the reader puts "CSV/" before the table's name.
    bingo::CSVReader reader([&](const std::string& path) -> std::optional<std::string> {
        asked = path;
        if (path != "CSV/Stage") return std::nullopt;
        return std::string("ID,Jackpot\n-\n0,0\n3,2000\n");
    });
    bingo::CSVReader::Table table;
    ASSERT_TRUE(reader.Load("Stage", table));
    EXPECT_EQ(asked, "CSV/Stage");
    EXPECT_EQ(table["Jackpot"]["3"], "2000");
    EXPECT_FALSE(reader.Load("Missing", table));
    EXPECT_TRUE(Logged("CSVReader: text resource not found: CSV/Missing"));
    // A reader built without a loader has nowhere to read from, so loading fails even for a name
    // that worked above.
    EXPECT_FALSE(bingo::CSVReader().Load("Stage", table));
}

}  // namespace
}  // namespace enginetest
