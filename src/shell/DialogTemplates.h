// Templates of the shell's small dialogs: the notice box, the quit dialog and the rating
// dialog.
#pragma once

#include "runtime/core/Math.h"

namespace rt {
class GameObject;
class Templates;
}  // namespace rt

namespace bingo {

// Registers "Prefabs/MsgBoxPanel", "Prefabs/QuitPanel" and "Prefabs/RatePanel".
void RegisterDialogTemplates(rt::Templates& templates);

// The card every small dialog shows: the sliding child "Content" of a stretched root, with
// the title in its header band; returns the content.
rt::GameObject& BuildDialogCard(rt::GameObject& root, const char* title);
// The same with a card picture of its own size, the title centred `titleY` above the middle.
rt::GameObject& BuildDialogCard(rt::GameObject& root, const char* title, const char* picture,
                                rt::Vec2 size, float titleY);

}  // namespace bingo
