// Raw input of one frame, as the backend (or a script) delivers it: pointer events in canvas
// space and the back key.
#pragma once

#include <vector>

#include "runtime/core/Math.h"

namespace rt {

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type;
    Vec2 position;  // canvas space
    int pointerId = 0;
};

struct InputQueue {
    std::vector<PointerEvent> pointer;
    bool backPressed = false;

    void Clear() {
        pointer.clear();
        backPressed = false;
    }
};

}  // namespace rt
