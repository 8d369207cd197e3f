/*
 * Keeps a list of named states and turns a state's name into a StartClip call with that state's
 * clip. Play records the name in current_ and clears finished_; when the clip ends, OnClipFinished
 * looks current_ up again and plays the state named as its next, if there is one. OnEnable plays
 * the default state each time.
 */
#include "runtime/core/Animator.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"

namespace rt {

Animator& Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                             std::string next) {
    auto it = std::find_if(states_.begin(), states_.end(),
                           [&](const State& s) { return s.name == name; });
    State state{std::move(name), std::move(clip), std::move(next)};
    if (it != states_.end()) {
        *it = std::move(state);
    } else {
        states_.push_back(std::move(state));
    }
    return *this;
}

Animator& Animator::SetDefaultState(std::string name) {
    default_ = std::move(name);
    // OnEnable has already run on an active animator, so the default state is started here, unless
    // some state has been played before.
    if (current_.empty() && IsActiveAndEnabled()) Play(default_);
    return *this;
}

bool Animator::HasState(const std::string& name) const {
    return FindState(name) != nullptr;
}

bool Animator::Play(const std::string& state, float normalizedTime) {
    const State* found = FindState(state);
    if (!found || !found->clip) {
        Log::Warning("Animator: no state \"" + state + "\" on \"" + GetGameObject().Path() + "\"");
        return false;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("Animator: \"" + state + "\" asked on the inactive \"" +
                     GetGameObject().Path() + "\"; not played");
        return false;
    }
    // The refusals above return before this, so the former state stays current.
    current_ = found->name;
    finished_ = false;
    // For example, 0.5 on a clip of 2 seconds starts it at 1 second.
    StartClip(found->clip, std::clamp(normalizedTime, 0.0f, 1.0f) * found->clip->Length());
    return true;
}

void Animator::Stop() {
    StopClip();
}

float Animator::NormalizedTime() const {
    const AnimationClip* clip = CurrentClip();
    if (!clip) return 0;
    // A clip of no length counts as ended, which also avoids dividing by zero.
    if (finished_ || clip->Length() <= 0) return 1;
    return Time() / clip->Length();
}

void Animator::OnEnable() {
    if (!default_.empty()) Play(default_);
}

void Animator::OnClipFinished() {
    finished_ = true;
    const State* state = FindState(current_);
    if (state && !state->next.empty()) Play(state->next);
}

const Animator::State* Animator::FindState(const std::string& name) const {
    auto it = std::find_if(states_.begin(), states_.end(),
                           [&](const State& s) { return s.name == name; });
    // The pointer leads into states_, so it is good only until the next AddState.
    return it != states_.end() ? &*it : nullptr;
}

}  // namespace rt
