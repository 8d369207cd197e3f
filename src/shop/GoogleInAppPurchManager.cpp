/*
 * Carries purchases between the game and the Android billing plug-in. Purch files the caller's
 * callback under the product id and starts the payment; the answer comes back as a bridge event to
 * OnPurchaseCallBack, which reads it, has IAP credit it and only then calls the waiting callback.
 * Init must run first, since it registers that event. The plug-in is called only where
 * BuyPluginsItem finds its class.
 */
#include "shop/GoogleInAppPurchManager.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "common/Debuger.h"
#include "platform/BillingResult.h"
#include "platform/CallAndroid.h"
#include "record/SchudleManger.h"
#include "runtime/core/Log.h"
#include "shop/IAP.h"

namespace bingo {

// The event handler captures this object, so it must be removed before the object is gone.
GoogleInAppPurchManager::~GoogleInAppPurchManager() {
    if (CallAndroid* bridge = CallAndroid::Find()) bridge->RemoveEvent(kEventTag);
    if (SchudleManger* scheduler = SchudleManger::Find()) scheduler->UnSchudle(requery_);
}

void GoogleInAppPurchManager::Init() {
    CallAndroid* bridge = CallAndroid::Instance();
    if (!bridge) return;
    // Registered before the plug-in starts, so a result it reports during start-up is heard.
    bridge->AddEvent(kEventTag, [this](int32_t code, const std::optional<std::string>& data) {
        OnPurchaseCallBack(code, data);
    });
    if (!BuyPluginsItem()) return;
    const std::string products = nlohmann::json(IAP::myGoods()).dump();
    bridge->CallStatic(settings::kAndroidBillingClass, "InitGoogleIAP",
                       {std::string(settings::kBillingConfig), products});
}

bool GoogleInAppPurchManager::BuyPluginsItem() {
    CallAndroid* bridge = CallAndroid::Instance();
    return bridge && bridge->HasClass(settings::kAndroidBillingClass);
}

void GoogleInAppPurchManager::Purch(const std::string& id, PurchCallback callback) {
    Debuger::Log("skuId: " + id);
    if (id.empty()) return;
    // One pending purchase per id: a second request keeps only the newer caller.
    m_AllCallback[id] = std::move(callback);
    // The callback is already filed, so even an answer that comes during Pay finds it.
    if (BuyPluginsItem()) {
        CallAndroid::Instance()->CallStatic(settings::kAndroidBillingClass, "Pay", {id});
    }
}

void GoogleInAppPurchManager::TryQueryPurchasesInApp() {
    if (BuyPluginsItem()) {
        CallAndroid::Instance()->CallStatic(settings::kAndroidBillingClass,
                                            "TryQueryPurchasesInApp", {});
    }
}

// Google Play lets a one-time product be bought again only after it is consumed.
void GoogleInAppPurchManager::ConsumePurchase(const std::string& orderId) {
    if (BuyPluginsItem()) {
        CallAndroid::Instance()->CallStatic(settings::kAndroidBillingClass, "ConsumePurchase",
                                            {orderId});
    }
}

void GoogleInAppPurchManager::OnPurchaseCallBack(int32_t code,
                                                 const std::optional<std::string>& skudata) {
    if (code != 1) {
        // The caller hears nothing; a paid purchase whose answer failed comes with the
        // re-query. A second failure finds the re-query already scheduled.
        if (SchudleManger* scheduler = SchudleManger::Instance()) {
            scheduler->Schudle(requery_, kRequerySeconds);
        }
        return;
    }
    std::string whyNot;
    const auto result = BillingResult::Read(skudata, &whyNot);
    if (!result) {
        // Not consumed either: the store keeps it, and a plug-in that speaks plainly later
        // delivers it again.
        rt::Log::Error("IAP: a purchase result that cannot be read is left with the store: " +
                       whyNot);
        return;
    }
    // Delivered by a re-query or after a restart, nobody waits; either way it is paid.
    IAP* iap = IAP::Instance();
    // Any outcome but Credited ends here and leaves the callback filed, so a caller is told of
    // success only after the credit.
    if (!iap ||
        iap->DealResult(true, result->productId, result->orderId) != IAP::Delivery::Credited) {
        return;
    }
    const auto pending = m_AllCallback.find(result->productId);
    if (pending == m_AllCallback.end()) return;
    // Taken out of the map before it runs, because the callback may call Purch for the same id;
    // erasing afterwards would drop that new request.
    const PurchCallback callback = std::move(pending->second);
    m_AllCallback.erase(pending);
    if (callback) callback(true, result->productId);
}

// The whole id must be a number from 1 to the size of the list: "3" gives the third cost, while
// "", "3x", "0" and a number too big for int give 0.
int32_t GoogleInAppPurchManager::GetCost(const std::string& id) const {
    int n = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), n);
    if (error != std::errc() || end != id.data() + id.size()) return 0;
    if (n < 1 || n > static_cast<int>(_goodsCosts.size())) return 0;
    return _goodsCosts[static_cast<size_t>(n - 1)];
}

std::vector<std::string> GoogleInAppPurchManager::PendingIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, callback] : m_AllCallback) ids.push_back(id);
    return ids;
}

}  // namespace bingo
