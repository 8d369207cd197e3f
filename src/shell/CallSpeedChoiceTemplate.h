// The row of the four ball-call speeds, for the dialogs that offer them: its icon and name, the
// four choices (a mark with one to four arrow heads and the seconds) and a line under the name
// that says what the chosen speed means.
#pragma once

#include "runtime/core/Math.h"

namespace rt {
class GameObject;
}

namespace bingo {

class CallSpeedChoice;

inline constexpr rt::Vec2 kCallSpeedRowSize{928, 150};

// Builds the row "CallSpeed" (kCallSpeedRowSize) centred at `position` in the parent; its
// choices are "CallSpeed/Speed_0" (4 s) to "CallSpeed/Speed_3" (1 s).
CallSpeedChoice& BuildCallSpeedChoice(rt::GameObject& parent, rt::Vec2 position);

}  // namespace bingo
