// Buttons whose screen is not in the game yet stay in place: a tap tells the player, through
// the message box, that the screen is coming, and opens it as soon as it exists.
#pragma once

#include <string>

#include "shell/UIPanelType.h"

namespace bingo {

// Whether the kind's screen is in the game (its template is registered).
bool IsPanelReady(UIPanelType type);
// Pushes the kind when it is ready; otherwise shows the notice that it is coming. True when
// pushed.
bool PushPanelOrTellComing(UIPanelType type);
// The notice for a kind that is not ready yet ("The coin shop is coming soon!").
std::string ComingSoonText(UIPanelType type);

}  // namespace bingo
