/*
 * Drives a widget with two faces, a countdown and a collect button, both drawn from timerNow,
 * nextTime and availableReward. CheckRewards fills these from FreeBonusClock and ShowState draws
 * them, so the first must run before the second. Update repeats the pair about once a second while
 * the countdown is active. A tap pays through FreeBonusClock, sets banShow to hold Update off and
 * starts the flights; the last flight clears the flag and brings the countdown back.
 */
#include "shell/FreeBonus.h"

#include <cstdio>

#include "record/FreeBonusClock.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/UITweens.h"
#include "shell/SoundManager.h"
#include "shell/UT_Helper.h"
#include "shell/widgets/SparkleBurst.h"
#include "tables/ObjectType.h"
#include "tables/SysDefine.h"

namespace bingo {

// Hours are not wrapped at a day: 14399 seconds give 3, 239 % 60 = 59 and 59, so "03:59:59", while
// 100 hours read "100:00:00".
std::string FreeBonus::CountdownText(int64_t secondsLeft) {
    char text[32];
    std::snprintf(
        text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(secondsLeft / 3600),
        static_cast<long long>(secondsLeft / 60 % 60), static_cast<long long>(secondsLeft % 60));
    return text;
}

void FreeBonus::Start() {
    CheckRewards();
    ShowState();
}

void FreeBonus::CheckRewards() {
    timerNow = rt::GetClock().LocalNow();
    // The same reading goes to both calls, so a wait that starts now is judged against that very
    // moment.
    nextTime = FreeBonusClock::NextTime(timerNow);
    availableReward = FreeBonusClock::IsAvailable(nextTime, timerNow);
}

void FreeBonus::ShowState() {
    rt::Text* countdown = allTimes.Get();
    rt::Text* status = uiText_Status.Get();
    if (status) UT_Helper::SetActive(&status->GetGameObject(), false);
    UT_Helper::SetActive(uiObj_CollectBtn.Get(), availableReward);
    if (!countdown) return;
    UT_Helper::SetActive(&countdown->GetGameObject(), !availableReward);
    if (!availableReward) {
        countdown->SetText(CountdownText(FreeBonusClock::SecondsLeft(nextTime, timerNow)));
    }
}

void FreeBonus::Update() {
    if (banShow) return;
    t += rt::GetClock().DeltaTime();
    if (t < _countDownIntervalTime) return;
    // The device's clock itself, so a wait spent away or a changed date shows at once.
    timerNow = rt::GetClock().LocalNow();
    // What ran over the second is dropped. That costs no accuracy, because the text comes from the
    // clock and not from t.
    t = 0;
    rt::Text* countdown = allTimes.Get();
    // ShowState hides the countdown once the bonus is due, so the polling rests here until a
    // collection shows it again.
    if (!countdown || !countdown->GetGameObject().ActiveSelf()) return;
    // The moment itself is read again: a clock set back is brought within one wait, and a
    // clock come forward again past the wait's start finds the wait whole.
    CheckRewards();
    ShowState();
}

void FreeBonus::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) timerNow = rt::GetClock().LocalNow();
}

void FreeBonus::OnClickCollectBtn() {
    if (!availableReward) return;
    // Paid and saved in the tap; what follows only shows it.
    if (!FreeBonusClock::Collect(rt::GetClock().LocalNow())) {
        // Nothing was paid: the state is read afresh, so the widget shows what the clock now says
        // instead of a stale button.
        CheckRewards();
        ShowState();
        return;
    }
    banShow = true;
    if (rt::Text* status = uiText_Status.Get())
        UT_Helper::SetActive(&status->GetGameObject(), true);
    UT_Helper::SetActive(uiObj_CollectBtn.Get(), false);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->TryPlayEffect(SysDefine::Audio_CollectNow);
    }
    // Takes in the wait that the payment began, so a second tap stops at the availableReward test.
    // ShowState is left out, as it would hide the status text and show the countdown while the
    // chips still fly.
    CheckRewards();
    if (SparkleBurst* burst = Particle.Get()) burst->Play();
    // One icon per chip up to the cap. Ten icons start 0.1 s apart, the last at 0.9 s, and it is
    // gone at about 1.8 s.
    const int flights = std::min<int>(FreeBonusClock::AWARD_CHIPS_NUM, kMaxFlights);
    for (int i = 0; i < flights; ++i) {
        StartRoutine(Fly(kFlightGap * i, i == flights - 1));
    }
}

rt::Routine FreeBonus::Fly(double delay, bool last) {
    co_await rt::WaitSeconds(delay);
    rt::GameObject& icon = GetGameObject().GetScene().CreateObject("flyObject", &GetGameObject());
    icon.Transform().SetCentered({64, 64});
    rt::Image& image = icon.AddComponent<rt::Image>();
    UT_Helper::ChangeSpriteOfImage(&image, UT_Helper::GetPathOfIcon(ObjectType::Chips));
    image.SetRaycastTarget(false);
    rt::RectTransform& place = icon.Transform();
    place.SetLocalPosition({0, 0, 0});
    place.SetLocalScale({1, 1, 1});
    const rt::GameObject* aim = jumpTo.Get();
    // Without a target the icon moves to where it already is, so it only shrinks and fades.
    const rt::Vec3 target = aim ? aim->Transform().Position() : place.Position();
    rt::DOMove(place, target, kFlySeconds);
    rt::DOScale(place, kLandedScale, kFlySeconds);
    rt::DOFade(image, 0, kFadeSeconds).SetDelay(kFlySeconds);
    // The icon may be destroyed during the wait, so a handle is kept and asked again afterwards
    // instead of using the reference.
    const rt::ObjectHandle flying = icon.Handle();
    co_await rt::WaitSeconds(kFlySeconds + kFadeSeconds);
    if (rt::GameObject* landed = flying.Get()) {
        landed->SetActive(false);
        landed->GetScene().Destroy(*landed);
    }
    // The flights all take equally long, so the one with the longest delay ends last and may close
    // the collection for all of them.
    if (last) FinishCollecting();
}

void FreeBonus::FinishCollecting() {
    banShow = false;
    if (rt::Text* status = uiText_Status.Get())
        UT_Helper::SetActive(&status->GetGameObject(), false);
    if (rt::Text* countdown = allTimes.Get()) {
        // Blanked so that the old count does not flash up; the next step of Update writes the new
        // one.
        countdown->SetText("");
        UT_Helper::SetActive(&countdown->GetGameObject(), true);
    }
}

}  // namespace bingo
