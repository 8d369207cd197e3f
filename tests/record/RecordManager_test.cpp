// The player record's preference keys: defaults, the keys written on a first start, flushing,
// skins and the profile.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <regex>
#include <tuple>

#include "MessageLog.h"
#include "record/RecordManager.h"
#include "runtime/core/PrefStore.h"
#include "support/RecordFixture.h"
#include "tables/RandTools.h"

namespace recordtest {
namespace {

using bingo::RecordManager;

// Drives the shared RecordManager against the preference store from both sides: what a start-up
// makes of stored keys, and which key and stored type a setter leaves behind. The usual path is to
// place raw values through rt::Prefs(), run StartUp, then compare the getters, the store and the
// captured log lines. The manager is one instance for the whole process, so its fields outlive a
// test until Init resets them. Setting a value and saving it to disk are separate steps, which is
// why some tests look into the store while others remove the preference file or reopen it.
class RecordManagerTest : public RecordFixture {
  protected:
    RecordManager& Record() { return RecordManager::Instance(); }
    // The order matters. Init puts the fields in memory back to a new player's, so a value left by
    // an earlier test or start cannot pass for one just read. ReadConfig then takes over the
    // stored keys, and ReadRecord fills the wallet from the save file, or with the new player's
    // amounts when there is none.
    void StartUp() {
        Record().Init();
        Record().ReadConfig();
        Record().ReadRecord();
    }
};

TEST_F(RecordManagerTest, AFirstStartWritesTheProfileAndTheStepsAndGivesTheNewWallet) {
    StartUp();
    auto& prefs = rt::Prefs();
    // The id differs between players, so only its form can be checked; the name is then compared
    // with the id actually stored.
    const std::string id = prefs.GetString("Option_UserId");
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9]{6}"))) << id;
    EXPECT_EQ(prefs.GetString("Option_UserName"), "VIP" + id);
    // The fallback -1 is a value the start does not write, so a stored 0 in the next two lines can
    // be told from a key that is missing.
    EXPECT_EQ(prefs.GetInt("Option_CustomaryStageIndex", -1), 1);
    EXPECT_EQ(prefs.GetInt("Option_CustomaryBetNum", -1), 0);
    EXPECT_EQ(prefs.GetInt("Option_CustomaryCardNum", -1), 0);
    // Nothing else is written by a first start.
    EXPECT_EQ(prefs.ToJson().size(), 5u);
    // The wallet is not kept in the preferences: the five keys counted above are already used up
    // by the id, the name and the three customary values.
    EXPECT_EQ(Record().GetCashAsset().Coin(), 5000u);
    EXPECT_EQ(Record().GetCashAsset().Chips(), 50u);
    EXPECT_EQ(Record().GetCashAsset().Keys(), 5u);
    // From here on the values are defaults that live in memory only. None of them has a key after
    // a first start, so a changed default would also reach players who never touched the setting.
    EXPECT_EQ(Record().Level(), 1);
    EXPECT_EQ(Record().FreeBonusTime(), -1);
    EXPECT_EQ(Record().HatchIntervalTime(), 3.0f);
    EXPECT_TRUE(Record().OpenMusic());
    EXPECT_FALSE(Record().ForbiddenAds());
    EXPECT_EQ(Record().GetInstallWaitItem(), -1);
}

TEST_F(RecordManagerTest, UserIdsAreSixDigitsWithLeadingZeros) {
    bingo::RandTools::UseSeed(1);
    const std::regex sixDigits("[0-9]{6}");
    // If ids are spread evenly over 000000 to 999999, a tenth of them begin with 0, so 200 ids
    // make lost padding all but certain to show: 4217 written without its zeros has four
    // characters and fails the match.
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(std::regex_match(RecordManager::GenerateUserId(), sixDigits));
    }
}

TEST_F(RecordManagerTest, AStoredIdWithoutANameGivesVipAndThatId) {
    rt::Prefs().SetString("Option_UserId", "004217");
    // Has to exist before StartUp, because the name is derived and announced during the start.
    MessageLog messages("CashAsset");
    StartUp();
    EXPECT_EQ(Record().UserId(), "004217");
    EXPECT_EQ(Record().UserName(), "VIP004217");
    // The derived name is also written back, so the next start finds it stored and need not derive
    // it again.
    EXPECT_EQ(rt::Prefs().GetString("Option_UserName"), "VIP004217");
    EXPECT_NE(std::find(messages.lines.begin(), messages.lines.end(),
                        "MsgInfo_CashAsset_UserNameChange=VIP004217"),
              messages.lines.end());
}

TEST_F(RecordManagerTest, StoredValuesAreReadBack) {
    auto& prefs = rt::Prefs();
    prefs.SetInt("Option_OpenMusic", 0);
    // A flag is stored as an integer, and 7 must still read as true below: on is not limited to a
    // stored 1.
    prefs.SetInt("Option_OpenSound", 7);
    // Times are 64 bits wide while the store's integers are int32_t, so they are kept as decimal
    // text. This is the smallest 64-bit value, where a reader that negates after parsing the
    // digits would overflow.
    prefs.SetString("Option_FreeBonusTime", "-9223372036854775808");
    prefs.SetFloat("Option_HatchIntervalTime", 1.0f);
    prefs.SetInt("Option_DailyTaskEndDay", 200);
    prefs.SetInt("Option_MonthlyTaskEndYear", 2027);
    prefs.SetInt("Option_SkinData_0", 0);
    // The key's number is the skin's id less 100: Option_SkinData_23 belongs to skin 123, and
    // SkinData[0] below to skin 100.
    prefs.SetInt("Option_SkinData_23", 1);
    prefs.SetInt("Option_CurSelectSkinIndex", 123);
    prefs.SetString("Option_UserName", "Ann");
    prefs.SetInt("Option_Level", 9);
    prefs.SetString("Option_InstallExpireTime_2", "1700000000");
    prefs.SetInt("Option_PlayStageNumYet", 99);
    prefs.SetInt("Option_UpgradeProcess", 12);
    StartUp();
    EXPECT_FALSE(Record().OpenMusic());
    EXPECT_TRUE(Record().OpenSound());
    EXPECT_EQ(Record().FreeBonusTime(), INT64_MIN);
    EXPECT_EQ(Record().HatchIntervalTime(), 1.0f);
    EXPECT_EQ(Record().Daily_EndDayOfYear, 200);
    EXPECT_EQ(Record().Monthly_EndYear, 2027);
    EXPECT_FALSE(Record().SkinData[0]);
    EXPECT_TRUE(Record().GetSkinData(123));
    EXPECT_EQ(Record().CurSelectedSkinIndex(), 123);
    EXPECT_EQ(Record().UserName(), "Ann");
    EXPECT_EQ(Record().Level(), 9);
    EXPECT_EQ(Record().InstallExpireTime_2(), 1700000000);
    EXPECT_EQ(Record().PlayStageNumYet(), 99);
    EXPECT_EQ(Record().UpgradeProcess(), 12);
}

TEST_F(RecordManagerTest, TimesThatAreNotDecimalsReadAsTheirDefaultAndAreLogged) {
    // The whole text has to be a decimal number, with a minus as the only sign allowed.
    // 9223372036854775808 is one more than the largest 64-bit value, so it must be refused and not
    // wrapped to a negative time.
    for (const std::string text : {"", "12x", " 12", "+12", "1.5", "9223372036854775808", "abc"}) {
        SCOPED_TRACE(text);
        rt::Prefs().SetString("Option_FreeBonusTime", text);
        rt::Prefs().SetString("Option_InstallExpireTime_0", text);
        // Cleared for each text, or the lines logged for the previous one would satisfy the checks
        // below.
        logLines_.clear();
        StartUp();
        // The two times have different defaults, -1 and 0, so a fallback shared by both would be
        // noticed.
        EXPECT_EQ(Record().FreeBonusTime(), -1);
        EXPECT_EQ(Record().InstallExpireTime_0(), 0);
        EXPECT_TRUE(Logged("\"Option_FreeBonusTime\" holds"));
        EXPECT_TRUE(Logged("\"Option_InstallExpireTime_0\" holds"));
    }
}

TEST_F(RecordManagerTest, AValueOfTheWrongKindReadsAsTheDefault) {
    // No conversion between kinds takes place: the text 9 is not taken for level 9, and the
    // integer 5 is not taken for a time, which is expected as text.
    rt::Prefs().SetString("Option_Level", "9");
    rt::Prefs().SetInt("Option_FreeBonusTime", 5);
    StartUp();
    EXPECT_EQ(Record().Level(), 1);
    EXPECT_EQ(Record().FreeBonusTime(), -1);
    EXPECT_TRUE(Logged("\"Option_Level\" is not an integer"));
}

TEST_F(RecordManagerTest, AHandEditedLevelCostsTheLevelAloneNotTheGateOrTheId) {
    // 5000000000 is above 2147483647, the largest value an int32_t holds, so this one entry cannot
    // be loaded. The entries before and after it in the same file must survive, which rules out
    // rejecting the file as a whole.
    WriteText(PrefsFile(), R"({"format":"bingo-prefs","version":1,"values":{)"
                           R"("isAcceptPrivateKey":{"int":1},"Option_Level":{"int":5000000000},)"
                           R"("Option_UserId":{"text":"123456"},"Option_Exp":{"int":40}}})");
    // Makes the store take up the file just written by hand; its values in memory know nothing of
    // that change.
    ReopenPrefs();
    StartUp();
    EXPECT_EQ(rt::Prefs().GetInt("isAcceptPrivateKey"), 1);
    EXPECT_EQ(Record().UserId(), "123456");
    EXPECT_EQ(Record().Exp(), 40);
    EXPECT_EQ(Record().Level(), 1);
    EXPECT_TRUE(Logged("\"Option_Level\""));
}

TEST_F(RecordManagerTest, ValuesOutsideTheirMeaningReadAsTheirDefaultAndAreLogged) {
    using Stored = rt::PrefStore::Value;
    // One stored value for one key, and a check that the getter gives the default. The type held
    // in the variant decides which setter stores it.
    struct Case {
        std::string key;
        Stored stored;
        std::function<bool()> readsAsDefault;
    };
    auto& r = RecordManager::Instance();
    // Most entries sit one step outside a range: stage 13 of twelve, 100 where 99 is the highest,
    // rate state 4 where 3 is. A hatch time of 2.5 lies between accepted speeds and is refused all
    // the same, so that check compares with a fixed set. A bad user id has no constant default, as
    // a new id is made, so only its length can be checked.
    const std::vector<Case> cases = {
        {"Option_Level", 0, [&] { return r.Level() == 1; }},
        {"Option_Level", -3, [&] { return r.Level() == 1; }},
        {"Option_HatchIntervalTime", 2.5f, [&] { return r.HatchIntervalTime() == 3.0f; }},
        {"Option_HatchIntervalTime", 0.0f, [&] { return r.HatchIntervalTime() == 3.0f; }},
        {"Option_HatchIntervalTime", -4.0f, [&] { return r.HatchIntervalTime() == 3.0f; }},
        {"Option_CustomaryStageIndex", 13, [&] { return r.CenterStageItemIndex() == 1; }},
        {"Option_CustomaryStageIndex", 0, [&] { return r.CenterStageItemIndex() == 1; }},
        {"Option_PlayStageNumYet", 100, [&] { return r.PlayStageNumYet() == 0; }},
        {"Option_PlayStageNumYet", -1, [&] { return r.PlayStageNumYet() == 0; }},
        {"Option_RateState", 4, [&] { return r.RateState() == 0; }},
        {"Option_PlayCards", -1, [&] { return r.PlayCards() == 0; }},
        {"Option_HitCards", -1, [&] { return r.HitCards() == 0; }},
        {"Option_UserId", 42, [&] { return r.UserId().size() == 6 && r.UserId() != "42"; }},
        {"Option_UserId", std::string(""), [&] { return r.UserId().size() == 6; }},
    };
    for (const auto& [key, stored, readsAsDefault] : cases) {
        SCOPED_TRACE(key);
        // StartUp itself writes keys such as the id and the name, so the store is emptied to leave
        // each case with its own key alone.
        rt::Prefs().DeleteAll();
        // The init-capture gives the key a variable of its own, since a lambda could not capture a
        // structured binding directly before C++20.
        std::visit(
            [&, &name = key](const auto& value) {
                using V = std::decay_t<decltype(value)>;
                // With a plain if, each of the three calls would have to compile for each stored
                // type, and SetInt does not take a string.
                if constexpr (std::is_same_v<V, int32_t>) rt::Prefs().SetInt(name, value);
                if constexpr (std::is_same_v<V, float>) rt::Prefs().SetFloat(name, value);
                if constexpr (std::is_same_v<V, std::string>) rt::Prefs().SetString(name, value);
            },
            stored);
        logLines_.clear();
        StartUp();
        EXPECT_TRUE(readsAsDefault());
        EXPECT_TRUE(Logged("\"" + key + "\"")) << "the correction names its key";
    }
    // The four speeds and the edges of each range are kept as they are.
    rt::Prefs().DeleteAll();
    rt::Prefs().SetFloat("Option_HatchIntervalTime", 4.0f);
    // The last accepted values: 12 where 13 was refused above, then 99 against 100 and 3 against
    // 4.
    rt::Prefs().SetInt("Option_CustomaryStageIndex", 12);
    rt::Prefs().SetInt("Option_PlayStageNumYet", 99);
    rt::Prefs().SetInt("Option_RateState", 3);
    logLines_.clear();
    StartUp();
    EXPECT_EQ(r.HatchIntervalTime(), 4.0f);
    EXPECT_EQ(r.CenterStageItemIndex(), 12);
    EXPECT_EQ(r.PlayStageNumYet(), 99);
    EXPECT_EQ(r.RateState(), 3);
    EXPECT_FALSE(Logged("Preference"));
}

TEST_F(RecordManagerTest, InvalidSkinsBecomeTheDefaultSkin) {
    rt::Prefs().SetInt("Option_CurSelectSkinIndex", 200);
    StartUp();
    EXPECT_EQ(Record().CurSelectedSkinIndex(), 100);
    // 99 and 124 lie just outside the ids. 100 is the default skin itself: choosing it gives 100
    // like the bad ids, but the flag calls refuse it, so the ids they accept run from 101 to 123.
    for (const int skin : {99, 100, 124, 200, -1}) {
        Record().SetCurSelectedSkinIndex(skin);
        EXPECT_EQ(Record().CurSelectedSkinIndex(), 100);
        EXPECT_FALSE(Record().SetSkinData(skin, true));
        EXPECT_FALSE(Record().GetSkinData(skin));
    }
    EXPECT_TRUE(Record().SetSkinData(101, true));
    EXPECT_TRUE(Record().GetSkinData(101));
}

TEST_F(RecordManagerTest, TheSkinShopWritesAllFlagsAndFlushesOnlyWhenForced) {
    StartUp();
    Record().SetSkinData(105, true);
    Record().SetCurSelectedSkinIndex(105);
    // Puts the flags and the chosen skin into the store; with false the file must stay unwritten,
    // as the missing file below shows.
    Record().WriteConfig_SkinShop(false);
    EXPECT_EQ(rt::Prefs().GetInt("Option_SkinData_5"), 1);
    EXPECT_EQ(rt::Prefs().GetInt("Option_SkinData_0"), 1);
    // The fallback -1 separates a flag written as 0 from one that was not written at all.
    EXPECT_EQ(rt::Prefs().GetInt("Option_SkinData_23", -1), 0);
    EXPECT_EQ(rt::Prefs().GetInt("Option_CurSelectSkinIndex"), 105);
    EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
    Record().WriteConfig_SkinShop(true);
    // Drops what the store holds in memory, so the flag read next can only come from the disk.
    ReopenPrefs();
    EXPECT_EQ(rt::Prefs().GetInt("Option_SkinData_5"), 1);
}

TEST_F(RecordManagerTest, FlushedKeysReachTheDiskAtOnceAndOthersAtTheNextSave) {
    StartUp();
    const std::vector<std::pair<std::string, std::function<void()>>> flushed = {
        {"Option_ForbiddenAds", [&] { Record().SetForbiddenAds(true); }},
        {"Option_PlayStageNumYet", [&] { Record().SetPlayStageNumYet(3); }},
        {"Option_PlayCards", [&] { Record().SetPlayCards(3); }},
        {"Option_HitCards", [&] { Record().SetHitCards(3); }},
        {"Option_RateState", [&] { Record().SetRateState(3); }},
        {"Option_RateLevel", [&] { Record().SetRateLevel(3); }},
        {"Option_InstallExpireTime_1", [&] { Record().SetInstallExpireTime_1(3); }},
        {"Option_InstallWaitItemIndex", [&] { Record().SetInstallWaitItem(3); }},
    };
    for (const auto& [key, set] : flushed) {
        // Without the file, its return can only be the work of the one setter called next.
        std::filesystem::remove(PrefsFile());
        set();
        EXPECT_NE(ReadText(PrefsFile()).find(key), std::string::npos) << key;
    }
    // Removed once more, so that its absence after the next four setters shows they change the
    // store alone.
    std::filesystem::remove(PrefsFile());
    Record().SetLevel(5);
    Record().SetCompensateData(5);
    Record().SetHatchIntervalTime(2.0f);
    Record().SetFreeBonusTime(12345);
    EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
    EXPECT_EQ(rt::Prefs().GetString("Option_FreeBonusTime"), "12345");
    EXPECT_EQ(rt::Prefs().GetFloat("Option_HatchIntervalTime"), 2.0f);
    // One explicit save carries all the values that were waiting in the store.
    ASSERT_TRUE(Record().WriteConfig());
    ReopenPrefs();
    EXPECT_EQ(rt::Prefs().GetInt("Option_Level"), 5);
    EXPECT_EQ(rt::Prefs().GetInt("Option_CompensateData"), 5);
}

TEST_F(RecordManagerTest, InitSetsTheNewPlayerFieldsWithoutWritingKeys) {
    // The setter changes both the field and the stored key. Init resets the field alone, so the 50
    // is still stored at the end and a following ReadConfig could bring it back.
    Record().SetPlayStageNumYet(50);
    Record().SetLevel(3);
    Record().EnterFromLoading = true;
    Record().Init();
    EXPECT_EQ(Record().PlayStageNumYet(), 0);
    EXPECT_EQ(Record().Level(), 1);
    EXPECT_FALSE(Record().EnterFromLoading);
    EXPECT_EQ(Record().CurSelectedSkinIndex(), 100);
    EXPECT_EQ(rt::Prefs().GetInt("Option_PlayStageNumYet"), 50);
}

TEST_F(RecordManagerTest, EverySetterWritesItsOwnKeyWithItsStoredType) {
    auto& r = RecordManager::Instance();
    using Stored = rt::PrefStore::Value;
    // Key, call and the exact value expected in the store. Flags appear as 0 or 1 and the 64-bit
    // times as text, so a change of a key's type shows up here before it makes older preference
    // files unreadable.
    const std::vector<std::tuple<std::string, std::function<void()>, Stored>> setters = {
        {"Option_OpenMusic", [&] { r.SetOpenMusic(false); }, 0},
        {"Option_OpenSound", [&] { r.SetOpenSound(true); }, 1},
        {"Option_OpenNotification", [&] { r.SetOpenNotification(false); }, 0},
        {"Option_OpenPoweroutsUIYet", [&] { r.SetOpenPoweroutsUIYet(true); }, 1},
        {"Option_ForbiddenAds", [&] { r.SetForbiddenAds(true); }, 1},
        {"Option_FreeBonusTime", [&] { r.SetFreeBonusTime(-5); }, std::string("-5")},
        {"Option_HatchIntervalTime", [&] { r.SetHatchIntervalTime(4.0f); }, 4.0f},
        {"Option_UserId", [&] { r.SetUserId("000001"); }, std::string("000001")},
        {"Option_UserName", [&] { r.SetUserName("Bo"); }, std::string("Bo")},
        {"Option_CustomaryBetNum", [&] { r.SetCustomaryBetNum(2); }, 2},
        {"Option_CustomaryCardNum", [&] { r.SetCustomaryCardNum(3); }, 3},
        {"Option_CustomaryStageIndex", [&] { r.SetCenterStageItemIndex(4); }, 4},
        {"Option_Exp", [&] { r.SetExp(5); }, 5},
        {"Option_Level", [&] { r.SetLevel(6); }, 6},
        {"Option_PlayStageNumYet", [&] { r.SetPlayStageNumYet(7); }, 7},
        {"Option_PlayCards", [&] { r.SetPlayCards(8); }, 8},
        {"Option_HitCards", [&] { r.SetHitCards(9); }, 9},
        {"Option_CompensateData", [&] { r.SetCompensateData(10); }, 10},
        {"Option_RateState", [&] { r.SetRateState(2); }, 2},
        {"Option_RateLevel", [&] { r.SetRateLevel(12); }, 12},
        {"Option_UpgradeProcess", [&] { r.SetUpgradeProcess(13); }, 13},
        {"Option_InstallExpireTime_0", [&] { r.SetInstallExpireTime_0(14); }, std::string("14")},
        {"Option_InstallExpireTime_1", [&] { r.SetInstallExpireTime_1(15); }, std::string("15")},
        {"Option_InstallExpireTime_2", [&] { r.SetInstallExpireTime_2(16); }, std::string("16")},
        {"Option_InstallWaitItemIndex", [&] { r.SetInstallWaitItem(17); }, 17},
    };
    for (const auto& [key, set, stored] : setters) {
        // Emptied before each setter, so that a count of one proves it wrote no second key.
        rt::Prefs().DeleteAll();
        set();
        const auto all = rt::Prefs().ToJson();
        ASSERT_EQ(all.size(), 1u) << key;
        ASSERT_NE(rt::Prefs().Find(key), nullptr) << key;
        // Variants are equal only when they hold the same type as well as the same value: an
        // integer 14 would not match the text 14.
        EXPECT_EQ(*rt::Prefs().Find(key), stored) << key;
    }
    // The value comes back through a new start.
    ASSERT_TRUE(r.WriteConfig());
    // Each round began by emptying the store, so the last key of the list is the only one left to
    // save and to find again.
    ReopenPrefs();
    EXPECT_EQ(rt::Prefs().GetInt("Option_InstallWaitItemIndex"), 17);
    EXPECT_EQ(r.GetInstallWaitItem(), 17);
}

}  // namespace
}  // namespace recordtest
