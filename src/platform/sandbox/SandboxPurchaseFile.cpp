/*
 * Turns the sandbox store's undelivered purchases into JSON text and back, and loads and saves
 * that text in the data folder. Load hands Parse to the guarded file reader as its validity check
 * and keeps what Parse produced; Save writes the text of Serialize through the atomic writer.
 * Parse accepts a file whole or not at all, so one bad entry rejects the entire list.
 */
#include "platform/sandbox/SandboxPurchaseFile.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "runtime/core/AtomicFile.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/GuardedFile.h"
#include "runtime/core/Log.h"
#include "runtime/core/StrictJson.h"

namespace bingo {

using Json = nlohmann::json;

std::filesystem::path SandboxPurchaseFile::Path() {
    return rt::Data().path / kFileName;
}

// Applies none of the limits that Parse enforces, so a list that breaks them is written but
// refused when it is next read.
std::string SandboxPurchaseFile::Serialize(const std::vector<SandboxPurchase>& purchases) {
    Json list = Json::array();
    for (const SandboxPurchase& purchase : purchases) {
        list.push_back({{"order", purchase.order}, {"productId", purchase.productId}});
    }
    return Json{{"undelivered", std::move(list)}}.dump();
}

std::optional<std::vector<SandboxPurchase>> SandboxPurchaseFile::Parse(std::string_view text,
                                                                       std::string* whyNot) {
    // Sets the reason and yields the empty result in one step, so each refusal below is a single
    // return.
    auto fail = [&](std::string reason) -> std::optional<std::vector<SandboxPurchase>> {
        *whyNot = std::move(reason);
        return std::nullopt;
    };
    if (text.size() > kMaxBytes) return fail("the file is larger than it can be");
    // The strict parser takes whyNot itself, so the return after it adds no reason of its own.
    const auto document = rt::ParseStrictJson<Json>(text, whyNot);
    if (!document) return std::nullopt;
    if (!document->is_object()) return fail("the file is not a JSON object");
    const auto list = document->find("undelivered");
    if (list == document->end() || !list->is_array()) {
        return fail("\"undelivered\" is not a list");
    }
    // A full list still fits the byte limit: 1000 entries of at most 245 bytes (200 of id, 19
    // digits of order, 26 of keys and punctuation) come to about 245,000 of the 262,144 bytes, as
    // long as the ids need no JSON escapes.
    if (list->size() > kMaxPurchases) return fail("the list holds too many purchases");
    std::vector<SandboxPurchase> purchases;
    std::set<int64_t> orders;
    for (const Json& entry : *list) {
        // An entry that is not an object gets end() for both lookups, and the test below checks
        // for end() before it reads either value.
        const auto order = entry.is_object() ? entry.find("order") : entry.end();
        const auto product = entry.is_object() ? entry.find("productId") : entry.end();
        if (order == entry.end() || product == entry.end() || !order->is_number_integer() ||
            !product->is_string()) {
            return fail("a purchase is not {\"order\": number, \"productId\": text}");
        }
        SandboxPurchase purchase{order->get<int64_t>(), product->get<std::string>()};
        // JSON integers above the int64_t range are held as unsigned and turn negative in the
        // conversion above: 9223372036854775808 becomes -9223372036854775808. Testing the unsigned
        // value first gives the true reason instead of "must be positive".
        if (order->is_number_unsigned() &&
            order->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            return fail("an order number is out of range");
        }
        // insert reports false for a number already seen, so orders 1, 2, 2 fail at the third
        // entry.
        if (purchase.order < 1 || !orders.insert(purchase.order).second) {
            return fail("order numbers must be positive and unique");
        }
        if (purchase.productId.empty() || purchase.productId.size() > kMaxProductIdBytes) {
            return fail("a product id is empty or too long");
        }
        purchases.push_back(std::move(purchase));
    }
    return purchases;
}

SandboxPurchaseFile::Loaded SandboxPurchaseFile::Load() {
    std::optional<std::vector<SandboxPurchase>> parsed;
    // Keeps the parsed list outside the lambda, so text that passes the check need not be parsed a
    // second time.
    const auto check = [&parsed](const std::string& text, std::string* whyNot) {
        parsed = Parse(text, whyNot);
        return parsed.has_value();
    };
    const auto loaded = rt::GuardedFile::Load(Path(), kMaxBytes, check);
    Loaded result;
    result.writable = !loaded.unreadableLeftInPlace;
    // Both conditions matter: parsed alone does not say that the reader settled on a file, and the
    // list may only be taken when it exists.
    if (loaded.source != rt::GuardedFile::Source::None && parsed) {
        result.purchases = std::move(*parsed);
    }
    return result;
}

// Does not look at Loaded::writable; a caller that was told false by Load has to hold back from
// saving itself.
bool SandboxPurchaseFile::Save(const std::vector<SandboxPurchase>& purchases) {
    return rt::AtomicFile::Instance().Write(Path(), Serialize(purchases));
}

}  // namespace bingo
