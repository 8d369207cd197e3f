/*
 * Holds posted messages until both a later frame and their due time have come, then hands them
 * over and runs their follow-up.
 */
#include "platform/sandbox/SandboxOutbox.h"

#include "runtime/core/Clock.h"

namespace bingo {

std::string SandboxOutbox::Message(const std::string& tag, int32_t code,
                                   const nlohmann::json& data) {
    return nlohmann::json{{"tag", tag}, {"code", code}, {"data", data}}.dump();
}

void SandboxOutbox::Post(std::string text, double delaySeconds,
                         std::function<void()> afterDelivery) {
    const rt::Clock& clock = rt::GetClock();
    answers_.push_back({std::move(text), clock.FrameCount(),
                        clock.RealtimeSinceStartup() + delaySeconds, std::move(afterDelivery)});
}

void SandboxOutbox::Deliver(const std::function<void(std::string_view)>& deliver) {
    const rt::Clock& clock = rt::GetClock();
    // The due answers leave the box first: the game may post new ones while it handles them.
    std::vector<Answer> due;
    std::erase_if(answers_, [&](Answer& answer) {
        // With no delay, an answer posted in frame 10 is held through frame 10 and can leave from
        // frame 11 on.
        if (answer.postedFrame >= clock.FrameCount() ||
            answer.dueTime > clock.RealtimeSinceStartup()) {
            return false;
        }
        due.push_back(std::move(answer));
        return true;
    });
    for (const Answer& answer : due) {
        deliver(answer.text);
        // Runs after the handler has returned. Most posts leave it empty, and calling an empty
        // std::function would throw.
        if (answer.afterDelivery) answer.afterDelivery();
    }
}

}  // namespace bingo
