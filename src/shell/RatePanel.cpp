/*
 * Runs the rating dialog from its entry to the player's answer. Entering notes the player's level
 * and shrinks the stars to nothing; when the entry is finished they grow back in turn. Each of the
 * three buttons plays its sound and goes through one shared step that stores the rating state and
 * pops the dialog.
 */
#include "shell/RatePanel.h"

#include "record/RecordManager.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Platform.h"
#include "runtime/core/Tween.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

constexpr float kStarSeconds = 0.3f;
constexpr float kStarGap = 0.08f;

}  // namespace

void RatePanel::OnEnter() {
    DialogPanel::OnEnter();
    RecordManager& record = RecordManager::Instance();
    record.SetRateLevel(record.Level());
    // Hidden before the dialog is in, so the stars cannot be seen until OnEntryFinished scales
    // them up.
    for (const rt::ObjectHandle& star : uiStars) {
        if (rt::GameObject* object = star.Get()) object->Transform().SetLocalScale({0, 0, 1});
    }
}

void RatePanel::OnEntryFinished() {
    for (size_t i = 0; i < uiStars.size(); ++i) {
        rt::GameObject* star = uiStars[i].Get();
        if (!star) continue;
        // The delay comes from the star's index: 0, 0.08, 0.16, 0.24 and 0.32 seconds, so the last
        // star settles after 0.62. A missing star leaves its gap in the sequence. OutBack
        // overshoots full size before settling.
        rt::DOScale(star->Transform(), 1.0f, kStarSeconds)
            .SetEase(rt::Ease::OutBack)
            .SetDelay(kStarGap * static_cast<float>(i));
    }
}

void RatePanel::Answer(int32_t state) {
    RecordManager& record = RecordManager::Instance();
    record.SetRateState(state);
    UIManager::Instance().PopPanel();
}

void RatePanel::OnClickNoBtn() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayCloseEffect();
    Answer(kStateFinished);
}

void RatePanel::OnClickLaterBtn() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayCloseEffect();
    Answer(kStateLater);
}

void RatePanel::OnClickConfirmBtn() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
    // The state is stored and the dialog popped before a link is tried, so a store page that fails
    // to open changes neither.
    Answer(kStateWentToStore);
    rt::IPlatform& platform = GetEngine().Platform();
    // The store's own link opens the store app on a phone; where no store app takes it (a
    // desktop), the web form of the same page.
    if (!platform.OpenUrl(SysDefine::AppUrlSelf) && !platform.OpenUrl(SysDefine::AppUrlSelfHttp)) {
        rt::Log::Error("RatePanel: the store page could not be opened");
    }
}

}  // namespace bingo
