/*
 * Translates between a host message's code and JSON text and a typed event, in both directions.
 * DetailsOf sorts the codes into a few shapes of details, and Read and Data both switch on that
 * shape, so a new kind needs its place there before either can handle it. Read gives up the whole
 * event at the first detail that does not fit. Fields that do not belong to the kind keep their
 * defaults, which lets an event compare equal after a round trip.
 */
#include "platform/ads/AdNetworkEvent.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "runtime/core/StrictJson.h"

namespace bingo {
namespace {

using Json = nlohmann::json;
using Kind = AdNetworkEvent::Kind;

enum class Details { None, Error, Response, Paid, Consent, Reward };

std::optional<Details> DetailsOf(int32_t code) {
    switch (static_cast<Kind>(code)) {
        case Kind::ConsentInfoUpdated:
        case Kind::Initialized:
        case Kind::InterstitialImpression:
        case Kind::InterstitialClicked:
        case Kind::InterstitialOpened:
        case Kind::InterstitialClosed:
        case Kind::RewardedImpression:
        case Kind::RewardedClicked:
        case Kind::RewardedOpened:
        case Kind::RewardedClosed:
            return Details::None;
        case Kind::ConsentInfoFailed:
        case Kind::ConsentFailed:
        case Kind::InterstitialLoadFailed:
        case Kind::InterstitialFailedToOpen:
        case Kind::RewardedLoadFailed:
        case Kind::RewardedFailedToOpen:
            return Details::Error;
        case Kind::InterstitialLoaded:
        case Kind::RewardedLoaded:
            return Details::Response;
        case Kind::InterstitialPaid:
        case Kind::RewardedPaid:
            return Details::Paid;
        case Kind::ConsentGathered:
            return Details::Consent;
        case Kind::RewardEarned:
            return Details::Reward;
    }
    // Codes in the gaps, such as 6 or 18, end here. The enum's underlying type is fixed, so
    // casting an unknown code is valid and simply matches no case.
    return std::nullopt;
}

// The member as text of at most kMaxTextBytes; false when it is missing or not such a text.
bool ReadText(const Json& details, const char* name, std::string& out) {
    const auto member = details.find(name);
    if (member == details.end() || !member->is_string()) return false;
    out = member->get<std::string>();
    // The limit counts bytes, not characters: 2048 pass and 2049 fail. An overlong text is already
    // in out by then, so a caller must drop the event on false.
    return out.size() <= AdNetworkEvent::kMaxTextBytes;
}

// The member as a signed 64-bit integer; false when it is missing, not an integer or too big.
bool ReadInteger(const Json& details, const char* name, int64_t& out) {
    const auto member = details.find(name);
    if (member == details.end() || !member->is_number_integer()) return false;
    // The library counts unsigned numbers as integers too, and get<int64_t> would wrap a large
    // one: 9223372036854775808 would come out negative. It is refused here instead.
    if (member->is_number_unsigned() &&
        member->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        return false;
    }
    out = member->get<int64_t>();
    return true;
}

}  // namespace

std::optional<AdNetworkEvent> AdNetworkEvent::Read(int32_t code,
                                                   const std::optional<std::string>& data,
                                                   std::string* whyNot) {
    // Sets the reason and gives the empty result in one step. whyNot must point to a string, and
    // it stays untouched when the event reads.
    auto fail = [&](std::string reason) -> std::optional<AdNetworkEvent> {
        *whyNot = std::move(reason);
        return std::nullopt;
    };
    const std::optional<Details> details = DetailsOf(code);
    if (!details) return fail("the event code " + std::to_string(code) + " is not one it knows");
    // Absent data counts as {}. That is enough for kinds without details and for a reward without
    // an object; the other shapes then fail on their missing member.
    Json object = Json::object();
    if (data) {
        std::string notJson;
        auto parsed = rt::ParseStrictJson<Json>(*data, &notJson);
        if (!parsed) return fail("its details are " + notJson);
        // Checked for every shape, so even a kind without details is refused when its data is,
        // say, a JSON array.
        if (!parsed->is_object()) return fail("its details are not a JSON object");
        object = std::move(*parsed);
    }

    AdNetworkEvent event;
    event.kind = static_cast<Kind>(code);
    switch (*details) {
        case Details::None:
            break;
        case Details::Error:
            if (!ReadText(object, "message", event.message) ||
                !ReadInteger(object, "code", event.errorCode)) {
                return fail("an error is not {\"message\": text, \"code\": integer}");
            }
            break;
        case Details::Response:
            if (!ReadText(object, "response", event.response)) {
                return fail("a loaded ad has no \"response\" text");
            }
            break;
        case Details::Paid:
            if (!ReadInteger(object, "value", event.paidValue) ||
                !ReadText(object, "currency", event.currency)) {
                return fail("a payment is not {\"value\": integer, \"currency\": text}");
            }
            break;
        case Details::Consent: {
            const auto can = object.find("canRequestAds");
            if (can == object.end() || !can->is_boolean()) {
                return fail("a gathered consent has no \"canRequestAds\" boolean");
            }
            event.canRequestAds = can->get<bool>();
            break;
        }
        case Details::Reward: {
            const auto amount = object.find("amount");
            // Only when both members are missing is there no reward object. With just one of them,
            // as in {"type":"coin"}, the check below refuses the event.
            if (amount == object.end() && !object.contains("type")) break;  // no reward object
            Reward reward;
            if (amount == object.end() || !amount->is_number() ||
                !ReadText(object, "type", reward.type)) {
                return fail("a reward is not {\"amount\": number, \"type\": text}");
            }
            reward.amount = amount->get<double>();
            // The library writes a non-finite number as null, so such an amount could not be read
            // back from Data.
            if (!std::isfinite(reward.amount)) return fail("a reward's amount is not finite");
            event.reward = std::move(reward);
            break;
        }
    }
    return event;
}

std::string AdNetworkEvent::Data() const {
    Json object = Json::object();
    // A kind outside the enum's values falls back to no details and gives "{}".
    switch (DetailsOf(static_cast<int32_t>(kind)).value_or(Details::None)) {
        case Details::None:
            break;
        case Details::Error:
            // The library turns a list of pairs that start with a string into an object: message
            // "No fill." and errorCode 3 give {"code":3,"message":"No fill."}.
            object = {{"message", message}, {"code", errorCode}};
            break;
        case Details::Response:
            object = {{"response", response}};
            break;
        case Details::Paid:
            object = {{"value", paidValue}, {"currency", currency}};
            break;
        case Details::Consent:
            object = {{"canRequestAds", canRequestAds}};
            break;
        case Details::Reward:
            if (reward) object = {{"amount", reward->amount}, {"type", reward->type}};
            break;
    }
    // The texts must be valid UTF-8, since dump throws on other bytes by default.
    return object.dump();
}

}  // namespace bingo
