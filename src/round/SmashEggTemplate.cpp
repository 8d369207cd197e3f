/*
 * Builds the golden egg dialog in code: a veil, three full-screen groups parked beyond the edges,
 * the close button, the fly root and the top bar's holder. The left group carries the egg, the
 * shell and the animator of the smash clip, whose end event is passed to the panel. Buttons and
 * clip reach the panel through references looked up when they fire. The last step hands the panel
 * the handles it works with; amounts, slides and swaps are then the panel's business.
 */
#include "round/SmashEggTemplate.h"

#include <cstdio>

#include "round/SmashEggPanel.h"
#include "runtime/core/AnimationClip.h"
#include "runtime/core/Animator.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/Text.h"
#include "shell/TopBarTemplate.h"
#include "shell/startup/UiKit.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

using namespace uikit;

constexpr rt::Vec2 kScreen = rt::CanvasScaler::kReferenceResolution;
constexpr rt::Vec2 kEggCentre{-230, -30};
constexpr rt::Vec2 kEggSize{320, 380};
constexpr rt::Vec2 kInfoCentre{250, 40};
// The info plate is 420 x 150: its two wells' centres, from the plate's top left.
constexpr rt::Vec2 kCoinWell{246 - 210, 75 - 43};
// Measured from the plate's centre with y upwards, the coin well comes to (36, 32) and the chip
// well to (36, -30).
constexpr rt::Vec2 kChipWell{246 - 210, 75 - 105};
// Where the top bar's coin and chip counters hold their icons, from the egg's centre.
constexpr rt::Vec2 kCoinCounter{390 - 667 - kEggCentre.x, 375 - 46 - kEggCentre.y};
// With the egg at (-230, -30) the chip counter comes to (203, 359) and the coin counter to (-47,
// 359). These are starting values: SmashEggPanel::AimAtTopBar moves the aims onto the real
// counters.
constexpr rt::Vec2 kChipCounter{640 - 667 - kEggCentre.x, 375 - 46 - kEggCentre.y};
// The hammer waits raised a little above the egg (degrees, counter-clockwise).
constexpr float kHammerRest = -14;

// A group fills the screen, so its contents are laid out as they look at rest and the local
// position {0, 0, 0} is its place on show. The offset given here is where it waits; the panel
// records it on first show.
rt::GameObject& Group(rt::GameObject& root, const char* name, rt::Vec3 offScreen) {
    rt::GameObject& group = Stretched(root, name);
    group.Transform().SetLocalPosition(offScreen);
    return group;
}

// The plate of the pot's amounts, with its caption above it.
rt::GameObject& InfoPlate(rt::GameObject& parent, const char* name, const char* caption,
                          rt::Text** coin, rt::Text** chips) {
    // Both plates are built at the same centre, so showing one and hiding the other swaps them in
    // place. The two amounts start empty and are written by the panel.
    rt::GameObject& plate = Centered(parent, name, {420, 150}, kInfoCentre);
    Picture(plate, "UI/Egg/info").SetRaycastTarget(false);
    Caption(Centered(plate, "Caption", {460, 40}, {0, 100}), caption, 30, Hex(0xffe9a8));
    *coin = &Caption(Centered(plate, "Coin", {290, 50}, kCoinWell), "", 32);
    *chips = &Caption(Centered(plate, "Chips", {290, 50}, kChipWell), "", 32);
    return plate;
}

// The hammer strikes three times and the egg gives under each blow, then the shell opens.
void AddSmashAnimation(rt::GameObject& left, SmashEggPanel& panel) {
    std::vector<rt::Keyframe<float>> swing{{0, kHammerRest}};
    std::vector<rt::Keyframe<rt::Vec3>> squash{{0, {1, 1, 1}}};
    // Blows start at 0, 0.45 and 0.9 s. In each the hammer draws back to -34 degrees for 0.25 s
    // and swings to 14 by 0.4 s, so it lands at 0.4, 0.85 and 1.3 s.
    for (int blow = 0; blow < 3; ++blow) {
        const float start = 0.45f * static_cast<float>(blow);
        swing.push_back({start + 0.25f, -34, rt::Ease::OutQuad});
        swing.push_back({start + 0.4f, 14, rt::Ease::InQuad});
        // This key at the moment of impact keeps the egg in shape until the hammer lands, and
        // makes it recover from the blow before; the squash then takes 0.05 s.
        squash.push_back({start + 0.4f, {1, 1, 1}});
        squash.push_back({start + 0.45f, {1.07f, 0.92f, 1}, rt::Ease::OutQuad});
    }
    swing.push_back({1.6f, kHammerRest, rt::Ease::OutQuad});
    squash.push_back({1.6f, {1, 1, 1}, rt::Ease::OutBack});
    // The animator sits on the left group, so the paths start from there: "Egg/Hammer" and
    // "Egg/Picture" have to match the names given to those objects in BuildSmashEggPanel. The
    // event falls on the last keys, when hammer and egg are back at rest.
    auto clip = rt::ClipBuilder(SmashEggPanel::kSmashState)
                    .Rotation("Egg/Hammer", std::move(swing))
                    .Scale("Egg/Picture", std::move(squash))
                    .Event(1.6f, SmashEggPanel::kSmashEndEvent)
                    .Build();
    rt::Animator& animator = left.AddComponent<rt::Animator>();
    animator.AddState(SmashEggPanel::kSmashState, clip);
    // Without this handler the shell would not open and the dialog would not close by itself, as
    // both follow from CB_OpenAnimComplete.
    animator.AddEventHandler(SmashEggPanel::kSmashEndEvent,
                             [ref = rt::Ref<SmashEggPanel>(&panel)](const rt::ClipEvent&) {
                                 if (SmashEggPanel* live = ref.Get()) live->CB_OpenAnimComplete();
                             });
    panel.uiAnimator = rt::Ref<rt::Animator>(&animator);
}

void BuildSmashEggPanel(rt::GameObject& root) {
    root.Transform().StretchToParent();
    root.AddComponent<rt::CanvasGroup>();
    SmashEggPanel& panel = root.AddComponent<SmashEggPanel>();
    // A deeper veil than the shared mask: the egg's light and words stand out over a busy
    // round.
    Fill(Stretched(root, "Veil"), rt::Color{0.05f, 0.02f, 0.12f, 0.55f});

    // The egg and its shell slide in from the left.
    rt::GameObject& left = Group(root, "Left", {-kScreen.x, 0, 0});
    rt::GameObject& glow = Centered(left, "Glow", {640, 640}, kEggCentre);
    Picture(glow, "UI/Award/sunburst", rt::Color{1, 1, 1, 0.8f}).SetRaycastTarget(false);
    // One turn in 20 s, without end. The glow hangs from the group and not from the egg, so it
    // stays when the shell takes the egg's place.
    rt::DORotate(glow.Transform(), -360, 20).SetEase(rt::Ease::Linear).SetLoops(-1);
    rt::GameObject& egg = Centered(left, "Egg", kEggSize, kEggCentre);
    rt::GameObject& picture = Stretched(egg, "Picture");
    Picture(picture, "UI/Egg/egg").SetRaycastTarget(false);
    // The hammer turns about the end of its handle, at the egg's right.
    rt::GameObject& hammer = egg.GetScene().CreateObject("Hammer", &egg);
    hammer.Transform().SetSizeDelta({220, 220});
    // In the 220 x 220 picture this point lies 165 from the left and 22 from the bottom; the
    // swing's angles turn about it.
    hammer.Transform().SetPivot({0.75f, 0.1f});
    hammer.Transform().SetAnchoredPosition({165, -10});
    hammer.Transform().SetLocalRotation(kHammerRest);
    Picture(hammer, "UI/Egg/hammer").SetRaycastTarget(false);
    // Same size and centre as the egg, so the swap does not shift the picture. The light is its
    // child and appears with it.
    rt::GameObject& shell = Centered(left, "Shell", kEggSize, kEggCentre);
    rt::GameObject& light = Centered(shell, "Light", {560, 560});
    Picture(light, "UI/Award/sunburst").SetRaycastTarget(false);
    Picture(Stretched(shell, "Picture"), "UI/Egg/egg_cracked").SetRaycastTarget(false);
    shell.SetActive(false);
    AddSmashAnimation(left, panel);

    // What the pot holds, and afterwards what it paid, slide in from the right.
    rt::GameObject& right = Group(root, "Right", {kScreen.x, 0, 0});
    rt::Text *coin = nullptr, *chips = nullptr, *wonCoin = nullptr, *wonChips = nullptr;
    rt::GameObject& eggInfo = InfoPlate(right, "EggInfo", "The golden egg holds", &coin, &chips);
    rt::GameObject& shellInfo = InfoPlate(right, "ShellInfo", "You won!", &wonCoin, &wonChips);
    shellInfo.SetActive(false);

    // The offer comes down from the top.
    rt::GameObject& top = Group(root, "Top", {0, kScreen.y, 0});
    // Title, hint and buy button share the top group, which the panel switches off at the smash,
    // so the whole offer goes at once.
    rt::GameObject& ribbon = Centered(top, "Title", {560, 120}, {0, 215});
    Picture(ribbon, "UI/Common/title_ribbon").SetRaycastTarget(false);
    Caption(Centered(ribbon, "Label", {420, 64}, {0, 4}), "Golden Egg", 46);
    rt::Text& hint = Caption(Centered(top, "Hint", {520, 70}, {250, -110}),
                             "Smash it open to win everything inside!", 26, rt::Color::White(),
                             rt::TextAnchor::MiddleCenter, kBodyFont);
    hint.SetHorizontalOverflow(rt::HorizontalWrapMode::Wrap);
    char price[32];
    // The buffer's size bounds the text: a longer price would be cut short, not written past the
    // end.
    std::snprintf(price, sizeof price, "Smash $%.2f",
                  static_cast<double>(SysDefine::GoldenEggOpenPrice));
    rt::Button& open =
        Button(top, "OpenBtn", {300, 96}, {250, -205}, "UI/Common/button_primary", price, 34);
    if (rt::GameObject* label = open.GetGameObject().Find("Label")) {
        label->GetComponent<rt::Text>()->SetFont(kDisplayFont);
        label->Transform().SetAnchoredPosition({0, 4});
    }
    open.onClick.AddListener([ref = rt::Ref<SmashEggPanel>(&panel)] {
        if (SmashEggPanel* live = ref.Get()) live->OnClickOpenBtn();
    });

    // Hangs from the root and not from a sliding group, so it stays put during the slides; the
    // panel hides it itself at the smash and at the exit.
    rt::Button& close =
        Button(root, "CloseBtn", {70, 70}, {600, 230}, "UI/Welcome/button_close", "", 0);
    close.onClick.AddListener([ref = rt::Ref<SmashEggPanel>(&panel)] {
        if (SmashEggPanel* live = ref.Get()) live->OnClickClosePanel();
    });

    // The coins and chips leave from the egg for the top bar's counters.
    rt::GameObject& flyRoot = Centered(root, "FlyRoot", {10, 10}, kEggCentre);
    rt::GameObject& coinAim = Centered(flyRoot, "CoinAim", {10, 10}, kCoinCounter);
    rt::GameObject& chipAim = Centered(flyRoot, "ChipAim", {10, 10}, kChipCounter);

    rt::GameObject& holder = BuildTopBarHolder(root);

    // The order right, left, top is fixed by the panel's Group values and by its tables of starts,
    // ends and durations; another order would send groups to the wrong edges.
    panel.uiGroups = {right.Handle(), left.Handle(), top.Handle()};
    panel.uiGmObjEgg = egg.Handle();
    panel.uiGmObjEggPicture = picture.Handle();
    panel.uiGmObjEggInfo = eggInfo.Handle();
    panel.uiGmObjShell = shell.Handle();
    panel.uiGmObjShellInfo = shellInfo.Handle();
    panel.uiGmObjShellLight = light.Handle();
    panel.uiTextCoin = rt::Ref<rt::Text>(coin);
    panel.uiTextChips = rt::Ref<rt::Text>(chips);
    panel.uiTextWonCoin = rt::Ref<rt::Text>(wonCoin);
    panel.uiTextWonChips = rt::Ref<rt::Text>(wonChips);
    panel.uiFlyRoot = flyRoot.Handle();
    panel.uiCoinAim = coinAim.Handle();
    panel.uiChipAim = chipAim.Handle();
    panel.uiCloseBtn = close.GetGameObject().Handle();
    panel.m_uiTransTopBarAddto = holder.Handle();
}

}  // namespace

void RegisterSmashEggTemplate(rt::Templates& templates) {
    templates.Register("Prefabs/SmashEggPanel", "SmashEggPanel", BuildSmashEggPanel);
}

}  // namespace bingo
