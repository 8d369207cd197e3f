// The legacy animation component: one default clip, played at a speed from a time. Speed 1 from
// time 0 plays it forwards; speed -1 from its length plays it backwards to its start. When it
// reaches the end (or the start) it stops, keeps the values shown, and its time goes back to 0.
//
//   animation.SetSpeed(-1);
//   animation.SetTime(animation.Length());
//   animation.Play();
#pragma once

#include <memory>

#include "runtime/core/ClipPlayer.h"

namespace rt {

class Animation : public ClipPlayer {
  public:
    // The clip that Play plays.
    void SetClip(std::shared_ptr<const AnimationClip> clip) { default_ = std::move(clip); }
    // The default clip, or nullptr.
    const AnimationClip* Clip() const { return default_.get(); }
    // The default clip's length (0 without one).
    float Length() const { return default_ ? default_->Length() : 0; }

    // Plays the default clip from the current time at the current speed; without a clip it does
    // nothing.
    void Play();
    // Stops playing and holds the values shown now.
    void Stop();

  protected:
    void OnClipFinished() override;

  private:
    std::shared_ptr<const AnimationClip> default_;
};

}  // namespace rt
