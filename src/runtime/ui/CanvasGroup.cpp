/*
 * Keeps the group's alpha within 0 to 1: 1.5 is stored as 1.
 */
#include "runtime/ui/CanvasGroup.h"

#include <algorithm>

namespace rt {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace rt
