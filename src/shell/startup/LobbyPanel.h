// The lobby as it stands before the stage list exists: a titled home screen with the music.
#pragma once

#include "runtime/core/Handle.h"
#include "shell/BasePanel.h"

namespace rt {
class CanvasGroup;
}

namespace bingo {

class LobbyPanel : public BasePanel {
  public:
    void OnEnter() override;
    void OnPause() override;
    void OnResume() override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    void SetInput(bool on);
    rt::Ref<rt::CanvasGroup> canvasGroup_;
};

}  // namespace bingo
