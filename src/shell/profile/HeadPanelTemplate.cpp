/*
 * Builds the object trees of the head dialog and of one list item, and wires them to the
 * components that run them. The builders fill the public references that HeadPanel and
 * HeadToggleItem work through, so a reference left unset here makes the matching step there do
 * nothing. Positions are offsets from the parent's centre with y upwards, which is why distances
 * measured from the card's top are subtracted from half its height.
 */
#include "shell/profile/HeadPanelTemplate.h"

#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/ContentSizeFitter.h"
#include "runtime/ui/GridLayoutGroup.h"
#include "runtime/ui/RectMask2D.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Toggle.h"
#include "runtime/ui/ToggleGroup.h"
#include "shell/profile/HeadPanel.h"
#include "shell/profile/HeadToggleItem.h"
#include "shell/startup/UiKit.h"

namespace bingo {
namespace {

using namespace uikit;

// The card "UI/Profile/head_panel" (1060 x 660): title band centred 47 from its top, the list
// well (35,112) size 990 x 510 holding six heads of 150 a row, 14 apart, three rows in view.
constexpr rt::Vec2 kCard{1060, 660};
// The well is centred across the card (35 + 495 = 530, half of 1060), and its centre lies at 330 -
// 112 - 255 = -37.
constexpr rt::Vec2 kWell{990, 510};
constexpr float kCell = 150;
// Six columns fill the well exactly: 6 x 150 + 5 x 14 = 970, plus 10 of padding on each side, is
// 990. Three rows take 478 + 24 = 502 of its 510; a fourth makes 666 and the list scrolls.
// Changing the cell, gap, padding or column count means redoing this sum.
constexpr float kGap = 14;

void BuildHeadItem(rt::GameObject& root) {
    root.Transform().SetSizeDelta({kCell, kCell});
    rt::Image& frame = Picture(root, "UI/Profile/head_item");
    rt::Image& picture = Centered(root, "Icon", {128, 128}).AddComponent<rt::Image>();
    // The picture and the ring let touches through to the frame on the root, where the toggle
    // sits.
    picture.SetRaycastTarget(false);
    rt::Image& checked = Picture(Stretched(root, "Checked"), "UI/Profile/head_item_on");
    checked.SetRaycastTarget(false);
    rt::Toggle& toggle = root.AddComponent<rt::Toggle>();
    toggle.SetTargetGraphic(&frame);
    toggle.SetCheckGraphic(&checked);
    HeadToggleItem& item = root.AddComponent<HeadToggleItem>();
    item.icon = rt::Ref<rt::Image>(&picture);
    item.toggle = rt::Ref<rt::Toggle>(&toggle);
}

void BuildHeadPanel(rt::GameObject& root) {
    root.Transform().StretchToParent();
    root.AddComponent<rt::CanvasGroup>();
    HeadPanel& panel = root.AddComponent<HeadPanel>();
    // The button handlers hold this reference and not the panel itself, so a click after the panel
    // is gone does nothing.
    const rt::Ref<HeadPanel> self(&panel);

    rt::GameObject& content = Centered(root, "Content", kCard);
    Picture(content, "UI/Profile/head_panel");
    Caption(Centered(content, "Title", {700, 64}, {0, kCard.y / 2 - 47}), "Choose Your Picture",
            42);
    Button(content, "Close", {70, 70}, {kCard.x / 2 - 46, kCard.y / 2 - 42},
           "UI/Welcome/button_close", "", 0)
        .onClick.AddListener([self] {
            if (HeadPanel* live = self.Get()) live->OnClosePanel();
        });

    // The scroll view over the well; its grid grows with the heads.
    rt::GameObject& list = Centered(content, "List", kWell, {0, kCard.y / 2 - 112 - kWell.y / 2});
    Fill(list, rt::Color{1, 1, 1, 0});  // a face to drag the list by between the heads
    list.AddComponent<rt::RectMask2D>();
    rt::ScrollRect& scroll = list.AddComponent<rt::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovementType(rt::ScrollRect::MovementType::Clamped);
    rt::GameObject& grid = list.GetScene().CreateObject("Grid", &list);
    rt::RectTransform& place = grid.Transform();
    // Anchored along the top edge with the pivot at the top, the grid keeps the list's width and
    // grows downwards as rows are added. The height set here is only a start, since the size
    // fitter replaces it with the height the rows need.
    place.SetAnchors({0, 1}, {1, 1});
    place.SetPivot({0.5f, 1});
    place.SetSizeDelta({0, kWell.y});
    auto& layout = grid.AddComponent<rt::GridLayoutGroup>();
    layout.SetCellSize({kCell, kCell});
    layout.SetSpacing({kGap, kGap});
    layout.SetPadding({10, 10, 12, 12});
    layout.SetConstraint(rt::GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(6);
    grid.AddComponent<rt::ContentSizeFitter>().SetVerticalFit(
        rt::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&place);
    panel.uiScroll = rt::Ref<rt::ScrollRect>(&scroll);
    // HeadPanel::AddItem creates the heads under this object, and without it no head is added.
    panel.uiTransList = grid.Handle();
    panel.toggleGroup = rt::Ref<rt::ToggleGroup>(&grid.AddComponent<rt::ToggleGroup>());

    // The upload tile comes first in the grid.
    rt::Button& upload = Button(grid, "UploadBtn", {kCell, kCell}, {}, "UI/Profile/upload", "", 0);
    Caption(Centered(upload.GetGameObject(), "Label", {140, 30}, {0, -50}), "Upload", 22,
            rt::Color::White(), rt::TextAnchor::MiddleCenter, kBodyFont);
    upload.onClick.AddListener([self] {
        if (HeadPanel* live = self.Get()) live->OnClickUploadBtn();
    });
}

}  // namespace

void RegisterHeadPanelTemplates(rt::Templates& templates) {
    // Both templates are needed for a filled dialog: the panel builds its items from the second
    // one when it starts. The shared kTemplatePath keeps the registered and the requested path the
    // same.
    templates.Register("Prefabs/HeadPanel", "HeadPanel", BuildHeadPanel);
    templates.Register(HeadToggleItem::kTemplatePath, "HeadToggleItem", BuildHeadItem);
}

}  // namespace bingo
