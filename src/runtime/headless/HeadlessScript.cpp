#include "runtime/headless/HeadlessScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace rt {
namespace {

// The characters that separate words, the same set as the word reader's.
constexpr const char* kSpace = " \t\r\n\f\v";

// Text made of nothing but separators comes back empty, which ParseScriptLine takes for a blank
// line. The set holds \r, so the line ends of a Windows file drop off here too.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The whole word must be a number: for "1.5x" from_chars stops at the x, short of the end, and the
// word is refused. from_chars also accepts "inf" and "nan"; the isfinite test keeps them out, as a
// NaN would slip through the callers' range comparisons.
std::optional<double> Number(const std::string& word) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool EndsWithPng(const std::string& file) {
    // At least five characters, so a bare ".png" with no name in front is refused.
    if (file.size() < 5) return false;
    std::string ending = file.substr(file.size() - 4);
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending == ".png";
}

// The words of a command line: its name first. Paths and file names are the rest of the line
// after the name, so they may hold spaces.
struct LineWords {
    std::vector<std::string> words;
    std::string rest;
};

// Fills in a command of the line's name from its arguments; false, with the reason, when they
// do not fit.
using CommandParser = bool (*)(const LineWords& line, ScriptCommand& command, std::string* whyNot);

bool ParseWait(const LineWords& line, ScriptCommand& command, std::string* whyNot) {
    // The count is tested before words[1] is read, and a missing or extra argument ends in the
    // same nullopt as a word that is no number.
    const auto seconds = line.words.size() == 2 ? Number(line.words[1]) : std::nullopt;
    // Both ends pass, 0 and 86400. The message spells the limit out, so it has to change together
    // with kMaxScriptWaitSeconds.
    if (!seconds || *seconds < 0 || *seconds > kMaxScriptWaitSeconds) {
        *whyNot = "wait needs one number of seconds from 0 to 86400";
        return false;
    }
    command.kind = ScriptCommand::Kind::Wait;
    command.seconds = *seconds;
    return true;
}

bool ParseTap(const LineWords& line, ScriptCommand& command, std::string* whyNot) {
    if (line.rest.empty()) {
        *whyNot = "tap needs an object path";
        return false;
    }
    command.kind = ScriptCommand::Kind::Tap;
    command.text = line.rest;
    return true;
}

bool ParseTapAt(const LineWords& line, ScriptCommand& command, std::string* whyNot) {
    const auto x = line.words.size() == 3 ? Number(line.words[1]) : std::nullopt;
    const auto y = line.words.size() == 3 ? Number(line.words[2]) : std::nullopt;
    // Just the lower bounds are checked here; whether the point lies on the screen is decided when
    // the runner plays the command.
    if (!x || !y || *x < 0 || *y < 0) {
        *whyNot = "tap-at needs two screen coordinates X Y (pixels, y from the top)";
        return false;
    }
    command.kind = ScriptCommand::Kind::TapAt;
    command.point = {static_cast<float>(*x), static_cast<float>(*y)};
    return true;
}

bool ParseSwipe(const LineWords& line, ScriptCommand& command, std::string* whyNot) {
    std::vector<double> values;
    for (size_t i = 1; i < line.words.size(); ++i) {
        const auto value = Number(line.words[i]);
        if (!value || *value < 0) break;
        values.push_back(*value);
    }
    // Both counts are needed: "swipe 1 2 x 4" has five words but yields two values, while "swipe 1
    // 2 3 4 x" yields four values from six words.
    if (line.words.size() != 5 || values.size() != 4) {
        *whyNot = "swipe needs two screen points X1 Y1 X2 Y2 (pixels, y from the top)";
        return false;
    }
    command.kind = ScriptCommand::Kind::Swipe;
    command.point = {static_cast<float>(values[0]), static_cast<float>(values[1])};
    command.end = {static_cast<float>(values[2]), static_cast<float>(values[3])};
    return true;
}

bool ParseWheel(const LineWords& line, ScriptCommand& command, std::string* whyNot) {
    std::optional<double> values[3];
    if (line.words.size() == 4) {
        for (size_t i = 0; i < 3; ++i) values[i] = Number(line.words[i + 1]);
    }
    const bool onScreen = values[0].value_or(-1) >= 0 && values[1].value_or(-1) >= 0;
    if (!onScreen || !values[2]) {
        *whyNot = "wheel needs a screen point X Y and the notches (positive turns up)";
        return false;
    }
    command.kind = ScriptCommand::Kind::Wheel;
    command.point = {static_cast<float>(values[0].value_or(0)),
                     static_cast<float>(values[1].value_or(0))};
    command.notches = static_cast<float>(values[2].value_or(0));
    return true;
}

bool ParseKey(const LineWords& line, ScriptCommand& command, std::string* whyNot) {
    static constexpr std::pair<const char*, EditKey> kEditKeys[] = {
        {"backspace", EditKey::Backspace}, {"delete", EditKey::Delete}, {"left", EditKey::Left},
        {"right", EditKey::Right},         {"home", EditKey::Home},     {"end", EditKey::End},
        {"enter", EditKey::Submit}};
    constexpr const char* kKnown =
        "the keys are: key back, and key backspace|delete|left|right|home|end|enter [TIMES]";
    if (line.words.size() == 2 && line.words[1] == "back") {
        command.kind = ScriptCommand::Kind::KeyBack;
        return true;
    }
    const auto key = std::find_if(std::begin(kEditKeys), std::end(kEditKeys), [&](const auto& k) {
        return line.words.size() >= 2 && line.words[1] == k.first;
    });
    const auto times = line.words.size() == 3 ? Number(line.words[2]) : std::optional<double>(1);
    if (key == std::end(kEditKeys) || line.words.size() > 3 || !times || *times < 1 ||
        *times > kMaxScriptKeyPresses || *times != std::floor(*times)) {
        *whyNot = kKnown;
        return false;
    }
    command.kind = ScriptCommand::Kind::EditKey;
    command.editKey = key->second;
    command.times = static_cast<int>(*times);
    return true;
}

bool ParseType(const LineWords& line, ScriptCommand& command, std::string* whyNot) {
    if (line.rest.empty()) {
        *whyNot = "type needs the text to type";
        return false;
    }
    command.kind = ScriptCommand::Kind::Type;
    command.text = line.rest;
    return true;
}

bool ParseScreenshot(const LineWords& line, ScriptCommand& command, std::string* whyNot) {
    if (!EndsWithPng(line.rest)) {
        *whyNot = "screenshot needs a file name ending in .png";
        return false;
    }
    command.kind = ScriptCommand::Kind::Screenshot;
    command.text = line.rest;
    return true;
}

// words holds the command's own name too, so a size of 1 means nothing followed it.
bool NoArguments(const LineWords& line, std::string* whyNot) {
    if (line.words.size() == 1) return true;
    *whyNot = line.words.front() + " takes no arguments";
    return false;
}

bool ParseDump(const LineWords& line, ScriptCommand& command, std::string* whyNot) {
    // The kind may be set before the check, because ParseScriptLine drops the command when this
    // returns false.
    command.kind = ScriptCommand::Kind::Dump;
    return NoArguments(line, whyNot);
}

bool ParseDumpPrefs(const LineWords& line, ScriptCommand& command, std::string* whyNot) {
    command.kind = ScriptCommand::Kind::DumpPrefs;
    return NoArguments(line, whyNot);
}

bool ParseClock(const LineWords& line, ScriptCommand& command, std::string* whyNot) {
    const auto seconds = line.words.size() == 2 ? Number(line.words[1]) : std::nullopt;
    // abs allows moves in both directions: -3600 sets the clock an hour back. The limit is 10 *
    // 365 * 86400 = 315,360,000 seconds, so its ten years leave out leap days.
    if (!seconds || std::abs(*seconds) > kMaxScriptClockShiftSeconds) {
        *whyNot =
            "clock needs one number of seconds to move the clock by, at most ten years "
            "either way";
        return false;
    }
    command.kind = ScriptCommand::Kind::Clock;
    command.seconds = *seconds;
    return true;
}

// The script language. A new command is one more row here, its kind in ScriptCommand and its
// case in HeadlessRunner::Run. (A game's own commands come as extensions instead.)
struct CommandSpec {
    const char* name;
    CommandParser parse;
};
// clang-format off
constexpr CommandSpec kCommands[] = {
    {"wait", ParseWait},
    {"tap", ParseTap},
    {"tap-at", ParseTapAt},
    {"swipe", ParseSwipe},
    {"wheel", ParseWheel},
    {"key", ParseKey},
    {"type", ParseType},
    {"screenshot", ParseScreenshot},
    {"dump", ParseDump},
    {"dump-prefs", ParseDumpPrefs},
    {"clock", ParseClock},
};
// clang-format on

std::string KnownCommands() {
    std::string names;
    for (const CommandSpec& spec : kCommands) {
        if (!names.empty()) names += ", ";
        names += spec.name;
    }
    return names;
}

}  // namespace

std::optional<ScriptCommand> ParseScriptLine(const std::string& line, int number,
                                             std::string* whyNot,
                                             const std::vector<ScriptExtension>& extensions) {
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#') return std::nullopt;
    LineWords words{Words(trimmed), {}};
    const std::string& name = words.words.front();
    words.rest = Trim(trimmed.substr(name.size()));
    for (const CommandSpec& spec : kCommands) {
        if (name != spec.name) continue;
        ScriptCommand command;
        command.line = number;
        if (!spec.parse(words, command, whyNot)) return std::nullopt;
        return command;
    }
    for (const ScriptExtension& extension : extensions) {
        if (name != extension.name) continue;
        if (extension.check && !extension.check(words.rest, whyNot)) return std::nullopt;
        ScriptCommand command;
        command.line = number;
        command.kind = ScriptCommand::Kind::Extension;
        command.name = name;
        command.text = words.rest;
        return command;
    }
    std::string known = KnownCommands();
    for (const ScriptExtension& extension : extensions) known += ", " + extension.name;
    *whyNot = "unknown command \"" + ShortForMessage(name) + "\" (known: " + known + ")";
    return std::nullopt;
}

std::string ShortForMessage(std::string_view text, size_t most) {
    if (text.size() <= most) return std::string(text);
    // Never inside a character of several bytes.
    size_t cut = most;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) +
           " bytes in all)";
}

std::optional<std::vector<ScriptCommand>> ParseScript(
    std::istream& script, ScriptError* error, const std::vector<ScriptExtension>& extensions) {
    std::vector<ScriptCommand> commands;
    std::string line;
    // Blank and comment lines are counted too, so an error names the line as a text editor shows
    // it.
    for (int number = 1; std::getline(script, line); ++number) {
        std::string whyNot;
        auto command = ParseScriptLine(line, number, &whyNot, extensions);
        // One bad line discards the commands gathered so far; the caller gets the whole script or
        // nothing.
        if (!whyNot.empty()) {
            *error = {number, whyNot};
            return std::nullopt;
        }
        if (command) commands.push_back(std::move(*command));
    }
    return commands;
}

}  // namespace rt
