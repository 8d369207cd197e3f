/*
 * Builds the award screens in code: each builder adds its panel to the root, has AwardCard lay out
 * the shared body, then adds its own texts and stores references to them in the panel. The panel's
 * FillContent later writes through those references, so they must be set here. Most positions are
 * pixels of the card picture and depend on where its art leaves room.
 */
#include "shell/awards/AwardTemplates.h"

#include <array>

#include "runtime/core/GameObject.h"
#include "runtime/core/Templates.h"
#include "runtime/core/Tween.h"
#include "runtime/core/TweenShortcuts.h"
#include "runtime/ui/CanvasGroup.h"
#include "shell/UT_Helper.h"
#include "shell/awards/AwardJackpotPanel.h"
#include "shell/awards/AwardPuzzlesPanel.h"
#include "shell/awards/AwardRankPanel.h"
#include "shell/awards/AwardTaskPanel.h"
#include "shell/awards/UpgradePanel.h"
#include "shell/startup/UiKit.h"
#include "tables/ObjectType.h"

namespace bingo {
namespace {

using namespace uikit;

// The award card's own pixels (assets/README.md, "Awards").
constexpr rt::Vec2 kCardSize{700, 500};
const rt::Color kGold = Hex(0xffd54a);
const rt::Color kPale = Hex(0xe9e0ff);

// Places a child by its centre in card pixels; x 350 is the middle of the 700-wide card.
rt::GameObject& OnCard(rt::GameObject& content, const std::string& name, rt::Vec2 centre,
                       rt::Vec2 size) {
    return AtCentre(content, name, centre, size, kCardSize);
}

// A text that shows an amount on a reward plate, sized down when it grows long.
rt::Text& Amount(rt::GameObject& content, const std::string& name, rt::Vec2 centre, float width) {
    // The "0" stands until the panel's figure is shown; best fit then shrinks a long one from 32,
    // down to 16 at the least.
    rt::Text& text = Caption(OnCard(content, name, centre, {width, 44}), "0", 32);
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(16);
    text.SetResizeTextMaxSize(32);
    return text;
}

// The dialog body every award screen shares: rays turning behind the emblem, the card, the
// title on its ribbon and the collect button. Returns the content that slides.
rt::GameObject& AwardCard(rt::GameObject& root, const std::string& picture,
                          const std::string& title, AwardPanel& panel) {
    root.Transform().StretchToParent();
    root.AddComponent<rt::CanvasGroup>();
    rt::GameObject& content = Centered(root, "Content", kCardSize, {0, 10});
    // The 640 square around y 100 spans -220 to 420, so the rays reach past the card's top edge.
    // They are decoration and must not catch taps.
    rt::GameObject& rays = OnCard(content, "Rays", {350, 100}, {640, 640});
    Picture(rays, "UI/Award/sunburst").SetRaycastTarget(false);
    // One full turn in 24 seconds is 15 degrees a second; linear easing keeps that speed even
    // where one loop meets the next, and -1 repeats without end.
    rt::DORotate(rays.Transform(), -360, 24).SetEase(rt::Ease::Linear).SetLoops(-1);
    Picture(Stretched(content, "Card"), picture);
    OutlinedCaption(OnCard(content, "Title", {350, 209}, {400, 50}), title, {400, 50}, {}, 36,
                    kInk);
    rt::GameObject& collect = OnCard(content, "Collect", {350, 468}, {260, 86});
    PictureButton(collect, "UI/Common/button_primary", "Collect", 34)
        .onClick.AddListener([ref = rt::Ref<AwardPanel>(&panel)] {
            // The listener holds a Ref instead of the panel's address and asks it at each press,
            // so a press after the panel is gone does nothing.
            if (AwardPanel* target = ref.Get()) target->OnClickClose();
        });
    return content;
}

void BuildUpgradePanel(rt::GameObject& root) {
    // The panel is added first because AwardCard ties the collect button to it.
    UpgradePanel& panel = root.AddComponent<UpgradePanel>();
    rt::GameObject& content = AwardCard(root, "UI/Award/level_up", "Level up!", panel);
    panel.uiTextNewLevel =
        rt::Ref<rt::Text>(&Caption(OnCard(content, "NewLevel", {350, 106}, {76, 56}), "", 40));
    // The box on the emblem is only 76 wide, so a level of several digits shrinks from 40, down to
    // 18 at the least.
    panel.uiTextNewLevel->SetResizeTextForBestFit(true);
    panel.uiTextNewLevel->SetResizeTextMinSize(18);
    panel.uiTextNewLevel->SetResizeTextMaxSize(40);
    // The climb in the message well: the level left, then the level reached.
    rt::GameObject& climb = OnCard(content, "Climb", {350, 297}, {560, 60});
    // The four pieces sit side by side around the strip's centre and read as one line, such as
    // "Level 3 to 5". This word is 200 wide at -150, so its right-aligned end lies at -50, just
    // where the 90-wide old level at -5 begins. Moving or widening one piece means shifting its
    // neighbours.
    Caption(Centered(climb, "From", {200, 50}, {-150, 0}), "Level", 28, kPale,
            rt::TextAnchor::MiddleRight, kBodyFont);
    panel.uiTextOldLevel =
        rt::Ref<rt::Text>(&Caption(Centered(climb, "OldLevel", {90, 50}, {-5, 0}), "", 34, kPale));
    Caption(Centered(climb, "To", {60, 50}, {60, 0}), "to", 28, kPale, rt::TextAnchor::MiddleCenter,
            kBodyFont);
    rt::Text& reached = Caption(Centered(climb, "Reached", {90, 50}, {125, 0}), "", 34, kGold);
    panel.uiTextCoin = rt::Ref<rt::Text>(&Amount(content, "Coin", {247, 375}, 150));
    panel.uiTextChips = rt::Ref<rt::Text>(&Amount(content, "Chips", {543, 375}, 150));
    panel.uiTextReached = rt::Ref<rt::Text>(&reached);
}

// A jackpot or puzzle card: one chip plate.
template <class Panel>
void BuildChipAwardPanel(rt::GameObject& root, const char* picture, const char* title) {
    // A template because both panels name these two texts alike but share no base that declares
    // them.
    Panel& panel = root.AddComponent<Panel>();
    rt::GameObject& content = AwardCard(root, picture, title, panel);
    rt::Text& detail = Caption(OnCard(content, "Detail", {350, 297}, {560, 60}), "", 32, kPale);
    panel.uiTextDetail = rt::Ref<rt::Text>(&detail);
    panel.uiTextAward = rt::Ref<rt::Text>(&Amount(content, "Award", {395, 375}, 170));
}

// A reached goal's card: its words in the message well, and one plate whose empty socket shows
// the paying currency (the coin or the chip, at 0.8 of the icon's size).
void BuildAwardTaskPanel(rt::GameObject& root) {
    AwardTaskPanel& panel = root.AddComponent<AwardTaskPanel>();
    rt::GameObject& content = AwardCard(root, "UI/Award/goal", "Goal complete!", panel);
    rt::Text& detail = Caption(OnCard(content, "Detail", {350, 297}, {560, 60}), "", 26, kPale,
                               rt::TextAnchor::MiddleCenter, kBodyFont);
    // Goal texts come from a table and vary in length, so a long one may break into lines within
    // the 560-wide well.
    detail.SetHorizontalOverflow(rt::HorizontalWrapMode::Wrap);
    constexpr float kIconScale = 0.8f;
    std::array<rt::GameObject*, 2> icons{};
    // Index 0 is the coin and 1 the chips throughout: the currencies, the object names and the
    // handles stored below must keep this order.
    const std::array<ObjectType, 2> currencies{ObjectType::Coin, ObjectType::Chips};
    for (size_t i = 0; i < icons.size(); ++i) {
        rt::GameObject& icon = OnCard(content, i == 0 ? "Coin" : "Chips", {231, 375}, {64, 64});
        Picture(icon, UT_Helper::GetPathOfIcon(currencies[i])).SetRaycastTarget(false);
        icon.Transform().SetLocalScale({kIconScale, kIconScale, 1});
        // Both icons lie on the same spot; the coin shows until FillContent picks the paying
        // currency.
        icon.SetActive(i == 0);
        icons[i] = &icon;
    }
    panel.uiTextDetail = rt::Ref<rt::Text>(&detail);
    panel.uiGmObjCoin = icons[0]->Handle();
    panel.uiGmObjChips = icons[1]->Handle();
    panel.uiTextAmount = rt::Ref<rt::Text>(&Amount(content, "Award", {379, 375}, 200));
}

// A ranking result's card: the place in its words, a coin plate and a chip plate.
void BuildAwardRankPanel(rt::GameObject& root) {
    AwardRankPanel& panel = root.AddComponent<AwardRankPanel>();
    rt::GameObject& content = AwardCard(root, "UI/Award/rank", "Top ranking!", panel);
    rt::Text& detail = Caption(OnCard(content, "Detail", {350, 297}, {560, 60}), "", 26, kPale,
                               rt::TextAnchor::MiddleCenter, kBodyFont);
    panel.uiTextDetail = rt::Ref<rt::Text>(&detail);
    panel.uiTextCoin = rt::Ref<rt::Text>(&Amount(content, "Coin", {247, 375}, 150));
    panel.uiTextChips = rt::Ref<rt::Text>(&Amount(content, "Chips", {543, 375}, 150));
}

}  // namespace

void RegisterAwardTemplates(rt::Templates& templates) {
    templates.Register("Prefabs/UpgradePanel", "UpgradePanel", BuildUpgradePanel);
    templates.Register("Prefabs/AwardJackpotPanel", "AwardJackpotPanel", [](rt::GameObject& root) {
        // The chip cards share a builder that also takes the picture and title, so a lambda fixes
        // those two and leaves the one-argument form the other builders already have.
        BuildChipAwardPanel<AwardJackpotPanel>(root, "UI/Award/jackpot", "Big win!");
    });
    templates.Register("Prefabs/AwardPuzzlesPanel", "AwardPuzzlesPanel", [](rt::GameObject& root) {
        BuildChipAwardPanel<AwardPuzzlesPanel>(root, "UI/Award/puzzle", "Puzzle done!");
    });
    templates.Register("Prefabs/AwardTaskPanel", "AwardTaskPanel", BuildAwardTaskPanel);
    templates.Register("Prefabs/AwardRankPanel", "AwardRankPanel", BuildAwardRankPanel);
}

}  // namespace bingo
