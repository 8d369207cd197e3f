// The store adapter over the Android billing plug-in, reached through the host bridge: it
// offers the product list at start, calls "Pay" for a purchase, and hears every result through
// the bridge event "googleIap" (code 1 and the product with its order for a success, any other
// code a failure). Every success goes to IAP::DealResult, which credits it once; the caller of
// the purchase hears of it only when it was credited. A credited order is consumed with
// "ConsumePurchase" once its save is on disk. After a failure it asks the store again, 60 s
// later, for purchases that were paid but not consumed.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "record/SchudleAction.h"
#include "shop/IPurchManager.h"

namespace bingo {

class GoogleInAppPurchManager final : public IPurchManager {
  public:
    static constexpr const char* kEventTag = "googleIap";
    static constexpr float kRequerySeconds = 60;

    ~GoogleInAppPurchManager() override;

    void Init() override;
    void Purch(const std::string& id, PurchCallback callback) override;
    void TryQueryPurchasesInApp() override;
    void ConsumePurchase(const std::string& orderId) override;
    int32_t GetCost(const std::string& id) const override;
    std::vector<std::string> PendingIds() const override;

    // A result of the store: code 1 and the product with its order on success (BillingResult).
    void OnPurchaseCallBack(int32_t code, const std::optional<std::string>& skudata);

  private:
    // Whether the billing plug-in's class is there (bound on first use).
    bool BuyPluginsItem();

    std::map<std::string, PurchCallback> m_AllCallback;
    // The one re-query action, so that a second failure finds it already scheduled.
    SchudleAction requery_{[this] { TryQueryPurchasesInApp(); }};
    static constexpr std::array<int32_t, 6> _goodsCosts{9999, 4999, 1999, 999, 499, 299};
};

}  // namespace bingo
