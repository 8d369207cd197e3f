/*
 * Hands the coin packs to the shared shop table, which indexes them by id.
 */
#include "tables/CF_CoinShop.h"

namespace bingo {

void CF_CoinShop::Init() {
    Fill({
        {500, 250000, 99.99f},
        {501, 100000, 49.99f},
        {502, 26000, 19.99f},
        {503, 11500, 9.99f},
        {504, 5000, 4.99f},
        {505, 3000, 2.99f},
    });
}

}  // namespace bingo
