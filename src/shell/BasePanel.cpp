#include "shell/BasePanel.h"

#include "common/MessageCenter.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/CanvasGroup.h"
#include "shell/UIManager.h"

namespace bingo {

void BasePanel::Init(UIPanelType panelType) {
    _panelType = panelType;
    const auto& table = UIManager::Dict_parameters();
    const auto entry = table.find(panelType);
    // A kind missing from the table gets default parameters instead of failing.
    _parameter = entry == table.end() ? UIParameter{} : entry->second;
}

void BasePanel::OnEnter() {}

void BasePanel::OnPause() {
    beenPause_ = true;
}

void BasePanel::OnResume() {
    beenPause_ = false;
}

void BasePanel::OnExit() {
    rt::GameObject& object = GetGameObject();
    object.SetActive(false);
    object.GetScene().Destroy(object);
    // What only this screen showed is not kept for a later one.
    if (rt::Engine* engine = rt::Engine::Current())
        engine->GetResources().ReleaseUnusedPicturesSoon();
}

// Without an animation, start and finish fall into one call. An override must see to it that
// OnExitAnimDidFinish runs later, or the pop stays open.
void BasePanel::OnExitAnimDidStart() {
    OnExitAnimDidFinish();
}

void BasePanel::OnExitAnimDidFinish() {
    // Only this panel leaves: a late completion (after a clean removed it) pops nothing, and a
    // panel pushed over it meanwhile stays.
    UIManager::Instance().FinishExit(*this);
}

rt::CanvasGroup* BasePanel::InputGroup() {
    // The reference yields null on first use or once the group is gone, and the lookup then runs
    // again.
    if (rt::CanvasGroup* held = canvasGroup_.Get()) return held;
    rt::GameObject& object = GetGameObject();
    rt::CanvasGroup* group = object.GetComponent<rt::CanvasGroup>();
    if (!group) group = &object.AddComponent<rt::CanvasGroup>();
    canvasGroup_ = rt::Ref<rt::CanvasGroup>(group);
    return group;
}

void BasePanel::SendMessage(const std::string& strMsgType, const std::string& strSmallClassType,
                            MessageValue objMsgContent) {
    MessageCenter::SendMessage(strMsgType,
                               KeyValuesUpdate(strSmallClassType, std::move(objMsgContent)));
}

}  // namespace bingo
