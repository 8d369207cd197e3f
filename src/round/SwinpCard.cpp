#include "round/SwinpCard.h"

#include <cmath>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"

namespace bingo {

void SwinpCard::Arm(std::function<void(int32_t)> onSwipe) {
    onSwipe_ = std::move(onSwipe);
    if (hookId_ != 0) return;
    // The pointer is read before the event system hands it to whatever lies under it, so a
    // swipe is seen wherever it starts.
    hookId_ = GetEngine().AddFrameHook([self = rt::Ref<SwinpCard>(this)] {
        if (SwinpCard* detector = self.Get()) detector->Watch();
    });
}

void SwinpCard::Disarm() {
    if (hookId_ == 0) return;
    if (rt::Engine* engine = rt::Engine::Current()) engine->RemoveFrameHook(hookId_);
    hookId_ = 0;
    pressed_ = false;
}

void SwinpCard::OnDisable() {
    Disarm();
}

void SwinpCard::OnDestroy() {
    Disarm();
}

void SwinpCard::Watch() {
    for (const rt::PointerEvent& event : GetEngine().Input().pointer) {
        if (event.pointerId != 0) continue;
        if (event.type == rt::PointerEvent::Type::Down) {
            pressed_ = true;
            pressY_ = event.position.y;
        } else if (event.type == rt::PointerEvent::Type::Up && pressed_) {
            pressed_ = false;
            const float distance = event.position.y - pressY_;
            if (std::fabs(distance) >= yOffect && onSwipe_) onSwipe_(distance < 0 ? -1 : 1);
        }
    }
}

}  // namespace bingo
