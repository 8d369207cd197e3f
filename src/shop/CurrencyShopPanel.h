// What the key, coin and chip shops share: six packs sold for real money, and a remove-ads
// button shown exactly while advertising is on. The shop listens to the purchases from its
// creation (the coin and chip shops are made during start-up), so any purchase, which switches
// advertising off, hides the button at once; a failed or cancelled purchase changes nothing.
#pragma once

#include "common/MessageCenter.h"
#include "runtime/core/Handle.h"
#include "shop/ShopPanel.h"

namespace bingo {

class CurrencyShopPanel : public ShopPanel {
  public:
    // Remove-ads button: the click sound and the purchase of "removeads".
    void OnClickRemoveAds();

    void OnExitAnimDidStart() override;

    // Set in the template.
    rt::ObjectHandle uiBtnRemoveAds;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void FreshRemoveAdsBtn();
    void Unsubscribe();

    DelMessageDelivery purchaseListener_;
};

}  // namespace bingo
