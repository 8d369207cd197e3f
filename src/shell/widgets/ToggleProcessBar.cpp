/*
 * Switches the linked object's active state with the toggle; an empty link does nothing.
 */
#include "shell/widgets/ToggleProcessBar.h"

#include "runtime/core/GameObject.h"

namespace bingo {

void ToggleProcessBar::Show(bool on) {
    if (rt::GameObject* object = linked.Get()) object->SetActive(on);
}

}  // namespace bingo
