// Every preference key of the player record, declared once: its name, the type it is kept as,
// the value used when it is absent, whether its setter saves the store at once, whether an
// absent key is written with its default on loading, and which stored values mean something. The
// record's setters and its loading read this table and nothing else.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "tables/SysDefine.h"

namespace bingo {

// Whether a setter also saves the preference store to disk at once.
enum class PrefFlush { Later, AtOnce };
// What loading does with an absent key: keep the field's value, or store the default.
enum class PrefAbsent { KeepField, WriteDefault };

// A key and its rules. T is the field's type: bool and int32_t are kept as integers (0/1 for
// bool), float as a float, int64_t as signed decimal text, std::string_view as text.
template <class T>
struct RecordPrefKey {
    std::string_view name;
    T fallback;
    PrefFlush flush = PrefFlush::Later;
    PrefAbsent absent = PrefAbsent::KeepField;
    // Whether a stored value means something for the game; nullptr when every value does. A
    // value without meaning (a hand-edited file) reads as the key's default.
    bool (*meaningful)(T) = nullptr;
};

// The meanings a stored value is checked against.
struct PrefMeaning {
    template <int32_t Low, int32_t High = std::numeric_limits<int32_t>::max()>
    static constexpr bool Within(int32_t value) {
        return value >= Low && value <= High;
    }
    // One of the four ball-call speeds of the options.
    static constexpr bool CallInterval(float seconds) {
        for (const float speed : {SysDefine::HatchIntervalTime_0, SysDefine::HatchIntervalTime_1,
                                  SysDefine::HatchIntervalTime_2, SysDefine::HatchIntervalTime_3}) {
            if (seconds == speed) return true;
        }
        return false;
    }
    static constexpr bool NotEmpty(std::string_view text) { return !text.empty(); }
};

struct RecordPrefKeys {
    using F = PrefFlush;
    using A = PrefAbsent;

    static constexpr RecordPrefKey<bool> OpenMusic{"Option_OpenMusic", true};
    static constexpr RecordPrefKey<bool> OpenSound{"Option_OpenSound", true};
    static constexpr RecordPrefKey<bool> OpenNotification{"Option_OpenNotification", true};
    static constexpr RecordPrefKey<bool> OpenPoweroutsUIYet{"Option_OpenPoweroutsUIYet", false};
    static constexpr RecordPrefKey<bool> ForbiddenAds{"Option_ForbiddenAds", false, F::AtOnce};
    static constexpr RecordPrefKey<int64_t> FreeBonusTime{"Option_FreeBonusTime", -1};
    static constexpr RecordPrefKey<float> HatchIntervalTime{
        "Option_HatchIntervalTime", 3.0f, F::Later, A::KeepField, PrefMeaning::CallInterval};
    static constexpr RecordPrefKey<int32_t> DailyTaskEndDay{"Option_DailyTaskEndDay", 0};
    static constexpr RecordPrefKey<int32_t> DailyTaskEndYear{"Option_DailyTaskEndYear", 0};
    static constexpr RecordPrefKey<int32_t> WeeklyTaskEndDay{"Option_WeeklyTaskEndDay", 0};
    static constexpr RecordPrefKey<int32_t> WeeklyTaskEndYear{"Option_WeeklyTaskEndYear", 0};
    static constexpr RecordPrefKey<int32_t> MonthlyTaskEndMonth{"Option_MonthlyTaskEndMonth", 0};
    static constexpr RecordPrefKey<int32_t> MonthlyTaskEndYear{"Option_MonthlyTaskEndYear", 0};
    static constexpr RecordPrefKey<int32_t> CurSelectSkinIndex{"Option_CurSelectSkinIndex", 100};
    // Followed by the decimal skin position 0..23; position 0 is owned by default.
    static constexpr std::string_view SkinDataPrefix = "Option_SkinData_";
    // The default is a newly generated id (see RecordManager::GenerateUserId).
    static constexpr RecordPrefKey<std::string_view> UserId{"Option_UserId", "", F::Later,
                                                            A::WriteDefault, PrefMeaning::NotEmpty};
    // The default is "VIP" followed by the user id.
    static constexpr RecordPrefKey<std::string_view> UserName{"Option_UserName", "", F::Later,
                                                              A::WriteDefault};
    static constexpr RecordPrefKey<int32_t> CustomaryBetNum{"Option_CustomaryBetNum", 0, F::Later,
                                                            A::WriteDefault};
    static constexpr RecordPrefKey<int32_t> CustomaryCardNum{"Option_CustomaryCardNum", 0, F::Later,
                                                             A::WriteDefault};
    static constexpr RecordPrefKey<int32_t> CustomaryStageIndex{
        "Option_CustomaryStageIndex", 1, F::Later, A::WriteDefault,
        PrefMeaning::Within<1, SysDefine::STAGE_NUM>};
    static constexpr RecordPrefKey<int32_t> Exp{"Option_Exp", 0};
    static constexpr RecordPrefKey<int32_t> Level{"Option_Level", 1, F::Later, A::KeepField,
                                                  PrefMeaning::Within<1>};
    // Rounds started, cycling 0..99.
    static constexpr RecordPrefKey<int32_t> PlayStageNumYet{
        "Option_PlayStageNumYet", 0, F::AtOnce, A::KeepField, PrefMeaning::Within<0, 99>};
    static constexpr RecordPrefKey<int32_t> PlayCards{"Option_PlayCards", 0, F::AtOnce,
                                                      A::KeepField, PrefMeaning::Within<0>};
    static constexpr RecordPrefKey<int32_t> HitCards{"Option_HitCards", 0, F::AtOnce, A::KeepField,
                                                     PrefMeaning::Within<0>};
    static constexpr RecordPrefKey<int32_t> CompensateData{"Option_CompensateData", 0};
    // 0 not asked, 1 finished, 2 went to the store, 3 asked to be reminded later.
    static constexpr RecordPrefKey<int32_t> RateState{"Option_RateState", 0, F::AtOnce,
                                                      A::KeepField, PrefMeaning::Within<0, 3>};
    static constexpr RecordPrefKey<int32_t> RateLevel{"Option_RateLevel", 0, F::AtOnce};
    static constexpr RecordPrefKey<int32_t> UpgradeProcess{"Option_UpgradeProcess", 0, F::Later,
                                                           A::KeepField, PrefMeaning::Within<0>};
    static constexpr RecordPrefKey<int64_t> InstallExpireTime_0{"Option_InstallExpireTime_0", 0,
                                                                F::AtOnce};
    static constexpr RecordPrefKey<int64_t> InstallExpireTime_1{"Option_InstallExpireTime_1", 0,
                                                                F::AtOnce};
    static constexpr RecordPrefKey<int64_t> InstallExpireTime_2{"Option_InstallExpireTime_2", 0,
                                                                F::AtOnce};
    static constexpr RecordPrefKey<int32_t> InstallWaitItemIndex{"Option_InstallWaitItemIndex", -1,
                                                                 F::AtOnce};
};

}  // namespace bingo
