#include "e2e/ProgramRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace e2etest {

std::filesystem::path ProgramPath() {
    return std::filesystem::path(BINGO_BINARY_DIR) / "src" / "bingo";
}

ProgramRun::ProgramRun(const std::vector<std::string>& arguments,
                       const std::filesystem::path& errFile,
                       const std::vector<std::string>& wrapper) {
    int pipeEnds[2];
    int inputEnds[2];
    if (::pipe(pipeEnds) != 0) return;
    if (::pipe(inputEnds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(inputEnds[0], STDIN_FILENO);
        ::close(inputEnds[0]);
        ::close(inputEnds[1]);
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) ::dup2(err, STDERR_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::unsetenv("BINGO_DATA_DIR");
        const std::string program = ProgramPath().string();
        std::vector<char*> argv;
        for (const std::string& word : wrapper) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    ::close(inputEnds[0]);
    out_ = pipeEnds[0];
    in_ = inputEnds[1];
}

void ProgramRun::Send(const std::string& lines) {
    for (size_t sent = 0; in_ >= 0 && sent < lines.size();) {
        const ssize_t wrote = ::write(in_, lines.data() + sent, lines.size() - sent);
        if (wrote <= 0) return;
        sent += static_cast<size_t>(wrote);
    }
}

ProgramRun::~ProgramRun() {
    if (pid_ > 0 && !waited_) {
        Kill();
        Wait();
    }
    if (out_ >= 0) ::close(out_);
    if (in_ >= 0) ::close(in_);
}

bool ProgramRun::ReadLine(std::string& line, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        const auto end = buffered_.find('\n');
        if (end != std::string::npos) {
            line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return true;
        }
        if (limit.count() > 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{out_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                return false;
            }
        }
        char chunk[4096];
        const ssize_t got = out_ >= 0 ? ::read(out_, chunk, sizeof chunk) : 0;
        if (got <= 0) return false;
        buffered_.append(chunk, static_cast<size_t>(got));
    }
}

void ProgramRun::Kill() {
    if (pid_ > 0 && !waited_) ::kill(pid_, SIGKILL);
}

int ProgramRun::Wait() {
    if (in_ >= 0) {
        ::close(in_);  // the end of the live script, for a program that reads one
        in_ = -1;
    }
    if (pid_ > 0 && !waited_) {
        ::waitpid(pid_, &status_, 0);
        waited_ = true;
    }
    return status_;
}

}  // namespace e2etest
