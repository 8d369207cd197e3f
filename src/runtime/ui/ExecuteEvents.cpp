/*
 * Limits event delivery to components that are active and enabled.
 */
#include "runtime/ui/ExecuteEvents.h"

namespace rt::ui_detail {

bool CanHandle(const Behaviour& component) {
    return component.IsActiveAndEnabled();
}

}  // namespace rt::ui_detail
