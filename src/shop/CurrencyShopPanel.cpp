/*
 * Keeps the remove-ads button in step with the advertising state in the record. Awake subscribes,
 * Start sets the button once, and each remove-advertise message makes it read the record again, so
 * the message must follow the record's change.
 */
#include "shop/CurrencyShopPanel.h"

#include "record/RecordManager.h"
#include "runtime/core/GameObject.h"
#include "shell/SoundManager.h"
#include "shell/UT_Helper.h"
#include "shop/IAP.h"
#include "tables/SysDefine.h"

namespace bingo {

void CurrencyShopPanel::Awake() {
    purchaseListener_ = DelMessageDelivery([this](const KeyValuesUpdate& kv) {
        if (kv.Key() == SysDefine::MsgInfo_RemoveAdvertise) FreshRemoveAdsBtn();
    });
    MessageCenter::AddMsgListener(SysDefine::MsgType_InAppPurchase, purchaseListener_);
}

void CurrencyShopPanel::Start() {
    FreshRemoveAdsBtn();
}

void CurrencyShopPanel::OnExitAnimDidStart() {
    Unsubscribe();
    ShopPanel::OnExitAnimDidStart();
}

void CurrencyShopPanel::OnDestroy() {
    Unsubscribe();
}

// The listener captures this panel, so it must be gone before the panel is. Both exit and
// destruction call here; the emptied handle makes the second call do nothing.
void CurrencyShopPanel::Unsubscribe() {
    if (!purchaseListener_) return;
    MessageCenter::RemoveMsgListener(SysDefine::MsgType_InAppPurchase, purchaseListener_);
    purchaseListener_ = {};
}

void CurrencyShopPanel::FreshRemoveAdsBtn() {
    UT_Helper::SetActive(uiBtnRemoveAds.Get(), !RecordManager::Instance().ForbiddenAds());
}

void CurrencyShopPanel::OnClickRemoveAds() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
    if (IAP* iap = IAP::Instance()) iap->IAP_BuyProductID(IAP::ProductId_RemoveAds);
}

}  // namespace bingo
