// The real `bingo` program, run as a player or a script would run it: its options, the choice
// of data folder, scripted headless runs, and a window on a virtual X display.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Single-quoted for the shell.
std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

class BingoProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("bingo-e2e-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ASSERT_TRUE(fs::exists(kProgram)) << "build the bingo program first: " << kProgram;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs `environment bingo arguments`, with its output kept; `wrap` goes before the
    // program (a virtual display, a time limit).
    Result Run(const std::string& arguments, const std::string& environment = "",
               const std::string& wrap = "") {
        const fs::path out = dir_ / "stdout.txt", err = dir_ / "stderr.txt";
        const std::string command = "env -u BINGO_DATA_DIR " + environment + " " + wrap + " " +
                                    Quote(kProgram.string()) + " " + arguments + " >" +
                                    Quote(out.string()) + " 2>" + Quote(err.string());
        const int raw = std::system(command.c_str());
        Result result;
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = ReadAll(out);
        result.err = ReadAll(err);
        return result;
    }
    fs::path Script(const std::string& text) {
        const fs::path file = dir_ / "script.txt";
        std::ofstream(file) << text;
        return file;
    }

    const fs::path kProgram = fs::path(BINGO_BINARY_DIR) / "src" / "bingo";
    fs::path dir_;
};

TEST_F(BingoProgramTest, HelpAndOptionsThatAreNotUnderstood) {
    const Result help = Run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("bingo --headless [--data-dir DIR] --script FILE"), std::string::npos);

    struct Case {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--headless", "--headless needs --script FILE"},
        {"--script x.txt", "--script needs --headless"},
        {"--data-dir", "--data-dir needs a value"},
        {"--fullscreen", "unknown option \"--fullscreen\""},
        {"--headless --script /nonexistent/script.txt", "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Result result = Run(c.arguments, "BINGO_DATA_DIR=" + Quote((dir_ / "d").string()));
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

TEST_F(BingoProgramTest, AHeadlessRunDumpsTheGameAndSavesThePreferencesAtTheEnd) {
    const fs::path data = dir_ / "data";
    const fs::path script = Script("wait 0.5\ndump\ndump-prefs\n");
    const Result result = Run("--headless --data-dir " + Quote(data.string()) + " --script " +
                              Quote(script.string()));
    ASSERT_EQ(result.status, 0) << result.err;
    std::istringstream lines(result.out);
    std::string dump, prefs;
    ASSERT_TRUE(std::getline(lines, dump));
    ASSERT_TRUE(std::getline(lines, prefs));
    EXPECT_TRUE(nlohmann::json::parse(dump).contains("panels")) << dump;
    EXPECT_TRUE(nlohmann::json::parse(prefs).is_object()) << prefs;
    EXPECT_TRUE(fs::exists(data / "Preferences.json"));
}

TEST_F(BingoProgramTest, AFailingScriptLineIsNamedAndEndsTheRunWithStatusTwo) {
    const fs::path script = Script("wait 0.1\ntap No/Such/Object\ndump\n");
    const Result result = Run("--headless --data-dir " + Quote((dir_ / "data").string()) +
                              " --script " + Quote(script.string()));
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find(script.string() + ":2: no active object has the path"),
              std::string::npos)
        << result.err;
    EXPECT_TRUE(result.out.empty());  // the dump after the failing line never ran
}

// The panel stack of a dump line.
std::vector<std::string> PanelsOf(const std::string& line) {
    return nlohmann::json::parse(line).at("panels").get<std::vector<std::string>>();
}

TEST_F(BingoProgramTest, ANewPlayerPassesTheWelcomeGateOnceAndReachesTheLobby) {
    const std::string data = " --data-dir " + Quote((dir_ / "data").string());
    // The gate waits for the player however long it takes; the lobby follows its Accept
    // within the start-up's steps, waits and the loading screen's fly-in.
    Result first = Run("--headless" + data + " --script " +
                       Quote(Script("wait 6\ntap Content/Accept\nwait 20\ndump\n").string()));
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(PanelsOf(first.out), (std::vector<std::string>{"Lobby"}));

    // A returning player sees no gate at the moment the first run showed it.
    Result again = Run("--headless" + data + " --script " +
                       Quote(Script("wait 6\ntap Content/Accept\n").string()));
    EXPECT_EQ(again.status, 2);
    EXPECT_NE(again.err.find(":2: no active object has the path \"Content/Accept\""),
              std::string::npos)
        << again.err;
    Result lobby =
        Run("--headless" + data + " --script " + Quote(Script("wait 20\ndump\n").string()));
    ASSERT_EQ(lobby.status, 0) << lobby.err;
    EXPECT_EQ(PanelsOf(lobby.out), (std::vector<std::string>{"Lobby"}));
}

TEST_F(BingoProgramTest, TheCommandLineDataFolderWinsOverTheEnvironment) {
    const fs::path fromEnvironment = dir_ / "env", fromCommandLine = dir_ / "cli";
    const fs::path script = Script("wait 0.1\n");
    const std::string environment = "BINGO_DATA_DIR=" + Quote(fromEnvironment.string());
    ASSERT_EQ(Run("--headless --script " + Quote(script.string()), environment).status, 0);
    EXPECT_TRUE(fs::exists(fromEnvironment / "Preferences.json"));

    fs::remove_all(fromEnvironment);
    ASSERT_EQ(Run("--headless --data-dir " + Quote(fromCommandLine.string()) + " --script " +
                      Quote(script.string()),
                  environment)
                  .status,
              0);
    EXPECT_TRUE(fs::exists(fromCommandLine / "Preferences.json"));
    EXPECT_FALSE(fs::exists(fromEnvironment));
}

TEST_F(BingoProgramTest, TheWindowOpensOnAVirtualDisplayAndQuitsInOrder) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    const fs::path data = dir_ / "data";
    // The window runs for three seconds; the termination signal is the desktop's quit request,
    // so the game ends in order and saves its preferences.
    // The display's drivers (D-Bus, GL) keep a few allocations until the process ends, which
    // a leak-checking build would report as the game's; headless runs check the game's own.
    const Result result =
        Run("--data-dir " + Quote(data.string()), "-u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0",
            "xvfb-run -a -s '-screen 0 1334x750x24' timeout "
            "--preserve-status -s TERM 3");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(fs::exists(data / "Preferences.json")) << result.err;
}

}  // namespace
