// The rows the settings and the options dialogs share: a row's name, left-aligned after its
// icon, and the on/off switch row (icon, name and a switch that shows its green picture while
// on and its grey one while off).
#pragma once

#include <functional>
#include <string>

#include "runtime/core/Math.h"

namespace rt {
class GameObject;
class Toggle;
}  // namespace rt

namespace bingo {

inline constexpr rt::Vec2 kSwitchRowSize{456, 80};

// What a switch row shows: the row's object name, its icon and its name.
struct SwitchRowArt {
    const char* name;
    const char* icon;
    const char* label;
};

// The row's name, left-aligned in a box centred at x; the words and their edges alike.
void BuildRowName(rt::GameObject& row, const char* text, float x);
// Builds the switch row (kSwitchRowSize) centred at `position` in the parent; its switch is
// "NAME/Switch", and every change of it calls onChange.
rt::Toggle& BuildSwitchRow(rt::GameObject& parent, const SwitchRowArt& art, rt::Vec2 position,
                           std::function<void()> onChange);

}  // namespace bingo
