/*
 * Takes a purchase from request to answer, and keeps the approved ones in undelivered_ until the
 * outbox has handed their message over. Approve records and saves a purchase, SendApproved posts
 * it and notes its order number in inFlight_, and Delivered, run by the outbox afterwards, clears
 * both and saves again. InitGoogleIAP has to come first: before it, Pay answers with a failure and
 * a query does nothing.
 */
#include "platform/sandbox/SandboxBilling.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/sandbox/SandboxDialogs.h"
#include "platform/sandbox/SandboxPrices.h"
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
            if (!product.is_string() || !SandboxPrices::PriceOf(product.get<std::string>())) {
                rt::Log::Warning("sandbox store: it does not sell " + product.dump());
            }
        }
    }
    // The file is read on the first call alone; a later call keeps the list in memory and just
    // repeats the query below.
    if (!started_) {
        started_ = true;
        SandboxPurchaseFile::Loaded loaded = SandboxPurchaseFile::Load();
        undelivered_ = std::move(loaded.purchases);
        writable_ = loaded.writable;
    }
    // A store reports what it owes as soon as the game connects.
    TryQueryPurchasesInApp();
}

void SandboxBilling::Pay(const std::string& productId) {
    const auto price = SandboxPrices::PriceOf(productId);
    // This check comes before the script, so a scripted run also gets kFailed for a product
    // without a price.
    if (!started_ || !price || dialogOpen_) {
        rt::Log::Warning("sandbox store: cannot sell " + productId +
                         (!started_ ? " (not set up)"
                          : !price  ? " (not a product of this store)"
                                    : " (a purchase is already open)"));
        Answer(kFailed, productId);
        return;
    }
    const SandboxScriptedAnswers& script = SandboxScriptedAnswers::Instance();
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
    dialogOpen_ = true;
    // The callback tests this before it touches a member, since `this` dangles once the store is
    // destroyed.
    const std::weak_ptr<bool> alive = alive_;
    const bool shown =
        SandboxDialogs::ShowPurchase(productId, *price, [this, alive, productId](bool bought) {
            if (alive.expired()) return;
            dialogOpen_ = false;
            if (bought) {
                Approve(productId, 0);
            } else {
                Answer(kCancelled, productId);
            }
        });
    if (!shown) {
        // No dialog means no callback, so the flag is cleared here; left set, it would refuse
        // later purchases.
        dialogOpen_ = false;
        Answer(kFailed, productId);
    }
}

void SandboxBilling::TryQueryPurchasesInApp() {
    if (!started_) return;
    for (const SandboxPurchase& purchase : undelivered_) {
        // Two queries before delivery send one message for an order, because the first puts it in
        // inFlight_.
        if (!inFlight_.contains(purchase.order)) SendApproved(purchase, 0);
    }
}

void SandboxBilling::Approve(const std::string& productId, double delaySeconds) {
    // One above the highest undelivered order: 3 and 5 waiting give 6, an empty list gives 1.
    int64_t order = 1;
    for (const SandboxPurchase& purchase : undelivered_)
        order = std::max(order, purchase.order + 1);
    undelivered_.push_back({order, productId});
    // Paid: on disk before anything else happens.
    Save();
    SendApproved(undelivered_.back(), delaySeconds);
}

void SandboxBilling::SendApproved(const SandboxPurchase& purchase, double delaySeconds) {
    inFlight_.insert(purchase.order);
    const std::weak_ptr<bool> alive = alive_;
    // Copied out because purchase refers to an element of undelivered_, which may move or vanish
    // before delivery.
    const int64_t order = purchase.order;
    outbox_.Post(SandboxOutbox::Message(kEventTag, kSuccess, purchase.productId), delaySeconds,
                 [this, alive, order] {
                     if (!alive.expired()) Delivered(order);
                 });
}

void SandboxBilling::Answer(int32_t code, const std::string& productId, double delaySeconds) {
    outbox_.Post(SandboxOutbox::Message(kEventTag, code, productId), delaySeconds);
}

// Until this save the purchase stays in the file, so a kill just before it makes the next start
// send it again.
void SandboxBilling::Delivered(int64_t order) {
    inFlight_.erase(order);
    std::erase_if(undelivered_, [order](const SandboxPurchase& p) { return p.order == order; });
    Save();
}

void SandboxBilling::Save() {
    if (!writable_) {
        rt::Log::Error("sandbox store: its unreadable file stays in place and is not replaced");
        return;
    }
    SandboxPurchaseFile::Save(undelivered_);
}

}  // namespace bingo
