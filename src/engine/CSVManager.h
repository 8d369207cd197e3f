// Owner of the game's static tables: built once at start-up, in a fixed order, then only read.
#pragma once

#include <memory>

#include "engine/CF_ChipsShop.h"
#include "engine/CF_CoinShop.h"
#include "engine/CF_KeysShop.h"
#include "engine/CF_SkinShop.h"
#include "engine/CF_StageConfig.h"

namespace bingo {

class CSVManager {
  public:
    static CSVManager& Instance();

    // Creates and fills the tables in load order.
    void Init();

    // The stage record of a stage, or nullptr when it is unknown or the tables are not loaded.
    static const CF_StageConfig::DataEntry* StageEntry(int32_t stageIndex);
    // The skin's price row, or nullptr when it is unknown or the tables are not loaded.
    static const CF_SkinShop::DataEntry* SkinShopEntry(int32_t skinId);

    // Tables in load order.
    std::unique_ptr<CF_StageConfig> CSVStageConfig;
    // CSVAchievement (CF_Achievements) comes with the daily and weekly goals.
    // CSVRankAwardDaily (CF_RankAwardDaily) comes with the rankings.
    // CSVRankAwardWeekly (CF_RankAwardWeekly) comes with the rankings.
    // CSVRankAwardMonthly (CF_RankAwardMonthly) comes with the rankings.
    std::unique_ptr<CF_SkinShop> CSVSkinShop;
    std::unique_ptr<CF_KeysShop> CSVKeysShop;
    std::unique_ptr<CF_ChipsShop> CSVChipsShop;
    std::unique_ptr<CF_CoinShop> CSVCoinShop;
};

}  // namespace bingo
