// Raw input of one frame, as the backend (or a script) delivers it: pointer events in canvas
// space, wheel turns, the back key and files dropped on the window.
#pragma once

#include <string>
#include <vector>

#include "runtime/core/Math.h"

namespace rt {

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type;
    Vec2 position;  // canvas space
    int pointerId = 0;
};

// A turn of the mouse wheel (or a two-finger swipe on a touchpad) at a canvas point: y up and
// x to the right, one notch a unit.
struct ScrollEvent {
    Vec2 position;  // canvas space
    Vec2 delta;
};

// Keys that edit text in an input field.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Submit };

struct InputQueue {
    std::vector<PointerEvent> pointer;
    std::vector<ScrollEvent> scroll;
    std::string typedText;  // UTF-8 text entered this frame
    std::vector<EditKey> editKeys;
    bool backPressed = false;
    std::vector<std::string> droppedFiles;  // paths of files dropped on the window this frame

    void Clear() {
        pointer.clear();
        scroll.clear();
        typedText.clear();
        editKeys.clear();
        backPressed = false;
        droppedFiles.clear();
    }
};

}  // namespace rt
