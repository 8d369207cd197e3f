/*
 * Holds the keyframe tracks of a clip and the builder that fills them. Each ClipBuilder call adds
 * a track, made of a path, keys and a setter, or an event; Build then fixes the order of the
 * events and the length and hands the clip over as const. In playback a caller reads a track's
 * path, finds the object and passes it to SampleTrack, which evaluates the keys at that time and
 * gives the value to the setter. Sampling keeps no state, so times may come in any order.
 */
#include "runtime/core/AnimationClip.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/core/TweenValueDriver.h"

namespace rt {

// One animated property of one object of the clip's tree.
struct ClipTrack {
    explicit ClipTrack(std::string trackPath) : path(std::move(trackPath)) {}
    ClipTrack(const ClipTrack&) = delete;
    ClipTrack& operator=(const ClipTrack&) = delete;
    // Tracks are owned and deleted through this base type, so the destructor must be virtual.
    virtual ~ClipTrack() = default;
    virtual void Sample(GameObject& object, float time) const = 0;
    // The time of the last key.
    virtual float EndTime() const = 0;

    std::string path;
};

namespace {

// The sort is stable, so keys with equal times keep the order they were added in. Two keys at one
// time in the middle of a track make a jump: the value runs up to the first and goes on from the
// second.
template <class T>
void SortKeys(std::vector<Keyframe<T>>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe<T>& a, const Keyframe<T>& b) { return a.time < b.time; });
}

// The value of sorted keys at `time`: held before the first and after the last, interpolated
// (and eased) between.
template <class T>
T Evaluate(const std::vector<Keyframe<T>>& keys, float time) {
    // The keys must not be empty. These two returns also ensure that the search below finds a key
    // that is neither the first nor past the end, so next - 1 is valid.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time,
                         [](float t, const Keyframe<T>& key) { return t < key.time; });
    const Keyframe<T>& to = *next;
    const Keyframe<T>& from = *(next - 1);
    const float span = to.time - from.time;
    // The ease belongs to the key being approached, so one on the first key has no effect. Between
    // keys at 0.4 and 0.52, time 0.46 gives 0.5, which OutQuad turns into 0.75; a scale from 0.94
    // to 1.12 is then 1.075.
    const float share = span > 0 ? EaseValue(to.ease, (time - from.time) / span) : 1.0f;
    return TweenMix(from.value, to.value, share);
}

// The flag of the last key at or before `time` (the first before it).
bool Evaluate(const std::vector<Keyframe<bool>>& keys, float time) {
    // Flags switch and never blend. This overload is not a template, so the compiler prefers it
    // for bool keys. A key counts from its exact time on: with keys at 0 and 0.45, time 0.45
    // already gives the second.
    bool value = keys.front().value;
    for (const auto& key : keys) {
        if (key.time > time) break;
        value = key.value;
    }
    return value;
}

template <class T>
class KeyTrack : public ClipTrack {
  public:
    using Apply = std::function<void(GameObject&, T)>;
    KeyTrack(std::string trackPath, std::vector<Keyframe<T>> keys, Apply apply)
        : ClipTrack(std::move(trackPath)), keys_(std::move(keys)), apply_(std::move(apply)) {
        // Sorted once here, because both Evaluate functions rely on the order and the keys never
        // change afterwards.
        SortKeys(keys_);
    }
    void Sample(GameObject& object, float time) const override {
        // A track without keys or without a setter does nothing, which also keeps Evaluate from
        // reading the front of an empty list.
        if (!keys_.empty() && apply_) apply_(object, Evaluate(keys_, time));
    }
    float EndTime() const override { return keys_.empty() ? 0 : keys_.back().time; }

  private:
    std::vector<Keyframe<T>> keys_;
    Apply apply_;
};

}  // namespace

// ---- the clip -------------------------------------------------------------------------------

AnimationClip::AnimationClip() = default;
// Defined here, where ClipTrack is a complete type, as deleting the owned tracks requires.
AnimationClip::~AnimationClip() = default;

const std::string& AnimationClip::TrackPath(size_t track) const {
    return tracks_[track]->path;
}

// The index is not checked. The object should be the one TrackPath names for the same index, since
// the track applies its value to whatever it is given.
void AnimationClip::SampleTrack(size_t track, GameObject& object, float time) const {
    tracks_[track]->Sample(object, time);
}

// ---- the builder ----------------------------------------------------------------------------

ClipBuilder::ClipBuilder(std::string name) : clip_(new AnimationClip()) {
    clip_->name_ = std::move(name);
}

ClipBuilder::~ClipBuilder() = default;

ClipBuilder& ClipBuilder::Length(float seconds) {
    // A negative length becomes 0. Once set, even to 0, the length is no longer worked out in
    // Build, so it may be shorter than the last key.
    clip_->length_ = std::max(0.0f, seconds);
    lengthSet_ = true;
    return *this;
}

ClipBuilder& ClipBuilder::Loop(bool loop) {
    clip_->loop_ = loop;
    return *this;
}

ClipBuilder& ClipBuilder::LocalPosition(std::string path, std::vector<Keyframe<Vec3>> keys) {
    clip_->tracks_.push_back(std::make_unique<KeyTrack<Vec3>>(
        std::move(path), std::move(keys),
        [](GameObject& o, Vec3 p) { o.Transform().SetLocalPosition(p); }));
    return *this;
}

ClipBuilder& ClipBuilder::AnchoredPosition(std::string path, std::vector<Keyframe<Vec2>> keys) {
    clip_->tracks_.push_back(std::make_unique<KeyTrack<Vec2>>(
        std::move(path), std::move(keys),
        [](GameObject& o, Vec2 p) { o.Transform().SetAnchoredPosition(p); }));
    return *this;
}

ClipBuilder& ClipBuilder::Scale(std::string path, std::vector<Keyframe<Vec3>> keys) {
    clip_->tracks_.push_back(std::make_unique<KeyTrack<Vec3>>(
        std::move(path), std::move(keys),
        [](GameObject& o, Vec3 s) { o.Transform().SetLocalScale(s); }));
    return *this;
}

ClipBuilder& ClipBuilder::Rotation(std::string path, std::vector<Keyframe<float>> keys) {
    clip_->tracks_.push_back(std::make_unique<KeyTrack<float>>(
        std::move(path), std::move(keys),
        [](GameObject& o, float degrees) { o.Transform().SetLocalRotation(degrees); }));
    return *this;
}

ClipBuilder& ClipBuilder::Active(std::string path, std::vector<Keyframe<bool>> keys) {
    clip_->tracks_.push_back(std::make_unique<KeyTrack<bool>>(std::move(path), std::move(keys),
                                                              [](GameObject& o, bool active) {
                                                                  // Sampling repeats the same flag many times, so
                                                                  // SetActive is called only on a real change.
                                                                  if (o.ActiveSelf() != active)
                                                                      o.SetActive(active);
                                                              }));
    return *this;
}

ClipBuilder& ClipBuilder::Float(std::string path, std::function<void(GameObject&, float)> setter,
                                std::vector<Keyframe<float>> keys) {
    clip_->tracks_.push_back(
        std::make_unique<KeyTrack<float>>(std::move(path), std::move(keys), std::move(setter)));
    return *this;
}

ClipBuilder& ClipBuilder::Colour(std::string path, std::function<void(GameObject&, Color)> setter,
                                 std::vector<Keyframe<Color>> keys) {
    clip_->tracks_.push_back(
        std::make_unique<KeyTrack<Color>>(std::move(path), std::move(keys), std::move(setter)));
    return *this;
}

// Event times below 0 are moved to 0. The length is not checked here.
ClipBuilder& ClipBuilder::Event(float time, std::string function, int intParameter) {
    ClipEvent event;
    event.time = std::max(0.0f, time);
    event.function = std::move(function);
    event.intParameter = intParameter;
    clip_->events_.push_back(std::move(event));
    return *this;
}

ClipBuilder& ClipBuilder::Event(float time, std::string function, std::string stringParameter) {
    ClipEvent event;
    event.time = std::max(0.0f, time);
    event.function = std::move(function);
    event.stringParameter = std::move(stringParameter);
    clip_->events_.push_back(std::move(event));
    return *this;
}

// Events at the same time keep the order in which they were added.
std::shared_ptr<const AnimationClip> ClipBuilder::Build() {
    auto& events = clip_->events_;
    std::stable_sort(events.begin(), events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    // The length reaches to the last key or event, whichever is later: keys up to 0.6 and an event
    // at 0.7 give 0.7. With neither it is 0.
    if (!lengthSet_) {
        float end = 0;
        for (const auto& track : clip_->tracks_) end = std::max(end, track->EndTime());
        for (const auto& event : events) end = std::max(end, event.time);
        clip_->length_ = end;
    }
    // Ownership moves to the caller, so later builder calls cannot change a finished clip.
    std::shared_ptr<const AnimationClip> clip(clip_.release());
    // Leaves the builder usable for another clip, but that one starts without the name, tracks,
    // events or loop setting.
    clip_.reset(new AnimationClip());
    lengthSet_ = false;
    return clip;
}

}  // namespace rt
