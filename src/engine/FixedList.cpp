/*
 * Logs one error line for each item that a full list refuses.
 */
#include "engine/FixedList.h"

#include <string>

#include "runtime/core/Log.h"

namespace bingo {

void ReportFullList(size_t capacity) {
    rt::Log::Error("list full at " + std::to_string(capacity) + " items; the item is dropped");
}

}  // namespace bingo
