// A state-machine animation component: named states, each playing one clip. A state whose clip
// does not loop may name the state that follows it when it ends; otherwise the animator holds
// the last values. The default state (if any) plays whenever the animator becomes active and
// enabled, so a reused object starts from its first state again.
//
//   auto& animator = banner.AddComponent<rt::Animator>();
//   animator.AddState("BingoAnim1", bingo1Clip);
//   animator.AddEventHandler("PlayEnd", [ref = rt::Ref(bannerView)](const rt::ClipEvent&) {
//       if (ref) ref->PlayEnd();
//   });
//   animator.Play("BingoAnim1");
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/ClipPlayer.h"

namespace rt {

class Animator : public ClipPlayer {
  public:
    // Adds (or replaces) the state `name` playing `clip`; `next` names the state that follows.
    Animator& AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                       std::string next = {});
    // The state played whenever the animator becomes active and enabled.
    Animator& SetDefaultState(std::string name);
    bool HasState(const std::string& name) const;

    // Plays the state from `normalizedTime` (0 its start, 1 its end), restarting it when it is
    // already playing; an unknown state is logged and changes nothing.
    bool Play(const std::string& state, float normalizedTime = 0);
    // Stops playing and holds the values shown now.
    void Stop();

    // The state last played ("" before any).
    const std::string& CurrentState() const { return current_; }
    // Time into the current state as a share of its length (1 and beyond once it has ended).
    float NormalizedTime() const;

  protected:
    void OnEnable() override;
    void OnClipFinished() override;

  private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        std::string next;
    };
    const State* FindState(const std::string& name) const;

    std::vector<State> states_;
    std::string default_;
    std::string current_;
    bool finished_ = false;
};

}  // namespace rt
