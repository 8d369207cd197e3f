// The entry and exit every dialog shares. Entry: the dialog turns opaque, its content is put
// one screen width to the right and slides to its place (0.5 s, out-back); input comes on when
// the slide ends. Exit: input goes off, the content slides one screen width to the left
// (0.5 s, in-back) and the pop completes; the dialog then turns transparent and is destroyed.
// The slides are tweens on the content, so a dialog destroyed mid-slide never completes its
// pop a second time. A dialog with another motion (the shops grow and shrink) overrides
// EntryMotion and ExitMotion; the input and the pop stay as they are.
//
//   class QuitPanel : public DialogPanel {
//     protected:
//       void OnEntryFinished() override { /* sounds, timers */ }
//   };
//   // template: root with a CanvasGroup (made when missing) and the sliding child "Content"
#pragma once

#include "runtime/core/Behaviour.h"
#include "runtime/core/TweenHandle.h"
#include "shell/BasePanel.h"

namespace rt {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace rt

namespace bingo {

class DialogPanel : public BasePanel {
  public:
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr const char* kContentName = "Content";

    // Opaque, input off, content slides in from the right; input on at the end.
    void OnEnter() override;
    // Input off, content slides out to the left, then the pop completes.
    void OnExitAnimDidStart() override;
    // Transparent, then destroyed.
    void OnExit() override;
    // A close button: the close sound, then the pop.
    void OnClosePanel();

    // The part that slides: the child "Content", or nullptr (the dialog then does not slide).
    rt::RectTransform* Content() const;
    // Width of the screen in canvas units, seen from an object on it: how far content slides.
    static float ScreenWidthOf(const rt::GameObject& object);

  protected:
    // Runs when the slide-in has ended and input is on (entry sounds, timers).
    virtual void OnEntryFinished() {}
    // The content's motion into place: from one screen width to the right (0.5 s, out-back).
    virtual rt::TweenHandle EntryMotion(rt::RectTransform& content);
    // The content's motion away: one screen width to the left (0.5 s, in-back).
    virtual rt::TweenHandle ExitMotion(rt::RectTransform& content);
    // Width of the screen in canvas units: how far the content travels.
    float ScreenWidth() const;

  private:
    void FinishEntry();

    bool exiting_ = false;
};

}  // namespace bingo
