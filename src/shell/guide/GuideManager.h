// The tutorial: a walk-through that lifts one screen element at a time above a dark mask, with
// a ring, a pointing hand and the step's words around it, and goes on when the player taps
// that element (the mask takes every other tap). The steps are data (GuideFile.h): step files
// name the elements by their path below the root canvas "Canvas", one per line.
//
// Where to begin comes from the preference "GuideProgress" (the same line as the progress
// file), or for a new player from the progress file "GuideFile/GuideProgress". It is kept at
// the start of the current step file, since a restart brings the player back to the lobby:
// a walk-through cut short by a restart takes up its current file again from its first step,
// and one that is finished never comes back.
//
// No screen starts the walk-through: while it waits between steps, it looks a few times a
// second whether the element of its next step is on screen and ready for a tap (active, its
// groups interactable, its button enabled, nothing over it), and shows that step then. So it begins
// on the first entry to the lobby, and a step file for the round begins when the round is on
// screen. A step whose element never comes is bad data: after kTargetWaitSeconds without it the
// walk-through ends with a log line. An element that is there but covered by a dialog is
// waited for without the mask, for as long as the dialog stays.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/SingletonComponent.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Routine.h"
#include "runtime/ui/ComponentRoles.h"
#include "shell/guide/GuideFile.h"

namespace rt {
class Canvas;
class GameObject;
}  // namespace rt

namespace bingo {

class GuideTapRelay;

class GuideManager : public SingletonComponent<GuideManager> {
  public:
    static constexpr const char* kProgressKey = "GuideProgress";
    // The mask's template, and the name the manager remembers it by.
    static constexpr const char* kMaskName = "GuideMaskPanel";
    static constexpr const char* kRootCanvasName = "Canvas";
    // How often a step looks for its element.
    static constexpr double kLookSeconds = 0.1;
    // How long a shown step waits for its element before the walk-through gives up.
    static constexpr double kTargetWaitSeconds = 10;
    // How long the mask stays up while a step's element has not come yet.
    static constexpr double kMaskGraceSeconds = 1;
    // How often the walk-through, between steps, looks for the element of its next step.
    static constexpr double kIdleLookSeconds = 0.25;

    // Reads the progress and the current step file (once, from the start-up).
    void Init();
    // Shows the next step's highlight, or moves on to the next step file (the first step of
    // which comes with a later call). Nothing once finished or while a step is up.
    void Next();
    // Highlights the element at the path below the root canvas; with checkIsClone, "(Clone)"
    // goes before the path's first "/" (the name a copy of a template has). Nothing unless the
    // walk-through is loaded and not finished.
    void ShowHightLight(const std::string& name, bool checkIsClone);
    // The tap on the highlighted element: the highlight goes, the walk-through steps on.
    void CancelHightLight(rt::GameObject& go);
    // The active element at the path below the root canvas, or nullptr.
    rt::GameObject* Find(const std::string& name);
    // The mask, made from its template the first time, drawn above everything else.
    rt::GameObject* ShowMask();

    bool IsLoaded() const { return loaded_; }
    bool IsFinish() const { return isFinish; }
    // A step is up, or being looked for: the mask covers the screen.
    bool IsShowing() const { return !highlightPath_.empty(); }
    const std::string& NowCsvFile() const { return nowCsvFile; }
    int32_t NowIndex() const { return nowIndex; }
    const std::vector<GuideStep>& NameArray() const { return nameArray; }
    // The element highlighted now, or nullptr.
    rt::GameObject* Highlighted() const { return lift_.target.Get(); }

  protected:
    void Update() override;

  private:
    // What a highlight added to its element, so that removing it takes away only that.
    struct Lift {
        rt::ObjectHandle target;
        rt::Ref<rt::Canvas> canvas;
        bool addedCanvas = false;
        bool hadOverrideSorting = false;
        int oldSortingOrder = 0;
        rt::Ref<rt::Behaviour> addedRaycaster;
        rt::Ref<rt::Behaviour> addedSurface;  // a clear face for an element that takes no taps
        rt::Ref<GuideTapRelay> relay;
    };

    rt::GameObject* RootCanvas();
    // Loads a step file; false (finished, logged) when there is none of that name.
    bool LoadStepFile(const std::string& name);
    rt::Routine LookUp(std::string path);
    void Highlight(rt::GameObject& target);
    void RemoveHighlight();
    void HideMask();
    void PlaceDecorations();
    void Finish(const std::string& why);
    void SaveProgress();
    // The element is on screen and a tap on it would reach it: active, its groups
    // interactable, its button enabled.
    static bool IsReadyForTap(const rt::GameObject& object);
    // Nothing lies over the element's centre (a dialog, an overlay), the mask apart.
    bool IsUncovered(rt::GameObject& object);

    std::string nowCsvFile;
    int32_t nowIndex = 0;
    bool isFinish = false;
    std::vector<GuideStep> nameArray;
    rt::ObjectHandle transCanvas;
    rt::ObjectHandle transMask;
    std::map<std::string, rt::ObjectHandle> nameGoDir;

    bool loaded_ = false;
    std::string highlightPath_;  // the step that is up or looked for ("" between steps)
    std::string highlightWords_;
    rt::RoutineHandle lookUp_;
    Lift lift_;
    rt::ComponentRoles roles_;
    double idleLookAt_ = 0;
};

}  // namespace bingo
