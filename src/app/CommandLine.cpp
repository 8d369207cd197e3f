/*
 * Turns the program's arguments into a CommandLine, or into nullopt with a reason. One pass fills
 * the options and stops at the first that is unknown or lacks its value. Combinations are judged
 * after that pass, so the order of the options does not matter.
 */
#include "app/CommandLine.h"

namespace bingo {

// whyNot is written without a null check, so the caller must pass a real string; success leaves it
// untouched. An option given twice keeps its last value.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string* whyNot) {
    CommandLine options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // "--name value" and "--name=value" are both accepted for options with a value.
        auto value = [&](const std::string& name, std::string* into) {
            // The branches below have already matched the bare name or the name with "=", so a
            // mismatch here means the second form.
            if (arg == name) {
                // The next argument is taken whatever it starts with, which lets "--script -"
                // through. Taking it moves the loop's own index, so it is not parsed again as an
                // option.
                if (i + 1 >= args.size() || args[i + 1].empty()) {
                    *whyNot = name + " needs a value";
                    return false;
                }
                *into = args[++i];
                return true;
            }
            *into = arg.substr(name.size() + 1);
            // For "--script=" the cut starts at 9, the argument's full length, so the value is
            // empty and refused.
            if (into->empty()) *whyNot = name + " needs a value";
            return !into->empty();
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--dump-on-request") {
            options.dumpOnRequest = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--data-dir" || arg.starts_with("--data-dir=")) {
            if (!value("--data-dir", &options.dataDir)) return std::nullopt;
        } else if (arg == "--script" || arg.starts_with("--script=")) {
            if (!value("--script", &options.script)) return std::nullopt;
        } else {
            *whyNot = "unknown option \"" + arg + "\"";
            return std::nullopt;
        }
    }
    // Asking for help skips this check and the two below, so an incomplete set of options still
    // parses.
    if (!options.help && !options.script.empty() && !options.headless) {
        *whyNot = "--script needs --headless";
        return std::nullopt;
    }
    if (!options.help && options.headless && options.dumpOnRequest) {
        *whyNot = "--dump-on-request is for the window (a headless script has dump)";
        return std::nullopt;
    }
    if (!options.help && options.headless && options.script.empty()) {
        *whyNot = "--headless needs --script FILE";
        return std::nullopt;
    }
    return options;
}

std::string Usage() {
    return "Usage: bingo [--data-dir DIR] [--dump-on-request]\n"
           "       bingo --headless [--data-dir DIR] --script FILE|-\n"
           "\n"
           "  --data-dir DIR  keep the player's files in DIR (default: BINGO_DATA_DIR, else\n"
           "                  the platform's per-user folder)\n"
           "  --headless      run without a window, faster than real time\n"
           "  --script FILE   the commands of a headless run, one a line:\n"
           "                    wait SECONDS, tap PATH, tap-at X Y, key back,\n"
           "                    screenshot FILE.png, dump, dump-prefs\n"
           "  --script -      the same, read live from standard input: each line is carried\n"
           "                  out, and its output flushed, before the next is read\n"
           "  --dump-on-request  in the window: each line \"dump\" on standard input prints\n"
           "                  the game's state as one JSON line, as a headless dump does\n"
           "  --help          show this text\n"
           "\n"
           "BINGO_ASSET_DIR replaces the folder the game's pictures and sounds are read from.\n"
           "Exit status: 0 done, 1 could not start, 2 bad options or a failed script line.\n";
}

}  // namespace bingo
