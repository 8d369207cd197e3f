/*
 * Lays out the message box, the quit dialog and the rating dialog, and offers the card they stand
 * on to other templates. BuildDialogCard prepares the root and returns the sliding content; each
 * builder then adds its texts and buttons there, puts its panel component on the root and connects
 * taps to that panel's methods. Positions are measured from the card's centre with y upwards, so
 * distances taken from a picture's top edge are subtracted from half its height.
 */
#include "shell/DialogTemplates.h"

#include <string>

#include "BuildSettings.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/CanvasGroup.h"
#include "shell/MsgBoxPanel.h"
#include "shell/QuitPanel.h"
#include "shell/RatePanel.h"
#include "shell/startup/UiKit.h"

namespace bingo {
namespace {

using namespace uikit;

// The welcome card (760 x 520) at 0.84: header band centre 52 px below the top edge, the
// well below it.
constexpr rt::Vec2 kCardSize{640, 438};
// Half the height less the band's distance from the top: 219 - 52 = 167.
constexpr float kTitleY = 167;
constexpr rt::Vec2 kButtonSize{220, 74};

// The welcome card at its own size: title band centre 62 px below the top, the well from 140
// to 474 px; buttons sit half over the bottom edge.
constexpr rt::Vec2 kWideCard{760, 520};
// By the same rule, 260 - 62 = 198.
constexpr float kWideTitleY = 198;
// A button 74 high reaches from -199 down to -273, past the card's lower edge at -260.
constexpr float kWideButtonY = -236;

// The notice box (UI/Common/msg_box, 640 x 360): title band centre 47 px below the top, text
// well (40,110) 560 x 150, button centred 316 px below the top.
constexpr rt::Vec2 kMsgSize{640, 360};
// Half of 360 less 47 gives 133.
constexpr float kMsgTitleY = 133;
// Leaves 20 units free at each side of the 560 x 150 well and 8 above and below.
constexpr rt::Vec2 kMsgTextSize{520, 134};
// The well's middle lies 110 + 75 = 185 px below the top, and 180 - 185 = -5.
constexpr float kMsgTextY = -5;
// 180 - 316 = -136.
constexpr float kMsgButtonY = -136;
constexpr int kMsgFontSize = 26;

// Words in the dialogs' light ink, wrapped to their box.
rt::Text& Body(rt::GameObject& content, const std::string& text, rt::Vec2 size, float y,
               int fontSize) {
    rt::Text& body = Caption(Centered(content, "Info", size, {0, y}), text, fontSize, Hex(0xf4eaff),
                             rt::TextAnchor::MiddleCenter, kBodyFont);
    body.SetHorizontalOverflow(rt::HorizontalWrapMode::Wrap);
    return body;
}

// The size serves both the button and its label, so a button of another size passes its own, as
// the rating buttons do.
rt::Button& DialogButton(rt::GameObject& content, const char* name, rt::Vec2 position,
                         const char* sprite, const char* label, rt::Vec2 size = kButtonSize,
                         int fontSize = 34) {
    rt::Button& button = GameButton(content, name, size, position, sprite);
    OutlinedCaption(Centered(button.GetGameObject(), "Label", size, {0, 4}), label, size, {},
                    fontSize, kInk);
    return button;
}

void BuildMsgBox(rt::GameObject& root) {
    rt::GameObject& content =
        BuildDialogCard(root, "Notice", "UI/Common/msg_box", kMsgSize, kMsgTitleY);
    rt::Text& info = Body(content, "", kMsgTextSize, kMsgTextY, kMsgFontSize);
    // A long notice gets smaller rather than cut off.
    info.SetResizeTextForBestFit(true);
    // Best fit works between 16 and 26, so a very long notice stops shrinking at 16.
    info.SetResizeTextMinSize(kMsgFontSize - 10);
    info.SetResizeTextMaxSize(kMsgFontSize);
    rt::Button& ok =
        DialogButton(content, "Close", {0, kMsgButtonY}, "UI/Common/button_primary", "OK");
    MsgBoxPanel& panel = root.AddComponent<MsgBoxPanel>();
    panel.uiTextInfo = rt::Ref<rt::Text>(&info);
    OnTap(ok, panel, &MsgBoxPanel::OnClickCloseBtn);
}

void BuildQuit(rt::GameObject& root) {
    rt::GameObject& content =
        BuildDialogCard(root, "Leaving?", "UI/Welcome/panel", kWideCard, kWideTitleY);
    // This text takes y from 110 to 34, and the promotion picture below it starts at 22.
    Body(content, "Do you want to quit the game? Your coins, chips and keys are kept.", {600, 76},
         72, 26);
    // Our other games: the picture is a button of its own.
    rt::Button& promo = GameButton(content, "Promotion", {384, 176}, {0, -66}, "UI/Quit/promo");
    // Placed relative to the promotion button: the caption spans -46 to -82, just inside the
    // picture's lower edge at -88.
    OutlinedCaption(Centered(promo.GetGameObject(), "Label", {300, 36}, {0, -64}),
                    "More games from us", {300, 36}, {}, 24, kInk);
    // The two answers stand 140 to either side; at 220 wide they leave 60 units between them.
    rt::Button& no =
        DialogButton(content, "No", {-140, kWideButtonY}, "UI/Common/button_secondary", "Stay");
    rt::Button& yes =
        DialogButton(content, "Yes", {140, kWideButtonY}, "UI/Common/button_primary", "Quit");
    QuitPanel& panel = root.AddComponent<QuitPanel>();
    OnTap(no, panel, &QuitPanel::OnClickNoBtn);
    OnTap(yes, panel, &QuitPanel::OnClickYesBtn);
    OnTap(promo, panel, &QuitPanel::OnClickImgBtn);
}

void BuildRate(rt::GameObject& root) {
    // Held in a local so that the pointer from c_str stays valid during the call below.
    const std::string title = std::string("Enjoying ") + settings::kProductName + "?";
    rt::GameObject& content =
        BuildDialogCard(root, title.c_str(), "UI/Welcome/panel", kWideCard, kWideTitleY);
    // The panel is added before the stars because the loop stores their handles in it.
    RatePanel& panel = root.AddComponent<RatePanel>();
    rt::GameObject& stars = Centered(content, "Stars", {500, 90}, {0, 68});
    for (int i = 0; i < RatePanel::itemNum; ++i) {
        // Star 0 lands at x = -200, star 2 at 0 and star 4 at 200, so the offset of 2 centres a
        // row of five. A different itemNum needs another offset and a wider parent.
        rt::GameObject& star = Centered(stars, "Star_" + std::to_string(i), {90, 90},
                                        {static_cast<float>(100 * (i - 2)), 0});
        Picture(star, "UI/Rate/star_on").SetRaycastTarget(false);
        panel.uiStars[static_cast<size_t>(i)] = star.Handle();
    }
    Body(content, "If you like the game, please give it five stars in the store. Thank you!",
         {600, 76}, -22, 26);
    // The parts are stacked closely: the stars end at y 23, the text runs from 16 to -60, this
    // button from -66 to -150, and the two links begin at -162. Making one taller means moving its
    // neighbours.
    rt::Button& rate = DialogButton(content, "Rate", {0, -108}, "UI/Common/button_primary",
                                    "Rate 5 stars", {300, 84}, 36);
    rt::Button& later = DialogButton(content, "Later", {-130, -190}, "UI/Welcome/button_link",
                                     "Later", {200, 56}, 26);
    rt::Button& no = DialogButton(content, "No", {130, -190}, "UI/Welcome/button_link",
                                  "No, thanks", {200, 56}, 26);
    OnTap(rate, panel, &RatePanel::OnClickConfirmBtn);
    OnTap(later, panel, &RatePanel::OnClickLaterBtn);
    OnTap(no, panel, &RatePanel::OnClickNoBtn);
}

}  // namespace

rt::GameObject& BuildDialogCard(rt::GameObject& root, const char* title, const char* picture,
                                rt::Vec2 size, float titleY) {
    // The root fills its parent and stays still, while the card inside it moves.
    root.Transform().StretchToParent();
    root.AddComponent<rt::CanvasGroup>();
    // DialogPanel finds the sliding part by the name "Content"; under another name the dialog
    // would open and close without a slide.
    rt::GameObject& content = Centered(root, "Content", size);
    Picture(content, picture);
    // Keeps 60 units free on each side: a card 760 wide has a title box of 640.
    const rt::Vec2 titleSize{size.x - 120, 70};
    OutlinedCaption(Centered(content, "Title", titleSize, {0, titleY}), title, titleSize, {}, 44,
                    kInk);
    return content;
}

// The short form uses the smaller welcome card, 640 x 438, for dialogs that bring no picture of
// their own.
rt::GameObject& BuildDialogCard(rt::GameObject& root, const char* title) {
    return BuildDialogCard(root, title, "UI/Welcome/panel", kCardSize, kTitleY);
}

// Each builder is stored under its path; UIManager's parameter table must name the same path for
// IsPanelReady to find the template.
void RegisterDialogTemplates(rt::Templates& templates) {
    templates.Register("Prefabs/MsgBoxPanel", "MsgBoxPanel", BuildMsgBox);
    templates.Register("Prefabs/QuitPanel", "QuitPanel", BuildQuit);
    templates.Register("Prefabs/RatePanel", "RatePanel", BuildRate);
}

}  // namespace bingo
