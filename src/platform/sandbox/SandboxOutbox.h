// The sandbox host's answers on their way to the game: each is a host message that becomes
// due after a delay of game time, and never in the frame it was posted, so an answer never
// arrives inside the call that asked for it, as on a phone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace bingo {

class SandboxOutbox {
  public:
    // The JSON text of a host message; its data is a text, or an object.
    static std::string Message(const std::string& tag, int32_t code, const nlohmann::json& data);

    // Sends text after delaySeconds (0: on the next frame); afterDelivery runs once the game
    // has handled it.
    void Post(std::string text, double delaySeconds, std::function<void()> afterDelivery = {});
    // Hands every due answer to deliver, oldest first.
    void Deliver(const std::function<void(std::string_view)>& deliver);

  private:
    struct Answer {
        std::string text;
        uint64_t postedFrame = 0;
        double dueTime = 0;
        std::function<void()> afterDelivery;
    };
    std::vector<Answer> answers_;
};

}  // namespace bingo
