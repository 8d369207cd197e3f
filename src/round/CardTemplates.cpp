// The pieces a card is made of and the pooled pieces of the round: "Prefabs/CellBoard" (the 25
// cells of a card, column by column), "Prefabs/Ball" and "Prefabs/BingoAnim".
#include <array>
#include <string>

#include "round/BingoAnim.h"
#include "round/LC_Ball.h"
#include "round/LC_Cell.h"
#include "round/RoundAnimations.h"
#include "round/RoundArt.h"
#include "round/RoundTemplates.h"
#include "runtime/core/Animator.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "shell/startup/UiKit.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

using namespace uikit;
namespace cl = card_layout;

using round_art::kInk;
using round_art::kOutline;

// An image whose picture is set later, when there is something to show; never tapped.
rt::Image& LaterPicture(rt::GameObject& object) {
    return NoTap(object.AddComponent<rt::Image>());
}

void BuildCell(rt::GameObject& board, int col, int row) {
    const rt::Vec2 at{cl::CellOffset(col), -cl::CellOffset(row)};
    rt::GameObject& object =
        Centered(board, "Cell_" + std::to_string(col) + "_" + std::to_string(row),
                 {cl::kCell, cl::kCell}, at);
    const bool centre = col == 2 && row == 2;
    PictureAtSize(object, centre ? round_art::kCellFree : round_art::kCell);
    LC_Cell& cell = object.AddComponent<LC_Cell>();
    cell.m_col = col;
    cell.m_row = row;
    rt::Button& button = object.AddComponent<rt::Button>();
    // Cells are tapped all round long; the cell gives its own feedback.
    button.SetTransition(rt::Selectable::Transition::None);
    button.onClick.AddListener([ref = rt::Ref<LC_Cell>(&cell)] {
        if (LC_Cell* tapped = ref.Get()) tapped->OnClick();
    });

    cell.m_object =
        rt::Ref<rt::Image>(&LaterPicture(Centered(object, "Object", {cl::kIcon, cl::kIcon})));
    rt::Image& skin = LaterPicture(Centered(object, "Skin", {cl::kMark, cl::kMark}));
    skin.GetGameObject().SetActive(false);
    cell.m_skin = rt::Ref<rt::Image>(&skin);
    rt::Image& bingo = NoTap(
        PictureAtSize(Centered(object, "Bingo", {cl::kCell, cl::kCell}), round_art::kCellBingo));
    bingo.GetGameObject().SetActive(false);
    cell.m_bingo = rt::Ref<rt::Image>(&bingo);
    // The number lies over the marks: the middle column and row keep theirs readable on the
    // marks' light middles, and a mark hides the number of every other cell.
    rt::Text& number = Caption(Centered(object, "Number", {cl::kCell, 60}, {0, cl::kNumberY}), "",
                               cl::kNumberFont, kInk);
    cell.m_numberText = rt::Ref<rt::Text>(&number);
}

void BuildCellBoard(rt::GameObject& root) {
    root.Transform().SetSizeDelta({5 * cl::kCell, 5 * cl::kCell});
    // Column by column: the cell view at list index q is column q div 5, row q mod 5.
    for (int col = 0; col < 5; ++col) {
        for (int row = 0; row < 5; ++row) BuildCell(root, col, row);
    }
}

void BuildBall(rt::GameObject& root) {
    root.Transform().SetSizeDelta({120, 120});
    // The ball turns about its number disc, whose centre is 3 units above the picture's.
    root.Transform().SetPivot({0.5f, 63.0f / 120});
    rt::Image& picture = Picture(root, SysDefine::Res_BallIcon_b);
    LC_Ball& ball = root.AddComponent<LC_Ball>();
    ball.m_uiImage = rt::Ref<rt::Image>(&picture);
    rt::Button& button = root.AddComponent<rt::Button>();
    button.SetTransition(rt::Selectable::Transition::None);
    button.onClick.AddListener([ref = rt::Ref<LC_Ball>(&ball)] {
        if (LC_Ball* tapped = ref.Get()) tapped->OnClick();
    });
    rt::Text& letter = Caption(Centered(root, "Letter", {60, 22}, {0, 17}), "", 20, kInk,
                               rt::TextAnchor::MiddleCenter, cl::kLetterFace);
    ball.m_uiLetter = rt::Ref<rt::Text>(&letter);
    rt::Text& number = Caption(Centered(root, "Number", {64, 32}, {0, -5}), "", 29, kInk);
    ball.m_uiText = rt::Ref<rt::Text>(&number);
    rt::Text& extra = Caption(Centered(root, "Extra", {64, 44}, {0, 3}), "+3", 34, kInk);
    extra.GetGameObject().SetActive(false);
    ball.m_uiExtraLabel = rt::Ref<rt::Text>(&extra);
}

void BuildBingoAnim(rt::GameObject& root) {
    root.Transform().SetSizeDelta({560 * cl::kScale, 300 * cl::kScale});
    // The banner never takes a tap meant for the card beneath it.
    rt::CanvasGroup& group = root.AddComponent<rt::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    constexpr std::array<const char*, 4> kWords = {"BINGO!", "DOUBLE BINGO!", "TRIPLE BINGO!",
                                                   "SUPER BINGO!"};
    for (size_t i = 0; i < kWords.size(); ++i) {
        const std::string count = std::to_string(i + 1);
        rt::GameObject& banner = Stretched(root, "Banner" + count);
        NoTap(PictureAtSize(banner, round_art::kBingoBannerPrefix + count));
        OutlinedCaption(banner, kWords[i], {360 * cl::kScale, 74 * cl::kScale},
                        {0, -25 * cl::kScale}, i == 0 ? 40 : 32, kOutline);
    }
    BingoAnim& view = root.AddComponent<BingoAnim>();
    view.m_animator = rt::Ref<rt::Animator>(&AddBingoBannerAnimator(root, view));
}

}  // namespace

void RegisterCardTemplates(rt::Templates& templates) {
    templates.Register(SysDefine::PrefabPath_CellBoard, "CellBoard", BuildCellBoard);
    templates.Register(SysDefine::PrefabPath_Ball, SysDefine::PrefabName_Ball, BuildBall);
    templates.Register(
        std::string(SysDefine::PrefabResourceDirPrefix) + "/" + SysDefine::PrefabName_BingoAnim,
        SysDefine::PrefabName_BingoAnim, BuildBingoAnim);
}

}  // namespace bingo
