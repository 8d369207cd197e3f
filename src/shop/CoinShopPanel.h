// The coin shop; it also leads to the converter between coins and chips.
#pragma once

#include "shop/CurrencyShopPanel.h"

namespace bingo {

class CoinShopPanel : public CurrencyShopPanel {
  public:
    // Convert button: the click sound and the converter on top.
    void OnClickConvert();
};

}  // namespace bingo
