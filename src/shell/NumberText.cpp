#include "shell/NumberText.h"

namespace bingo {

std::string GroupedNumber(uint64_t value) {
    std::string digits = std::to_string(value);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<size_t>(at), ",");
    }
    return digits;
}

std::string GroupedNumber(int64_t value) {
    if (value >= 0) return GroupedNumber(static_cast<uint64_t>(value));
    // The magnitude of the most negative value does not fit its own type.
    return "-" + GroupedNumber(static_cast<uint64_t>(-(value + 1)) + 1);
}

}  // namespace bingo
