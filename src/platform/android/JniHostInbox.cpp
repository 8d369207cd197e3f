/*
 * Keeps messages and refusals under one mutex until Take hands both lists over and leaves empty
 * ones.
 */
#include "platform/android/JniHostInbox.h"

#include <utility>

namespace bingo {

JniHostInbox& JniHostInbox::Process() {
    static JniHostInbox inbox;
    return inbox;
}

void JniHostInbox::Post(std::string message) {
    const std::lock_guard lock(mutex_);
    if (waiting_.messages.size() >= kMaxWaiting) {
        // Refusals have the same cap, so a flood cannot grow memory: with 256 messages waiting,
        // the 257th is dropped and adds a refusal instead.
        if (waiting_.refusals.size() < kMaxWaiting) {
            waiting_.refusals.emplace_back("too many host messages are waiting");
        }
        return;
    }
    waiting_.messages.push_back(std::move(message));
}

void JniHostInbox::Refuse(std::string why) {
    const std::lock_guard lock(mutex_);
    if (waiting_.refusals.size() < kMaxWaiting) waiting_.refusals.push_back(std::move(why));
}

JniHostInbox::Taken JniHostInbox::Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(waiting_, {});
}

}  // namespace bingo
