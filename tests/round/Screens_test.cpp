// The round as the player sees it at 1334 x 750: one, two, four and six cards and the remedy
// with its offers (each with its price on its button) fit the screen without covering the
// tray, the boards or the buttons (the screenshots are written to build/.../round-screens/ to
// be looked at); daubed cells and bingo lines are told apart by brightness, not only by
// colour; a tap shows its mark at once.
#include <filesystem>

#include "engine/Cell.h"
#include "engine/GameManager.h"
#include "platform/sandbox/SandboxPrices.h"
#include "round/GamePanel.h"
#include "round/LC_Card.h"
#include "round/LC_Cell.h"
#include "round/RoundFixture.h"
#include "runtime/core/GameObject.h"
#include "runtime/sdl/Picture.h"
#include "runtime/ui/Text.h"
#include "shop/IAP.h"

namespace roundtest {
namespace {

using bingo::FSM_State;
using bingo::GameManager;

// Half the side of the square measured on a cell: most of the cell (85 x 85 on screen).
constexpr int kHalf = 34;

const std::filesystem::path kShots = std::filesystem::path(BINGO_BINARY_DIR) / "round-screens";

bool Overlap(const rt::Rect& a, const rt::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

double PixelLuminance(const rt::Color& c) {
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

// The mean difference in luminance, pixel by pixel, between two squares of a picture: how far
// apart two cells look in greyscale.
double LuminanceDistance(const rt::Picture& picture, rt::Vec2 a, rt::Vec2 b, int half) {
    double sum = 0;
    int count = 0;
    for (int dy = -half; dy <= half; ++dy) {
        for (int dx = -half; dx <= half; ++dx) {
            const rt::Color ca = picture.At(static_cast<int>(a.x) + dx, static_cast<int>(a.y) + dy);
            const rt::Color cb = picture.At(static_cast<int>(b.x) + dx, static_cast<int>(b.y) + dy);
            sum += std::abs(PixelLuminance(ca) - PixelLuminance(cb));
            ++count;
        }
    }
    return sum / count;
}

// Relative luminance of the mean colour of a square of pixels around a point (pixels, y down).
double Luminance(const rt::Picture& picture, rt::Vec2 centre, int half) {
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(centre.y) - half; y <= static_cast<int>(centre.y) + half; ++y) {
        for (int x = static_cast<int>(centre.x) - half; x <= static_cast<int>(centre.x) + half;
             ++x) {
            sum += PixelLuminance(picture.At(x, y));
            ++count;
        }
    }
    return sum / count;
}

class ScreensTest : public RoundTest {
  protected:
    void Shoot(const std::string& name) {
        std::string whyNot;
        ASSERT_TRUE(runner->Screenshot(kShots / name, &whyNot)) << whyNot;
    }
    rt::Vec2 CellCentre(int card, int col, int row) {
        const rt::Rect r = ScreenRect(CellView(card, col, row)->GetGameObject());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // The shown cards stay on the screen and clear of everything around them.
    void ExpectCardsClear() {
        const std::vector<std::string> around = {
            "GamePanel(Clone)/Tray",      "GamePanel(Clone)/BallsLeft",
            "GamePanel(Clone)/Status",    "Status/Side",
            "GamePanel(Clone)/Powerups",  "GamePanel(Clone)/Remedy",
            "GamePanel(Clone)/BuyRocket", "GamePanel(Clone)/Options",
            "GamePanel(Clone)/End",       "GamePanel(Clone)/Egg",
            "PageSwitch/Switch"};
        const int page = Panel()->CardPageIndex();
        for (int card = 2 * page; card < 2 * page + 2; ++card) {
            bingo::LC_Card* view = Panel()->CardView(card);
            if (!view->GetGameObject().ActiveInHierarchy()) continue;
            const rt::Rect r = ScreenRect(view->GetGameObject());
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.width, 1334);
            EXPECT_LE(r.y + r.height, 750);
            for (const std::string& tail : around) {
                if (const rt::GameObject* other = Find(tail)) {
                    EXPECT_FALSE(Overlap(r, ScreenRect(*other)))
                        << "card " << card << " and " << tail;
                }
            }
        }
    }
};

class CardCounts : public ScreensTest, public ::testing::WithParamInterface<int> {};

TEST_P(CardCounts, TheCardsFitTheScreenClearOfTheTrayTheBoardsAndTheButtons) {
    const int cards = GetParam();
    StartAndReachDraw({cards <= 2 ? 1 : 2, 2, cards, {bingo::ObjectType::EXP}});
    for (int ball = 0; ball < 9; ++ball) {
        ASSERT_TRUE(WaitForBalls(1));
        TapCalledNumbersOnPage();
    }
    runner->Wait(1.0);
    Shoot("round_" + std::to_string(cards) + "_cards.png");
    ExpectCardsClear();
    if (Panel()->CardPageNum() > 1) {
        ShowPage(1);
        Shoot("round_" + std::to_string(cards) + "_cards_page2.png");
        ExpectCardsClear();
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, CardCounts, ::testing::Values(1, 2, 4, 6));

TEST_F(ScreensTest, TheRemedyAndItsOffersFitTheScreen) {
    StartAndReachDraw({2, 2, 6, {}});
    ASSERT_TRUE(WaitForBalls(8));
    TapCalledNumbersOnPage();
    SkipToRemedy();
    runner->Wait(1.2);
    Shoot("remedy.png");
    ExpectCardsClear();
    // Each offer's button says its price, the one the store's sheet will show.
    const auto label = [](const std::string& path) {
        const rt::GameObject* object = Find(path);
        return object ? object->GetComponent<rt::Text>()->GetText() : "(no " + path + ")";
    };
    TapPath("Hatch/ExtraBall");
    runner->Wait(0.3);
    Shoot("remedy_extra_ball_offer.png");
    EXPECT_EQ(label("ExtraBallOffer/Content/Buy/Label"),
              "Get 3 balls  " +
                  bingo::SandboxPrices::PriceOf(bingo::IAP::ProductId_extralBalls).value_or("?"));
    TapPath("ExtraBallOffer/Content/Close");
    TapPath("GamePanel(Clone)/BuyRocket");
    runner->Wait(0.3);
    Shoot("remedy_rocket_offer.png");
    EXPECT_EQ(
        label("RocketOffer/Content/Buy/Label"),
        "Launch!  " + bingo::SandboxPrices::PriceOf(bingo::IAP::ProductId_Rocket).value_or("?"));
}

TEST_F(ScreensTest, DaubedCellsAndBingoLinesDifferInBrightnessNotOnlyInColour) {
    StartAndReachDraw({1, 1, 2, {}});
    GameManager& round = GameManager::Instance();
    // Card 0: row 1 made a bingo; card 1: cells daubed here and there, no line.
    Panel()->CardView(0)->ForceClickCellToRandBingo("row1");
    bingo::LC_Card* other = Panel()->CardView(1);
    for (const int q : {0, 6, 13, 19}) other->CellAt(q)->OnForceClick();
    runner->Wait(2.5);
    ASSERT_EQ(round.m_cardList[0].GetBingoCount(), 1);
    ASSERT_EQ(round.m_cardList[1].GetBingoCount(), 0);
    const rt::Picture picture = runner->DrawAndCapture();
    Shoot("daubs_and_bingo.png");

    // Plain cells that are neither daubed nor hold an object, daubed ones, and the line's
    // (outside the middle column and row, which keep their numbers on their marks).
    std::vector<rt::Vec2> plain, daubed, line;
    for (int q = 0; q < 25; ++q) {
        const int col = q / 5, row = q % 5;
        if (col == 2 || row == 2) continue;
        const bingo::Cell* cell = round.m_cardList[1].GetCell(col, row);
        if (cell->Lighten) daubed.push_back(CellCentre(1, col, row));
        if (!cell->Lighten && cell->ObjType == bingo::ObjectType::None) {
            plain.push_back(CellCentre(1, col, row));
        }
    }
    for (const int col : {0, 1, 3, 4}) line.push_back(CellCentre(0, col, 1));
    ASSERT_FALSE(plain.empty());
    ASSERT_FALSE(daubed.empty());
    const auto mean = [&](const std::vector<rt::Vec2>& cells) {
        double sum = 0;
        for (const rt::Vec2 at : cells) sum += Luminance(picture, at, kHalf);
        return sum / static_cast<double>(cells.size());
    };
    const auto apart = [&](const std::vector<rt::Vec2>& a, const std::vector<rt::Vec2>& b) {
        double sum = 0;
        for (const rt::Vec2 x : a) {
            for (const rt::Vec2 y : b) sum += LuminanceDistance(picture, x, y, kHalf);
        }
        return sum / static_cast<double>(a.size() * b.size());
    };
    // A daub darkens its cell; a bingo line's mark looks unlike both, in greyscale.
    EXPECT_GT(mean(plain) - mean(daubed), 0.15) << mean(plain) << " / " << mean(daubed);
    // Two plain cells differ only by their numbers.
    const double numbersOnly = apart(plain, plain);
    EXPECT_GT(apart(line, plain), std::max(0.12, 3 * numbersOnly));
    EXPECT_GT(apart(line, daubed), std::max(0.12, 3 * numbersOnly));
}

TEST_F(ScreensTest, ATapOnACalledNumberShowsItsMarkInTheNextDrawnFrame) {
    StartAndReachDraw({1, 1, 1, {}});
    bingo::LC_Cell* cell = CellView(0, 0, 0);
    cell->Record()->ObjType = bingo::ObjectType::None;
    cell->FillWithData(0);
    GameManager::Instance().m_outBall.push_back(cell->Record()->CellId);
    const rt::Picture shown = runner->DrawAndCapture();
    // Where things are on the screen is known once the screen has been drawn.
    const rt::Vec2 centre = CellCentre(0, 0, 0);
    const double before = Luminance(shown, centre, kHalf);
    TapPath(cell->GetGameObject().Path());
    const double after = Luminance(runner->DrawAndCapture(), centre, kHalf);
    EXPECT_GT(before - after, 0.15) << before << " -> " << after;
}

}  // namespace
}  // namespace roundtest
