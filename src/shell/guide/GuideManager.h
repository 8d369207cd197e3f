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
// No screen starts the walk-through: each step, the first of a file too, looks ten times a
// second whether its element is on screen and ready for a tap (active, its groups
// interactable, its button enabled, nothing over it), and shows itself then. So it begins on
// the first entry to the lobby, and a step file for the round begins when the round is on
// screen. A step's screen is the first copy of a template on its path
// ("UIRootNormal/GamePanel(Clone)"): while the player is away from it, the step waits for as
// long as that takes. Once its screen is open, or when its path names no screen the game can
// open (bad data, random bytes), an element that does not come within kTargetWaitSeconds ends
// the walk-through with a log line, for good. An element that is there but covered by a
// dialog is waited for without the mask, for as long as the dialog stays.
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
    // How long a step waits for its element on its open screen before the walk-through gives
    // up.
    static constexpr double kTargetWaitSeconds = 10;
    // How long the mask stays up while a step's element has not come yet.
    static constexpr double kMaskGraceSeconds = 1;

    // Reads the progress and the current step file (once, from the start-up).
    void Init();
    // Shows the next step's highlight, or moves on to the next step file (the first step of
    // which comes with a later call, on the next frame). Nothing once finished or while a step
    // is up.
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
    // A step is up, or being looked for.
    bool IsShowing() const { return !highlightPath_.empty(); }
    // The mask is up: a step is shown, or the next one is coming.
    bool MaskShown() const;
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

    // Where a step's element stands at one look.
    enum class Sight {
        Ready,         // on screen and ready for a tap
        Covered,       // there, but a tap would not reach it now
        ScreenClosed,  // its screen is not open: the player is elsewhere
        Missing,       // not there, though it could be
    };
    struct Look {
        Sight sight = Sight::Missing;
        rt::GameObject* target = nullptr;
    };

    rt::GameObject* RootCanvas();
    Look LookAt(const std::string& path);
    // The path's screen (the first copy of a template on it) is one the game can open, its
    // place is there, and it is not open.
    bool ScreenIsClosed(const std::string& path);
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
};

}  // namespace bingo
