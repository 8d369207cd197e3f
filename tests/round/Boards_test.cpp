// The boards around the cards: the ball tray, the card pages and their switcher, the third
// page's automatic daub, the powerup charge bar and the status panel.
#include <algorithm>

#include "engine/Cell.h"
#include "engine/GameManager.h"
#include "round/CellNumber.h"
#include "round/GamePanel.h"
#include "round/LC_Ball.h"
#include "round/LC_Card.h"
#include "round/LC_Cell.h"
#include "round/RoundFixture.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/Toggle.h"
#include "runtime/ui/ToggleGroup.h"

namespace roundtest {
namespace {

using bingo::FSM_State;
using bingo::GameManager;
using bingo::ObjectType;

// Counts the lit cells of one card by walking its 25 squares, with q split into q / 5 and q % 5.
// The flag adds 0 or 1. A card nobody has daubed does not report 0 but 1, as the five-card test
// shows, so tests compare with an earlier count or with 1.
int Daubed(int card) {
    int n = 0;
    for (int q = 0; q < 25; ++q) {
        n += GameManager::Instance()
                 .m_cardList[static_cast<size_t>(card)]
                 .GetCell(q / 5, q % 5)
                 ->Lighten;
    }
    return n;
}

using BoardsTest = RoundTest;

TEST_F(BoardsTest, TheNewestBallSitsAtTheHatchAndTheSixBeforeItInTheSlotsOldestLast) {
    StartAndReachDraw({1, 1, 1, {}});
    // More than seven balls must be out, so that the tray has had to let go of its oldest.
    ASSERT_TRUE(WaitForBalls(8));
    runner->Wait(1.0);  // the last roll has ended
    const std::vector<bingo::LC_Ball*> tray = Panel()->TrayBalls();
    ASSERT_EQ(tray.size(), 7u);
    const std::vector<int32_t>& drawn = GameManager::Instance().m_outBall;
    // PositionIndex counts back from the hatch: the newest ball has 0 and the oldest of the seven
    // has 6. The hatch takes the first index, so index 6 belongs to Slot5. The numbers are matched
    // against the last seven entries of the draw list in the same order.
    for (size_t i = 0; i < tray.size(); ++i) {
        // Oldest first: the ball drawn 7th from last is in slot 5, the newest at the hatch.
        EXPECT_EQ(tray[i]->PositionIndex, static_cast<int>(tray.size() - 1 - i));
        EXPECT_EQ(tray[i]->m_uiText->GetText(),
                  std::to_string(drawn[drawn.size() - tray.size() + i]));
    }
    const rt::Vec3 oldest = tray.front()->GetGameObject().Transform().Position();
    const rt::Vec3 slot5 = Find("Tray/Slot5")->Transform().Position();
    EXPECT_NEAR(oldest.x, slot5.x, 0.5);
    EXPECT_NEAR(oldest.y, slot5.y, 0.5);
    // A ball is larger at the hatch, at 0.9, and shrinks to 0.7 by the time it rests in the last
    // slot.
    EXPECT_NEAR(tray.front()->GetGameObject().Transform().LocalScale().x, 0.7f, 1e-4);
    EXPECT_NEAR(tray.back()->GetGameObject().Transform().LocalScale().x, 0.9f, 1e-4);

    // The called-number board lights exactly the drawn numbers.
    for (int k = 0; k < 75; ++k) {
        // The board is indexed from 0 while the balls are numbered from 1, so entry k stands for
        // ball k + 1. Comparing both ways also catches a number lit without being drawn.
        const bool called = std::find(drawn.begin(), drawn.end(), k + 1) != drawn.end();
        EXPECT_EQ(Panel()->SubStatusOfCellNumber[static_cast<size_t>(k)]->Lighten(), called)
            << k + 1;
    }
}

TEST_F(BoardsTest, OneCardIsCentredOnItsOnlyPageWithoutSwitcherAndIsNotDaubedForThePlayer) {
    StartAndReachDraw({1, 1, 1, {}});
    EXPECT_EQ(Panel()->CardPageNum(), 1);
    EXPECT_EQ(Find("PageSwitch/Switch"), nullptr) << "no switcher with one page";
    EXPECT_FLOAT_EQ(Panel()->CardView(0)->GetGameObject().Transform().LocalPosition().x, 0);
    EXPECT_FALSE(Panel()->CardView(1)->GetGameObject().ActiveSelf());
    const int daubed = Daubed(0);
    ASSERT_TRUE(WaitForBalls(6));
    EXPECT_EQ(Daubed(0), daubed);
}

TEST_F(BoardsTest, FiveCardsMakeThreePagesAndTheThirdDaubsItselfAfterEveryBall) {
    // The third value is the number of cards. With two to a page, five cards fill two pages and
    // leave card index 4 alone on the third.
    StartAndReachDraw({2, 2, 5, {}});
    EXPECT_EQ(Panel()->CardPageNum(), 3);
    ASSERT_TRUE(WaitForBalls(10));
    GameManager& round = GameManager::Instance();
    for (int q = 0; q < 25; ++q) {
        const bingo::Cell* cell = round.m_cardList[4].GetCell(q / 5, q % 5);
        // The check runs one way only: a drawn number must be lit, but a lit cell need not have
        // been drawn. Once the card is locked by its bingo limit, later balls are no longer
        // required to daub it.
        if (!round.IsLockBingoLimit(4) && round.IsExistBall(cell->CellId)) {
            EXPECT_TRUE(cell->Lighten) << q;
        }
    }
    EXPECT_EQ(Daubed(0), 1) << "the player's own cards wait for the player";
}

TEST_F(BoardsTest, ThePageSwitcherWrapsOnATapAndASwipeMovesOnePageWithoutWrapping) {
    StartAndReachDraw({2, 2, 6, {}});
    rt::GameObject* pages = Find("Cards/CardPages");
    const auto pageY = [&] { return pages->Transform().AnchoredPosition().y; };
    TapPath("PageSwitch/Switch");
    // The slide takes time, so the position is read only after this wait. Each page is 1000 units
    // high, which puts page index 1 at y 1000.
    runner->Wait(0.35);
    EXPECT_EQ(Panel()->CardPageIndex(), 1);
    EXPECT_FLOAT_EQ(pageY(), 1000);
    TapPath("PageSwitch/Switch");
    // The second tap comes without waiting for the slide of the first, and both must count: the
    // index goes from 1 to 2 and then back to 0.
    TapPath("PageSwitch/Switch");
    runner->Wait(0.35);
    EXPECT_EQ(Panel()->CardPageIndex(), 0) << "the third tap wraps to the first page";
    EXPECT_FLOAT_EQ(pageY(), 0);

    // A swipe up anywhere shows the next page; a swipe down from the first shows nothing new.
    const auto swipe = [&](float fromY, float toY) {
        // Press and release go into separate frames at the same x, so the vertical distance alone
        // makes the swipe. The last wait lets the page settle before the next one begins.
        runner->GetEngine().Input().pointer.push_back(
            {rt::PointerEvent::Type::Down, {700, fromY}, 0});
        runner->Step();
        runner->GetEngine().Input().pointer.push_back({rt::PointerEvent::Type::Up, {700, toY}, 0});
        runner->Step();
        runner->Wait(0.35);
    };
    swipe(200, 400);
    EXPECT_EQ(Panel()->CardPageIndex(), 1);
    swipe(400, 300);
    EXPECT_EQ(Panel()->CardPageIndex(), 1) << "shorter than 150 is no swipe";
    // Two swipes down of 200 each: the first goes from page index 1 to 0, and the second has no
    // page to go to and must not wrap to the last.
    swipe(400, 200);
    swipe(400, 200);
    EXPECT_EQ(Panel()->CardPageIndex(), 0);
}

TEST_F(BoardsTest, ThePowerupBarFiresOnePowerupEveryEightBallsAndStaysEmptyWhenNoneWaits) {
    StartAndReachDraw({1, 1, 2, {ObjectType::LightenOneCell, ObjectType::EXP, ObjectType::Coin}});
    GameManager& round = GameManager::Instance();
    // The rest of the test counts balls from this pick. Balls 2 to 4 charge the bar and ball 5
    // fires the first powerup; the next ones fire at balls 13 and 21, eight apart.
    EXPECT_EQ(Panel()->PowerupsBoardStep(), 1) << "the first ball picked the first powerup";
    const int daubed0 = Daubed(0);
    const int daubed1 = Daubed(1);
    ASSERT_TRUE(WaitForBalls(3));
    EXPECT_EQ(round.m_powerups.size(), 3u) << "three balls charge the bar";
    ASSERT_TRUE(WaitForBalls(1));
    EXPECT_EQ(round.m_powerups.size(), 2u) << "the fourth after the pick fires it";
    // The player daubs nothing in this test, so the extra cell on each card comes from the
    // powerup. It works on both cards of the page, not on one of them.
    EXPECT_EQ(Daubed(0), daubed0 + 1);
    EXPECT_EQ(Daubed(1), daubed1 + 1);
    ASSERT_TRUE(WaitForBalls(7));
    EXPECT_EQ(round.m_powerups.size(), 2u) << "nothing more before the thirteenth ball";
    ASSERT_TRUE(WaitForBalls(1));
    EXPECT_EQ(round.m_powerups, std::vector<ObjectType>{ObjectType::Coin})
        << "the EXP powerup went onto both cards of the page (one taken per card placed)";
    int placed = 0;
    for (int card = 0; card < 2; ++card) {
        for (int q = 0; q < 25; ++q) {
            placed += round.m_cardList[static_cast<size_t>(card)].GetCell(q / 5, q % 5)->ObjType ==
                      ObjectType::EXP;
        }
    }
    // This asks for at least two, so an EXP cell that came onto a card in some other way would not
    // fail the test.
    EXPECT_GE(placed, 2);
    ASSERT_TRUE(WaitForBalls(8));
    EXPECT_TRUE(round.m_powerups.empty());
    // Three balls drain the bar, the next finds nothing waiting and the bar stays at rest.
    ASSERT_TRUE(WaitForBalls(5));
    // Ball 26 is out by now. The bar was empty by ball 24 and found nothing at ball 25, so the
    // last ball shows that it does not start charging again.
    EXPECT_EQ(Panel()->PowerupsBoardStep(), 0) << "stays at rest with nothing waiting";
    EXPECT_FLOAT_EQ(Panel()->PowerupsTimeProcess(), 0);
    EXPECT_NE(Find("Powerups/Note"), nullptr);
}

TEST_F(BoardsTest, TheStatusPanelSlidesAwayAndBackAndSwitchesBetweenItsBoards) {
    StartAndReachDraw({1, 1, 1, {}});
    TapPath("Status/Side");
    // The wait outlasts the slide, so the second tap meets a panel at rest. The same button hides
    // the panel and brings it back.
    runner->Wait(0.6);
    EXPECT_FALSE(Panel()->StatusOnShow());
    TapPath("Status/Side");
    runner->Wait(0.6);
    EXPECT_TRUE(Panel()->StatusOnShow());

    TapPath("Status/Next");
    runner->Wait(0.6);
    EXPECT_EQ(Panel()->SubStatusIndex(), 1);
    // Dots are named from 1 and boards indexed from 0, so board index 1 lights uiDot2. Tapping
    // Dot1 then goes straight to board index 0, which rests at x 0 when shown.
    EXPECT_TRUE(Panel()->uiDot2->IsOn());
    TapPath("Status/Dots/Dot1");
    runner->Wait(0.6);
    EXPECT_EQ(Panel()->SubStatusIndex(), 0);
    EXPECT_FLOAT_EQ(Find("Boards/Called")->Transform().LocalPosition().x, 0);
}

}  // namespace
}  // namespace roundtest
