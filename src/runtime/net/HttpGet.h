// HTTP GET for small text files. Each request runs on a worker thread; its result is queued and
// delivered on the main thread by Poll(), which the engine calls once per frame. Certificates are
// checked as usual, only http and https are spoken, redirects are not followed.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/net/HttpRequest.h"

namespace rt {

class HttpGet {
  public:
    HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;
    // Cancels every request in flight and waits for its worker.
    ~HttpGet();

    // The service of this run.
    static HttpGet& Instance();

    // Starts a GET of url on a worker thread.
    std::shared_ptr<HttpRequest> Start(const std::string& url, HttpOptions options = {});

    // Main thread, once per frame: delivers every finished request (logging failures) and
    // runs their callbacks.
    void Poll();

    // Requests started and not yet delivered.
    size_t Pending() const;

  private:
    struct Worker {
        std::shared_ptr<HttpRequest> request;
        std::thread thread;
    };

    // Runs on the worker thread: performs the request and queues it for delivery.
    void Perform(const std::shared_ptr<HttpRequest>& request);

    mutable std::mutex mutex_;
    std::vector<Worker> workers_;
    std::vector<std::shared_ptr<HttpRequest>> finished_;
};

}  // namespace rt
