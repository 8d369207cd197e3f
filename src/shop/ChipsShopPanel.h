// The chip shop.
#pragma once

#include "shop/CurrencyShopPanel.h"

namespace bingo {

class ChipsShopPanel : public CurrencyShopPanel {};

}  // namespace bingo
