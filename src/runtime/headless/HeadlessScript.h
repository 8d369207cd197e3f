// The scripts of headless runs: one command a line, blank lines and lines starting with "#"
// ignored.
//   wait SECONDS         let game time pass (fixed frames of 1/60 s)
//   tap PATH             tap the one active object whose path is PATH or ends with "/PATH"
//   tap-at X Y           tap a screen point: pixels of the 1334 x 750 picture, y from the top
//   swipe X1 Y1 X2 Y2    drag a finger from one screen point to another over 0.3 s
//   wheel X Y NOTCHES    turn the mouse wheel at a screen point (positive: away, up)
//   key back             press the back key
//   key EDITKEY [TIMES]  press an edit key of the focused input field (backspace, delete,
//                        left, right, home, end, enter), once a frame, TIMES times (default 1)
//   type TEXT            type TEXT (the rest of the line, UTF-8, without the spaces at its
//                        ends) into the focused input field
//   screenshot FILE.png  draw the screen now and write it as a PNG
//   dump                 print the game's state as one JSON line
//   dump-prefs           print the preference store as one JSON object
//   clock SECONDS        move the device's clock by SECONDS (back when negative), as a player
//                        who changes the phone's date; game time does not jump
//   disk full|ok|kill-at N [NAME...]
//                        a full disk, or the program killed before a step of its saves
//                        (DiskFaults.h)
// A game adds commands of its own (ScriptExtension) to the runner that plays its scripts.
#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Input.h"
#include "runtime/core/Math.h"

namespace rt {

struct ScriptCommand {
    enum class Kind {
        Wait,
        Tap,
        TapAt,
        Swipe,
        Wheel,
        KeyBack,
        EditKey,
        Type,
        Screenshot,
        Dump,
        DumpPrefs,
        Clock,
        Extension
    };
    int line = 0;  // 1-based line of the script
    Kind kind = Kind::Wait;
    double seconds = 0;  // Wait; Clock: the shift
    std::string text;    // Tap: the path; Type: the text; Screenshot: the file; Extension: the
                         // arguments
    std::string name;    // Extension: the command's name
    Vec2 point;          // TapAt, Swipe (start), Wheel: screen pixels, y down from the top edge
    Vec2 end;            // Swipe: where the finger lifts
    float notches = 0;   // Wheel
    rt::EditKey editKey = rt::EditKey::Backspace;  // EditKey
    int times = 1;                                 // EditKey: how often it is pressed
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// A command added by the game: its name, the check of its arguments (the rest of the line) when
// the line is read, and what it does when it runs. Both return false with the reason.
struct ScriptExtension {
    std::string name;
    std::function<bool(const std::string& arguments, std::string* whyNot)> check;
    std::function<bool(const std::string& arguments, std::ostream& out, std::string* whyNot)> run;
};

// The command of one line (numbered from 1); nullopt for a blank or comment line, and for a
// line that is not a command (neither the runtime's nor one of the extensions), which then
// sets the reason.
std::optional<ScriptCommand> ParseScriptLine(const std::string& line, int number,
                                             std::string* whyNot,
                                             const std::vector<ScriptExtension>& extensions = {});

// The commands of a script; nullopt, with the first bad line, when a line is not a command.
std::optional<std::vector<ScriptCommand>> ParseScript(
    std::istream& script, ScriptError* error, const std::vector<ScriptExtension>& extensions = {});

// How much of a script's own words a message echoes, and how long a whole message may be.
inline constexpr size_t kEchoedScriptBytes = 120;
inline constexpr size_t kMostScriptMessageBytes = 2000;
// A piece of a script line as a message shows it: whole up to `most` bytes, else its start,
// "..." and how long it was (a line may be megabytes long).
std::string ShortForMessage(std::string_view text, size_t most = kEchoedScriptBytes);

// The most presses of an edit key one command may make.
inline constexpr int kMaxScriptKeyPresses = 1000;
// The longest single wait a script may ask for (a day of game time).
inline constexpr double kMaxScriptWaitSeconds = 86400;
// The largest move of the device's clock one command may make (ten years either way).
inline constexpr double kMaxScriptClockShiftSeconds = 10 * 365 * 86400.0;

}  // namespace rt
