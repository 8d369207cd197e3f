/*
 * The out-of-line parts: logging a refused position, and counting mapped positions from the bits
 * of mapped_ alone.
 */
#include "engine/PositionMap.h"

#include <string>

#include "engine/DrawPile.h"

#include "runtime/core/Log.h"

namespace bingo {

void PositionMap::RefuseOutside(int32_t position) {
    rt::Log::Error("PositionMap: position outside the card: " + std::to_string(position));
}

int32_t PositionMap::Count() const {
    return static_cast<int32_t>(CountBits(mapped_));
}

}  // namespace bingo
