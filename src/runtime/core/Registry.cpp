#include "runtime/core/Registry.h"

#include <atomic>

namespace rt {

void Registry::Reset() {
    const Scope self(*this);
    // Destroy one at a time, newest first: a destructor may still look up an older instance.
    while (!owned_.empty()) {
        auto last = std::move(owned_.back());
        owned_.pop_back();
        slots_[last->slot] = nullptr;
        last.reset();
    }
    slots_.assign(slots_.size(), nullptr);
}

size_t Registry::NextSlot() {
    static std::atomic<size_t> next{0};
    return next.fetch_add(1);
}

Registry::~Registry() {
    Reset();
}

}  // namespace rt
