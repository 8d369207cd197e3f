// One pack of a currency shop: it shows its row's amount and price and buys its product
// through the purchase facade, which credits the wallet once the store approves. The kinds
// (KeysShopItem, CoinShopItem, ChipsShopItem) differ only in their table.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/Behaviour.h"
#include "tables/CF_CurrencyShop.h"

namespace rt {
class Button;
class Text;
}  // namespace rt

namespace bingo {

class CurrencyShopItem : public rt::Behaviour {
  public:
    // The store product of a shop row (400 "5keys" ... 605 "30chips"); empty for other ids.
    static std::string ProductIdOf(int32_t shopId);

    // Buy button: the click sound, a punch of the button, and the purchase of the product.
    void OnClickBuyBtn();

    int32_t Num() const { return num; }
    float Price() const { return price; }

    // Set in the template.
    int32_t shopId = 0;
    rt::Ref<rt::Text> uiTextNum;
    rt::Ref<rt::Text> uiTextPrice;
    rt::Ref<rt::Button> uiBtnBuy;

  protected:
    // The shop's table; nullptr before the tables are loaded.
    virtual const CF_CurrencyShop* Table() const = 0;
    // Fills the texts from the row, or leaves the template as it is without one.
    void Awake() override;

  private:
    int32_t num = 0;
    float price = 0;
};

}  // namespace bingo
