#include "shell/CallSpeedChoice.h"

#include <cmath>

#include "record/RecordManager.h"
#include "runtime/ui/Toggle.h"
#include "shell/SoundManager.h"

namespace bingo {

size_t CallSpeedChoice::IndexOfInterval(float seconds) {
    constexpr float kNear = 0.01f;
    for (size_t index = kSpeeds - 1; index > 0; --index) {
        if (std::abs(seconds - kIntervals[index]) < kNear) return index;
    }
    return 0;
}

void CallSpeedChoice::Fill() {
    const size_t stored = IndexOfInterval(RecordManager::Instance().HatchIntervalTime());
    if (rt::Toggle* toggle = uiToggleSpeed[stored].Get()) toggle->SetIsOnWithoutNotify(true);
    filled_ = true;
}

void CallSpeedChoice::OnValueChangedOfCallSpeed(size_t index) {
    if (!filled_ || index >= kSpeeds) return;
    rt::Toggle* toggle = uiToggleSpeed[index].Get();
    // The toggle that went off in the same change says nothing.
    if (!toggle || !toggle->IsOn()) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
    RecordManager& record = RecordManager::Instance();
    record.SetHatchIntervalTime(kIntervals[index]);
    // A choice is on disk by the next frame, even if the game is killed with the dialog open.
    record.RequestWriteConfig();
}

}  // namespace bingo
