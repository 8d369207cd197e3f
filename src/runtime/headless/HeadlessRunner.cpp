#include "runtime/headless/HeadlessRunner.h"

#include <cmath>
#include <ostream>
#include <sstream>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Scene.h"
#include "runtime/headless/DiskFaults.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/ExecuteEvents.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Selectable.h"
#include "runtime/ui/TappablePaths.h"
#include "runtime/ui/Text.h"

namespace rt {
namespace {

// How many matching paths an ambiguity message lists.
constexpr size_t kListedMatches = 5;

}  // namespace

std::unique_ptr<HeadlessRunner> HeadlessRunner::Create(Options options, std::string* whyNot) {
    auto backend = HeadlessBackend::Create(whyNot);
    if (!backend) return nullptr;
    return std::unique_ptr<HeadlessRunner>(
        new HeadlessRunner(std::move(backend), std::move(options)));
}

HeadlessRunner::HeadlessRunner(std::unique_ptr<HeadlessBackend> backend, Options options)
    : backend_(std::move(backend)),
      wallClock_(std::make_shared<WallClock>(WallClock{SystemLocalNow(), 0})),
      options_(std::move(options)),
      engine_(std::make_unique<Engine>(*backend_, options_.assetRoot)) {
    Clock& clock = engine_->GetClock();
    const double startedAt = clock.RealtimeSinceStartup();
    clock.SetWallClock([state = wallClock_, &clock, startedAt] {
        const double seconds = clock.RealtimeSinceStartup() - startedAt + state->shiftSeconds;
        WallTime now = state->start;
        now.unixMicros += std::llround(seconds * 1e6);
        return now;
    });
    AddCommand(DiskFaults::Command());
    if (options_.boot) options_.boot(*engine_);
}

HeadlessRunner::~HeadlessRunner() = default;

void HeadlessRunner::Step() {
    // The frame length is fixed, not measured, so a script gives the same time steps on a slow
    // machine as on a fast one.
    engine_->RunFrame(kFrameSeconds, false);
}

void HeadlessRunner::Wait(double seconds) {
    // Rounds to the nearest whole frame: less than half a frame plays none, and a negative time
    // counts as zero.
    const auto frames = std::llround(std::max(0.0, seconds) / kFrameSeconds);
    // Once the game has quit no frame follows, as in the window.
    for (long long i = 0; i < frames && !engine_->QuitRequested(); ++i) Step();
}

// Down and Up go into separate frames, so the press lasts from one frame to the next. If the game
// quits on the press, the release is never sent.
void HeadlessRunner::TapCanvas(Vec2 canvas) {
    engine_->Input().pointer.push_back({PointerEvent::Type::Down, canvas, 0});
    Step();
    if (engine_->QuitRequested()) return;
    engine_->Input().pointer.push_back({PointerEvent::Type::Up, canvas, 0});
    Step();
}

bool HeadlessRunner::Tap(std::string_view pathOrTail, std::string* whyNot) {
    const std::vector<GameObject*> matches = engine_->GetScene().FindByPathTail(pathOrTail);
    if (matches.empty()) {
        *whyNot = "no active object has the path \"" + ShortForMessage(pathOrTail) + "\"";
        return false;
    }
    if (matches.size() > 1) {
        // Appended piece by piece: GCC 12 warns falsely on a long chain of + in release builds.
        std::ostringstream message;
        message << matches.size() << " active objects end with \"" << ShortForMessage(pathOrTail)
                << "\":";
        for (size_t i = 0; i < matches.size() && i < kListedMatches; ++i) {
            message << ' ' << matches[i]->Path();
        }
        if (matches.size() > kListedMatches) message << " ...";
        *whyNot = message.str();
        return false;
    }
    GameObject& target = *matches.front();
    const Vec2 centre = engine_->Events().CanvasCenterOf(target);
    // A tap that something else catches is no error (a covered button does not react, as on
    // a phone), but the log says so to whoever wonders why nothing happened.
    const GameObject* top = engine_->Events().RaycastTop(centre);
    const GameObject* hit = top;
    while (hit && hit != &target) hit = hit->Parent();
    if (!hit) {
        Log::Warning("tap " + target.Path() + ": the pointer lands on " +
                     (top ? top->Path() : std::string("nothing that takes it")));
    }
    TapCanvas(centre);
    return true;
}

bool HeadlessRunner::OnScreen(Vec2 pixel, std::string* whyNot) {
    const Vec2 output = backend_->Renderer()->OutputSize();
    // The edges count as inside: on a screen 1334 wide, x = 1334 passes and 1334.5 does not.
    if (pixel.x < 0 || pixel.y < 0 || pixel.x > output.x || pixel.y > output.y) {
        *whyNot = "the point lies outside the " + std::to_string(static_cast<int>(output.x)) +
                  " x " + std::to_string(static_cast<int>(output.y)) + " screen";
        return false;
    }
    return true;
}

bool HeadlessRunner::TapAt(Vec2 pixel, std::string* whyNot) {
    if (!OnScreen(pixel, whyNot)) return false;
    TapCanvas(backend_->PixelToCanvas(pixel));
    return true;
}

bool HeadlessRunner::Swipe(Vec2 fromPixel, Vec2 toPixel, std::string* whyNot) {
    // Both ends are checked before anything is queued, so a refused swipe leaves no press behind.
    if (!OnScreen(fromPixel, whyNot) || !OnScreen(toPixel, whyNot)) return false;
    const Vec2 from = backend_->PixelToCanvas(fromPixel);
    const Vec2 to = backend_->PixelToCanvas(toPixel);
    engine_->Input().pointer.push_back({PointerEvent::Type::Down, from, 0});
    Step();
    // Counting from 1 makes the last Move land exactly on the end point, with share 1, before the
    // release there.
    for (int frame = 1; frame <= kSwipeFrames && !engine_->QuitRequested(); ++frame) {
        const float share = static_cast<float>(frame) / kSwipeFrames;
        engine_->Input().pointer.push_back(
            {PointerEvent::Type::Move, from + (to - from) * share, 0});
        Step();
    }
    // A quit in mid-swipe is no script error; Play notices it after the command and ends the run.
    if (engine_->QuitRequested()) return true;
    engine_->Input().pointer.push_back({PointerEvent::Type::Up, to, 0});
    Step();
    return true;
}

bool HeadlessRunner::Wheel(Vec2 pixel, float notches, std::string* whyNot) {
    if (!OnScreen(pixel, whyNot)) return false;
    engine_->Input().scroll.push_back({backend_->PixelToCanvas(pixel), {0, notches}});
    Step();
    return true;
}

void HeadlessRunner::PressBack() {
    engine_->Input().backPressed = true;
    Step();
}

bool HeadlessRunner::FieldFocused(std::string* whyNot) {
    const GameObject* selected = engine_->Events().CurrentSelected();
    const InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
    if (field && field->IsFocused()) return true;
    *whyNot = "no input field has the focus (tap one first)";
    return false;
}

bool HeadlessRunner::Type(std::string_view text, std::string* whyNot) {
    if (!FieldFocused(whyNot)) return false;
    engine_->Input().typedText = std::string(text);
    Step();
    return true;
}

bool HeadlessRunner::PressEditKey(EditKey key, int times, std::string* whyNot) {
    for (int i = 0; i < times; ++i) {
        if (!FieldFocused(whyNot)) return false;
        engine_->Input().editKeys.push_back(key);
        Step();
    }
    return true;
}

bool HeadlessRunner::Screenshot(const std::filesystem::path& file, std::string* whyNot) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    engine_->Draw();
    if (!backend_->Renderer()->SaveScreenshot(file)) {
        *whyNot = "the screenshot " + ShortForMessage(file.string()) + " could not be written";
        return false;
    }
    return true;
}

Picture HeadlessRunner::DrawAndCapture() {
    engine_->Draw();
    return backend_->Capture();
}

nlohmann::json HeadlessRunner::Dump() {
    // The callback must return a JSON object or null, since nlohmann::json throws when another
    // type is indexed by a key. A "tappable" entry of its own would be overwritten.
    nlohmann::json state = options_.dump ? options_.dump() : nlohmann::json::object();
    state["tappable"] = TappablePaths();
    return state;
}

std::vector<std::string> HeadlessRunner::TappablePaths() {
    return rt::TappablePaths(*engine_);
}

nlohmann::json HeadlessRunner::DumpPrefs() const {
    return Prefs().ToJson();
}

void HeadlessRunner::Shutdown() {
    engine_->Shutdown();
}

void HeadlessRunner::ShiftWallClock(double seconds) {
    // Shifts add up: 60 and then -20 leave 40. No frame is played and the frame time is not
    // touched.
    wallClock_->shiftSeconds += seconds;
}

void HeadlessRunner::AddCommand(ScriptExtension command) {
    // A command with the same name is replaced, so the latest one wins and Run finds a single
    // match. The erase must come before the move, as it still reads command.name.
    std::erase_if(extensions_,
                  [&command](const ScriptExtension& e) { return e.name == command.name; });
    extensions_.push_back(std::move(command));
}

bool HeadlessRunner::Run(const ScriptCommand& command, std::ostream& out, std::string* whyNot) {
    switch (command.kind) {
        case ScriptCommand::Kind::Wait:
            Wait(command.seconds);
            return true;
        case ScriptCommand::Kind::Tap:
            return Tap(command.text, whyNot);
        case ScriptCommand::Kind::TapAt:
            return TapAt(command.point, whyNot);
        case ScriptCommand::Kind::Swipe:
            return Swipe(command.point, command.end, whyNot);
        case ScriptCommand::Kind::Wheel:
            return Wheel(command.point, command.notches, whyNot);
        case ScriptCommand::Kind::KeyBack:
            PressBack();
            return true;
        case ScriptCommand::Kind::EditKey:
            return PressEditKey(command.editKey, command.times, whyNot);
        case ScriptCommand::Kind::Type:
            return Type(command.text, whyNot);
        case ScriptCommand::Kind::Screenshot:
            return Screenshot(command.text, whyNot);
        case ScriptCommand::Kind::Dump:
            out << Dump().dump() << '\n' << std::flush;
            return true;
        case ScriptCommand::Kind::DumpPrefs:
            out << DumpPrefs().dump() << '\n' << std::flush;
            return true;
        case ScriptCommand::Kind::Clock:
            ShiftWallClock(command.seconds);
            return true;
        case ScriptCommand::Kind::Extension:
            for (const ScriptExtension& extension : extensions_) {
                if (extension.name == command.name) return extension.run(command.text, out, whyNot);
            }
            *whyNot = "the command " + command.name + " is not known to this runner";
            return false;
    }
    return true;
}

bool HeadlessRunner::Play(const ScriptCommand& command, std::string_view scriptName,
                          std::ostream& out, std::ostream& err, int* status) {
    std::string whyNot;
    const bool done = Run(command, out, &whyNot);
    out.flush();
    if (!done) {
        err << scriptName << ":" << command.line << ": "
            << ShortForMessage(whyNot, kMostScriptMessageBytes) << '\n';
        *status = kExitScriptError;
        return false;
    }
    if (engine_->QuitRequested()) {
        // The game's own quit (the welcome gate's Close) ends the run as the window's would.
        Log::Info(std::string(scriptName) + ":" + std::to_string(command.line) +
                  ": the game quit; the script ends here");
        return false;
    }
    return true;
}

int HeadlessRunner::RunScript(std::istream& script, std::string_view scriptName, std::ostream& out,
                              std::ostream& err) {
    ScriptError error;
    const auto commands = ParseScript(script, &error, extensions_);
    if (!commands) {
        // A bad line stops the run before anything of it is played.
        err << scriptName << ":" << error.line << ": "
            << ShortForMessage(error.message, kMostScriptMessageBytes) << '\n';
        return kExitScriptError;
    }
    int status = 0;
    for (const ScriptCommand& command : *commands) {
        if (!Play(command, scriptName, out, err, &status)) break;
    }
    Shutdown();
    return status;
}

int HeadlessRunner::RunLiveScript(std::istream& script, std::string_view scriptName,
                                  std::ostream& out, std::ostream& err) {
    int status = 0;
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        std::string whyNot;
        const auto command = ParseScriptLine(line, number, &whyNot, extensions_);
        if (!whyNot.empty()) {
            err << scriptName << ":" << number << ": "
                << ShortForMessage(whyNot, kMostScriptMessageBytes) << '\n';
            status = kExitScriptError;
            break;
        }
        if (command && !Play(*command, scriptName, out, err, &status)) break;
    }
    Shutdown();
    return status;
}

}  // namespace rt
