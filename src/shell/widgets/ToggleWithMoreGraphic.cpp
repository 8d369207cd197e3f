/*
 * Makes the extra object active with the toggle, and skips it when unset.
 */
#include "shell/widgets/ToggleWithMoreGraphic.h"

#include "runtime/core/GameObject.h"

namespace bingo {

void ToggleWithMoreGraphic::Show(bool on) {
    if (rt::GameObject* object = uiGmObjChecked.Get()) object->SetActive(on);
}

}  // namespace bingo
