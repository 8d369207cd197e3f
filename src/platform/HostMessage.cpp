#include "platform/HostMessage.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "runtime/core/StrictJson.h"

namespace bingo {
namespace {

using Json = nlohmann::json;

HostMessageReading Rejected(std::string why) {
    HostMessageReading reading;
    reading.rejected = std::move(why);
    return reading;
}

// The member as text; nullopt (noted) when it has another type.
std::optional<std::string> TextMember(const Json& object, const char* name,
                                      std::vector<std::string>& notes) {
    const auto found = object.find(name);
    // A missing member is normal and leaves no note; only a wrong type does.
    if (found == object.end()) return std::nullopt;
    if (found->is_string()) return found->get<std::string>();
    notes.push_back(std::string("\"") + name + "\" is not a text");
    return std::nullopt;
}

// The member as a 32-bit integer; nullopt (noted) when it is not one.
std::optional<int32_t> IntMember(const Json& object, const char* name,
                                 std::vector<std::string>& notes) {
    const auto found = object.find(name);
    if (found == object.end()) return std::nullopt;
    if (found->is_number_integer()) {
        // Unsigned values are compared as unsigned: 18446744073709551615 taken as int64_t would
        // turn into -1 and pass the range check.
        if (found->is_number_unsigned()) {
            const auto value = found->get<uint64_t>();
            if (value <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
                return static_cast<int32_t>(value);
            }
        } else {
            const auto value = found->get<int64_t>();
            if (value >= std::numeric_limits<int32_t>::min() &&
                value <= std::numeric_limits<int32_t>::max()) {
                return static_cast<int32_t>(value);
            }
        }
    }
    // Reached by other types, such as 1.5 or "1", and by integers out of range, such as
    // 2147483648.
    notes.push_back(std::string("\"") + name + "\" is not a 32-bit integer");
    return std::nullopt;
}

// The payload: a text as it stands, or an object as its compact JSON text (the billing
// plug-in's results name the product and its order that way); nullopt (noted) otherwise.
std::optional<std::string> DataMember(const Json& object, std::vector<std::string>& notes) {
    const auto found = object.find("data");
    if (found != object.end() && found->is_object()) return found->dump();
    return TextMember(object, "data", notes);
}

}  // namespace

HostMessageReading HostMessage::Read(std::string_view text) {
    if (text.empty()) return Rejected("the message is empty");
    if (text.size() > kMaxBytes) {
        return Rejected("the message is " + std::to_string(text.size()) + " bytes long (at most " +
                        std::to_string(kMaxBytes) + ")");
    }
    std::string whyNot;
    const auto document = rt::ParseStrictJson<Json>(text, &whyNot);
    if (!document) return Rejected(whyNot);
    if (!document->is_object()) return Rejected("the message is not a JSON object");

    HostMessageReading reading;
    auto tag = TextMember(*document, "tag", reading.notes);
    if (!tag) {
        reading.rejected = "the message has no tag";
        return reading;
    }
    HostMessage message;
    message.tag = std::move(*tag);
    message.code = IntMember(*document, "code", reading.notes).value_or(-1);
    message.data = DataMember(*document, reading.notes);
    reading.message = std::move(message);
    return reading;
}

}  // namespace bingo
