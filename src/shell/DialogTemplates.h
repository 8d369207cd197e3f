// Templates of the shell's small dialogs: the notice box and the quit dialog.
#pragma once

namespace rt {
class GameObject;
class Templates;
}  // namespace rt

namespace bingo {

// Registers "Prefabs/MsgBoxPanel" and "Prefabs/QuitPanel".
void RegisterDialogTemplates(rt::Templates& templates);

// The card every small dialog shows: the sliding child "Content" of a stretched root, with
// the title in its header band; returns the content.
rt::GameObject& BuildDialogCard(rt::GameObject& root, const char* title);

}  // namespace bingo
