/*
 * Feeds arbitrary bytes to GuideFile's parsers and checks what comes out by a round trip: the
 * parsed result is written as text, read again and compared. Malformed input is no failure in
 * itself; a broken Require is.
 */
#include "shell/guide/GuideFuzzTargets.h"

#include <string>

#include "common/FuzzInvariant.h"
#include "shell/guide/GuideFile.h"

namespace bingo {

using fuzz::Require;
using fuzz::Text;

void GuideFuzzTargets::Progress(const uint8_t* data, size_t size) {
    const GuideFile::ProgressReading reading = GuideFile::ReadProgress(Text(data, size));
    if (!reading.progress) {
        Require(!reading.logLine.empty(), "a progress that leaves the tutorial off says why");
        return;
    }
    const GuideProgressLine& progress = *reading.progress;
    Require(progress.index >= 0, "the next line is never negative");
    if (!progress.finished) {
        // A finished progress is exempt, since GuideManager::Init loads no step file for it.
        Require(reading.logLine.empty() && GuideFile::NextFileName(progress.file).has_value(),
                "a running tutorial names a numbered step file");
    }
    // Parsed values are compared, not texts, so input may be spelled differently from what
    // WriteProgress puts out.
    const GuideFile::ProgressReading again =
        GuideFile::ReadProgress(GuideFile::WriteProgress(progress));
    Require(again.progress && *again.progress == progress, "a progress reads back as written");
}

void GuideFuzzTargets::Steps(const uint8_t* data, size_t size) {
    const std::string text = Text(data, size);
    const std::vector<GuideStep> steps = GuideFile::ReadSteps(text);
    std::string written;
    for (const GuideStep& step : steps) {
        // The test for empty comes first because front() and back() need at least one character.
        Require(!step.path.empty() && step.path.find_first_of("|\n") == std::string::npos &&
                    step.path.front() != ' ' && step.path.back() != ' ',
                "a step's path is one trimmed line");
        // Path "A/B" with words "Tap" becomes "A/B | Tap" and a line end. A "\r" left on by the
        // reader would make the final comparison fail.
        written += step.path + (step.words.empty() ? "" : " | " + step.words) + "\r\n";
        const std::optional<std::string> next = GuideFile::NextFileName(step.path);
        if (next) Require(next->back() >= '0' && next->back() <= '9', "a next file is numbered");
    }
    Require(GuideFile::ReadSteps(written) == steps, "steps read back as written");
}

}  // namespace bingo
