// A test ad of the desktop sandbox network: a full-screen panel over everything, marked "TEST
// AD", with a countdown ring. An interstitial offers its close button once the countdown is
// over; a rewarded video earns its reward when the countdown ends, and its ring closes it
// early without the reward. Tapping the ad's picture counts as a click. In a scripted run the
// ad closes itself when its countdown is over (after the reward), as there is no player to do
// it.
#pragma once

#include <functional>

#include "platform/sandbox/SandboxScreens.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"

namespace rt {
class Image;
class Text;
}  // namespace rt

namespace bingo {

class SandboxAdPanel : public rt::Behaviour {
  public:
    using Kind = SandboxScreens::AdKind;
    using Events = SandboxScreens::AdEvents;

    static constexpr const char* kName = "SandboxAd";
    static constexpr double kInterstitialSeconds = 5;
    static constexpr double kRewardedSeconds = 10;

    // Shows the ad over the game; nullptr when there is no screen to show it on.
    static SandboxAdPanel* Show(Kind kind, Events events, bool closesItself);

    // Removes the ad; `closed` runs once.
    void Close();
    double SecondsLeft() const;

  protected:
    void Update() override;

  private:
    void Refresh();
    void CountdownOver();

    Kind kind_ = Kind::Interstitial;
    Events events_;
    bool closesItself_ = false;
    double endsAt_ = 0;
    bool over_ = false;
    bool closed_ = false;
    rt::Ref<rt::Image> ringFill_;
    rt::Ref<rt::Text> seconds_;
    rt::Ref<rt::Text> info_;
    rt::ObjectHandle ring_;
    rt::ObjectHandle closeButton_;
};

}  // namespace bingo
