// "Prefabs/EarnChipsPanel": the earn-chips screen on the notice card: its title, the video
// picture and the offer in the text well, and the video button (or, while no video is ready,
// a line that says so) half over the card's lower edge.
#include "runtime/core/GameObject.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Text.h"
#include "shell/DialogPanel.h"
#include "shell/startup/UiKit.h"
#include "shop/EarnVideoBtn.h"
#include "shop/ShopTemplates.h"

namespace bingo {
namespace {

using namespace uikit;
using namespace shop_layout;

// The notice card "UI/Common/msg_box".
constexpr rt::Vec2 kCard{640, 360};

void BuildEarnChipsPanel(rt::GameObject& root) {
    root.Transform().StretchToParent();
    root.AddComponent<rt::CanvasGroup>();
    DialogPanel& panel = root.AddComponent<DialogPanel>();
    rt::GameObject& content = Centered(root, "Content", kCard, {0, -20});
    PictureAtSize(content, "UI/Common/msg_box");
    Title(content, "Free chips", {500, 60}, FromTopLeft(kCard, 320, 47), 40);
    rt::Button& close = Button(content, "Close", {64, 64}, FromTopLeft(kCard, 606, 24),
                               "UI/Welcome/button_close", "", 0);
    Bind(close, panel, &DialogPanel::OnClosePanel);

    NoTap(PictureAtSize(Centered(content, "Video", {110, 110}, FromTopLeft(kCard, 118, 185)),
                        "UI/Lobby/button_earn"));
    rt::Text& offer = Caption(Centered(content, "Offer", {390, 130}, FromTopLeft(kCard, 390, 185)),
                              "Watch a short video and win 2 free chips!", 28, rt::Color::White(),
                              rt::TextAnchor::MiddleLeft, kBodyFont);
    offer.SetHorizontalOverflow(rt::HorizontalWrapMode::Wrap);

    EarnVideoBtn& video = content.AddComponent<EarnVideoBtn>();
    const rt::Vec2 buttonAt = FromTopLeft(kCard, 320, 316);
    rt::Button& watch =
        Button(content, "Watch", {260, 86}, buttonAt, "UI/Common/button_primary", "", 0);
    OutlinedCaption(watch.GetGameObject(), "Watch", {240, 60}, {0, 3}, 34, Hex(0x7a3a00));
    rt::GameObject& waiting = Centered(content, "Waiting", {560, 50}, buttonAt);
    Caption(waiting, "No video just now. Try again soon!", 24, Hex(0xffe9a8),
            rt::TextAnchor::MiddleCenter, kBodyFont);
    video.content = watch.GetGameObject().Handle();
    video.earnBtn = rt::Ref<rt::Button>(&watch);
    video.uiWaiting = waiting.Handle();
}

}  // namespace

void RegisterEarnChipsPanelTemplate(rt::Templates& templates) {
    templates.Register("Prefabs/EarnChipsPanel", "EarnChipsPanel", BuildEarnChipsPanel);
}

}  // namespace bingo
