/*
 * Runs the slide-in and slide-out of a dialog and keeps its input in step with them. OnEnter
 * blocks input, starts EntryMotion and lets FinishEntry open input when the tween completes.
 * OnExitAnimDidStart blocks input again, and the end of ExitMotion completes the pop. Without a
 * content child both paths finish at once.
 */
#include "shell/DialogPanel.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/CanvasScaler.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"

namespace bingo {

rt::RectTransform* DialogPanel::Content() const {
    rt::GameObject* content = GetGameObject().Find(kContentName);
    return content ? &content->Transform() : nullptr;
}

float DialogPanel::ScreenWidth() const {
    return ScreenWidthOf(GetGameObject());
}

float DialogPanel::ScreenWidthOf(const rt::GameObject& object) {
    // The canvas (the topmost object) spans the screen.
    const rt::GameObject* top = &object;
    while (top->Parent()) top = top->Parent();
    const float width = top->Transform().Size().x;
    // A canvas that has no width yet would give a slide of no distance, so the reference width
    // stands in.
    return width > 0 ? width : rt::CanvasScaler::kReferenceResolution.x;
}

void DialogPanel::OnEnter() {
    BasePanel::OnEnter();
    exiting_ = false;
    rt::CanvasGroup* group = InputGroup();
    group->SetAlpha(1);
    group->SetInteractable(false);
    rt::RectTransform* content = Content();
    if (!content) {
        FinishEntry();
        return;
    }
    EntryMotion(*content).OnComplete([this] { FinishEntry(); });
}

rt::TweenHandle DialogPanel::EntryMotion(rt::RectTransform& content) {
    rt::Vec3 start = content.LocalPosition();
    // Only x changes; y and z keep their layout values. On a screen 1080 wide the content starts
    // at 1080 and ends at 0, and on exit it goes on to -1080.
    start.x = ScreenWidth();
    content.SetLocalPosition(start);
    return rt::DOLocalMoveX(content, 0, kSlideSeconds).SetEase(rt::Ease::OutBack);
}

rt::TweenHandle DialogPanel::ExitMotion(rt::RectTransform& content) {
    return rt::DOLocalMoveX(content, -ScreenWidth(), kSlideSeconds).SetEase(rt::Ease::InBack);
}

void DialogPanel::FinishEntry() {
    InputGroup()->SetInteractable(true);
    OnEntryFinished();
}

void DialogPanel::OnExitAnimDidStart() {
    // A second close tap while the content slides out changes nothing.
    if (exiting_) return;
    // Set before any other step, so a repeated call cannot start a second slide or a second pop;
    // OnEnter clears it.
    exiting_ = true;
    InputGroup()->SetInteractable(false);
    rt::RectTransform* content = Content();
    if (!content) {
        OnExitAnimDidFinish();
        return;
    }
    // An unfinished slide-in must not turn input back on.
    rt::KillTweensOf(content->Owner());
    // The pop waits for this tween, so an ExitMotion override must return one that ends. The
    // checked reference covers a dialog destroyed in the meantime.
    ExitMotion(*content).OnComplete([self = rt::Ref<DialogPanel>(this)] {
        if (DialogPanel* dialog = self.Get()) dialog->OnExitAnimDidFinish();
    });
}

void DialogPanel::OnClosePanel() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayCloseEffect();
    UIManager::Instance().PopPanel();
}

void DialogPanel::OnExit() {
    InputGroup()->SetAlpha(0);
    BasePanel::OnExit();
}

}  // namespace bingo
