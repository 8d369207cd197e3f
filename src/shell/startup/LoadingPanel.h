// The loading screen: turns the start-up progress into a percentage, plays the intro and the
// rocket fly-in, and hands over to the lobby once both the fly-in and the progress are done.
#pragma once

#include <string>

#include "runtime/core/Handle.h"
#include "runtime/core/Routine.h"
#include "shell/BasePanel.h"

namespace rt {
class Animator;
class CanvasGroup;
class Image;
class Text;
}  // namespace rt

namespace bingo {

class LC_LoadingAnim;

class LoadingPanel : public BasePanel {
  public:
    static constexpr float kDisplayStep = 0.016f;
    static constexpr float kFlyInStep = 0.006f;
    static constexpr const char* kRocketState = "Loading_RocketFlyIn";

    // "45.60%" for p <= 1, "Load complete" above.
    static std::string FormatProcess(float p);

    void OnPause() override;
    void OnResume() override;

    // Set by the template.
    rt::Ref<LC_LoadingAnim> m_AnimBeforeLoading;
    rt::Ref<LC_LoadingAnim> m_RocketAnim;
    rt::Ref<rt::Animator> anim_rocket;
    rt::ObjectHandle uiTransAnim_LoadingText;
    rt::Ref<rt::Text> uiTextProcess;
    rt::Ref<rt::Image> uiImgProcessBar;  // a bar that follows the percentage

    float DisplayProcess() const { return m_fDisplayProcess; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    void OnAnimStep(int step);
    rt::Routine DisplayRoutine();
    rt::Routine FlyInRoutine();
    void ShowProcess();
    void SetInput(bool on);

    rt::Ref<rt::CanvasGroup> canvasGroup_;
    float m_fDisplayProcess = 0;
    bool _processFinish = false;
    bool _flyInAnimFinish = false;
    bool handedOver_ = false;
};

}  // namespace bingo
