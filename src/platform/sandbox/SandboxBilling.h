// The desktop's billing plug-in: a pretend store that speaks the plug-in's calls
// ("InitGoogleIAP", "Pay", "TryQueryPurchasesInApp", "ConsumePurchase") and answers with the
// same "googleIap" host messages, always on a later frame. A player confirms each purchase in a
// clearly marked sandbox dialog; a script says beforehand how purchases end. As a real store
// does, it keeps every approved order in its own file until the game consumes it (the game does
// so once the save holding the credit is on disk), and delivers every order not yet consumed
// again at each start or re-query: a kill at any moment loses nothing, and the game's ledger of
// credited orders keeps a second delivery from counting twice. A purchase it cannot record is
// not made: it fails, and nothing is charged.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/sandbox/SandboxOutbox.h"
#include "platform/sandbox/SandboxPurchaseFile.h"
#include "runtime/crypto/SecureRandom.h"

namespace bingo {

class SandboxBilling {
  public:
    static constexpr const char* kEventTag = "googleIap";
    // Result codes: 1 success, 2 cancelled by the player, 0 the store failed.
    static constexpr int32_t kSuccess = 1;
    static constexpr int32_t kCancelled = 2;
    static constexpr int32_t kFailed = 0;

    explicit SandboxBilling(SandboxOutbox& outbox);

    // Sets the store up: reads its file and reports the orders not yet consumed.
    void InitGoogleIAP(const std::string& config, const std::string& productsJson);
    // Starts a purchase; the answer comes later.
    void Pay(const std::string& productId);
    // Reports every order not yet consumed whose answer is not already on its way.
    void TryQueryPurchasesInApp();
    // The game has the order for good: it is not delivered again.
    void ConsumePurchase(const std::string& orderId);

    // The approved orders not yet consumed, oldest first.
    const std::vector<SandboxPurchase>& Unconsumed() const { return unconsumed_; }

  private:
    void Approve(const std::string& productId, double delaySeconds);
    void Answer(int32_t code, const std::string& productId, double delaySeconds = 0);
    void SendApproved(const SandboxPurchase& purchase, double delaySeconds);
    // A new order number, unique for good: numbers are drawn at random rather than counted, so
    // that a store file lost or restored from its copy never hands out a number again.
    int64_t NewOrder();
    bool Save();

    SandboxOutbox& outbox_;
    bool started_ = false;
    bool writable_ = true;
    bool dialogOpen_ = false;
    std::vector<SandboxPurchase> unconsumed_;
    std::set<int64_t> inFlight_;
    rt::SecureRandom random_;
    // Dialog answers check it: the dialog may outlive the store in a test.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace bingo
