#include "shell/guide/GuideManager.h"

#include <algorithm>

#include "common/Debuger.h"
#include "record/RecordManager.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/CanvasUpdate.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Selectable.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/UIElementList.h"
#include "shell/guide/GuideMask.h"
#include "shell/guide/GuideTapRelay.h"

namespace bingo {
namespace {

// A path as a log line can carry it: a step file may hold anything, even random bytes.
std::string Printable(std::string_view text) {
    constexpr size_t kMost = 120;
    std::string shown;
    for (const char c : text.substr(0, kMost)) {
        shown += c >= ' ' && c <= '~' ? c : '?';
    }
    if (text.size() > kMost) shown += "...";
    return shown;
}

}  // namespace

void GuideManager::Init() {
    rt::PrefStore& prefs = rt::Prefs();
    // The player's own progress wins; a new player begins where the progress file says.
    std::optional<std::string> text;
    if (prefs.HasKey(kProgressKey)) {
        text = prefs.GetString(kProgressKey);
    } else {
        text = GetEngine().GetResources().LoadText(std::string(GuideFile::kFolder) +
                                                   GuideFile::kProgressName);
    }
    const GuideFile::ProgressReading reading = GuideFile::ReadProgress(text);
    if (!reading.logLine.empty()) rt::Log::Warning(reading.logLine);
    if (!reading.progress) return;
    nowCsvFile = reading.progress->file;
    nowIndex = reading.progress->index;
    isFinish = reading.progress->finished;
    loaded_ = true;
    if (isFinish) return;
    LoadStepFile(nowCsvFile);
}

bool GuideManager::LoadStepFile(const std::string& name) {
    const std::optional<std::string> text =
        GetEngine().GetResources().LoadText(std::string(GuideFile::kFolder) + name);
    if (!text) {
        Finish("the step file " + name + " is missing");
        return false;
    }
    nameArray = GuideFile::ReadSteps(*text);
    return true;
}

void GuideManager::Next() {
    if (!loaded_ || isFinish || IsShowing()) return;
    // A file without (further) steps hands over to the next one at once.
    while (nowIndex >= static_cast<int32_t>(nameArray.size())) {
        HideMask();
        const std::optional<std::string> next = GuideFile::NextFileName(nowCsvFile);
        if (!next || !GetEngine().GetResources().Exists(std::string(GuideFile::kFolder) + *next)) {
            isFinish = true;
            Debuger::Log("finish");
            SaveProgress();
            return;
        }
        if (!LoadStepFile(*next)) return;
        nowCsvFile = *next;
        nowIndex = 0;
        SaveProgress();
        if (!nameArray.empty()) return;  // its first step comes with the next call
    }
    const GuideStep& step = nameArray[static_cast<size_t>(nowIndex)];
    highlightWords_ = step.words;
    ++nowIndex;
    ShowHightLight(step.path, false);
}

void GuideManager::ShowHightLight(const std::string& name, bool checkIsClone) {
    // A finished walk-through puts up no mask that no further step would take down.
    if (!loaded_ || isFinish) return;
    std::string path = name;
    if (const size_t slash = path.find('/'); checkIsClone && slash != std::string::npos) {
        path.insert(slash, "(Clone)");
    }
    RemoveHighlight();
    if (lookUp_) StopRoutine(lookUp_);
    highlightPath_ = path;
    lookUp_ = StartRoutine(LookUp(path));
}

rt::Routine GuideManager::LookUp(std::string path) {
    // Only the time without the element while it could be there counts: the player may be
    // away from its screen for as long as they like, and an element that is there but covered
    // (a dialog over its screen) is waited for as long as the dialog stays, without the mask,
    // so that the dialog can be used.
    double missing = 0;
    double absent = 0;
    // Ready at two looks in a row: a screen that has just come does its first frame's work
    // (a help card of its own over it) before its element is taken for ready.
    bool readyBefore = false;
    while (true) {
        const Look look = LookAt(path);
        const bool ready = look.sight == Sight::Ready;
        if (ready && readyBefore) {
            ShowMask();
            Highlight(*look.target);
            co_return;
        }
        readyBefore = ready;
        if (look.sight == Sight::Covered) {
            HideMask();
        } else if (look.sight != Sight::Ready) {
            if (look.sight == Sight::Missing) {
                if (missing >= kTargetWaitSeconds) {
                    Finish("no element " + Printable(path) + " to highlight");
                    co_return;
                }
                missing += kLookSeconds;
            }
            // The mask holds off stray taps while the next screen comes, but does not keep
            // a screen the step is not on from being used.
            if (absent >= kMaskGraceSeconds) HideMask();
            absent += kLookSeconds;
        }
        Debuger::Log("wait");
        co_await rt::WaitSeconds(kLookSeconds);
    }
}

GuideManager::Look GuideManager::LookAt(const std::string& path) {
    Look look;
    look.target = Find(path);
    if (look.target) {
        look.sight = IsReadyForTap(*look.target) && IsUncovered(*look.target) ? Sight::Ready
                                                                              : Sight::Covered;
    } else if (ScreenIsClosed(path)) {
        look.sight = Sight::ScreenClosed;
    }
    return look;
}

bool GuideManager::ScreenIsClosed(const std::string& path) {
    static constexpr std::string_view kClone = "(Clone)";
    const size_t clone = path.find(kClone);
    if (clone == std::string::npos) return false;
    const size_t end = clone + kClone.size();
    if (end < path.size() && path[end] != '/') return false;
    const size_t slash = path.rfind('/', clone);
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string name = path.substr(nameStart, clone - nameStart);
    if (name.empty() || !GetEngine().GetTemplates().HasRootName(name)) return false;
    if (slash != std::string::npos && !Find(path.substr(0, slash))) return false;
    return !Find(path.substr(0, end));
}

rt::GameObject* GuideManager::RootCanvas() {
    if (rt::GameObject* held = transCanvas.Get()) return held;
    rt::GameObject* canvas = GetEngine().GetScene().Find(kRootCanvasName);
    if (canvas) transCanvas = canvas->Handle();
    return canvas;
}

rt::GameObject* GuideManager::Find(const std::string& name) {
    rt::GameObject* canvas = RootCanvas();
    if (!canvas || name.empty()) return nullptr;
    rt::GameObject* found = canvas->Find(name);
    return found && found->ActiveInHierarchy() && !found->IsBeingDestroyed() ? found : nullptr;
}

bool GuideManager::IsReadyForTap(const rt::GameObject& object) {
    for (const rt::GameObject* o = &object; o; o = o->Parent()) {
        const rt::CanvasGroup* group = o->GetComponent<rt::CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        if (!group->Interactable() || !group->BlocksRaycasts()) return false;
        if (group->IgnoreParentGroups()) break;
    }
    const rt::Selectable* selectable = object.GetComponent<rt::Selectable>();
    return !selectable || selectable->IsInteractable();
}

bool GuideManager::IsUncovered(rt::GameObject& object) {
    const auto within = [](const rt::GameObject* o, const rt::GameObject* root) {
        for (; o; o = o->Parent()) {
            if (o == root) return true;
        }
        return false;
    };
    // What a finger at its centre would hit, the mask left out.
    rt::EventSystem& events = GetEngine().Events();
    const rt::GameObject* mask = transMask.Get();
    const rt::GameObject* top = nullptr;
    bool hittable = false;
    for (const rt::GameObject* hit : events.RaycastAll(events.CanvasCenterOf(object))) {
        if (mask && within(hit, mask)) continue;
        if (!top) top = hit;
        hittable = hittable || within(hit, &object);
    }
    // An element that takes no taps itself cannot be told covered; it gets a face when lifted.
    return !hittable || within(top, &object);
}

rt::GameObject* GuideManager::ShowMask() {
    rt::GameObject* mask = transMask.Get();
    if (!mask) {
        rt::GameObject* canvas = RootCanvas();
        if (!canvas) return nullptr;
        mask = GetEngine().GetTemplates().Instantiate(GetEngine().GetScene(), kMaskName, canvas);
        if (!mask) return nullptr;
        mask->SetName(kMaskName);
        transMask = mask->Handle();
        nameGoDir[kMaskName] = transMask;
    }
    mask->SetActive(true);
    mask->SetAsLastSibling();
    return mask;
}

bool GuideManager::MaskShown() const {
    const rt::GameObject* mask = transMask.Get();
    return mask && mask->ActiveInHierarchy();
}

void GuideManager::HideMask() {
    if (rt::GameObject* mask = transMask.Get()) mask->SetActive(false);
}

void GuideManager::Highlight(rt::GameObject& target) {
    lift_ = {};
    lift_.target = target.Handle();
    // Its own layer, drawn above the mask, that takes taps.
    rt::Canvas* canvas = target.GetComponent<rt::Canvas>();
    if (canvas) {
        lift_.hadOverrideSorting = canvas->OverrideSorting();
        lift_.oldSortingOrder = canvas->SortingOrder();
    } else {
        canvas = &target.AddComponent<rt::Canvas>();
        lift_.addedCanvas = true;
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(1);
    lift_.canvas = rt::Ref<rt::Canvas>(canvas);
    if (!target.GetComponent<rt::GraphicRaycaster>()) {
        lift_.addedRaycaster = rt::Ref<rt::Behaviour>(&target.AddComponent<rt::GraphicRaycaster>());
    }
    // An element that shows something but takes no taps gets a clear face, so the tap on it
    // reaches it rather than the mask.
    if (const rt::Graphic* own = target.GetComponent<rt::Graphic>();
        !own || !own->RaycastTarget()) {
        rt::Image& surface = target.AddComponent<rt::Image>();
        surface.SetColor(rt::Color::Clear());
        lift_.addedSurface = rt::Ref<rt::Behaviour>(&surface);
    }
    GuideTapRelay& relay = target.AddComponent<GuideTapRelay>();
    const rt::Ref<GuideManager> self(this);
    relay.onPointerClick = [self](rt::GameObject& tapped) {
        if (GuideManager* guide = self.Get()) guide->CancelHightLight(tapped);
    };
    lift_.relay = rt::Ref<GuideTapRelay>(&relay);
    PlaceDecorations();
}

void GuideManager::RemoveHighlight() {
    rt::Scene& scene = GetEngine().GetScene();
    if (rt::Canvas* canvas = lift_.canvas.Get()) {
        canvas->SetOverrideSorting(lift_.hadOverrideSorting);
        canvas->SetSortingOrder(lift_.oldSortingOrder);
        if (lift_.addedCanvas) scene.Destroy(*canvas);
    }
    if (rt::Behaviour* raycaster = lift_.addedRaycaster.Get()) scene.Destroy(*raycaster);
    if (rt::Behaviour* surface = lift_.addedSurface.Get()) {
        surface->SetEnabled(false);
        scene.Destroy(*surface);
    }
    if (GuideTapRelay* relay = lift_.relay.Get()) {
        relay->onPointerClick = nullptr;
        scene.Destroy(*relay);
    }
    lift_ = {};
}

void GuideManager::CancelHightLight(rt::GameObject& go) {
    // The element's own handlers have run (a button may have covered its screen with the next
    // one): the tap counts, since a highlight is only up while the element takes taps.
    if (&go != lift_.target.Get()) return;
    RemoveHighlight();
    highlightPath_.clear();
    Next();
}

void GuideManager::Finish(const std::string& why) {
    rt::Log::Warning("guide: " + why + "; the tutorial ends here");
    if (lookUp_) StopRoutine(lookUp_);
    lookUp_ = {};
    RemoveHighlight();
    HideMask();
    highlightPath_.clear();
    isFinish = true;
    nameArray.clear();
    nowIndex = 0;
    SaveProgress();
}

void GuideManager::SaveProgress() {
    // The start of the current file: a restart comes back to the lobby, not to where a file's
    // later steps wait.
    rt::Prefs().SetString(kProgressKey, GuideFile::WriteProgress({nowCsvFile, 0, isFinish}));
    RecordManager::Instance().RequestWriteConfig();
}

void GuideManager::PlaceDecorations() {
    rt::GameObject* target = lift_.target.Get();
    rt::GameObject* mask = transMask.Get();
    GuideMask* decorations = mask ? mask->GetComponent<GuideMask>() : nullptr;
    if (!target || !decorations) return;
    // Where things stand this frame, as they will be drawn (the canvas may have been resized).
    rt::Engine& engine = GetEngine();
    rt::UpdateCanvases(engine.GetScene(), engine.GetBackend().Renderer(), roles_);
    const rt::RectTransform& placed = target->Transform();
    decorations->Point(rt::CanvasBounds(placed.WorldMatrix(), placed.LocalRect()), highlightWords_);
}

void GuideManager::Update() {
    if (!loaded_ || isFinish) return;
    if (IsShowing()) {
        if (lift_.target == rt::ObjectHandle()) return;  // still looking for the element
        const rt::GameObject* target = lift_.target.Get();
        if (target && target->ActiveInHierarchy() && !target->IsBeingDestroyed() &&
            IsReadyForTap(*target)) {
            PlaceDecorations();  // it may move (a strip, a dialog sliding in)
        } else {
            // Its screen went away or was covered without the tap: the step waits for the
            // element again.
            ShowHightLight(std::string(highlightPath_), false);
        }
        return;
    }
    // Between steps: the next one looks for its element (a new file's first, on the frame
    // after the file was read).
    Next();
}

}  // namespace bingo
