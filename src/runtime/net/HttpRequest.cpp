/*
 * Passes a result from the worker thread to the main thread in two steps: Finish parks it under
 * the mutex and wakes WaitFinished, then Deliver moves it into result_ and runs the callback.
 */
#include "runtime/net/HttpRequest.h"

namespace rt {

void HttpRequest::OnDone(Callback callback) {
    if (delivered_) {
        if (callback) callback(result_);
        return;
    }
    callback_ = std::move(callback);
}

bool HttpRequest::WaitFinished(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return finishedSignal_.wait_for(lock, timeout, [this] { return finished_; });
}

void HttpRequest::Finish(HttpResult result) {
    {
        std::lock_guard lock(mutex_);
        finishedResult_ = std::move(result);
        finished_ = true;
    }
    finishedSignal_.notify_all();
}

void HttpRequest::Deliver() {
    {
        std::lock_guard lock(mutex_);
        result_ = std::move(finishedResult_);
    }
    // Set before the callback runs, so an OnDone call made inside it is answered at once.
    delivered_ = true;
    if (auto callback = std::move(callback_)) callback(result_);
}

}  // namespace rt
