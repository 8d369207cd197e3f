// Owner of the game's static tables: built once at start-up, in a fixed order, then only read.
#pragma once

#include <memory>

#include "tables/CF_Achievements.h"
#include "tables/CF_ChipsShop.h"
#include "tables/CF_CoinShop.h"
#include "tables/CF_KeysShop.h"
#include "tables/CF_RankAward.h"
#include "tables/CF_SkinShop.h"
#include "tables/CF_StageConfig.h"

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
    // The goal record of a goal id, or nullptr when it is unknown or the tables are not loaded.
    static const CF_Achievements::DataEntry* AchievementEntry(int32_t taskId);
    // The prize table of a ranking season (0 daily, 1 weekly, 2 monthly), or nullptr for
    // another season or before the tables are loaded.
    static const CF_RankAward* RankAwardTable(int32_t season);

    // Tables in load order.
    std::unique_ptr<CF_StageConfig> CSVStageConfig;
    std::unique_ptr<CF_Achievements> CSVAchievement;
    std::unique_ptr<CF_RankAwardDaily> CSVRankAwardDaily;
    std::unique_ptr<CF_RankAwardWeekly> CSVRankAwardWeekly;
    std::unique_ptr<CF_RankAwardMonthly> CSVRankAwardMonthly;
    std::unique_ptr<CF_SkinShop> CSVSkinShop;
    std::unique_ptr<CF_KeysShop> CSVKeysShop;
    std::unique_ptr<CF_ChipsShop> CSVChipsShop;
    std::unique_ptr<CF_CoinShop> CSVCoinShop;
};

}  // namespace bingo
