/*
 * Runs the screens and dialogs as a stack: a push pauses the panel on top, loads or reuses the new
 * one, puts it in its layer and enters it. Leaving takes two steps: PopPanel marks the top as
 * leaving and starts its exit animation, then FinishExit or DoPopPanel takes the entry off and
 * resumes what lies beneath. panelDict holds one panel of a kind, so a push for a kind that is
 * still leaving goes to waiting_ and runs after a removal. References to panels and layers are
 * weak and are tested before use, because the objects can be destroyed from elsewhere.
 */
#include "shell/UIManager.h"

#include <algorithm>

#include "record/RecordManager.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Registry.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"
#include "shell/BasePanel.h"
#include "shell/IRewardPopup.h"

namespace bingo {
namespace {

// Layers and mask are found by these names in the scene, so the objects there must carry exactly
// the same ones.
constexpr const char* kLayerNormal = "UIRootNormal";
constexpr const char* kLayerPopup = "UIRootPopup";
constexpr const char* kLayerFix = "UIRootFix";
constexpr const char* kMaskName = "UIMaskPanel";

// A panel counts as gone once its object is gone or about to be destroyed.
BasePanel* Live(const rt::Ref<BasePanel>& ref) {
    BasePanel* panel = ref.Get();
    return panel && !panel->GetGameObject().IsBeingDestroyed() ? panel : nullptr;
}

bool IsGone(const rt::ObjectHandle& handle) {
    const rt::GameObject* object = handle.Get();
    return !object || object->IsBeingDestroyed();
}

}  // namespace

UIManager& UIManager::Instance() {
    return rt::Registry::Global().Get<UIManager>();
}

const std::map<UIPanelType, UIParameter>& UIManager::Dict_parameters() {
    using T = UIPanelType;
    constexpr auto Normal = UIPanelStyle::Normal;
    constexpr auto Popup = UIPanelStyle::Popup;
    constexpr auto Fix = UIPanelStyle::Fix;
    // Built once, on first use. A kind without an entry cannot be opened: LoadPanel and OpenPopup
    // return nullptr for it. The style decides the layer.
    static const std::map<UIPanelType, UIParameter> table = {
        {T::Loading, {Normal, "Prefabs/LoadingPanel"}},
        {T::Lobby, {Normal, "Prefabs/LobbyPanel"}},
        {T::Head, {Popup, "Prefabs/HeadPanel"}},
        {T::UserName, {Popup, "Prefabs/UserNamePanel"}},
        {T::CoinShop, {Popup, "Prefabs/CoinShopPanel"}},
        {T::ChipsShop, {Popup, "Prefabs/ChipsShopPanel"}},
        {T::KeysShop, {Popup, "Prefabs/KeysShopPanel"}},
        {T::Setting, {Popup, "Prefabs/SettingPanel"}},
        {T::Convert, {Popup, "Prefabs/ConvertPanel"}},
        {T::Upgrade, {Popup, "Prefabs/UpgradePanel"}},
        {T::Bet, {Popup, "Prefabs/BetPanel"}},
        {T::Powerups, {Popup, "Prefabs/PowerupsPanel"}},
        {T::SkinShop, {Popup, "Prefabs/SkinShopPanel"}},
        {T::Achievement, {Popup, "Prefabs/AchievementPanel"}},
        {T::Ranking, {Popup, "Prefabs/RankingPanel"}},
        {T::EarnChips, {Popup, "Prefabs/EarnChipsPanel"}},
        {T::ReceivePanel, {Popup, "Prefabs/ReceiveChipsPanel"}},
        {T::Game, {Normal, "Prefabs/GamePanel"}},
        {T::Option, {Popup, "Prefabs/OptionPanel"}},
        {T::Summary, {Popup, "Prefabs/SummaryPanel"}},
        {T::SmashEgg, {Popup, "Prefabs/SmashEggPanel"}},
        {T::FulfilTask, {Popup, "Prefabs/FulfilTaskPanel"}},
        {T::Quit, {Popup, "Prefabs/QuitPanel"}},
        {T::AwardRank, {Popup, "Prefabs/AwardRankPanel"}},
        {T::AwardTask, {Popup, "Prefabs/AwardTaskPanel"}},
        {T::AwardJackpot, {Popup, "Prefabs/AwardJackpotPanel"}},
        {T::AwardPuzzles, {Popup, "Prefabs/AwardPuzzlesPanel"}},
        {T::FadeTransition, {Fix, "Prefabs/FadeTransitionPanel"}},
        {T::MsgBox, {Popup, "Prefabs/MsgBoxPanel"}},
        {T::ToMarket, {Popup, "Prefabs/RatePanel"}},
    };
    return table;
}

// ---- layers and mask --------------------------------------------------------------------------

rt::GameObject* UIManager::FindLayer(rt::ObjectHandle& held, const char* name) {
    // The name search runs only when the held layer is gone, so after a change of scene the first
    // call finds the new layer.
    if (!IsGone(held)) return held.Get();
    held = {};
    rt::Engine* engine = rt::Engine::Current();
    if (!engine) return nullptr;
    rt::GameObject* found = engine->GetScene().Find(name);
    if (found) held = found->Handle();
    return found;
}

rt::GameObject* UIManager::CanvasTransformNormal() {
    return FindLayer(canvasNormal_, kLayerNormal);
}

rt::GameObject* UIManager::CanvasTransformPopup() {
    return FindLayer(canvasPopup_, kLayerPopup);
}

rt::GameObject* UIManager::CanvasTransformFix() {
    return FindLayer(canvasFix_, kLayerFix);
}

rt::GameObject* UIManager::MaskPanel() {
    // The popup layer is looked up every time: a new layer brings its own mask.
    rt::GameObject* popup = CanvasTransformPopup();
    if (!popup) return nullptr;
    rt::GameObject* held = maskPanel_.Get();
    // The parent is compared too: a mask that still lives under another layer would be shown in
    // the wrong place.
    if (held && !held->IsBeingDestroyed() && held->Parent() == popup) return held;
    rt::GameObject* found = popup->Find(kMaskName);
    maskPanel_ = found ? found->Handle() : rt::ObjectHandle{};
    return found;
}

rt::GameObject* UIManager::LayerOf(UIPanelStyle style) {
    switch (style) {
        case UIPanelStyle::Normal:
            return CanvasTransformNormal();
        case UIPanelStyle::Popup:
            return CanvasTransformPopup();
        case UIPanelStyle::Fix:
            return CanvasTransformFix();
        case UIPanelStyle::None:
            // Without a layer, Enter leaves the panel where the template put it.
            break;
    }
    return nullptr;
}

void UIManager::SetPopupMask(rt::RectTransform* panelTransform) {
    rt::GameObject* mask = MaskPanel();
    if (!mask || !panelTransform) return;
    if (!mask->ActiveSelf()) mask->SetActive(true);
    // The order of the two moves puts the mask directly beneath the panel and over the other
    // popups. From mask, A, B, a call for A gives first A, B, mask and then B, mask, A.
    mask->SetAsLastSibling();
    panelTransform->Owner().SetAsLastSibling();
}

void UIManager::CancelPopupMask() {
    rt::GameObject* mask = MaskPanel();
    if (mask && mask->ActiveSelf()) mask->SetActive(false);
}

// ---- the stack --------------------------------------------------------------------------------

BasePanel* UIManager::LoadPanel(UIPanelType panelType) {
    if (auto it = panelDict.find(panelType); it != panelDict.end()) {
        // A live panel of this kind is used again; an entry whose object is gone is removed so
        // that a new panel can take its place.
        if (BasePanel* live = Live(it->second)) return live;
        panelDict.erase(it);
    }
    const auto& table = Dict_parameters();
    const auto entry = table.find(panelType);
    if (entry == table.end() || entry->second.path.empty()) return nullptr;
    rt::Engine* engine = rt::Engine::Current();
    // Asking first keeps a missing template to the stack's own error line.
    if (!engine || !engine->GetTemplates().Has(entry->second.path)) return nullptr;
    rt::Scene& scene = engine->GetScene();
    rt::GameObject* object = engine->GetTemplates().Instantiate(scene, entry->second.path);
    if (!object) return nullptr;
    auto* panel = object->GetComponent<BasePanel>();
    if (!panel) {
        // An object without a BasePanel cannot be managed here, so it is destroyed and does not
        // stay behind in the scene.
        scene.Destroy(*object);
        return nullptr;
    }
    panel->Init(panelType);
    panelDict[panelType] = rt::Ref<BasePanel>(panel);
    // Stays hidden until Enter has use for it.
    object->SetActive(false);
    return panel;
}

// Entries whose panel is gone are passed over, so they do not block a new push. The pointer leads
// into panelStack and is good only until the stack changes.
const UIManager::StackEntry* UIManager::OnStack(UIPanelType panelType) const {
    const auto found = std::find_if(panelStack.begin(), panelStack.end(), [&](const auto& e) {
        return e.type == panelType && Live(e.panel);
    });
    return found == panelStack.end() ? nullptr : &*found;
}

// Lets new content line up behind earlier content of its kind even while that kind is off the
// stack and its waiting push has not yet run, as during OnResume in DoPopPanel.
bool UIManager::IsWaiting(UIPanelType panelType) const {
    return std::any_of(waiting_.begin(), waiting_.end(),
                       [&](const WaitingPush& push) { return push.type == panelType; });
}

void UIManager::Wait(UIPanelType panelType, std::function<void()> fill) {
    rt::Log::Info("@ PushPanel type:" + UIPanelTypeName(panelType) +
                  " waits until the one on the stack has left");
    // fill may be empty, as it is from PushPanel; RunWaitingPushes tests it before the call.
    waiting_.push_back({panelType, std::move(fill)});
}

void UIManager::PushPanel(UIPanelType panelType) {
    // Entering the one live panel of a kind twice would corrupt the stack; one that is sliding
    // away is gone in a moment, and the push follows it.
    if (const StackEntry* open = OnStack(panelType)) {
        if (open->leaving) {
            Wait(panelType, {});
        } else {
            rt::Log::Error("error @ PushPanel type:" + UIPanelTypeName(panelType) +
                           " is already on the stack");
        }
        return;
    }
    Enter(panelType);
}

void UIManager::PushPanelAndFill(UIPanelType panelType, std::function<void()> fill) {
    // Filling the panel that is open would write over what it shows, and a leaving one no
    // longer listens: the content waits for a panel of its own.
    if (OnStack(panelType) || IsWaiting(panelType)) {
        Wait(panelType, std::move(fill));
        return;
    }
    Enter(panelType);
    // Sent even when no panel could be made, as a push followed by its message always was.
    if (fill) fill();
}

void UIManager::Enter(UIPanelType panelType) {
    const std::string name = UIPanelTypeName(panelType);
    if (!panelStack.empty()) {
        if (BasePanel* top = Live(panelStack.back().panel)) top->OnPause();
    }
    BasePanel* panel = LoadPanel(panelType);
    if (!panel) {
        rt::Log::Error("error @ PushPanel type:" + name);
        return;
    }
    rt::GameObject& object = panel->GetGameObject();
    object.SetActive(true);
    // Must come before SetPopupMask, which orders the panel among its siblings in the popup layer.
    if (rt::GameObject* layer = LayerOf(panel->Parameter().style)) object.SetParent(layer);
    panel->OnEnter();
    if (panel->Parameter().IsNeedMask()) SetPopupMask(&object.Transform());
    // The entry is added after OnEnter, so during OnEnter TopPanel() still gives the panel
    // beneath.
    panelStack.push_back({panelType, rt::Ref<BasePanel>(panel)});
    rt::Log::Info("@ PushPanel type:" + name);
    // Every change of screen is a moment the preferences reach the disk.
    RecordManager::Instance().RequestWriteConfig();
}

void UIManager::RunWaitingPushes() {
    for (;;) {
        // The list may grow while a push is carried out (a panel's entry shows a notice).
        const auto next = std::find_if(waiting_.begin(), waiting_.end(),
                                       [&](const auto& push) { return !OnStack(push.type); });
        if (next == waiting_.end()) return;
        // Moved out and erased before Enter, because Enter and fill can add to waiting_, which may
        // make next invalid; an entry left in the list could also run twice.
        WaitingPush push = std::move(*next);
        waiting_.erase(next);
        Enter(push.type);
        if (push.fill) push.fill();
    }
}

void UIManager::PopPanel() {
    if (panelStack.empty()) return;
    BasePanel* top = Live(panelStack.back().panel);
    if (!top) return;
    rt::Log::Info("@ PopPanel type:" + UIPanelTypeName(panelStack.back().type));
    // Set before the animation starts, so that a push made during it already sees the panel as
    // leaving and waits. FinishExit also needs the mark to find a panel that has been covered.
    panelStack.back().leaving = true;
    top->OnExitAnimDidStart();
}

// Ends a panel already taken off the stack and returns whether it used the mask; the caller
// decides what happens to the mask. A panel that is gone gives false.
bool UIManager::ExitAndForget(const StackEntry& leaving) {
    // Every change of screen is a moment the preferences reach the disk.
    RecordManager::Instance().RequestWriteConfig();
    bool wasPopup = false;
    if (BasePanel* panel = Live(leaving.panel)) {
        // Read before OnExit, which may destroy the panel.
        wasPopup = panel->Parameter().IsNeedMask();
        panel->OnExit();
    }
    // The kind alone is not enough: if a newer panel of the same kind has taken the entry, it must
    // stay.
    if (auto it = panelDict.find(leaving.type);
        it != panelDict.end() && it->second == leaving.panel) {
        panelDict.erase(it);
    }
    return wasPopup;
}

void UIManager::DoPopPanel() {
    if (panelStack.empty()) return;
    // A copy, since pop_back destroys the entry. The stack is shortened before OnExit, so code
    // running there already sees the panel beneath as the top.
    const StackEntry leaving = panelStack.back();
    panelStack.pop_back();
    // The mask is put away first and brought back below if the next panel needs it. Popup over
    // popup ends with the mask under the lower one; popup over a normal screen ends without it.
    if (ExitAndForget(leaving)) CancelPopupMask();
    if (!panelStack.empty()) {
        if (BasePanel* top = Live(panelStack.back().panel)) {
            top->OnResume();
            if (top->Parameter().IsNeedMask()) SetPopupMask(&top->GetGameObject().Transform());
        }
    }
    // Comes after OnResume, so a waiting panel that enters now pauses the resumed one in the usual
    // way.
    RunWaitingPushes();
}

void UIManager::FinishExit(const BasePanel& panel) {
    // The usual case: nothing was pushed during the exit, so the panel beneath is resumed too.
    if (TopPanel() == &panel) {
        DoPopPanel();
        return;
    }
    // A dialog pushed while this one slid out covers it; left on the stack, it would stay
    // there for good, invisible, with the panels beneath it paused.
    const auto covered = std::find_if(panelStack.begin(), panelStack.end(), [&](const auto& e) {
        return e.leaving && e.panel.Get() == &panel;
    });
    // A panel that is not marked as leaving, or has already been removed, changes nothing here.
    if (covered == panelStack.end()) return;
    // Copied because erase destroys the entry that covered points to. Nothing is resumed
    // afterwards, since the panel in front is still the top.
    const StackEntry leaving = *covered;
    panelStack.erase(covered);
    // The mask stays beneath the panel in front.
    ExitAndForget(leaving);
    RunWaitingPushes();
}

void UIManager::CleanPanel() {
    for (const WaitingPush& push : waiting_) {
        rt::Log::Info("@ PushPanel type:" + UIPanelTypeName(push.type) +
                      " dropped with the screens it waited on");
    }
    // Emptied before the loop: DoPopPanel runs the waiting pushes, which would open new panels
    // while the old ones are being cleared.
    waiting_.clear();
    while (!panelStack.empty()) {
        // The exit is started and finished in one go, without waiting for the animation.
        // DoPopPanel also removes an entry whose panel is gone, where PopPanel returns early, so
        // the loop gets past it.
        PopPanel();
        DoPopPanel();
    }
}

// Opens a popup outside the stack: it is in neither panelStack nor panelDict, nothing is paused,
// no mask is set, and several of one kind can be open together.
rt::GameObject* UIManager::OpenPopup(UIPanelType panelType) {
    const auto& table = Dict_parameters();
    const auto entry = table.find(panelType);
    if (entry == table.end() || entry->second.path.empty()) return nullptr;
    rt::Engine* engine = rt::Engine::Current();
    if (!engine) return nullptr;
    rt::GameObject* object = engine->GetTemplates().Instantiate(
        engine->GetScene(), entry->second.path, CanvasTransformPopup());
    if (object) object->SetActive(true);
    return object;
}

void UIManager::OpenReciveRewardPanel(FloatPair reward) {
    rt::GameObject* popup = OpenPopup(UIPanelType::ReceivePanel);
    if (!popup) return;
    // Asked for by interface, so this code need not know the popup's class; without one, the popup
    // stays open as the template made it.
    if (auto* gift = popup->GetComponent<IRewardPopup>()) {
        gift->InitRewardPanel(reward.x, reward.y);
    }
}

BasePanel* UIManager::TopPanel() const {
    // An empty stack and a top panel that is gone both give nullptr.
    return panelStack.empty() ? nullptr : Live(panelStack.back().panel);
}

BasePanel* UIManager::FindPanel(UIPanelType panelType) const {
    const auto found = panelDict.find(panelType);
    // Looks in panelDict and not on the stack, so a panel that is still sliding away is found as
    // well.
    return found == panelDict.end() ? nullptr : Live(found->second);
}

std::vector<std::string> UIManager::PanelStackNames() const {
    std::vector<std::string> names;
    names.reserve(panelStack.size());
    // Listed from the bottom up, with leaving panels and those already gone included.
    for (const auto& entry : panelStack) names.push_back(UIPanelTypeName(entry.type));
    return names;
}

}  // namespace bingo
