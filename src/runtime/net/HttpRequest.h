// One HTTP GET as its caller sees it: started by HttpGet, performed on a worker thread, and
// done only once HttpGet::Poll has delivered its result on the main thread.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>

namespace rt {

// Limits of one request.
struct HttpOptions {
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds totalTimeout{10000};
    // A longer body is an error: the answers we fetch are a line of text.
    size_t maxBodyBytes = 64 * 1024;
};

struct HttpResult {
    // The exchange completed (whatever its status); false for a transport error.
    bool transportOk = false;
    long status = 0;
    std::string body;
    // Why the request failed, when it did.
    std::string error;

    // A completed exchange with a 2xx status.
    bool Ok() const { return transportOk && status >= 200 && status < 300; }
};

class HttpRequest {
  public:
    using Callback = std::function<void(const HttpResult&)>;

    explicit HttpRequest(std::string url, HttpOptions options)
        : url_(std::move(url)), options_(options) {}

    const std::string& Url() const { return url_; }
    const HttpOptions& Options() const { return options_; }

    // Main thread: whether the result has been delivered (a routine can wait for this).
    bool Done() const { return delivered_; }
    // Main thread: the delivered result (empty before Done).
    const HttpResult& Result() const { return delivered_ ? result_ : pending_; }
    // Main thread: called once with the result when it is delivered (at once when done).
    void OnDone(Callback callback);
    // Asks the worker to give up; the result is then a transport error "cancelled".
    void Cancel() { cancelled_ = true; }
    bool Cancelled() const { return cancelled_; }

    // Blocks until the worker has finished (not yet delivered), at most timeout; for tools and
    // tests that have no frame loop. True when it finished.
    bool WaitFinished(std::chrono::milliseconds timeout);

  private:
    friend class HttpGet;

    // Worker thread: stores the result and wakes WaitFinished.
    void Finish(HttpResult result);
    // Main thread, from HttpGet::Poll: makes the result visible and runs the callback.
    void Deliver();

    const std::string url_;
    const HttpOptions options_;
    std::atomic<bool> cancelled_{false};

    std::mutex mutex_;
    std::condition_variable finishedSignal_;
    bool finished_ = false;
    HttpResult finishedResult_;

    bool delivered_ = false;
    HttpResult result_;
    HttpResult pending_;
    Callback callback_;
};

}  // namespace rt
