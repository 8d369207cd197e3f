// The player record: the wallet, every remembered setting and counter of the player, and the
// jackpot rules. Settings live in the preference store under "Option_" keys (declared once in
// RecordPrefKeys.h); the wallet lives in the encrypted save file "Record/GameData.sav".
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "record/CashAsset.h"
#include "record/OperationQueue.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Registry.h"

namespace bingo {

class RecordManager {
  public:
    static constexpr int todayTaskNum = 7;
    static constexpr int weekTaskNum = 7;
    static constexpr int kSkinCount = 24;
    // The countdowns (in ticks of about a second) a restarted jackpot draws from.
    static constexpr std::array<uint64_t, 6> kJackpotCountDowns = {3, 12, 48, 144, 288, 720};

    RecordManager();

    // The one record of this run.
    static RecordManager& Instance() {
        if (RecordManager* found = rt::Registry::Global().Find<RecordManager>()) [[likely]]
            return *found;
        return MakeInstance();
    }

    // ---- Start-up and saving ---------------------------------------------------------------
    // A new player's record in memory: reset wallet, level 1, default skin (writes no key).
    void Init();
    // Loads every preference key in the fixed order; absent keys keep their defaults, and the
    // ones whose default is written at once (user id and name, stage, bet and card steps) exist
    // afterwards.
    void ReadConfig();
    // Resets the wallet and replaces it with the one in the save file; an unreadable file is
    // moved aside and the last good copy, or else the new player's wallet, is used. A loaded
    // wallet is brought within its meaning (CashAssetCheck), each correction logged.
    void ReadRecord();
    // Writes the wallet, with the level ladder, to the save file atomically, at once: the call
    // after a purchase or a gift is credited, when an award is decided and at the other fixed
    // saving points. Refused (false, logged) until ReadRecord has run, so a write never
    // replaces a file that has not been read. Between those points the record saver writes any
    // change within a second.
    bool WriteRecord();
    // While held, WriteRecord writes nothing and answers true (the simulator plays thousands
    // of rounds in memory and writes once at the end).
    void HoldWrites(bool held) { writesHeld_ = held; }
    // The write of an award at the moment it is decided: the save file first (wallet and level
    // ladder in one atomic write), then the preferences.
    bool SaveAwards();
    // Whether the wallet differs from the one the save file holds (as last read or written);
    // false while the file may not be written.
    bool RecordChanged() const;
    // Whether the only difference from the save file is the jackpot pools' own ticking, which
    // changes the wallet every second and is worth little if lost.
    bool OnlyJackpotPoolsChanged() const;
    // Asks the preference store to save to disk.
    bool WriteConfig();
    // Asks for a preference save on the next frame (the record saver makes it); any number of
    // requests in one frame are one save.
    void RequestWriteConfig() { configWriteRequested_ = true; }
    bool ConfigWriteRequested() const { return configWriteRequested_; }
    // Writes the selected skin and the 24 ownership flags; flushes the store when bForce.
    void WriteConfig_SkinShop(bool bForce);
    // The application went to the background (true) or came back (false). Going to the
    // background saves the preferences and the wallet: a phone may end it without an exit.
    void OnApplicationPause(bool paused);
    // Orderly exit: writes the save file, then saves the preference store.
    void OnApplicationQuit();
    // Whether ReadRecord has run in this run (the save file may be written from then on).
    bool RecordLoaded() const { return recordLoaded_; }
    // Whether the save file, as last read or written, holds the store order in its ledger (so
    // the store may be told to consume it).
    bool OrderOnDisk(const std::string& order) const;

    // Folder of the save file and the save file itself, under the data folder.
    static std::filesystem::path RecordDir();
    static std::filesystem::path RecordPath_CashAsset();

    // ---- Wallet ---------------------------------------------------------------------------
    CashAsset& GetCashAsset() { return m_kCashAsset; }
    const CashAsset& GetCashAsset() const { return m_kCashAsset; }

    // ---- Profile --------------------------------------------------------------------------
    // Six decimal digits drawn uniformly from 000000 to 999999.
    static std::string GenerateUserId();
    const std::string& UserId() const { return m_kUserId; }
    void SetUserId(const std::string& value);
    const std::string& UserName() const { return m_kUserName; }
    // Stores and persists the name and announces it ("MsgInfo_CashAsset_UserNameChange").
    void SetUserName(const std::string& value);
    // "VIP" followed by the user id; makes and stores an id first when there is none.
    std::string GetDefaultUserName();

    // ---- Persisted settings and counters (each setter writes its key at once) -------------
    int32_t Exp() const { return m_uiExp; }
    void SetExp(int32_t value);
    int32_t Level() const { return m_iLevel; }
    void SetLevel(int32_t value);
    int64_t FreeBonusTime() const { return _freeBonusTime; }
    void SetFreeBonusTime(int64_t value);
    bool OpenMusic() const { return _OpenMusic; }
    void SetOpenMusic(bool value);
    bool OpenSound() const { return _OpenSound; }
    void SetOpenSound(bool value);
    bool OpenNotification() const { return _OpenNotification; }
    void SetOpenNotification(bool value);
    bool OpenPoweroutsUIYet() const { return _OpenPoweroutsUIYet; }
    void SetOpenPoweroutsUIYet(bool value);
    bool ForbiddenAds() const { return _ForbiddenAds; }
    void SetForbiddenAds(bool value);
    float HatchIntervalTime() const { return _HatchIntervalTime; }
    void SetHatchIntervalTime(float value);
    int32_t CenterStageItemIndex() const { return _centerStageItemIndex; }
    void SetCenterStageItemIndex(int32_t value);
    int32_t CustomaryBetNum() const { return _customaryBetNum; }
    void SetCustomaryBetNum(int32_t value);
    int32_t CustomaryCardNum() const { return _customaryCardNum; }
    void SetCustomaryCardNum(int32_t value);
    int64_t InstallExpireTime_0() const { return _InstallExpireTime[0]; }
    void SetInstallExpireTime_0(int64_t value);
    int64_t InstallExpireTime_1() const { return _InstallExpireTime[1]; }
    void SetInstallExpireTime_1(int64_t value);
    int64_t InstallExpireTime_2() const { return _InstallExpireTime[2]; }
    void SetInstallExpireTime_2(int64_t value);
    int32_t PlayStageNumYet() const { return _playStageNumYet; }
    void SetPlayStageNumYet(int32_t value);
    int32_t HitCards() const { return _hitCards; }
    void SetHitCards(int32_t value);
    int32_t PlayCards() const { return _playCards; }
    void SetPlayCards(int32_t value);
    int32_t CompensateData() const { return _compensateData; }
    void SetCompensateData(int32_t value);
    int32_t RateState() const { return _rateState; }
    void SetRateState(int32_t value);
    int32_t RateLevel() const { return _rateLevel; }
    void SetRateLevel(int32_t value);
    int32_t UpgradeProcess() const { return _upgradeProcess; }
    void SetUpgradeProcess(int32_t value);

    // Writes "Option_InstallWaitItemIndex" and flushes.
    void SetInstallWaitItem(int32_t itemIndex);
    // The stored install wait item, -1 when none.
    int32_t GetInstallWaitItem() const;

    // ---- Skins ------------------------------------------------------------------------------
    // The active card skin; an invalid stored or set id reads as 100.
    int32_t CurSelectedSkinIndex() const;
    void SetCurSelectedSkinIndex(int32_t value);
    // Whether the shop skin skinId is owned (false for ids outside the shop's range).
    bool GetSkinData(int32_t skinId) const;
    // Marks a shop skin owned or not; false and no change for ids outside the range.
    bool SetSkinData(int32_t skinId, bool bought);

    // ---- Jackpot ------------------------------------------------------------------------------
    // One jackpot tick of duration seconds over all jackpot stages.
    void JACKPOT_Update(float duration);
    // Restarts the jackpot of stage index + 1 at its base with a random countdown.
    void JACKPOT_ReStart(int32_t index);
    // Pays the jackpot of stage index + 1 into the chips and restarts it; 0 without a jackpot.
    uint64_t JACKPOT_Accept(int32_t index);

    // ---- Level ladder and puzzles ---------------------------------------------------------------
    // The level-up check: once the counted rounds reach the next level's need, climbs one
    // level, pays its coins and chips and saves them with the new level in one write, then
    // queues the level-up screen, which only shows what was paid. One check climbs one level.
    void CheckUpgrageProcess();
    // Marks the stage's puzzle paid and adds its chips; the caller saves. Its screen is queued
    // by the summary when the last piece lands (QueuePuzzlesAward), so the screens keep the
    // order in which the player sees their awards arrive.
    void CompletePuzzles(int32_t stageIndex, uint64_t awardNum);
    void QueuePuzzlesAward(uint64_t awardNum);

    // ---- Award queue --------------------------------------------------------------------------
    OperationQueue& AwardOperationQueue() { return _awardOperationQueue; }
    const OperationQueue& AwardOperationQueue() const { return _awardOperationQueue; }
    // One step of the award queue.
    void CheckOperationQueue() { _awardOperationQueue.Update(); }
    void SetOperationQueuePause(bool bPause) { _awardOperationQueue.SetPause(bPause); }

    // ---- Daily and weekly goals ------------------------------------------------------------
    // A goal paid by the award check: type 0 daily, 1 weekly, and the goal's id.
    struct TaskAward {
        int32_t type = 0;
        int32_t id = 0;
        bool operator==(const TaskAward&) const = default;
    };
    // The counter of goal 801..807 or 701..707; -1 for every other id (808 and 708 included).
    int32_t GetTaskProcessStep(int32_t taskId) const;
    // Whether the goal has a row and its counter has reached the row's target (never for 808
    // and 708, which count goals, not a counter).
    bool CheckTaskItemFullfil(int32_t taskId) const;
    // How many of the seven daily / weekly goals are reached now.
    int32_t GetTodayTaskCompleteStep() const;
    int32_t GetWeekTaskCompleteStep() const;
    // All seven of the period are reached now.
    bool IsTodayTaskComplete() const;
    bool IsWeekTaskComplete() const;
    // The marks of the goals paid in this period: the save file's when it keeps them, else
    // (a save file from before the marks were kept) every goal reached now counts as paid.
    void LoadTaskProcess();
    // The award check after a round: pays every goal reached and not yet paid in this period,
    // in id order, each period's all-goals award right after its seventh, saves the wallet
    // with the marks in one write, and queues their award screens. Returns the goals paid.
    std::vector<TaskAward> CheckTaskProcess();
    // The period check, at start-up, once a second while the game runs and before a round is
    // counted: a day, week or month that has ended starts the next one (counters zeroed and
    // marks cleared, saved in one write, then the preferences). An end more than one period
    // from today (the clock was set back) is brought back to the end of today's period; what
    // the period counted and paid stays.
    void CheckTaskLife();
    void CheckTaskLife(const rt::WallTime& now);
    // When the periods that contain now end: tomorrow 00:00; the coming Sunday 00:00 (today
    // 00:00 on a Sunday), the week's last day; the first day of next month 00:00.
    static rt::WallTime GetDailyEndTime(const rt::WallTime& now);
    static rt::WallTime GetWeeklyEndTime(const rt::WallTime& now);
    static rt::WallTime GetMonthlyEndTime(const rt::WallTime& now);
    rt::WallTime GetDailyEndTime() const;
    rt::WallTime GetWeeklyEndTime() const;
    rt::WallTime GetMonthlyEndTime() const;
    // When the weekly goals of now's week reset: 00:00 of the Monday after the week's last day.
    static rt::WallTime GetWeeklyResetTime(const rt::WallTime& now);

    // ---- Plain fields ---------------------------------------------------------------------------
    // Set by the loading screen when it hands over to the lobby; not persisted.
    bool EnterFromLoading = false;
    // The goals of the day and the week paid in this period (801..807, 701..707), and the
    // all-goals awards (808, 708).
    std::array<bool, todayTaskNum> m_todayTaskFullFilArray{};
    bool m_todayTaskComplete = false;
    std::array<bool, weekTaskNum> m_weekTaskFullFilArray{};
    bool m_weekTaskComplete = false;
    // Ends of the current goal periods ("Option_DailyTaskEndDay" ...).
    int32_t Daily_EndDayOfYear = 0;
    int32_t Daily_EndYear = 0;
    int32_t Weekly_EndDayOfYear = 0;
    int32_t Weekly_EndYear = 0;
    int32_t Monthly_EndMonthOfYear = 0;
    int32_t Monthly_EndYear = 0;
    // Owned shop skins: element i stands for skin id 100 + i.
    std::array<bool, kSkinCount> SkinData{};

  private:
    // The instance, made on first use.
    static RecordManager& MakeInstance();
    // Takes the level ladder the save file carries, when it carries one.
    void AdoptSavedLadder();
    // The wallet carries the live level ladder, so the saver sees it change and writes it.
    void SyncLadderToWallet();
    // The goal marks and periods, and the next free bonus, that the save file carries win over
    // the preferences' (they are written with the wallet they belong to).
    void AdoptSavedGoalsAndBonus();
    // The live goal marks and period ends into the wallet, before it is written.
    void KeepGoalsInWallet();
    // Brings an end beyond that of the period holding now back to it; true when one was.
    bool BringBackPeriodEnds(const rt::WallTime& now);
    // Writes the six "Option_...TaskEnd..." keys of the period ends.
    void WritePeriodEnds();
    // Pays a goal's reward into the wallet.
    void PayTask(int32_t taskId);

    CashAsset m_kCashAsset;
    int32_t m_uiExp = 0;
    int32_t m_iLevel = 1;
    int64_t _freeBonusTime = -1;
    bool _OpenMusic = true;
    bool _OpenSound = true;
    bool _OpenNotification = true;
    bool _OpenPoweroutsUIYet = false;
    bool _ForbiddenAds = false;
    float _HatchIntervalTime = 3.0f;
    int32_t _curSelectedSkinIndex = 100;
    std::string m_kUserId;
    std::string m_kUserName;
    int32_t _centerStageItemIndex = 1;
    int32_t _customaryBetNum = 0;
    int32_t _customaryCardNum = 0;
    std::array<int64_t, 3> _InstallExpireTime{};
    int32_t _playStageNumYet = 0;
    int32_t _hitCards = 0;
    int32_t _playCards = 0;
    int32_t _compensateData = 0;
    int32_t _rateState = 0;
    int32_t _rateLevel = 0;
    int32_t _upgradeProcess = 0;
    OperationQueue _awardOperationQueue;
    bool recordLoaded_ = false;
    bool writesHeld_ = false;
    bool configWriteRequested_ = false;
    // The wallet as the save file holds it; nothing when there is no readable file yet.
    std::optional<CashAsset> m_kCashAssetOnDisk;
    // The save file carried the goal marks of its periods.
    bool goalMarksLoaded_ = false;
};

}  // namespace bingo
