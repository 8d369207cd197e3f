// The key shop.
#pragma once

#include "shop/CurrencyShopPanel.h"

namespace bingo {

class KeysShopPanel : public CurrencyShopPanel {};

}  // namespace bingo
