#include "lobby/LobbyPanel.h"

#include "engine/GameManager.h"
#include "lobby/StageCardItem.h"
#include "record/RecordManager.h"
#include "record/TimeHelper.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/CanvasGroup.h"
#include "shell/ComingScreens.h"
#include "shell/FreeBonus.h"
#include "shell/SoundManager.h"
#include "shell/TopBar.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"
#include "shell/widgets/CenterOnChild.h"
#include "shell/widgets/SparkleBurst.h"
#include "shop/IAP.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
}

constexpr float kShakeSeconds = 0.5f;
constexpr rt::Vec3 kShakeStrength{10, 10, 0};
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;

}  // namespace

void LobbyPanel::Awake() {
    // The first lobby ever shown marks the install moment; later ones keep it.
    TimeHelper::SaveTime(TimeHelperType::Intall_Self_Time, false);
}

TopBar* LobbyPanel::GetTopBar() const {
    return topBar_.Get();
}

void LobbyPanel::Start() {
    // Every new lobby starts the purchases, or asks the store again for undelivered ones.
    if (IAP* iap = IAP::Instance()) iap->Init();
}

StageCardItem* LobbyPanel::Item(int32_t stage) const {
    if (stage < 1 || stage > kStageCount) return nullptr;
    return uiItemArray[static_cast<size_t>(stage - 1)].Get();
}

void LobbyPanel::SetInput(bool on) {
    if (rt::CanvasGroup* group = canvasGroup.Get()) {
        group->SetInteractable(on);
        group->SetBlocksRaycasts(on);
    }
}

// ---- the panel's life ---------------------------------------------------------------------------

void LobbyPanel::OnEnter() {
    canvasGroup = rt::Ref<rt::CanvasGroup>(GetGameObject().GetComponent<rt::CanvasGroup>());
    SetInput(true);
    BasePanel::OnEnter();
    TopBar* bar = TopBar::Attach(m_uiTransTopBarAddto, TopBarType::Setting);
    if (!bar) return;
    topBar_ = rt::Ref<TopBar>(bar);
    // The free bonus's chips fly to the top bar's chip counter.
    FreeBonus* bonus = uiFreeBonus.Get();
    rt::GameObject* jumpTo = bonus ? bonus->jumpTo.Get() : nullptr;
    if (const rt::GameObject* chips = bar->AimOf(ObjectType::Chips); jumpTo && chips) {
        jumpTo->Transform().SetPosition(chips->Transform().Position());
    }

    _curCenterIndex = RecordManager::Instance().CenterStageItemIndex();
    for (int32_t stage = 1; stage <= kStageCount; ++stage) {
        if (StageCardItem* item = Item(stage)) item->FillWithData(stage);
    }
    // The strip opens on the stage the player last chose.
    if (CenterOnChild* strip = uiStrip.Get()) strip->LocationTo(_curCenterIndex);
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayBgMusic();
}

void LobbyPanel::OnPause() {
    if (!canvasGroup.Get()) return;
    SetInput(false);
    StopRateCheck();
    if (FreeBonus* bonus = uiFreeBonus.Get()) {
        if (SparkleBurst* sparks = bonus->Particle.Get()) sparks->Stop();
    }
    BasePanel::OnPause();
}

void LobbyPanel::OnResume() {
    if (!canvasGroup.Get()) return;
    SetInput(true);
    // Coming back into view is one of the moments the wallet is saved.
    RecordManager::Instance().WriteRecord();
    StopRateCheck();
    rateCheck_ = UT_Helper::DelayToInvokeDo(
        *this, [this] { CheckShowRatePanel(); }, kRateCheckDelaySeconds);
    BasePanel::OnResume();
}

void LobbyPanel::OnExit() {
    // A clean of the stack resumes the lobby just before it goes: no check for a dead lobby.
    StopRateCheck();
    BasePanel::OnExit();
}

void LobbyPanel::StopRateCheck() {
    if (rateCheck_) StopRoutine(rateCheck_);
    rateCheck_ = {};
}

void LobbyPanel::Update() {
    if (BeenPause() || !GetEngine().BackPressedThisFrame()) return;
    if (IsPanelReady(UIPanelType::Quit)) UIManager::Instance().PushPanel(UIPanelType::Quit);
}

void LobbyPanel::OnApplicationFocus(bool hasFocus) {
    if (!GetGameObject().ActiveInHierarchy()) return;
    SendMessage(SysDefine::MsgType_AppEnterForeground, "", hasFocus);
}

// ---- stages -----------------------------------------------------------------------------------

bool LobbyPanel::IsCanEnterStage(int32_t index) const {
    return UT_Helper::IsStageBeenUnlock(index) && !UT_Helper::IsStageBeenForbidden(index);
}

void LobbyPanel::PushGameData(int32_t index) {
    GameManager& round = GameManager::Instance();
    round.Reset();
    round.PushData_SelectStage(index);
}

void LobbyPanel::OnSelectStage(int32_t index) {
    if (index < 1 || index > kStageCount) return;
    PlayClick();
    if (IsCanEnterStage(index)) {
        PushGameData(index);
        RecordManager::Instance().SetCenterStageItemIndex(_curCenterIndex);
        UIManager::Instance().PushPanel(UIPanelType::Bet);
        return;
    }
    StageCardItem* item = Item(index);
    if (!item) return;
    rt::GameObject& card = item->GetGameObject();
    // A second tap while it shakes starts again from where the card rests.
    rt::KillTweensOf(card, true);
    rt::DOShakePosition(card.Transform(), kShakeSeconds, kShakeStrength, kShakeVibrato,
                        kShakeRandomness);
}

void LobbyPanel::Delegate_ChangeSelect(int32_t itemIndex) {
    _curCenterIndex = itemIndex == 0 ? 1 : itemIndex;
}

void LobbyPanel::OnClickLeftArrow() {
    if (_curCenterIndex - 1 < 0) return;
    PlayClick();
    if (CenterOnChild* strip = uiStrip.Get()) strip->ScrollTo(_curCenterIndex - 1);
}

void LobbyPanel::OnClickRightArrow() {
    if (_curCenterIndex + 1 > kStageCount) return;
    PlayClick();
    if (CenterOnChild* strip = uiStrip.Get()) strip->ScrollTo(_curCenterIndex + 1);
}

// ---- other buttons ----------------------------------------------------------------------------

void LobbyPanel::OnPushPanel(const std::string& panelTypeString) {
    const auto kind = ParseUIPanelType(panelTypeString);
    if (!kind || *kind == UIPanelType::None) return;
    PlayClick();
    PushPanelOrTellComing(*kind);
}

void LobbyPanel::OnClickEarnBtn() {
    PlayClick();
    PushPanelOrTellComing(UIPanelType::EarnChips);
}

// ---- rating -----------------------------------------------------------------------------------

void LobbyPanel::CheckShowRatePanel() {
    rateCheck_ = {};
    // Only a lobby in front asks.
    if (UIManager::Instance().TopPanel() != this) return;
    RecordManager& record = RecordManager::Instance();
    if (record.EnterFromLoading) {
        // The first check after loading only uses up the flag, so later ones can ask.
        record.EnterFromLoading = false;
        return;
    }
    if (record.Level() < kRateMinLevel) return;
    if (TimeHelper::GetDayTime(TimeHelperType::Intall_Self_Time) < kRateMinDays) return;
    if (record.RateState() == 2) {
        // The reward stays owed until the chip gift can hand it over.
        if (!IsPanelReady(UIPanelType::ReceivePanel)) return;
        UIManager::Instance().OpenReciveRewardPanel(FloatPair{0, kRateRewardChips});
        record.SetRateState(1);
    } else if (record.RateState() == 0 && record.RateLevel() < record.Level()) {
        // Pushing a kind that is not in the game would leave the lobby covered by nothing.
        if (IsPanelReady(UIPanelType::ToMarket)) {
            UIManager::Instance().PushPanel(UIPanelType::ToMarket);
        } else {
            rt::Log::Info("LobbyPanel: the rating dialog is not in the game yet");
        }
    }
}

}  // namespace bingo
