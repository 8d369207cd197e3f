/*
 * Gives each test its own temporary folder and runs prepared scripts in it from start to finish,
 * returning the exit code and the parsed dumps. The script and error files are overwritten by each
 * run, so StdErr shows the latest one.
 */
#include "e2e/ScriptedProgramTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "e2e/ProgramRun.h"

namespace e2etest {

namespace fs = std::filesystem;

void ScriptedProgramTest::SetUp() {
    // The process number and test name keep tests running in parallel apart.
    dir_ = fs::temp_directory_path() /
           ("bingo-e2e-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ASSERT_TRUE(fs::exists(ProgramPath()));
}

void ScriptedProgramTest::TearDown() {
    fs::remove_all(dir_);
}

std::vector<std::string> ScriptedProgramTest::Arguments(const std::string& script) {
    const fs::path file = dir_ / "script.txt";
    // The temporary stream closes at the end of this statement, so the script is written out
    // before the program starts.
    std::ofstream(file) << script;
    return {"--headless", "--data-dir", data().string(), "--script", file.string()};
}

std::pair<int, std::vector<nlohmann::json>> ScriptedProgramTest::Run(const std::string& script) {
    ProgramRun run(Arguments(script), dir_ / "stderr.txt");
    std::vector<nlohmann::json> dumps;
    // Reading to the end before Wait keeps the program from blocking on a full pipe.
    for (std::string line; run.ReadLine(line);) dumps.push_back(nlohmann::json::parse(line));
    const int status = run.Wait();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::move(dumps)};
}

std::string ScriptedProgramTest::StdErr() const {
    std::ifstream in(dir_ / "stderr.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace e2etest
