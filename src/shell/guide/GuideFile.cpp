/*
 * Turns the tutorial's text files into progress and step records, and writes progress back as
 * text. Split and Trim cut the input into views, and what is kept is copied into strings, so the
 * results do not depend on the input staying alive. Bad progress comes back absent or finished
 * with a line to log; step lines without a path are dropped.
 */
#include "shell/guide/GuideFile.h"

#include <charconv>

namespace bingo {
namespace {

// Takes blanks off both ends, "\r" included, which is how a "\r\n" file loses the "\r" left by
// splitting at "\n". The result is a view into the caller's text.
std::string_view Trim(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// Keeps empty parts, so a field's index is its position in the line: "a,,b" gives three parts, and
// an empty text gives one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

bool EndsInDigit(std::string_view name) {
    return !name.empty() && name.back() >= '0' && name.back() <= '9';
}

// A whole number of 0 or more, as the progress file writes it (a leading "+" is taken).
std::optional<int32_t> ReadIndex(std::string_view text) {
    // from_chars takes no "+" itself. It also stops at the first foreign character, so the end
    // check below is what rejects "3x"; a number too large for int32_t comes back as an error.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> ReadBoolean(std::string_view text) {
    const auto equalsIgnoringCase = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < text.size(); ++i) {
            // Only the text is lowered ("A" is 65, plus 32 is 97, "a"), so the word must be given
            // in lower case.
            const char c =
                text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return std::nullopt;
}

}  // namespace

GuideFile::ProgressReading GuideFile::ReadProgress(const std::optional<std::string>& text) {
    ProgressReading reading;
    if (!text) {
        reading.logLine = "@@@ load guideProcess Error 1";
        return reading;
    }
    // One line: what follows a first line end is not part of the progress.
    const std::string_view line = Trim(std::string_view(*text).substr(0, text->find('\n')));
    if (line.empty()) {
        reading.logLine = "@@@ load guideProcess Error 2";
        return reading;
    }
    const std::vector<std::string_view> fields = Split(line, ',');
    // Fields past the third are ignored.
    if (fields.size() < 3) {
        reading.logLine = "@@@ load guideProcess Error 3";
        return reading;
    }
    GuideProgressLine progress;
    progress.file = std::string(Trim(fields[0]));
    const std::optional<int32_t> index = ReadIndex(Trim(fields[1]));
    const std::optional<bool> finished = ReadBoolean(Trim(fields[2]));
    const std::string quoted = std::string("\"").append(line).append("\"");
    if (!EndsInDigit(progress.file)) {
        reading.logLine = "guide progress " + quoted +
                          ": the step file's name does not end in "
                          "its number; the tutorial is taken as finished";
    } else if (!index) {
        reading.logLine = "guide progress " + quoted +
                          ": the line is not a whole number of 0 or "
                          "more; the tutorial is taken as finished";
    } else if (!finished) {
        reading.logLine = "guide progress " + quoted +
                          ": finished is neither True nor False; the "
                          "tutorial is taken as finished";
    }
    if (!reading.logLine.empty()) {
        progress.index = 0;
        progress.finished = true;
    } else {
        progress.index = *index;
        progress.finished = *finished;
    }
    reading.progress = progress;
    return reading;
}

std::string GuideFile::WriteProgress(const GuideProgressLine& progress) {
    // The capitalised words read back through ReadBoolean, which ignores case.
    return progress.file + "," + std::to_string(progress.index) + "," +
           (progress.finished ? "True" : "False");
}

std::vector<GuideStep> GuideFile::ReadSteps(std::string_view text) {
    std::vector<GuideStep> steps;
    for (std::string_view line : Split(text, '\n')) {
        line = Trim(line);
        if (line.empty()) continue;
        const size_t bar = line.find('|');
        GuideStep step;
        // Without a bar, find gives npos and substr takes the whole line as the path. Only the
        // first bar divides; later ones stay in the words.
        step.path = std::string(Trim(line.substr(0, bar)));
        if (bar != std::string_view::npos) step.words = std::string(Trim(line.substr(bar + 1)));
        // Words without a path are dropped, as the step would name no screen element.
        if (!step.path.empty()) steps.push_back(std::move(step));
    }
    return steps;
}

std::optional<std::string> GuideFile::NextFileName(std::string_view name) {
    if (!EndsInDigit(name)) return std::nullopt;
    return std::string(name.substr(0, name.size() - 1)) + std::to_string(name.back() - '0' + 1);
}

}  // namespace bingo
