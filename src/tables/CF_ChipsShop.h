// The chip shop's six packs (ids from 600, largest first).
#pragma once

#include "tables/CF_CurrencyShop.h"

namespace bingo {

class CF_ChipsShop : public CF_CurrencyShop {
  public:
    void Init() override;
};

}  // namespace bingo
