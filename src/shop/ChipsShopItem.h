// A pack of the chip shop.
#pragma once

#include "shop/CurrencyShopItem.h"
#include "tables/CSVManager.h"

namespace bingo {

class ChipsShopItem : public CurrencyShopItem {
  protected:
    const CF_CurrencyShop* Table() const override {
        return CSVManager::Instance().CSVChipsShop.get();
    }
};

}  // namespace bingo
