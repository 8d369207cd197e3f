// The house rules of who may include what, checked over the source tree: the runtime knows
// nothing of the game, the bingo engine and the record draw nothing, and each outside library
// stays behind its one folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Rule {
    const char* folder;     // where the rule applies, under src/
    const char* forbidden;  // an include that must not appear there
    const char* reason;
};

// `<SDL`, libpng and libjpeg, `<openssl/`, `<curl/` and `<jni.h>` are allowed only in their own
// folder: the rules for those are written as "everywhere except".
const std::vector<Rule> kRules = {
    {"runtime", R"(#include\s+"(common|engine|record|sim|round|shell|shop|platform|app)/)",
     "the runtime includes nothing of the game"},
    {"common", R"(#include\s+"(engine|record|sim|round|shell|shop|platform|app)/)",
     "the game's foundation includes only the runtime"},
    {"common", R"(#include\s+"runtime/(ui|sdl|headless)/)", "the game's foundation draws nothing"},
    {"engine", R"(#include\s+"(sim|round|shell|shop|platform|app)/)",
     "the engine sits below the simulator and the screens"},
    {"record", R"(#include\s+"(sim|round|shell|shop|platform|app)/)",
     "the record sits below the simulator and the screens"},
    {"sim", R"(#include\s+"(round|shell|shop|platform|app)/)",
     "the simulator plays without screens"},
    {"sim", R"(#include\s+"runtime/(ui|sdl|headless)/)", "the simulator draws nothing"},
    {"engine", R"(#include\s+"runtime/(ui|sdl|headless)/)", "the engine draws nothing"},
    {"record", R"(#include\s+"runtime/(ui|sdl|headless)/)", "the record draws nothing"},
};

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
