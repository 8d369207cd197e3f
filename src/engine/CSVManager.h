// Owner of the game's static tables: built once at start-up, in a fixed order, then only read.
#pragma once

#include <memory>

#include "engine/CF_StageConfig.h"

namespace bingo {

class CSVManager {
  public:
    static CSVManager& Instance();

    // Creates and fills the tables in load order.
    void Init();

    // The stage record of a stage, or nullptr when it is unknown or the tables are not loaded.
    static const CF_StageConfig::DataEntry* StageEntry(int32_t stageIndex);

    // Tables in load order.
    std::unique_ptr<CF_StageConfig> CSVStageConfig;
    // CSVAchievement (CF_Achievements) comes with the daily and weekly goals.
    // CSVRankAwardDaily (CF_RankAwardDaily) comes with the rankings.
    // CSVRankAwardWeekly (CF_RankAwardWeekly) comes with the rankings.
    // CSVRankAwardMonthly (CF_RankAwardMonthly) comes with the rankings.
    // CSVSkinShop (CF_SkinShop) comes with the skin shop.
    // CSVKeysShop (CF_KeysShop) comes with the currency shops.
    // CSVChipsShop (CF_ChipsShop) comes with the currency shops.
    // CSVCoinShop (CF_CoinShop) comes with the currency shops.
};

}  // namespace bingo
