// A pack of the key shop.
#pragma once

#include "engine/CSVManager.h"
#include "shop/CurrencyShopItem.h"

namespace bingo {

class KeysShopItem : public CurrencyShopItem {
  protected:
    const CF_CurrencyShop* Table() const override {
        return CSVManager::Instance().CSVKeysShop.get();
    }
};

}  // namespace bingo
