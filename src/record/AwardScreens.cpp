/*
 * Gives access to the single registry-held set of screen callbacks, so those who fill it and those
 * who call it share one object.
 */
#include "record/AwardScreens.h"

#include "runtime/core/Registry.h"

namespace bingo {

AwardScreens& AwardScreens::Instance() {
    return rt::Registry::Global().Get<AwardScreens>();
}

}  // namespace bingo
