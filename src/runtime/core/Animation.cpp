/*
 * Starts the default clip through ClipPlayer at its current time, refuses while inactive, and
 * rewinds when the clip finishes but not on Stop.
 */
#include "runtime/core/Animation.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"

namespace rt {

void Animation::Play() {
    if (!default_) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("Animation: asked to play on the inactive \"" + GetGameObject().Path() +
                     "\"; not played");
        return;
    }
    StartClip(default_, Time());
}

void Animation::Stop() {
    StopClip();
}

void Animation::OnClipFinished() {
    RewindTime();
}

}  // namespace rt
