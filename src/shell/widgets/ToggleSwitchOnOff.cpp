/*
 * Gives the two objects opposite active states; either may be missing without affecting the other.
 */
#include "shell/widgets/ToggleSwitchOnOff.h"

#include "runtime/core/GameObject.h"

namespace bingo {

void ToggleSwitchOnOff::Show(bool on) {
    if (rt::GameObject* object = onObject.Get()) object->SetActive(on);
    if (rt::GameObject* object = offObject.Get()) object->SetActive(!on);
}

}  // namespace bingo
