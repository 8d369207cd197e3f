#include "shell/startup/ClientAPP.h"

#include <cstdio>
#include <memory>

#include "common/Debuger.h"
#include "engine/GameManager.h"
#include "platform/CallAndroid.h"
#include "platform/ads/AdsSuperManager.h"
#include "record/RecordManager.h"
#include "record/TimeManager.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Registry.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/EventSystem.h"
#include "shell/ObjectPool.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"
#include "shell/guide/GuideManager.h"
#include "shell/startup/FadeTransitionPanel.h"
#include "shell/startup/SDKManager.h"
#include "shell/startup/WelcomeUICtrl.h"
#include "tables/CSVManager.h"

namespace bingo {
namespace {

// The root found by name, kept as a checked reference.
struct ClientAppSlot {
    rt::Ref<ClientAPP> instance;
};

std::string FormatSeconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

}  // namespace

ClientAPP* ClientAPP::Instance() {
    auto& slot = rt::Registry::Global().Get<ClientAppSlot>();
    if (ClientAPP* held = slot.instance.Get()) return held;
    rt::Engine* engine = rt::Engine::Current();
    if (!engine) return nullptr;
    rt::GameObject* root = engine->GetScene().Find("ClientAPP");
    if (!root) return nullptr;
    slot.instance = rt::Ref<ClientAPP>(root->GetComponent<ClientAPP>());
    return slot.instance.Get();
}

ClientAPP::ClientAPP()
    : adsRemoved(&AdsSuperManager::isRemovedAds), interstitialReadyForLoading([] {
          AdsSuperManager* ads = AdsSuperManager::Find();
          return ads && ads->FixForLoadingInster();
      }) {}

ObjectPool* ClientAPP::GetObjectPool() const {
    return objectPool_.Get();
}

void ClientAPP::Start() {
    Debuger::SetDebugEnable(false);
    Debuger::Log("start client app", rt::Color::Green());
    UIManager::Instance().PushPanel(UIPanelType::Loading);
    // One scene for the whole run: the root is never unloaded, so nothing more to mark.
}

void ClientAPP::StartLoading() {
    if (loadingStarted_) return;
    loadingStarted_ = true;
    StartRoutine(AsyncInitLogicObjects());
}

rt::Routine ClientAPP::AsyncInitLogicObjects() {
    rt::Engine& engine = GetEngine();
    const rt::Clock& clock = engine.GetClock();

    // Step 0: device, input, host services, then the welcome gate.
    m_bAysncInitFinish = false;
    const double startedAt = clock.RealtimeSinceStartup();
    Debuger::Log("@@@ deviceModel:" + engine.Platform().DeviceModel() +
                 ",deviceName:" + engine.Platform().DeviceName());
    engine.Events().SetDragThreshold(20);
    LoadingProcess = 0.05f;
    if (CallAndroid* bridge = CallAndroid::Instance()) bridge->Init();
    if (SDKManager* followUp = SDKManager::Instance()) followUp->Init();
    if (AdsSuperManager* ads = AdsSuperManager::Instance()) ads->Init();
    auto gateOpen = std::make_shared<bool>(true);
    WelcomeUICtrl::Show(UIManager::Instance().CanvasTransformFix(), [gateOpen](bool accepted) {
        if (accepted) *gateOpen = false;
    });
    LoadingProcess = 0.08f;
    // A gate answered at once moves on at the next frame (a wait of 0 s ends there), else the
    // gate is polled in a second. One await, not one per branch: clang 14 fails to split this
    // routine when the branches await differently.
    co_await rt::WaitSeconds(*gateOpen ? 1 : 0);

    // Step 1: poll the gate once a second until the terms are accepted.
    while (*gateOpen) {
        LoadingProcess = 0.08f;
        co_await rt::WaitSeconds(1);
    }

    // Step 2: the static tables.
    CSVManager::Instance().Init();
    LoadingProcess = 0.10f;
    co_await rt::NextFrame();

    // Step 3: the player record.
    RecordManager::Instance().Init();
    LoadingProcess = 0.15f;
    co_await rt::NextFrame();

    // Step 4: the shared object pool.
    objectPool_ = rt::Ref<ObjectPool>(ObjectPool::Instance());
    LoadingProcess = 0.20f;
    co_await rt::NextFrame();

    // Step 5: preferences.
    RecordManager::Instance().ReadConfig();
    LoadingProcess = 0.25f;
    co_await rt::NextFrame();

    // Step 6: the save file. A level reached in a round whose summary was cut short (the
    // round's winnings were saved, the level-up check had not run yet) is given now; its
    // screen waits for the next summary.
    RecordManager::Instance().ReadRecord();
    RecordManager::Instance().CheckUpgrageProcess();
    LoadingProcess = 0.30f;
    co_await rt::NextFrame();

    // Step 7: the goals paid in this period.
    RecordManager::Instance().LoadTaskProcess();
    LoadingProcess = 0.35f;
    co_await rt::NextFrame();

    // Step 8: a day, week or month that has ended since the last run starts the next one.
    RecordManager::Instance().CheckTaskLife();
    LoadingProcess = 0.40f;
    co_await rt::NextFrame();

    // Step 9: the tutorial, when the scene has one.
    if (GuideManager* guide = GuideManager::Instance()) guide->Init();
    LoadingProcess = 0.45f;
    co_await rt::NextFrame();

    // Step 10: the round object.
    GameManager::Instance().Init();
    LoadingProcess = 0.50f;
    co_await rt::NextFrame();

    // Step 11: nothing; the target stays.
    co_await rt::NextFrame();

    // Step 12: the lobby, ahead of use.
    UIManager::Instance().LoadPanel(UIPanelType::Lobby);
    LoadingProcess = 0.55f;
    co_await rt::NextFrame();

    // Step 13: the chip and coin shops, ahead of use; they hear the purchases from now on.
    UIManager::Instance().LoadPanel(UIPanelType::ChipsShop);
    UIManager::Instance().LoadPanel(UIPanelType::CoinShop);
    LoadingProcess = 0.60f;
    co_await rt::WaitSeconds(0.2);

    // Step 14: the settings dialog, ahead of use.
    UIManager::Instance().LoadPanel(UIPanelType::Setting);
    LoadingProcess = 0.65f;
    co_await rt::NextFrame();

    // Step 15: the bet screen, ahead of use.
    UIManager::Instance().LoadPanel(UIPanelType::Bet);
    LoadingProcess = 0.70f;
    co_await rt::WaitSeconds(0.5);

    // Step 16: music and sound effects as the player left them.
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SetBgOpenOrClose(RecordManager::Instance().OpenMusic());
        sound->SetEffectOpenOrClose(RecordManager::Instance().OpenSound());
    }
    LoadingProcess = 0.78f;
    co_await rt::NextFrame();

    // Step 17: give the first interstitial up to six seconds to load, unless ads are removed
    // or there is no ad to wait for.
    const bool removed = adsRemoved && adsRemoved();
    if (removed || !interstitialReadyForLoading) {
        co_await rt::NextFrame();
    } else {
        for (int countDown = 5; !interstitialReadyForLoading() && countDown >= 0; --countDown) {
            co_await rt::WaitSeconds(1);
            LoadingProcess += 0.01f;
        }
    }

    // Step 19: done.
    m_bAysncInitFinish = true;
    if (TimeManager* time = TimeManager::Instance()) time->SetTicking(true);
    Debuger::Log("@@@ AsyncInitLogicObjects use " +
                 FormatSeconds(clock.RealtimeSinceStartup() - startedAt));
    LoadingProcess = 0.90f;
}

void ClientAPP::ShowFade() {
    Debuger::Log("@@@ --> ShowFade");
    if (FadeTransitionPanel* fade = fadePanel.Get()) fade->Show();
}

void ClientAPP::HideFade() {
    Debuger::Log("@@@ --> HideFade");
    if (FadeTransitionPanel* fade = fadePanel.Get()) fade->Hide();
}

void ClientAPP::OpenDebugLogCanvas() {
    UT_Helper::SetActive(debugLogCanvas.Get(), true, false);
}

void ClientAPP::OnApplicationPause(bool paused) {
    Debuger::Log(std::string("@@@ OnApplicationPause:") + (paused ? "True" : "False"));
    // A phone may end a background application without an orderly exit.
    RecordManager::Instance().OnApplicationPause(paused);
}

void ClientAPP::OnApplicationQuit() {
    Debuger::Log("@@@ OnApplicationQuit()");
    RecordManager::Instance().OnApplicationQuit();
}

}  // namespace bingo
