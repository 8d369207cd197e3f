#include "shell/PlainPanel.h"

#include "runtime/ui/CanvasGroup.h"

namespace bingo {

void PlainPanel::OnEnter() {
    BasePanel::OnEnter();
    rt::CanvasGroup* group = InputGroup();
    group->SetAlpha(1);
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
}

void PlainPanel::OnExit() {
    rt::CanvasGroup* group = InputGroup();
    group->SetInteractable(false);
    group->SetAlpha(0);
    BasePanel::OnExit();
}

}  // namespace bingo
