/*
 * Translates panel kinds to member names and back through a single table, in which a name's
 * position is the kind's number.
 */
#include "shell/UIPanelType.h"

#include <array>

namespace bingo {
namespace {

// The order must follow the enum: Lobby is 2, so "Lobby" sits at index 2.
constexpr std::array<const char*, 31> kNames = {
    "None",      "Loading",   "Lobby",        "Head",         "UserName",       "CoinShop",
    "ChipsShop", "KeysShop",  "Setting",      "Convert",      "Upgrade",        "Bet",
    "Powerups",  "SkinShop",  "Achievement",  "Ranking",      "EarnChips",      "ReceivePanel",
    "Game",      "Option",    "Summary",      "SmashEgg",     "FulfilTask",     "Quit",
    "AwardRank", "AwardTask", "AwardJackpot", "AwardPuzzles", "FadeTransition", "MsgBox",
    "ToMarket",
};

}  // namespace

std::string UIPanelTypeName(UIPanelType type) {
    const auto value = static_cast<int32_t>(type);
    // Checked while still signed, so -1 gives "-1" instead of a huge index.
    if (value < 0 || value >= static_cast<int32_t>(kNames.size())) return std::to_string(value);
    return kNames[static_cast<size_t>(value)];
}

// Matching is exact and case-sensitive; "None" yields the kind None, not an empty result.
std::optional<UIPanelType> ParseUIPanelType(const std::string& name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) return static_cast<UIPanelType>(i);
    }
    return std::nullopt;
}

}  // namespace bingo
