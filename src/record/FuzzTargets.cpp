#include "record/FuzzTargets.h"

#include <string>

#include "common/FuzzInvariant.h"
#include "record/DateTimeText.h"
#include "record/IOHelper.h"
#include "runtime/core/PrefStore.h"

namespace bingo {
namespace {

using fuzz::Require;
using fuzz::Text;

// A wallet read from JSON serialises to a text that reads back to the same wallet.
void CheckWalletJson(const std::string& json) {
    std::string whyNot;
    const auto parsed = IOHelper::DeserializeObject(json, &whyNot);
    if (!parsed) {
        Require(!whyNot.empty(), "a rejected wallet has a reason");
        return;
    }
    if (!parsed->wallet) return;
    const auto again =
        IOHelper::DeserializeObject(IOHelper::SerializeObject(*parsed->wallet), &whyNot);
    Require(again && again->wallet && *again->wallet == *parsed->wallet,
            "a wallet reads back from its own JSON");
}

}  // namespace

void FuzzTargets::SaveFile(const uint8_t* data, size_t size) {
    const std::string text = Text(data, size);
    const std::string_view key = IOHelper::SecretKey();
    std::string whyNot;
    if (const auto parsed = IOHelper::DecodeSaveText(text, key, &whyNot);
        parsed && parsed->wallet) {
        const auto encoded = IOHelper::EncodeSaveText(*parsed->wallet, key);
        Require(encoded.has_value(), "a read wallet can be encoded");
        const auto again = IOHelper::DecodeSaveText(*encoded, key, &whyNot);
        Require(again && again->wallet && *again->wallet == *parsed->wallet,
                "a wallet reads back from its own save text");
    }
    CheckWalletJson(text);
}

void FuzzTargets::PrefsFile(const uint8_t* data, size_t size) {
    std::string whyNot;
    const auto values = rt::PrefStore::Parse(Text(data, size), &whyNot);
    if (!values) {
        Require(!whyNot.empty(), "a rejected preference file has a reason");
        return;
    }
    const auto again = rt::PrefStore::Parse(rt::PrefStore::Serialize(*values), &whyNot);
    Require(again && *again == *values, "a preference store reads back from its own file");
}

void FuzzTargets::HttpTime(const uint8_t* data, size_t size) {
    const std::string text = Text(data, size);
    for (const auto& moment :
         {DateTimeText::ParseServerTime(text), DateTimeText::ParseRoundTrip(text)}) {
        if (!moment) continue;
        const std::string stored = DateTimeText::FormatRoundTrip(*moment);
        Require(DateTimeText::ParseRoundTrip(stored) == moment,
                "a moment reads back from its own round-trip text");
    }
}

}  // namespace bingo
