#include "shell/AwardCardTemplate.h"

#include "runtime/core/Scene.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Text.h"
#include "shell/startup/UiKit.h"

namespace bingo {
namespace {

using namespace uikit;

// The card picture is 700 x 500; positions are its own pixels from its top left.
constexpr rt::Vec2 kCardSize{700, 500};
constexpr rt::Vec2 OnCard(float x, float y) {
    return {x - kCardSize.x / 2, kCardSize.y / 2 - y};
}
constexpr float kSunburstTurnSeconds = 12;

AwardPlate Plate(rt::GameObject& content, const std::string& name, float left, float width) {
    // Plates are 58 high from y 346; the icon sits in the 58 px at the left end.
    constexpr float kTop = 346, kHeight = 58;
    rt::GameObject& plate =
        Centered(content, name, {width, kHeight}, OnCard(left + width / 2, kTop + kHeight / 2));
    rt::Text& amount = Caption(
        Centered(plate, "Amount", {width - kHeight - 10, kHeight}, {kHeight / 2, 0}), "0", 34);
    return {&plate, &amount, {-width / 2 + kHeight / 2 + 2, 0}};
}

}  // namespace

AwardCard BuildAwardCard(rt::GameObject& root, const std::string& picture, const std::string& title,
                         const std::string& buttonWord) {
    root.Transform().StretchToParent();
    root.AddComponent<rt::CanvasGroup>();
    rt::GameObject& content = Centered(root, "Content", kCardSize, {0, 10});

    // The emblem's light turns slowly behind the card for as long as the dialog shows.
    rt::GameObject& light = Centered(content, "Sunburst", {640, 640}, OnCard(350, 100));
    Picture(light, "UI/Award/sunburst").SetRaycastTarget(false);
    rt::DORotate(light.Transform(), -360, kSunburstTurnSeconds)
        .SetEase(rt::Ease::Linear)
        .SetLoops(-1);
    Picture(Stretched(content, "Card"), picture);

    AwardCard card;
    card.content = &content;
    card.title = &Caption(Centered(content, "Title", {400, 50}, OnCard(350, 209)), title, 40);
    card.message = &Caption(Centered(content, "Message", {560, 70}, OnCard(350, 297)), "", 26,
                            rt::Color::White(), rt::TextAnchor::MiddleCenter, kBodyFont);
    card.message->SetHorizontalOverflow(rt::HorizontalWrapMode::Wrap);
    card.button = &Button(content, "Collect", {260, 86}, OnCard(350, 468),
                          "UI/Common/button_primary", buttonWord, 36);
    // The button's word in the display face, raised onto the pill's face.
    if (rt::GameObject* label = card.button->GetGameObject().Find("Label")) {
        label->GetComponent<rt::Text>()->SetFont(kDisplayFont);
        label->Transform().SetAnchoredPosition({0, 3});
    }
    return card;
}

AwardPlate BuildOnePlate(rt::GameObject& content, const std::string& name) {
    return Plate(content, name, 200, 300);
}

std::array<AwardPlate, 2> BuildTwoPlates(rt::GameObject& content) {
    return {Plate(content, "CoinPlate", 66, 272), Plate(content, "ChipPlate", 362, 272)};
}

}  // namespace bingo
