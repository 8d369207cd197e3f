#include "runtime/headless/HeadlessScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace rt {
namespace {

// The characters that separate words, the same set as the word reader's.
constexpr const char* kSpace = " \t\r\n\f\v";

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

std::optional<double> Number(const std::string& word) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool EndsWithPng(const std::string& file) {
    if (file.size() < 5) return false;
    std::string ending = file.substr(file.size() - 4);
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending == ".png";
}

// One line's command; the reason when it is not one.
std::optional<ScriptCommand> ParseLine(const std::string& line,
                                       const std::vector<ScriptExtension>& extensions,
                                       std::string* whyNot) {
    const auto words = Words(line);
    const std::string& name = words.front();
    // Paths and file names are the rest of the line, so they may hold spaces.
    const std::string rest = Trim(line.substr(name.size()));
    ScriptCommand command;
    if (name == "wait") {
        const auto seconds = words.size() == 2 ? Number(words[1]) : std::nullopt;
        if (!seconds || *seconds < 0 || *seconds > kMaxScriptWaitSeconds) {
            *whyNot = "wait needs one number of seconds from 0 to 86400";
            return std::nullopt;
        }
        command.kind = ScriptCommand::Kind::Wait;
        command.seconds = *seconds;
    } else if (name == "tap") {
        if (rest.empty()) {
            *whyNot = "tap needs an object path";
            return std::nullopt;
        }
        command.kind = ScriptCommand::Kind::Tap;
        command.text = rest;
    } else if (name == "tap-at") {
        const auto x = words.size() == 3 ? Number(words[1]) : std::nullopt;
        const auto y = words.size() == 3 ? Number(words[2]) : std::nullopt;
        if (!x || !y || *x < 0 || *y < 0) {
            *whyNot = "tap-at needs two screen coordinates X Y (pixels, y from the top)";
            return std::nullopt;
        }
        command.kind = ScriptCommand::Kind::TapAt;
        command.point = {static_cast<float>(*x), static_cast<float>(*y)};
    } else if (name == "key") {
        if (words.size() != 2 || words[1] != "back") {
            *whyNot = "the only key is: key back";
            return std::nullopt;
        }
        command.kind = ScriptCommand::Kind::KeyBack;
    } else if (name == "screenshot") {
        if (!EndsWithPng(rest)) {
            *whyNot = "screenshot needs a file name ending in .png";
            return std::nullopt;
        }
        command.kind = ScriptCommand::Kind::Screenshot;
        command.text = rest;
    } else if (name == "dump" || name == "dump-prefs") {
        if (words.size() != 1) {
            *whyNot = name + " takes no arguments";
            return std::nullopt;
        }
        command.kind = name == "dump" ? ScriptCommand::Kind::Dump : ScriptCommand::Kind::DumpPrefs;
    } else {
        const auto extension =
            std::find_if(extensions.begin(), extensions.end(),
                         [&name](const ScriptExtension& e) { return e.name == name; });
        if (extension == extensions.end()) {
            std::string known = "wait, tap, tap-at, key, screenshot, dump, dump-prefs";
            for (const ScriptExtension& e : extensions) known += ", " + e.name;
            *whyNot = "unknown command \"" + name + "\" (known: " + known + ")";
            return std::nullopt;
        }
        if (extension->check && !extension->check(rest, whyNot)) return std::nullopt;
        command.kind = ScriptCommand::Kind::Extension;
        command.name = name;
        command.text = rest;
    }
    return command;
}

}  // namespace

std::optional<std::vector<ScriptCommand>> ParseScript(
    std::istream& script, ScriptError* error, const std::vector<ScriptExtension>& extensions) {
    std::vector<ScriptCommand> commands;
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        std::string whyNot;
        auto command = ParseLine(trimmed, extensions, &whyNot);
        if (!command) {
            *error = {number, whyNot};
            return std::nullopt;
        }
        command->line = number;
        commands.push_back(std::move(*command));
    }
    return commands;
}

}  // namespace rt
