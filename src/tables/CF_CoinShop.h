// The coin shop's six packs (ids from 500, largest first).
#pragma once

#include "tables/CF_CurrencyShop.h"

namespace bingo {

class CF_CoinShop : public CF_CurrencyShop {
  public:
    void Init() override;
};

}  // namespace bingo
