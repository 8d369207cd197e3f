// A named animation clip: keyframe tracks on the properties of an object and its descendants
// (found by a relative path, "" being the object itself), and events at given times. Clips are
// made in code by ClipBuilder, usually inside a template builder, and shared read-only between
// every copy of the template.
//
//   auto clip = rt::ClipBuilder("Loading_RocketFlyIn")
//                   .AnchoredPosition("Rocket", {{0, {-900, 0}}, {1.2f, {0, 0},
//                   rt::Ease::OutQuad}}) .Scale("Rocket", {{1.2f, {1, 1, 1}}, {1.4f, {1.2f, 1.2f,
//                   1}}, {1.6f, {1, 1, 1}}}) .Event(1.6f, "OnAnimComplete", 2) .Build();
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Ease.h"
#include "runtime/core/Math.h"

namespace rt {

class GameObject;

// One key of a track: the value at `time`; `ease` shapes the way from the previous key to this
// one. Between keys values are interpolated; before the first and after the last they hold.
template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;
};

// A call at a point of the clip, as an animation event names it: the handler registered under
// `function` on the playing component receives the whole event.
struct ClipEvent {
    float time = 0;
    std::string function;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
};

struct ClipTrack;

class AnimationClip {
  public:
    AnimationClip(const AnimationClip&) = delete;
    AnimationClip& operator=(const AnimationClip&) = delete;
    ~AnimationClip();

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool Loops() const { return loop_; }
    // The events in time order (events at the same time keep the order they were added in).
    const std::vector<ClipEvent>& Events() const { return events_; }
    size_t TrackCount() const { return tracks_.size(); }
    const std::string& TrackPath(size_t track) const;

    // Applies track `track` at `time` to `object` (the object its path names).
    void SampleTrack(size_t track, GameObject& object, float time) const;

  private:
    friend class ClipBuilder;
    AnimationClip();

    std::string name_;
    float length_ = 0;
    bool loop_ = false;
    std::vector<std::unique_ptr<ClipTrack>> tracks_;
    std::vector<ClipEvent> events_;
};

// Builds a clip, track by track.
class ClipBuilder {
  public:
    explicit ClipBuilder(std::string name);
    ClipBuilder(const ClipBuilder&) = delete;
    ClipBuilder& operator=(const ClipBuilder&) = delete;
    ~ClipBuilder();

    // The clip's length; by default the time of its last key or event.
    ClipBuilder& Length(float seconds);
    // Plays round and round instead of stopping at the end.
    ClipBuilder& Loop(bool loop = true);

    ClipBuilder& LocalPosition(std::string path, std::vector<Keyframe<Vec3>> keys);
    ClipBuilder& AnchoredPosition(std::string path, std::vector<Keyframe<Vec2>> keys);
    ClipBuilder& Scale(std::string path, std::vector<Keyframe<Vec3>> keys);
    ClipBuilder& Rotation(std::string path, std::vector<Keyframe<float>> keys);
    // The active flag: each key switches it at its time (no interpolation).
    ClipBuilder& Active(std::string path, std::vector<Keyframe<bool>> keys);
    // Any number through a setter (an alpha, a fill amount).
    ClipBuilder& Float(std::string path, std::function<void(GameObject&, float)> setter,
                       std::vector<Keyframe<float>> keys);
    // Any colour through a setter (a tint).
    ClipBuilder& Colour(std::string path, std::function<void(GameObject&, Color)> setter,
                        std::vector<Keyframe<Color>> keys);

    // An event at `time` calling the handler named `function` with an integer.
    ClipBuilder& Event(float time, std::string function, int intParameter = 0);
    // The same with a text.
    ClipBuilder& Event(float time, std::string function, std::string stringParameter);

    // The finished clip; the builder is empty afterwards.
    std::shared_ptr<const AnimationClip> Build();

  private:
    std::unique_ptr<AnimationClip> clip_;
    bool lengthSet_ = false;
};

}  // namespace rt
