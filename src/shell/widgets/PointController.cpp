/*
 * Steps a row of dots on a one-second timer: InitPlay resets the counters, and Update lights one
 * dot per step until the list runs out.
 */
#include "shell/widgets/PointController.h"

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"

namespace bingo {

void PointController::HideAll() {
    for (const auto& dot : ImageSource) {
        if (rt::GameObject* object = dot.Get()) object->SetActive(false);
    }
}

void PointController::InitPlay(bool loop) {
    HideAll();
    Loop = loop;
    mCurFrame = -1;
    mDelta = 0;
    IsPlaying = true;
}

void PointController::Update() {
    if (!IsPlaying) return;
    mDelta += GetEngine().GetClock().DeltaTime();
    if (mDelta <= 1.0f) return;
    mDelta = 0;
    ++mCurFrame;
    // With three dots, steps 1 to 3 light them; step 4 clears them when looping, or else leaves
    // them lit and stops the timer.
    if (mCurFrame >= static_cast<int>(ImageSource.size())) {
        if (!Loop) {
            IsPlaying = false;
            return;
        }
        mCurFrame = -1;
        HideAll();
        return;
    }
    if (rt::GameObject* object = ImageSource[static_cast<size_t>(mCurFrame)].Get()) {
        object->SetActive(true);
    }
}

}  // namespace bingo
