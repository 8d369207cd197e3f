// The pieces a card is made of and the pooled pieces of the round: "Prefabs/CellBoard" (the 25
// cells of a card, column by column), "Prefabs/Ball" and "Prefabs/BingoAnim".
#include <array>
#include <string>

#include "engine/SysDefine.h"
#include "round/BingoAnim.h"
#include "round/LC_Ball.h"
#include "round/LC_Cell.h"
#include "round/RoundAnimations.h"
#include "round/RoundArt.h"
#include "round/RoundTemplates.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "shell/startup/UiKit.h"

namespace bingo {
namespace {

using namespace uikit;

constexpr rt::Color kNumberInk{0.23f, 0.12f, 0.36f, 1};
constexpr rt::Color kBallInk{0.16f, 0.09f, 0.27f, 1};
constexpr rt::Color kBannerGold{1.0f, 0.9f, 0.35f, 1};

void NoTap(rt::Graphic& graphic) {
    graphic.SetRaycastTarget(false);
}

// An image whose picture is set later, when there is something to show; never tapped.
rt::Image& LaterPicture(rt::GameObject& object) {
    rt::Image& image = object.AddComponent<rt::Image>();
    NoTap(image);
    return image;
}

void BuildCell(rt::GameObject& board, int col, int row) {
    const rt::Vec2 at{card_layout::CellOffset(col), -card_layout::CellOffset(row)};
    rt::GameObject& object = Centered(board, "Cell_" + std::to_string(col) + "_" + std::to_string(row),
                                      {card_layout::kCell, card_layout::kCell}, at);
    const bool centre = col == 2 && row == 2;
    Picture(object, centre ? round_art::kCellFree : round_art::kCell);
    LC_Cell& cell = object.AddComponent<LC_Cell>();
    cell.m_col = col;
    cell.m_row = row;
    rt::Button& button = object.AddComponent<rt::Button>();
    // Cells are tapped all round long; they give their feedback themselves.
    button.SetTransition(rt::Selectable::Transition::None);
    button.onClick.AddListener([ref = rt::Ref<LC_Cell>(&cell)] {
        if (LC_Cell* tapped = ref.Get()) tapped->OnClick();
    });

    rt::Image& icon =
        LaterPicture(Centered(object, "Object", {card_layout::kIcon, card_layout::kIcon}));
    cell.m_object = rt::Ref<rt::Image>(&icon);
    rt::Text& number = Caption(Stretched(object, "Number"), "", card_layout::kNumberFont, kNumberInk);
    cell.m_numberText = rt::Ref<rt::Text>(&number);
    rt::Image& skin =
        LaterPicture(Centered(object, "Skin", {card_layout::kMark, card_layout::kMark}));
    cell.m_skin = rt::Ref<rt::Image>(&skin);
    skin.GetGameObject().SetActive(false);
    rt::Image& bingo = Picture(Centered(object, "Bingo", {card_layout::kCell, card_layout::kCell}),
                               round_art::kBingoMark);
    NoTap(bingo);
    cell.m_bingo = rt::Ref<rt::Image>(&bingo);
    bingo.GetGameObject().SetActive(false);
}

void BuildCellBoard(rt::GameObject& root) {
    root.Transform().SetSizeDelta({card_layout::kGrid, card_layout::kGrid});
    // Column by column: the cell view at list index q is column q div 5, row q mod 5.
    for (int col = 0; col < 5; ++col) {
        for (int row = 0; row < 5; ++row) BuildCell(root, col, row);
    }
}

void BuildBall(rt::GameObject& root) {
    root.Transform().SetSizeDelta({120, 120});
    rt::Image& picture = Picture(root, SysDefine::Res_BallIcon_b);
    LC_Ball& ball = root.AddComponent<LC_Ball>();
    ball.m_uiImage = rt::Ref<rt::Image>(&picture);
    rt::Button& button = root.AddComponent<rt::Button>();
    button.SetTransition(rt::Selectable::Transition::None);
    button.onClick.AddListener([ref = rt::Ref<LC_Ball>(&ball)] {
        if (LC_Ball* tapped = ref.Get()) tapped->OnClick();
    });
    // The number sits on the ball's white disc (centre 3 units above the picture's), the
    // column letter above it.
    rt::Text& letter = Caption(Centered(root, "Letter", {60, 20}, {0, 19}), "B", 17, kBallInk);
    ball.m_uiLetter = rt::Ref<rt::Text>(&letter);
    rt::Text& number = Caption(Centered(root, "Number", {64, 34}, {0, -5}), "", 30, kBallInk);
    ball.m_uiText = rt::Ref<rt::Text>(&number);
}

void BuildBingoAnim(rt::GameObject& root) {
    root.Transform().SetSizeDelta({420, 180});
    // The banner never takes a tap meant for the card beneath it.
    rt::CanvasGroup& group = root.AddComponent<rt::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    NoTap(Picture(Centered(root, "Rays", {360, 360}), round_art::kBannerRays));
    NoTap(Picture(Centered(root, "Ribbon", {420, 150}), round_art::kBanner));
    constexpr std::array<const char*, 4> kLabels = {"BINGO!", "DOUBLE BINGO!", "TRIPLE BINGO!",
                                                    "SUPER BINGO!"};
    for (size_t i = 0; i < kLabels.size(); ++i) {
        rt::GameObject& label = Centered(root, "Label" + std::to_string(i + 1), {340, 70}, {0, 6});
        rt::Text& text = Caption(label, kLabels[i], i == 0 ? 54 : 40, kBannerGold);
        text.SetResizeTextForBestFit(true);
        text.SetResizeTextMinSize(24);
        text.SetResizeTextMaxSize(i == 0 ? 54 : 40);
    }
    BingoAnim& view = root.AddComponent<BingoAnim>();
    view.m_animator = rt::Ref<rt::Animator>(&AddBingoBannerAnimator(root, view));
}

}  // namespace

void RegisterCardTemplates(rt::Templates& templates) {
    templates.Register(SysDefine::PrefabPath_CellBoard, "CellBoard", BuildCellBoard);
    templates.Register(SysDefine::PrefabPath_Ball, SysDefine::PrefabName_Ball, BuildBall);
    templates.Register(std::string("Prefabs/") + SysDefine::PrefabName_BingoAnim,
                       SysDefine::PrefabName_BingoAnim, BuildBingoAnim);
}

}  // namespace bingo
