// A tiny HTTP server on 127.0.0.1 for tests of the network code. It answers each connection
// with the reply the test set (or holds it open without a word), serves at most maxConnections
// connections, and stops when it is destroyed.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

class LocalHttpServer {
  public:
    explicit LocalHttpServer(int maxConnections = 8);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Answers with this status line code and body (and a matching Content-Length).
    void Reply(int status, const std::string& body);
    // Accepts connections but never answers them (until the server stops).
    void Silent();

    uint16_t Port() const { return port_; }
    // "http://127.0.0.1:PORT" + path.
    std::string Url(const std::string& path = "/") const;
    // The request line of the last request served.
    std::string LastRequestLine() const;

  private:
    void Serve(int maxConnections);

    int listener_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::string reply_;
    bool silent_ = false;
    std::string lastRequestLine_;
    std::thread thread_;
};

}  // namespace testsupport
