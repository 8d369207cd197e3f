/*
 * Creates the static tables and gives the rest of the game null-tolerant lookups into them. Init
 * builds and fills each table in turn; the static lookups fetch the shared manager and pass the id
 * on to the matching table. Until Init has run the table pointers are null, and the lookups answer
 * nullptr.
 */
#include "tables/CSVManager.h"

#include "runtime/core/Registry.h"

namespace bingo {

CSVManager& CSVManager::Instance() {
    return rt::Registry::Global().Get<CSVManager>();
}

// Running this again replaces each table and frees the old one, so record pointers must not be
// kept across a second call.
void CSVManager::Init() {
    CSVStageConfig = std::make_unique<CF_StageConfig>();
    CSVStageConfig->Init();
    CSVAchievement = std::make_unique<CF_Achievements>();
    CSVAchievement->Init();
    CSVRankAwardDaily = std::make_unique<CF_RankAwardDaily>();
    CSVRankAwardDaily->Init();
    CSVRankAwardWeekly = std::make_unique<CF_RankAwardWeekly>();
    CSVRankAwardWeekly->Init();
    CSVRankAwardMonthly = std::make_unique<CF_RankAwardMonthly>();
    CSVRankAwardMonthly->Init();
    CSVSkinShop = std::make_unique<CF_SkinShop>();
    CSVSkinShop->Init();
    CSVKeysShop = std::make_unique<CF_KeysShop>();
    CSVKeysShop->Init();
    CSVChipsShop = std::make_unique<CF_ChipsShop>();
    CSVChipsShop->Init();
    CSVCoinShop = std::make_unique<CF_CoinShop>();
    CSVCoinShop->Init();
}

// The table pointer is tested before use, so asking before Init gives the same nullptr as an
// unknown stage.
const CF_StageConfig::DataEntry* CSVManager::StageEntry(int32_t stageIndex) {
    const CF_StageConfig* table = Instance().CSVStageConfig.get();
    return table ? table->GetEntryPtr(stageIndex) : nullptr;
}

const CF_SkinShop::DataEntry* CSVManager::SkinShopEntry(int32_t skinId) {
    const CF_SkinShop* table = Instance().CSVSkinShop.get();
    return table ? table->GetEntryPtr(skinId) : nullptr;
}

const CF_Achievements::DataEntry* CSVManager::AchievementEntry(int32_t taskId) {
    const CF_Achievements* table = Instance().CSVAchievement.get();
    return table ? table->GetEntryPtr(taskId) : nullptr;
}

// Returns the whole table through its base class, so a caller can walk row ids from 0 up to
// Count().
const CF_RankAward* CSVManager::RankAwardTable(int32_t season) {
    const CSVManager& tables = Instance();
    switch (season) {
        case 0:
            return tables.CSVRankAwardDaily.get();
        case 1:
            return tables.CSVRankAwardWeekly.get();
        case 2:
            return tables.CSVRankAwardMonthly.get();
        default:
            return nullptr;
    }
}

}  // namespace bingo
