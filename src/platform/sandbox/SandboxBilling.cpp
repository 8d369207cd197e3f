/*
 * Plays the store on the desktop: an approved purchase becomes an order that is written to disk
 * before its success answer is posted, and it stays in unconsumed_ until ConsumePurchase removes
 * it. InitGoogleIAP has to run first, because it loads that list and sets started_; until then Pay
 * fails and a query does nothing. Pay ends in Approve or in Answer, as the script or the dialog
 * decides. Approve passes the new order to SendApproved, which queries use as well, and inFlight_
 * holds the orders whose answer still waits in the outbox.
 */
#include "platform/sandbox/SandboxBilling.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/sandbox/SandboxPrices.h"
#include "platform/sandbox/SandboxScreens.h"
#include "platform/sandbox/SandboxScriptedAnswers.h"
#include "runtime/core/Log.h"
#include "runtime/core/StrictJson.h"

namespace bingo {

SandboxBilling::SandboxBilling(SandboxOutbox& outbox) : outbox_(outbox) {}

void SandboxBilling::InitGoogleIAP(const std::string& /*config*/, const std::string& productsJson) {
    std::string whyNot;
    const auto products = rt::ParseStrictJson<nlohmann::json>(productsJson, &whyNot);
    if (!products || !products->is_array()) {
        rt::Log::Warning("sandbox store: the product list is not a JSON array: " + whyNot);
    } else {
        for (const auto& product : *products) {
            // An unknown product only causes a warning here and setup goes on; Pay refuses it
            // later.
            if (!product.is_string() || !SandboxPrices::PriceOf(product.get<std::string>())) {
                rt::Log::Warning("sandbox store: it does not sell " + product.dump());
            }
        }
    }
    // The file is read on the first call only. A later call keeps the list in memory, which is
    // ahead of the disk when a consumption could not be saved, and merely reports the orders
    // again.
    if (!started_) {
        started_ = true;
        SandboxPurchaseFile::Loaded loaded = SandboxPurchaseFile::Load();
        unconsumed_ = std::move(loaded.purchases);
        writable_ = loaded.writable;
    }
    // A store reports what it owes as soon as the game connects.
    TryQueryPurchasesInApp();
}

void SandboxBilling::Pay(const std::string& productId) {
    const auto price = SandboxPrices::PriceOf(productId);
    if (!started_ || !price || dialogOpen_) {
        rt::Log::Warning("sandbox store: cannot sell " + productId +
                         (!started_ ? " (not set up)"
                          : !price  ? " (not a product of this store)"
                                    : " (a purchase is already open)"));
        // A refused purchase is answered too, so the game is not left waiting for a message.
        Answer(kFailed, productId);
        return;
    }
    const SandboxScriptedAnswers& script = SandboxScriptedAnswers::Instance();
    // This path does not set dialogOpen_, so several scripted purchases can be on their way at
    // once, each with its own delay.
    if (script.scripted) {
        switch (script.store) {
            case SandboxScriptedAnswers::StoreOutcome::Approve:
                Approve(productId, script.storeDelaySeconds);
                break;
            case SandboxScriptedAnswers::StoreOutcome::Decline:
                Answer(kCancelled, productId, script.storeDelaySeconds);
                break;
            case SandboxScriptedAnswers::StoreOutcome::Fail:
                Answer(kFailed, productId, script.storeDelaySeconds);
                break;
        }
        return;
    }
    // Set before the sheet is shown: if the answer came from inside ShowPurchase, setting it
    // afterwards would undo the reset below and block later purchases.
    dialogOpen_ = true;
    const std::weak_ptr<bool> alive = alive_;
    SandboxScreens* screens = SandboxScreens::Installed();
    const bool shown =
        screens && screens->ShowPurchase(productId, *price, [this, alive, productId](bool bought) {
            // The weak pointer expires when this object and its alive_ are destroyed, so the test
            // has to come before the first use of a member.
            if (alive.expired()) return;
            dialogOpen_ = false;
            if (bought) {
                Approve(productId, 0);
            } else {
                Answer(kCancelled, productId);
            }
        });
    if (!shown) {
        // No sheet means no callback to clear the flag. Left set, it would make Pay refuse every
        // later purchase.
        dialogOpen_ = false;
        Answer(kFailed, productId);
    }
}

void SandboxBilling::TryQueryPurchasesInApp() {
    if (!started_) return;
    for (const SandboxPurchase& purchase : unconsumed_) {
        // An order approved with a delay of 5 seconds and queried after 2 is still in flight and
        // is skipped; queried after delivery but before consumption, it is sent again.
        if (!inFlight_.contains(purchase.order)) SendApproved(purchase, 0);
    }
}

void SandboxBilling::ConsumePurchase(const std::string& orderId) {
    int64_t order = 0;
    const char* end = orderId.data() + orderId.size();
    const auto [stop, error] = std::from_chars(orderId.data(), end, order);
    const auto found =
        std::find_if(unconsumed_.begin(), unconsumed_.end(),
                     [order](const SandboxPurchase& purchase) { return purchase.order == order; });
    // The whole text must be a number: "12x" parses as 12 but stops at the x, so it is refused
    // even if order 12 exists.
    if (error != std::errc() || stop != end || found == unconsumed_.end()) {
        rt::Log::Warning("sandbox store: there is no order " + orderId + " to consume");
        return;
    }
    unconsumed_.erase(found);
    // A consumption that does not reach the disk is made again: the order comes back at the
    // next start, and the game only acknowledges it.
    Save();
}

void SandboxBilling::Approve(const std::string& productId, double delaySeconds) {
    unconsumed_.push_back({NewOrder(), productId});
    // Paid only once it is on disk; a store that cannot record the order does not take it.
    if (!Save()) {
        // Takes back the order just added. The game never heard of it, so a later query must not
        // deliver it.
        unconsumed_.pop_back();
        rt::Log::Error("sandbox store: the purchase of " + productId +
                       " could not be recorded, so it is not made (nothing is charged)");
        Answer(kFailed, productId, delaySeconds);
        return;
    }
    SendApproved(unconsumed_.back(), delaySeconds);
}

// Joins two 32-bit draws into a positive number. The mask clears the top bit of the high half,
// which would become the sign: 0x7fffffff and 0xffffffff give the largest int64_t. Zero, or a
// number still in unconsumed_, is drawn again.
int64_t SandboxBilling::NewOrder() {
    for (;;) {
        const uint64_t high = random_.NextU32() & 0x7fffffffu;
        const auto order = static_cast<int64_t>(high << 32 | random_.NextU32());
        const bool taken =
            std::any_of(unconsumed_.begin(), unconsumed_.end(),
                        [order](const SandboxPurchase& p) { return p.order == order; });
        if (order > 0 && !taken) return order;
    }
}

// The mark in inFlight_ is set before posting and cleared only after the game has handled the
// message, so even a query made from inside that handler does not post the order twice.
void SandboxBilling::SendApproved(const SandboxPurchase& purchase, double delaySeconds) {
    inFlight_.insert(purchase.order);
    const std::weak_ptr<bool> alive = alive_;
    // Copied, because purchase refers into unconsumed_, which can change before the delivery.
    const int64_t order = purchase.order;
    const nlohmann::json result{{"productId", purchase.productId},
                                {"orderId", std::to_string(order)}};
    // Delivered is not consumed: the order stays until the game consumes it, and a later
    // re-query sends it again.
    outbox_.Post(SandboxOutbox::Message(kEventTag, kSuccess, result), delaySeconds,
                 [this, alive, order] {
                     if (!alive.expired()) inFlight_.erase(order);
                 });
}

void SandboxBilling::Answer(int32_t code, const std::string& productId, double delaySeconds) {
    outbox_.Post(SandboxOutbox::Message(kEventTag, code, productId), delaySeconds);
}

// Writes the whole list. While writable_ is false every save fails, so Approve takes no purchase
// and a consumption holds for this run only.
bool SandboxBilling::Save() {
    if (!writable_) {
        rt::Log::Error("sandbox store: its unreadable file stays in place and is not replaced");
        return false;
    }
    return SandboxPurchaseFile::Save(unconsumed_);
}

}  // namespace bingo
