// What the two clip components share: a clip playing at a speed from a time, its values
// sampled on the object's tree, its events handed to handlers registered by name. The clip
// system advances playing clips once per frame, after the tweens. A clip stops when its object
// is deactivated or destroyed (or the component disabled), and no event fires after that.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/AnimationClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"

namespace rt {

class ClipPlayer : public Behaviour {
  public:
    using EventHandler = std::function<void(const ClipEvent&)>;

    // Calls `handler` for every event of the clips played here that names `function`.
    void AddEventHandler(std::string function, EventHandler handler);

    bool IsPlaying() const { return playing_; }
    // Playback speed: 1 forwards, -1 backwards.
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // Position in the current clip, in seconds.
    float Time() const { return time_; }
    // Moves to `seconds` and shows the clip's values there (no events fire for the jump).
    void SetTime(float seconds);

  protected:
    // Plays `clip` from `time`; its values at that time are shown at once, its events come with
    // the following frames (an event at the start time included).
    void StartClip(std::shared_ptr<const AnimationClip> clip, float time);
    void StopClip();
    // Puts the time back to 0 without showing the clip there.
    void RewindTime() { time_ = 0; }
    const AnimationClip* CurrentClip() const { return clip_.get(); }
    // Called when a clip that does not loop has reached its end (or its start, backwards).
    virtual void OnClipFinished() {}

    void OnDisable() override;

  private:
    friend class ClipSystem;

    // Plays the frame step; false once there is nothing more to play.
    bool Advance(float deltaTime, uint64_t frame);
    void Sample(float time);
    // Fires the events between the two times of one pass (in the direction of play); false when
    // a handler stopped or replaced the clip or its object went away.
    bool FireEvents(float from, float to, bool includeFrom);
    void Dispatch(const ClipEvent& event);

    std::shared_ptr<const AnimationClip> clip_;
    std::vector<ObjectHandle> trackTargets_;
    std::vector<std::pair<std::string, EventHandler>> handlers_;
    std::vector<std::string> unhandled_;  // event names already reported as having no handler
    float speed_ = 1;
    float time_ = 0;
    bool playing_ = false;
    bool freshStart_ = false;  // the start time's own events are still to fire
    uint64_t startFrame_ = 0;
    uint64_t playSerial_ = 0;  // changes whenever a clip is started or stopped
};

}  // namespace rt
