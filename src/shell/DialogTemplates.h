// Templates of the shell's small dialogs: the notice box, the quit dialog and the rating
// dialog.
#pragma once

#include <string>

#include "runtime/core/Math.h"

namespace rt {
class Button;
class GameObject;
class Templates;
class Text;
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

inline constexpr rt::Vec2 kDialogButtonSize{220, 74};

// Words in the dialogs' light ink, wrapped to a box of `size` centred `y` above the middle
// (the child "Info").
rt::Text& DialogBody(rt::GameObject& content, const std::string& text, rt::Vec2 size, float y,
                     int fontSize);
// A dialog's pill button with its outlined label in the child "Label".
rt::Button& DialogButton(rt::GameObject& content, const char* name, rt::Vec2 position,
                         const char* sprite, const char* label, rt::Vec2 size = kDialogButtonSize,
                         int fontSize = 34);

}  // namespace bingo
