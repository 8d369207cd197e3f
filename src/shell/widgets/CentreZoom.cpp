#include "shell/widgets/CentreZoom.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/GameObject.h"

namespace bingo {

float CentreZoom::ScaleAt(float distance) const {
    const float share = std::min(std::abs(distance) / cellPitch, 1.0f);
    return 1 - (1 - sideScale) * share;
}

void CentreZoom::Update() {
    rt::GameObject* strip = content.Get();
    if (!strip || cellPitch <= 0) return;
    // From the cell's index, not its laid-out place: right after a jump the layout may not
    // have run yet.
    const float left = strip->Transform().AnchoredPosition().x;
    for (size_t i = 0; i < strip->ChildCount(); ++i) {
        const float middle = left + (static_cast<float>(i) + 0.5f) * cellPitch;
        const float scale = ScaleAt(middle - viewWidth / 2);
        strip->Child(i).Transform().SetLocalScale({scale, scale, 1});
    }
}

}  // namespace bingo
