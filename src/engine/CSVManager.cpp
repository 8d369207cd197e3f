/*
 * Creates the static tables, fills them and answers lookups in two of them. The single instance
 * lives in the global registry, and its table pointers stay empty until Init has run, which is why
 * the lookups test them first.
 */
#include "engine/CSVManager.h"

#include "runtime/core/Registry.h"

namespace bingo {

CSVManager& CSVManager::Instance() {
    return rt::Registry::Global().Get<CSVManager>();
}

// Each table is filled before the next one is created. Calling this again replaces the table
// objects.
void CSVManager::Init() {
    CSVStageConfig = std::make_unique<CF_StageConfig>();
    CSVStageConfig->Init();
    // CF_Achievements: not built yet.
    // CF_RankAwardDaily: not built yet.
    // CF_RankAwardWeekly: not built yet.
    // CF_RankAwardMonthly: not built yet.
    CSVSkinShop = std::make_unique<CF_SkinShop>();
    CSVSkinShop->Init();
    CSVKeysShop = std::make_unique<CF_KeysShop>();
    CSVKeysShop->Init();
    CSVChipsShop = std::make_unique<CF_ChipsShop>();
    CSVChipsShop->Init();
    CSVCoinShop = std::make_unique<CF_CoinShop>();
    CSVCoinShop->Init();
}

const CF_StageConfig::DataEntry* CSVManager::StageEntry(int32_t stageIndex) {
    const CF_StageConfig* table = Instance().CSVStageConfig.get();
    return table ? table->GetEntryPtr(stageIndex) : nullptr;
}

const CF_SkinShop::DataEntry* CSVManager::SkinShopEntry(int32_t skinId) {
    const CF_SkinShop* table = Instance().CSVSkinShop.get();
    return table ? table->GetEntryPtr(skinId) : nullptr;
}

}  // namespace bingo
