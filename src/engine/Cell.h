// One cell of a card: where it sits, its number, the object on it and its daub state.
#pragma once

#include <cstdint>

#include "tables/ObjectType.h"

namespace bingo {

struct Cell {
    int32_t Col = 0;
    int32_t Row = 0;
    // The number on the cell, 1 to 75; 0 while unassigned.
    int32_t CellId = 0;
    ObjectType ObjType = ObjectType::None;
    // 1 while a powerup put on the cell during the round waits for its flight to the card.
    int32_t ObjId = 0;
    // Daubed.
    bool Lighten = false;
    // Part of a completed bingo.
    bool Bingo = false;

    // Every field back to 0 or false.
    void Reset() { *this = Cell{}; }
};

}  // namespace bingo
