// The key shop's six packs (ids from 400, smallest first).
#pragma once

#include "tables/CF_CurrencyShop.h"

namespace bingo {

class CF_KeysShop : public CF_CurrencyShop {
  public:
    void Init() override;
};

}  // namespace bingo
