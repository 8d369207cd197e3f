// "Prefabs/ReceiveChipsPanel": the gift popup over a dimmed screen: the gift card with its
// title on the ribbon, a line of thanks, the plate with the coin or chip picture and the
// amount, and the collect button half over the card's lower edge.
#include "runtime/core/GameObject.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "shell/startup/UiKit.h"
#include "shop/ReceiveChipsPanel.h"
#include "shop/ShopTemplates.h"

namespace bingo {
namespace {

using namespace uikit;
using namespace shop_layout;

// The gift card "UI/Award/gift".
constexpr rt::Vec2 kCard{700, 500};

void BuildReceiveChipsPanel(rt::GameObject& root) {
    root.Transform().StretchToParent();
    root.AddComponent<rt::CanvasGroup>();
    ReceiveChipsPanel& popup = root.AddComponent<ReceiveChipsPanel>();
    // The dimmed screen takes every touch that misses the card.
    Fill(Stretched(root, "Backdrop"), rt::Color{0, 0, 0, 0.6f});

    rt::GameObject& content = Centered(root, "Content", kCard, {0, 10});
    PictureAtSize(content, "UI/Award/gift");
    Title(content, "A gift for you!", {400, 50}, FromTopLeft(kCard, 350, 209), 38);
    Caption(Centered(content, "Message", {560, 60}, FromTopLeft(kCard, 350, 297)),
            "Thank you for playing!", 26, Hex(0xf3ecff), rt::TextAnchor::MiddleCenter, kBodyFont);
    const rt::Vec2 socket = FromTopLeft(kCard, 231, 375);
    rt::GameObject& coins = Centered(content, "Coin", {52, 52}, socket);
    PictureAtSize(coins, "Dynamic/Icon/icon_coin").SetRaycastTarget(false);
    rt::GameObject& chips = Centered(content, "Chips", {52, 52}, socket);
    PictureAtSize(chips, "Dynamic/Icon/icon_chips").SetRaycastTarget(false);
    rt::Text& amount =
        Caption(Centered(content, "Amount", {200, 50}, FromTopLeft(kCard, 379, 375)), "", 36);

    rt::Button& collect = Button(content, "Collect", {260, 86}, FromTopLeft(kCard, 350, 468),
                                 "UI/Common/button_primary", "", 0);
    OutlinedCaption(collect.GetGameObject(), "Collect", {240, 60}, {0, 3}, 34, Hex(0x7a3a00));
    Bind(collect, popup, &ReceiveChipsPanel::OnClickConfirm);

    popup.content = content.Handle();
    popup.uiGObj_coins = coins.Handle();
    popup.uiGObj_chips = chips.Handle();
    popup.uiText_detail = rt::Ref<rt::Text>(&amount);
}

}  // namespace

void RegisterReceiveChipsPanelTemplate(rt::Templates& templates) {
    templates.Register("Prefabs/ReceiveChipsPanel", "ReceiveChipsPanel", BuildReceiveChipsPanel);
}

}  // namespace bingo
