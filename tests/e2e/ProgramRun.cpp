/*
 * Starts the program, optionally behind a wrapper command, with pipes on its standard input and
 * output and a file for its errors. Send and ReadLine then exchange text with it, while Kill and
 * Wait end it. The exit status is collected once and kept, and the destructor kills and collects a
 * child that nobody waited for.
 */
#include "e2e/ProgramRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace e2etest {

std::filesystem::path ProgramPath() {
    return std::filesystem::path(BINGO_BINARY_DIR) / "src" / "bingo";
}

ProgramRun::ProgramRun(const std::vector<std::string>& arguments,
                       const std::filesystem::path& errFile,
                       const std::vector<std::string>& wrapper) {
    // Tests start programs from several threads at once: everything the child needs is made
    // before it exists (a child of a threaded process may not allocate), and the pipes' ends
    // are closed on exec, so one program never holds another's pipe open past its end.
    int outEnds[2];
    int inEnds[2];
    if (::pipe2(outEnds, O_CLOEXEC) != 0) return;
    if (::pipe2(inEnds, O_CLOEXEC) != 0) {
        ::close(outEnds[0]);
        ::close(outEnds[1]);
        return;
    }
    const std::string program = ProgramPath().string();
    std::vector<std::string> words = wrapper;
    words.push_back(program);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers refer into the strings of words, so the list must be complete by now: adding
    // a word later could move them.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // The environment, without a data folder of the caller's.
    std::vector<char*> envp;
    for (char** entry = environ; *entry; ++entry) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. The entries kept are not copied; they still point into this process's
        // environment.
        if (std::string_view(*entry).rfind("BINGO_DATA_DIR=", 0) != 0) envp.push_back(*entry);
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 stay open across exec, while the original pipe ends close.
    posix_spawn_file_actions_adddup2(&actions, inEnds[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = -1;
    // The first word is looked up on PATH when it has no slash, so a wrapper can be given by its
    // bare name.
    if (::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        pid_ = child;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(outEnds[1]);
    ::close(inEnds[0]);
    // The parent has just closed its copies of the child's ends. If it kept the write end of the
    // output pipe, a read would never see the end of the output.
    out_ = outEnds[0];
    in_ = inEnds[1];
}

void ProgramRun::Send(const std::string& lines) {
    // A pipe may take only part of the text, so the rest is sent in further rounds. A failed write
    // drops the remainder without telling the caller.
    for (size_t sent = 0; in_ >= 0 && sent < lines.size();) {
        const ssize_t wrote = ::write(in_, lines.data() + sent, lines.size() - sent);
        if (wrote <= 0) return;
        sent += static_cast<size_t>(wrote);
    }
}

ProgramRun::~ProgramRun() {
    if (pid_ > 0 && !waited_) {
        Kill();
        // Collects the killed child so that no zombie stays behind. It also closes the input and
        // resets it to -1, so the check below does not close it twice.
        Wait();
    }
    if (out_ >= 0) ::close(out_);
    if (in_ >= 0) ::close(in_);
}

bool ProgramRun::ReadLine(std::string& line, std::chrono::milliseconds limit) {
    // One deadline covers the whole line, however many reads it takes. A limit of zero skips the
    // poll and blocks until a line or the end of the output comes.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        const auto end = buffered_.find('\n');
        if (end != std::string::npos) {
            line = buffered_.substr(0, end);
            // Text after the newline stays for the next call: from "ab\ncd" this returns "ab" and
            // keeps "cd".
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
    // Once the child has been collected its process id may be given to another process, so no
    // signal is sent then.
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
    // This is the raw wait status, to be read with WIFEXITED and its kin, and later calls return
    // the same value.
    return status_;
}

}  // namespace e2etest
