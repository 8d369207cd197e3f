#include "shell/startup/StartScene.h"

#include "platform/ads/OfferWallController.h"
#include "record/RecordSaver.h"
#include "record/TimeManager.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/CanvasTool.h"
#include "shell/ObjectPool.h"
#include "shell/SoundManager.h"
#include "shell/guide/GuideManager.h"
#include "shell/profile/AvaterManager.h"
#include "shell/startup/ClientAPP.h"
#include "shell/startup/DebugLogConsole.h"
#include "shell/startup/FadeTransitionPanel.h"
#include "shell/startup/SDKManager.h"
#include "shell/startup/UiKit.h"

namespace bingo {

void BuildStartScene(rt::Engine& engine) {
    rt::Scene& scene = engine.GetScene();

    // Managers placed in the scene register themselves when they awake.
    scene.CreateObject("SoundManager").AddComponent<SoundManager>();
    scene.CreateObject("ObjectPool").AddComponent<ObjectPool>();
    scene.CreateObject("TimeManager").AddComponent<TimeManager>();
    scene.CreateObject("RecordSaver").AddComponent<RecordSaver>();
    scene.CreateObject("OfferWallController").AddComponent<OfferWallController>();
    scene.CreateObject("GuideManager").AddComponent<GuideManager>();
    scene.CreateObject("AvaterManager").AddComponent<AvaterManager>();

    rt::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<rt::Canvas>();
    canvas.AddComponent<rt::CanvasScaler>();
    canvas.AddComponent<rt::CanvasTool>();
    uikit::Stretched(canvas, "UIRootNormal");
    rt::GameObject& popup = uikit::Stretched(canvas, "UIRootPopup");
    rt::GameObject& mask = uikit::Stretched(popup, "UIMaskPanel");
    uikit::Fill(mask, rt::Color{0, 0, 0, 0.65f});  // dims and blocks what lies beneath
    mask.SetActive(false);
    rt::GameObject& fix = uikit::Stretched(canvas, "UIRootFix");
    // The fixed layer (the fade, the host's dialogs, the debug console) stays above everything,
    // the tutorial's highlighted element included.
    rt::Canvas& fixLayer = fix.AddComponent<rt::Canvas>();
    fixLayer.SetOverrideSorting(true);
    fixLayer.SetSortingOrder(kFixLayerSortingOrder);
    fix.AddComponent<rt::GraphicRaycaster>();

    FadeTransitionPanel& fade = BuildFadeOverlay(fix);
    rt::GameObject& console = BuildDebugLogConsole(fix);
    console.SetActive(false);

    // The root comes last: on its first frame it pushes the loading screen into the layers.
    rt::GameObject& root = scene.CreateObject("ClientAPP");
    ClientAPP& app = root.AddComponent<ClientAPP>();
    root.AddComponent<SDKManager>();
    app.fadePanel = rt::Ref<FadeTransitionPanel>(&fade);
    app.debugLogCanvas = console.Handle();
}

}  // namespace bingo
