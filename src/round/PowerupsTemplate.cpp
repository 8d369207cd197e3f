/*
 * Builds the powerups screen in code and registers the builder under its prefab path. The builder
 * creates the panel component first, then the stage, buttons and overlays, and stores handles to
 * them in the panel's fields, through which the panel later finds its parts. Child order is part
 * of the contract: the panel reads the slot markers by index, and later siblings are drawn over
 * earlier ones.
 */
#include "round/PowerupsTemplate.h"

#include <string>

#include "round/PowerupsItem.h"
#include "round/PowerupsPanel.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/RectMask2D.h"
#include "shell/DialogTemplates.h"
#include "shell/TopBarTemplate.h"
#include "shell/startup/UiKit.h"

namespace bingo {
namespace {

using namespace uikit;

constexpr rt::Vec2 kPaperSize{200, 260};
// Distance between the centres of neighbouring papers; at a width of 200 it leaves a gap of 40.
constexpr float kPaperPitch = 240;
constexpr float kPapersY = 105;
// Where a set waits off the stage: one stage width to the side.
constexpr float kAway = 760;

// Builds three blank papers centred at x -240, 0 and 240. The panel needs two such sets, one on
// show and one waiting, and both are built in the same place; its Start moves the second aside.
PowerupsPanel::PaperSet BuildPaperSet(rt::GameObject& stage, const std::string& name) {
    rt::GameObject& set = Stretched(stage, name);
    PowerupsPanel::PaperSet papers;
    for (int i = 0; i < 3; ++i) {
        rt::GameObject& paper =
            Centered(set, "Paper_" + std::to_string(i), kPaperSize, {kPaperPitch * (i - 1), 0});
        rt::Image& picture = Picture(paper, "Dynamic/DrawPowerups/none");
        // The picture only shows something, so it must not catch taps.
        picture.SetRaycastTarget(false);
        // The plate sits at y -88, below the paper's centre. Best fit shrinks a long name from
        // size 24 down to 14 at the least.
        rt::Text& label = Caption(Centered(paper, "Name", {160, 44}, {0, 130 - 218}), "", 24);
        label.SetResizeTextForBestFit(true);
        label.SetResizeTextMinSize(14);
        label.SetResizeTextMaxSize(24);
        rt::GameObject& rare = Centered(paper, "Rare", {64, 64}, {82, 110});
        Picture(rare, "UI/Powerups/flag_rare").SetRaycastTarget(false);
        // Shares the rare flag's corner, which works because FillContent never switches on both.
        rt::GameObject& super = Centered(paper, "Super", {64, 64}, {82, 110});
        Picture(super, "UI/Powerups/flag_super").SetRaycastTarget(false);
        PowerupsItem& item = paper.AddComponent<PowerupsItem>();
        // FillContent reaches the parts through these references, so a new part has to be wired
        // here too.
        item.uiImgCard = rt::Ref<rt::Image>(&picture);
        item.uiTextName = rt::Ref<rt::Text>(&label);
        item.uiGmObjRare = rare.Handle();
        item.uiGmObjSuper = super.Handle();
        papers[static_cast<size_t>(i)] = rt::Ref<PowerupsItem>(&item);
    }
    return papers;
}

// Makes empty objects whose positions alone matter. The panel reads them as children 0 to 2, so
// nothing else may be added before them.
rt::GameObject& SlotMarkers(rt::GameObject& stage, const char* name, float side) {
    rt::GameObject& markers = Stretched(stage, name);
    for (int i = 0; i < 3; ++i) {
        // With a side of 760 the centres are 520, 760 and 1000. The nearest paper begins at 420,
        // beyond the mask's edge at 380, so a waiting set is out of sight.
        Centered(markers, "Slot_" + std::to_string(i), kPaperSize,
                 {kPaperPitch * (i - 1) + side, 0});
    }
    return markers;
}

// The price is only the text on the tag, while the charge comes from SysDefine; the two must be
// changed together.
void BuildBagButton(rt::GameObject& root, PowerupsPanel& panel, const char* name, float x,
                    const char* picture, const char* title, const char* price,
                    void (PowerupsPanel::*buy)()) {
    rt::Button& bag = GameButton(root, name, {176, 192}, {x, -170}, picture);
    OutlinedCaption(Centered(bag.GetGameObject(), "Title", {220, 34}, {0, 118}), title, {220, 34},
                    {}, 26, kInk);
    rt::GameObject& tag = Centered(bag.GetGameObject(), "Price", {150, 44}, {0, -122});
    Picture(tag, "UI/Common/text_well").SetRaycastTarget(false);
    Picture(Centered(tag, "Coin", {34, 34}, {-50, 0}), "Dynamic/Icon/icon_coin")
        .SetRaycastTarget(false);
    Caption(Centered(tag, "Amount", {100, 40}, {14, 0}), price, 26);
    OnTap(bag, panel, buy);
}

// A full-screen overlay with a dimmed backdrop and a card that drops in from the top.
rt::GameObject& BuildOverlay(rt::GameObject& root, const char* name, const char* title,
                             const char* words) {
    rt::GameObject& overlay = Stretched(root, name);
    // The backdrop is a sibling of the card, so it stays still while the card drops and rises.
    Fill(Stretched(overlay, "Backdrop"), rt::Color{0, 0, 0, 0.6f});
    rt::GameObject& content = BuildDialogCard(overlay, title);
    rt::Text& body = Caption(Centered(content, "Info", {540, 190}, {0, -10}), words, 24,
                             Hex(0xf4eaff), rt::TextAnchor::MiddleCenter, kBodyFont);
    body.SetHorizontalOverflow(rt::HorizontalWrapMode::Wrap);
    // Overlays start closed; the panel switches them on when needed.
    overlay.SetActive(false);
    return overlay;
}

rt::Button& OverlayButton(rt::GameObject& overlay, const char* name, float x, const char* picture,
                          const char* label) {
    // The card is looked up by name and used without a check, so the overlay must come from
    // BuildOverlay and its card must keep the name "Content".
    rt::GameObject* content = overlay.Find("Content");
    rt::Button& button = GameButton(*content, name, {220, 74}, {x, -150}, picture);
    OutlinedCaption(Centered(button.GetGameObject(), "Label", {220, 74}, {0, 4}), label, {220, 74},
                    {}, 32, kInk);
    return button;
}

void BuildPowerupsPanel(rt::GameObject& root) {
    root.Transform().StretchToParent();
    // The panel hides and shows itself through this group; without it SetVisible and Update would
    // have no effect.
    root.AddComponent<rt::CanvasGroup>();
    Picture(Stretched(root, "Background"), "UI/Lobby/background");
    PowerupsPanel& panel = root.AddComponent<PowerupsPanel>();

    // The lit table with the three papers; papers sliding off its sides vanish there.
    rt::GameObject& table = Centered(root, "Stage", {760, 340}, {0, 85});
    Picture(table, "UI/Powerups/stage");
    // The y is relative to the stage, whose centre is at 85, so 105 - 85 = 20 puts the papers at
    // 105 on the screen.
    rt::GameObject& papers = Centered(table, "Papers", {760, 330}, {0, kPapersY - 85});
    papers.AddComponent<rt::RectMask2D>();
    // Markers and papers share one parent, so the offsets of 760 are measured from the same
    // centre.
    panel.uiTransLeft = SlotMarkers(papers, "Left", -kAway).Handle();
    panel.uiTransRight = SlotMarkers(papers, "Right", kAway).Handle();
    // This must be the set resting in the middle, as the panel's Start takes its centre positions
    // from uiItem0.
    panel.uiItem0 = BuildPaperSet(papers, "Set0");
    panel.uiItem1 = BuildPaperSet(papers, "Set1");

    rt::Button& prev = GameButton(root, "Prev", {64, 64}, {-430, 93}, "UI/Game/arrow_left");
    OnTap(prev, panel, &PowerupsPanel::PaperBag_OnClickPrev);
    rt::Button& next = GameButton(root, "Next", {64, 64}, {430, 93}, "UI/Game/arrow_right");
    OnTap(next, panel, &PowerupsPanel::PaperBag_OnClickNext);
    rt::Text& index = Caption(Centered(root, "BagIndex", {700, 36}, {0, -100}), "", 24,
                              Hex(0xffe9a8), rt::TextAnchor::MiddleCenter, kBodyFont);

    BuildBagButton(root, panel, "Normal", -440, "UI/Powerups/bag_normal", "Lucky Bag", "500",
                   &PowerupsPanel::OnClickDrawBtnNormal);
    BuildBagButton(root, panel, "VIP", 440, "UI/Powerups/bag_vip", "VIP Bag", "3,000",
                   &PowerupsPanel::OnClickDrawBtnVIP);

    rt::Button& play = GameButton(root, "Play", {260, 86}, {0, -228}, "UI/Common/button_primary");
    OutlinedCaption(Centered(play.GetGameObject(), "Label", {240, 70}, {0, 4}), "Play", {240, 70},
                    {}, 40, kInk);
    OnTap(play, panel, &PowerupsPanel::OnGoToBtn);
    rt::Button& help =
        GameButton(root, "Help", {150, 56}, {560, 238}, "UI/Common/button_secondary");
    OutlinedCaption(Centered(help.GetGameObject(), "Label", {150, 56}, {0, 2}), "Help", {150, 56},
                    {}, 26, kInk);
    OnTap(help, panel, &PowerupsPanel::OnClickOpenHelpBtn);

    // The bar goes beneath the overlays, which cover it while they are open.
    panel.uiTransTopBarHolder = BuildTopBarHolder(root).Handle();
    rt::GameObject& warning = BuildOverlay(
        root, "Warning", "Leave?",
        "If you leave now, the bags you bought are lost and their coins are not given back.");
    OnTap(OverlayButton(warning, "Cancel", -130, "UI/Common/button_secondary", "Stay"), panel,
          &PowerupsPanel::OnClickWarningInfoCancelBtn);
    OnTap(OverlayButton(warning, "Continue", 130, "UI/Common/button_primary", "Leave"), panel,
          &PowerupsPanel::OnClickWarningInfoContinueBtn);
    rt::GameObject& helpPanel = BuildOverlay(
        root, "HelpInfo", "Powerups",
        "A bag holds three powerups for your next round. The VIP bag holds stronger ones. Buy as "
        "many bags as you like and page through them: the bag on show goes into the round.");
    // The help has a single button, so it sits in the middle at x 0; the warning's pair stands at
    // -130 and 130.
    OnTap(OverlayButton(helpPanel, "GotIt", 0, "UI/Common/button_primary", "Got it"), panel,
          &PowerupsPanel::CloseHelpInfoPanel);

    panel.uiBtnPrev = rt::Ref<rt::Button>(&prev);
    panel.uiBtnNext = rt::Ref<rt::Button>(&next);
    panel.uiTextBagIndex = rt::Ref<rt::Text>(&index);
    panel.uiTransWarning = warning.Handle();
    // The panel moves only this inner card, while the handle above switches the whole overlay on
    // and off.
    panel.uiTransWarningContent = warning.Find("Content")->Handle();
    panel.uiTransHelp = helpPanel.Handle();
    panel.uiTransHelpContent = helpPanel.Find("Content")->Handle();
}

}  // namespace

// Must run before the panel is first requested by this path, as the builder is known only from
// then on.
void RegisterPowerupsTemplate(rt::Templates& templates) {
    templates.Register("Prefabs/PowerupsPanel", "PowerupsPanel", BuildPowerupsPanel);
}

}  // namespace bingo
