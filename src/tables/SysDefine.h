// The fixed numbers, resource paths, sound names and message names the whole game shares.
#pragma once

#include <cstdint>

#include "BuildSettings.h"

namespace bingo {

// Values are read as SysDefine::Name without an object: each member is static constexpr, which
// from C++17 on makes it implicitly inline, so it needs no definition in a .cpp file. Whole
// numbers are int32_t apart from the three starting balances, which are uint64_t. Texts are const
// char*, so == between two of them compares addresses and not letters; wrap one side in
// std::string_view or std::string first. Some values depend on one another with nothing to enforce
// it, such as the skin range and its item count, so change those together.
struct SysDefine {
    // ---- Awards per daubed cell ----
    static constexpr int32_t CoinPerCell = 30;
    // The six kinds from coins to gifts have matching MsgInfo_GotAward_ keys below, so a new kind
    // of award needs an amount here and a key there.
    static constexpr int32_t ChipsPerCell = 1;
    static constexpr int32_t ExpPerCell = 20;
    // Kept apart from ExpPerCell, which is twenty times as much: five cells come to 5 at this rate
    // and to 100 at the other.
    static constexpr int32_t ExpOfNormalCell = 1;
    static constexpr int32_t PuzzlesPerCell = 1;
    static constexpr int32_t BoxPerCell = 1;
    static constexpr int32_t GiftPerCell = 1;
    // The egg has rates for coins and chips alone, the same two kinds that have
    // MsgInfo_GoldenEggGotAward_ keys. Its coin rate is its own number, so changing CoinPerCell
    // leaves it at 50.
    static constexpr int32_t GiveEggCoinPerCell = 50;
    static constexpr int32_t GiveEggChipsPerCell = 1;

    // ---- New player and profile defaults ----
    static constexpr uint64_t AssetDefaultCoinValue = 5000;
    // The starting balances are unsigned, so a subtraction that goes below zero wraps to a huge
    // number: 50 - 60 gives 2^64 - 10. Compare the balance with the cost before subtracting.
    static constexpr uint64_t AssetDefaultChipsValue = 50;
    static constexpr uint64_t AssetDefaultKeysValue = 5;
    static constexpr int32_t AssetDefaultHeadIndex = 0;
    static constexpr int32_t HeadOfLocalNum = 16;
    // Three characters long, so a name that starts with it has ten left within the 13 of
    // UserNameShowTruncatLen.
    static constexpr const char* AssetDefaultUserNamePrefix = "VIP";
    static constexpr int32_t UserNameShowTruncatLen = 13;

    // ---- Prices and golden egg ----
    static constexpr int32_t DrawPowerupsPrice_Normal = 500;
    // Six times the normal price, but written out as its own number, so a change to the normal
    // price does not carry over.
    static constexpr int32_t DrawPowerupsPrice_VIP = 3000;
    // A float holds 4.99 only approximately, here slightly below it. Round when converting to
    // cents: 4.99f * 100 cut down to an integer gives 498, not 499.
    static constexpr float GoldenEggOpenPrice = 4.99f;
    // The remedy's offers, in US dollars as the store lists them.
    static constexpr float ExtraBallsPrice = 0.99f;
    static constexpr float RocketPrice = 1.99f;
    static constexpr int32_t GoldenEggDefaultCoin = 2000;
    static constexpr int32_t GoldenEggDefaultChips = 25;

    // ---- Round setup and drawing ----
    static constexpr int32_t DepotBallMinNum = 5;
    // Equal to DepotBallMinNum but a separate setting; changing one does not move the other.
    static constexpr int32_t DepotLatestBallNum = 5;
    static constexpr int32_t DefaultLightedNumPerCard = 1;
    static constexpr int32_t DefaultBoxNumPerCard = 1;
    static constexpr int32_t DefaultCoinNumPerCard = 2;
    static constexpr float Cell_Size = 100.0f;
    // The numbered intervals shrink by one per step, so suffix n holds 4 - n: suffix 0 is 4.0 and
    // suffix 3 is 1.0. There is no suffix 4, where the pattern would reach zero.
    static constexpr float HatchIntervalTime_0 = 4.0f;
    static constexpr float HatchIntervalTime_1 = 3.0f;
    static constexpr float HatchIntervalTime_2 = 2.0f;
    static constexpr float HatchIntervalTime_3 = 1.0f;
    // The same value as HatchIntervalTime_1, yet not tied to it, so retuning step 1 leaves the
    // default at 3.0.
    static constexpr float HatchIntervalTimeDefault = 3.0f;

    // ---- Bingo kinds (keys of a card's bingo record) ----
    static constexpr const char* BingoKeyStr_row = "row";
    // These texts identify a kind and carry no position: "col" does not tell which column was
    // completed. A map keyed by const char* would compare addresses, so a record needs std::string
    // keys or a comparison by content.
    static constexpr const char* BingoKeyStr_col = "col";
    static constexpr const char* BingoKeyStr_line1 = "line1";
    static constexpr const char* BingoKeyStr_line2 = "line2";
    static constexpr const char* BingoKeyStr_corner = "corner";

    // ---- Counts and identifier ranges of the built-in tables ----
    static constexpr int32_t STAGE_NUM = 12;
    static constexpr int32_t FREE_BONUS_TIME = 4;
    // Identifiers are split into blocks by their hundreds: shop skins from 100, stage skins from
    // 200, keys from 400, coins from 500, chips from 600, weekly achievements from 701 and daily
    // ones from 801. A block that grows must stop before the next one starts, or one identifier
    // would stand for two things.
    static constexpr int32_t ShopSkinIndexStart = 100;
    // The end is inclusive: 100 + 24 - 1 = 123. Adding a skin means raising both this and
    // ShopSkinItemNum, and a loop over the range needs <= here.
    static constexpr int32_t ShopSkinIndexEnd = 123;
    static constexpr int32_t ShopSkinItemNum = 24;
    // Must lie within the shop skin range; it is the first skin, so moving ShopSkinIndexStart
    // means moving this too.
    static constexpr int32_t ShopSkinIndexDefault = 100;
    // This block and the three shop blocks after it have a start but no end constant, so their
    // length cannot be read from here.
    static constexpr int32_t StageSkinIndexStart = 200;
    static constexpr int32_t ShopKeysIndexStart = 400;
    static constexpr int32_t ShopCoinIndexStart = 500;
    static constexpr int32_t ShopChipsIndexStart = 600;
    // Achievement blocks begin at 1 past the hundred, unlike the blocks above: the first weekly
    // one is 701, so its zero-based position is the identifier minus 701, not minus 700.
    static constexpr int32_t AchievementWeeklyIndexStart = 701;
    static constexpr int32_t AchievementWeeklyIndexEnd = 708;
    // The type numbers run opposite to the identifier blocks: weekly has the lower identifiers but
    // type 1, while daily is type 0. Do not derive one from the other's order.
    static constexpr int32_t AchievementWeeklyType = 1;
    static constexpr int32_t AchievementDailyIndexStart = 801;
    static constexpr int32_t AchievementDailyIndexEnd = 808;
    static constexpr int32_t AchievementDailyType = 0;
    static constexpr int32_t shareDailyTaskAward = 1000;
    static constexpr int32_t shareWeeklyTaskAward = 2000;

    // ---- Resource paths (a prefix is completed with an index or a name) ----
    static constexpr const char* PrefabResourceDirPrefix = "Prefabs";
    // Full paths spell out the "Prefabs" directory instead of being built from
    // PrefabResourceDirPrefix, so renaming the directory means editing each of them. The prefix
    // has no trailing slash; joining it to a name needs one.
    static constexpr const char* PrefabPath_TopBar = "Prefabs/TopBar";
    static constexpr const char* PrefabPath_HeadToggleItem = "Prefabs/HeadToggleItem";
    static constexpr const char* PrefabPath_CellBoard = "Prefabs/CellBoard";
    static constexpr const char* PrefabPath_Ball = "Prefabs/Ball";
    // The bare name is the last part of PrefabPath_Ball, and the ExtraBall pair below follows the
    // same pattern. Keep path and name in step.
    static constexpr const char* PrefabName_Ball = "Ball";
    static constexpr const char* PrefabPath_ExtraBall = "Prefabs/ExtraBall";
    static constexpr const char* PrefabName_ExtraBall = "ExtraBall";
    static constexpr const char* PrefabPath_FlyAwardIcon = "Prefabs/FlyAwardIcon";
    static constexpr const char* PrefabPath_PuzzleCardPrefix = "Prefabs/PuzzleCard_";
    static constexpr const char* PrefabPath_RankingItem = "Prefabs/RankingItem";
    static constexpr const char* PrefabPath_SkinShopItem = "Prefabs/SkinShopItem";
    static constexpr const char* PrefabPath_RiseText = "Prefabs/RiseText";
    static constexpr const char* PrefabPath_RiseKeyWithNum = "Prefabs/RiseKeyWithNum";
    static constexpr const char* PrefabName_BingoAnim = "BingoAnim";
    // The separator is already part of the prefix, so only the index or name is appended: 3 gives
    // "Dynamic/Head/tx_3".
    static constexpr const char* Res_SysHeadPrefix = "Dynamic/Head/tx_";
    static constexpr const char* Res_CustomHeadPrefix = "avater_";
    // One icon for each letter of B-I-N-G-O, plus one for extra balls. The letter is lower case,
    // so a path built from an upper-case letter would not equal these.
    static constexpr const char* Res_BallIcon_b = "Dynamic/Ball/ball_b";
    static constexpr const char* Res_BallIcon_i = "Dynamic/Ball/ball_i";
    static constexpr const char* Res_BallIcon_n = "Dynamic/Ball/ball_n";
    static constexpr const char* Res_BallIcon_g = "Dynamic/Ball/ball_g";
    static constexpr const char* Res_BallIcon_o = "Dynamic/Ball/ball_o";
    static constexpr const char* Res_BallIcon_extra = "Dynamic/Ball/ball_extra";
    static constexpr const char* Res_TaskIconPrefix = "Dynamic/TaskIcon/";
    static constexpr const char* Res_PuzzleBgPrefix = "Dynamic/Puzzle/puzzleBg_";
    static constexpr const char* Res_StageBgPrefix = "Dynamic/backgroundNew/bg_";
    // Shader names, not resource paths: they start with neither "Prefabs" nor "Dynamic", and the
    // space in this one is part of the name.
    static constexpr const char* Shader_Grey = "Velto/UI/Default Grey";
    static constexpr const char* Shader_Default = "UI/Default";

    // ---- Sounds (each name is loaded as AudioResPrefix + name) ----
    static constexpr const char* AudioResPrefix = "Audio/";
    // The slash belongs to AudioResPrefix, so names carry none: "Audio/" + "background" gives
    // "Audio/background".
    static constexpr const char* Audio_BgMusic = "background";
    static constexpr const char* Audio_Click = "click";
    static constexpr const char* Audio_Close = "close_menu";
    static constexpr const char* Audio_CountDown = "321go";
    static constexpr const char* Audio_ExtraBall = "add_balls";
    // The first of the four has no number. Building a name from a count works for 2 to 4, but 1
    // would give "bingo1", which is not among these names.
    static constexpr const char* Audio_bingo = "bingo";
    static constexpr const char* Audio_bingo2 = "bingo2";
    static constexpr const char* Audio_bingo3 = "bingo3";
    static constexpr const char* Audio_bingo4 = "bingo4";
    static constexpr const char* Audio_CardFlip = "card_flip";
    static constexpr const char* Audio_CollectNow = "collect_now";
    static constexpr const char* Audio_DaubNormal = "daub";
    static constexpr const char* Audio_DaubCoin = "daub_coin";
    static constexpr const char* Audio_DaubXp = "daub_xp";
    static constexpr const char* Audio_DaubChest = "daub_chest";
    static constexpr const char* Audio_DaubWrong = "daub_wrong";
    static constexpr const char* Audio_OpenChest = "open_chest";
    static constexpr const char* Audio_PowerupChange = "powerup_change";
    static constexpr const char* Audio_PowerupUse = "powerup_use";
    static constexpr const char* Audio_ReadyGo = "ready_go";
    static constexpr const char* Audio_Rocket = "rocket";
    static constexpr const char* Audio_RoundOver = "round_over";
    static constexpr const char* Audio_LevelUp = "level_up";
    static constexpr const char* Audio_Achieve = "achieve";

    // ---- Endpoints (deployment settings) ----
    static constexpr const char* ServerTimeUrl = settings::kServerTimeUrl;
    // Being constexpr, these copies need compile-time constants in BuildSettings.h, so a changed
    // address takes effect only after a rebuild.
    static constexpr const char* AppUrlSelf = settings::kAppUrlSelf;
    static constexpr const char* AppUrlSelfHttp = settings::kAppUrlSelfHttp;
    // The cross-promotion link the quit dialog's picture opens.
    static constexpr const char* AppUrlQuitPromotion = settings::kQuitPromoUrl;

    // ---- Message types (the channel listeners register for) ----
    static constexpr const char* MsgType_CashAsset = "CashAsset";
    // A type's text is its constant's name without "MsgType_". Senders and listeners should both
    // use the constant, since a message sent to a type nobody registered is dropped without an
    // error.
    static constexpr const char* MsgType_CheckBingo = "CheckBingo";
    static constexpr const char* MsgType_GotAward = "GotAward";
    static constexpr const char* MsgType_GoldenEggGotAward = "GoldenEggGotAward";
    static constexpr const char* MsgType_FreshLeftBallInfo = "FreshLeftBallInfo";
    static constexpr const char* MsgType_ShopBuy = "ShopBuy";
    static constexpr const char* MsgType_SkinShop = "SkinShop";
    static constexpr const char* MsgType_OpenBox = "OpenBox";
    static constexpr const char* MsgType_ShowMsgBox = "ShowMsgBox";
    static constexpr const char* MsgType_ShowUpgrade = "ShowUpgrade";
    static constexpr const char* MsgType_ServerTimeFresh = "ServerTimeFresh";
    static constexpr const char* MsgType_AppEnterForeground = "AppEnterForeground";
    static constexpr const char* MsgType_ShowRankAward = "ShowRankAward";
    static constexpr const char* MsgType_ShowTaskAward = "ShowTaskAward";
    static constexpr const char* MsgType_ShowJackpotAward = "ShowJackpotAward";
    static constexpr const char* MsgType_ShowPuzzlesAward = "ShowPuzzlesAward";
    static constexpr const char* MsgType_ShowReceiveChips = "ShowReceiveChips";
    static constexpr const char* MsgType_Avater = "Avater";
    static constexpr const char* MsgType_AwardMsgOperation = "AwardMsgOperation";
    static constexpr const char* MsgType_InAppPurchase = "InAppPurchase";

    // ---- Message info keys (each value equals its own name) ----
    static constexpr const char* MsgInfo_CashAsset_CoinChange = "MsgInfo_CashAsset_CoinChange";
    // The key travels in the message beside its value and tells a listener which change arrived,
    // as several keys share one type: CashAsset alone has seven. Unlike the type texts, a key
    // keeps its whole "MsgInfo_" name.
    static constexpr const char* MsgInfo_CashAsset_ChipsChange = "MsgInfo_CashAsset_ChipsChange";
    static constexpr const char* MsgInfo_CashAsset_KeysChange = "MsgInfo_CashAsset_KeysChange";
    static constexpr const char* MsgInfo_CashAsset_HeadIndexChange =
        "MsgInfo_CashAsset_HeadIndexChange";
    static constexpr const char* MsgInfo_CashAsset_UserNameChange =
        "MsgInfo_CashAsset_UserNameChange";
    static constexpr const char* MsgInfo_CashAsset_ExpChange = "MsgInfo_CashAsset_ExpChange";
    static constexpr const char* MsgInfo_CashAsset_UpgradeChange =
        "MsgInfo_CashAsset_UpgradeChange";
    static constexpr const char* MsgInfo_CheckBingo_New = "MsgInfo_CheckBingo_New";
    static constexpr const char* MsgInfo_CheckBingo_Jackpot = "MsgInfo_CheckBingo_Jackpot";
    static constexpr const char* MsgInfo_CheckBingo_LockLimit = "MsgInfo_CheckBingo_LockLimit";
    static constexpr const char* MsgInfo_GotAward_Coin = "MsgInfo_GotAward_Coin";
    static constexpr const char* MsgInfo_GotAward_Chips = "MsgInfo_GotAward_Chips";
    static constexpr const char* MsgInfo_GotAward_Exp = "MsgInfo_GotAward_Exp";
    static constexpr const char* MsgInfo_GotAward_Puzzles = "MsgInfo_GotAward_Puzzles";
    static constexpr const char* MsgInfo_GotAward_Box = "MsgInfo_GotAward_Box";
    static constexpr const char* MsgInfo_GotAward_Gift = "MsgInfo_GotAward_Gift";
    static constexpr const char* MsgInfo_GoldenEggGotAward_Coin = "MsgInfo_GoldenEggGotAward_Coin";
    static constexpr const char* MsgInfo_GoldenEggGotAward_Chips =
        "MsgInfo_GoldenEggGotAward_Chips";
    static constexpr const char* MsgInfo_FreshLeftBallInfo = "MsgInfo_FreshLeftBallInfo";
    static constexpr const char* MsgInfo_ShopBuy = "MsgInfo_ShopBuy";
    static constexpr const char* MsgInfo_SkinShop_Fresh = "MsgInfo_SkinShop_Fresh";
    static constexpr const char* MsgInfo_OpenBox_GotCoin = "MsgInfo_OpenBox_GotCoin";
    static constexpr const char* MsgInfo_OpenBox_GotChips = "MsgInfo_OpenBox_GotChips";
    static constexpr const char* MsgInfo_ShowMsgBox_FillContent = "MsgInfo_ShowMsgBox_FillContent";
    static constexpr const char* MsgInfo_ShowUpgrade_FillContent =
        "MsgInfo_ShowUpgrade_FillContent";
    static constexpr const char* MsgInfo_ShowRankAward_FillContent =
        "MsgInfo_ShowRankAward_FillContent";
    static constexpr const char* MsgInfo_ShowTaskAward_FillContent =
        "MsgInfo_ShowTaskAward_FillContent";
    static constexpr const char* MsgInfo_ShowJackpotAward_FillContent =
        "MsgInfo_ShowJackpotAward_FillContent";
    static constexpr const char* MsgInfo_ShowPuzzlesAward_FillContent =
        "MsgInfo_ShowPuzzlesAward_FillContent";
    static constexpr const char* MsgInfo_ShowReceiveChips_FillContent =
        "MsgInfo_ShowReceiveChips_FillContent";
    // ShowReceiveChips has a second key besides its FillContent, so its listeners must check the
    // key before reading the value.
    static constexpr const char* MsgInfo_ShowReceiveChips_RequestResult =
        "MsgInfo_ShowReceiveChips_RequestResult";
    static constexpr const char* MsgInfo_Avater_Success = "MsgInfo_Avater_Success";
    // The three Op_Finish keys name a kind of award, not one of the message types above, so the
    // type cannot be derived from the key's middle part.
    static constexpr const char* MsgInfo_TaskAwardOp_Finish = "MsgInfo_TaskAwardOp_Finish";
    static constexpr const char* MsgInfo_UpgradeAwardOp_Finish = "MsgInfo_UpgradeAwardOp_Finish";
    static constexpr const char* MsgInfo_PuzzlesAwardOp_Finish = "MsgInfo_PuzzlesAwardOp_Finish";
    // This key and the three after it match no MsgType_ name either; find the sending code to
    // learn which type carries them.
    static constexpr const char* MsgInfo_ToMeshEggUI = "MsgInfo_ToMeshEggUI";
    static constexpr const char* MsgInfo_ExtraBall = "MsgInfo_ExtraBall";
    static constexpr const char* MsgInfo_BuyRocket = "MsgInfo_BuyRocket";
    static constexpr const char* MsgInfo_RemoveAdvertise = "MsgInfo_RemoveAdvertise";
};

}  // namespace bingo
