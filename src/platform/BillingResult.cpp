/*
 * Turns the text a billing plug-in sends with a purchase into a product id and an optional order
 * id, and back into text. The first byte decides between a bare id and a JSON object, and both
 * forms pass the same product id check. A failing step leaves at once with its own reason.
 */
#include "platform/BillingResult.h"

#include <nlohmann/json.hpp>

#include "runtime/core/StrictJson.h"

namespace bingo {
namespace {

using Json = nlohmann::json;

// Visible ASCII only: ids go into logs and the save file as they are.
bool IsVisibleAscii(const std::string& text) {
    for (const char c : text) {
        // A space fails too. Bytes from 0x80 up fail under either kind of char: negative where it
        // is signed, above '~' where it is not.
        if (c <= ' ' || c > '~') return false;
    }
    return true;
}

bool IsProductId(const std::string& text) {
    return !text.empty() && text.size() <= BillingResult::kMaxProductIdBytes &&
           IsVisibleAscii(text);
}

// A null whyNot is allowed and simply drops the reason.
std::optional<BillingResult> Fail(std::string* whyNot, std::string reason) {
    if (whyNot) *whyNot = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<BillingResult> BillingResult::Read(const std::optional<std::string>& data,
                                                 std::string* whyNot) {
    if (!data) return Fail(whyNot, "the result has no data");
    // A text that starts with a brace is never retried as a bare id, so broken JSON cannot pass
    // for a product. With a space before the brace it takes the bare path and is refused for that
    // space.
    if (!data->starts_with('{')) {
        if (!IsProductId(*data)) {
            return Fail(whyNot, "the product id is empty, too long or not plain text");
        }
        return BillingResult{*data, ""};
    }
    std::string reason;
    const auto object = rt::ParseStrictJson<Json>(*data, &reason);
    if (!object) return Fail(whyNot, "the result is not valid JSON: " + reason);
    if (!object->is_object()) return Fail(whyNot, "the result is not a JSON object");
    const auto product = object->find("productId");
    const auto order = object->find("orderId");
    // The type is tested before get, which throws when the member is not a string.
    if (product == object->end() || !product->is_string() ||
        !IsProductId(product->get<std::string>())) {
        return Fail(whyNot, "\"productId\" is not a product id");
    }
    if (order == object->end() || !order->is_string() ||
        !OrderLedger::IsOrderId(order->get<std::string>())) {
        return Fail(whyNot, "\"orderId\" is not an order id (1 to " +
                                std::to_string(OrderLedger::kMaxOrderIdBytes) +
                                " visible characters)");
    }
    return BillingResult{product->get<std::string>(), order->get<std::string>()};
}

std::string BillingResult::Data() const {
    if (orderId.empty()) return productId;
    return Json{{"productId", productId}, {"orderId", orderId}}.dump();
}

}  // namespace bingo
