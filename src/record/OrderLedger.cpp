#include "record/OrderLedger.h"

#include <algorithm>

namespace bingo {

bool OrderLedger::IsOrderId(std::string_view text) {
    if (text.empty() || text.size() > kMaxOrderIdBytes) return false;
    // Visible ASCII only: order ids go into logs and the save file as they are.
    return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c <= '~'; });
}

bool OrderLedger::Contains(std::string_view order) const {
    return std::find(orders_.begin(), orders_.end(), order) != orders_.end();
}

void OrderLedger::Add(std::string order) {
    orders_.push_back(std::move(order));
    if (orders_.size() > kMaxOrders) {
        orders_.erase(orders_.begin(),
                      orders_.begin() + static_cast<std::ptrdiff_t>(orders_.size() - kMaxOrders));
    }
}

}  // namespace bingo
