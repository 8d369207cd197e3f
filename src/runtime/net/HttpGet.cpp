/*
 * Runs each HTTP GET as a blocking libcurl exchange on a thread of its own and hands the result
 * back to the thread that polls. Start creates the request and its worker; Perform does the
 * exchange without the lock, then finishes and queues the request under it. Poll empties the
 * queue, joins the ended threads and delivers the results. mutex_ guards workers_ and finished_,
 * and is not held during network traffic, joins or callbacks.
 */
#include "runtime/net/HttpGet.h"

#include <curl/curl.h>

#include <algorithm>

#include "runtime/core/Log.h"
#include "runtime/core/Registry.h"

namespace rt {
namespace {

// How often a waiting worker looks at its request's cancel flag.
constexpr int kCancelCheckMillis = 50;

// Lives on the stack of Exchange, and libcurl holds a pointer to it while the transfer runs.
// tooLarge records why AppendBody stopped, which libcurl's own error code would not tell.
struct BodySink {
    std::string body;
    size_t limit = 0;
    bool tooLarge = false;
};

// libcurl takes a return value other than the number of bytes offered as an error. A piece that
// would pass the limit is refused whole: with a limit of 100 and 60 stored, 50 more store nothing.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t bytes = size * count;
    if (sink->body.size() + bytes > sink->limit) {
        sink->tooLarge = true;
        return 0;  // makes the transfer fail
    }
    sink->body.append(data, bytes);
    return bytes;
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

HttpResult Failure(std::string why) {
    HttpResult result;
    result.error = std::move(why);
    return result;
}

// The whole exchange of one request; cancellable between waits.
HttpResult Exchange(const HttpRequest& request) {
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!easy || !multi) return Failure("the HTTP library could not start a request");
    BodySink sink;
    sink.limit = request.Options().maxBodyBytes;
    const auto limit = static_cast<curl_off_t>(sink.limit);
    CURL* e = easy.get();
    // The chain stops at the first option that fails, so a request does not go out with, say, the
    // certificate checks unset. NOSIGNAL matters because the transfers run on worker threads,
    // where libcurl's signal-based timeouts must not be used. MAXFILESIZE_LARGE refuses a body
    // whose announced length is too large; AppendBody catches one that announced none.
    const bool configured =
        curl_easy_setopt(e, CURLOPT_URL, request.Url().c_str()) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(request.Options().connectTimeout.count())) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS,
                         static_cast<long>(request.Options().totalTimeout.count())) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, limit) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, AppendBody) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &sink) == CURLE_OK;
    if (!configured) return Failure("the HTTP request could not be configured");
    if (curl_multi_add_handle(multi.get(), e) != CURLM_OK) {
        return Failure("the HTTP request could not be started");
    }

    int running = 1;
    while (running > 0) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            curl_multi_remove_handle(multi.get(), e);
            return Failure("the HTTP transfer failed");
        }
        // Leaves before the cancel check, so a transfer that has just completed is not reported as
        // cancelled.
        if (running == 0) break;
        if (request.Cancelled()) {
            curl_multi_remove_handle(multi.get(), e);
            return Failure("cancelled");
        }
        // Returns early on network activity and after 50 ms otherwise, so the loop gets back to
        // the cancel flag even when the server is silent.
        curl_multi_poll(multi.get(), nullptr, 0, kCancelCheckMillis, nullptr);
    }

    CURLcode code = CURLE_OK;
    int queued = 0;
    // The outcome has to be read and copied before the handle is removed, as removal discards its
    // messages.
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
        if (message->msg == CURLMSG_DONE) code = message->data.result;
    }
    curl_multi_remove_handle(multi.get(), e);
    // Comes before the general test because a stop by AppendBody shows up in code as a plain write
    // error.
    if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        return Failure("the body is longer than " + std::to_string(sink.limit) + " bytes");
    }
    if (code != CURLE_OK) return Failure(curl_easy_strerror(code));
    HttpResult result;
    result.transportOk = true;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &result.status);
    result.body = std::move(sink.body);
    // An answer with a bad status still counts as transported and keeps its status and body; it
    // just gains an error text.
    if (!result.Ok()) result.error = "HTTP status " + std::to_string(result.status);
    return result;
}

}  // namespace

HttpGet::HttpGet() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

// The workers are moved out so that the joins happen without the lock, which Perform needs to
// finish; joining under it would deadlock. Cancelling all of them before the first join lets them
// wind down together. libcurl's global cleanup must wait until no worker uses the library. Results
// still queued are not delivered.
HttpGet::~HttpGet() {
    std::vector<Worker> workers;
    {
        std::lock_guard lock(mutex_);
        workers = std::move(workers_);
    }
    for (auto& worker : workers) worker.request->Cancel();
    for (auto& worker : workers) worker.thread.join();
    curl_global_cleanup();
}

HttpGet& HttpGet::Instance() {
    return Registry::Global().Get<HttpGet>();
}

std::shared_ptr<HttpRequest> HttpGet::Start(const std::string& url, HttpOptions options) {
    auto request = std::make_shared<HttpRequest>(url, options);
    // Held until the worker is in the list, so even a request that ends at once cannot be queued
    // before Poll is able to find its thread. The thread's copy of the pointer keeps the request
    // alive if the caller drops it.
    std::lock_guard lock(mutex_);
    workers_.push_back(Worker{request, std::thread([this, request] { Perform(request); })});
    return request;
}

void HttpGet::Perform(const std::shared_ptr<HttpRequest>& request) {
    HttpResult result = Exchange(*request);
    // Finished and queued in one step, so a Poll after WaitFinished always finds it.
    std::lock_guard lock(mutex_);
    request->Finish(std::move(result));
    finished_.push_back(request);
}

void HttpGet::Poll() {
    std::vector<std::shared_ptr<HttpRequest>> finished;
    std::vector<std::thread> ended;
    {
        std::lock_guard lock(mutex_);
        // Swapping the queue out lets the callbacks run without the lock, so one of them may call
        // Start. Requests that finish meanwhile wait for the next Poll.
        finished.swap(finished_);
        for (const auto& request : finished) {
            const auto worker = std::find_if(workers_.begin(), workers_.end(),
                                             [&](const Worker& w) { return w.request == request; });
            if (worker == workers_.end()) continue;
            ended.push_back(std::move(worker->thread));
            // From here on Pending() no longer counts the request, even while its own callback
            // runs.
            workers_.erase(worker);
        }
    }
    // The workers have queued their last act; joining them waits for their return only.
    for (auto& thread : ended) thread.join();
    // Delivers in the order in which the requests finished, which need not be the order they were
    // started in. The warning for a failure follows its callback.
    for (const auto& request : finished) {
        request->Deliver();
        const HttpResult& result = request->Result();
        if (!result.Ok()) Log::Warning("HTTP GET " + request->Url() + " failed: " + result.error);
    }
}

size_t HttpGet::Pending() const {
    std::lock_guard lock(mutex_);
    // Includes requests that have finished but wait for Poll, since their workers are still in the
    // list.
    return workers_.size();
}

}  // namespace rt
