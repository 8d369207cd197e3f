// The real `bingo` program, run as a player or a script would run it: its options, the choice
// of data folder, scripted headless runs, and a window on a virtual X display.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/ProgramRun.h"
#include "e2e/WindowRun.h"
#include "record/IOHelper.h"
#include "record/RecordSaver.h"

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
        {"--headless --dump-on-request --script x.txt", "--dump-on-request is for the window"},
        {"--headless --script /nonexistent/script.txt", "cannot be opened: No such file"},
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

// Runs the script headless on data and kills the game without warning, as a phone ends an
// application, the moment it has printed its last dump line: the script lets game time pass
// before it and runs on after it, so the kill finds the game running at a moment of its own
// time, however fast the machine is.
void KillAtItsLastDump(const fs::path& data, const std::string& script) {
    const fs::path file = data.parent_path() / "killed-script.txt";
    std::ofstream(file) << script;
    e2etest::ProgramRun game({"--headless", "--data-dir", data.string(), "--script", file.string()},
                             data.parent_path() / "killed-stderr.txt");
    std::istringstream lines(script);
    std::string line;
    int dumps = 0;
    while (std::getline(lines, line)) dumps += line == "dump" ? 1 : 0;
    for (int dump = 1; dump <= dumps; ++dump) {
        ASSERT_TRUE(game.ReadLine(line)) << "the game ended before its dump " << dump;
    }
    game.Kill();
    const int status = game.Wait();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it was still running";
}

TEST_F(BingoProgramTest, NothingThePlayerDidIsLostWhenTheGameIsKilled) {
    const fs::path data = dir_ / "data";
    // Killed two seconds of game time after Accept, while the game runs on.
    ASSERT_NO_FATAL_FAILURE(
        KillAtItsLastDump(data, "wait 6\ntap Content/Accept\ndump\nwait 2\ndump\nwait 86400\n"));
    std::ifstream prefsFile(data / "Preferences.json");
    const auto prefs = nlohmann::json::parse(prefsFile, nullptr, false);
    ASSERT_TRUE(prefs.is_object()) << "the preferences are on disk";
    const std::string userId = prefs["values"]["Option_UserId"]["text"];
    std::string whyNot;
    const auto first =
        bingo::IOHelper::GetData((data / "Record" / "GameData.sav").string(), &whyNot);
    ASSERT_TRUE(first && first->wallet) << "the first save is on disk: " << whyNot;
    EXPECT_EQ(first->wallet->Coin(), 5000u);

    // The next start goes to the lobby without the gate, as the same player.
    Result again = Run("--headless --data-dir " + Quote(data.string()) + " --script " +
                       Quote(Script("wait 20\ndump\ndump-prefs\n").string()));
    ASSERT_EQ(again.status, 0) << again.err;
    std::istringstream lines(again.out);
    std::string dump, dumpedPrefs;
    ASSERT_TRUE(std::getline(lines, dump) && std::getline(lines, dumpedPrefs));
    EXPECT_EQ(PanelsOf(dump), (std::vector<std::string>{"Lobby"}));
    EXPECT_EQ(nlohmann::json::parse(dumpedPrefs)["Option_UserId"], userId);

    // A wallet change in the lobby (the jackpot pools tick) reaches the disk before a kill.
    bingo::CashAsset seeded;
    seeded.Reset();
    seeded.jackpotCurrentAward[2] = 2500;  // stage 3: a pool no restart can make again
    seeded.jackpotCountDownCounter[2] = 3;
    ASSERT_TRUE(bingo::IOHelper::SetData((data / "Record" / "GameData.sav").string(), seeded));
    // The pools tick from the lobby on; changes of the pools alone wait a while to be saved.
    const int poolsSaved = 20 + static_cast<int>(bingo::RecordSaver::kPoolTickSeconds) + 5;
    ASSERT_NO_FATAL_FAILURE(
        KillAtItsLastDump(data, "wait " + std::to_string(poolsSaved) + "\ndump\nwait 86400\n"));
    const auto later =
        bingo::IOHelper::GetData((data / "Record" / "GameData.sav").string(), &whyNot);
    ASSERT_TRUE(later && later->wallet) << whyNot;
    EXPECT_NE(later->wallet->jackpotCurrentAward[2], 2500u);
    EXPECT_EQ(later->wallet->Coin(), 5000u);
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

TEST_F(BingoProgramTest, AScriptThatIsNoRegularFileIsRefusedAtOnce) {
    const fs::path folder = dir_ / "folder", fifo = dir_ / "fifo";
    fs::create_directories(folder);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        fs::path script;
        const char* reason;
    } cases[] = {
        {folder, "is a directory, not a regular file"},
        {fifo, "is a FIFO, not a regular file"},
        {"/dev/null", "is a device, not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // A FIFO nobody writes to once hung the start: the time limit turns that into a failure
        // (a guard against a hang, far above what a slow machine takes to refuse).
        const Result result = Run("--headless --data-dir " + Quote((dir_ / "data").string()) +
                                      " --script " + Quote(c.script.string()),
                                  "", "timeout 120");
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find("bingo: the script " + c.script.string() + " " + c.reason),
                  std::string::npos)
            << result.err;
        EXPECT_FALSE(fs::exists(dir_ / "data")) << "a refused script leaves no trace";
    }
}

TEST_F(BingoProgramTest, TheWelcomeGatesCloseEndsAHeadlessRunInOrder) {
    const fs::path data = dir_ / "data";
    const Result result = Run("--headless --data-dir " + Quote(data.string()) + " --script " +
                              Quote(Script("wait 3\ntap Content/Close\nwait 5\ndump\n").string()));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.out.empty()) << "nothing after the Close plays: " << result.out;
    EXPECT_TRUE(fs::exists(data / "Preferences.json")) << "the quit saved the preferences";
}

// The program run with its standard input and output on pipes, as a program that drives the
// game runs it; its errors go to a file.
class LiveGame {
  public:
    LiveGame(const fs::path& program, const std::vector<std::string>& arguments,
             const fs::path& errors) {
        // A write to a game that has ended must fail, not end the test.
        ::signal(SIGPIPE, SIG_IGN);
        int toGame[2], fromGame[2];
        if (::pipe2(toGame, O_CLOEXEC) != 0 || ::pipe2(fromGame, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(toGame[0], 0);
            ::dup2(fromGame[1], 1);
            const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(err, 2);
            ::unsetenv("BINGO_DATA_DIR");
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const auto& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(toGame[0]);
        ::close(fromGame[1]);
        in_ = toGame[1];
        out_ = fromGame[0];
    }
    LiveGame(const LiveGame&) = delete;
    LiveGame& operator=(const LiveGame&) = delete;
    ~LiveGame() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            Finish();
        }
        if (out_ >= 0) ::close(out_);
    }

    bool Started() const { return pid_ > 0 && in_ >= 0; }
    void Send(const std::string& line) {
        const std::string text = line + "\n";
        ASSERT_EQ(::write(in_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    // The next line the game prints; nothing when it prints none within the time limit (a
    // guard against a hang, far above what a slow machine takes).
    std::optional<std::string> ReadLine(std::chrono::seconds limit = std::chrono::seconds(240)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            if (const auto end = pending_.find('\n'); end != std::string::npos) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{out_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                return std::nullopt;
            }
            char buffer[4096];
            const ssize_t got = ::read(out_, buffer, sizeof buffer);
            if (got <= 0) return std::nullopt;
            pending_.append(buffer, static_cast<size_t>(got));
        }
    }
    // Ends the input and waits for the game; its exit status (-1 when it did not exit).
    int Finish() {
        if (in_ >= 0) ::close(in_);
        in_ = -1;
        int raw = 0;
        if (::waitpid(pid_, &raw, 0) != pid_) return -1;
        exited_ = true;
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

  private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    bool exited_ = false;
    std::string pending_;
};

TEST_F(BingoProgramTest, AProgramDrivesTheGameLiveThroughItsStandardInput) {
    const fs::path data = dir_ / "data";
    LiveGame game(kProgram, {"--headless", "--data-dir", data.string(), "--script", "-"},
                  dir_ / "stderr.txt");
    ASSERT_TRUE(game.Started());
    // Each answer must arrive while the game waits for the next line: the input stays open.
    game.Send("wait 3");
    game.Send("dump");
    const auto atGate = game.ReadLine();
    ASSERT_TRUE(atGate) << ReadAll(dir_ / "stderr.txt");
    const auto gate = nlohmann::json::parse(*atGate);
    EXPECT_EQ(gate.at("panels"), (nlohmann::json{"Loading"}));
    std::string accept;
    for (const auto& path : gate.at("tappable")) {
        if (path.get<std::string>().ends_with("/Accept")) accept = path;
    }
    ASSERT_FALSE(accept.empty()) << *atGate;

    game.Send("tap " + accept);
    game.Send("wait 20");
    game.Send("dump");
    const auto inLobby = game.ReadLine();
    ASSERT_TRUE(inLobby) << ReadAll(dir_ / "stderr.txt");
    EXPECT_EQ(PanelsOf(*inLobby), (std::vector<std::string>{"Lobby"}));

    EXPECT_EQ(game.Finish(), 0) << "the end of the input is an orderly quit";
    const auto prefs = nlohmann::json::parse(ReadAll(data / "Preferences.json"));
    EXPECT_NE(prefs.dump().find("isAcceptPrivateKey"), std::string::npos) << prefs.dump();
}

TEST_F(BingoProgramTest, WhatKeepsTheGameFromStartingIsNamed) {
    // No display: the window is refused (SDL would otherwise draw an invisible one for nobody).
    // The time limit's TERM is an orderly quit, so a window that opened ends with status 0.
    const Result window = Run("--data-dir " + Quote((dir_ / "data").string()),
                              "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                              "timeout --preserve-status -s TERM 120");
    EXPECT_EQ(window.status, 1);
    EXPECT_NE(window.err.find("there is no display to open the window on"), std::string::npos)
        << window.err;
    EXPECT_NE(window.err.find("--headless"), std::string::npos) << window.err;

    std::ofstream(dir_ / "file") << "a file where the data folder should go";
    const fs::path data = dir_ / "file" / "data";
    const Result folder = Run("--headless --data-dir " + Quote(data.string()) + " --script " +
                              Quote(Script("wait 0.1\n").string()));
    EXPECT_EQ(folder.status, 1);
    EXPECT_NE(
        folder.err.find("the data folder " + data.string() + " cannot be made: Not a directory"),
        std::string::npos)
        << folder.err;
}

TEST_F(BingoProgramTest, TheWindowOpensOnAVirtualDisplayAndQuitsInOrder) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    const fs::path data = dir_ / "data", err = dir_ / "stderr.txt";
    // The window answers dumps while it runs on; once its first frames have put up the loading
    // screen, the termination signal, the desktop's quit request, ends the game in order and
    // it saves its preferences.
    e2etest::WindowRun window(data, err);
    ASSERT_TRUE(window.Started()) << ReadAll(err);
    EXPECT_TRUE(window.WaitFor([](const nlohmann::json& state) {
        return state.value("panels", std::vector<std::string>{}) ==
                   std::vector<std::string>{"Loading"} &&
               state.contains("tappable") && state.value("time", 0.0) > 0;
    })) << ReadAll(err);
    EXPECT_EQ(window.Quit(), 0) << ReadAll(err);
    EXPECT_TRUE(fs::exists(data / "Preferences.json")) << ReadAll(err);
}

}  // namespace
