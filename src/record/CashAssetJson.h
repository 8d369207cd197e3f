// The wallet as the save file's JSON: compact, members in their fixed order, every member
// checked for its type and range on reading.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "record/CashAsset.h"

namespace bingo {

class CashAssetJson {
  public:
    // What a save file's JSON holds: a wallet, or nothing (the text "null").
    struct Parsed {
        std::optional<CashAsset> wallet;
    };

    // The compact JSON text of the wallet.
    static std::string Serialize(const CashAsset& wallet);
    // Reads the JSON text strictly; nullopt, with the reason, when it is not a wallet or null.
    // Members the text lacks keep a blank record's values; members this game does not know are
    // kept as they are (UnknownMembers) for the next write; no change message is sent.
    static std::optional<Parsed> Parse(std::string_view text, std::string* whyNot);
};

}  // namespace bingo
