/*
 * Turns a kind code into its name by position, so the names must stay in the order of the enum's
 * values.
 */
#include "tables/ObjectType.h"

#include <array>

namespace bingo {

std::string ObjectTypeName(ObjectType type) {
    static constexpr std::array<const char*, 14> kNames = {
        "None",           "EXP",         "Coin",           "Chips",        "NumberMore", "DoubleXp",
        "LightenOneCell", "DirectBingo", "LightenTwoCell", "DoublePayout", "Puzzles",    "Box",
        "Gift",           "Keys"};
    const auto kind = static_cast<int32_t>(type);
    // The range check guards the index: 14 gives "14".
    if (kind < 0 || kind >= static_cast<int32_t>(kNames.size())) return std::to_string(kind);
    return kNames[static_cast<size_t>(kind)];
}

}  // namespace bingo
