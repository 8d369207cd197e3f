/*
 * Supplies the chip packs as rows of id, chip amount and dollar price.
 */
#include "tables/CF_ChipsShop.h"

namespace bingo {

void CF_ChipsShop::Init() {
    Fill({
        {600, 2500, 99.99f},
        {601, 1000, 49.99f},
        {602, 260, 19.99f},
        {603, 115, 9.99f},
        {604, 50, 4.99f},
        {605, 30, 2.99f},
    });
}

}  // namespace bingo
