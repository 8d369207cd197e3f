// The welcome and privacy gate shown before any data is loaded, until the player has accepted
// the terms once ("isAcceptPrivateKey" = 1, never reset by the game).
#pragma once

#include <functional>
#include <string>

#include "runtime/core/Behaviour.h"

namespace rt {
class GameObject;
class Animation;
}  // namespace rt

namespace bingo {

class WelcomeUICtrl : public rt::Behaviour {
  public:
    static constexpr const char* resPath = "CommonTools/WelcomeUI";
    static constexpr const char* kAcceptKey = "isAcceptPrivateKey";

    // Calls `onfinish(true)` at once when the terms were accepted before; otherwise creates the
    // gate under `parent` and calls it once the player accepts.
    static void Show(rt::GameObject* parent, std::function<void(bool)> onfinish);

    void OnClickAccept();
    void OnClickTerms();
    void OnClickPrivacy();
    void OnClickClose();

  protected:
    void Start() override;

  private:
    std::function<void(bool)> onfinish_;
    rt::Animation* ContentAnimation() const;
    bool accepted_ = false;
};

}  // namespace bingo
