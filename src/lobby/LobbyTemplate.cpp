/*
 * Builds the lobby's object tree in code and wires it to its LobbyPanel. The panel component is
 * created before the strip, buttons and bonus, because each of them either binds its taps to it or
 * is stored in it. Input then flows from a button or the strip into a LobbyPanel method, and the
 * panel moves the strip through the reference stored here. The listeners written out here hold
 * checked references, so one that outlives the panel does nothing.
 */
#include "lobby/LobbyTemplate.h"

#include <array>
#include <string>

#include "lobby/LobbyPanel.h"
#include "lobby/StageCardItem.h"
#include "lobby/StageCardTemplate.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/GridLayoutGroup.h"
#include "runtime/ui/RectMask2D.h"
#include "runtime/ui/ScrollRect.h"
#include "shell/FreeBonus.h"
#include "shell/FreeBonusTemplate.h"
#include "shell/TopBarTemplate.h"
#include "shell/startup/UiKit.h"
#include "shell/widgets/CenterOnChild.h"
#include "shell/widgets/CentreZoom.h"

namespace bingo {
namespace {

using namespace uikit;

// The strip shows three cells: the stage in the middle at full size, its neighbours smaller.
constexpr float kCellPitch = 276;
constexpr rt::Vec2 kCellSize{kCellPitch, 420};
// With 12 stages this gives 14 cells, numbered 0 to 13, so a cell's number equals its stage. The
// margins let the end stages reach the middle: cells 0, 1, 2 in view centre stage 1, and cells 11,
// 12, 13 centre stage 12.
constexpr int kCells = LobbyPanel::kStageCount + 2;  // a margin cell at each end
constexpr float kStripY = 5;
constexpr float kArrowX = 444;

constexpr rt::Vec2 kRoundButton{110, 110};
constexpr float kButtonColumnX = 582;
// Rows are 150 apart and a button is 110 high, which leaves 40 between two buttons as room for the
// 30 high label.
constexpr std::array<float, 3> kButtonRowsY{190, 40, -110};
constexpr float kLabelBelow = 67;

// The label is what the player reads and can differ from the panel text, as with "Goals", which
// opens "Achievement". The panel text must be one that ParseUIPanelType knows, because OnPushPanel
// ignores others and the button would do nothing.
struct LobbyButtonArt {
    const char* name;
    const char* picture;
    const char* label;
    const char* panel;  // the kind it opens, empty for the earn button
};

const std::array<LobbyButtonArt, 3> kLeftButtons{{
    {"Goals", "UI/Lobby/button_goals", "Goals", "Achievement"},
    {"Rankings", "UI/Lobby/button_rankings", "Rankings", "Ranking"},
    {"Skins", "UI/Lobby/button_skins", "Skins", "SkinShop"},
}};
const std::array<LobbyButtonArt, 3> kRightButtons{{
    {"Shop", "UI/Lobby/button_shop", "Shop", "ChipsShop"},
    {"Exchange", "UI/Lobby/button_convert", "Exchange", "Convert"},
    {"Earn", "UI/Lobby/button_earn", "Free Chips", ""},
}};

void BuildButtonColumn(rt::GameObject& parent, LobbyPanel& lobby,
                       const std::array<LobbyButtonArt, 3>& column, float x) {
    // Entry i takes row i of kButtonRowsY, so a longer column needs more rows there too.
    for (size_t i = 0; i < column.size(); ++i) {
        const LobbyButtonArt& art = column[i];
        rt::Button& button =
            GameButton(parent, art.name, kRoundButton, {x, kButtonRowsY[i]}, art.picture);
        OutlinedCaption(Centered(button.GetGameObject(), "Label", {160, 30}, {0, -kLabelBelow}),
                        art.label, {160, 30}, {}, 20, kInk);
        const std::string panel = art.panel;
        if (panel.empty()) {
            OnTap(button, lobby, &LobbyPanel::OnClickEarnBtn);
        } else {
            // The listener keeps its own copy of the panel text and looks the lobby up again at
            // each tap, since it can outlive both this loop and the panel.
            button.onClick.AddListener([ref = rt::Ref<LobbyPanel>(&lobby), panel] {
                if (LobbyPanel* live = ref.Get()) live->OnPushPanel(panel);
            });
        }
    }
}

void BuildStrip(rt::GameObject& root, LobbyPanel& lobby) {
    rt::GameObject& strip = Centered(root, "Strip", {3 * kCellPitch, kCellSize.y}, {0, kStripY});
    // A clear face, so that a drag between two cards still moves the strip.
    Fill(strip, rt::Color{1, 1, 1, 0});
    strip.AddComponent<rt::RectMask2D>();
    rt::GameObject& content = strip.GetScene().CreateObject("Content", &strip);
    rt::RectTransform& place = content.Transform();
    // Anchors and pivot sit at the left middle, so at offset 0 the content's left edge meets the
    // strip's and stage 1 is centred. Each further stage is 276 to the left: stage 12 needs -3036,
    // which is exactly the content's 3864 less the 828 in view.
    place.SetAnchors({0, 0.5f}, {0, 0.5f});
    place.SetPivot({0, 0.5f});
    place.SetSizeDelta({kCells * kCellPitch, kCellSize.y});
    auto& grid = content.AddComponent<rt::GridLayoutGroup>();
    grid.SetCellSize(kCellSize);
    // A single row places the cells side by side in the order they are created, which keeps cell
    // number and stage equal.
    grid.SetConstraint(rt::GridLayoutGroup::Constraint::FixedRowCount);
    grid.SetConstraintCount(1);
    for (int i = 0; i < kCells; ++i) {
        rt::GameObject& cell =
            content.GetScene().CreateObject("Cell_" + std::to_string(i), &content);
        cell.Transform().SetSizeDelta(kCellSize);
        // Cells 0 and 13 stay empty and only take up space.
        if (i < 1 || i > LobbyPanel::kStageCount) continue;
        StageCardItem& item = BuildStageCard(cell, i);
        lobby.uiItemArray[static_cast<size_t>(i - 1)] = rt::Ref<StageCardItem>(&item);
        // Relies on BuildStageCard putting the Button on the same object as the item, as the
        // pointer is used without a check.
        auto* button = item.GetGameObject().GetComponent<rt::Button>();
        button->onClick.AddListener([ref = rt::Ref<LobbyPanel>(&lobby), i] {
            if (LobbyPanel* live = ref.Get()) live->OnSelectStage(i);
        });
    }

    auto& scroll = strip.AddComponent<rt::ScrollRect>();
    scroll.SetContent(&place);
    scroll.SetVertical(false);
    auto& snapping = strip.AddComponent<CenterOnChild>();
    snapping.grid = rt::Ref<rt::GridLayoutGroup>(&grid);
    snapping.content = content.Handle();
    // Reports a cell number, which is also the stage number. The panel turns the left margin's 0
    // into 1.
    snapping.onCenter = [ref = rt::Ref<LobbyPanel>(&lobby)](int index) {
        if (LobbyPanel* live = ref.Get()) live->Delegate_ChangeSelect(index);
    };
    // Must use the same pitch and width as the strip above, or the zoom would not match the cell
    // in the middle.
    auto& zoom = strip.AddComponent<CentreZoom>();
    zoom.content = content.Handle();
    zoom.cellPitch = kCellPitch;
    zoom.viewWidth = 3 * kCellPitch;
    lobby.uiStrip = rt::Ref<CenterOnChild>(&snapping);

    // The arrows hang on the root and not on the strip, so they neither scroll with the cards nor
    // get cut off by its mask.
    rt::Button& left =
        GameButton(root, "ArrowLeft", {80, 110}, {-kArrowX, kStripY}, "UI/Lobby/arrow_left");
    OnTap(left, lobby, &LobbyPanel::OnClickLeftArrow);
    rt::Button& right =
        GameButton(root, "ArrowRight", {80, 110}, {kArrowX, kStripY}, "UI/Lobby/arrow_right");
    OnTap(right, lobby, &LobbyPanel::OnClickRightArrow);
}

void BuildLobbyPanel(rt::GameObject& root) {
    root.Transform().StretchToParent();
    // LobbyPanel looks for this group on its own object on entry. Without it the panel could not
    // switch input on and off, and its pause and resume would return early.
    root.AddComponent<rt::CanvasGroup>();
    Picture(Stretched(root, "Background"), "UI/Lobby/background");
    LobbyPanel& lobby = root.AddComponent<LobbyPanel>();

    BuildStrip(root, lobby);
    rt::GameObject& buttons = Stretched(root, "Buttons");
    BuildButtonColumn(buttons, lobby, kLeftButtons, -kButtonColumnX);
    BuildButtonColumn(buttons, lobby, kRightButtons, kButtonColumnX);

    lobby.uiFreeBonus = rt::Ref<FreeBonus>(&BuildFreeBonus(root, {0, -311}));

    // The top bar is attached here on entry.
    lobby.m_uiTransTopBarAddto = BuildTopBarHolder(root).Handle();
}

}  // namespace

void RegisterLobbyTemplate(rt::Templates& templates) {
    // Hands over only the build function, and no lobby is built at this point.
    templates.Register("Prefabs/LobbyPanel", "LobbyPanel", BuildLobbyPanel);
}

}  // namespace bingo
