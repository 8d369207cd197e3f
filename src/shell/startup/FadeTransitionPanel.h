// The full-screen fade overlay held by the application root: fades to black, shows an info
// line, then hides itself again.
#pragma once

#include "runtime/core/Handle.h"
#include "shell/BasePanel.h"

namespace rt {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace rt

namespace bingo {

class FadeTransitionPanel : public BasePanel {
  public:
    static constexpr float kHideDelaySeconds = 1.8f;

    void Show();
    // Hides at once; a running Show sequence is not stopped.
    void Hide();

    rt::Ref<rt::CanvasGroup> canvasGroup;
    rt::Ref<rt::Image> uiImgBlack;
    rt::Ref<rt::Text> uiTextInfo;
};

// Builds the overlay under the fixed layer, hidden.
FadeTransitionPanel& BuildFadeOverlay(rt::GameObject& fixLayer);

}  // namespace bingo
