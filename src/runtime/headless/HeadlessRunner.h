// The in-process driver of headless runs, used by tests and by `bingo --headless`: it owns the
// backend and the engine, boots the game, runs fixed frames of 1/60 s as fast as the machine
// allows, and plays scripts (see HeadlessScript.h).
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/core/Clock.h"
#include "runtime/core/Math.h"
#include "runtime/headless/HeadlessBackend.h"
#include "runtime/headless/HeadlessScript.h"

namespace rt {

class Engine;
class GameObject;

class HeadlessRunner {
  public:
    // Builds the start scene on the new engine (the game's boot, or a test's own scene).
    using BootFunction = std::function<void(Engine&)>;
    // The state the `dump` command prints.
    using DumpFunction = std::function<nlohmann::json()>;

    struct Options {
        std::filesystem::path assetRoot;
        BootFunction boot;
        DumpFunction dump;
    };

    // A backend and an engine with the boot function run; nullptr, with the reason, when the
    // backend cannot start.
    static std::unique_ptr<HeadlessRunner> Create(Options options, std::string* whyNot);
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;
    ~HeadlessRunner();

    // The engine of the run, and its backend (recorded sounds and addresses).
    Engine& GetEngine() { return *engine_; }
    HeadlessBackend& Backend() { return *backend_; }

    // One frame of 1/60 s.
    void Step();
    // Frames until `seconds` of game time have passed (rounded to whole frames).
    void Wait(double seconds);
    // Taps the one active object whose path is `pathOrTail` or ends with "/pathOrTail": a
    // pointer down in one frame and up in the next, at the object's centre, through the event
    // system. False, with the reason, when no object or more than one matches.
    bool Tap(std::string_view pathOrTail, std::string* whyNot);
    // Taps a screen pixel (y down from the top edge); false when it lies outside the screen.
    bool TapAt(Vec2 pixel, std::string* whyNot);
    // Taps a point in canvas space.
    void TapCanvas(Vec2 canvas);
    // Drags a finger from one screen pixel to another: down, moves over 0.3 s, up.
    bool Swipe(Vec2 fromPixel, Vec2 toPixel, std::string* whyNot);
    // Turns the mouse wheel at a screen pixel by `notches` (positive: up), for one frame.
    bool Wheel(Vec2 pixel, float notches, std::string* whyNot);
    // Presses the back key for one frame.
    void PressBack();
    // Types text into the input field that has the focus, in one frame, as a keyboard would;
    // false, with the reason, when no field has the focus.
    bool Type(std::string_view text, std::string* whyNot);
    // Presses an edit key of the focused input field `times` times, once a frame; false, with
    // the reason, when no field has the focus.
    bool PressEditKey(EditKey key, int times, std::string* whyNot);
    // Draws the scene now and writes it to a PNG file (creating its folder).
    bool Screenshot(const std::filesystem::path& file, std::string* whyNot);
    // Draws the scene now and returns the picture.
    Picture DrawAndCapture();
    // The game's state (the dump function's object) and "tappable": the paths of the objects a
    // tap would click now (active, interactable and not covered at their centre), in scene
    // order, for a program that drives the game.
    nlohmann::json Dump();
    std::vector<std::string> TappablePaths();
    nlohmann::json DumpPrefs() const;
    // The orderly quit: quit handlers run and the preference store is saved (once).
    void Shutdown();
    // The device's clock of the run is the system's local time when the run began, moved on
    // with the game's time (so waits move it) and by this: seconds later, or earlier when
    // negative, as when a player changes the phone's date.
    void ShiftWallClock(double seconds);

    // Adds a command of the game's to the scripts this runner plays (a later one of the same
    // name replaces it).
    void AddCommand(ScriptExtension command);

    // Plays a script; the JSON of dump commands goes to `out`, errors to `err` as
    // "NAME:LINE: reason". Returns the exit status: 0, or 2 for a bad script line or a command
    // that could not be carried out. A bad line refuses the whole script before anything plays;
    // otherwise the run ends with the orderly quit, at the end of the script, at a failing
    // command, or as soon as the game quits itself (status 0).
    int RunScript(std::istream& script, std::string_view scriptName, std::ostream& out,
                  std::ostream& err);
    // The same, fed live: each line is read, checked and carried out before the next is read,
    // and what it printed is flushed first, so another program can answer it. A bad line stops
    // the run there. The end of the input is the end of the script.
    int RunLiveScript(std::istream& script, std::string_view scriptName, std::ostream& out,
                      std::ostream& err);

    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr int kSwipeFrames = 18;
    static constexpr int kExitScriptError = 2;

  private:
    HeadlessRunner(std::unique_ptr<HeadlessBackend> backend, Options options);
    // False, with the reason, when no input field has the focus.
    bool FieldFocused(std::string* whyNot);
    // False, with the reason, for a pixel outside the screen.
    bool OnScreen(Vec2 pixel, std::string* whyNot);
    bool Run(const ScriptCommand& command, std::ostream& out, std::string* whyNot);
    // Carries out one command of a script; false when the run ends here (the command failed,
    // with status 2, or the game has quit).
    bool Play(const ScriptCommand& command, std::string_view scriptName, std::ostream& out,
              std::ostream& err, int* status);

    // What the run's device clock is made of (shared with the clock, which may outlive us).
    struct WallClock {
        WallTime start;
        double shiftSeconds = 0;
    };

    std::unique_ptr<HeadlessBackend> backend_;
    std::shared_ptr<WallClock> wallClock_;
    Options options_;
    std::unique_ptr<Engine> engine_;
    std::vector<ScriptExtension> extensions_;
};

}  // namespace rt
