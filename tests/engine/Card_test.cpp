/*
 * Checks the rules of a bingo card: how it is dealt, which lines count as complete, and what a new
 * line sets off in messages, counters and locks. A typical test deals a round into the GameManager
 * singleton, daubs cells by hand and then calls CheckNewBingo, which turns daubed cells into
 * recorded bingos. The outcome is read back from the card, the round, the captured messages and
 * the wallet held by RecordManager. Cells are addressed as (col, row), while the cell lists of
 * lines use one index, col * 5 + row.
 */
#include <algorithm>
#include <set>

#include "MessageCapture.h"
#include "engine/GameManager.h"
#include "engine/NumberColor.h"
#include "record/RecordManager.h"
#include "support/EngineFixture.h"
#include "tables/RandTools.h"
#include "tables/SeededRandomSource.h"
#include "tables/SysDefine.h"

namespace enginetest {
namespace {

using bingo::Card;
using bingo::GameManager;
using bingo::ObjectType;

// The helpers write straight into the round's cards, so a test decides itself when the bingo check
// runs and can gather several lines into one check.
class CardTest : public EngineFixture {
  protected:
    // A round of cardCount random cards on the stage, with the game's layout counters.
    GameManager& DealRound(int32_t stage, int32_t cardCount) {
        // The manager is a singleton: a second call in the same test resets the round the first
        // one returned, and Card references taken from that round must not be used any more.
        GameManager& round = GameManager::Instance();
        round.Reset();
        round.PushData_SelectStage(stage);
        round.PlayCardNum = cardCount;
        // The counters come before the cards because PrepareCellData reads them. A test that
        // changes one afterwards, such as JigsawNum, has to prepare its card again to see the
        // effect.
        round.ComputeDataCtrlProp();
        for (int32_t index = 0; index < cardCount; ++index) {
            round.m_cardList.emplace_back(index).PrepareCellData();
        }
        return round;
    }
    // Only sets the flag; no bingo is looked for until CheckNewBingo runs. The assertion leaves
    // this helper alone, so after a missing cell the calling test still goes on.
    static void Daub(Card& card, int32_t col, int32_t row) {
        bingo::Cell* cell = card.GetCell(col, row);
        ASSERT_NE(cell, nullptr);
        cell->Lighten = true;
    }
    static void DaubLine(Card& card, const std::string& key) {
        // Splits the index back into column and row: 8 is column 1, row 3, since 8 / 5 = 1 and 8 %
        // 5 = 3.
        for (int32_t q : GameManager::GetCellsOfBingo(key)) Daub(card, q / 5, q % 5);
    }
};

TEST_F(CardTest, RandomLayoutKeepsColumnsAndPlacesObjectsOffTheCentre) {
    for (int round = 0; round < 50; ++round) {
        GameManager& gm = DealRound(1, 6);
        gm.JigsawNum = 4;
        // The box counter belongs to the round, not to a card. Dealing may already have raised it,
        // so it starts again at zero before the six cards are laid out anew, and they then share
        // one box between them.
        gm.BoxPreparedNum = 0;
        int boxes = 0;
        for (Card& card : gm.m_cardList) {
            card.Reset();
            card.PrepareCellData();
            for (int32_t col = 0; col < 5; ++col) {
                std::set<int32_t> numbers;
                for (int32_t row = 0; row < 5; ++row) {
                    const int32_t number = card.GetCellNumber(col, row);
                    // Each column draws from its own fifteen numbers: column 0 holds 1 to 15,
                    // column 2 holds 31 to 45, column 4 holds 61 to 75.
                    EXPECT_GE(number, 15 * col + 1);
                    EXPECT_LE(number, 15 * col + 15);
                    numbers.insert(number);
                }
                // A set drops repeats, so five entries mean the column has no number twice.
                EXPECT_EQ(numbers.size(), 5u);
            }
            const bingo::Cell* centre = card.GetCell(2, 2);
            EXPECT_TRUE(centre->Lighten);
            EXPECT_EQ(centre->ObjType, ObjectType::None);
            int puzzles = 0;
            int coins = 0;
            for (int32_t col = 0; col < 5; ++col) {
                for (int32_t row = 0; row < 5; ++row) {
                    const ObjectType type = card.GetCell(col, row)->ObjType;
                    puzzles += type == ObjectType::Puzzles;
                    coins += type == ObjectType::Coin;
                    boxes += type == ObjectType::Box;
                }
            }
            EXPECT_EQ(puzzles, 4);
            EXPECT_EQ(coins, 2);
        }
        EXPECT_EQ(boxes, 1);
    }
}

TEST_F(CardTest, MapLayoutFillsAMissingNumberOnFirstRead) {
    GameManager& gm = DealRound(1, 1);
    gm.m_cardList.clear();
    bingo::PositionMap map;
    for (int32_t position = 0; position < 25; ++position) {
        // Map positions run row by row, unlike the column-by-column index of the lines. Position 5
        // is therefore column 0, row 1, and leaving it out means the number 2 is missing from the
        // card.
        if (position != 5) map.Set(position, 15 * (position % 5) + 1 + position / 5);
    }
    Card& card = gm.m_cardList.emplace_back(0);
    card.PrepareCellDataEditorMode(map);
    // GetCellNumber reports the gap as 0 and leaves it alone; the read through GetCellData below
    // is what fills it. Swapping the two reads would hide the gap.
    EXPECT_EQ(card.GetCellNumber(0, 1), 0);
    const bingo::Cell* cell = gm.GetCellData(0, 0, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_GE(cell->CellId, 1);
    EXPECT_LE(cell->CellId, 15);
    // The number filled in must also differ from the four others in its column, here 1, 3, 4 and
    // 5.
    for (int32_t row : {0, 2, 3, 4}) EXPECT_NE(cell->CellId, card.GetCellNumber(0, row));
    EXPECT_TRUE(Logged("当前值: "));
    EXPECT_EQ(gm.GetCellData(1, 0, 0), nullptr);
    EXPECT_EQ(gm.GetCellData(-1, 0, 0), nullptr);
    EXPECT_TRUE(Logged("error: outrange of cardList,-1"));
}

TEST_F(CardTest, ObjectsStayOffWhenTheyWouldFillTheCard) {
    GameManager& gm = DealRound(1, 1);
    gm.JigsawNum = 21;  // 1 + 21 + 1 + 2 = 25
    Card card(0);
    card.PrepareCellData();
    // When the objects do not fit, the layout step is left out as a whole: even the centre stays
    // undaubed, which an ordinary deal daubs at once.
    EXPECT_FALSE(card.GetCell(2, 2)->Lighten);
    EXPECT_EQ(card.WaitFlyCellCount(), 0);
}

TEST_F(CardTest, TwoLinesInOneDaubAreOneMessage) {
    GameManager& gm = DealRound(1, 1);
    Card& card = gm.m_cardList[0];
    MessageCapture bingos(bingo::SysDefine::MsgType_CheckBingo);
    // Row 0 and the diagonal from the top-left, both waiting for (0,0).
    for (int32_t col = 1; col < 5; ++col) Daub(card, col, 0);
    // This passes over the centre (2,2) as well, which the deal has already daubed; setting it
    // again changes nothing.
    for (int32_t i = 1; i < 5; ++i) Daub(card, i, i);
    gm.CheckNewBingo(0);
    EXPECT_TRUE(bingos.lines.empty());
    Daub(card, 0, 0);
    gm.CheckNewBingo(0);
    EXPECT_EQ(bingos.lines, std::vector<std::string>{"MsgInfo_CheckBingo_New=0,2"});
    EXPECT_EQ(card.NewBingoBuff(), (std::vector<std::string>{"row0", "line1"}));
    const auto& wallet = bingo::RecordManager::Instance().GetCashAsset();
    // Singles count every line, so one daub adds two, while the double is counted once for the
    // card reaching two.
    EXPECT_EQ(wallet.Today_GetSingleBingos(), 2);
    EXPECT_EQ(wallet.Week_GetDoubleBingos(), 1);
    EXPECT_EQ(wallet.Today_GetTripleBingos(), 0);
    for (int32_t col = 0; col < 5; ++col) EXPECT_TRUE(card.GetCell(col, 0)->Bingo);
    EXPECT_FALSE(card.GetCell(0, 1)->Bingo);
    // A forced cell is no check's find; a check that finds nothing empties the list.
    gm.GmSetCellBingo(0, 3, 3);
    // The forced key goes into the card's record but not into the list of new bingos, which still
    // holds the finds of the last check.
    EXPECT_EQ(card.NewBingoBuff(), (std::vector<std::string>{"row0", "line1"}));
    EXPECT_EQ(card.BingoRecord(), (std::vector<std::string>{"row0", "line1", "cell_3_3"}));
    gm.CheckNewBingo(0);
    EXPECT_TRUE(card.NewBingoBuff().empty());
}

TEST_F(CardTest, GoalCountersCountDoublesAndTriplesOnce) {
    GameManager& gm = DealRound(3, 1);
    Card& card = gm.m_cardList[0];
    const auto& wallet = bingo::RecordManager::Instance().GetCashAsset();
    DaubLine(card, "col0");
    gm.CheckNewBingo(0);
    // 1 -> 3 at once counts only the triple.
    DaubLine(card, "col1");
    // Both columns are daubed before the check, so the card goes from one bingo to three without
    // ever being seen at two.
    DaubLine(card, "col2");
    gm.CheckNewBingo(0);
    EXPECT_EQ(wallet.Today_GetDoubleBingos(), 0);
    EXPECT_EQ(wallet.Today_GetTripleBingos(), 1);
    DaubLine(card, "col3");
    gm.CheckNewBingo(0);
    // The fourth bingo adds a single but no second triple: the counter moves on reaching three,
    // not on each check above it.
    EXPECT_EQ(wallet.Today_GetTripleBingos(), 1);
    EXPECT_EQ(wallet.Today_GetSingleBingos(), 4);
}

TEST_F(CardTest, FourthBingoLocksTheCardOnAnOrdinaryStage) {
    GameManager& gm = DealRound(1, 2);
    MessageCapture bingos(bingo::SysDefine::MsgType_CheckBingo);
    Card& card = gm.m_cardList[0];
    for (const char* key : {"col0", "col1", "col2"}) DaubLine(card, key);
    gm.CheckNewBingo(0);
    EXPECT_FALSE(gm.IsLockBingoLimit(0));
    DaubLine(card, "col3");
    gm.CheckNewBingo(0);
    // The second number is the card's total, not what this check found: only col3 is new, yet the
    // message says 4.
    EXPECT_EQ(bingos.lines.back(), "MsgInfo_CheckBingo_LockLimit=0,4");
    EXPECT_TRUE(gm.IsLockBingoLimit(0));
    EXPECT_FALSE(gm.IsLockBingoLimit(-1));
    EXPECT_FALSE(gm.LockBingoLimitAll);
    Card& other = gm.m_cardList[1];
    // Row 4 stays open, and with it every column, both diagonals and the corners, so this card has
    // exactly four bingos. The round-wide lock is set only now that both cards are locked.
    for (const char* key : {"row0", "row1", "row2", "row3"}) DaubLine(other, key);
    gm.CheckNewBingo(1);
    EXPECT_TRUE(gm.LockBingoLimitAll);
}

TEST_F(CardTest, JackpotStageAnnouncesExactlyThirteen) {
    GameManager& gm = DealRound(3, 1);
    MessageCapture bingos(bingo::SysDefine::MsgType_CheckBingo);
    Card& card = gm.m_cardList[0];
    // A forced cell key counts: 1 forced + 12 lines = 13.
    gm.GmSetCellBingo(0, 1, 3);
    EXPECT_EQ(card.BingoRecord().back(), "cell_1_3");
    EXPECT_EQ(bingos.lines.back(), "MsgInfo_CheckBingo_New=0,1");
    for (int32_t col = 0; col < 5; ++col) {
        for (int32_t row = 0; row < 5; ++row) {
            if (!(col == 4 && row == 0)) Daub(card, col, row);
        }
    }
    gm.CheckNewBingo(0);
    EXPECT_EQ(card.GetBingoCount(), 10);  // rows 1-4, cols 0-3, line1 and line2
    EXPECT_FALSE(gm.IsLockBingoLimit(0));
    // The cell (4,0) lies on row0, col4, line2 and corner, so this one daub completes four lines.
    // With the forced key the total jumps from 10 to 14 and never equals 13, so no jackpot is
    // announced.
    Daub(card, 4, 0);
    gm.CheckNewBingo(0);
    EXPECT_EQ(card.GetBingoCount(), 14);
    EXPECT_EQ(
        std::count(bingos.lines.begin(), bingos.lines.end(), "MsgInfo_CheckBingo_Jackpot=0,13"), 0);

    // Without the forced key the same card reaches exactly 13 and wins.
    GameManager& again = DealRound(3, 1);
    Card& plain = again.m_cardList[0];
    bingos.lines.clear();
    for (int32_t col = 0; col < 5; ++col) {
        for (int32_t row = 0; row < 5; ++row) {
            if (!(col == 4 && row == 0)) Daub(plain, col, row);
        }
    }
    again.CheckNewBingo(0);
    Daub(plain, 4, 0);
    again.CheckNewBingo(0);
    // The same daub now takes the card from 9 to 13, all the lines there are: five rows, five
    // columns, two diagonals and the corners. The lock message comes after the jackpot message, so
    // it is the last one.
    EXPECT_EQ(bingos.lines.back(), "MsgInfo_CheckBingo_LockLimit=0,13");
    EXPECT_EQ(
        std::count(bingos.lines.begin(), bingos.lines.end(), "MsgInfo_CheckBingo_Jackpot=0,13"), 1);
}

TEST_F(CardTest, RocketPrefersAPlainOpenColumn) {
    GameManager& gm = DealRound(1, 1);
    Card& card = gm.m_cardList[0];
    // Row 0 waits only for (2,0), so completing column 2 would also complete it.
    for (int32_t col : {0, 1, 3, 4}) Daub(card, col, 0);
    std::set<std::string> picked;
    // Picking daubs nothing, so the card stays the same through all the draws. Two hundred of them
    // make it practically certain that each allowed column turns up, and that col2 would show if
    // it were allowed.
    for (int i = 0; i < 200; ++i) picked.insert(gm.RandSelectNewBingo(0));
    EXPECT_EQ(picked, (std::set<std::string>{"col0", "col1", "col3", "col4"}));
    EXPECT_TRUE(card.IsCross("col2"));
    EXPECT_FALSE(card.IsCross("col0"));
    EXPECT_FALSE(card.IsCross("nothing"));
    // The round has one card, so index 3 is out of range and yields an empty key.
    EXPECT_EQ(gm.RandSelectNewBingo(3), "");
}

TEST_F(CardTest, RocketTakesOtherLinesWhenColumnsAreDone) {
    GameManager& gm = DealRound(3, 1);
    Card& card = gm.m_cardList[0];
    // Five full columns daub all 25 cells, which completes the other eight lines too. Nothing is
    // left to pick, hence the empty key.
    for (const char* key : {"col0", "col1", "col2", "col3", "col4"}) DaubLine(card, key);
    gm.CheckNewBingo(0);
    EXPECT_EQ(card.GetBingoCount(), 13);
    EXPECT_EQ(gm.RandSelectNewBingo(0), "");
}

TEST_F(CardTest, PowerupNeedsAFreeUndaubedCell) {
    GameManager& gm = DealRound(1, 1);
    gm.AddPowerups(ObjectType::DirectBingo);
    gm.AddPowerups(ObjectType::NumberMore);
    EXPECT_EQ(gm.GetWaitingPowerups(), ObjectType::DirectBingo);
    int32_t col = 0;
    int32_t row = 0;
    // The powerup asked for is taken out of the queue even though DirectBingo waits ahead of it.
    // On success col and row receive the cell chosen.
    ASSERT_TRUE(gm.PutPowerupsToCell(ObjectType::NumberMore, 0, col, row));
    const bingo::Cell* cell = gm.m_cardList[0].GetCell(col, row);
    EXPECT_EQ(cell->ObjType, ObjectType::NumberMore);
    EXPECT_EQ(cell->ObjId, 1);
    EXPECT_EQ(gm.m_powerups, std::vector<ObjectType>{ObjectType::DirectBingo});
    EXPECT_TRUE(
        Logged("@@@ put powerups to cell:" + std::to_string(col) + "," + std::to_string(row)));

    Card& card = gm.m_cardList[0];
    for (int32_t c = 0; c < 5; ++c) {
        for (int32_t r = 0; r < 5; ++r) {
            // Cells that carry an object stay undaubed, so what remains open is occupied and what
            // is free is daubed: neither kind can take a powerup.
            if (card.GetCell(c, r)->ObjType == ObjectType::None) Daub(card, c, r);
        }
    }
    EXPECT_FALSE(gm.PutPowerupsToCell(ObjectType::DirectBingo, 0, col, row));
    EXPECT_EQ(col, -1);
    EXPECT_EQ(row, -1);
    // A failed placement keeps the powerup waiting, so it can be tried again later.
    EXPECT_EQ(gm.GetWaitingPowerups(), ObjectType::DirectBingo);
    EXPECT_FALSE(gm.PutPowerupsToCell(ObjectType::DirectBingo, 1, col, row));
}

TEST_F(CardTest, CompletedLinesAreThoseWithEveryCellDaubed) {
    using bingo::BingoLines;
    // The plain definition to compare with: a line is complete when its whole mask lies within the
    // daubed cells. The result has one bit per line.
    auto byCells = [](uint32_t daubed) {
        uint32_t lines = 0;
        for (int32_t line = 0; line < BingoLines::kCount; ++line) {
            const uint32_t cells = BingoLines::MaskOf(line);
            if ((daubed & cells) == cells) lines |= 1u << line;
        }
        return lines;
    };
    // The fixed seed makes the 20000 sets the same on each run, so a failure can be repeated from
    // the value printed.
    bingo::SeededRandomSource random(5);
    for (int i = 0; i < 20000; ++i) {
        // Dense sets, so that lines are often complete; every fifth one all but one cell.
        uint32_t daubed = (random.NextU32() | random.NextU32() | random.NextU32()) & 0x1FFFFFFu;
        if (i % 5 == 0) daubed = 0x1FFFFFFu & ~(1u << (random.NextU32() % 25));
        ASSERT_EQ(BingoLines::CompletedLines(daubed), byCells(daubed)) << std::hex << daubed;
    }
    for (int32_t line = 0; line < BingoLines::kCount; ++line) {
        // Only the line's own bit is looked at, so this proves that its mask is enough to complete
        // it.
        EXPECT_EQ(BingoLines::CompletedLines(BingoLines::MaskOf(line)) & (1u << line), 1u << line);
    }
}

TEST_F(CardTest, LineCellOrders) {
    // The order of the cells is part of the result: line1 runs from (4,4), index 24, back to
    // (0,0), and columns run from row 4 to row 0.
    EXPECT_EQ(GameManager::GetCellsOfBingo("line1"), (std::vector<int32_t>{24, 18, 12, 6, 0}));
    EXPECT_EQ(GameManager::GetCellsOfBingo("corner"), (std::vector<int32_t>{4, 24, 0, 20}));
    EXPECT_EQ(GameManager::GetCellsOfBingo("row3"), (std::vector<int32_t>{3, 8, 13, 18, 23}));
    EXPECT_EQ(GameManager::GetCellsOfBingo("col1"), (std::vector<int32_t>{9, 8, 7, 6, 5}));
    EXPECT_TRUE(GameManager::GetCellsOfBingo("row5").empty());
    EXPECT_TRUE(GameManager::GetCellsOfBingo("").empty());

    GameManager& gm = DealRound(1, 1);
    const Card& card = gm.m_cardList[0];
    const std::vector<int32_t> corner = card.GetBingoNeedNum("corner");
    // The needed numbers have an order of their own, (0,0), (0,4), (4,0), (4,4), whereas the cell
    // list of the same key starts at index 4, which is (0,4).
    EXPECT_EQ(corner, (std::vector<int32_t>{card.GetCellNumber(0, 0), card.GetCellNumber(0, 4),
                                            card.GetCellNumber(4, 0), card.GetCellNumber(4, 4)}));
    EXPECT_EQ(card.GetBingoNeedNum("line2")[0], card.GetCellNumber(4, 0));
    EXPECT_TRUE(card.GetBingoNeedNum("other").empty());
}

TEST_F(CardTest, RandMakeBingoBlocksEveryOtherLine) {
    for (int i = 0; i < 40; ++i) {
        GameManager& gm = DealRound(1, 1);
        Card& card = gm.m_cardList[0];
        std::vector<int32_t> use;
        std::vector<int32_t> forbidden;
        card.RandMakeBingo(2, use, forbidden, false);
        // Two lines of five cells take ten numbers, or nine when they share one, as row1 and col2
        // do at (2,1).
        EXPECT_TRUE(use.size() == 10 || use.size() == 9) << use.size();
        for (int32_t number : forbidden) {
            EXPECT_EQ(std::count(use.begin(), use.end(), number), 0);
            EXPECT_EQ(std::count(forbidden.begin(), forbidden.end(), number), 1);
        }
        // The same two vectors are passed in still filled, so this also checks that the call
        // empties them instead of adding to them.
        card.RandMakeBingo(0, use, forbidden, false);
        EXPECT_TRUE(use.empty());
        EXPECT_TRUE(forbidden.empty());
        // With the last argument true, numbers are forbidden even though no line is wanted, so
        // that the card completes none.
        card.RandMakeBingo(0, use, forbidden, true);
        EXPECT_FALSE(forbidden.empty());
    }
}

TEST_F(CardTest, RandMakeBingoNeverBlocksWithTheCentre) {
    // The centre is daubed from the start: a line blocked only there would be completed.
    for (int i = 0; i < 100; ++i) {
        GameManager& gm = DealRound(1, 1);
        const Card& card = gm.m_cardList[0];
        const int32_t centre = card.GetCellNumber(2, 2);
        for (int32_t lines : {0, 1, 2, 3}) {
            std::vector<int32_t> use;
            std::vector<int32_t> forbidden;
            gm.m_cardList[0].RandMakeBingo(lines, use, forbidden, true);
            EXPECT_EQ(std::count(forbidden.begin(), forbidden.end(), centre), 0) << lines;
        }
    }
}

TEST_F(CardTest, CalledNumberColours) {
    using bingo::NumberColor;
    EXPECT_EQ(bingo::NumberColorOf(7, false), NumberColor::White);
    // The numbers tested sit at the edges of the colour ranges: 15 is still red and 16 already
    // yellow, 60 still blue and 61 already magenta. Zero, which is no bingo number, falls through
    // to magenta.
    EXPECT_EQ(bingo::NumberColorOf(15, true), NumberColor::Red);
    EXPECT_EQ(bingo::NumberColorOf(16, true), NumberColor::Yellow);
    EXPECT_EQ(bingo::NumberColorOf(45, true), NumberColor::Green);
    EXPECT_EQ(bingo::NumberColorOf(60, true), NumberColor::Blue);
    EXPECT_EQ(bingo::NumberColorOf(61, true), NumberColor::Magenta);
    EXPECT_EQ(bingo::NumberColorOf(0, true), NumberColor::Magenta);
}

}  // namespace
}  // namespace enginetest
