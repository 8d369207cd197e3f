// What the primary ad network reports, as the host's ads plug-in sends it: a host message with
// the tag "mobileAds", the kind of event in "code" and its details as a small JSON object in
// "data" (absent or "{}" when the kind has none):
//
//   {"tag":"mobileAds","code":11,"data":"{\"message\":\"No fill.\",\"code\":3}"}
//
// The text comes from outside the game: a kind it does not know, a detail missing or of the
// wrong type, or an overlong text makes the whole event unreadable, with the reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace bingo {

struct AdNetworkEvent {
    static constexpr const char* kTag = "mobileAds";
    // The longest text detail read; the network's own texts are a line or two.
    static constexpr size_t kMaxTextBytes = 2048;

    enum class Kind : int32_t {
        ConsentInfoUpdated = 1,
        ConsentInfoFailed = 2,  // error
        ConsentGathered = 3,    // canRequestAds
        ConsentFailed = 4,      // error
        Initialized = 5,
        InterstitialLoaded = 10,      // response
        InterstitialLoadFailed = 11,  // error
        InterstitialPaid = 12,        // paid
        InterstitialImpression = 13,
        InterstitialClicked = 14,
        InterstitialOpened = 15,
        InterstitialClosed = 16,
        InterstitialFailedToOpen = 17,  // error
        RewardedLoaded = 20,            // response
        RewardedLoadFailed = 21,        // error
        RewardedPaid = 22,              // paid
        RewardedImpression = 23,
        RewardedClicked = 24,
        RewardedOpened = 25,
        RewardedClosed = 26,
        RewardedFailedToOpen = 27,  // error
        RewardEarned = 28,          // reward, or none when the network has no reward object
    };

    struct Reward {
        double amount = 0;
        std::string type{};
        bool operator==(const Reward&) const = default;
    };

    Kind kind = Kind::Initialized;
    // Error kinds: {"message": text, "code": integer}.
    std::string message{};
    int64_t errorCode = 0;
    // Loaded kinds: {"response": text}, the network's description of the answer.
    std::string response{};
    // Paid kinds: {"value": integer, "currency": text}.
    int64_t paidValue = 0;
    std::string currency{};
    // ConsentGathered: {"canRequestAds": boolean}.
    bool canRequestAds = false;
    // RewardEarned: {"amount": number, "type": text}, or {} for no reward object.
    std::optional<Reward> reward{};

    bool operator==(const AdNetworkEvent&) const = default;

    // Reads one event from a message's code and data; nullopt, with the reason, when it is
    // not one.
    static std::optional<AdNetworkEvent> Read(int32_t code, const std::optional<std::string>& data,
                                              std::string* whyNot);
    // The data text of this event, which Read reads back as the same event.
    std::string Data() const;
};

}  // namespace bingo
