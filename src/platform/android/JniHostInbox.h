// Where host messages wait for the game's main thread. The host calls the game's native entry
// point on its own threads (the billing library answers on the UI thread), so this is the one
// place of the bridge with a lock; the main thread takes the messages once a frame. The entry
// point is a plain function that JNI calls without context, so the inbox is process-wide.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace bingo {

class JniHostInbox {
  public:
    // Messages waiting at most; the host sends a few a minute.
    static constexpr size_t kMaxWaiting = 256;

    static JniHostInbox& Process();

    // From any thread: a message, or (when it was refused at the door) the reason.
    void Post(std::string message);
    void Refuse(std::string why);

    struct Taken {
        std::vector<std::string> messages;
        std::vector<std::string> refusals;
    };
    // On the main thread: everything that arrived, oldest first.
    Taken Take();

  private:
    std::mutex mutex_;
    Taken waiting_;
};

}  // namespace bingo
