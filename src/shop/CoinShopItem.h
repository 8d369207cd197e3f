// A pack of the coin shop.
#pragma once

#include "shop/CurrencyShopItem.h"
#include "tables/CSVManager.h"

namespace bingo {

class CoinShopItem : public CurrencyShopItem {
  protected:
    const CF_CurrencyShop* Table() const override {
        return CSVManager::Instance().CSVCoinShop.get();
    }
};

}  // namespace bingo
