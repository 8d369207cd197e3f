/*
 * Checks the record's parsers by round trip: what a parser accepts is written back, read again and
 * compared, and a mismatch fails a Require. SaveFile and PrefsFile go further and run the game's
 * own corrections or record reading on the accepted values, then check the ranges the rest of the
 * game relies on. Both do so on global state, so FreshGame has to come before anything is loaded
 * or corrected. HttpTime works on its text alone and needs no such reset.
 */
#include "record/FuzzTargets.h"

#include <cmath>
#include <string>

#include "common/FuzzInvariant.h"
#include "record/CashAssetCheck.h"
#include "record/DateTimeText.h"
#include "record/IOHelper.h"
#include "record/RecordManager.h"
#include "record/RecordPrefIO.h"
#include "record/TimeHelper.h"
#include "record/UT_HelperRules.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Registry.h"
#include "tables/CSVManager.h"
#include "tables/RandTools.h"

namespace bingo {
namespace {

using Keys = RecordPrefKeys;
using fuzz::Require;
using fuzz::Text;

// A fresh game for one input: an empty registry, no log output, a seeded random stream and
// the stage table.
void FreshGame() {
    // The registry, log sink, random stream and tables are shared by the whole process. Resetting
    // them for each input keeps a failure repeatable from that input alone, whatever ran before
    // it.
    rt::Registry::Global().Reset();
    rt::Log::SetSink([](rt::LogLevel, std::string_view) {});
    RandTools::UseSeed(1);
    CSVManager::Instance().Init();
}

// A wallet read from JSON serialises to a text that reads back to the same wallet, and the
// game's corrections bring it within its meaning.
void CheckWalletJson(const std::string& json) {
    // Three outcomes are told apart: rejected text must carry a reason, the text null is accepted
    // but holds no wallet to check, and a wallet goes through both the round trip and the
    // corrections.
    std::string whyNot;
    const auto parsed = IOHelper::DeserializeObject(json, &whyNot);
    if (!parsed) {
        Require(!whyNot.empty(), "a rejected wallet has a reason");
        return;
    }
    if (!parsed->wallet) return;
    const auto again =
        IOHelper::DeserializeObject(IOHelper::SerializeObject(*parsed->wallet), &whyNot);
    // The order of the tests matters: each optional is checked before it is dereferenced, so a
    // failed second reading ends in a failed Require and not in undefined behaviour.
    Require(again && again->wallet && *again->wallet == *parsed->wallet,
            "a wallet reads back from its own JSON");

    FreshGame();
    // Corrections work on a copy, after the round trip has been compared, since they may change
    // the values that were read.
    CashAsset corrected = *parsed->wallet;
    const auto restarts = CashAssetCheck::Correct(corrected);
    for (const uint64_t balance : {corrected.Coin(), corrected.Chips(), corrected.Keys()}) {
        Require(balance <= CashAsset::kMaxBalance, "a loaded balance is capped");
    }
    const auto stages = static_cast<size_t>(SysDefine::STAGE_NUM);
    // At least one entry per stage is required, not exactly that many, so longer lists pass.
    Require(corrected.PuzzleCardData.size() >= stages &&
                corrected.PuzzleCardAwardYet.size() >= stages &&
                corrected.jackpotCurrentAward.size() >= stages &&
                corrected.jackpotCountDownCounter.size() >= stages,
            "a loaded wallet has every stage");
    // Restarted pools are reported by zero-based index while the stage rule counts from 1: index 0
    // is tested as stage 1.
    for (const int32_t stage : restarts) {
        Require(UT_HelperRules::IsJackpotStage(stage + 1), "only jackpot pools restart");
    }
}

// The store's values as the engine's store of this run.
void LoadStore(const rt::PrefStore::ValueMap& values) {
    rt::PrefStore& store = rt::Prefs();
    // Saves are held before the first value is set, so loading the input does not write the store
    // out key by key.
    store.HoldSaves(true);
    for (const auto& [key, value] : values) {
        if (const auto* number = std::get_if<int32_t>(&value)) {
            store.SetInt(key, *number);
        } else if (const auto* real = std::get_if<float>(&value)) {
            store.SetFloat(key, *real);
        } else {
            // The last alternative is a string. std::get throws on any other type, so a new value
            // type in the store needs its own branch above.
            store.SetString(key, std::get<std::string>(value));
        }
    }
}

// The record's reading of every key: whatever the file held, the record ends up with values
// that mean something, and the keys a first start writes exist.
void CheckRecordReading() {
    RecordManager& record = RecordManager::Instance();
    // Init comes before ReadConfig, and all checks below look at the record only after both, when
    // the raw values have been read and settled.
    record.Init();
    record.ReadConfig();
    Require(record.Level() >= 1, "the level is at least 1");
    Require(PrefMeaning::CallInterval(record.HatchIntervalTime()), "the call interval is a speed");
    Require(
        record.CenterStageItemIndex() >= 1 && record.CenterStageItemIndex() <= SysDefine::STAGE_NUM,
        "the stage index names a stage");
    Require(record.PlayStageNumYet() >= 0 && record.PlayStageNumYet() <= 99,
            "the round count cycles within 0..99");
    Require(record.RateState() >= 0 && record.RateState() <= 3, "the rating state is known");
    Require(record.PlayCards() >= 0 && record.HitCards() >= 0 && record.UpgradeProcess() >= 0,
            "the counts are not negative");
    Require(!record.UserId().empty(), "the player has an id");
    const int32_t skin = record.CurSelectedSkinIndex();
    // The default skin passes by its own test; any other index has to satisfy the skin rule.
    Require(skin == SysDefine::ShopSkinIndexDefault || UT_HelperRules::IsValidSkinId(skin),
            "the card skin exists");
    for (const char* written : {"Option_UserId", "Option_UserName", "Option_CustomaryStageIndex",
                                "Option_CustomaryBetNum", "Option_CustomaryCardNum"}) {
        Require(rt::Prefs().HasKey(written), "a first start's keys exist");
    }

    // The moments of the time helper re-read the same from their own round-trip text.
    for (const auto kind : {TimeHelperType::Intall_Self_Time, TimeHelperType::Free_Bonus,
                            TimeHelperType::ShareDay, TimeHelperType::ShareWeek}) {
        // A key with no readable moment is skipped, as there is nothing to write back. GetDayTime
        // below is still checked for it, because it must give a finite number either way.
        const auto moment = TimeHelper::ReadMoment(TimeHelper::KeyOf(kind));
        if (moment) {
            Require(DateTimeText::ParseRoundTrip(DateTimeText::FormatRoundTrip(*moment)) == moment,
                    "a stored moment reads back from its own text");
        }
        Require(std::isfinite(TimeHelper::GetDayTime(kind)), "days since a moment are finite");
    }

    // The 64-bit numbers kept as text re-read the same from the text their setters write.
    for (const auto* key : {&Keys::FreeBonusTime, &Keys::InstallExpireTime_0,
                            &Keys::InstallExpireTime_1, &Keys::InstallExpireTime_2}) {
        const auto number = RecordPrefIO::Read(*key);
        if (!number) continue;
        // The optional from ParseInt64 is compared whole, so a text that fails to parse counts as
        // a mismatch just as a different number does.
        Require(RecordPrefIO::ParseInt64(std::to_string(*number)) == number,
                "a stored 64-bit number reads back from its own text");
    }

    // What the record wrote keeps the store a store that reads back from its own file.
    std::string whyNot;
    // Taken after the reading above, so it covers the values the record itself added or replaced
    // as well as those from the input.
    const auto& now = rt::Prefs().Values();
    const auto again = rt::PrefStore::Parse(rt::PrefStore::Serialize(now), &whyNot);
    Require(again && *again == now, "the store after reading reads back from its own file");
}

}  // namespace

// The same bytes are tried twice, as encrypted save text and as bare JSON. Few inputs get through
// the Base64 and padding checks, so the second pass lets the JSON reader be reached directly; it
// runs whatever the first one gave.
void FuzzTargets::SaveFile(const uint8_t* data, size_t size) {
    const std::string text = Text(data, size);
    const std::string_view key = IOHelper::SecretKey();
    std::string whyNot;
    if (const auto parsed = IOHelper::DecodeSaveText(text, key, &whyNot);
        parsed && parsed->wallet) {
        // Encoding returns nullopt only for a key of the wrong length, and this key has just
        // decoded the text, so a missing result is a failure.
        const auto encoded = IOHelper::EncodeSaveText(*parsed->wallet, key);
        Require(encoded.has_value(), "a read wallet can be encoded");
        const auto again = IOHelper::DecodeSaveText(*encoded, key, &whyNot);
        Require(again && again->wallet && *again->wallet == *parsed->wallet,
                "a wallet reads back from its own save text");
    }
    CheckWalletJson(text);
}

void FuzzTargets::PrefsFile(const uint8_t* data, size_t size) {
    std::string whyNot;
    std::vector<std::string> dropped;
    // A file can be accepted while single values are left out of it; each of those must leave a
    // reason in dropped.
    const auto values = rt::PrefStore::Parse(Text(data, size), &whyNot, &dropped);
    if (!values) {
        Require(!whyNot.empty(), "a rejected preference file has a reason");
        return;
    }
    for (const auto& reason : dropped) Require(!reason.empty(), "a left-out value has a reason");
    const auto again = rt::PrefStore::Parse(rt::PrefStore::Serialize(*values), &whyNot);
    Require(again && *again == *values, "a preference store reads back from its own file");

    // LoadStore sets keys but removes none, so the reset must come first or keys of an earlier
    // input could remain.
    FreshGame();
    LoadStore(*values);
    CheckRecordReading();
}

void FuzzTargets::HttpTime(const uint8_t* data, size_t size) {
    const std::string text = Text(data, size);
    // Both readers see every input, and either may reject it. The comparison uses the stored form,
    // whose offset and fraction must survive even when the text came as an HTTP date.
    for (const auto& moment :
         {DateTimeText::ParseServerTime(text), DateTimeText::ParseRoundTrip(text)}) {
        if (!moment) continue;
        const std::string stored = DateTimeText::FormatRoundTrip(*moment);
        Require(DateTimeText::ParseRoundTrip(stored) == moment,
                "a moment reads back from its own round-trip text");
    }
}

}  // namespace bingo
