/*
 * Runs the golden egg from entry to its own closing. OnEnter fills in the amounts, subscribes to
 * the purchase message and slides the groups in; EntryFinished then opens the input. Both
 * EntryFinished and the purchase message lead to SmashIfOwed, which pays the pot and plays the
 * smash clip. The clip's end event calls CB_OpenAnimComplete, which schedules the flights, the
 * counter releases and finally CloseItself. The flags smashed_, exiting_, _finishing and
 * closeWhenInFront_ keep these delayed steps from running twice or at the wrong time.
 */
#include "round/SmashEggPanel.h"

#include <algorithm>

#include "record/RecordManager.h"
#include "runtime/core/Animator.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Sequence.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/Text.h"
#include "shell/SoundManager.h"
#include "shell/TopBar.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"
#include "shop/IAP.h"
#include "tables/ObjectType.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

// Climbs to the topmost parent and takes its size as the screen's; if either side is zero the
// reference resolution stands in, so the groups still have a distance to slide.
rt::Vec2 ScreenSize(const rt::GameObject& object) {
    const rt::GameObject* top = &object;
    while (top->Parent()) top = top->Parent();
    const rt::Vec2 size = top->Transform().Size();
    return size.x > 0 && size.y > 0 ? size : rt::CanvasScaler::kReferenceResolution;
}

void SetText(const rt::Ref<rt::Text>& text, const std::string& value) {
    if (rt::Text* target = text.Get()) target->SetText(value);
}

}  // namespace

void SmashEggPanel::Awake() {
    // The handler is built once and kept, because StopListening has to hand the same delivery back
    // to the message centre.
    handler_ = DelMessageDelivery([self = rt::Ref<SmashEggPanel>(this)](const KeyValuesUpdate& kv) {
        if (SmashEggPanel* panel = self.Get()) panel->Delegate_InAppPurchase(kv);
    });
}

void SmashEggPanel::Start() {
    // The egg has its own close button: the bar shows the counters only.
    topBar_ = rt::Ref<TopBar>(TopBar::Attach(m_uiTransTopBarAddto, TopBarType::None));
}

void SmashEggPanel::OnDestroy() {
    StopListening();
}

void SmashEggPanel::StopListening() {
    // Reached from both the exit slide and OnDestroy, so a panel destroyed without an exit slide
    // is unsubscribed too.
    if (handler_) MessageCenter::RemoveMsgListener(SysDefine::MsgType_InAppPurchase, handler_);
}

void SmashEggPanel::ShowEgg(bool whole) {
    UT_Helper::SetActive(uiGmObjEgg.Get(), whole);
    UT_Helper::SetActive(uiGmObjEggInfo.Get(), whole);
    UT_Helper::SetActive(uiGmObjShell.Get(), !whole);
    UT_Helper::SetActive(uiGmObjShellInfo.Get(), !whole);
}

void SmashEggPanel::OnEnter() {
    BasePanel::OnEnter();
    if (!firstShowDone_) {
        firstShowDone_ = true;
        ShowEgg(true);
        for (size_t i = 0; i < uiGroups.size(); ++i) {
            if (rt::GameObject* group = uiGroups[i].Get()) {
                // Must be read before the slide below moves the groups: these are the template's
                // off-screen places, and the exit sends the left and top groups back to them.
                offPositions_[i] = group->Transform().LocalPosition();
            }
        }
    }
    rt::CanvasGroup* input = InputGroup();
    input->SetAlpha(1);
    // Input stays off while the groups move; EntryFinished turns it on.
    input->SetInteractable(false);
    _finishing = false;
    exiting_ = false;
    MessageCenter::AddMsgListener(SysDefine::MsgType_InAppPurchase, handler_);
    const GoldenEggPot::Amounts pot =
        GoldenEggPot::Contents(RecordManager::Instance().GetCashAsset());
    // A negative amount is raised to 0 first, since the cast to unsigned would turn it into a huge
    // number.
    SetText(uiTextCoin, UT_Helper::FormatThousands(static_cast<uint64_t>(std::max(pot.coin, 0))));
    SetText(uiTextChips, UT_Helper::FormatThousands(static_cast<uint64_t>(std::max(pot.chips, 0))));

    // Right from the right, left from the left, top from above, into their places.
    const rt::Vec2 screen = ScreenSize(GetGameObject());
    // Entries follow the order of uiGroups: right, left, top.
    const std::array<rt::Vec3, 3> starts{rt::Vec3{screen.x, 0, 0}, rt::Vec3{-screen.x, 0, 0},
                                         rt::Vec3{0, screen.y, 0}};
    // The slides start together but last 0.27, 0.36 and 0.45 s (shares of _enterInterval), so the
    // right group settles first and the top last.
    const std::array<float, 3> shares{0.6f, 0.8f, 1.0f};
    rt::Sequence slide = rt::CreateSequence(GetGameObject());
    for (size_t i = 0; i < uiGroups.size(); ++i) {
        rt::GameObject* group = uiGroups[i].Get();
        if (!group) continue;
        group->Transform().SetLocalPosition(starts[i]);
        slide.Insert(0, rt::DOLocalMove(group->Transform(), {0, 0, 0}, shares[i] * _enterInterval)
                            .SetEase(rt::Ease::InOutCirc));
    }
    slide.OnComplete([self = rt::Ref<SmashEggPanel>(this)] {
        if (SmashEggPanel* panel = self.Get()) panel->EntryFinished();
    });
}

void SmashEggPanel::EntryFinished() {
    // An exit already under way must not have its input switched on again, nor start a smash.
    if (exiting_) return;
    InputGroup()->SetInteractable(true);
    // An egg paid while the dialog was closed (or before a kill) is smashed now.
    SmashIfOwed();
}

void SmashEggPanel::OnExitAnimDidStart() {
    if (exiting_) return;
    exiting_ = true;
    InputGroup()->SetInteractable(false);
    UT_Helper::SetActive(uiCloseBtn.Get(), false);
    StopListening();
    // The entry slide may still be running; its tweens are stopped here and on each group below,
    // so that they do not pull against the exit on the same transforms.
    rt::KillTweensOf(GetGameObject());
    const rt::Vec2 screen = ScreenSize(GetGameObject());
    const std::array<rt::Vec3, 3> ends{rt::Vec3{screen.x, 0, 0}, offPositions_[kLeft],
                                       offPositions_[kTop]};
    // The entry's shares reversed: the top leaves in 0.27 s and the right group takes the full
    // 0.45 s.
    const std::array<float, 3> shares{1.0f, 0.8f, 0.6f};
    rt::Sequence slide = rt::CreateSequence(GetGameObject());
    for (size_t i = 0; i < uiGroups.size(); ++i) {
        rt::GameObject* group = uiGroups[i].Get();
        if (!group) continue;
        rt::KillTweensOf(*group);
        slide.Insert(0, rt::DOLocalMove(group->Transform(), ends[i], shares[i] * _enterInterval)
                            .SetEase(rt::Ease::InOutCirc));
    }
    slide.OnComplete([self = rt::Ref<SmashEggPanel>(this)] {
        if (SmashEggPanel* panel = self.Get()) panel->OnExitAnimDidFinish();
    });
}

void SmashEggPanel::OnExit() {
    InputGroup()->SetAlpha(0);
    BasePanel::OnExit();
}

void SmashEggPanel::OnClickOpenBtn() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
    // The result does not come back here: a paid egg is announced by the purchase message and
    // handled in Delegate_InAppPurchase.
    if (IAP* iap = IAP::Instance()) iap->IAP_BuyProductID(IAP::ProductId_egg);
}

void SmashEggPanel::OnClickClosePanel() {
    // Set before the pop, so that a CloseItself still waiting on its delay finds the panel closing
    // and does not pop a second one.
    _finishing = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayCloseEffect();
    UIManager::Instance().PopPanel();
}

void SmashEggPanel::Delegate_InAppPurchase(const KeyValuesUpdate& kv) {
    if (kv.Key() != SysDefine::MsgInfo_ToMeshEggUI) return;
    SmashIfOwed();
}

void SmashEggPanel::SmashIfOwed() {
    IAP* iap = IAP::Find();
    // smashed_ is not reset, so one panel smashes at most one egg; any further paid egg stays owed
    // for a later dialog.
    if (smashed_ || exiting_ || !iap || iap->OwedCount(IAP::ProductId_egg) <= 0) return;
    smashed_ = true;
    // The pot is paid and refilled in memory, and the paid egg taken off what is owed with one
    // save, so a kill at any moment pays this pot once. The flights show a copy of it.
    paid_ = GoldenEggPot::Open(RecordManager::Instance().GetCashAsset());
    iap->TakeOwed(IAP::ProductId_egg);
    // The top bar keeps showing the wallet as it was until the pot lands on it.
    if (TopBar* bar = topBar_.Get()) {
        bar->HoldBack(ObjectType::Coin, static_cast<uint64_t>(paid_.coin));
        bar->HoldBack(ObjectType::Chips, static_cast<uint64_t>(paid_.chips));
    }

    if (rt::GameObject* picture = uiGmObjEggPicture.Get()) {
        rt::DOShakePosition(picture->Transform(), kShakeSeconds, rt::Vec3{20, 0, 0}, 10, 90);
    }
    // The rest of the smash hangs on this clip: its end event calls CB_OpenAnimComplete.
    if (rt::Animator* animator = uiAnimator.Get()) animator->Play(kSmashState);
    UT_Helper::SetActive(uiGroups[kTop].Get(), false);
    UT_Helper::SetActive(uiCloseBtn.Get(), false);
    // From here the dialog closes by itself: nothing on it (the top bar's add buttons neither)
    // may open a screen above it.
    InputGroup()->SetInteractable(false);
}

void SmashEggPanel::CB_OpenAnimComplete() {
    ShowEgg(false);
    SetText(uiTextWonCoin,
            UT_Helper::FormatThousands(static_cast<uint64_t>(std::max(paid_.coin, 0))));
    SetText(uiTextWonChips,
            UT_Helper::FormatThousands(static_cast<uint64_t>(std::max(paid_.chips, 0))));
    if (rt::GameObject* light = uiGmObjShellLight.Get()) {
        rt::DORotate(light->Transform(), -360, kLightTurnSeconds)
            .SetEase(rt::Ease::Linear)
            .SetLoops(-1);
    }
    // Has to come before the flights are started, as they read the aims' local positions.
    AimAtTopBar();
    rt::GameObject* root = uiFlyRoot.Get();
    const rt::GameObject* coinAim = uiCoinAim.Get();
    const rt::GameObject* chipAim = uiChipAim.Get();
    // At most ten icons of a kind fly, whatever the amount. A pot of 500 coins and 3 chips sends
    // 10 coins at 0.1 to 1.0 s and then 3 chips at 1.1 to 1.3 s; the coin counter is released at
    // 1.8 s, the chip counter at 2.1 s, and the close comes at 3.3 s.
    const int coins = std::clamp(paid_.coin, 0, kMaxIcons);
    const int chips = std::clamp(paid_.chips, 0, kMaxIcons);
    double last = 0;
    for (int i = 0; i < coins + chips; ++i) {
        last = kIconGap * (i + 1);
        // Without a fly root no icon is shown, but the time still advances, so the releases and
        // the close keep their schedule.
        if (!root) continue;
        const bool coin = i < coins;
        const rt::GameObject* aim = coin ? coinAim : chipAim;
        StartRoutine(UT_Helper::StartLocalFly(*root, coin ? ObjectType::Coin : ObjectType::Chips,
                                              aim ? aim->Transform().LocalPosition() : rt::Vec3{},
                                              last));
    }
    ReleaseOnLanding(ObjectType::Coin, static_cast<uint64_t>(paid_.coin), kIconGap * coins);
    ReleaseOnLanding(ObjectType::Chips, static_cast<uint64_t>(paid_.chips), last);
    UT_Helper::DelayToInvokeDo(
        *this,
        [self = rt::Ref<SmashEggPanel>(this)] {
            if (SmashEggPanel* panel = self.Get()) panel->CloseItself();
        },
        last + _autoFinishTimeLength);
}

void SmashEggPanel::CloseItself() {
    // The player's own close, or an exit already started, has made this one needless.
    if (_finishing || exiting_) return;
    // Only the egg is closed: a screen above it keeps its place, and the egg goes as soon as
    // it is in front again.
    if (UIManager::Instance().TopPanel() != this) {
        // OnResume reads this and tries again once the panel above has gone.
        closeWhenInFront_ = true;
        return;
    }
    closeWhenInFront_ = false;
    UIManager::Instance().PopPanel();
}

void SmashEggPanel::OnResume() {
    BasePanel::OnResume();
    if (closeWhenInFront_) CloseItself();
}

// Copies the counters' world positions onto the aims, so their local positions under the fly root
// match wherever the bar really is. Without a bar, or without a target for a kind, the template's
// estimate stays.
void SmashEggPanel::AimAtTopBar() {
    const TopBar* bar = topBar_.Get();
    if (!bar) return;
    const std::array<std::pair<rt::ObjectHandle*, ObjectType>, 2> aims{
        std::pair{&uiCoinAim, ObjectType::Coin}, std::pair{&uiChipAim, ObjectType::Chips}};
    for (const auto& [aim, kind] : aims) {
        rt::GameObject* target = bar->AimOf(kind);
        if (rt::GameObject* place = aim->Get(); place && target) {
            place->Transform().SetPosition(target->Transform().Position());
        }
    }
}

void SmashEggPanel::ReleaseOnLanding(ObjectType kind, uint64_t amount, double lastStart) {
    // An icon flies for 0.8 s; a kind with no icon lands at once.
    const double landing = lastStart > 0 ? lastStart + 0.8 : 0;
    UT_Helper::DelayToInvokeDo(
        *this,
        [bar = topBar_, kind, amount] {
            if (TopBar* live = bar.Get()) live->Release(kind, amount);
        },
        landing);
}

}  // namespace bingo
