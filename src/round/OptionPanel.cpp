#include "round/OptionPanel.h"

#include "platform/ads/Interstitials.h"
#include "runtime/core/GameObject.h"
#include "shell/CallSpeedChoice.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "shell/startup/SDKManager.h"
#include "shell/widgets/SetCenterPos.h"

namespace bingo {
namespace {

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
}

void PlayClose() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayCloseEffect();
}

void SetShown(const rt::ObjectHandle& handle, bool shown) {
    if (rt::GameObject* object = handle.Get(); object && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

}  // namespace

void OptionPanel::Start() {
    FillSoundSwitches();
    ShowView(View::Content);
}

void OptionPanel::Update() {
    const SetCenterPos* pages = uiRulesPages.Get();
    if (!pages) return;
    for (size_t i = 0; i < kRulesPages; ++i) {
        SetShown(uiRulesDotsOn[i], static_cast<size_t>(pages->CurrIndex()) == i);
    }
}

void OptionPanel::ShowView(View view) {
    SetShown(uiTransContent, view == View::Content);
    SetShown(uiTransRules, view == View::Rules);
    SetShown(uiTransConfirm, view == View::Confirm);
    // Shown without telling the handlers, so that nothing is stored by showing it.
    if (view == View::Content) {
        if (CallSpeedChoice* speed = uiCallSpeed.Get()) speed->Fill();
    }
}

void OptionPanel::OnValueChangedOfCallSpeed(size_t index) {
    // The round reads the stored interval before every ball, so the next one already comes at it.
    if (CallSpeedChoice* speed = uiCallSpeed.Get()) speed->OnValueChangedOfCallSpeed(index);
}

void OptionPanel::OnValueChangedOfCallSpeed_0() {
    OnValueChangedOfCallSpeed(0);
}

void OptionPanel::OnValueChangedOfCallSpeed_1() {
    OnValueChangedOfCallSpeed(1);
}

void OptionPanel::OnValueChangedOfCallSpeed_2() {
    OnValueChangedOfCallSpeed(2);
}

void OptionPanel::OnValueChangedOfCallSpeed_3() {
    OnValueChangedOfCallSpeed(3);
}

void OptionPanel::OnRulesBtn() {
    PlayClick();
    ShowView(View::Rules);
}

void OptionPanel::OnToConfirm() {
    PlayClick();
    ShowView(View::Confirm);
}

void OptionPanel::OnToContent() {
    PlayClose();
    ShowView(View::Content);
}

void OptionPanel::OnToLobbyBtn() {
    PlayClick();
    // The round screen goes with the stack, unsummed: its winnings and bingos are not paid.
    UIManager::Instance().CleanPanel();
    // What the host's follow-up does after the ad: back to the lobby.
    if (SDKManager* sdk = SDKManager::Instance()) sdk->DoType = 2;
    Interstitials::ShowInterAd([] { UIManager::Instance().PushPanel(UIPanelType::Lobby); });
}

void OptionPanel::OnClosePanel() {
    PlayClose();
    UIManager::Instance().PopPanel();
}

}  // namespace bingo
