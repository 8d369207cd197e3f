/*
 * Supplies the key packs as rows of id, key amount and dollar price.
 */
#include "tables/CF_KeysShop.h"

namespace bingo {

void CF_KeysShop::Init() {
    Fill({
        {400, 5, 0.99f},
        {401, 15, 2.99f},
        {402, 30, 4.99f},
        {403, 100, 14.99f},
        {404, 200, 24.99f},
        {405, 500, 49.99f},
    });
}

}  // namespace bingo
