// A pack of the key shop.
#pragma once

#include "shop/CurrencyShopItem.h"
#include "tables/CSVManager.h"

namespace bingo {

class KeysShopItem : public CurrencyShopItem {
  protected:
    const CF_CurrencyShop* Table() const override {
        return CSVManager::Instance().CSVKeysShop.get();
    }
};

}  // namespace bingo
