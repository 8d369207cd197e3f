/*
 * Builds the object tree of the options dialog in code and hands the panel the references it
 * needs. The builder adds the panel component first, then makes the main view, the rules view and
 * the leave question under one sliding content object. Each view builder writes its handles into
 * the panel and ties its buttons to the panel's methods, so later taps run there and nothing here
 * runs again for that dialog. Positions are offsets from the parent's centre, with y growing
 * upwards. Only the main view is left active; the other two are built in full and then switched
 * off.
 */
#include "round/OptionTemplate.h"

#include <array>
#include <string>

#include "round/OptionPanel.h"
#include "round/PowerupsItem.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/RectMask2D.h"
#include "runtime/ui/Toggle.h"
#include "shell/CallSpeedChoice.h"
#include "shell/CallSpeedChoiceTemplate.h"
#include "shell/DialogTemplates.h"
#include "shell/SettingsCardLayout.h"
#include "shell/SwitchRowTemplate.h"
#include "shell/UT_Helper.h"
#include "shell/startup/UiKit.h"
#include "shell/widgets/SetCenterPos.h"
#include "tables/ObjectType.h"

namespace bingo {
namespace {

using namespace uikit;

// The main view lies on the settings card, and the rules on a card of the same size.
using namespace settings_card;
constexpr rt::Vec2 kWayButtonSize{340, 88};

// The rules: the pages in the well, their arrows beside them, the dots below, and the way back
// half over the card's lower edge.
constexpr rt::Vec2 kPagesSize{800, 360};
// These offsets depend on each other and on the 800 wide window, which reaches from -400 to 400.
// The picture box covers -398 to -118 and the words -75 to 395, so both lie inside the window.
// Widening one of them means moving the other.
constexpr float kPagesY = 8;
constexpr float kArrowX = 428;
constexpr float kDotsY = -214;
constexpr float kDotSpacing = 40;
constexpr float kBackY = -296;
constexpr rt::Vec2 kPictureBox{280, 280};
constexpr float kPictureX = -258;
constexpr float kWordsX = 160;
constexpr float kWordsWidth = 470;

// The question before leaving, on the welcome card (760 x 520).
constexpr rt::Vec2 kConfirmSize{760, 520};
// The card is 520 high, so its lower edge lies at -260. Buttons centred at -236 therefore sit
// across that edge.
constexpr float kConfirmTitleY = 198;
constexpr rt::Vec2 kConfirmCloseAt{340, 228};
constexpr float kConfirmButtonY = -236;

using Handler = void (OptionPanel::*)();

// The position in this array is the index of the speed toggle, so the order must follow the
// numbering of the toggles. The array is read without a range check, and an index must stay below
// 4.
constexpr std::array<Handler, 4> kSpeedHandlers{
    &OptionPanel::OnValueChangedOfCallSpeed_0, &OptionPanel::OnValueChangedOfCallSpeed_1,
    &OptionPanel::OnValueChangedOfCallSpeed_2, &OptionPanel::OnValueChangedOfCallSpeed_3};

rt::Color WordsInk() {
    return Hex(0xf4eaff);
}

// A view of the dialog: its card picture, title and close button.
rt::GameObject& BuildView(rt::GameObject& content, const char* name, const char* picture,
                          rt::Vec2 size, float titleY, const char* title, rt::Vec2 closeAt,
                          OptionPanel& panel) {
    // Shared by all three views, which add their own content to the returned object. The title is
    // 260 narrower than the card to keep clear of the close button: on the 760 wide question it
    // ends at 250, while the button begins at 305.
    rt::GameObject& view = Centered(content, name, size);
    Picture(view, picture);
    const rt::Vec2 titleSize{size.x - 260, 70};
    OutlinedCaption(Centered(view, "Title", titleSize, {0, titleY}), title, titleSize, {}, 44,
                    kInk);
    rt::Button& close = GameButton(view, "Close", {70, 70}, closeAt, "UI/Welcome/button_close");
    // Every view gets this same handler, so closing from the rules or the question ends the dialog
    // and does not lead back to the main view. The way back is OnToContent, on the Back buttons.
    OnTap(close, panel, &OptionPanel::OnClosePanel);
    return view;
}

// A wide button of the main view: its icon on the left, its words beside it.
void WayButton(rt::GameObject& well, const char* name, float y, const char* sprite,
               const char* icon, const char* label, OptionPanel& panel, Handler onTap) {
    // The icon covers -148 to -92 and the label -90 to 150 within a button reaching from -170 to
    // 170. A larger icon would run into the words.
    rt::Button& button = GameButton(well, name, kWayButtonSize, {0, y}, sprite);
    NoTap(Picture(Centered(button.GetGameObject(), "Icon", {56, 56}, {-120, 3}), icon));
    OutlinedCaption(Centered(button.GetGameObject(), "Label", {240, 60}, {30, 4}), label, {240, 60},
                    {}, 30, kInk);
    OnTap(button, panel, onTap);
}

rt::GameObject& BuildMainView(rt::GameObject& content, OptionPanel& panel) {
    rt::GameObject& view =
        BuildView(content, "Main", "UI/Settings/panel", kSize, kTitleY, "Options", kCloseAt, panel);
    // Makes a plain callback out of a panel method, for the row builders that take a function
    // instead of a panel and a method. The callback holds a reference that is looked up at each
    // call, so it does nothing once the panel is gone.
    const auto handler = [ref = rt::Ref<OptionPanel>(&panel)](Handler method) {
        return [ref, method] {
            if (OptionPanel* live = ref.Get()) (live->*method)();
        };
    };
    rt::GameObject& sounds = Centered(view, "Switches", kWellSize, {kLeftWellX, kWellY});
    // The music and sound handlers come from the base class of OptionPanel; a pointer to a base
    // method converts to Handler, so the same wrapper serves them and the panel's own methods.
    panel.uiToggleMusic =
        rt::Ref<rt::Toggle>(&BuildSwitchRow(sounds, {"Music", "UI/Settings/icon_music", "Music"},
                                            {0, 50}, handler(&OptionPanel::OnValueChangedOfMusic)));
    panel.uiToggleSound = rt::Ref<rt::Toggle>(
        &BuildSwitchRow(sounds, {"Sound", "UI/Settings/icon_sound", "Sound effects"}, {0, -50},
                        handler(&OptionPanel::OnValueChangedOfSound)));

    rt::GameObject& ways = Centered(view, "Ways", kWellSize, {kRightWellX, kWellY});
    WayButton(ways, "Rules", 62, "UI/Common/button_primary", "UI/Settings/icon_rules",
              "How to play", panel, &OptionPanel::OnRulesBtn);
    // This button only brings up the question. The round is left from the confirm view.
    WayButton(ways, "Leave", -62, "UI/Common/button_secondary", "UI/Game/button_end", "Leave round",
              panel, &OptionPanel::OnToConfirm);

    // The wrapper is captured by copy because the toggles call it long after this function has
    // returned. For toggle i it picks the matching method, wraps it and calls it at once.
    panel.uiCallSpeed = rt::Ref<CallSpeedChoice>(&BuildCallSpeedChoice(
        view, {0, kSpeedRowY}, [handler](size_t i) { handler(kSpeedHandlers[i])(); }));
    return view;
}

// ---- The rules pages ----------------------------------------------------------------------

struct RulesPage {
    const char* heading;
    const char* words;
    // Draws into a box of kPictureBox size, with offsets from the box's centre. BuildPage calls it
    // without a check, so a page must have one.
    void (*picture)(rt::GameObject& box);
};

// A called ball and the daubed cell of its number.
void DaubPicture(rt::GameObject& box) {
    // The ball and the cell must carry the same number, since the picture explains that a called
    // number is daubed on the card. Change the two captions together.
    rt::GameObject& ball = Centered(box, "Ball", {144, 144}, {-78, 0});
    NoTap(Picture(ball, "Dynamic/Ball/ball_b"));
    Caption(Centered(ball, "Letter", {70, 28}, {0, 21}), "B", 24, kInk,
            rt::TextAnchor::MiddleCenter, kBodyFont);
    Caption(Centered(ball, "Number", {74, 38}, {0, -6}), "7", 35, kInk);
    NoTap(Picture(Centered(box, "To", {48, 48}, {18, 0}), "UI/Game/arrow_right"));
    rt::GameObject& cell = Centered(box, "Cell", {110, 110}, {104, 0});
    NoTap(Picture(cell, "UI/Game/cell"));
    NoTap(Picture(Centered(cell, "Daub", {92, 92}), "Dynamic/Skin/skin_100"));
    Caption(Centered(cell, "Number", {110, 60}, {0, 2}), "7", 44, kInk);
}

void LinesPicture(rt::GameObject& box) {
    NoTap(Picture(Stretched(box, "Lines"), "UI/Options/rules_lines"));
}

// The six powerups of the bags with the names their papers carry.
void PowerupsPicture(rt::GameObject& box) {
    // These are the rare and super kinds that PowerupsPanel draws. Its basic kinds, EXP, Coin and
    // Chips, can also lie in a bag but are not pictured here.
    constexpr std::array<ObjectType, 6> kKinds{
        ObjectType::NumberMore,  ObjectType::DoubleXp,       ObjectType::DoublePayout,
        ObjectType::DirectBingo, ObjectType::LightenOneCell, ObjectType::LightenTwoCell};
    constexpr float kSlot = 98;
    for (size_t i = 0; i < kKinds.size(); ++i) {
        // Three slots to a row, two rows. Index 2 gives x = 98 * (2 - 1) = 98 in the upper row;
        // index 4 gives 4 % 3 = 1, so x = 0 in the lower row.
        const rt::Vec2 at{kSlot * (static_cast<float>(i % 3) - 1), i < 3 ? 68.0f : -72.0f};
        rt::GameObject& slot = Centered(box, "Powerup_" + std::to_string(i), {kSlot, 136}, at);
        NoTap(Picture(Centered(slot, "Icon", {80, 80}, {0, 24}),
                      UT_Helper::GetPathOfObject(kKinds[i])));
        rt::Text& name = Caption(Centered(slot, "Name", {kSlot, 44}, {0, -42}),
                                 PowerupsItem::PowerupName(kKinds[i]), 17, rt::Color::White(),
                                 rt::TextAnchor::UpperCenter, kBodyFont);
        // A slot is only 98 wide, so a name of two words needs a second line.
        name.SetHorizontalOverflow(rt::HorizontalWrapMode::Wrap);
    }
}

// The extra ball as the tray shows it, and the rocket.
void RemedyPicture(rt::GameObject& box) {
    rt::GameObject& ball = Centered(box, "Extra", {120, 120}, {0, 70});
    NoTap(Picture(ball, "Dynamic/Ball/ball_extra"));
    // The 3 here is repeated in the words of the last page and has to change with them.
    Caption(Centered(ball, "Plus", {64, 44}, {0, 3}), "+3", 34, kInk);
    NoTap(Picture(Centered(box, "Rocket", {294, 140}, {0, -72}), "UI/Game/rocket_flight"));
}

// The array length is fixed by kRulesPages, which also sizes the panel's dots. With too few
// entries the rest would be zero-filled and BuildPage would call a null picture. The figures in
// the texts are plain words, not read from the game's settings, so a change of the rules must be
// carried over by hand. The 13 lines are 5 across, 5 down, 2 diagonals and the four corners.
const std::array<RulesPage, OptionPanel::kRulesPages> kPages{{
    {"Daub the numbers",
     "A ball is called every few seconds, with its letter and number. Tap that number on your "
     "cards to daub it. The star in the middle is free. Coins, chips, XP, puzzle pieces and "
     "chests on a daubed cell are yours when the round ends.",
     DaubPicture},
    {"Make bingos",
     "Five daubs in a line make a bingo: across, down or corner to corner. The four corners "
     "together are a bingo too. Each bingo pays your bet per card in chips, up to four a card; "
     "a fourth pays only when your bet unlocks it. On jackpot stages, all 13 lines of one card "
     "win the jackpot.",
     LinesPicture},
    {"Powerups",
     "Powerups from your bag wait in the bar at the bottom left. As the balls come, the bar "
     "fills and sends the next one onto your cards: daub its cell to use it. Free Daubs daub "
     "cells for you at once.",
     PowerupsPicture},
    {"Extra balls and the rocket",
     "After the last ball you have 45 seconds. Tap the extra ball in the tray for 3 more "
     "balls, or launch the rocket: it makes a bingo on each card you see. Tap the clock to end "
     "the round at once.",
     RemedyPicture},
}};

void BuildPage(rt::GameObject& strip, size_t index) {
    const RulesPage& page = kPages[index];
    // Pages lie side by side in the strip, one page width apart: page 0 at x = 0, page 2 at 1600.
    // The pager's disUnit must be this same distance.
    rt::GameObject& object = Centered(strip, "Page_" + std::to_string(index), kPagesSize,
                                      {kPagesSize.x * static_cast<float>(index), 0});
    page.picture(Centered(object, "Picture", kPictureBox, {kPictureX, 0}));
    const rt::Vec2 headingSize{kWordsWidth, 52};
    rt::Text& heading = OutlinedCaption(Centered(object, "Heading", headingSize, {kWordsX, 112}),
                                        page.heading, headingSize, {}, 34, kInk);
    // The outlined caption may consist of more than one text, so all texts under its parent are
    // aligned. Aligning just the returned one could pull the outline away from the letters.
    for (rt::Text* part :
         heading.GetGameObject().Parent()->GetComponentsInChildren<rt::Text>(true)) {
        part->SetAlignment(rt::TextAnchor::MiddleLeft);
    }
    rt::Text& words = Caption(Centered(object, "Words", {kWordsWidth, 250}, {kWordsX, -48}),
                              page.words, 24, WordsInk(), rt::TextAnchor::UpperLeft, kBodyFont);
    words.SetHorizontalOverflow(rt::HorizontalWrapMode::Wrap);
    // A longer translation gets smaller rather than cut off.
    words.SetResizeTextForBestFit(true);
    // The upper limit equals the caption's own size, so a text that fits keeps 24. Shrinking stops
    // at 16.
    words.SetResizeTextMinSize(16);
    words.SetResizeTextMaxSize(24);
}

rt::Button& Arrow(rt::GameObject& view, const char* name, float x, const char* sprite) {
    // No tap handler is set here: the button is handed to the pager. The arrows hang on the view
    // and not on the window, whose mask would clip them at x = 428.
    return GameButton(view, name, {64, 64}, {x, kPagesY}, sprite);
}

rt::GameObject& BuildRulesView(rt::GameObject& content, OptionPanel& panel) {
    rt::GameObject& view = BuildView(content, "Rules", "UI/Options/rules_panel", kSize, kTitleY,
                                     "How to play", kCloseAt, panel);
    // The pages are clipped to their window; a swipe or a turn of the wheel on it pages.
    rt::GameObject& window = Centered(view, "Pages", kPagesSize, {0, kPagesY});
    // A fully transparent fill, which gives the window a surface for the pointer even where a page
    // has neither picture nor text.
    Fill(window, rt::Color{1, 1, 1, 0});
    window.AddComponent<rt::RectMask2D>();
    rt::GameObject& strip = Centered(window, "Strip", kPagesSize);
    for (size_t i = 0; i < kPages.size(); ++i) BuildPage(strip, i);
    // The pager sits on the fixed window and is given the strip as the part to move.
    SetCenterPos& pager = window.AddComponent<SetCenterPos>();
    pager.toMove_Content = strip.Handle();
    pager.disUnit = kPagesSize.x;
    pager.left_Btn = rt::Ref<rt::Button>(&Arrow(view, "Left", -kArrowX, "UI/Game/arrow_left"));
    pager.right_Btn = rt::Ref<rt::Button>(&Arrow(view, "Right", kArrowX, "UI/Game/arrow_right"));
    panel.uiRulesPages = rt::Ref<SetCenterPos>(&pager);

    rt::GameObject& dots = Centered(view, "Dots", {kDotSpacing * 4, 30}, {0, kDotsY});
    for (size_t i = 0; i < kPages.size(); ++i) {
        // Centres four dots around 0, at -60, -20, 20 and 60. The 1.5 here and the 4 in the row's
        // width both assume four pages and must change with kRulesPages.
        const float x = kDotSpacing * (static_cast<float>(i) - 1.5f);
        rt::GameObject& dot = Centered(dots, "Dot_" + std::to_string(i), {28, 28}, {x, 0});
        NoTap(Picture(dot, "UI/Game/dot_off"));
        rt::GameObject& on = Stretched(dot, "On");
        NoTap(Picture(on, "UI/Game/dot_on"));
        // The lit picture covers the unlit one, so a dot is switched by showing or hiding this
        // object alone. All of them are left on here; the panel's Update sorts them out.
        panel.uiRulesDotsOn[i] = on.Handle();
    }
    OnTap(DialogButton(view, "Back", {0, kBackY}, "UI/Common/button_secondary", "Back"), panel,
          &OptionPanel::OnToContent);
    return view;
}

rt::GameObject& BuildConfirmView(rt::GameObject& content, OptionPanel& panel) {
    rt::GameObject& view = BuildView(content, "Confirm", "UI/Welcome/panel", kConfirmSize,
                                     kConfirmTitleY, "Leave the round?", kConfirmCloseAt, panel);
    NoTap(Picture(Centered(view, "Door", {120, 120}, {0, 44}), "UI/Game/button_end"));
    // This text is a promise to the player about what OnToLobbyBtn does, so the two must stay in
    // step.
    DialogBody(view,
               "You go back to the lobby. The bet is spent, and this round's bingos and prizes "
               "are not paid.",
               {600, 100}, -96, 26);
    OnTap(DialogButton(view, "Back", {-140, kConfirmButtonY}, "UI/Common/button_secondary", "Back"),
          panel, &OptionPanel::OnToContent);
    // The one button in this template that leaves the round.
    OnTap(DialogButton(view, "Leave", {140, kConfirmButtonY}, "UI/Common/button_primary", "Leave"),
          panel, &OptionPanel::OnToLobbyBtn);
    return view;
}

void BuildOptionPanel(rt::GameObject& root) {
    root.Transform().StretchToParent();
    root.AddComponent<rt::CanvasGroup>();
    // The part that slides in and out holds the three views; one is shown at a time.
    rt::GameObject& content = Centered(root, "Content", kSize);
    // The panel must exist before the views are built, because their builders store references in
    // it and bind its methods to their buttons.
    OptionPanel& panel = root.AddComponent<OptionPanel>();
    panel.uiTransContent = BuildMainView(content, panel).Handle();
    rt::GameObject& rules = BuildRulesView(content, panel);
    // Switched off only after it is complete, so its handles and buttons are already wired when
    // the panel first shows it. The question below is treated the same way.
    rules.SetActive(false);
    panel.uiTransRules = rules.Handle();
    rt::GameObject& confirm = BuildConfirmView(content, panel);
    confirm.SetActive(false);
    panel.uiTransConfirm = confirm.Handle();
}

}  // namespace

void RegisterOptionTemplate(rt::Templates& templates) {
    templates.Register("Prefabs/OptionPanel", "OptionPanel", BuildOptionPanel);
}

}  // namespace bingo
