// The key, coin and chip shops: the shop card with six pack frames in two rows of three, each
// with its pack picture, amount and buy button with the price; the remove-ads badge and the
// close button at the card's top right; the coin shop's convert button at its top left.
#include <array>
#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Text.h"
#include "shell/startup/UiKit.h"
#include "shop/ChipsShopItem.h"
#include "shop/ChipsShopPanel.h"
#include "shop/CoinShopItem.h"
#include "shop/CoinShopPanel.h"
#include "shop/KeysShopItem.h"
#include "shop/KeysShopPanel.h"
#include "shop/ShopTemplates.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

using namespace uikit;
using namespace shop_layout;

constexpr rt::Vec2 kItemSize{320, 236};
// Top left corners of the six frames on the card, in row order.
constexpr std::array<rt::Vec2, 6> kFrames{rt::Vec2{46, 118},  rt::Vec2{386, 118},
                                          rt::Vec2{726, 118}, rt::Vec2{46, 368},
                                          rt::Vec2{386, 368}, rt::Vec2{726, 368}};

struct ShopLook {
    const char* title;
    const char* packPrefix;  // "UI/Shop/keys_": pictures 1 (smallest) to 6
    int32_t firstId;
    bool largestFirst;
};

void BuildItem(CurrencyShopItem& item, int32_t shopId, const std::string& pack) {
    rt::GameObject& frame = item.GetGameObject();
    frame.SetName("Item_" + std::to_string(shopId));
    PictureAtSize(frame, "UI/Shop/item");
    PictureAtSize(Centered(frame, "Pack", {153, 127.5f}, FromTopLeft(kItemSize, 160, 82)), pack)
        .SetRaycastTarget(false);
    // The template's own words stay when the table has no row for the id.
    rt::Text& amount =
        Caption(Centered(frame, "Amount", {250, 36}, FromTopLeft(kItemSize, 160, 160)), "-", 28);
    rt::Button& buy =
        Button(frame, "Buy", {200, 60}, FromTopLeft(kItemSize, 160, 206), "UI/Shop/buy", "", 0);
    rt::Text& price = Caption(Centered(buy.GetGameObject(), "Price", {190, 44}, {0, 4}), "", 28);
    item.shopId = shopId;
    item.uiTextNum = rt::Ref<rt::Text>(&amount);
    item.uiTextPrice = rt::Ref<rt::Text>(&price);
    item.uiBtnBuy = rt::Ref<rt::Button>(&buy);
    Bind(buy, item, &CurrencyShopItem::OnClickBuyBtn);
}

template <class Panel, class Item>
void BuildShop(rt::GameObject& root, const ShopLook& look) {
    root.Transform().StretchToParent();
    root.AddComponent<rt::CanvasGroup>();
    Panel& panel = root.AddComponent<Panel>();
    rt::GameObject& content = ShopCard(root, look.title, panel);
    for (size_t i = 0; i < kFrames.size(); ++i) {
        const rt::Vec2 corner = kFrames[i];
        rt::GameObject& frame = Centered(
            content, "Item", kItemSize,
            FromTopLeft(kPanelSize, corner.x + kItemSize.x / 2, corner.y + kItemSize.y / 2));
        const size_t size = look.largestFirst ? kFrames.size() - i : i + 1;
        BuildItem(frame.AddComponent<Item>(), look.firstId + static_cast<int32_t>(i),
                  look.packPrefix + std::to_string(size));
    }
    rt::Button& removeAds = Button(content, "RemoveAds", {112, 112},
                                   FromTopLeft(kPanelSize, 996, 36), "UI/Shop/remove_ads", "", 0);
    Bind(removeAds, static_cast<CurrencyShopPanel&>(panel), &CurrencyShopPanel::OnClickRemoveAds);
    panel.uiBtnRemoveAds = removeAds.GetGameObject().Handle();
}

void BuildKeysShop(rt::GameObject& root) {
    BuildShop<KeysShopPanel, KeysShopItem>(
        root, {"Key shop", "UI/Shop/keys_", SysDefine::ShopKeysIndexStart, false});
}

void BuildChipsShop(rt::GameObject& root) {
    BuildShop<ChipsShopPanel, ChipsShopItem>(
        root, {"Chip shop", "UI/Shop/chips_", SysDefine::ShopChipsIndexStart, true});
}

void BuildCoinShop(rt::GameObject& root) {
    BuildShop<CoinShopPanel, CoinShopItem>(
        root, {"Coin shop", "UI/Shop/coins_", SysDefine::ShopCoinIndexStart, true});
    auto& panel = *root.GetComponent<CoinShopPanel>();
    rt::GameObject& content = *root.Find("Content");
    rt::Button& convert = Button(content, "Convert", {96, 96}, FromTopLeft(kPanelSize, 96, 56),
                                 "UI/Lobby/button_convert", "", 0);
    Bind(convert, panel, &CoinShopPanel::OnClickConvert);
    Caption(Centered(content, "ConvertLabel", {200, 40}, FromTopLeft(kPanelSize, 250, 56)),
            "Exchange", 28, rt::Color::White(), rt::TextAnchor::MiddleLeft);
}

}  // namespace

void RegisterCurrencyShopTemplates(rt::Templates& templates) {
    templates.Register("Prefabs/KeysShopPanel", "KeysShopPanel", BuildKeysShop);
    templates.Register("Prefabs/CoinShopPanel", "CoinShopPanel", BuildCoinShop);
    templates.Register("Prefabs/ChipsShopPanel", "ChipsShopPanel", BuildChipsShop);
}

}  // namespace bingo
