/*
 * Shows interstitial and rewarded ads for the game through one scene object, passing the ad work
 * to a strategy object that Init creates. Init also points the screens' ad breaks at this manager,
 * so it must run before ads can load or show. An interstitial break raises a mask, waits, shows
 * the ad, and lowers the mask a moment after the ad reports its end. If ads are removed or none is
 * loaded, the caller's steps run at once, so the game goes on without an ad.
 */
#include "platform/ads/AdsSuperManager.h"

#include "platform/ads/Interstitials.h"
#include "platform/ads/MainAdsController.h"
#include "platform/ads/MainAdsStrategy.h"
#include "record/RecordManager.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Registry.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"

namespace bingo {
namespace {

// Kept together in the registry, so dropping the slot forgets the manager, the Init flag and the
// layer at once.
struct AdsSlot {
    rt::Ref<AdsSuperManager> instance;
    // Init has run in this run.
    bool isInit = false;
    // The layer the façade is made under.
    std::function<rt::GameObject*()> layer;
};

void Run(const std::function<void()>& callback) {
    if (callback) callback();
}

// The dump's words for the controller's states, in the order of their enums.
constexpr const char* kNetworkTexts[] = {"not started",  "asking consent", "asking consent",
                                         "initialising", "ready",          "stopped"};
constexpr const char* kConsentTexts[] = {"not asked", "asking", "given", "refused", "failed"};
constexpr const char* kAdTexts[] = {"none", "loading", "loaded", "showing"};

// The value is used as an index unchecked, so a state added to one of the enums needs its word at
// the same position in the table.
template <size_t N, class Enum>
const char* TextOf(const char* const (&texts)[N], Enum value) {
    return texts[static_cast<size_t>(value)];
}

}  // namespace

// Never creates the manager, unlike Instance; null means there is none at present.
AdsSuperManager* AdsSuperManager::Find() {
    const AdsSlot* slot = rt::Registry::Global().Find<AdsSlot>();
    return slot ? slot->instance.Get() : nullptr;
}

// Makes the manager on first use, or again when the held reference no longer gives one. A missing
// template falls back to a plain object and a missing component is added, so null is returned only
// when no engine runs.
AdsSuperManager* AdsSuperManager::Instance() {
    AdsSlot& slot = rt::Registry::Global().Get<AdsSlot>();
    if (AdsSuperManager* held = slot.instance.Get()) return held;
    rt::Engine* engine = rt::Engine::Current();
    if (!engine) return nullptr;
    rt::GameObject* parent = slot.layer ? slot.layer() : nullptr;
    rt::GameObject* object =
        engine->GetTemplates().Instantiate(engine->GetScene(), kTemplatePath, parent);
    if (!object) object = &engine->GetScene().CreateObject("AdsSuperManager", parent);
    AdsSuperManager* manager = object->GetComponent<AdsSuperManager>();
    if (!manager) manager = &object->AddComponent<AdsSuperManager>();
    // The mask starts hidden whatever the template says. This lookup also fills maskImage, which
    // MaskShown relies on.
    if (rt::GameObject* mask = manager->MaskImage()) mask->SetActive(false);
    slot.instance = rt::Ref<AdsSuperManager>(manager);
    return manager;
}

// Takes effect only for a manager made afterwards: Instance asks for the layer when it creates the
// object and does not move an existing one.
void AdsSuperManager::PlaceOn(std::function<rt::GameObject*()> layer) {
    rt::Registry::Global().Get<AdsSlot>().layer = std::move(layer);
}

void AdsSuperManager::Init() {
    AdsSlot& slot = rt::Registry::Global().Get<AdsSlot>();
    if (slot.isInit) return;
    slot.isInit = true;
    m_IAdsStrategy = std::make_unique<MainAdsStrategy>();
    m_IAdsStrategy->Init();
    // The screens' ad breaks and early requests come here from now on.
    Interstitials& breaks = Interstitials::Instance();
    // The hooks look the manager up when they run instead of capturing this, so they do not reach
    // into one that is gone. Without a manager the screen's step still runs; otherwise the screen
    // would wait for it in vain.
    breaks.show = [](Interstitials::Step onWillShow) {
        if (AdsSuperManager* ads = Find()) {
            ads->ShowInterAd(std::move(onWillShow));
        } else if (onWillShow) {
            onWillShow();
        }
    };
    breaks.load = [] {
        if (AdsSuperManager* ads = Find()) ads->LoadInterAd();
    };
}

bool AdsSuperManager::isRemovedAds() {
    return RecordManager::Instance().ForbiddenAds();
}

bool AdsSuperManager::FixForLoadingInster() {
    return m_IAdsStrategy && m_IAdsStrategy->ForLoadingInster();
}

bool AdsSuperManager::InterAdIsLoad() {
    return m_IAdsStrategy && m_IAdsStrategy->InterAdIsLoad();
}

void AdsSuperManager::LoadInterAd() {
    // Nothing is requested when ads are removed, when one is already loaded, or before Init.
    if (isRemovedAds() || InterAdIsLoad() || !m_IAdsStrategy) return;
    m_IAdsStrategy->LoadInterAd();
}

// onWillShow runs inside this call on every path. onEndShow does too when no ad is shown, but
// follows the ad and two delays when one is. A break that finds nothing loaded requests an ad for
// a later one.
void AdsSuperManager::ShowInterAd(std::function<void()> onWillShow,
                                  std::function<void()> onEndShow) {
    if (isRemovedAds()) {
        Run(onWillShow);
        Run(onEndShow);
        return;
    }
    if (InterAdIsLoad()) {
        // The mask goes up before onWillShow, so whatever that step changes on the screen happens
        // behind it.
        SetMaskInfo(true);
        Run(onWillShow);
        StartRoutine(ShowAfterMask(std::move(onEndShow)));
        return;
    }
    Run(onWillShow);
    Run(onEndShow);
    LoadInterAd();
}

// The callback is taken by value because the routine resumes after the caller's own argument is
// gone. The strategy exists here, as ShowInterAd starts this only once InterAdIsLoad has returned
// true.
rt::Routine AdsSuperManager::ShowAfterMask(std::function<void()> onEndShow) {
    co_await rt::WaitSeconds(kShowDelaySeconds);
    // The ad may end after this manager is gone. The reference then gives null, and onEndShow is
    // dropped with the rest.
    const rt::Ref<AdsSuperManager> self(this);
    m_IAdsStrategy->ShowInterAd([self, onEndShow] {
        AdsSuperManager* manager = self.Get();
        if (!manager) return;
        manager->StartRoutine(manager->HideMaskLater(onEndShow));
        // The next interstitial loads while the mask is still up.
        manager->LoadInterAd();
    });
}

rt::Routine AdsSuperManager::HideMaskLater(std::function<void()> onEndShow) {
    co_await rt::WaitSeconds(kHideDelaySeconds);
    // The mask comes down before onEndShow runs: if that step starts another ad break, the mask it
    // raises must not be hidden by this one.
    SetMaskInfo(false);
    Run(onEndShow);
}

bool AdsSuperManager::VideoAdIsLoadOk() {
    return m_IAdsStrategy && m_IAdsStrategy->VideoAdIsLoadOk();
}

void AdsSuperManager::LoadVideoAD(std::function<void()> callback) {
    if (m_IAdsStrategy) m_IAdsStrategy->LoadVideoAD(std::move(callback));
}

void AdsSuperManager::LoadVideoAddCallback(bool isOk) {
    if (m_IAdsStrategy) m_IAdsStrategy->LoadVideoAddCallback(isOk);
}

// Before Init this returns without calling callBack, so no answer arrives.
void AdsSuperManager::PlayVideoAD(std::function<void(bool)> callBack, rt::ObjectHandle owner) {
    if (!m_IAdsStrategy) return;
    // Tells "no owner given" from "owner has died". Without an owner the callback always runs;
    // with one, it is skipped if the owner is gone by the time the result comes.
    const bool owned = owner != rt::ObjectHandle();
    m_IAdsStrategy->PlayVideoAD([callBack = std::move(callBack), owner, owned](bool earned) {
        if (owned && !owner.IsAlive()) return;
        if (callBack) callBack(earned);
    });
}

// Finds the mask by name and keeps its handle; the search repeats only while the handle gives
// nothing. Callers must expect null.
rt::GameObject* AdsSuperManager::MaskImage() {
    if (rt::GameObject* held = maskImage.Get()) return held;
    if (rt::GameObject* mask = GetGameObject().Find(kMaskName)) maskImage = mask->Handle();
    return maskImage.Get();
}

void AdsSuperManager::SetMaskInfo(bool states) {
    rt::GameObject* mask = MaskImage();
    if (!mask) return;
    // Above every panel and dialog of the fixed layer; the ad itself comes on top of it.
    if (states) GetGameObject().SetAsLastSibling();
    mask->SetActive(states);
}

// Reads only the stored handle, so it reports false until MaskImage has found the mask.
bool AdsSuperManager::MaskShown() const {
    const rt::GameObject* mask = maskImage.Get();
    return mask && mask->ActiveSelf();
}

// Goes through Find for both objects, so taking a dump does not create them. Without a controller
// it gives the starting words: "not asked", "not started" and "none".
nlohmann::json AdsSuperManager::StateForDump() {
    const MainAdsController* controller = MainAdsController::Find();
    const AdsSuperManager* manager = Find();
    using NetworkState = MainAdsController::NetworkState;
    using AdState = MainAdsController::AdState;
    return {
        {"consent", TextOf(kConsentTexts, controller ? controller->GetConsent()
                                                     : MainAdsController::Consent::NotAsked)},
        {"network", TextOf(kNetworkTexts,
                           controller ? controller->GetNetworkState() : NetworkState::NotStarted)},
        {"interstitial",
         TextOf(kAdTexts, controller ? controller->InterstitialState() : AdState::None)},
        {"rewarded", TextOf(kAdTexts, controller ? controller->RewardedState() : AdState::None)},
        {"mask", manager && manager->MaskShown()},
        {"removed", RecordManager::Instance().ForbiddenAds()}};
}

}  // namespace bingo
