// The house rules of who may include what, checked over the source tree. The folders of src/
// stand in one order and a folder includes only itself and the folders before it, so no two
// folders can include each other; the foundation, the tables, the record, the engine and the
// simulator draw nothing, the platform shows no screen, and each outside library stays behind
// its one folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The order of the folders of src/, from the bottom up. This is the one place it is written.
const std::vector<std::string> kLayers = {
    "runtime",   // our engine layer: knows nothing of bingo
    "common",    // the message centre, single instances, logging
    "tables",    // the game's constants, configuration tables, random and collection tools
    "record",    // the player's state
    "engine",    // cards, the planned draw, the round's rules and what a round pays
    "sim",       // whole rounds without a screen
    "platform",  // host bridge, store and ad façades, the desktop sandbox's services
    "shell",     // start-up, panel stack, dialogs, widgets, the sandbox's screens
    "shop",      // purchases and the shops
    "round",     // the screens of a round
    "lobby",     // the lobby with its stage cards, and the game's composition
    "app",       // main() of the desktop game
};

struct Rule {
    const char* folder;     // where the rule applies, under src/
    const char* forbidden;  // an include that must not appear there
    const char* reason;
};

const std::vector<Rule> kRules = {
    {"common", R"(#include\s+"runtime/(ui|sdl|headless)/)", "the game's foundation draws nothing"},
    {"tables", R"(#include\s+"runtime/(ui|sdl|headless)/)", "the tables draw nothing"},
    {"record", R"(#include\s+"runtime/(ui|sdl|headless)/)", "the record draws nothing"},
    {"engine", R"(#include\s+"runtime/(ui|sdl|headless)/)", "the engine draws nothing"},
    {"sim", R"(#include\s+"runtime/(ui|sdl|headless)/)", "the simulator draws nothing"},
    {"platform", R"(#include\s+"runtime/ui/)", "the platform shows no screen"},
};

// `<SDL`, libpng and libjpeg, `<openssl/`, `<curl/` and `<jni.h>` are allowed only in their own
// folder.
struct Library {
    const char* include;
    const char* home;
};
const std::vector<Library> kLibraries = {
    {R"(#include\s+<SDL)", "runtime/sdl"},
    {R"(#include\s+<(png|jpeglib|jerror)\.h>)", "runtime/sdl"},
    {R"(#include\s+<openssl/)", "runtime/crypto"},
    {R"(#include\s+<curl/)", "runtime/net"},
    {R"(#include\s+<jni\.h>)", "platform/android"},
};

std::vector<fs::path> SourcesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
            files.push_back(entry.path());
    }
    return files;
}

std::vector<std::string> Offenders(const fs::path& folder, const std::regex& pattern,
                                   const fs::path& exempt = {}) {
    std::vector<std::string> found;
    for (const auto& file : SourcesUnder(folder)) {
        if (!exempt.empty() && file.string().rfind(exempt.string(), 0) == 0) continue;
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            if (std::regex_search(line, pattern)) {
                found.push_back(file.string() + ":" + std::to_string(number) + ": " + line);
            }
        }
    }
    return found;
}

const fs::path kSrc = fs::path(BINGO_SOURCE_DIR) / "src";

// The rank of a folder of src/ in the order; -1 for a folder the order does not name.
int RankOf(const std::string& folder) {
    const auto found = std::find(kLayers.begin(), kLayers.end(), folder);
    return found == kLayers.end() ? -1 : static_cast<int>(found - kLayers.begin());
}

TEST(IncludeRules, EveryFolderIsInTheOrderAndIncludesOnlyFoldersBelowIt) {
    const std::regex include(R"(#include\s+"([A-Za-z_]+)/)");
    std::vector<std::string> offenders;
    for (const auto& entry : fs::directory_iterator(kSrc)) {
        if (!entry.is_directory()) continue;
        const std::string folder = entry.path().filename().string();
        const int rank = RankOf(folder);
        if (rank < 0) {
            offenders.push_back("src/" + folder + " has no place in the order of folders");
            continue;
        }
        for (const auto& file : SourcesUnder(entry.path())) {
            std::ifstream in(file);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch match;
                if (!std::regex_search(line, match, include)) continue;
                const int target = RankOf(match[1]);
                if (target > rank) {
                    offenders.push_back(file.string() + ":" + std::to_string(number) + ": " +
                                        folder + " includes " + match[1].str() + ", above it");
                }
            }
        }
    }
    EXPECT_TRUE(offenders.empty()) << testing::PrintToString(offenders);
}

TEST(IncludeRules, EachFolderIncludesOnlyWhatItMay) {
    for (const Rule& rule : kRules) {
        const auto offenders = Offenders(kSrc / rule.folder, std::regex(rule.forbidden));
        EXPECT_TRUE(offenders.empty()) << rule.reason << ":\n" << testing::PrintToString(offenders);
    }
}

TEST(IncludeRules, OutsideLibrariesStayInTheirOwnFolder) {
    for (const Library& library : kLibraries) {
        const auto offenders = Offenders(kSrc, std::regex(library.include), kSrc / library.home);
        EXPECT_TRUE(offenders.empty())
            << library.include << " belongs in src/" << library.home << ":\n"
            << testing::PrintToString(offenders);
    }
}

}  // namespace
