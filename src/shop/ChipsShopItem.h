// A pack of the chip shop.
#pragma once

#include "engine/CSVManager.h"
#include "shop/CurrencyShopItem.h"

namespace bingo {

class ChipsShopItem : public CurrencyShopItem {
  protected:
    const CF_CurrencyShop* Table() const override {
        return CSVManager::Instance().CSVChipsShop.get();
    }
};

}  // namespace bingo
