// The template of the top bar, "Prefabs/TopBar".
#pragma once

namespace rt {
class GameObject;
class Templates;
}  // namespace rt

namespace bingo {

void RegisterTopBarTemplate(rt::Templates& templates);

// The place a screen's top bar is attached to on entry: the screen's top 96 px, full width,
// made last so that the bar is drawn over the screen.
rt::GameObject& BuildTopBarHolder(rt::GameObject& screen);

}  // namespace bingo
