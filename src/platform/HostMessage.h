// A message from the host application: one JSON object with the members "tag" (text: which
// handler receives it), "code" (integer, -1 when absent) and "data" (text, or an object handed
// on as its compact JSON text; none when absent).
// The text comes from outside the game, so reading it never trusts it: a member of the wrong
// type counts as absent (and is noted), and anything that is not such an object is rejected
// with the reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bingo {

struct HostMessageReading;

struct HostMessage {
    // The longest text read as a message; the host's messages are a few dozen bytes.
    static constexpr size_t kMaxBytes = 64 * 1024;

    std::string tag;
    int32_t code = -1;
    std::optional<std::string> data;

    // Reads one host message.
    static HostMessageReading Read(std::string_view text);
};

struct HostMessageReading {
    std::optional<HostMessage> message;  // nullopt: the text is ignored
    std::string rejected;                // why it is ignored
    std::vector<std::string> notes;      // members read as absent, and why
};

}  // namespace bingo
