// The real `bingo` program started as a child process with its standard output on a pipe, so
// that a test can read its dump lines as they come and kill it at a chosen moment.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace e2etest {

class ProgramRun {
  public:
    // Starts the program with these arguments (standard error goes to errFile); its standard
    // input is a pipe that Send writes to. A wrapper command goes before the program (found on
    // the PATH: "xvfb-run", ...).
    ProgramRun(const std::vector<std::string>& arguments, const std::filesystem::path& errFile,
               const std::vector<std::string>& wrapper = {});
    ~ProgramRun();

    // Writes lines to the program's standard input.
    void Send(const std::string& lines);
    // The next line of standard output; false at its end, or when none comes within the
    // limit (a guard against a hang; none by default).
    bool ReadLine(std::string& line, std::chrono::milliseconds limit = {});
    // Sends SIGKILL: the program ends at once, as a phone ends an application.
    void Kill();
    // Waits for the end; the raw wait status.
    int Wait();

  private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string buffered_;
    bool waited_ = false;
    int status_ = 0;
};

// The program of this build.
std::filesystem::path ProgramPath();

}  // namespace e2etest
