// The cell, card and ball views: what a tap, an automatic or a free daub does to a cell, what a
// daub shows and pays, the rocket's line and the ball pictures.
#include <algorithm>

#include "common/MessageCenter.h"
#include "engine/Cell.h"
#include "engine/GameManager.h"
#include "record/RecordManager.h"
#include "round/BingoAnim.h"
#include "round/GamePanel.h"
#include "round/GamePanelStatics.h"
#include "round/LC_Ball.h"
#include "round/LC_Card.h"
#include "round/LC_Cell.h"
#include "round/RoundFixture.h"
#include "runtime/core/Animator.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "tables/SysDefine.h"

namespace roundtest {
namespace {

using bingo::Cell;
using bingo::GameManager;
using bingo::ObjectType;

class CellViewTest : public RoundTest {
  protected:
    void SetUp() override {
        RoundTest::SetUp();
        StartAndReachDraw({1, 1, 2, {}});
    }

    // A cell of card 0 that is not daubed, has no object and lies outside the middle column and
    // row, made to hold `type`; `called` puts its number among the drawn balls.
    bingo::LC_Cell& PrepareCell(ObjectType type, bool called, int row = 0) {
        // The view and the round share one cell record, so the helper edits the record directly
        // and then has the view filled again. No daub runs, and therefore nothing is paid or
        // checked for bingo on the way.
        GameManager& round = GameManager::Instance();
        bingo::LC_Cell* cell = CellView(0, 0, row);
        Cell* record = cell->Record();
        record->Lighten = false;
        record->ObjType = type;
        // Erasing first removes each copy of the number, so an uncalled cell is truly uncalled and
        // a called one is in the list exactly once.
        std::erase(round.m_outBall, record->CellId);
        if (called) round.m_outBall.push_back(record->CellId);
        // This has to follow the edits, or the view would go on showing the earlier object and
        // mark.
        cell->FillWithData(0);
        return *cell;
    }

    int Count(const std::vector<std::string>& effects, const std::string& name) {
        return static_cast<int>(std::count(effects.begin(), effects.end(), name));
    }

    // The rising texts on a cell.
    std::vector<std::string> RiseTexts(const bingo::LC_Cell& cell) {
        std::vector<std::string> texts;
        const rt::GameObject& object = cell.GetGameObject();
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            const rt::GameObject& child = object.Child(i);
            // A result of 0 from rfind with start 0 means the name begins with "RiseText", so
            // names with something added after it match too.
            if (child.Name().rfind("RiseText", 0) != 0) continue;
            if (auto* text = child.GetComponent<rt::Text>()) texts.push_back(text->GetText());
        }
        return texts;
    }
};

TEST_F(CellViewTest, ATapOnANumberNotCalledBuzzesAndChangesNothingButStillChecksForBingo) {
    GameManager& round = GameManager::Instance();
    bingo::LC_Cell& cell = PrepareCell(ObjectType::None, false, 0);
    // Row 1 is complete on the record, but no check has seen it yet.
    for (int col = 0; col < 5; ++col) round.m_cardList[0].GetCell(col, 1)->Lighten = true;
    const int exp = round.GotExp();
    const int tiles = bingo::RecordManager::Instance().GetCashAsset().Today_DaubTiles();
    // Taking the effects also empties the list, so the count after the tap holds just what the tap
    // played.
    TakeEffects();
    TapPath(cell.GetGameObject().Path());
    EXPECT_EQ(Count(TakeEffects(), bingo::SysDefine::Audio_DaubWrong), 1);
    EXPECT_FALSE(cell.Record()->Lighten);
    EXPECT_FALSE(cell.SkinShown());
    EXPECT_EQ(round.GotExp(), exp);
    EXPECT_EQ(bingo::RecordManager::Instance().GetCashAsset().Today_DaubTiles(), tiles);
    // The tapped cell is in row 0 and stays undaubed, so row1 can only have been found by a check
    // that the failed tap still ran.
    EXPECT_EQ(round.m_cardList[0].BingoRecord(), std::vector<std::string>{"row1"});
}

TEST_F(CellViewTest, ADaubedCellAndALockedCardIgnoreTapsButAFreeDaubStillDaubs) {
    GameManager& round = GameManager::Instance();
    bingo::LC_Cell& cell = PrepareCell(ObjectType::None, true, 0);
    TapPath(cell.GetGameObject().Path());
    ASSERT_TRUE(cell.Record()->Lighten);
    // This is read after the first daub has paid, so a second payment would show as a difference.
    const int exp = round.GotExp();
    TakeEffects();
    TapPath(cell.GetGameObject().Path());
    EXPECT_EQ(round.GotExp(), exp) << "a daubed cell pays once";
    EXPECT_TRUE(TakeEffects().empty());

    bingo::LC_Cell& locked = PrepareCell(ObjectType::None, true, 1);
    // The flag is set directly, without playing four bingos. The cell's number is called, so the
    // lock alone must stop the tap.
    round.HitBingoLimit[0] = true;
    TapPath(locked.GetGameObject().Path());
    EXPECT_FALSE(locked.Record()->Lighten);
    EXPECT_TRUE(TakeEffects().empty());

    int undaubed = 0;
    // Dividing by 5 gives the column and the remainder gives the row, so q = 7 is column 1, row 2.
    for (int q = 0; q < 25; ++q) undaubed += CellView(0, q / 5, q % 5)->Record()->Lighten ? 0 : 1;
    // The card is still locked here, yet both free daubs must land, because the lock holds back
    // taps and not daubs given by the game.
    Panel()->CardView(0)->ForceClickCell(2);
    int after = 0;
    for (int q = 0; q < 25; ++q) after += CellView(0, q / 5, q % 5)->Record()->Lighten ? 0 : 1;
    EXPECT_EQ(after, undaubed - 2);
}

TEST_F(CellViewTest, AFourthBingoLocksTheCardUnderItsOverlayWithTheLastBannerStaying) {
    GameManager& round = GameManager::Instance();
    bingo::Card& card = round.m_cardList[0];
    // Three bingos leave the card open, which the next line confirms, so the lock must come from
    // the fourth.
    for (int i = 0; i < 3; ++i) card.ForceGiveCellBingo(i, 0);
    EXPECT_FALSE(Panel()->CardView(0)->LockShown());
    Panel()->CardView(0)->ForceClickCellToRandBingo("row4");
    // The line is daubed cell by cell over time, and the bingo and its banner follow, so the wait
    // must outlast all of that.
    runner->Wait(3);
    EXPECT_EQ(card.GetBingoCount(), 4);
    EXPECT_TRUE(round.IsLockBingoLimit(0));
    EXPECT_TRUE(Panel()->CardView(0)->LockShown());
    const rt::GameObject* banners = Panel()->CardView(0)->uiAddBingoAnimTo.Get();
    // With no children, ChildCount() - 1 would wrap round to a huge unsigned index, so the test
    // has to stop here first.
    ASSERT_GE(banners->ChildCount(), 1u);
    EXPECT_TRUE(banners->Child(banners->ChildCount() - 1).ActiveSelf()) << "the fourth stays";
    // The lock belongs to one card, and its neighbour must stay playable.
    EXPECT_FALSE(Panel()->CardView(1)->LockShown());
}

TEST_F(CellViewTest, AnExperienceDaubPaysTwentyOneWithTwoRisingTexts) {
    GameManager& round = GameManager::Instance();
    bingo::LC_Cell& cell = PrepareCell(ObjectType::EXP, true);
    const int exp = round.GotExp();
    TakeEffects();
    TapPath(cell.GetGameObject().Path());
    // The object pays 20 and the daub itself 1, which is why two separate texts rise.
    EXPECT_EQ(round.GotExp(), exp + 21);
    EXPECT_EQ(Count(TakeEffects(), bingo::SysDefine::Audio_DaubXp), 1);
    // Right after the tap the text for the object is there alone. The comparison is for the whole
    // list, so an early second text would fail.
    EXPECT_EQ(RiseTexts(cell), std::vector<std::string>{"EXP +20"});
    // The second text comes when the daub mark's stamp has played.
    runner->Wait(0.4);
    EXPECT_EQ(RiseTexts(cell), (std::vector<std::string>{"EXP +20", "EXP +1"}));
    EXPECT_TRUE(cell.SkinShown());
    EXPECT_FALSE(cell.m_numberText->GetGameObject().ActiveSelf())
        << "outside the middle column and row the mark hides the number";
}

TEST_F(CellViewTest, ACoinDaubPaysTheRoundAndTheEggAndItsIconFliesToTheEgg) {
    GameManager& round = GameManager::Instance();
    bingo::CashAsset& wallet = bingo::RecordManager::Instance().GetCashAsset();
    bingo::LC_Cell& cell = PrepareCell(ObjectType::Coin, true);
    int landed = 0;
    // The message type covers more than coins, so the listener counts just those with the coin
    // key. It is kept in a variable because the same object is needed to remove it, and it must be
    // removed before the test ends, since it refers to the local counter.
    const bingo::DelMessageDelivery listener([&](const bingo::KeyValuesUpdate& kv) {
        if (kv.Key() == bingo::SysDefine::MsgInfo_GoldenEggGotAward_Coin) ++landed;
    });
    bingo::MessageCenter::AddMsgListener(bingo::SysDefine::MsgType_GoldenEggGotAward, listener);
    const int coins = round.GotCoin();
    const int egg = wallet.GoldenEggCoin();
    TakeEffects();
    TapPath(cell.GetGameObject().Path());
    // One daub feeds two separate sums: 30 to the round and 50 to the golden egg in the wallet.
    // Both are booked at once, before the icon has started to fly.
    EXPECT_EQ(round.GotCoin(), coins + 30);
    EXPECT_EQ(wallet.GoldenEggCoin(), egg + 50);
    EXPECT_EQ(Count(TakeEffects(), bingo::SysDefine::Audio_DaubCoin), 1);

    // After the mark's stamp the icon crosses the screen above the cards, to the egg.
    runner->Wait(1.3);
    rt::Image* icon = cell.m_object.Get();
    // During the flight the icon hangs under another parent, so that it can be drawn over the
    // cards.
    EXPECT_NE(icon->GetGameObject().Parent(), &cell.GetGameObject());
    const rt::Vec3 at = icon->GetGameObject().Transform().Position();
    const rt::Vec3 egg3 = bingo::GamePanelStatics::Get().m_eggPos;
    // Only the distance on the screen counts, so depth is left out. At this point the icon is
    // almost at the egg, but the landing message has not been sent yet.
    EXPECT_LT(std::hypot(at.x - egg3.x, at.y - egg3.y), 10.0);
    EXPECT_EQ(landed, 0);
    runner->Wait(0.5);
    EXPECT_EQ(landed, 1);
    // The cell keeps using the same image, so the icon has to return to its own cell, and an alpha
    // of 0 keeps it out of sight there.
    EXPECT_EQ(icon->GetGameObject().Parent(), &cell.GetGameObject()) << "back home, unseen";
    EXPECT_FLOAT_EQ(icon->GetColor().a, 0);
    bingo::MessageCenter::RemoveMsgListener(bingo::SysDefine::MsgType_GoldenEggGotAward, listener);
}

TEST_F(CellViewTest, TheRocketsLineDaubsFiveCellsAFifthOfASecondApartWhetherCalledOrNot) {
    GameManager& round = GameManager::Instance();
    bingo::Card& card = round.m_cardList[0];
    // The row starts empty, and its numbers are taken out of the drawn balls. Each daub counted
    // below must then come from the rocket, without regard to the calls.
    for (int col = 0; col < 5; ++col) {
        Cell* cell = card.GetCell(col, 3);
        cell->Lighten = false;
        std::erase(round.m_outBall, cell->CellId);
    }
    // The lambda counts from the live record at each call, so it can be used between waits.
    const auto daubed = [&] {
        int n = 0;
        for (int col = 0; col < 5; ++col) n += card.GetCell(col, 3)->Lighten ? 1 : 0;
        return n;
    };
    Panel()->CardView(0)->ForceClickCellToRandBingo("row3");
    // No time has passed since the call, so the first cell must be daubed before the method
    // returns.
    EXPECT_EQ(daubed(), 1) << "the first at once";
    std::vector<int> counts;
    // A small shift keeps the later readings from falling on the very moment of a daub. Each wait
    // of 0.3 after it must find exactly one more cell.
    runner->Wait(0.05);
    for (int step = 0; step < 4; ++step) {
        runner->Wait(0.3);
        counts.push_back(daubed());
    }
    EXPECT_EQ(counts, (std::vector<int>{2, 3, 4, 5}));
    const auto& record = card.BingoRecord();
    // A search is used because the daubs may complete other lines too, and those do not matter
    // here.
    EXPECT_NE(std::find(record.begin(), record.end(), "row3"), record.end());
}

TEST_F(CellViewTest, EachBingoCountHasItsBannerAndFanfareAndTheFourthStaysOnTheCard) {
    // Above four the banner and the sound part ways: a count of 7 still shows the animation for
    // four but plays the plain "bingo" sound.
    const struct {
        int count;
        const char* state;
        const char* sound;
    } cases[] = {{1, "BingoAnim1", "bingo"},
                 {2, "BingoAnim2", "bingo2"},
                 {3, "BingoAnim3", "bingo3"},
                 {4, "BingoAnim4", "bingo4"},
                 {7, "BingoAnim4", "bingo"}};
    bingo::LC_Card* card = Panel()->CardView(0);
    rt::GameObject* banners = card->uiAddBingoAnimTo.Get();
    for (const auto& c : cases) {
        TakeEffects();
        // Below four the banner goes away by itself, and from four on it stops on its last
        // picture. The check after the wait of two seconds relies on this split.
        const auto mode = c.count < 4 ? bingo::BingoAnimPlayMode::autoDestroy
                                      : bingo::BingoAnimPlayMode::justStop;
        card->PlayBingoAnim(c.count, mode);
        bingo::BingoAnim* banner =
            banners->Child(banners->ChildCount() - 1).GetComponent<bingo::BingoAnim>();
        EXPECT_EQ(banner->m_animator->CurrentState(), c.state);
        EXPECT_EQ(TakeEffects(), std::vector<std::string>{c.sound});
        runner->Wait(2);
        EXPECT_EQ(banner->GetGameObject().ActiveSelf(), c.count >= 4) << c.count;
    }
}

TEST_F(CellViewTest, BallsShowTheirColumnsPictureLetterAndNumber) {
    // Each column covers fifteen numbers, and the samples sit on the edges: 15 is still B while 16
    // is I, and 60 is still G while 61 is O.
    EXPECT_EQ(bingo::LC_Ball::GetBallIcon(15), "Dynamic/Ball/ball_b");
    EXPECT_EQ(bingo::LC_Ball::GetBallIcon(16), "Dynamic/Ball/ball_i");
    EXPECT_EQ(bingo::LC_Ball::GetBallIcon(45), "Dynamic/Ball/ball_n");
    EXPECT_EQ(bingo::LC_Ball::GetBallIcon(60), "Dynamic/Ball/ball_g");
    EXPECT_EQ(bingo::LC_Ball::GetBallIcon(61), "Dynamic/Ball/ball_o");
    // Calling back() on an empty list is undefined, so the test must stop here if the tray has no
    // balls.
    ASSERT_FALSE(Panel()->TrayBalls().empty());
    const bingo::LC_Ball* newest = Panel()->TrayBalls().back();
    // The last drawn number and the last ball in the tray must be the same ball, so the two lists
    // have to grow in the same order.
    const int number = GameManager::Instance().m_outBall.back();
    EXPECT_EQ(newest->m_uiText->GetText(), std::to_string(number));
    // Subtracting 1 first keeps 15 in the first column: 14 / 15 = 0 gives B, 16 gives 15 / 15 = 1
    // and so I, and 75 gives 74 / 15 = 4, which is O.
    EXPECT_EQ(newest->m_uiLetter->GetText(), std::string(1, "BINGO"[(number - 1) / 15]));
    EXPECT_EQ(newest->m_uiImage->GetSprite()->path, bingo::LC_Ball::GetBallIcon(number));
}

}  // namespace
}  // namespace roundtest
