/*
 * Keeps the player's state in memory and in two places on disk: settings in the preference store,
 * the wallet in the save file. Init makes a new player's state, ReadConfig lays the preferences
 * over it, and ReadRecord comes last because the level ladder in the save file wins over the one
 * in the preferences. Setters change the field and its key together, while WriteRecord and
 * WriteConfig bring the two stores to disk. A copy of the wallet as last read or written tells
 * whether anything is unsaved. The jackpot, level-up and puzzle rules change the wallet through
 * the same object and follow those saving rules.
 */
#include "record/RecordManager.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "common/EngineLog.h"
#include "common/MessageCenter.h"
#include "record/CashAssetCheck.h"
#include "record/IOHelper.h"
#include "record/RecordPrefIO.h"
#include "record/UT_HelperRules.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/GuardedFile.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Registry.h"
#include "tables/CSVManager.h"
#include "tables/RandTools.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

using Keys = RecordPrefKeys;

RecordPrefKey<bool> SkinKey(int32_t position) {
    // The key names live as long as the program: the table of 24 is built once per call site.
    static const std::array<std::string, RecordManager::kSkinCount> names = [] {
        std::array<std::string, RecordManager::kSkinCount> all;
        for (size_t i = 0; i < all.size(); ++i) {
            all[i] = std::string(Keys::SkinDataPrefix) + std::to_string(i);
        }
        return all;
    }();
    // The second value is the fallback: position 0 is owned by default, as in the constructor and
    // Init. The position is not checked here, so it must lie in 0..23.
    return {names[static_cast<size_t>(position)], position == 0};
}

// Replaces field with the stored value when the key exists.
template <class T, class Field>
void LoadIfPresent(const RecordPrefKey<T>& key, Field& field) {
    if (auto stored = RecordPrefIO::Read(key)) field = static_cast<Field>(*stored);
}

// Where a jackpot stage's counters sit in the wallet, when the wallet has them.
bool JackpotSlot(const CashAsset& wallet, int32_t index, size_t& slot) {
    if (index < 0) return false;
    slot = static_cast<size_t>(index);
    // Both lists must reach the slot. With 5 awards but 4 counters, index 4 has no jackpot, and
    // slot may then be used by no caller.
    return slot < wallet.jackpotCurrentAward.size() && slot < wallet.jackpotCountDownCounter.size();
}

}  // namespace

RecordManager::RecordManager() {
    SkinData[0] = true;
}

RecordManager& RecordManager::MakeInstance() {
    return rt::Registry::Global().Get<RecordManager>();
}

// ---- Start-up and saving ---------------------------------------------------------------------

void RecordManager::Init() {
    m_kCashAsset = CashAsset();
    m_kCashAsset.Reset();
    m_uiExp = 0;
    m_iLevel = 1;
    SkinData.fill(false);
    SkinData[0] = true;
    _curSelectedSkinIndex = SysDefine::ShopSkinIndexDefault;
    _awardOperationQueue.Init();
    EnterFromLoading = false;
    _playStageNumYet = 0;
    // The fresh wallet does not know the live level yet; without this copy it would differ from
    // the fields set above.
    SyncLadderToWallet();
    m_todayTaskFullFilArray.fill(false);
    m_todayTaskComplete = false;
    m_weekTaskFullFilArray.fill(false);
    m_weekTaskComplete = false;
    goalMarksLoaded_ = false;
}

void RecordManager::ReadConfig() {
    LoadIfPresent(Keys::OpenMusic, _OpenMusic);
    LoadIfPresent(Keys::OpenSound, _OpenSound);
    LoadIfPresent(Keys::OpenNotification, _OpenNotification);
    LoadIfPresent(Keys::OpenPoweroutsUIYet, _OpenPoweroutsUIYet);
    LoadIfPresent(Keys::ForbiddenAds, _ForbiddenAds);
    LoadIfPresent(Keys::FreeBonusTime, _freeBonusTime);
    LoadIfPresent(Keys::HatchIntervalTime, _HatchIntervalTime);
    LoadIfPresent(Keys::DailyTaskEndDay, Daily_EndDayOfYear);
    LoadIfPresent(Keys::WeeklyTaskEndDay, Weekly_EndDayOfYear);
    LoadIfPresent(Keys::MonthlyTaskEndMonth, Monthly_EndMonthOfYear);
    LoadIfPresent(Keys::DailyTaskEndYear, Daily_EndYear);
    LoadIfPresent(Keys::WeeklyTaskEndYear, Weekly_EndYear);
    LoadIfPresent(Keys::MonthlyTaskEndYear, Monthly_EndYear);
    // Goes through the setter so that an invalid stored id becomes the default skin; the
    // preference key itself is left alone.
    if (auto skin = RecordPrefIO::Read(Keys::CurSelectSkinIndex)) SetCurSelectedSkinIndex(*skin);
    for (int32_t i = 0; i < kSkinCount; ++i) {
        LoadIfPresent(SkinKey(i), SkinData[static_cast<size_t>(i)]);
    }

    // Set when a default had to be stored, which asks for one preference save at the end however
    // many keys were missing.
    bool wroteDefaults = false;
    if (auto id = RecordPrefIO::Read(Keys::UserId)) {
        m_kUserId = *id;
    } else {
        // The id is settled before the name, because the default name is built from it.
        SetUserId(GenerateUserId());
        wroteDefaults = true;
    }
    if (auto name = RecordPrefIO::Read(Keys::UserName)) {
        m_kUserName = *name;
    } else {
        SetUserName(GetDefaultUserName());
        wroteDefaults = true;
    }
    if (auto stage = RecordPrefIO::Read(Keys::CustomaryStageIndex)) {
        _centerStageItemIndex = *stage;
    } else {
        // The setter is used rather than the field so that the fallback is also written under its
        // key and is found on the next start.
        SetCenterStageItemIndex(Keys::CustomaryStageIndex.fallback);
        wroteDefaults = true;
    }
    if (auto bet = RecordPrefIO::Read(Keys::CustomaryBetNum)) {
        _customaryBetNum = *bet;
    } else {
        SetCustomaryBetNum(Keys::CustomaryBetNum.fallback);
        wroteDefaults = true;
    }
    if (auto cards = RecordPrefIO::Read(Keys::CustomaryCardNum)) {
        _customaryCardNum = *cards;
    } else {
        SetCustomaryCardNum(Keys::CustomaryCardNum.fallback);
        wroteDefaults = true;
    }

    LoadIfPresent(Keys::Exp, m_uiExp);
    LoadIfPresent(Keys::Level, m_iLevel);
    LoadIfPresent(Keys::InstallExpireTime_0, _InstallExpireTime[0]);
    LoadIfPresent(Keys::InstallExpireTime_1, _InstallExpireTime[1]);
    LoadIfPresent(Keys::InstallExpireTime_2, _InstallExpireTime[2]);
    LoadIfPresent(Keys::PlayStageNumYet, _playStageNumYet);
    LoadIfPresent(Keys::CompensateData, _compensateData);
    LoadIfPresent(Keys::RateState, _rateState);
    LoadIfPresent(Keys::RateLevel, _rateLevel);
    // These three read as 0 when absent, whatever the field held before.
    _playCards = RecordPrefIO::Read(Keys::PlayCards).value_or(0);
    _hitCards = RecordPrefIO::Read(Keys::HitCards).value_or(0);
    _upgradeProcess = RecordPrefIO::Read(Keys::UpgradeProcess).value_or(0);
    // A new player's id and steps reach the disk on the next frame, not only at an orderly exit.
    if (wroteDefaults) RequestWriteConfig();
}

void RecordManager::ReadRecord() {
    // Starting from a reset wallet means that each early return below leaves a new player's wallet
    // carrying the ladder from the preferences.
    m_kCashAsset.Reset();
    SyncLadderToWallet();
    const std::filesystem::path file = RecordPath_CashAsset();
    // The check keeps what it decoded, so the accepted file is decoded once.
    std::optional<CashAssetJson::Parsed> decoded;
    const auto check = [&decoded](const std::string& text, std::string* whyNot) {
        // Each run replaces decoded, so a rejected text leaves it empty and an accepted one leaves
        // its wallet ready for use below.
        decoded = IOHelper::DecodeSaveText(text, IOHelper::SecretKey(), whyNot);
        return decoded.has_value();
    };
    const auto loaded = rt::GuardedFile::Load(file, IOHelper::kMaxSaveFileSize, check);
    // A file that could not even be moved aside must not be overwritten by this run's saves.
    recordLoaded_ = !loaded.unreadableLeftInPlace;
    if (loaded.unreadableLeftInPlace) {
        rt::Log::Error("The save file stays unread in place; this run will not write it");
    }
    // With no disk copy, RecordChanged reports a difference as soon as writing is allowed, so a
    // new player's wallet counts as unsaved.
    m_kCashAssetOnDisk.reset();
    if (loaded.source == rt::GuardedFile::Source::None || !decoded || !decoded->wallet) return;
    // The copy is taken before the corrections and adoptions below. Whatever they alter then
    // differs from the disk copy and counts as a change to be saved.
    m_kCashAssetOnDisk = decoded->wallet;
    m_kCashAsset = std::move(*decoded->wallet);
    // Correct returns the jackpot indexes that need a new start. They are zero-based, as
    // JACKPOT_ReStart expects, and the restart works on the wallet just moved in.
    for (const int32_t stage : CashAssetCheck::Correct(m_kCashAsset)) JACKPOT_ReStart(stage);
    AdoptSavedLadder();
    AdoptSavedGoalsAndBonus();
    // Loading sets the currencies through their properties, so listeners hear them again.
    m_kCashAsset.SetCoin(m_kCashAsset.Coin());
    m_kCashAsset.SetChips(m_kCashAsset.Chips());
    m_kCashAsset.SetKeys(m_kCashAsset.Keys());
}

void RecordManager::AdoptSavedLadder() {
    const int32_t level = m_kCashAsset.Level;
    const int32_t process = m_kCashAsset.UpgradeProcess;
    // An older save keeps no ladder: the preferences' values stand, and go with the next write.
    if (level < 1) {
        SyncLadderToWallet();
        return;
    }
    if (level != m_iLevel || process != _upgradeProcess) {
        // Awards are written with their level at once, the preferences only after: a kill
        // between the two leaves the save file right.
        rt::Log::Info("The save file's level " + std::to_string(level) + " (" +
                      std::to_string(process) + " rounds) replaces the preferences' level " +
                      std::to_string(m_iLevel) + " (" + std::to_string(_upgradeProcess) +
                      " rounds)");
    }
    // The setters bring the file's values to the live fields and the preference keys as well. If
    // the file has level 5 with 2 rounds and the preferences have level 4 with 7, both end at
    // level 5 with 2 rounds.
    SetLevel(level);
    SetUpgradeProcess(process);
}

bool RecordManager::WriteRecord() {
    // A held write counts as a success but leaves the disk copy untouched, so RecordChanged still
    // sees the pending changes once the hold ends.
    if (writesHeld_) return true;
    if (!recordLoaded_) {
        rt::Log::Warning("The save file is not written before it has been read");
        return false;
    }
    if (!IOHelper::CreateDirectory(RecordDir().string())) return false;
    // The ladder, goal marks and period ends also live outside the wallet. They must be copied in
    // before SetData, or the file would keep their older values.
    SyncLadderToWallet();
    KeepGoalsInWallet();
    if (!IOHelper::SetData(RecordPath_CashAsset().string(), m_kCashAsset)) return false;
    // Updated only after a successful write. After a failure the old copy stays, so the wallet
    // still counts as changed and can be written again.
    m_kCashAssetOnDisk = m_kCashAsset;
    return true;
}

bool RecordManager::RecordChanged() const {
    // Compares the whole wallet. While writing is not allowed the answer is false, since a save
    // could not succeed anyway.
    return recordLoaded_ && (!m_kCashAssetOnDisk || !(*m_kCashAssetOnDisk == m_kCashAsset));
}

bool RecordManager::OrderOnDisk(const std::string& order) const {
    // Looks at the disk copy, not the live wallet. An order just added to the live ledger answers
    // false until a write succeeds, because consuming it earlier could lose the purchase in a
    // crash.
    return m_kCashAssetOnDisk && m_kCashAssetOnDisk->CreditedOrders.Contains(order);
}

bool RecordManager::OnlyJackpotPoolsChanged() const {
    // Without a disk copy nothing has been saved at all, so the difference cannot be the pools
    // alone.
    if (!RecordChanged() || !m_kCashAssetOnDisk) return false;
    // Puts the disk's pools into a copy of the live wallet and compares the rest. A pool that went
    // from 500 to 530 gives true; the same with one chip more gives false.
    CashAsset withDiskPools = m_kCashAsset;
    withDiskPools.jackpotCurrentAward = m_kCashAssetOnDisk->jackpotCurrentAward;
    withDiskPools.jackpotCountDownCounter = m_kCashAssetOnDisk->jackpotCountDownCounter;
    return withDiskPools == *m_kCashAssetOnDisk;
}

bool RecordManager::SaveAwards() {
    const bool recordWritten = WriteRecord();
    // Runs even when the save file could not be written, so one failure does not keep the other
    // store from being saved.
    const bool configWritten = WriteConfig();
    return recordWritten && configWritten;
}

bool RecordManager::WriteConfig() {
    // A direct save also answers a pending request, so the same frame's requests do not lead to a
    // second save.
    configWriteRequested_ = false;
    return rt::Prefs().Save();
}

void RecordManager::WriteConfig_SkinShop(bool bForce) {
    // SetCurSelectedSkinIndex and SetSkinData change memory only. Skin changes reach the
    // preference store here, so a caller that changes skins must call this afterwards.
    RecordPrefIO::Write(Keys::CurSelectSkinIndex, CurSelectedSkinIndex());
    for (int32_t i = 0; i < kSkinCount; ++i) {
        RecordPrefIO::Write(SkinKey(i), SkinData[static_cast<size_t>(i)]);
    }
    if (bForce) WriteConfig();
}

void RecordManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    WriteConfig();
    WriteRecord();
}

void RecordManager::OnApplicationQuit() {
    WriteRecord();
    WriteConfig();
}

std::filesystem::path RecordManager::RecordDir() {
    return rt::Data().path / "Record";
}

std::filesystem::path RecordManager::RecordPath_CashAsset() {
    return RecordDir() / "GameData.sav";
}

// ---- Profile ---------------------------------------------------------------------------------

std::string RecordManager::GenerateUserId() {
    char digits[8];
    // The upper bound is left out, so the largest draw is 999999. Six digits and the terminator
    // take 7 of the 8 bytes; a draw of 42 gives "000042".
    std::snprintf(digits, sizeof digits, "%06d", RandTools::Range(0, 1000000));
    return digits;
}

void RecordManager::SetUserId(const std::string& value) {
    m_kUserId = value;
    RecordPrefIO::Write(Keys::UserId, value);
}

void RecordManager::SetUserName(const std::string& value) {
    m_kUserName = value;
    RecordPrefIO::Write(Keys::UserName, value);
    // Sent after the field and the key hold the new name, so a listener that reads UserName gets
    // it. ReadConfig also comes through here when it stores a default name.
    MessageCenter::SendMessage(SysDefine::MsgType_CashAsset,
                               KeyValuesUpdate(SysDefine::MsgInfo_CashAsset_UserNameChange, value));
}

std::string RecordManager::GetDefaultUserName() {
    // Asking for a default name can therefore create and store an id. With the id 000042 the name
    // ends in those six digits.
    if (m_kUserId.empty()) SetUserId(GenerateUserId());
    return std::string(SysDefine::AssetDefaultUserNamePrefix) + m_kUserId;
}

// ---- Persisted settings and counters ---------------------------------------------------------

void RecordManager::SetExp(int32_t value) {
    // This setter and those below change the field and its key together; SetLevel and
    // SetUpgradeProcess also change the wallet.
    m_uiExp = value;
    RecordPrefIO::Write(Keys::Exp, value);
}

void RecordManager::SyncLadderToWallet() {
    // Copies one way only, from the live fields to the wallet. Calling it before AdoptSavedLadder
    // has read a loaded wallet would overwrite the saved ladder.
    m_kCashAsset.Level = m_iLevel;
    m_kCashAsset.UpgradeProcess = _upgradeProcess;
}

void RecordManager::SetLevel(int32_t value) {
    m_iLevel = value;
    // The wallet's copy follows at once, so RecordChanged notices a new level without waiting for
    // the next write.
    m_kCashAsset.Level = value;
    RecordPrefIO::Write(Keys::Level, value);
}

void RecordManager::SetFreeBonusTime(int64_t value) {
    _freeBonusTime = value;
    RecordPrefIO::Write(Keys::FreeBonusTime, value);
}

void RecordManager::SetOpenMusic(bool value) {
    _OpenMusic = value;
    RecordPrefIO::Write(Keys::OpenMusic, value);
}

void RecordManager::SetOpenSound(bool value) {
    _OpenSound = value;
    RecordPrefIO::Write(Keys::OpenSound, value);
}

void RecordManager::SetOpenNotification(bool value) {
    _OpenNotification = value;
    RecordPrefIO::Write(Keys::OpenNotification, value);
}

void RecordManager::SetOpenPoweroutsUIYet(bool value) {
    _OpenPoweroutsUIYet = value;
    RecordPrefIO::Write(Keys::OpenPoweroutsUIYet, value);
}

void RecordManager::SetForbiddenAds(bool value) {
    _ForbiddenAds = value;
    RecordPrefIO::Write(Keys::ForbiddenAds, value);
}

void RecordManager::SetHatchIntervalTime(float value) {
    _HatchIntervalTime = value;
    RecordPrefIO::Write(Keys::HatchIntervalTime, value);
}

void RecordManager::SetCenterStageItemIndex(int32_t value) {
    _centerStageItemIndex = value;
    RecordPrefIO::Write(Keys::CustomaryStageIndex, value);
}

void RecordManager::SetCustomaryBetNum(int32_t value) {
    _customaryBetNum = value;
    RecordPrefIO::Write(Keys::CustomaryBetNum, value);
}

void RecordManager::SetCustomaryCardNum(int32_t value) {
    _customaryCardNum = value;
    RecordPrefIO::Write(Keys::CustomaryCardNum, value);
}

void RecordManager::SetInstallExpireTime_0(int64_t value) {
    _InstallExpireTime[0] = value;
    RecordPrefIO::Write(Keys::InstallExpireTime_0, value);
}

void RecordManager::SetInstallExpireTime_1(int64_t value) {
    _InstallExpireTime[1] = value;
    RecordPrefIO::Write(Keys::InstallExpireTime_1, value);
}

void RecordManager::SetInstallExpireTime_2(int64_t value) {
    _InstallExpireTime[2] = value;
    RecordPrefIO::Write(Keys::InstallExpireTime_2, value);
}

void RecordManager::SetPlayStageNumYet(int32_t value) {
    _playStageNumYet = value;
    RecordPrefIO::Write(Keys::PlayStageNumYet, value);
}

void RecordManager::SetHitCards(int32_t value) {
    _hitCards = value;
    RecordPrefIO::Write(Keys::HitCards, value);
}

void RecordManager::SetPlayCards(int32_t value) {
    _playCards = value;
    RecordPrefIO::Write(Keys::PlayCards, value);
}

void RecordManager::SetCompensateData(int32_t value) {
    _compensateData = value;
    RecordPrefIO::Write(Keys::CompensateData, value);
}

void RecordManager::SetRateState(int32_t value) {
    _rateState = value;
    RecordPrefIO::Write(Keys::RateState, value);
}

void RecordManager::SetRateLevel(int32_t value) {
    _rateLevel = value;
    RecordPrefIO::Write(Keys::RateLevel, value);
}

void RecordManager::SetUpgradeProcess(int32_t value) {
    _upgradeProcess = value;
    // Kept in step with the live counter for the same reason as the level: a counted round must
    // show up as an unsaved change.
    m_kCashAsset.UpgradeProcess = value;
    RecordPrefIO::Write(Keys::UpgradeProcess, value);
}

void RecordManager::SetInstallWaitItem(int32_t itemIndex) {
    // No field mirrors this value; GetInstallWaitItem reads it back from the preference store on
    // each call.
    RecordPrefIO::Write(Keys::InstallWaitItemIndex, itemIndex);
}

int32_t RecordManager::GetInstallWaitItem() const {
    return RecordPrefIO::Read(Keys::InstallWaitItemIndex)
        .value_or(Keys::InstallWaitItemIndex.fallback);
}

// ---- Skins -----------------------------------------------------------------------------------

int32_t RecordManager::CurSelectedSkinIndex() const {
    // An invalid id reads as the default, while the field itself is not changed by reading.
    return UT_HelperRules::IsValidSkinId(_curSelectedSkinIndex) ? _curSelectedSkinIndex
                                                                : SysDefine::ShopSkinIndexDefault;
}

void RecordManager::SetCurSelectedSkinIndex(int32_t value) {
    _curSelectedSkinIndex =
        UT_HelperRules::IsValidSkinId(value) ? value : SysDefine::ShopSkinIndexDefault;
}

bool RecordManager::GetSkinData(int32_t skinId) const {
    if (!UT_HelperRules::IsValidSkinId(skinId)) return false;
    // Skin 103 stands at position 3 when the range starts at 100. The bounds are checked again
    // because a valid skin id alone does not prove that the position fits the array.
    const int32_t position = skinId - SysDefine::ShopSkinIndexStart;
    return position >= 0 && position < kSkinCount && SkinData[static_cast<size_t>(position)];
}

bool RecordManager::SetSkinData(int32_t skinId, bool bought) {
    if (!UT_HelperRules::IsValidSkinId(skinId)) return false;
    const int32_t position = skinId - SysDefine::ShopSkinIndexStart;
    // Refused before the array is touched, so false means that no ownership flag changed.
    if (position < 0 || position >= kSkinCount) return false;
    SkinData[static_cast<size_t>(position)] = bought;
    return true;
}

// ---- Jackpot ---------------------------------------------------------------------------------

void RecordManager::JACKPOT_Update(float duration) {
    // Only whole seconds count: 1.9 gives 1 and 0.5 gives 0. Zero, negative and not-a-number
    // durations also give 0, which keeps a negative value from being cast to an unsigned one.
    const auto whole = std::floor(static_cast<double>(duration));
    const uint64_t elapsed = whole > 0 ? static_cast<uint64_t>(whole) : 0;
    for (int32_t index = 0; index < SysDefine::STAGE_NUM; ++index) {
        size_t slot = 0;
        // Indexes are zero-based and stage numbers start at 1, hence index + 1. Stages without a
        // jackpot or without counters in the wallet are passed over.
        if (!UT_HelperRules::IsJackpotStage(index + 1) || !JackpotSlot(m_kCashAsset, index, slot)) {
            continue;
        }
        uint64_t& countDown = m_kCashAsset.jackpotCountDownCounter[slot];
        // Tested before the subtraction, so a countdown that reaches 0 in this tick keeps its
        // grown pool until the next tick, when it can still be accepted.
        if (countDown == 0) {
            // A run-out pool restarts, and the rest of the stages wait for the next tick.
            JACKPOT_ReStart(index);
            return;
        }
        // The pool grows by 1 for each tick, whatever the duration; only the countdown follows the
        // elapsed seconds.
        m_kCashAsset.jackpotCurrentAward[slot] += 1;
        // Stops at 0 instead of wrapping round: 12 less 5 leaves 7, while 3 less 5 leaves 0.
        countDown = countDown < elapsed ? 0 : countDown - elapsed;
    }
}

void RecordManager::JACKPOT_ReStart(int32_t index) {
    const CF_StageConfig::DataEntry* stage = CSVManager::StageEntry(index + 1);
    size_t slot = 0;
    // Without a table row, a positive base or a wallet slot, the pool and its countdown stay as
    // they are.
    if (!stage || stage->iJackpot() <= 0 || !JackpotSlot(m_kCashAsset, index, slot)) return;
    m_kCashAsset.jackpotCurrentAward[slot] = static_cast<uint64_t>(stage->iJackpot());
    // Each of the six countdowns can be drawn. A choice of 2 gives 48, which lasts 48 ticks of one
    // second before the pool runs out.
    const auto choice = RandTools::Range(0, static_cast<int32_t>(kJackpotCountDowns.size()));
    m_kCashAsset.jackpotCountDownCounter[slot] = kJackpotCountDowns[static_cast<size_t>(choice)];
}

uint64_t RecordManager::JACKPOT_Accept(int32_t index) {
    size_t slot = 0;
    if (!UT_HelperRules::IsJackpotStage(index + 1) || !JackpotSlot(m_kCashAsset, index, slot)) {
        return 0;
    }
    // Read before the restart overwrites it. A pool of 1040 over a base of 1000 pays 1040 and then
    // stands at 1000 again.
    const uint64_t award = m_kCashAsset.jackpotCurrentAward[slot];
    m_kCashAsset.AddChips(award);
    JACKPOT_ReStart(index);
    // The chips and the restarted pool reach the disk together, at once.
    WriteRecord();
    return award;
}

// ---- Level ladder and puzzles ----------------------------------------------------------------

void RecordManager::CheckUpgrageProcess() {
    const int32_t old = m_iLevel;
    // The need belongs to the level being climbed to: at level 4 the rounds are measured against
    // the need of level 5.
    const int32_t need = UT_HelperRules::GetUpgradeNeedProcess(old + 1);
    EngineLog::Step([&] {
        return "----------------检查进度---------当前 :" + std::to_string(_upgradeProcess) +
               "需要:" + std::to_string(need);
    });
    if (_upgradeProcess < need) return;
    EngineLog::Step([] { return "----------------------升级条件满足---------------------------"; });
    // Rounds beyond the need are not carried over. With a need of 5 and 6 rounds counted, the new
    // level starts at 0.
    SetUpgradeProcess(0);
    SetLevel(old + 1);
    // The award is that of the level just reached, old + 1, not of the one left behind.
    const UT_HelperRules::UpgradeAward award = UT_HelperRules::GetUpgradeAwardChips(old + 1);
    m_kCashAsset.AddChips(static_cast<uint64_t>(award.chips));
    m_kCashAsset.AddCoin(static_cast<uint64_t>(award.coins));
    // Comes after the ladder and both currencies have changed, so one write holds them all, and
    // before the messages and the screen, so ending the game while the screen waits does not take
    // back the award.
    SaveAwards();
    MessageCenter::SendMessage(SysDefine::MsgType_CashAsset,
                               KeyValuesUpdate(SysDefine::MsgInfo_CashAsset_ExpChange, ""));
    // Old and new level are passed along because m_iLevel has already moved on. The item opens on
    // a later step of the queue, not inside this call.
    _awardOperationQueue.PutIn(std::make_unique<OperationItemUpgrade>(old, old + 1));
    MessageCenter::SendMessage(SysDefine::MsgType_CashAsset,
                               KeyValuesUpdate(SysDefine::MsgInfo_CashAsset_UpgradeChange, ""));
}

void RecordManager::CompletePuzzles(int32_t stageIndex, uint64_t awardNum) {
    // Stage numbers start at 1: stage 3 uses slot 2, and stage 0 gives -1, which is refused below
    // without marking or paying anything.
    const int32_t slot = stageIndex - 1;
    if (slot < 0 || static_cast<size_t>(slot) >= m_kCashAsset.PuzzleCardAwardYet.size()) return;
    // The mark is set but not consulted, so calling this once per completed picture is up to the
    // caller. Mark and chips change together so that the caller's save holds both.
    m_kCashAsset.PuzzleCardAwardYet[static_cast<size_t>(slot)] = true;
    m_kCashAsset.AddChips(awardNum);
}

void RecordManager::QueuePuzzlesAward(uint64_t awardNum) {
    // Adds no chips; the amount is only handed to the screen, and CompletePuzzles is what credits
    // it.
    _awardOperationQueue.PutIn(std::make_unique<OperationItemPuzzles>(awardNum));
}

}  // namespace bingo
