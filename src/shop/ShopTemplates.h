// The templates of the shop screens and the pieces they share.
#pragma once

#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Math.h"
#include "runtime/ui/Button.h"

namespace rt {
class GameObject;
class Templates;
}  // namespace rt

namespace bingo {

class ShopPanel;

namespace shop_layout {

// The shop card "UI/Shop/panel" (1100 x 640), centred below the top bar.
inline constexpr rt::Vec2 kPanelSize{1100, 640};
inline constexpr rt::Vec2 kPanelAt{0, -45};

// A point given from a picture's top left corner (y down), as a position from the centre of
// an object of that size (y up).
constexpr rt::Vec2 FromTopLeft(rt::Vec2 size, float x, float y) {
    return {x - size.x / 2, size.y / 2 - y};
}

// The button calls the component's handler while the component lives.
template <class T>
void Bind(rt::Button& button, T& target, void (T::*handler)()) {
    button.onClick.AddListener([ref = rt::Ref<T>(&target), handler] {
        if (T* live = ref.Get()) (live->*handler)();
    });
}

// The shop card under the root: the child "Content" with the panel picture, its title and the
// close button "Close" bound to the panel's close handler.
rt::GameObject& ShopCard(rt::GameObject& root, const std::string& title, ShopPanel& panel);

// The title "Title": white words with the shops' dark purple rim.
void Title(rt::GameObject& parent, const std::string& words, rt::Vec2 size, rt::Vec2 position,
           int fontSize);

}  // namespace shop_layout

// "Prefabs/KeysShopPanel", "Prefabs/CoinShopPanel" and "Prefabs/ChipsShopPanel".
void RegisterCurrencyShopTemplates(rt::Templates& templates);
// "Prefabs/SkinShopPanel" and "Prefabs/SkinShopItem".
void RegisterSkinShopTemplates(rt::Templates& templates);
// "Prefabs/ConvertPanel".
void RegisterConvertPanelTemplate(rt::Templates& templates);
// "Prefabs/EarnChipsPanel".
void RegisterEarnChipsPanelTemplate(rt::Templates& templates);
// "Prefabs/ReceiveChipsPanel".
void RegisterReceiveChipsPanelTemplate(rt::Templates& templates);
// Every template of the shops.
void RegisterShopTemplates(rt::Templates& templates);

}  // namespace bingo
