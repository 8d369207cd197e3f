/*
 * Serves canned HTTP replies on the loopback address from one background thread. The test's thread
 * sets the reply and reads the last request line, the server thread does the opposite, and mutex_
 * guards what they share. Connections are handled one after another: wait, accept, read the head,
 * then answer or hold. Waits for input are cut into short polls so that the destructor can end the
 * thread through stopping_.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace testsupport {
namespace {

// How long the server waits in one poll before it looks at its stop flag again.
constexpr int kPollMillis = 20;

// True when the descriptor has something to read or has been closed by the peer; false on a poll
// error or once the server is stopping. A time-out just goes round again.
bool WaitReadable(int fd, const std::atomic<bool>& stopping) {
    while (!stopping) {
        pollfd entry{fd, POLLIN, 0};
        const int ready = ::poll(&entry, 1, kPollMillis);
        if (ready > 0) return true;
        if (ready < 0) return false;
    }
    return false;
}

// Reads up to the blank line that ends the request head.
std::string ReadRequestHead(int fd, const std::atomic<bool>& stopping) {
    std::string head;
    char buffer[1024];
    // The size limit ends a head that never gets its blank line. A broken-off request returns
    // whatever had arrived.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        if (!WaitReadable(fd, stopping)) break;
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        head.append(buffer, static_cast<size_t>(got));
    }
    return head;
}

// One send may take just part of the data, so the loop goes on from the first unsent byte.
// MSG_NOSIGNAL turns a client that has hung up into an error return instead of a SIGPIPE that
// would end the test process.
void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer(int maxConnections) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    // On a failure port_ stays 0 and no thread starts; the destructor copes with both a missing
    // thread and a missing socket.
    if (listener_ < 0 ||
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return;
    }
    port_ = ntohs(address.sin_port);
    // The default reply is set before the thread starts, so even the first connection finds one.
    Reply(200, "");
    thread_ = std::thread([this, maxConnections] { Serve(maxConnections); });
}

LocalHttpServer::~LocalHttpServer() {
    // The flag comes before the join, which would otherwise wait for the thread's remaining
    // connections. The listener is closed last because the thread polls it until it ends.
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
}

void LocalHttpServer::Reply(int status, const std::string& body) {
    std::lock_guard lock(mutex_);
    silent_ = false;
    reply_ = "HTTP/1.1 " + std::to_string(status) + " Test\r\nContent-Type: text/plain\r\n" +
             "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
             body;
}

void LocalHttpServer::Silent() {
    std::lock_guard lock(mutex_);
    silent_ = true;
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string LocalHttpServer::LastRequestLine() const {
    std::lock_guard lock(mutex_);
    return lastRequestLine_;
}

void LocalHttpServer::Serve(int maxConnections) {
    std::vector<int> held;
    for (int served = 0; served < maxConnections && WaitReadable(listener_, stopping_); ++served) {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        // A failed accept still counts towards maxConnections, since the loop's increment runs.
        if (client < 0) continue;
        const std::string head = ReadRequestHead(client, stopping_);
        std::string reply;
        bool silent = false;
        {
            // The lock covers just the copying, so a slow client cannot block the test in Reply.
            // The request line is stored before the answer goes out: a client that has its answer
            // can rely on LastRequestLine.
            std::lock_guard lock(mutex_);
            lastRequestLine_ = head.substr(0, head.find("\r\n"));
            reply = reply_;
            silent = silent_;
        }
        if (silent) {
            held.push_back(client);
            continue;
        }
        SendAll(client, reply);
        ::shutdown(client, SHUT_WR);
        ::close(client);
    }
    // Held connections stay open, unanswered, until the server stops.
    while (!stopping_ && !held.empty()) ::poll(nullptr, 0, kPollMillis);
    for (const int client : held) ::close(client);
}

}  // namespace testsupport
