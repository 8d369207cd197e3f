#include "runtime/core/Registry.h"

namespace rt {

Registry& Registry::Global() {
    static Registry registry;
    return registry;
}

void Registry::Reset() {
    // Destroy one at a time, newest first: a destructor may still look up an older instance.
    while (!owned_.empty()) {
        auto last = std::move(owned_.back());
        owned_.pop_back();
        index_.erase(last->type);
        last.reset();
    }
    index_.clear();
}

Registry::~Registry() { Reset(); }

}  // namespace rt
