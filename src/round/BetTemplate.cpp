/*
 * Builds the bet screen's object tree and connects it to a BetPanel component. Registration stores
 * BuildBetPanel under its prefab path. When run, BuildBetPanel adds the component first and then
 * passes it to BuildChoices for the left half and BuildPays for the right. Both put references to
 * the texts, buttons and locks they create into the panel's public fields, through which the panel
 * updates the screen later. Places are written as picture pixels, y downwards, and the small
 * helpers turn them into offsets from a centre, y upwards.
 */
#include "round/BetTemplate.h"

#include <string>

#include "round/BetPanel.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/HorizontalOrVerticalLayoutGroup.h"
#include "shell/TopBarTemplate.h"
#include "shell/startup/UiKit.h"

namespace bingo {
namespace {

using namespace uikit;

// The panel picture is 1000 x 560; places below are its pixels from the top-left corner.
constexpr rt::Vec2 kPanelSize{1000, 560};
// The right-hand column (jackpot, pay table, puzzle row) is drawn at 0.8.
constexpr float kColumnScale = 0.8f;

// Moves the origin to the panel's centre and flips y. The pixel {263, 196} becomes {263 - 500, 280
// - 196}, which is {-237, 84}.
rt::Vec2 InPanel(rt::Vec2 centre) {
    return {centre.x - kPanelSize.x / 2, kPanelSize.y / 2 - centre.y};
}

// Offset of a picture's pixel from its centre, at the column's scale.
rt::Vec2 InColumnPicture(rt::Vec2 pixel, rt::Vec2 pictureSize) {
    // In the 430 x 110 jackpot picture the pixel {392, 66} becomes {(392 - 215) * 0.8, (55 - 66) *
    // 0.8}, which is {141.6, -8.8}.
    return {(pixel.x - pictureSize.x / 2) * kColumnScale,
            (pictureSize.y / 2 - pixel.y) * kColumnScale};
}

// Sizes must shrink by the same factor as the offsets, or parts would drift from the artwork
// beneath them: 430 x 110 becomes 344 x 88.
rt::Vec2 Scaled(rt::Vec2 size) {
    return {size.x * kColumnScale, size.y * kColumnScale};
}

// A plus or minus button. The colour block is edited as a local value, so the white disabled tint
// takes effect only through SetColors.
rt::Button& Stepper(rt::GameObject& panel, const char* name, rt::Vec2 centre, const char* picture) {
    rt::Button& button = GameButton(panel, name, {72, 72}, InPanel(centre), picture);
    rt::ColorBlock colors = button.Colors();
    colors.disabledColor = rt::Color::White();  // the grey "_off" picture says it
    button.SetColors(colors);
    return button;
}

// Returns the text inside the well, not the well itself, because the number is what the panel
// rewrites. The "0" stands there until it does.
rt::Text& ValueWell(rt::GameObject& panel, const char* name, rt::Vec2 centre) {
    rt::GameObject& well = Centered(panel, name, {200, 76}, InPanel(centre));
    Picture(well, "UI/Bet/value_well");
    return Caption(Stretched(well, "Value"), "0", 40);
}

// Lays out the left half around x = 263, with the steppers about 158 pixels to either side of each
// value.
void BuildChoices(rt::GameObject& panel, BetPanel& bet) {
    Caption(Centered(panel, "BetLabel", {400, 36}, InPanel({263, 134})), "Bet per card", 24,
            rt::Color::White(), rt::TextAnchor::MiddleCenter, kBodyFont);
    rt::Button& betMinus = Stepper(panel, "BetMinus", {106, 196}, "UI/Bet/minus");
    rt::Text& betValue = ValueWell(panel, "Bet", {263, 196});
    rt::Button& betPlus = Stepper(panel, "BetPlus", {421, 196}, "UI/Bet/plus");

    Caption(Centered(panel, "CardLabel", {400, 36}, InPanel({263, 264})), "Cards", 24,
            rt::Color::White(), rt::TextAnchor::MiddleCenter, kBodyFont);
    rt::Button& cardMinus = Stepper(panel, "CardMinus", {106, 326}, "UI/Bet/minus");
    rt::Text& cardValue = ValueWell(panel, "CardNum", {263, 326});
    rt::Button& cardPlus = Stepper(panel, "CardPlus", {421, 326}, "UI/Bet/plus");

    // One slot per card a round can have; the chosen ones show a card.
    for (size_t i = 0; i < bet.m_uiTransPlayCardTitle.size(); ++i) {
        // Slots are 56 wide at a pitch of 62, which leaves gaps of 6. The six centres run 104,
        // 166, 228, 290, 352 and 414.
        const float x = 104 + 62 * static_cast<float>(i);
        rt::GameObject& slot =
            Centered(panel, "CardSlot_" + std::to_string(i), {56, 68}, InPanel({x, 414}));
        Picture(slot, "UI/Bet/card_marker_off").SetRaycastTarget(false);
        rt::GameObject& card = Stretched(slot, "Card");
        Picture(card, "UI/Bet/card_marker").SetRaycastTarget(false);
        // The handle is that of the inner card, not of the slot, so hiding it uncovers the "off"
        // marker underneath.
        bet.m_uiTransPlayCardTitle[i] = card.Handle();
    }

    rt::GameObject& total = Centered(panel, "Total", {430, 70}, InPanel({263, 489}));
    Picture(total, "UI/Bet/total_row");
    Caption(Centered(total, "Label", {300, 46}, {34, 0}), "Total", 20, Hex(0xc9b8f0),
            rt::TextAnchor::MiddleLeft, kBodyFont);
    // Label and value share one box, aligned to opposite sides, so a longer total grows leftwards
    // from a fixed right edge.
    rt::Text& totalValue = Caption(Centered(total, "Value", {300, 46}, {34, 0}), "0", 32,
                                   rt::Color::White(), rt::TextAnchor::MiddleRight);

    bet.uiTextBet = rt::Ref<rt::Text>(&betValue);
    bet.uiTextCardNum = rt::Ref<rt::Text>(&cardValue);
    bet.uiTextTotal = rt::Ref<rt::Text>(&totalValue);
    bet.uiBtnBetMinus = rt::Ref<rt::Button>(&betMinus);
    bet.uiBtnBetPlus = rt::Ref<rt::Button>(&betPlus);
    bet.uiBtnCardMinus = rt::Ref<rt::Button>(&cardMinus);
    bet.uiBtnCardPlus = rt::Ref<rt::Button>(&cardPlus);
    OnTap(betMinus, bet, &BetPanel::OnReduceBetPerCard);
    OnTap(betPlus, bet, &BetPanel::OnAddBetPerCard);
    OnTap(cardMinus, bet, &BetPanel::OnReduceCardNum);
    OnTap(cardPlus, bet, &BetPanel::OnAddCardNum);
}

void BuildPays(rt::GameObject& panel, BetPanel& bet) {
    // The column stacks what is shown: without a jackpot the table and the puzzle row centre.
    rt::GameObject& column = Centered(panel, "Pays", {454, 420}, InPanel({737, 314}));
    // Child control and forced expansion are off, so the rows keep the scaled sizes given below.
    // All three fit the height of 420: (110 + 316 + 70) * 0.8 plus two gaps of 6 is 408.8.
    auto& stack = column.AddComponent<rt::VerticalLayoutGroup>();
    stack.SetSpacing(6);
    stack.SetChildControlWidth(false);
    stack.SetChildControlHeight(false);
    stack.SetChildForceExpandWidth(false);
    stack.SetChildForceExpandHeight(false);
    stack.SetChildAlignment(rt::TextAnchor::MiddleCenter);

    // Each picture's size is kept in its own pixels, since it serves both to scale the object and
    // to find the centre its children are measured from.
    constexpr rt::Vec2 kJackpot{430, 110};
    rt::GameObject& jackpot = Centered(column, "Jackpot", Scaled(kJackpot));
    Picture(jackpot, "UI/Bet/jackpot");
    Caption(Centered(jackpot, "Tag", Scaled({170, 34}), InColumnPicture({215, 19}, kJackpot)),
            "Jackpot", 18);
    rt::Text& jackpotValue =
        Caption(Centered(jackpot, "Value", Scaled({300, 42}), InColumnPicture({254, 65}, kJackpot)),
                "0", 26);
    rt::GameObject& jackpotLock =
        Centered(jackpot, "Lock", Scaled({44, 52}), InColumnPicture({392, 66}, kJackpot));
    Picture(jackpotLock, "UI/Bet/lock").SetRaycastTarget(false);

    constexpr rt::Vec2 kTable{430, 316};
    rt::GameObject& table = Centered(column, "PayTable", Scaled(kTable));
    Picture(table, "UI/Bet/payout_table");
    for (int32_t row = 0; row < BetPanel::kPayRows; ++row) {
        // Row tops are 12, 88, 164 and 240. The text is centred 32 below each, so the first amount
        // sits at y = 44.
        const float top = 12 + 76 * static_cast<float>(row);
        rt::Text& pay = Caption(Centered(table, "Pay_" + std::to_string(row + 1), Scaled({178, 44}),
                                         InColumnPicture({325, top + 32}, kTable)),
                                "0", 24);
        bet.uiTextPay[static_cast<size_t>(row)] = rt::Ref<rt::Text>(&pay);
    }
    // The lock's y of 272 is the centre of the last row, 12 + 76 * 3 + 32, so it marks the pay for
    // four bingos.
    rt::GameObject& megaLock =
        Centered(table, "MegaLock", Scaled({44, 52}), InColumnPicture({402, 272}, kTable));
    Picture(megaLock, "UI/Bet/lock").SetRaycastTarget(false);

    constexpr rt::Vec2 kRow{430, 70};
    rt::GameObject& puzzle = Centered(column, "Puzzle", Scaled(kRow));
    Picture(puzzle, "UI/Bet/puzzle_row");
    const rt::Vec2 well = InColumnPicture({249, 35}, kRow);
    Caption(Centered(puzzle, "Label", Scaled({300, 46}), well), "Pieces per card", 18,
            Hex(0xc9b8f0), rt::TextAnchor::MiddleLeft, kBodyFont);
    rt::Text& pieces = Caption(Centered(puzzle, "Value", Scaled({300, 46}), well), "0", 24,
                               rt::Color::White(), rt::TextAnchor::MiddleRight);

    bet.uiGmObj_Jackpot = jackpot.Handle();
    bet.uiTextJackpot = rt::Ref<rt::Text>(&jackpotValue);
    bet.uiGmObj_JackpotLock = jackpotLock.Handle();
    bet.uiGmObj_MegaLock = megaLock.Handle();
    bet.uiTextPuzzle = rt::Ref<rt::Text>(&pieces);
}

// The component is added before the panel's contents because both builders need it, to store their
// references and to bind the taps to its methods.
void BuildBetPanel(rt::GameObject& root) {
    root.Transform().StretchToParent();
    root.AddComponent<rt::CanvasGroup>();
    Picture(Stretched(root, "Background"), "UI/Lobby/background");
    BetPanel& bet = root.AddComponent<BetPanel>();

    rt::GameObject& panel = Centered(root, "Panel", kPanelSize, {0, -25});
    Picture(panel, "UI/Bet/panel");
    rt::Text& title = OutlinedCaption(Centered(panel, "Title", {600, 64}, InPanel({500, 52})),
                                      "Stage 1", {600, 64}, {}, 44, kInk);
    BuildChoices(panel, bet);
    BuildPays(panel, bet);
    // The y of 563 lies 3 pixels below the 560-high picture, so the button straddles the panel's
    // lower edge.
    rt::Button& go =
        GameButton(panel, "Go", {260, 86}, InPanel({500, 563}), "UI/Common/button_primary");
    OutlinedCaption(Centered(go.GetGameObject(), "Label", {240, 70}, {0, 4}), "Go!", {240, 70}, {},
                    40, kInk);
    OnTap(go, bet, &BetPanel::OnGoToBtn);

    bet.uiTransTopBarHolder = BuildTopBarHolder(root).Handle();
    bet.uiTextTitle = rt::Ref<rt::Text>(&title);
}

}  // namespace

void RegisterBetTemplate(rt::Templates& templates) {
    templates.Register("Prefabs/BetPanel", "BetPanel", BuildBetPanel);
}

}  // namespace bingo
