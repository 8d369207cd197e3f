/*
 * Builds the summary screen and the puzzle cards in code and registers them as templates. Each
 * builder gets a root object, adds the children, then stores references and handles to them in the
 * fields of the component it adds, so the component finds its parts without searching by name.
 * BuildSummaryPanel makes the results card and ends with BuildBoxOverlay, which calls BuildBox for
 * the animated treasure box. Control comes back to SummaryPanel through button listeners and clip
 * events, both of which check that the panel still exists before calling it.
 */
#include "round/SummaryTemplates.h"

#include <array>

#include "round/Box.h"
#include "round/PuzzleCard.h"
#include "round/SummaryPanel.h"
#include "runtime/core/AnimationClip.h"
#include "runtime/core/Animator.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Slider.h"
#include "shell/startup/UiKit.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

using namespace uikit;

// The pictures' own pixels (assets/README.md, "Summary, box and puzzle").
constexpr rt::Vec2 kCardSize{960, 560};
constexpr rt::Vec2 kBoxPanelSize{640, 460};
constexpr rt::Vec2 kPuzzleSize{440, 340};
constexpr rt::Vec2 kFrameSize{512, 392};
constexpr rt::Vec2 kPictureSize{480, 360};
// Shrinks the 512 x 392 frame to 384 x 294, which leaves 46 of the card's 340 pixels of height for
// the progress row.
constexpr float kFrameScale = 0.75f;
constexpr float kTopBarHeight = 96;
const rt::Color kPale = Hex(0xe9e0ff);

// Binds a member function as a button listener. It keeps a Ref instead of the raw pointer and
// looks it up on each call, so a click that comes after the panel is gone does nothing.
template <class Panel>
std::function<void()> Call(Panel& panel, void (Panel::*handler)()) {
    return [ref = rt::Ref<Panel>(&panel), handler] {
        if (Panel* target = ref.Get()) (target->*handler)();
    };
}

// Makes a number caption that shrinks to fit its box, down to half the given size: 36 may fall to
// 18. Long amounts therefore stay inside the fixed wells drawn in the pictures.
rt::Text& AmountText(rt::GameObject& object, int fontSize) {
    rt::Text& text = Caption(object, "0", fontSize);
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(fontSize / 2);
    text.SetResizeTextMaxSize(fontSize);
    return text;
}

// ---- Puzzle pictures --------------------------------------------------------------------------

struct PuzzleGrid {
    int32_t columns;
    int32_t rows;
};

// Columns times rows must equal the number of pieces, as in 6 x 4 = 24. Size 64 takes the default
// branch, and so would a size without a case of its own, so a new size needs its case here or its
// covers will not match the picture.
PuzzleGrid GridOf(int32_t size) {
    switch (size) {
        case 12:
            return {4, 3};
        case 24:
            return {6, 4};
        case 36:
            return {6, 6};
        case 48:
            return {8, 6};
        default:
            return {8, 8};
    }
}

// The frame with the stage's picture, one cover per piece (piece k at column (k-1) mod
// columns, row (k-1) div columns) and the cut lines over them; the progress beneath.
template <int32_t Size>
void BuildPuzzleCard(rt::GameObject& root) {
    root.Transform().SetCentered(kPuzzleSize);
    // The scaled height is 392 * 0.75 = 294, so the frame's centre goes to 170 - 147 = 23 above
    // the card's centre and its top edge meets the card's top edge.
    const float frameHeight = kFrameSize.y * kFrameScale;
    rt::GameObject& frame =
        Centered(root, "Frame", kFrameSize, {0, kPuzzleSize.y / 2 - frameHeight / 2});
    frame.Transform().SetLocalScale({kFrameScale, kFrameScale, 1});
    Picture(frame, "UI/Puzzle/frame").SetRaycastTarget(false);
    // The 16 pixel inset is the frame's border: (512 - 480) / 2 and (392 - 360) / 2. Everything
    // inside the frame is laid out in unscaled pixels, because the scale set on the frame applies
    // to its children too.
    rt::GameObject& picture = AtTopLeft(frame, "Picture", {16, 16}, kPictureSize, kFrameSize);
    // The stage's picture replaces the plain fill once a piece is held.
    rt::Image& background = picture.AddComponent<rt::Image>();
    background.SetRaycastTarget(false);

    const PuzzleGrid grid = GridOf(Size);
    // Cells need not be square: 12 pieces give 120 x 120, 64 pieces give 60 x 45. The casts keep
    // the division in floating point.
    const rt::Vec2 cell{kPictureSize.x / static_cast<float>(grid.columns),
                        kPictureSize.y / static_cast<float>(grid.rows)};
    rt::GameObject& coverRoot = Stretched(picture, "Covers");
    std::vector<rt::ObjectHandle> covers;
    const std::string coverPicture = "UI/Puzzle/cover_" + std::to_string(Size);
    for (int32_t k = 1; k <= Size; ++k) {
        // Pieces count from 1, left to right and then down. With 4 columns, piece 6 gives column 5
        // % 4 = 1 and row 5 / 4 = 1, so its cover starts at {120, 120}. The row relies on integer
        // division, so the cast must stay outside it.
        const auto column = static_cast<float>((k - 1) % grid.columns);
        const auto row = static_cast<float>((k - 1) / grid.columns);
        rt::GameObject& cover = AtTopLeft(coverRoot, "Cover_" + std::to_string(k),
                                          {column * cell.x, row * cell.y}, cell, kPictureSize);
        Picture(cover, coverPicture).SetRaycastTarget(false);
        // Handles are added in piece order, so index k - 1 belongs to piece k.
        covers.push_back(cover.Handle());
    }
    Picture(Stretched(picture, "Cuts"), "UI/Puzzle/cuts_" + std::to_string(Size))
        .SetRaycastTarget(false);

    // The bar ends at x = 28 + 196 = 224 and the count follows at 232 and ends at 322. The summary
    // places its chip award just to the right of that, so moving this row means moving the award
    // in BuildSummaryPanel as well.
    rt::GameObject& progress = AtTopLeft(root, "Progress", {28, 306}, {196, 28}, kPuzzleSize);
    rt::Slider& bar = ProgressBar(progress, "UI/Common/bar_bg", "UI/Common/bar_fill_gold");
    rt::Text& count = Caption(AtTopLeft(root, "Count", {232, 302}, {90, 36}, kPuzzleSize), "", 26,
                              rt::Color::White(), rt::TextAnchor::MiddleLeft);
    count.SetResizeTextForBestFit(true);
    count.SetResizeTextMinSize(14);
    count.SetResizeTextMaxSize(26);

    auto& card = root.AddComponent<PuzzleCard<Size>>();
    card.uiImageBg = rt::Ref<rt::Image>(&background);
    card.uiTextProgress = rt::Ref<rt::Text>(&count);
    card.uiSliderProgress = rt::Ref<rt::Slider>(&bar);
    // The 64 piece card is given only the parent of its covers, the other sizes the list of
    // handles. Because this is if constexpr on a template parameter, the branch not taken is never
    // instantiated, and each PuzzleCard needs only the field its own branch names.
    if constexpr (Size == 64) {
        card.coverRoot = coverRoot.Handle();
    } else {
        card.covers = std::move(covers);
    }
}

// ---- The treasure box -------------------------------------------------------------------------

void SetActiveTrack(rt::ClipBuilder& clip, const char* path, bool at0, float switchAt = -1,
                    bool after = false) {
    // A negative switchAt means no second key: the single key at 0 then holds its value for the
    // whole clip. With a switch time the flag flips to `after` at that moment.
    std::vector<rt::Keyframe<bool>> keys{{0, at0}};
    if (switchAt >= 0) keys.push_back({switchAt, after});
    clip.Active(path, std::move(keys));
}

// The box shakes by 7 degrees either way until 0.4 s while it is squeezed, then swells to 1.12 by
// 0.52 s and settles at 0.66 s. The closed and open pictures swap at 0.45 s, in the middle of the
// swelling. The event at 0.75 s is the last point of the clip and so also sets its length.
std::shared_ptr<const rt::AnimationClip> OpenClip() {
    rt::ClipBuilder clip(Box::kOpenState);
    SetActiveTrack(clip, "Closed", true, 0.45f, false);
    SetActiveTrack(clip, "Open", false, 0.45f, true);
    // Both prizes are switched off from the first moment. A prize clip ends with its prize still
    // showing, so without these tracks the last prize would remain visible when the box is opened
    // again.
    SetActiveTrack(clip, "PrizeCoin", false);
    SetActiveTrack(clip, "PrizeChips", false);
    clip.Rotation("", {{0, 0}, {0.08f, -7}, {0.16f, 7}, {0.24f, -7}, {0.32f, 7}, {0.4f, 0}})
        .Scale("", {{0, {1, 1, 1}},
                    {0.4f, {0.94f, 1.04f, 1}},
                    {0.52f, {1.12f, 1.12f, 1}, rt::Ease::OutQuad},
                    {0.66f, {1, 1, 1}, rt::Ease::InOutQuad}})
        .Event(0.75f, "CB_OpenAnimComplete");
    return clip.Build();
}

// Raises one prize out of the box: from y 10 to 70 in 0.45 s while it grows from 0.3 to 1.1, then
// back to 0.9 at 0.6 s. It has tracks for that prize alone, so the open box and the other hidden
// prize stay as OpenClip left them. The event at 0.7 s ends the clip.
std::shared_ptr<const rt::AnimationClip> PrizeClip(const char* state, const char* prize,
                                                   const char* event) {
    rt::ClipBuilder clip(state);
    SetActiveTrack(clip, prize, true);
    clip.AnchoredPosition(prize, {{0, {0, 10}}, {0.45f, {0, 70}, rt::Ease::OutQuad}})
        .Scale(prize, {{0, {0.3f, 0.3f, 1}},
                       {0.45f, {1.1f, 1.1f, 1}, rt::Ease::OutQuad},
                       {0.6f, {0.9f, 0.9f, 1}, rt::Ease::InOutQuad}})
        .Event(0.7f, event);
    return clip.Build();
}

// Builds the box's pictures under `place` and the animator that moves them. The child names
// Closed, Open, PrizeCoin and PrizeChips are the paths used in the clips, so a name changed here
// must change in OpenClip and PrizeClip too.
Box& BuildBox(rt::GameObject& place, SummaryPanel& panel) {
    Picture(Stretched(place, "Closed"), "UI/Summary/box_closed").SetRaycastTarget(false);
    rt::GameObject& open = Stretched(place, "Open");
    Picture(open, "UI/Summary/box_open").SetRaycastTarget(false);
    open.SetActive(false);
    for (const auto& [name, picture] : {std::pair{"PrizeCoin", "Dynamic/Object/coin"},
                                        std::pair{"PrizeChips", "Dynamic/Object/chips"}}) {
        // The offset {0, 10} equals the first position key of PrizeClip, so the prize does not
        // jump when its clip starts.
        rt::GameObject& prize = Centered(place, name, {110, 110}, {0, 10});
        Picture(prize, picture).SetRaycastTarget(false);
        prize.SetActive(false);
    }
    Box& box = place.AddComponent<Box>();
    rt::Animator& animator = place.AddComponent<rt::Animator>();
    // No default state is set and no state names a successor, so the box rests closed until a
    // state is played, and each clip holds its last values when it ends.
    animator.AddState(Box::kOpenState, OpenClip());
    animator.AddState(Box::kGotCoinState,
                      PrizeClip(Box::kGotCoinState, "PrizeCoin", "CB_GotAnimComplete_Coin"));
    animator.AddState(Box::kGotChipsState,
                      PrizeClip(Box::kGotChipsState, "PrizeChips", "CB_GotAnimComplete_Chips"));
    // Turns a SummaryPanel method into a clip event handler. The event itself is ignored, since
    // each event name has its own method, and the Ref makes a late event harmless after the panel
    // is gone.
    const auto forward = [ref = rt::Ref<SummaryPanel>(&panel)](void (SummaryPanel::*handler)()) {
        return [ref, handler](const rt::ClipEvent&) {
            if (SummaryPanel* target = ref.Get()) (target->*handler)();
        };
    };
    // The handler names must match the event names written into the clips, letter for letter, as
    // they are the only link between the two.
    animator.AddEventHandler("CB_OpenAnimComplete", forward(&SummaryPanel::CB_OpenAnimComplete));
    animator.AddEventHandler("CB_GotAnimComplete_Coin",
                             forward(&SummaryPanel::CB_GotAnimComplete_Coin));
    animator.AddEventHandler("CB_GotAnimComplete_Chips",
                             forward(&SummaryPanel::CB_GotAnimComplete_Chips));
    box.animator = rt::Ref<rt::Animator>(&animator);
    return box;
}

// The box opening: a veil below the top bar and the box card with its buttons.
void BuildBoxOverlay(rt::GameObject& root, SummaryPanel& panel) {
    rt::GameObject& overlay = Stretched(root, "BoxOverlay");
    rt::GameObject& veil = Stretched(overlay, "Veil");
    // Makes the stretched veil 96 shorter than its parent and moves it down by half of that. On a
    // parent 750 high it is 654 high, with its bottom edge still at the bottom and the top 96 left
    // uncovered.
    veil.Transform().SetSizeDelta({0, -kTopBarHeight});
    veil.Transform().SetAnchoredPosition({0, -kTopBarHeight / 2});
    Fill(veil, rt::Color{0, 0, 0, 0.6f});
    rt::GameObject& card = Centered(overlay, "BoxCard", kBoxPanelSize, {0, -kTopBarHeight / 2});
    Picture(card, "UI/Summary/box_panel");
    // Places children by their centre in the panel picture's own pixels, so x = 320 is the middle
    // of the 640 wide card.
    const auto on = [&card](const std::string& name, rt::Vec2 centre,
                            rt::Vec2 size) -> rt::GameObject& {
        return AtCentre(card, name, centre, size, kBoxPanelSize);
    };
    OutlinedCaption(on("Title", {320, 50}, {500, 60}), "Treasure box", {500, 60}, {}, 38, kInk);
    panel.box = rt::Ref<Box>(&BuildBox(on("Box", {320, 200}, {208, 192}), panel));

    rt::GameObject& keys = on("KeyCount", {320, 318}, {200, 70});
    Picture(keys, "UI/Summary/key_count").SetRaycastTarget(false);
    panel.uiTextKeyCount = rt::Ref<rt::Text>(
        &AmountText(AtCentre(keys, "Count", {128, 36}, {108, 40}, {200, 70}), 32));
    panel.riseKeyHolder = keys.Handle();

    rt::GameObject& open = on("Open", {200, 400}, {220, 72});
    PictureButton(open, "UI/Common/button_primary", "Open", 32)
        .onClick.AddListener(Call(panel, &SummaryPanel::OnClickOpen));
    panel.openButton = open.Handle();
    rt::GameObject& back = on("Return", {440, 400}, {220, 72});
    PictureButton(back, "UI/Common/button_secondary", "Back", 32)
        .onClick.AddListener(Call(panel, &SummaryPanel::OnClickReturn));
    panel.returnButton = back.Handle();

    // The award plate spans x 170 to 470 at the height of the two buttons, which span 90 to 310
    // and 330 to 550. It would overlap both, so it starts hidden, and the panel holds handles to
    // all three.
    rt::GameObject& plate = on("FinalAward", {320, 400}, {300, 90});
    Picture(plate, "UI/Summary/award_plate").SetRaycastTarget(false);
    rt::Image& prize =
        Picture(AtCentre(plate, "Icon", {46, 45}, {56, 56}, {300, 90}), "Dynamic/Object/coin");
    prize.SetRaycastTarget(false);
    panel.uiImageFinalAward = rt::Ref<rt::Image>(&prize);
    panel.uiTextFinalAward = rt::Ref<rt::Text>(
        &AmountText(AtCentre(plate, "Amount", {188, 47}, {170, 44}, {300, 90}), 34));
    panel.finalAward = plate.Handle();
    plate.SetActive(false);

    // The flying icon belongs to the overlay and not to the card, so its position is measured from
    // the overlay's centre, which lies 48 above the card's.
    rt::GameObject& flying = Centered(overlay, "FlyIcon", {64, 64});
    rt::Image& flyingImage = Picture(flying, "Dynamic/Object/coin");
    flyingImage.SetRaycastTarget(false);
    panel.uiImageFlyIcon = rt::Ref<rt::Image>(&flyingImage);
    flying.SetActive(false);

    panel.boxOverlay = overlay.Handle();
    overlay.SetActive(false);
}

// ---- The summary ------------------------------------------------------------------------------

void BuildSummaryPanel(rt::GameObject& root) {
    root.Transform().StretchToParent();
    root.AddComponent<rt::CanvasGroup>();
    // The component is added before the other children because the button listeners bind to it and
    // the steps below, BuildBoxOverlay included, fill in its fields.
    SummaryPanel& panel = root.AddComponent<SummaryPanel>();
    // The stage just played, set when the summary opens.
    panel.uiImageBackground =
        rt::Ref<rt::Image>(&Stretched(root, "Background").AddComponent<rt::Image>());
    Fill(Stretched(root, "Veil"), rt::Color{0.05f, 0.02f, 0.12f, 0.45f});
    rt::GameObject& topBar =
        Centered(root, "TopBarHolder", {1334, kTopBarHeight}, {0, 375 - kTopBarHeight / 2});
    // These three calls replace the size and position given to Centered. Anchored to both ends of
    // the top edge, a width delta of 0 means the parent's full width, and the offset of -48 puts
    // the 96 high bar flush with the top.
    topBar.Transform().SetAnchors({0, 1}, {1, 1});
    topBar.Transform().SetSizeDelta({0, kTopBarHeight});
    topBar.Transform().SetAnchoredPosition({0, -kTopBarHeight / 2});
    panel.topBarHolder = topBar.Handle();

    // Moved down by half the bar's height, which centres the card in the space below the bar.
    rt::GameObject& card = Centered(root, "Card", kCardSize, {0, -kTopBarHeight / 2});
    Picture(card, "UI/Summary/panel");
    const auto on = [&card](const std::string& name, rt::Vec2 centre,
                            rt::Vec2 size) -> rt::GameObject& {
        return AtCentre(card, name, centre, size, kCardSize);
    };
    OutlinedCaption(on("Title", {480, 52}, {600, 64}), "Round over", {600, 64}, {}, 46, kInk);

    // The four rows: experience, coins, chips, puzzle pieces (icons drawn in the card).
    const std::array<const char*, 4> rows{"Exp", "Coin", "Chips", "Puzzles"};
    std::array<rt::Text*, 4> texts{};
    std::array<rt::ObjectHandle, 4> holders{};
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows are 78 apart, at y = 144, 222, 300 and 378.
        const float y = 144 + 78 * static_cast<float>(i);
        // The icons leave from the amount, and the "2x payout" words rise over its dark well.
        rt::GameObject& holder = on(std::string(rows[i]) + "Holder", {280, y}, {290, 48});
        holders[i] = holder.Handle();
        texts[i] = &AmountText(Stretched(holder, "Text"), 36);
    }
    // These indexes follow the order of `rows`. Reordering the names there without changing both
    // groups of assignments would show amounts in the wrong rows.
    panel.expHolder = holders[0];
    panel.coinHolder = holders[1];
    panel.chipsHolder = holders[2];
    panel.piecesHolder = holders[3];
    panel.uiTextExp = rt::Ref<rt::Text>(texts[0]);
    panel.uiTextCoin = rt::Ref<rt::Text>(texts[1]);
    panel.uiTextChips = rt::Ref<rt::Text>(texts[2]);
    panel.uiTextPuzzles = rt::Ref<rt::Text>(texts[3]);

    // The puzzle picture goes here, with the chips a completed picture pays beside its bar.
    panel.puzzleHolder = on("PuzzleHolder", {696, 274}, kPuzzleSize).Handle();
    // The puzzle holder's top left corner is at {696 - 220, 274 - 170} = {476, 104} on this card.
    // The award's corner at {806, 406} is therefore {330, 302} in puzzle card pixels, level with
    // the piece count and 8 to the right of its end.
    rt::GameObject& award = on("PuzzleAward", {866, 424}, {120, 36});
    Picture(Centered(award, "Icon", {34, 34}, {-38, 0}), "Dynamic/Icon/icon_chips")
        .SetRaycastTarget(false);
    panel.uiTextPuzzleAward = rt::Ref<rt::Text>(&Caption(
        Centered(award, "Value", {76, 36}, {18, 0}), "", 28, kPale, rt::TextAnchor::MiddleLeft));

    rt::GameObject& boxButton = on("BoxButton", {150, 478}, {150, 130});
    PictureButton(boxButton, "UI/Summary/box_button")
        .onClick.AddListener(Call(panel, &SummaryPanel::OnClickBox));
    panel.uiTextBoxCount =
        rt::Ref<rt::Text>(&Caption(Centered(boxButton, "Count", {70, 36}, {-44, -46}), "", 28));
    panel.boxButton = boxButton.Handle();
    // Starts hidden, like the Lobby and Continue group below; the panel has the handle to show it.
    boxButton.SetActive(false);

    // Lobby and Continue share one parent, so the panel shows or hides both through a single
    // handle. The parent fills the card, so card pixels remain valid for its children.
    rt::GameObject& buttons = Stretched(card, "Buttons");
    PictureButton(AtCentre(buttons, "Lobby", {420, 494}, {260, 86}, kCardSize),
                  "UI/Common/button_secondary", "Lobby", 36)
        .onClick.AddListener(Call(panel, &SummaryPanel::OnClickToLobby));
    PictureButton(AtCentre(buttons, "Continue", {720, 494}, {260, 86}, kCardSize),
                  "UI/Common/button_primary", "Continue", 36)
        .onClick.AddListener(Call(panel, &SummaryPanel::OnClickContinue));
    panel.functionButtons = buttons.Handle();
    buttons.SetActive(false);

    // Built after the card, as its sibling under the root, so that the veil and the box lie over
    // the results.
    BuildBoxOverlay(root, panel);
}

}  // namespace

// The number in each path must equal the template argument, which decides the piece count and the
// cover and cut pictures. A new size needs a line here, a case in GridOf and its own two pictures.
void RegisterSummaryTemplates(rt::Templates& templates) {
    templates.Register("Prefabs/SummaryPanel", "SummaryPanel", BuildSummaryPanel);
    const std::string prefix = SysDefine::PrefabPath_PuzzleCardPrefix;
    templates.Register(prefix + "12", "PuzzleCard_12", BuildPuzzleCard<12>);
    templates.Register(prefix + "24", "PuzzleCard_24", BuildPuzzleCard<24>);
    templates.Register(prefix + "36", "PuzzleCard_36", BuildPuzzleCard<36>);
    templates.Register(prefix + "48", "PuzzleCard_48", BuildPuzzleCard<48>);
    templates.Register(prefix + "64", "PuzzleCard_64", BuildPuzzleCard<64>);
}

}  // namespace bingo
