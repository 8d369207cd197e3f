/*
 * Computes the skin prices from a base list and serves them by skin id. Init must run before a
 * lookup can find a row.
 */
#include "tables/CF_SkinShop.h"

#include <array>
#include <cstddef>

#include "tables/SysDefine.h"

namespace bingo {

void CF_SkinShop::Init() {
    // Five times a base list; the last eight are found in the game.
    constexpr std::array<int32_t, SysDefine::ShopSkinItemNum> kBasePrices = {
        0,    1000, 1500, 2000, 3000, 5000, 5500, 10000, 20000, 2500, 3500, 4500,
        3000, 3000, 3000, 4500, -1,   -1,   -1,   -1,    -1,    -1,   -1,   -1,
    };
    m_kDataEntryTable.clear();
    for (int32_t i = 0; i < SysDefine::ShopSkinItemNum; ++i) {
        const int32_t id = SysDefine::ShopSkinIndexStart + i;
        // The position gives the id: index 1 costs 5 * 1000 = 5000 coins, while -1 becomes -5 and
        // keeps its not-for-sale sign.
        m_kDataEntryTable[id] = DataEntry(id, 5 * kBasePrices[static_cast<size_t>(i)]);
    }
}

const CF_SkinShop::DataEntry* CF_SkinShop::GetEntryPtr(int32_t iID) const {
    const auto found = m_kDataEntryTable.find(iID);
    return found == m_kDataEntryTable.end() ? nullptr : &found->second;
}

}  // namespace bingo
