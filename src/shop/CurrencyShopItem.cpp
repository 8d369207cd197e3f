/*
 * Ties one shop row to its display and its store product. Awake reads amount and price from the
 * table that the subclass names, while a tap on buy turns the same shopId into a product id and
 * hands it to IAP. The two lookups are separate, so a row missing from the table does not stop the
 * purchase. shopId must be set before Awake runs.
 */
#include "shop/CurrencyShopItem.h"

#include <array>

#include "common/Debuger.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Tween.h"
#include "runtime/core/TweenShortcuts.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Text.h"
#include "shell/SoundManager.h"
#include "shell/UT_Helper.h"
#include "shop/IAP.h"
#include "tables/SysDefine.h"

namespace bingo {

std::string CurrencyShopItem::ProductIdOf(int32_t shopId) {
    // Each shop's rows in the order of its products.
    const std::array<const std::string*, 6> keys = {&IAP::ProductId_Key0, &IAP::ProductId_Key1,
                                                    &IAP::ProductId_Key2, &IAP::ProductId_Key3,
                                                    &IAP::ProductId_Key4, &IAP::ProductId_Key5};
    const std::array<const std::string*, 6> coins = {
        &IAP::ProductId_coins0, &IAP::ProductId_coins1, &IAP::ProductId_coins2,
        &IAP::ProductId_coins3, &IAP::ProductId_coins4, &IAP::ProductId_coins5};
    const std::array<const std::string*, 6> chips = {
        &IAP::ProductId_chips0, &IAP::ProductId_chips1, &IAP::ProductId_chips2,
        &IAP::ProductId_chips3, &IAP::ProductId_chips4, &IAP::ProductId_chips5};
    const struct {
        int32_t start;
        const std::array<const std::string*, 6>& products;
    } shops[] = {{SysDefine::ShopKeysIndexStart, keys},
                 {SysDefine::ShopCoinIndexStart, coins},
                 {SysDefine::ShopChipsIndexStart, chips}};
    // An id belongs to the shop whose start lies 0 to 5 below it: 400 gives row 0 of the keys,
    // while 605 is 205 above that start and falls through to a later shop. The starts must lie at
    // least six apart, or the earlier shop would claim ids of the later one.
    for (const auto& shop : shops) {
        const int32_t row = shopId - shop.start;
        if (row >= 0 && row < static_cast<int32_t>(shop.products.size())) {
            return *shop.products[static_cast<size_t>(row)];
        }
    }
    return {};
}

void CurrencyShopItem::Awake() {
    const CF_CurrencyShop* table = Table();
    const CF_CurrencyShop::DataEntry* row = table ? table->GetEntryPtr(shopId) : nullptr;
    if (!row) return;
    num = row->Num();
    price = row->Price();
    if (rt::Text* text = uiTextNum.Get()) {
        // A negative amount shows as 0, since the cast would turn -1 into
        // 18,446,744,073,709,551,615; num itself keeps the value.
        text->SetText(UT_Helper::FormatThousands(static_cast<uint64_t>(num < 0 ? 0 : num)));
    }
    if (rt::Text* text = uiTextPrice.Get()) text->SetText(UT_Helper::FormatDollars(price));
}

void CurrencyShopItem::OnClickBuyBtn() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
    if (rt::Button* button = uiBtnBuy.Get()) {
        // A second tap restarts the punch from the button's own size.
        rt::RectTransform& transform = button->Transform();
        // The running tween goes first, or it would overwrite the size set next.
        rt::KillTweensOf(transform.Owner());
        transform.SetLocalScale({1, 1, 1});
        rt::DOPunchScale(transform, {0.2f, 0, 0}, 0.5f, 1, 1);
    }
    const std::string productId = ProductIdOf(shopId);
    if (productId.empty()) Debuger::LogError("@@@ error shopId:" + std::to_string(shopId));
    // The store ignores an empty product id.
    if (IAP* iap = IAP::Instance()) iap->IAP_BuyProductID(productId);
}

}  // namespace bingo
