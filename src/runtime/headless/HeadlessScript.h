// The scripts of headless runs: one command a line, blank lines and lines starting with "#"
// ignored.
//   wait SECONDS         let game time pass (fixed frames of 1/60 s)
//   tap PATH             tap the one active object whose path is PATH or ends with "/PATH"
//   tap-at X Y           tap a screen point: pixels of the 1334 x 750 picture, y from the top
//   key back             press the back key
//   screenshot FILE.png  draw the screen now and write it as a PNG
//   dump                 print the game's state as one JSON line
//   dump-prefs           print the preference store as one JSON object
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Math.h"

namespace rt {

struct ScriptCommand {
    enum class Kind { Wait, Tap, TapAt, KeyBack, Screenshot, Dump, DumpPrefs };
    int line = 0;  // 1-based line of the script
    Kind kind = Kind::Wait;
    double seconds = 0;  // Wait
    std::string text;    // Tap: the path; Screenshot: the file
    Vec2 point;          // TapAt: screen pixels, y down from the top edge
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// The command of one line (numbered from 1); nullopt for a blank or comment line, and for a
// line that is not a command, which then sets the reason.
std::optional<ScriptCommand> ParseScriptLine(const std::string& line, int number,
                                             std::string* whyNot);

// The commands of a script; nullopt, with the first bad line, when a line is not a command.
std::optional<std::vector<ScriptCommand>> ParseScript(std::istream& script, ScriptError* error);

// The longest single wait a script may ask for (a day of game time).
inline constexpr double kMaxScriptWaitSeconds = 86400;

}  // namespace rt
