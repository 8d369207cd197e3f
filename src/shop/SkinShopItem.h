// One line of the skin shop: the daub mark as it shows on a daubed cell, its price in coins,
// and what the player can do with it: buy it, choose it, see it chosen, or learn that it is
// found in rounds and not sold.
#pragma once

#include <cstdint>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"

namespace rt {
class Image;
class Text;
}  // namespace rt

namespace bingo {

class SkinShopItem : public rt::Behaviour {
  public:
    enum class ESkinItemState : int32_t {
        None = 0,
        ToBuy = 1,
        ToActive = 2,  // owned, not chosen
        Selected = 3,  // owned and chosen
        FindInGame = 4,
    };
    // The price of a line whose skin has no row in the table.
    static constexpr int32_t kUnknownPrice = 999999;
    // The price text of a skin found in rounds.
    static constexpr const char* kNotSold = "Not sold";

    // Shows the skin: its price from the table, its state, its mark and the price in thousands
    // ("7.5k").
    void FillWithData(int32_t skinId);
    // The state from the record: found in rounds, chosen, owned or for sale.
    void FreshState();
    // Shows the one state object of the state and hides the other three.
    void SetState(ESkinItemState state);

    // Buy button: pays the price in coins and makes the skin owned and chosen; without enough
    // coins the coin shop opens instead.
    void OnClickBuyBtn();
    // Choose button: makes an owned skin the chosen one.
    void OnClickActiveBtn();

    int32_t ItemId() const { return _itemId; }
    int32_t Price() const { return _price; }
    ESkinItemState State() const { return state_; }

    // Set in the template.
    rt::Ref<rt::Image> uiImgIcon;
    rt::Ref<rt::Text> uiTextPrice;
    rt::ObjectHandle uiGmObj_buy;
    rt::ObjectHandle uiGmObj_active;
    rt::ObjectHandle uiGmObj_selected;
    rt::ObjectHandle uiGmObj_findInGame;

  private:
    bool Owned() const;
    // Makes the skin the chosen one, refreshes the open shop and stores the skin keys.
    void Choose();

    int32_t _itemId = 0;
    int32_t _price = kUnknownPrice;
    ESkinItemState state_ = ESkinItemState::None;
};

}  // namespace bingo
