/*
 * Shows or hides a whole screen at once by setting its CanvasGroup, and offers derived screens a
 * top bar with a back button.
 */
#include "shell/PlainPanel.h"

#include "runtime/ui/CanvasGroup.h"
#include "shell/TopBar.h"

namespace bingo {

void PlainPanel::OnEnter() {
    BasePanel::OnEnter();
    rt::CanvasGroup* group = InputGroup();
    group->SetAlpha(1);
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
}

void PlainPanel::OnExit() {
    // The group is changed before the base exit runs, while the panel still stands.
    rt::CanvasGroup* group = InputGroup();
    group->SetInteractable(false);
    group->SetAlpha(0);
    BasePanel::OnExit();
}

void PlainPanel::AttachBackBar(const rt::ObjectHandle& holder, std::function<void()> back) {
    if (TopBar* bar = TopBar::Attach(holder, TopBarType::Back)) {
        bar->delegateOnClickBackBtn = std::move(back);
    }
}

}  // namespace bingo
