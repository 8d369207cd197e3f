/*
 * Plays one clip at a time on an object's tree. StartClip resolves the tracks to objects, shows
 * the first values and registers with the engine's ClipSystem, which then calls Advance each frame
 * to move the time, sample the tracks and fire the events passed. Handlers may stop or replace the
 * clip in the middle of a step, so playSerial_ changes with each start and stop, and the code
 * compares it after calling out.
 */
#include "runtime/core/ClipPlayer.h"

#include <algorithm>

#include "runtime/core/ClipSystem.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"

namespace rt {

void ClipPlayer::AddEventHandler(std::string function, EventHandler handler) {
    handlers_.emplace_back(std::move(function), std::move(handler));
}

void ClipPlayer::SetTime(float seconds) {
    time_ = std::max(0.0f, seconds);
    if (!clip_) return;
    time_ = std::min(time_, clip_->Length());
    // An event lying exactly at the new time fires with the next step, as after a start.
    freshStart_ = true;
    Sample(time_);
}

void ClipPlayer::StartClip(std::shared_ptr<const AnimationClip> clip, float time) {
    if (!clip) return;
    clip_ = std::move(clip);
    time_ = std::clamp(time, 0.0f, clip_->Length());
    playing_ = true;
    freshStart_ = true;
    startFrame_ = GetClock().FrameCount();
    ++playSerial_;
    GameObject& self = GetGameObject();
    trackTargets_.clear();
    for (size_t i = 0; i < clip_->TrackCount(); ++i) {
        const std::string& path = clip_->TrackPath(i);
        GameObject* target = path.empty() ? &self : self.Find(path);
        // A path that is not found still takes a slot with an empty handle, because Sample uses
        // the same index for the target and the clip's track.
        trackTargets_.push_back(target ? target->Handle() : ObjectHandle{});
    }
    Sample(time_);
    if (Engine* engine = self.GetScene().GetEngine()) engine->Clips().Register(*this);
}

void ClipPlayer::StopClip() {
    playing_ = false;
    ++playSerial_;
}

void ClipPlayer::OnDisable() {
    StopClip();
}

void ClipPlayer::Sample(float time) {
    for (size_t i = 0; i < trackTargets_.size(); ++i) {
        if (GameObject* target = trackTargets_[i].Get()) clip_->SampleTrack(i, *target, time);
    }
}

bool ClipPlayer::Advance(float deltaTime, uint64_t frame) {
    if (!playing_ || !clip_) return false;
    if (!IsActiveAndEnabled() || GetGameObject().IsBeingDestroyed()) {
        StopClip();
        return false;
    }
    if (frame <= startFrame_) return true;  // started during this frame: plays from the next
    const uint64_t serial = playSerial_;
    const float length = clip_->Length();
    float from = time_;
    float to = time_ + deltaTime * speed_;
    bool includeFrom = std::exchange(freshStart_, false);

    // A looping clip of length 0 takes the path below instead; wrapping by 0 would never bring the
    // time into range.
    if (clip_->Loops() && length > 0) {
        // Whole passes first (their events), then the pass the step ends in.
        while (to > length || to < 0) {
            // With length 1, a step from 0.9 to 1.2 fires 0.9 to 1, then continues from 0 to 0.2.
            // Backwards, 0.1 to -0.2 fires 0.1 to 0, then continues from 1 to 0.8.
            const bool forwards = to > length;
            const float edge = forwards ? length : 0;
            if (!FireEvents(from, edge, includeFrom)) return playing_;
            from = forwards ? 0 : length;
            to += forwards ? -length : length;
            includeFrom = true;
        }
        time_ = to;
        Sample(time_);
        FireEvents(from, to, includeFrom);
        return playing_;
    }

    to = std::clamp(to, 0.0f, length);
    time_ = to;
    Sample(time_);
    // A handler that started another clip has set its own time, so the end test must not judge
    // that clip by the old length.
    if (!FireEvents(from, to, includeFrom) || serial != playSerial_) return playing_;
    // At speed 0 the clip never finishes, wherever it stands.
    const bool atEnd = speed_ > 0 ? to >= length : speed_ < 0 && to <= 0;
    if (atEnd) {
        // Cleared before the hook, so that OnClipFinished may start a clip and the return value
        // reflects it.
        playing_ = false;
        ++playSerial_;
        OnClipFinished();
    }
    return playing_;
}

bool ClipPlayer::FireEvents(float from, float to, bool includeFrom) {
    const uint64_t serial = playSerial_;
    // The clip is shared and never changes, but a handler may start another one: keep it.
    const std::shared_ptr<const AnimationClip> clip = clip_;
    const auto& events = clip->Events();
    auto stillPlaying = [&] {
        return serial == playSerial_ && IsActiveAndEnabled() && !GetGameObject().IsBeingDestroyed();
    };
    // The start of a step is left out unless includeFrom is set, so an event on a boundary fires
    // once: steps 0.1 to 0.2 and 0.2 to 0.3 fire an event at 0.2 in the first only. The early
    // breaks rely on events sorted by ascending time.
    if (to >= from) {
        for (const ClipEvent& event : events) {
            if (event.time > to) break;
            if (event.time < from || (event.time == from && !includeFrom)) continue;
            Dispatch(event);
            if (!stillPlaying()) return false;
        }
        return true;
    }
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        if (it->time < to) break;
        if (it->time > from || (it->time == from && !includeFrom)) continue;
        Dispatch(*it);
        if (!stillPlaying()) return false;
    }
    return true;
}

void ClipPlayer::Dispatch(const ClipEvent& event) {
    bool handled = false;
    const size_t count = handlers_.size();  // handlers added by a handler wait for later events
    for (size_t i = 0; i < count; ++i) {
        if (handlers_[i].first != event.function) continue;
        handled = true;
        // Copied because the handler may add another one, and the vector could then move its
        // elements during the call.
        const EventHandler handler = handlers_[i].second;
        if (handler) handler(event);
    }
    if (handled ||
        std::find(unhandled_.begin(), unhandled_.end(), event.function) != unhandled_.end()) {
        return;
    }
    unhandled_.push_back(event.function);
    Log::Warning("Clip event \"" + event.function + "\" of \"" + clip_->Name() + "\" on \"" +
                 GetGameObject().Path() + "\" has no handler");
}

}  // namespace rt
