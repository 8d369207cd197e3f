// The tutorial's data: the progress line ("GuideStep1,0,False": the step file, the next line of
// it, finished) and the step files, one screen element path per line. Both are read as outside
// input: a progress that cannot be read leaves the tutorial off or finished, with the line to
// log, and nothing read here ever points outside the lists it describes.
//
// A step line may carry the tutorial's words for that step after a "|":
//   UIRootNormal/LobbyPanel(Clone)/Play | Tap here to play your first round!
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bingo {

struct GuideProgressLine {
    std::string file;   // the step file, its name ending in its number
    int32_t index = 0;  // the next line of it to show
    bool finished = false;
    bool operator==(const GuideProgressLine&) const = default;
};

struct GuideStep {
    std::string path;   // below the root canvas, "/" between levels
    std::string words;  // what the tutorial says at this step (may be empty)
    bool operator==(const GuideStep&) const = default;
};

class GuideFile {
  public:
    // The resource folder of the guide files and the progress file in it.
    static constexpr const char* kFolder = "GuideFile/";
    static constexpr const char* kProgressName = "GuideProgress";

    struct ProgressReading {
        // The progress; none when the tutorial stays off (no progress, or not three fields).
        std::optional<GuideProgressLine> progress;
        // What to log: the reason the tutorial is off, or why bad values read as finished.
        std::string logLine;
    };

    // The progress from the text of the progress file (nullopt: the file is missing).
    static ProgressReading ReadProgress(const std::optional<std::string>& text);
    // The progress as the progress file writes it.
    static std::string WriteProgress(const GuideProgressLine& progress);
    // The steps of a step file: its non-empty lines ("\r\n" or "\n" between them), trimmed.
    static std::vector<GuideStep> ReadSteps(std::string_view text);
    // The file after this one: its last character, a digit, replaced by that number plus one
    // ("GuideStep9" -> "GuideStep10"); nullopt for a name that does not end in a digit.
    static std::optional<std::string> NextFileName(std::string_view name);
};

}  // namespace bingo
