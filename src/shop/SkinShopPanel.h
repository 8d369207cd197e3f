// The skin shop: the 24 daub skins in a scrolling list, made when the shop enters and refreshed
// whenever a skin is bought or chosen ("SkinShop" / "MsgInfo_SkinShop_Fresh").
#pragma once

#include <vector>

#include "common/MessageCenter.h"
#include "runtime/core/Handle.h"
#include "shop/ShopPanel.h"
#include "shop/SkinShopItem.h"

namespace bingo {

class SkinShopPanel : public ShopPanel {
  public:
    // Grows in, listens for refreshes and makes the lines 100 to 123 under uiTransAddto.
    void OnEnter() override;
    // Forgets the lines and stops listening, then shrinks away.
    void OnExitAnimDidStart() override;
    // Refresh: every line takes its state from the record again.
    void Delegate_FreshItems(const KeyValuesUpdate& kv);

    const std::vector<rt::Ref<SkinShopItem>>& Items() const { return _itemList; }

    // Set in the template: the lines' container.
    rt::ObjectHandle uiTransAddto;

  protected:
    void OnDestroy() override;

  private:
    void CreateItems();
    void Unsubscribe();

    std::vector<rt::Ref<SkinShopItem>> _itemList;
    DelMessageDelivery freshListener_;
};

}  // namespace bingo
