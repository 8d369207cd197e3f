/*
 * Repairs a wallet that parsed well but holds values outside the game's limits. Correct first caps
 * the balances, then lengthens short per-stage arrays, and only then looks at the jackpot pools,
 * because that loop indexes the arrays by stage. Balances and arrays are changed in place, while
 * bad pools are only reported by position.
 */
#include "record/CashAssetCheck.h"

#include <algorithm>
#include <string>

#include "record/RecordManager.h"
#include "record/UT_HelperRules.h"
#include "runtime/core/Log.h"
#include "tables/CSVManager.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

// Takes the setter as a member pointer so that one routine serves the three currencies; going
// through it means a correction also sends the change message.
void CapBalance(const char* name, uint64_t balance, void (CashAsset::*set)(uint64_t),
                CashAsset& wallet) {
    if (balance <= CashAsset::kMaxBalance) return;
    rt::Log::Warning(std::string("The save file's \"") + name + "\" of " + std::to_string(balance) +
                     " is above the most a wallet holds; it becomes " +
                     std::to_string(CashAsset::kMaxBalance));
    (wallet.*set)(CashAsset::kMaxBalance);
}

template <class Element>
void PadToStages(const char* name, std::vector<Element>& elements, const Element& newPlayers) {
    const auto stages = static_cast<size_t>(SysDefine::STAGE_NUM);
    // Longer arrays are left whole. When stages are missing, the existing elements keep their
    // values and the new ones are added at the end.
    if (elements.size() >= stages) return;
    rt::Log::Warning(std::string("The save file's \"") + name + "\" has " +
                     std::to_string(elements.size()) + " stages; the missing ones start new");
    elements.resize(stages, newPlayers);
}

}  // namespace

std::vector<int32_t> CashAssetCheck::Correct(CashAsset& wallet) {
    CapBalance("Coin", wallet.Coin(), &CashAsset::SetCoin, wallet);
    CapBalance("Chips", wallet.Chips(), &CashAsset::SetChips, wallet);
    CapBalance("Keys", wallet.Keys(), &CashAsset::SetKeys, wallet);
    PadToStages("PuzzleCardData", wallet.PuzzleCardData, std::optional<std::string>(""));
    PadToStages("PuzzleCardAwardYet", wallet.PuzzleCardAwardYet, false);
    PadToStages("jackpotCurrentAward", wallet.jackpotCurrentAward, uint64_t{0});
    PadToStages("jackpotCountDownCounter", wallet.jackpotCountDownCounter, uint64_t{0});

    std::vector<int32_t> outOfBounds;
    for (int32_t index = 0; index < SysDefine::STAGE_NUM; ++index) {
        const CF_StageConfig::DataEntry* stage = CSVManager::StageEntry(index + 1);
        // Stage numbers start at 1 and array positions at 0. A stage with no table entry or no
        // jackpot is passed over, whatever its slots hold.
        if (!stage || !UT_HelperRules::IsJackpotStage(index + 1)) continue;
        const auto slot = static_cast<size_t>(index);
        const uint64_t award = wallet.jackpotCurrentAward[slot];
        const uint64_t countDown = wallet.jackpotCountDownCounter[slot];
        if (JackpotWithinBounds(award, countDown, static_cast<uint64_t>(stage->iJackpot()))) {
            continue;
        }
        rt::Log::Warning("The save file's jackpot of stage " + std::to_string(index + 1) + " (" +
                         std::to_string(award) + " chips, " + std::to_string(countDown) +
                         " seconds left) is not one the game can make; it restarts");
        outOfBounds.push_back(index);
    }
    return outOfBounds;
}

bool CashAssetCheck::JackpotWithinBounds(uint64_t award, uint64_t countDown, uint64_t base) {
    if (award == 0 && countDown == 0) return true;
    // A pool grows one chip per tick and each tick takes at least a second off its countdown.
    const uint64_t longest = RecordManager::kJackpotCountDowns.back();
    // The test against base comes first so that award - base cannot wrap. If base were 1000 and
    // the longest countdown 600, awards from 1000 to 1600 would pass and 1601 would fail. Taking
    // back() as the longest relies on the largest countdown standing last in the table.
    return award >= base && award - base <= longest && countDown <= longest;
}

}  // namespace bingo
