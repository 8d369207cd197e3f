#include "engine/PositionMap.h"

#include <string>

#include "runtime/core/Log.h"

namespace bingo {

void PositionMap::Set(int32_t position, int32_t number) {
    if (!InRange(position)) {
        rt::Log::Error("PositionMap: position outside the card: " + std::to_string(position));
        return;
    }
    values_[Index(position)] = number;
    present_[Index(position)] = true;
}

int32_t PositionMap::Count() const {
    int32_t count = 0;
    for (bool present : present_) count += present ? 1 : 0;
    return count;
}

}  // namespace bingo
