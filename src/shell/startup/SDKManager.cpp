/*
 * Carries out a follow-up that the game chose before handing control to the host. Start ties the
 * host's message to DoSomething, which acts on the code stored in DoType, so the code must be set
 * before the message arrives.
 */
#include "shell/startup/SDKManager.h"

#include <string>

#include "common/Debuger.h"
#include "platform/CallAndroid.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Registry.h"
#include "runtime/core/Scene.h"
#include "shell/UIManager.h"
#include "shell/startup/ClientAPP.h"

namespace bingo {
namespace {

struct SdkManagerSlot {
    rt::Ref<SDKManager> instance;
};

}  // namespace

SDKManager* SDKManager::Instance() {
    auto& slot = rt::Registry::Global().Get<SdkManagerSlot>();
    // A reference whose component is gone yields null here, so the scene is searched again instead
    // of returning a dead pointer.
    if (SDKManager* held = slot.instance.Get()) return held;
    rt::Engine* engine = rt::Engine::Current();
    rt::GameObject* root = engine ? engine->GetScene().Find("ClientAPP") : nullptr;
    if (!root) return nullptr;
    slot.instance = rt::Ref<SDKManager>(root->GetComponent<SDKManager>());
    return slot.instance.Get();
}

void SDKManager::Start() {
    if (CallAndroid* bridge = CallAndroid::Instance()) {
        // The bridge outlives this component only in tests; the handler checks.
        const rt::Ref<SDKManager> self(this);
        bridge->AddEvent(kDoSomethingTag, [self](int32_t, const std::optional<std::string>&) {
            if (SDKManager* live = self.Get()) live->DoSomething();
        });
    }
}

void SDKManager::DoSomething() {
    Debuger::Log("@@@ DoSomething()" + std::to_string(DoType));
    if (DoType == 1 || DoType == 3) {
        // Cleared before the calls below: a repeated message then finds 0 and pushes no second bet
        // screen, and a code set during the push is not wiped.
        DoType = 0;
        if (ClientAPP* app = ClientAPP::Instance()) app->HideFade();
        UIManager::Instance().PushPanel(UIPanelType::Bet);
    } else if (DoType == 2) {
        DoType = 0;
        if (ClientAPP* app = ClientAPP::Instance()) app->HideFade();
    }
}

}  // namespace bingo
