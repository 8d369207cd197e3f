// Everything a cell, a powerup or an award can hold; one kind code serves all three.
#pragma once

#include <cstdint>
#include <string>

namespace bingo {

enum class ObjectType : int32_t {
    None = 0,            // empty slot
    EXP = 1,             // experience object on a cell
    Coin = 2,            // coin object on a cell; also the coin currency
    Chips = 3,           // chip object on a cell; also the chip currency
    NumberMore = 4,      // powerup: two more balls in the round
    DoubleXp = 5,        // powerup: the round pays double experience
    LightenOneCell = 6,  // powerup: daubs one random undaubed cell on each visible card
    DirectBingo = 7,     // powerup: daubing its cell counts as one bingo on that card
    LightenTwoCell = 8,  // powerup: daubs two random undaubed cells on each visible card
    DoublePayout = 9,    // powerup: the round pays double experience, coins and chips
    Puzzles = 10,        // puzzle piece on a cell
    Box = 11,            // treasure box on a cell
    Gift = 12,           // gift on a cell
    Keys = 13,           // the key currency (award icons only)
};

// The member name of a kind ("Coin"); a value outside the list gives its number as text.
std::string ObjectTypeName(ObjectType type);

}  // namespace bingo
