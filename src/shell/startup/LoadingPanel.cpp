/*
 * Drives the loading screen from the intro to the lobby. The intro's end event starts both the
 * start-up steps and a routine that moves the shown value towards the published progress. Past 0.9
 * that routine launches the rocket and a second routine, which fills the rest of the bar. Update
 * waits for the rocket's event and for the second routine, in whichever order they come, and then
 * swaps the panels.
 */
#include "shell/startup/LoadingPanel.h"

#include <cstdio>

#include "record/RecordManager.h"
#include "runtime/core/Clip.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"
#include "shell/startup/ClientAPP.h"
#include "shell/startup/LC_LoadingAnim.h"

namespace bingo {

std::string LoadingPanel::FormatProcess(float p) {
    // Exactly 1.0 still gives "100.00%"; only a value above it gives the closing text.
    if (p > 1.0f) return "Load complete";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(p) * 100.0);
    return text;
}

void LoadingPanel::Awake() {
    canvasGroup_ = rt::Ref<rt::CanvasGroup>(GetGameObject().GetComponent<rt::CanvasGroup>());
    auto handler = [this](int step) { OnAnimStep(step); };
    if (LC_LoadingAnim* intro = m_AnimBeforeLoading.Get()) intro->delegateAnimComplete = handler;
    if (LC_LoadingAnim* rocket = m_RocketAnim.Get()) rocket->delegateAnimComplete = handler;
    _processFinish = false;
    _flyInAnimFinish = false;
    UT_Helper::SetActive(uiTransAnim_LoadingText.Get(), false, false);
}

void LoadingPanel::OnAnimStep(int step) {
    if (step == 1) {
        UT_Helper::SetActive(uiTransAnim_LoadingText.Get(), true, false);
        // A repeated step 1 does not restart the steps, because StartLoading ignores later calls.
        if (ClientAPP* app = ClientAPP::Instance()) app->StartLoading();
        StartRoutine(DisplayRoutine());
    } else if (step == 2) {
        _flyInAnimFinish = true;
    }
}

void LoadingPanel::ShowProcess() {
    if (rt::Text* text = uiTextProcess.Get()) text->SetText(FormatProcess(m_fDisplayProcess));
    if (rt::Image* bar = uiImgProcessBar.Get()) bar->SetFillAmount(m_fDisplayProcess);
}

rt::Routine LoadingPanel::DisplayRoutine() {
    // The steps publish at most 0.78 + 6 * 0.01 = 0.84 before they set the finish flag, so the
    // shown value cannot pass 0.9 ahead of them. It may overshoot a target by less than one step:
    // for 0.05 it goes 0.048, 0.064, then holds. Without a ClientAPP it climbs freely.
    while (m_fDisplayProcess <= 0.9f) {
        ClientAPP* app = ClientAPP::Instance();
        const bool finished = !app || app->m_bAysncInitFinish;
        if (!finished) {
            // Climb towards the published target one step a frame; hold once caught up.
            if (m_fDisplayProcess < app->LoadingProcess) m_fDisplayProcess += kDisplayStep;
        } else {
            m_fDisplayProcess += kDisplayStep;
        }
        ShowProcess();
        co_await rt::NextFrame();
    }
    if (rt::Animator* rocket = anim_rocket.Get()) rocket->Play(kRocketState);
    StartRoutine(FlyInRoutine());
}

rt::Routine LoadingPanel::FlyInRoutine() {
    // The first routine ends at 57 * 0.016 = 0.912, so 15 steps of 0.006 lead to 1.002 and end the
    // loop. Only the bar moves meanwhile; the text stays at "91.20%" until ShowProcess below turns
    // it into "Load complete".
    while (m_fDisplayProcess <= 1.0f) {
        m_fDisplayProcess += kFlyInStep;
        if (rt::Image* bar = uiImgProcessBar.Get()) bar->SetFillAmount(m_fDisplayProcess);
        co_await rt::NextFrame();
    }
    UT_Helper::SetActive(uiTransAnim_LoadingText.Get(), false, false);
    ShowProcess();
    co_await rt::WaitSeconds(1);
    _processFinish = true;
}

void LoadingPanel::Update() {
    if (handedOver_ || !_processFinish || !_flyInAnimFinish) return;
    // Set before the panels change, so the hand-over happens once even if Update runs again.
    handedOver_ = true;
    // Must be set before the push, so that the lobby can already see it while it is being opened.
    RecordManager::Instance().EnterFromLoading = true;
    UIManager::Instance().PopPanel();
    UIManager::Instance().PushPanel(UIPanelType::Lobby);
}

void LoadingPanel::SetInput(bool on) {
    if (rt::CanvasGroup* group = canvasGroup_.Get()) {
        group->SetInteractable(on);
        group->SetBlocksRaycasts(on);
    }
}

void LoadingPanel::OnPause() {
    BasePanel::OnPause();
    SetInput(false);
}

void LoadingPanel::OnResume() {
    BasePanel::OnResume();
    SetInput(true);
}

}  // namespace bingo
