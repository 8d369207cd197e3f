// The options of the `bingo` program.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bingo {

struct CommandLine {
    bool headless = false;
    bool help = false;
    std::string dataDir;  // empty: BINGO_DATA_DIR, else the platform's per-user folder
    std::string script;   // the script of a headless run, or kLiveScript
    // The window prints its state for each line "dump" on standard input.
    bool dumpOnRequest = false;
};

// The script name that reads the commands live from standard input.
inline constexpr const char* kLiveScript = "-";

// The options, or nullopt with the reason when they are not understood.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string* whyNot);

// What --help prints.
std::string Usage();

}  // namespace bingo
