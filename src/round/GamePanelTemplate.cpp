// "Prefabs/GamePanel": the round screen at 1334 x 750. The cards take the middle and the right
// (two to a page, pages 1000 units apart behind a window); the status panel with the called
// numbers and the score sits on the left above the powerup board; the ball tray, the buttons,
// the golden egg and the balls left run along the top. The remedy's clock takes the powerup
// board's place and the rocket button the status panel's.
#include <array>
#include <cmath>
#include <string>

#include "round/CellNumber.h"
#include "round/GamePanel.h"
#include "round/HatchBallLighting.h"
#include "round/LC_Card.h"
#include "round/RoundAnimations.h"
#include "round/RoundArt.h"
#include "round/RoundTemplates.h"
#include "round/SwinpCard.h"
#include "round/SwitchPage.h"
#include "runtime/core/Animator.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/RectMask2D.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/Toggle.h"
#include "runtime/ui/ToggleGroup.h"
#include "shell/UT_Helper.h"
#include "shell/startup/UiKit.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

using namespace uikit;
namespace cl = card_layout;

using round_art::kInk;
using round_art::kOutline;
// Used for words on the dark pieces: the powerup note, the remedy hint and the body text of an
// offer.
const rt::Color kWordsOnDark = Hex(0xf3ecff);
// Indexed by column, 0 to 4, in step with kLetterInk. The letters also go into the names of the
// letter objects, on the cards and on the called-number board alike.
constexpr std::array<const char*, 5> kLetters{"B", "I", "N", "G", "O"};
// The column letters in dark ink of their own colour, on the coloured letter tiles.
constexpr std::array<unsigned, 5> kLetterInk{0x7a1018, 0x805400, 0x105e26, 0x0e4080, 0x6e1058};

// Where things sit, in canvas units from the screen's centre (y upwards).
constexpr rt::Vec2 kCardWindow{132.5f, -75};
// Around its centre at (132.5, -75) the window spans x -345 to 610 and y -375 to 225, so it
// reaches the bottom edge of the 750-high screen. Each page has this same size.
constexpr rt::Vec2 kCardWindowSize{955, 600};
// Measured from the page's centre, not the screen's: the two cards stand at -231.5 and 231.5,
// which is -99 and 364 on the screen.
constexpr float kCardX = 231.5f;
constexpr float kCardY = -4;
constexpr rt::Vec2 kStatus{-518, 26};
// The panel is 278 wide, so here its right edge is at -808 + 139 = -669, just past the screen's
// left edge at -667. The side tab reaches further right and stays in view.
constexpr rt::Vec2 kStatusHidden{-808, 26};
// Must exceed the 250 width of the boards' window. A board shifted by 262 starts at 262 - 125 =
// 137, beyond the window's edge at 125, so the mask hides it completely.
constexpr float kSubBoardHideX = 262;
constexpr rt::Vec2 kPowerups{-513, -299};
// Nearly the same spot as the powerup board, and the two overlap, so they are not meant to be
// active together.
constexpr rt::Vec2 kRemedy{-513, -301};
constexpr rt::Vec2 kRocketButton{-512, 20};
constexpr rt::Vec2 kTray{111, 291};
// Slot 0 is the one next to the hatch; the others step left by 96, which leaves 6 units between
// slots 90 wide. The array takes its length from GamePanel: if _showBallPosNum grew without new
// values here, the added slots would be zero and land at the tray's centre.
constexpr std::array<float, GamePanel::_showBallPosNum> kSlotX{158, 62, -34, -130, -226, -322};
constexpr float kHatchX = 282;
constexpr rt::Vec2 kBallsLeft{578, 292};
constexpr rt::Vec2 kOptions{-615, 327};
constexpr rt::Vec2 kEnd{-527, 327};
constexpr rt::Vec2 kEgg{-425, 320};
// With a width of 72 the switch ends at 631 + 36 = 667, flush with the right edge of the screen.
constexpr rt::Vec2 kPageSwitch{631, -35};
constexpr rt::Vec2 kCountdownAt{132, -40};
// The centre of the flight's end lies beyond the right edge at 667. The rocket picture is 420
// wide, so its left edge stops at 610, still in view; DoBuyRocket switches the object off when the
// tween completes.
constexpr rt::Vec2 kRocketAim{820, 60};

using Handler = void (GamePanel::*)();

// The listener keeps a Ref and looks the panel up at each tap, so a tap that finds no panel does
// nothing instead of calling through a dangling pointer.
void Bind(rt::Button& button, GamePanel& panel, Handler handler) {
    button.onClick.AddListener([ref = rt::Ref<GamePanel>(&panel), handler] {
        if (GamePanel* target = ref.Get()) (target->*handler)();
    });
}

// ---- cards --------------------------------------------------------------------------------------

void BuildCard(rt::GameObject& page, GamePanel& panel, int index) {
    // Even indices go left, odd ones right: cards 2 and 3 are the left and right card of page 1.
    const float x = index % 2 == 0 ? -kCardX : kCardX;
    rt::GameObject& object = Centered(page, "Card" + std::to_string(index),
                                      {cl::kCardWidth, cl::kCardHeight}, {x, kCardY});
    LC_Card& card = object.AddComponent<LC_Card>();
    // The same index picks the card's entry in uiCardArray below; the rocket code also addresses
    // cards by it, so the numbering must run through the pages without gaps.
    card.Index = index;

    // The letters are children of the frame, so whatever is done to uiBg, such as hiding or moving
    // it, takes them along.
    rt::GameObject& frame = Stretched(object, "Frame");
    NoTap(PictureAtSize(frame, round_art::kCardFrame));
    for (int c = 0; c < 5; ++c) {
        Caption(Centered(frame, std::string("Letter_") + kLetters[static_cast<size_t>(c)],
                         {cl::kLetterDisc, cl::kLetterDisc}, {cl::CellOffset(c), cl::kLetterY}),
                kLetters[static_cast<size_t>(c)], cl::kLetterFont,
                Hex(kLetterInk[static_cast<size_t>(c)]), rt::TextAnchor::MiddleCenter,
                cl::kLetterFace);
    }
    card.uiBg = frame.Handle();
    // Left empty here: the template supplies just the 5 by 5 area for the cells, and the object at
    // line's end serves as their parent.
    card.uiAddCellBoardTo =
        Centered(object, "Cells", {5 * cl::kCell, 5 * cl::kCell}, {0, cl::kGridCentreY}).Handle();

    // Comes after the frame and the cells so that it lies over both. It starts inactive, because a
    // fresh card is not locked.
    rt::GameObject& lock = Stretched(object, "Lock");
    NoTap(PictureAtSize(lock, round_art::kCardLock));
    Caption(Centered(lock, "Caption", {320 * cl::kScale, 60 * cl::kScale},
                     {0, (320 - 487) * cl::kScale}),
            "MAX BINGOS", 29);
    lock.SetActive(false);
    card.uiGmObjLock = lock.Handle();
    card.uiAddBingoAnimTo = Centered(object, "Banners", {10, 10}, {0, cl::kGridCentreY}).Handle();
    // The array needs room for two cards per page. PurchaseStillLanding walks it to find a card
    // still daubing, so a card left out here would not hold back the end of the round.
    panel.uiCardArray[static_cast<size_t>(index)] = rt::Ref<LC_Card>(&card);
}

void BuildCards(rt::GameObject& root, GamePanel& panel) {
    // The mask sits on the window while the pages hang from a separate child. Moving CardPages
    // therefore scrolls every page at once and leaves the clipping area where it is.
    rt::GameObject& window = Centered(root, "Cards", kCardWindowSize, kCardWindow);
    window.AddComponent<rt::RectMask2D>();
    rt::GameObject& pages = Stretched(window, "CardPages");
    panel.uiTransCardPages = pages.Handle();
    // Pages are stacked downwards. Page 1 is centred 1000 below page 0, so its top is at -700
    // while the window ends at -300, and nothing of it shows. Page p holds cards 2p and 2p + 1;
    // DoBuyRocket computes the first card as _cardNumPerPage * _cardPageIndex, so that constant
    // has to match the two cards built here.
    for (int p = 0; p < GamePanel::_cardPageMaxNum; ++p) {
        rt::GameObject& page = Centered(pages, "Page" + std::to_string(p), kCardWindowSize,
                                        {0, -GamePanel::kPageHeight * static_cast<float>(p)});
        BuildCard(page, panel, 2 * p);
        BuildCard(page, panel, 2 * p + 1);
    }
}

// ---- the status panel ---------------------------------------------------------------------------

void BuildCalledNumbers(rt::GameObject& boards, GamePanel& panel) {
    rt::GameObject& board = Centered(boards, "Called", {250, 430});
    NoTap(PictureAtSize(board, round_art::kNumberBoard));
    for (int c = 0; c < 5; ++c) {
        Caption(Centered(board, std::string("Letter_") + kLetters[static_cast<size_t>(c)], {44, 36},
                         {-100.0f + 50.0f * static_cast<float>(c), 195}),
                kLetters[static_cast<size_t>(c)], 24, Hex(kLetterInk[static_cast<size_t>(c)]),
                rt::TextAnchor::MiddleCenter, cl::kLetterFace);
    }
    // Fifteen numbers to a column, filled from the top. For k = 37 the column is 2 (N), the row 7,
    // the place (0, -20) and the text "38". Row 14 is centred at -202 and its cell ends at -215,
    // exactly the bottom of the 430-high board, so a taller row would spill over.
    for (int k = 0; k < GamePanel::kCalledNumbers; ++k) {
        const int c = k / 15;
        const int r = k % 15;
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "N" + text here.
        std::string name = "N";
        // The prefix is the same in all columns and does not name the letter: number 1, in the B
        // column, is "N1". The name and the text count from 1, while the array counts from 0, so
        // number n is found at n - 1.
        name += std::to_string(k + 1);
        rt::GameObject& entry = Centered(
            board, name, {48, 26},
            {-100.0f + 50.0f * static_cast<float>(c), 162.0f - 26.0f * static_cast<float>(r)});
        // Added before the text, so the digits stay readable on top of the lit mark once it is
        // switched on.
        rt::GameObject& lit = Stretched(entry, "Lit");
        NoTap(PictureAtSize(lit, round_art::kNumberLit));
        lit.SetActive(false);
        rt::Text& text = Caption(Stretched(entry, "Text"), std::to_string(k + 1), 18,
                                 rt::Color::White(), rt::TextAnchor::MiddleCenter, kBodyFont);
        CellNumber& number = entry.AddComponent<CellNumber>();
        // Both are zero-based, as in the layout above.
        number.Col = c;
        number.Row = r;
        number.uiTextNumber = rt::Ref<rt::Text>(&text);
        number.uiLitMark = lit.Handle();
        panel.SubStatusOfCellNumber[static_cast<size_t>(k)] = rt::Ref<CellNumber>(&number);
    }
    // Called numbers are sub-board 0 and the score is sub-board 1. At the start board 0 is in
    // view, which agrees with Dot1 being the one switched on in BuildStatus.
    panel.m_uiTransStatusSubBoard[0] = board.Handle();
}

void BuildScore(rt::GameObject& boards, GamePanel& panel) {
    // Starts to the right of the boards' window, clipped by its mask, until the panel slides it
    // in.
    rt::GameObject& board = Centered(boards, "Score", {250, 430}, {kSubBoardHideX, 0});
    NoTap(PictureAtSize(board, round_art::kScoreBoard));
    for (int i = 0; i < GamePanel::subStatusOfScoreItemNum; ++i) {
        rt::Text& text = Caption(Centered(board, "Score" + std::to_string(i), {160, 42},
                                          {29, 170.0f - 70.0f * static_cast<float>(i)}),
                                 "0", 26);
        panel.uiTextSubStatusScoreNum[static_cast<size_t>(i)] = rt::Ref<rt::Text>(&text);
    }
    panel.m_uiTransStatusSubBoard[1] = board.Handle();
}

rt::Toggle& BuildDot(rt::GameObject& dots, rt::ToggleGroup& group, const std::string& name,
                     float x) {
    // The off picture belongs to the dot itself and stays tappable; the on picture lies over it as
    // the toggle's check graphic and passes taps through to it.
    rt::GameObject& object = Centered(dots, name, {28, 28}, {x, 0});
    PictureAtSize(object, round_art::kDotOff);
    rt::Image& on = NoTap(PictureAtSize(Stretched(object, "On"), round_art::kDotOn));
    rt::Toggle& toggle = object.AddComponent<rt::Toggle>();
    toggle.SetCheckGraphic(&on);
    toggle.SetGroup(&group);
    return toggle;
}

void BuildStatus(rt::GameObject& root, GamePanel& panel) {
    rt::GameObject& status = Centered(root, "Status", {278, 498}, kStatus);
    NoTap(PictureAtSize(status, round_art::kStatusPanel));
    panel.uiTransStatus = status.Handle();
    rt::GameObject& boards = Centered(status, "Boards", {250, 430}, {0, 20});
    boards.AddComponent<rt::RectMask2D>();
    BuildCalledNumbers(boards, panel);
    BuildScore(boards, panel);

    rt::GameObject& dots = Centered(status, "Dots", {60, 28}, {0, -221});
    // The group ties the two dots together so that one is on at a time, like the sub-board in
    // view.
    rt::ToggleGroup& group = dots.AddComponent<rt::ToggleGroup>();
    rt::Toggle& dot1 = BuildDot(dots, group, "Dot1", -14);
    rt::Toggle& dot2 = BuildDot(dots, group, "Dot2", 14);
    // Set silently and before the listeners are added, so building the panel does not run
    // OnToggleValueChange on a panel that is still half wired.
    dot1.SetIsOnWithoutNotify(true);
    panel.uiDot1 = rt::Ref<rt::Toggle>(&dot1);
    panel.uiDot2 = rt::Ref<rt::Toggle>(&dot2);
    // The new value is dropped: OnToggleValueChange takes no argument and has to read the dots
    // itself.
    for (rt::Toggle* dot : {&dot1, &dot2}) {
        dot->onValueChanged.AddListener([ref = rt::Ref<GamePanel>(&panel)](bool) {
            if (GamePanel* target = ref.Get()) target->OnToggleValueChange();
        });
    }
    Bind(Button(status, "Prev", {51, 51}, {-101, -221}, round_art::kArrowLeft, "", 0), panel,
         &GamePanel::OnClickPrevStatusBtn);
    Bind(Button(status, "Next", {51, 51}, {101, -221}, round_art::kArrowRight, "", 0), panel,
         &GamePanel::OnClickNextStatusBtn);
    // A child of the status panel, so it travels with it. With the panel hidden, the tab's centre
    // is at -808 + 161 = -647 and its right edge at -619, which leaves 48 units on the screen to
    // tap and bring the panel back.
    rt::Button& side = Button(status, "Side", {56, 120}, {161, -1}, round_art::kStatusTab, "", 0);
    Bind(side, panel, &GamePanel::OnClickSideBtn);
    panel.uiTransStatusTab = side.GetGameObject().Handle();
    // Hangs from the root and not from the status panel: as a child it would move along with the
    // panel, and the target would never be reached.
    panel.uiTransStatusHidePos = Centered(root, "StatusHidden", {10, 10}, kStatusHidden).Handle();
}

// ---- the powerup board and the remedy -----------------------------------------------------------

void BuildPowerups(rt::GameObject& root, GamePanel& panel) {
    rt::GameObject& board = Centered(root, "Powerups", {300, 140}, kPowerups);
    NoTap(PictureAtSize(board, round_art::kPowerupBoard));
    panel.uiTransPowerupsBoard = board.Handle();
    constexpr rt::Vec2 kSocket{-80, 0};
    panel.uiTransPowerupsEmptyIcon =
        NoTap(PictureAtSize(Centered(board, "Empty", {90, 90}, kSocket), round_art::kPowerupEmpty))
            .GetGameObject()
            .Handle();
    // Eight sparks stand on a circle of radius 56 around the socket, 45 degrees apart; spark 2, at
    // a quarter turn, is at (0, 56). They share one parent, so a single switch shows or hides the
    // whole ring.
    rt::GameObject& sparkle = Centered(board, "Sparkle", {130, 130}, kSocket);
    constexpr int kSparks = 8;
    for (int i = 0; i < kSparks; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kSparks;
        NoTap(PictureAtSize(Centered(sparkle, "Spark" + std::to_string(i), {28, 28},
                                     {56 * std::cos(angle), 56 * std::sin(angle)}),
                            round_art::kSpark));
    }
    panel.uiPowerupsParticle = rt::Ref<rt::Animator>(&AddPowerupsSparkleAnimator(sparkle));
    sparkle.SetActive(false);
    // The image has no picture yet, so it stays inactive until there is a powerup to show in the
    // socket.
    rt::Image& icon = NoTap(Centered(board, "Icon", {90, 90}, kSocket).AddComponent<rt::Image>());
    icon.GetGameObject().SetActive(false);
    panel.uiImgPowerupsIcon = rt::Ref<rt::Image>(&icon);

    rt::GameObject& bar = Centered(board, "Bar", {148, 26}, {60, -35});
    rt::Image& fill = NoTap(PictureAtSize(Stretched(bar, "Fill"), round_art::kPowerupBarFill));
    fill.SetType(rt::Image::Type::Filled);
    fill.SetFillMethod(rt::Image::FillMethod::Horizontal);
    // Set by hand because the fill otherwise follows the slider's change event, and nothing has
    // changed yet.
    fill.SetFillAmount(0);
    rt::Slider& slider = bar.AddComponent<rt::Slider>();
    // The bar shows the charge; the player does not drag it.
    slider.SetInteractable(false);
    // The slider's value goes to the fill unscaled, so the slider must run over the same 0 to 1
    // range as a fill amount.
    slider.onValueChanged.AddListener([ref = rt::Ref<rt::Image>(&fill)](float value) {
        if (rt::Image* image = ref.Get()) image->SetFillAmount(value);
    });
    panel.uiSliderPowerups = rt::Ref<rt::Slider>(&slider);
    rt::Text& note = Caption(Centered(board, "Note", {148, 58}, {60, 17}), "No power-ups", 19,
                             kWordsOnDark, rt::TextAnchor::MiddleCenter, kBodyFont);
    panel.uiTransNoPowerupsNote = note.GetGameObject().Handle();
}

void BuildRemedy(rt::GameObject& root, GamePanel& panel) {
    // The whole clock panel is one button, so a tap anywhere on it reaches OnclickRemedyTimeLeft.
    rt::Button& clock = Button(root, "Remedy", {300, 120}, kRemedy, round_art::kRemedyPanel, "", 0);
    Bind(clock, panel, &GamePanel::OnclickRemedyTimeLeft);
    rt::GameObject& remedy = clock.GetGameObject();
    // Initial text; the panel rewrites it through uiTextRemedyTime.
    rt::Text& time = Caption(Centered(remedy, "Time", {176, 72}, {44, 0}), "00:45", 44);
    panel.uiTextRemedyTime = rt::Ref<rt::Text>(&time);
    // The hint stands over the stage's own backdrop, bright sky or sand: a dark band keeps it
    // readable on every stage.
    rt::GameObject& hint = Centered(remedy, "Hint", {272, 30}, {0, 80});
    Fill(hint, rt::Color{0.09f, 0.05f, 0.19f, 0.78f}).SetRaycastTarget(false);
    Caption(Stretched(hint, "Words"), "Last chance! Tap to finish", 19, kWordsOnDark,
            rt::TextAnchor::MiddleCenter, kBodyFont);
    remedy.SetActive(false);
    panel.uiTransRemedy = remedy.Handle();

    rt::Button& rocket =
        Button(root, "BuyRocket", {230, 110}, kRocketButton, round_art::kRocketButton, "", 0);
    Caption(Centered(rocket.GetGameObject(), "Words", {112, 58}, {45, 4}), "Rocket", 28);
    Bind(rocket, panel, &GamePanel::OnClickOpenRocketIntroduce);
    // Starts hidden, and DoBuyRocket hides it again once the rocket is granted.
    rocket.GetGameObject().SetActive(false);
    panel.uiBtnBuyRocket = rocket.GetGameObject().Handle();
}

// ---- along the top
// --------------------------------------------------------------------------------

void BuildTopRow(rt::GameObject& root, GamePanel& panel) {
    Bind(Button(root, "Options", {84, 84}, kOptions, round_art::kButtonOptions, "", 0), panel,
         &GamePanel::OnClickOption);
    Bind(Button(root, "End", {84, 84}, kEnd, round_art::kButtonEnd, "", 0), panel,
         &GamePanel::OnClickEndGame);
    rt::Button& egg = Button(root, "Egg", {100, 110}, kEgg, round_art::kEggIcon, "", 0);
    Bind(egg, panel, &GamePanel::OnClickEgg);
    panel.uiTransEgg = egg.GetGameObject().Handle();
    // Coins land on the egg's middle, a little above the picture's centre.
    panel.uiTransEggAim = Centered(egg.GetGameObject(), "Aim", {10, 10}, {0, 3}).Handle();

    rt::GameObject& tray = Centered(root, "Tray", {760, 160}, kTray);
    NoTap(PictureAtSize(tray, round_art::kBallTray));
    // Slot handles are stored in the order of kSlotX, so index 0 in uiTransShowBallPos is the
    // place beside the hatch.
    for (size_t k = 0; k < kSlotX.size(); ++k) {
        panel.uiTransShowBallPos[k] =
            Centered(tray, "Slot" + std::to_string(k), {90, 90}, {kSlotX[k], 0}).Handle();
    }
    rt::GameObject& hatch = Centered(tray, "Hatch", {132, 132}, {kHatchX, 0});
    panel.uiTransHatchPoint = hatch.Handle();
    rt::GameObject& light = Centered(hatch, "HatchLight", {240, 240});
    NoTap(PictureAtSize(light, round_art::kHatchLight));
    // The light is 240 wide around a hatch of 132 and spills over its neighbours, so the group
    // lets taps pass through to whatever lies beneath.
    light.AddComponent<rt::CanvasGroup>().SetBlocksRaycasts(false);
    // Added before the animator, which is handed this component by reference.
    HatchBallLighting& relay = light.AddComponent<HatchBallLighting>();
    AddHatchLightingAnimator(light, relay);
    panel.uiTransHatchLighting = light.Handle();

    rt::GameObject& left = Centered(root, "BallsLeft", {170, 70}, kBallsLeft);
    NoTap(PictureAtSize(left, round_art::kBallsLeft));
    // The "29" is just initial text; DoBuyExtraBall, for one, replaces it with the round's
    // HatchBallLeftNum.
    panel.uiTextBallLeft =
        rt::Ref<rt::Text>(&Caption(Centered(left, "Count", {86, 38}, {26, -1}), "29", 30));
}

void BuildPageSwitch(rt::GameObject& root, GamePanel& panel) {
    rt::GameObject& object = Centered(root, "PageSwitch", {72, 220}, kPageSwitch);
    SwitchPage& switcher = object.AddComponent<SwitchPage>();
    SwinpCard& swipe = object.AddComponent<SwinpCard>();
    // The button is a child of the object that carries SwitchPage and SwinpCard, so it can be
    // switched off without disabling those two components.
    rt::GameObject& buttonObject = Stretched(object, "Switch");
    PictureAtSize(buttonObject, round_art::kPageSwitch);
    rt::Button& button = buttonObject.AddComponent<rt::Button>();
    // Wired by hand because Bind takes GamePanel handlers, and this tap goes to SwitchPage.
    button.onClick.AddListener([ref = rt::Ref<SwitchPage>(&switcher)] {
        if (SwitchPage* target = ref.Get()) target->OnClickSwitch();
    });
    switcher.uiSwitchButton = buttonObject.Handle();
    switcher.uiTextPage =
        rt::Ref<rt::Text>(&Caption(Centered(buttonObject, "Page", {64, 36}), "1/1", 22));
    switcher.uiSwipe = rt::Ref<SwinpCard>(&swipe);
    panel.uiSwitchPage = rt::Ref<SwitchPage>(&switcher);
}

// ---- what comes over the screen
// -------------------------------------------------------------------

void BuildCountdown(rt::GameObject& root, GamePanel& panel) {
    rt::GameObject& group = Stretched(root, "Countdown");
    // Unlike the pictures around it, the dim layer is not made tap-proof, so it catches taps meant
    // for the screen behind while the countdown is up.
    Fill(Stretched(group, "Dim"), rt::Color{0, 0, 0, 0.35f});
    // Mark 2 shows first ("3"), then 1 ("2"), 0 ("1") and 3 ("GO!").
    const std::array<std::pair<const char*, const char*>, GamePanel::CountDownStepMax> marks{
        std::pair{round_art::kCountdown1, "1"}, std::pair{round_art::kCountdown2, "2"},
        std::pair{round_art::kCountdown3, "3"}, std::pair{round_art::kCountdownGo, "GO!"}};
    for (size_t m = 0; m < marks.size(); ++m) {
        rt::GameObject& mark =
            Centered(group, "Mark" + std::to_string(m), {240, 240}, kCountdownAt);
        NoTap(PictureAtSize(mark, marks[m].first));
        // "GO!" has three characters to fit in the same 220-wide box, hence the smaller size for
        // mark 3.
        OutlinedCaption(mark, marks[m].second, {220, 140}, {0, 2}, m == 3 ? 80 : 110, kOutline);
        mark.SetActive(false);
        panel.uiTransCountDownStep[m] = mark.Handle();
    }
    group.SetActive(false);
    panel.uiTransCountDown = group.Handle();
}

// An offer dialog; its buy button says what it gives and its price.
rt::GameObject& BuildOffer(rt::GameObject& root, GamePanel& panel, const std::string& name,
                           const char* picture, const std::string& title, const std::string& words,
                           const std::string& buy, float price, Handler onBuy, Handler onClose) {
    rt::GameObject& dialog = Stretched(root, name);
    // The dim layer and the content picture keep taking taps, so the round behind an open offer
    // cannot be tapped by accident.
    Fill(Stretched(dialog, "Dim"), rt::Color{0, 0, 0, 0.6f});
    rt::GameObject& content = Centered(dialog, "Content", {640, 440});
    PictureAtSize(content, picture);
    OutlinedCaption(content, title, {460, 60}, {0, 166}, 40, kOutline);
    rt::Text& body = Caption(Centered(content, "Words", {520, 70}, {0, -65}), words, 26,
                             kWordsOnDark, rt::TextAnchor::MiddleCenter, kBodyFont);
    body.SetHorizontalOverflow(rt::HorizontalWrapMode::Wrap);
    // Buying does not close the dialog by itself: it stays until the grant, when DoBuyExtraBall or
    // DoBuyRocket hides it. The price here is display text; the purchase goes by product id.
    Bind(Button(content, "Buy", {340, 86}, {0, -150}, round_art::kButtonBuy,
                buy + "  " + UT_Helper::FormatDollars(price), 30),
         panel, onBuy);
    // Has to go through the panel's close handler. That calls HideDialog, which also clears
    // inBuyBallOrRocketStates; hiding the object alone would leave the flag set and the remedy
    // clock held.
    Bind(Button(content, "Close", {70, 70}, {278, 180}, round_art::kButtonClose, "", 0), panel,
         onClose);
    dialog.SetActive(false);
    return dialog;
}

// The wording repeats what the grants do: the ball count comes from
// GameManager::HatchExtraBallNum, and DoBuyRocket serves the page's first card and the one after
// it. Change the text together with them.
void BuildOffers(rt::GameObject& root, GamePanel& panel) {
    panel.uiTransExtraBallDialog =
        BuildOffer(root, panel, "ExtraBallOffer", round_art::kOfferExtraBall, "3 Extra Balls",
                   "Three more balls for this round!", "Get 3 balls", SysDefine::ExtraBallsPrice,
                   &GamePanel::OnClickBuyExtraBall, &GamePanel::OnClickCloseExtraBall)
            .Handle();
    panel.uiTransRocketDialog =
        BuildOffer(root, panel, "RocketOffer", round_art::kOfferRocket, "Rocket",
                   "A bingo on each card of this page!", "Launch!", SysDefine::RocketPrice,
                   &GamePanel::OnClickBuyRocketIntroduce, &GamePanel::OnClickCloseRocketIntroduce)
            .Handle();
}

void BuildGamePanel(rt::GameObject& root) {
    root.Transform().StretchToParent();
    // Added first, since the builders below store their handles in it.
    GamePanel& panel = root.AddComponent<GamePanel>();
    panel.uiCanvasGroup = rt::Ref<rt::CanvasGroup>(&root.AddComponent<rt::CanvasGroup>());
    rt::Image& background = Picture(Stretched(root, "Background"), "Dynamic/backgroundNew/bg_1");
    background.SetRaycastTarget(false);
    panel.uiImgBackground = rt::Ref<rt::Image>(&background);

    // The order of the builders is also the stacking order: later pieces cover earlier ones. The
    // tray, for example, reaches down to 211 and overlaps the card window, which ends at 225.
    BuildCards(root, panel);
    BuildStatus(root, panel);
    BuildPowerups(root, panel);
    BuildRemedy(root, panel);
    BuildTopRow(root, panel);
    BuildPageSwitch(root, panel);

    // Starts where the rocket button stands, so the flight seems to leave from it. It stays
    // inactive until DoBuyRocket puts it back at its start and tweens it to the aim's world
    // position.
    rt::GameObject& rocket = Centered(root, "RocketFlight", {420, 200}, kRocketButton);
    NoTap(PictureAtSize(rocket, round_art::kRocketFlight));
    rocket.SetActive(false);
    panel.uiTransRocket = rocket.Handle();
    panel.uiTransRocketAim = Centered(root, "RocketAim", {10, 10}, kRocketAim).Handle();
    // Must come after the cards and the boards, because icons flying in this layer have to pass
    // above them.
    panel.uiTransFlyLayer = Stretched(root, "FlyLayer").Handle();

    // The countdown and the offers come last so that their dim layers cover everything else,
    // flying icons included.
    BuildCountdown(root, panel);
    BuildOffers(root, panel);
}

}  // namespace

void RegisterGamePanelTemplate(rt::Templates& templates) {
    templates.Register("Prefabs/GamePanel", "GamePanel", BuildGamePanel);
}

// Registers the card templates together with the panel, so one call makes the round's templates
// available.
void RegisterRoundTemplates(rt::Templates& templates) {
    RegisterCardTemplates(templates);
    RegisterGamePanelTemplate(templates);
}

}  // namespace bingo
