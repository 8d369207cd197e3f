#include "engine/CSVManager.h"

#include "runtime/core/Registry.h"

namespace bingo {

CSVManager& CSVManager::Instance() {
    return rt::Registry::Global().Get<CSVManager>();
}

void CSVManager::Init() {
    CSVStageConfig = std::make_unique<CF_StageConfig>();
    CSVStageConfig->Init();
    // CF_Achievements: not built yet.
    // CF_RankAwardDaily: not built yet.
    // CF_RankAwardWeekly: not built yet.
    // CF_RankAwardMonthly: not built yet.
    // CF_SkinShop: not built yet.
    // CF_KeysShop: not built yet.
    // CF_ChipsShop: not built yet.
    // CF_CoinShop: not built yet.
}

const CF_StageConfig::DataEntry* CSVManager::StageEntry(int32_t stageIndex) {
    const CF_StageConfig* table = Instance().CSVStageConfig.get();
    return table ? table->GetEntryPtr(stageIndex) : nullptr;
}

}  // namespace bingo
