// The application root: one persistent scene object "ClientAPP". It switches the logging
// facade off, opens the loading screen, runs the start-up steps one per frame while it
// publishes a progress value, saves the record when the application quits or goes to the
// background, and holds the fade overlay.
#pragma once

#include <functional>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Routine.h"

namespace bingo {

class FadeTransitionPanel;
class ObjectPool;

class ClientAPP : public rt::Behaviour {
  public:
    ClientAPP();

    // The root, found on first access by the scene object named "ClientAPP"; never created.
    static ClientAPP* Instance();

    // Starts the start-up steps (called once, by the loading screen).
    void StartLoading();
    void ShowFade();
    void HideFade();
    void OpenDebugLogCanvas();

    // The progress target published by the start-up steps, 0..1.
    float LoadingProcess = 0;
    // True once the start-up steps have run their last step.
    bool m_bAysncInitFinish = false;
    // The shared object pool, stored by the start-up steps.
    ObjectPool* GetObjectPool() const;

    // The ad façade's answers for the wait before the lobby: whether the remove-ads purchase
    // is owned, and whether the first interstitial has loaded (a test may stand in for them).
    // Without an answer there is no interstitial to wait for.
    std::function<bool()> adsRemoved;
    std::function<bool()> interstitialReadyForLoading;

    // Set by the start scene.
    rt::ObjectHandle debugLogCanvas;
    rt::Ref<FadeTransitionPanel> fadePanel;

    // The step routine itself (public so that tests can see its timing through the flags).
    rt::Routine AsyncInitLogicObjects();

  protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    rt::Ref<ObjectPool> objectPool_;
    bool loadingStarted_ = false;
};

}  // namespace bingo
