/*
 * Answers lines from standard input without holding up the caller. Each Poll drains what has
 * arrived into pending_, then handles the complete lines. An unfinished line stays there for the
 * next call.
 */
#include "app/DumpRequests.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "runtime/headless/HeadlessScript.h"

namespace bingo {

DumpRequests::DumpRequests(std::function<nlohmann::json()> dump) : dump_(std::move(dump)) {
    const int flags = ::fcntl(STDIN_FILENO, F_GETFL);
    // If the flags cannot be read or set, input counts as ended, since a blocking read would stall
    // Poll.
    ended_ = flags < 0 || ::fcntl(STDIN_FILENO, F_SETFL, flags | O_NONBLOCK) != 0;
}

void DumpRequests::Poll(std::ostream& out, std::ostream& err) {
    // A line longer than this is no request; it is dropped as it comes.
    constexpr size_t kLongestLine = 4096;
    char chunk[4096];
    while (!ended_) {
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got > 0) {
            pending_.append(chunk, static_cast<size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        // EAGAIN means only that nothing is waiting now, so later calls read on.
        ended_ = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    for (size_t end; (end = pending_.find('\n')) != std::string::npos;) {
        std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "dump") {
            // The flush lets a program reading through a pipe see the answer at once.
            out << dump_().dump() << '\n' << std::flush;
        } else if (!line.empty()) {
            err << "bingo: the window answers only \"dump\", not \"" << rt::ShortForMessage(line)
                << "\"\n";
        }
    }
    if (pending_.size() > kLongestLine) pending_.clear();
}

}  // namespace bingo
