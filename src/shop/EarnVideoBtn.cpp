/*
 * Keeps the button in step with the ad manager by polling: Start and each timed step in Update
 * call Fresh, which shows either the button or the waiting mark. timeSec counts steps, not
 * seconds, and is shared by the reload check, the click and the video's callback. An earned reward
 * is handed to the gift popup, which does the paying.
 */
#include "shop/EarnVideoBtn.h"

#include <memory>

#include "platform/ads/AdsSuperManager.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Engine.h"
#include "runtime/ui/Button.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"

namespace bingo {

void EarnVideoBtn::Start() {
    Fresh();
    if (AdsSuperManager* ads = AdsSuperManager::Instance()) ads->LoadVideoAD();
    // A full step on the timer makes the first Update step at once, so the 35th step, with its
    // reload check, comes about 68 s later (34 x 2 s).
    timer = kStepSeconds;
    if (rt::Button* button = earnBtn.Get()) {
        button->onClick.AddListener([self = rt::Ref<EarnVideoBtn>(this)] {
            if (EarnVideoBtn* live = self.Get()) live->OnClickEarn();
        });
    }
}

void EarnVideoBtn::Update() {
    timer += GetEngine().GetClock().DeltaTime();
    if (timer < kStepSeconds) return;
    // Time beyond the step is dropped, so a long frame still counts as one step.
    timer = 0;
    Fresh();
    ++timeSec;
    if (timeSec < kReloadSteps) return;
    timeSec = 0;
    AdsSuperManager* ads = AdsSuperManager::Instance();
    if (ads && !ads->VideoAdIsLoadOk()) ads->LoadVideoAD();
}

void EarnVideoBtn::Fresh() {
    AdsSuperManager* ads = AdsSuperManager::Instance();
    const bool ready = ads && ads->VideoAdIsLoadOk();
    UT_Helper::SetActive(content.Get(), ready);
    UT_Helper::SetActive(uiWaiting.Get(), !ready);
}

void EarnVideoBtn::OnClickEarn() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
    AdsSuperManager* ads = AdsSuperManager::Instance();
    if (!ads) return;
    timeSec = 0;
    // The gift does not depend on this screen still being open when the reward comes, and a
    // reward the network reports twice pays once.
    auto paid = std::make_shared<bool>(false);
    ads->PlayVideoAD([self = rt::Ref<EarnVideoBtn>(this), paid](bool earned) {
        if (earned && !*paid) {
            *paid = true;
            UIManager::Instance().OpenReciveRewardPanel({kGiftKind, kGiftChips});
        }
        if (EarnVideoBtn* live = self.Get()) live->timeSec = kStepsAfterVideo;
    });
}

}  // namespace bingo
