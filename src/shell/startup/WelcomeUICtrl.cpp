/*
 * Holds the player at a gate until the terms are accepted, then runs the waiting callback. Show
 * looks at the stored flag first and creates the gate from its template only when the flag is not
 * 1; Start then wires the buttons. Accepting stores the flag immediately, but the callback and the
 * removal of the gate wait for the scheduler. Closing asks the host to quit and leaves the
 * callback alone.
 */
#include "shell/startup/WelcomeUICtrl.h"

#include "BuildSettings.h"
#include "platform/CallAndroid.h"
#include "record/SchudleManger.h"
#include "runtime/core/Animation.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/Button.h"
#include "shell/AnimationExtent.h"
#include "shell/SoundManager.h"

namespace bingo {
namespace {

constexpr double kCloseDelaySeconds = 0.5;

void OnClick(rt::GameObject& root, const char* path, std::function<void()> action) {
    rt::GameObject* object = root.Find(path);
    // A path that finds no object, or an object without a button, is passed over, so a template
    // may lack one of the buttons.
    rt::Button* button = object ? object->GetComponent<rt::Button>() : nullptr;
    if (button) button->onClick.AddListener(std::move(action));
}

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
}

}  // namespace

void WelcomeUICtrl::Show(rt::GameObject* parent, std::function<void(bool)> onfinish) {
    if (rt::Prefs().GetInt(kAcceptKey, 0) == 1) {
        if (onfinish) onfinish(true);
        return;
    }
    rt::Engine* engine = rt::Engine::Current();
    if (!engine) return;
    rt::GameObject* gate = engine->GetTemplates().Instantiate(engine->GetScene(), resPath, parent);
    WelcomeUICtrl* ctrl = gate ? gate->GetComponent<WelcomeUICtrl>() : nullptr;
    if (!ctrl) return;
    ctrl->onfinish_ = std::move(onfinish);
}

rt::Animation* WelcomeUICtrl::ContentAnimation() const {
    rt::GameObject* content = GetGameObject().Find("Content");
    return content ? content->GetComponent<rt::Animation>() : nullptr;
}

void WelcomeUICtrl::Start() {
    rt::GameObject& root = GetGameObject();
    OnClick(root, "Content/Accept", [this] { OnClickAccept(); });
    OnClick(root, "Content/Terms", [this] { OnClickTerms(); });
    OnClick(root, "Content/privacy", [this] { OnClickPrivacy(); });
    OnClick(root, "Content/Close", [this] { OnClickClose(); });
    AnimationExtent::OrderPlay(ContentAnimation());
}

void WelcomeUICtrl::OnClickAccept() {
    if (accepted_) return;
    // The gate stays on screen during the closing delay. Without this flag a second tap would
    // schedule another closing and run the callback twice.
    accepted_ = true;
    PlayClick();
    AnimationExtent::ReserverPlay(ContentAnimation());
    rt::Prefs().SetInt(kAcceptKey, 1);
    // The acceptance is on disk at once: a player never meets the gate twice.
    rt::Prefs().Save();
    // The closure takes a copy of the callback and a handle to the gate, not `this`. If the gate
    // is destroyed during the delay, the callback still runs and only the destroying is skipped.
    auto finish = onfinish_;
    rt::ObjectHandle self = GetGameObject().Handle();
    // The gate closes through the scheduler, which outlives this object.
    const SchudleAction close([finish, self] {
        // The callback comes first, so whatever it puts up exists before the gate goes.
        if (finish) finish(true);
        if (rt::GameObject* gate = self.Get()) gate->GetScene().Destroy(*gate);
    });
    SchudleManger::Instance()->Schudle(close, kCloseDelaySeconds);
}

void WelcomeUICtrl::OnClickTerms() {
    PlayClick();
    GetEngine().Platform().OpenUrl(settings::kTermsUrl);
}

void WelcomeUICtrl::OnClickPrivacy() {
    PlayClick();
    GetEngine().Platform().OpenUrl(settings::kPrivacyUrl);
}

void WelcomeUICtrl::OnClickClose() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayCloseEffect();
    // Quitting through the host: the preferences are saved first, then the game ends.
    if (CallAndroid* bridge = CallAndroid::Instance()) bridge->QuitGame();
}

}  // namespace bingo
