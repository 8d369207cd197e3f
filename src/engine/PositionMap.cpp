#include "engine/PositionMap.h"

#include <string>

#include "runtime/core/Log.h"

namespace bingo {

void PositionMap::RefuseOutside(int32_t position) {
    rt::Log::Error("PositionMap: position outside the card: " + std::to_string(position));
}

int32_t PositionMap::Count() const {
    int32_t count = 0;
    for (bool present : present_) count += present ? 1 : 0;
    return count;
}

}  // namespace bingo
