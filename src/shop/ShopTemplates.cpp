/*
 * Builds the card, title and close button that shop screens share, and registers the templates of
 * the shops through one call.
 */
#include "shop/ShopTemplates.h"

#include "runtime/core/GameObject.h"
#include "shell/startup/UiKit.h"
#include "shop/ShopPanel.h"

namespace bingo {

namespace shop_layout {

using namespace uikit;

rt::GameObject& ShopCard(rt::GameObject& root, const std::string& title, ShopPanel& panel) {
    rt::GameObject& content = Centered(root, "Content", kPanelSize, kPanelAt);
    PictureAtSize(content, "UI/Shop/panel");
    Title(content, title, {600, 70}, FromTopLeft(kPanelSize, 550, 52), 44);
    // Measured from the centre this point is (525, 295), from 1075 - 1100 / 2 and 640 / 2 - 25,
    // near the card's top right corner.
    rt::Button& close = Button(content, "Close", {70, 70}, FromTopLeft(kPanelSize, 1075, 25),
                               "UI/Welcome/button_close", "", 0);
    // Bind deduces a single T from both the target and the handler, so the panel is passed as a
    // DialogPanel to match the handler's class.
    Bind(close, static_cast<DialogPanel&>(panel), &DialogPanel::OnClosePanel);
    return content;
}

void Title(rt::GameObject& parent, const std::string& words, rt::Vec2 size, rt::Vec2 position,
           int fontSize) {
    rt::GameObject& title = Centered(parent, "Title", size, position);
    OutlinedCaption(title, words, size, {}, fontSize, Hex(0x500a3c));
}

}  // namespace shop_layout

void RegisterShopTemplates(rt::Templates& templates) {
    RegisterCurrencyShopTemplates(templates);
    RegisterSkinShopTemplates(templates);
    RegisterConvertPanelTemplate(templates);
    RegisterReceiveChipsPanelTemplate(templates);
    RegisterEarnChipsPanelTemplate(templates);
}

}  // namespace bingo
