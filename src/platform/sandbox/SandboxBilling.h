// The desktop's billing plug-in: a pretend store that speaks the plug-in's calls
// ("InitGoogleIAP", "Pay", "TryQueryPurchasesInApp") and answers with the same "googleIap"
// host messages, always on a later frame. A player confirms each purchase in a clearly marked
// sandbox dialog; a script says beforehand how purchases end. An approved purchase is kept in
// the store's own file until its answer has reached the game, so a kill in between loses
// nothing: the next start (or re-query) delivers it.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/sandbox/SandboxOutbox.h"
#include "platform/sandbox/SandboxPurchaseFile.h"

namespace bingo {

class SandboxBilling {
  public:
    static constexpr const char* kEventTag = "googleIap";
    // Result codes: 1 success, 2 cancelled by the player, 0 the store failed.
    static constexpr int32_t kSuccess = 1;
    static constexpr int32_t kCancelled = 2;
    static constexpr int32_t kFailed = 0;

    explicit SandboxBilling(SandboxOutbox& outbox);

    // Sets the store up: reads its file and reports the purchases not yet delivered.
    void InitGoogleIAP(const std::string& config, const std::string& productsJson);
    // Starts a purchase; the answer comes later.
    void Pay(const std::string& productId);
    // Reports every approved purchase whose answer is not already on its way.
    void TryQueryPurchasesInApp();

    // The approved purchases not yet delivered, oldest first.
    const std::vector<SandboxPurchase>& Undelivered() const { return undelivered_; }

  private:
    void Approve(const std::string& productId, double delaySeconds);
    void Answer(int32_t code, const std::string& productId, double delaySeconds = 0);
    void SendApproved(const SandboxPurchase& purchase, double delaySeconds);
    void Delivered(int64_t order);
    void Save();

    SandboxOutbox& outbox_;
    bool started_ = false;
    bool writable_ = true;
    bool dialogOpen_ = false;
    std::vector<SandboxPurchase> undelivered_;
    std::set<int64_t> inFlight_;
    // Dialog answers check it: the dialog may outlive the store in a test.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace bingo
