// The panel stack. Every screen and dialog is a panel created from its kind's template; pushing
// pauses the panel below, popping runs the top's exit and then resumes the one below. Dialogs
// share one dimming mask placed directly beneath the newest dialog.
//
// The stack's own lines ("@ PushPanel type:", "error @ PushPanel type:", "@ PopPanel type:")
// go straight to the engine log, so they appear even with the logging facade off.
//
// One instance, in the registry. It holds checked handles to scene objects, so it must be reset
// together with the engine that owns them (tests reset the registry after the engine).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/KeyValuesUpdate.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"
#include "shell/UIPanelType.h"
#include "shell/UIParameter.h"

namespace rt {
class GameObject;
class RectTransform;
}  // namespace rt

namespace bingo {

class BasePanel;

class UIManager {
  public:
    // The one panel stack of the run.
    static UIManager& Instance();

    // Layer and template path of every kind (kind None has no entry).
    static const std::map<UIPanelType, UIParameter>& Dict_parameters();

    // The screen layers, found by scene object name and found again when gone; nullptr when
    // the scene has none.
    rt::GameObject* CanvasTransformNormal();
    rt::GameObject* CanvasTransformPopup();
    rt::GameObject* CanvasTransformFix();
    // The shared dialog mask, the child "UIMaskPanel" of the popup layer.
    rt::GameObject* MaskPanel();

    // The live panel of the kind, or a new one built from its template and left inactive off
    // the stack; nullptr for a kind without table entry, a missing template or a template
    // without panel component.
    BasePanel* LoadPanel(UIPanelType panelType);
    // Pauses the top, then enters the kind's panel on top of the stack. While the kind's panel
    // is still sliding away, the push waits and is carried out the moment that panel has left;
    // a kind that is on the stack and not leaving is refused.
    void PushPanel(UIPanelType panelType);
    // Pushes the kind, then runs `fill` (which sends the panel its content: a notice's words, an
    // award), also when no panel could be made. While the kind's panel is on the stack, leaving
    // or not, both wait behind it, so every content gets a panel of its own and they are shown
    // one after another.
    void PushPanelAndFill(UIPanelType panelType, std::function<void()> fill);
    // Starts the top panel's exit; the pop completes in DoPopPanel.
    void PopPanel();
    // Removes the top panel (OnExit) and resumes the one below.
    void DoPopPanel();
    // A panel's exit has ended: the pop completes when it is the top; a leaving panel that a
    // later push covered is taken out from under the panels above it, which stay as they are.
    // Anything else (a panel already removed by a clean) changes nothing.
    void FinishExit(const BasePanel& panel);
    // Empties the stack (before switching between the lobby and a round); the pushes that wait
    // belonged to the screens being left and are dropped.
    void CleanPanel();

    // Moves the mask, then the panel, to the end of their siblings.
    void SetPopupMask(rt::RectTransform* panelTransform);
    // Hides the mask.
    void CancelPopupMask();

    // A fresh, active copy of the kind's template under the popup layer; it is not a stack
    // member and closes itself.
    rt::GameObject* OpenPopup(UIPanelType panelType);
    // Opens the gift popup, which pays the (reward kind, amount) pair: kind 0 coins, else chips.
    void OpenReciveRewardPanel(FloatPair reward);

    // The panel in front, or nullptr.
    BasePanel* TopPanel() const;
    // The live panel of the kind (on the stack or loaded), or nullptr; creates none.
    BasePanel* FindPanel(UIPanelType panelType) const;
    // The stack from bottom to top by kind name, for the state dump.
    std::vector<std::string> PanelStackNames() const;

  private:
    struct StackEntry {
        UIPanelType type;
        rt::Ref<BasePanel> panel;
        bool leaving = false;  // its exit has started
    };

    // A push waiting for the kind's panel to leave the stack.
    struct WaitingPush {
        UIPanelType type;
        std::function<void()> fill;
    };

    // The live stack entry of the kind, or nullptr.
    const StackEntry* OnStack(UIPanelType panelType) const;
    // Whether a push of the kind is waiting.
    bool IsWaiting(UIPanelType panelType) const;
    // Keeps the push until the kind's panel has left.
    void Wait(UIPanelType panelType, std::function<void()> fill);
    // The push itself: pause the top, enter the panel (or log that there is none).
    void Enter(UIPanelType panelType);
    // Carries out, in order, the waiting pushes whose kind is no longer on the stack.
    void RunWaitingPushes();
    rt::GameObject* FindLayer(rt::ObjectHandle& held, const char* name);
    rt::GameObject* LayerOf(UIPanelStyle style);
    // OnExit of a panel taken off the stack, and its kind out of panelDict; true for a popup.
    bool ExitAndForget(const StackEntry& leaving);

    rt::ObjectHandle canvasNormal_;
    rt::ObjectHandle canvasPopup_;
    rt::ObjectHandle canvasFix_;
    rt::ObjectHandle maskPanel_;
    std::map<UIPanelType, rt::Ref<BasePanel>> panelDict;
    std::vector<StackEntry> panelStack;
    std::vector<WaitingPush> waiting_;
};

}  // namespace bingo
