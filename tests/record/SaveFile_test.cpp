// The save file "Record/GameData.sav": its exact format, the strict reader, and the rules that
// keep a player's wallet through damaged files and interrupted saves.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "FaultyFileOps.h"
#include "MessageLog.h"
#include "record/IOHelper.h"
#include "record/RecordManager.h"
#include "runtime/core/AtomicFile.h"
#include "runtime/core/GuardedFile.h"
#include "runtime/core/PrefStore.h"
#include "runtime/crypto/Base64.h"
#include "support/RecordFixture.h"
#include "tables/CSVManager.h"

namespace recordtest {
namespace {

using bingo::CashAsset;
using bingo::IOHelper;
using bingo::RecordManager;

// The jackpot bases of the twelve stages (0: no jackpot).
constexpr uint64_t kJackpotBase[12] = {0, 0, 2000, 0, 5000, 0, 9000, 0, 12000, 0, 15000, 0};

// A wallet in which every member holds a value of its own, each within its meaning.
CashAsset FullWallet() {
    CashAsset wallet;
    // Indexing without resizing relies on a new CashAsset already having twelve elements in each
    // of the four arrays.
    for (size_t i = 0; i < 12; ++i) {
        // Stage index 5 holds no text at all, which becomes null in the JSON and has to come back
        // as such, not as an empty text.
        wallet.PuzzleCardData[i] = i == 5 ? std::optional<std::string>() : std::to_string(i) + ",1";
        wallet.PuzzleCardAwardYet[i] = i % 2 == 0;
        // Kept within what loading accepts, or the pool would be restarted and the comparison
        // fail. Index 2 gets 2000 + 102 = 2102 with a countdown of 718, inside 2000 to 2720 and 0
        // to 720.
        wallet.jackpotCurrentAward[i] = kJackpotBase[i] + 100 + i;
        wallet.jackpotCountDownCounter[i] = 720 - i;
    }
    // The highest balance that loading leaves alone; one more would be cut back to it.
    wallet.SetCoin(CashAsset::kMaxBalance);
    // Needs more than 32 bits, so a narrowing anywhere on the way would show.
    wallet.SetChips(123456789012);
    wallet.SetKeys(7);
    wallet.SetHeadIndex(1002);
    wallet.SetCustomHeadNum(3);
    wallet.SetGoldenEggCoin(2150);
    // This counter is signed and may be negative, unlike the three currencies.
    wallet.SetGoldenEggChips(-26);
    wallet.SetToday_PlayRoundsOfBingo(1);
    wallet.SetToday_DaubTiles(2);
    wallet.SetToday_UsePowerups(3);
    wallet.SetToday_PlayRoundsOfJackpotStages(4);
    wallet.SetToday_GetSingleBingos(5);
    wallet.SetToday_GetDoubleBingos(6);
    wallet.SetToday_GetTripleBingos(7);
    wallet.SetWeek_PlayRoundsOfBingo(8);
    wallet.SetWeek_DaubTiles(9);
    wallet.SetWeek_UsePowerups(10);
    wallet.SetWeek_PlayRoundsOfJackpotStages(11);
    wallet.SetWeek_GetSingleBingos(12);
    wallet.SetWeek_GetDoubleBingos(13);
    // The largest 32-bit value, at the upper edge of what the reader takes for a counter.
    wallet.SetWeek_GetTripleBingos(2147483647);
    wallet.Level = 9;
    wallet.UpgradeProcess = 4;
    // The day and year on which the period ends, one paid mark for each of seven goals, and the
    // mark for all of them together.
    wallet.DailyGoals = {121, 2026, {true, false, true, false, false, false, true}, false};
    // Day 366 is the last one accepted; the reader refuses 367.
    wallet.WeeklyGoals = {366, 2028, std::vector<bool>(7, true), true};
    wallet.FreeBonusNext = "2026-04-30T14:00:00.0000000+01:00";
    wallet.FreeBonusSince = "2026-04-30T10:00:00.0000000+01:00";
    wallet.CreditedOrders.Add("GPA.3391-7713-1");
    wallet.CreditedOrders.Add("5190377841265239163");
    return wallet;
}

// The save text of a JSON text, encrypted exactly as the game does.
std::string SaveTextOf(const std::string& json) {
    return *IOHelper::RijndaelEncrypt(json, IOHelper::SecretKey());
}

class SaveFileTest : public RecordFixture {
  protected:
    RecordManager& Record() { return RecordManager::Instance(); }
    // Start-up as far as the save file: the stage table, Init, then ReadRecord.
    void StartUp() {
        // Loaded before ReadRecord, which compares the saved pools with the jackpot bases of their
        // stages.
        bingo::CSVManager::Instance().Init();
        Record().Init();
        Record().ReadRecord();
    }
    // The wallet the save file decodes to (nullopt when it does not).
    std::optional<CashAsset> WalletOnDisk() {
        std::string whyNot;
        auto parsed = IOHelper::GetData(SaveFile().string(), &whyNot);
        // Two separate outcomes: the file may fail to decode, or decode to JSON null, which is
        // valid but carries no wallet.
        if (!parsed || !parsed->wallet) return std::nullopt;
        return parsed->wallet;
    }
};

TEST_F(SaveFileTest, EveryMemberComesBackAndTheFileIsOneLineOfBase64) {
    StartUp();
    Record().GetCashAsset() = FullWallet();
    // The record writes its own level ladder with the wallet.
    Record().SetLevel(9);
    // 9 and 4 repeat the values in FullWallet. With other numbers the wallet read back would
    // differ from it in these two members.
    Record().SetUpgradeProcess(4);
    ASSERT_TRUE(Record().WriteRecord());

    const std::string text = ReadText(SaveFile());
    // regex_match has to cover the whole text, so a line end after the Base64 would fail as well.
    EXPECT_TRUE(std::regex_match(text, std::regex("^[A-Za-z0-9+/]+={0,2}$")));
    std::string whyNot;
    const auto cipher = rt::Base64::Decode(text, &whyNot);
    ASSERT_TRUE(cipher);
    // AES works in blocks of 16 bytes, and the padding fills up the last one.
    EXPECT_EQ(cipher->size() % 16, 0u);

    // Replaces the wallet in memory with what the file holds, so the comparison below tests the
    // file and not the object assigned above.
    StartUp();
    EXPECT_EQ(Record().GetCashAsset(), FullWallet());
    EXPECT_EQ(Record().Level(), 9);
    EXPECT_EQ(Record().UpgradeProcess(), 4);
}

TEST_F(SaveFileTest, TheJsonIsCompactWithItsMembersInTheirOrder) {
    const std::string json = IOHelper::SerializeObject(FullWallet());
    // None of the wallet's own texts contains a blank, so one found here would come from the JSON
    // formatting.
    EXPECT_EQ(json.find(' '), std::string::npos);
    EXPECT_NE(json.find(R"("PuzzleCardData":["0,1","1,1","2,1","3,1","4,1",null,)"),
              std::string::npos);
    // The full list is compared, so a member that is added, dropped or moved fails the test until
    // the list is changed on purpose.
    const std::vector<std::string> order = {"PuzzleCardData",
                                            "PuzzleCardAwardYet",
                                            "jackpotCurrentAward",
                                            "jackpotCountDownCounter",
                                            "Coin",
                                            "Chips",
                                            "Keys",
                                            "HeadIndex",
                                            "CustomHeadNum",
                                            "GoldenEggCoin",
                                            "GoldenEggChips",
                                            "Today_PlayRoundsOfBingo",
                                            "Today_DaubTiles",
                                            "Today_UsePowerups",
                                            "Today_PlayRoundsOfJackpotStages",
                                            "Today_GetSingleBingos",
                                            "Today_GetDoubleBingos",
                                            "Today_GetTripleBingos",
                                            "Week_PlayRoundsOfBingo",
                                            "Week_DaubTiles",
                                            "Week_UsePowerups",
                                            "Week_PlayRoundsOfJackpotStages",
                                            "Week_GetSingleBingos",
                                            "Week_GetDoubleBingos",
                                            "Week_GetTripleBingos",
                                            "Level",
                                            "UpgradeProcess",
                                            "DailyGoals",
                                            "WeeklyGoals",
                                            "FreeBonusNext",
                                            "FreeBonusSince",
                                            "CreditedOrders"};
    std::vector<std::string> keys;
    // An ordered_json keeps the members as they stand in the text. The plain json type sorts them
    // by name and would hide a wrong order.
    const auto parsed = nlohmann::ordered_json::parse(json);
    for (const auto& [key, value] : parsed.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, order);
}

TEST_F(SaveFileTest, MissingMembersKeepABlankRecordsValuesAndShortArraysArePadded) {
    // Arrays of three, one and no elements, several members left out, and one that this game does
    // not know.
    WriteText(SaveFile(), SaveTextOf(R"({"PuzzleCardData":["1","2",""],"Coin":10,"Chips":20,)"
                                     R"("PuzzleCardAwardYet":[true],"jackpotCurrentAward":[],)"
                                     R"("UnknownMember":[1,2,3]})"));
    StartUp();
    const CashAsset& wallet = Record().GetCashAsset();
    // Keys is absent from the file, so it takes a blank record's 0 and not the 5 that a new player
    // is given.
    EXPECT_EQ(wallet.Keys(), 0u);
    EXPECT_EQ(wallet.Coin(), 10u);
    EXPECT_EQ(wallet.GoldenEggCoin(), 0);
    // Every stage has its element, the file's own first and a new player's after them.
    ASSERT_EQ(wallet.PuzzleCardData.size(), 12u);
    EXPECT_EQ(wallet.GetPuzzleCardData(1), "2");
    EXPECT_EQ(wallet.PuzzleCardData[11], std::optional<std::string>(""));
    EXPECT_EQ(wallet.PuzzleCardAwardYet,
              std::vector<bool>({true, false, false, false, false, false, false, false, false,
                                 false, false, false}));
    // Padding uses 0 and not the stage's base. A pool of 0 with a countdown of 0 is accepted even
    // where there is a jackpot, as the pool cases in a later test show.
    EXPECT_EQ(wallet.jackpotCurrentAward, std::vector<uint64_t>(12, 0));
    EXPECT_TRUE(Logged("\"PuzzleCardData\" has 3 stages"));
    EXPECT_TRUE(Logged("\"jackpotCurrentAward\" has 0 stages"));
    // A save from before the ledger: no order was credited through it.
    EXPECT_TRUE(wallet.CreditedOrders.Empty());
}

TEST_F(SaveFileTest, MembersANewerGameWroteAreKeptWhenTheFileIsWrittenAgain) {
    // The unknown members include a nested object, a fraction and a null, so keeping them takes
    // the full JSON value and not just numbers or text.
    WriteText(SaveFile(), SaveTextOf(R"({"Coin":10,"Season":{"pass":[1,2.5,"x"],"on":true},)"
                                     R"("Chips":20,"Later":null})"));
    StartUp();
    // Changing a known member shows that the file is written from the current wallet and not
    // copied back as it was read.
    Record().GetCashAsset().SetCoin(99);
    ASSERT_TRUE(Record().WriteRecord());
    std::string whyNot;
    // Decrypts without parsing into a wallet, because the raw member names and their order are
    // what is examined.
    const auto json =
        IOHelper::RijndaelDecrypt(ReadText(SaveFile()), IOHelper::SecretKey(), &whyNot);
    ASSERT_TRUE(json) << whyNot;
    const auto written = nlohmann::ordered_json::parse(*json);
    EXPECT_EQ(written["Coin"], 99);
    EXPECT_EQ(written["Season"],
              nlohmann::ordered_json::parse(R"({"pass":[1,2.5,"x"],"on":true})"));
    // A member whose value is null must stay in the file; dropping it would lose the difference
    // between null and absent.
    EXPECT_TRUE(written.contains("Later") && written["Later"].is_null());
    // After this game's own members, in the file's order.
    std::vector<std::string> keys;
    for (const auto& [key, value] : written.items()) keys.push_back(key);
    // Guards the iterator arithmetic below, which needs at least two names.
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ((std::vector<std::string>(keys.end() - 2, keys.end())),
              (std::vector<std::string>{"Season", "Later"}));
    // A new player's wallet keeps nothing of them.
    Record().GetCashAsset().Reset();
    EXPECT_TRUE(Record().GetCashAsset().UnknownMembers.empty());
}

TEST_F(SaveFileTest, LoadedValuesOutsideTheirMeaningAreCorrectedAndLogged) {
    constexpr uint64_t kCap = CashAsset::kMaxBalance;
    // Coin is the largest number that fits 64 bits, Chips is exactly the cap, and Keys is one
    // above it. All three can be read, so Coin and Keys are cut back instead of making the file
    // unreadable; a number past 64 bits is refused by the reader.
    WriteText(SaveFile(),
              SaveTextOf(R"({"Coin":18446744073709551615,"Chips":)" + std::to_string(kCap) +
                         R"(,"Keys":)" + std::to_string(kCap + 1) + "}"));
    StartUp();
    EXPECT_EQ(Record().GetCashAsset().Coin(), kCap);
    EXPECT_EQ(Record().GetCashAsset().Chips(), kCap);
    EXPECT_EQ(Record().GetCashAsset().Keys(), kCap);
    EXPECT_TRUE(Logged("\"Coin\""));
    EXPECT_FALSE(Logged("\"Chips\"")) << "the cap itself is kept";
    EXPECT_TRUE(Logged("\"Keys\""));

    // A pool of stage 3 (base 2000) outside what the game can make restarts at its base.
    struct Pool {
        // The pool as saved, and whether loading is expected to start it anew.
        uint64_t award, countDown;
        bool restarts;
    };
    // With a base of 2000 the award may run from 2000 to 2720 and the countdown from 0 to 720.
    // 1999 and 2721 miss the award's range by one, and 721 the countdown's. An award of 0 passes
    // only with a countdown of 0: 0/0 is kept, 0/12 restarts.
    const Pool pools[] = {
        {0, 0, false},      {2000, 0, false},
        {2720, 720, false}, {2100, 100, false},
        {1999, 100, true},  {2721, 100, true},
        {2100, 721, true},  {0, 12, true},
        {5, 10, true},      {18446744073709551615u, 3, true},
    };
    for (const Pool& pool : pools) {
        SCOPED_TRACE(std::to_string(pool.award) + "/" + std::to_string(pool.countDown));
        // Nine zeros after the three leading elements make twelve. A shorter array would be padded
        // and logged under its member name, which contains the word jackpot and would trip the
        // check for silence below.
        const std::string twelve = ",0,0,0,0,0,0,0,0,0]";
        WriteText(SaveFile(),
                  SaveTextOf(R"({"jackpotCurrentAward":[7,0,)" + std::to_string(pool.award) +
                             twelve + R"(,"jackpotCountDownCounter":[0,0,)" +
                             std::to_string(pool.countDown) + twelve + "}"));
        // Each pool needs a clean log, since some cases expect a line and others expect none.
        logLines_.clear();
        StartUp();
        const CashAsset& wallet = Record().GetCashAsset();
        if (pool.restarts) {
            EXPECT_EQ(wallet.jackpotCurrentAward[2], 2000u);
            // The new countdown is not a fixed number, so only its limits, 3 and 720, can be
            // checked.
            EXPECT_GE(wallet.jackpotCountDownCounter[2], 3u);
            EXPECT_LE(wallet.jackpotCountDownCounter[2], 720u);
            EXPECT_TRUE(Logged("jackpot of stage 3"));
        } else {
            EXPECT_EQ(wallet.jackpotCurrentAward[2], pool.award);
            EXPECT_EQ(wallet.jackpotCountDownCounter[2], pool.countDown);
            EXPECT_FALSE(Logged("jackpot"));
        }
        // Stage 1 has a base of 0. Its 7 would be out of range if the rule for jackpot stages were
        // applied to it.
        EXPECT_EQ(wallet.jackpotCurrentAward[0], 7u) << "a stage without a jackpot is left alone";
    }
}

TEST_F(SaveFileTest, LoadingAnnouncesEachCurrencyOnceMore) {
    WriteText(SaveFile(), SaveTextOf(R"({"Coin":10,"Chips":20,"Keys":30})"));
    // Runs before the log starts listening, so the lines collected belong to ReadRecord alone.
    Record().Init();
    MessageLog messages("CashAsset");
    Record().ReadRecord();
    // The reset first, then the loaded values.
    EXPECT_EQ(messages.lines,
              (std::vector<std::string>{
                  "MsgInfo_CashAsset_CoinChange=5000", "MsgInfo_CashAsset_ChipsChange=50",
                  "MsgInfo_CashAsset_KeysChange=5", "MsgInfo_CashAsset_CoinChange=10",
                  "MsgInfo_CashAsset_ChipsChange=20", "MsgInfo_CashAsset_KeysChange=30"}));
}

TEST_F(SaveFileTest, NoFileOrANullFileLeavesTheNewPlayersWallet) {
    StartUp();
    EXPECT_EQ(Record().GetCashAsset().Coin(), 5000u);
    EXPECT_EQ(Record().GetCashAsset().Chips(), 50u);
    EXPECT_EQ(Record().GetCashAsset().Keys(), 5u);
    // Properly encrypted, but the JSON inside is null.
    WriteText(SaveFile(), SaveTextOf("null"));
    StartUp();
    EXPECT_EQ(Record().GetCashAsset().Coin(), 5000u);
    // The file stays in place: null means that there is no wallet yet, not that the file is
    // damaged.
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
}

TEST_F(SaveFileTest, TheReaderRejectsEverythingThatIsNotAWallet) {
    const std::string key(IOHelper::SecretKey());
    // Each text is encrypted correctly, so it passes Base64 and decryption and is refused for its
    // JSON alone. The number cases sit at an edge: 2147483648 and -2147483649 are one outside the
    // 32-bit range, and 1.0 is refused although it is whole. A repeated member is refused because
    // it would be open which value counts.
    const std::vector<std::pair<std::string, std::string>> badJson = {
        {"negative coins", R"({"Coin":-1})"},
        {"fractional chips", R"({"Chips":1.0})"},
        {"keys as text", R"({"Keys":"5"})"},
        {"coins past 64 bits", R"({"Coin":18446744073709551616})"},
        {"head index past 32 bits", R"({"HeadIndex":2147483648})"},
        {"counter below 32 bits", R"({"Week_DaubTiles":-2147483649})"},
        {"puzzle pieces as numbers", R"({"PuzzleCardData":[1,2]})"},
        {"award flags as numbers", R"({"PuzzleCardAwardYet":[0,1]})"},
        {"negative jackpot", R"({"jackpotCurrentAward":[5,-5]})"},
        {"countdown not an array", R"({"jackpotCountDownCounter":3})"},
        {"goal marks short of seven",
         R"({"DailyGoals":{"EndDayOfYear":3,"EndYear":2026,"Paid":[true],"AllPaid":false}})"},
        {"a goal period ending on day 367",
         R"({"WeeklyGoals":{"EndDayOfYear":367,"EndYear":2026,)"
         R"("Paid":[true,true,true,true,true,true,true],"AllPaid":true}})"},
        {"a goal period without its all-goals mark",
         R"({"DailyGoals":{"EndDayOfYear":3,"EndYear":2026,)"
         R"("Paid":[true,true,true,true,true,true,true]}})"},
        {"a free bonus moment that is no date", R"({"FreeBonusNext":"tomorrow"})"},
        {"a free bonus wait begun at no date", R"({"FreeBonusSince":12})"},
        {"a ledger that is no list", R"({"CreditedOrders":"GPA.1"})"},
        {"an empty order in the ledger", R"({"CreditedOrders":["GPA.1",""]})"},
        {"an order with a blank", R"({"CreditedOrders":["GPA 1"]})"},
        {"an order as a number", R"({"CreditedOrders":[7]})"},
        {"an array", R"([1,2])"},
        {"a number", "5"},
        {"text after the object", R"({"Coin":1}{"Coin":2})"},
        {"a NUL byte", std::string(R"({"Coin":1})") + '\0' + "junk"},
        {"a repeated member", R"({"Coin":1,"Coin":99999})"},
        {"broken JSON", R"({"Coin":)"},
        {"text that is not UTF-8", "{\"PuzzleCardData\":[\"\xff\"]}"},
    };
    for (const auto& [what, json] : badJson) {
        std::string whyNot;
        EXPECT_FALSE(IOHelper::DecodeSaveText(SaveTextOf(json), key, &whyNot)) << what;
        // A refusal has to come with a reason, as callers put it into the log or the tool's error
        // output.
        EXPECT_FALSE(whyNot.empty()) << what;
    }
    const std::string good = SaveTextOf(R"({"Coin":1})");
    // Damage outside the JSON. Blanks and line ends are tolerated around the text but not within
    // it, and a tab not even after it. Twenty bytes are not a multiple of 16, so the last block is
    // partial; sixteen fit, but do not decrypt to a wallet.
    const std::vector<std::pair<std::string, std::string>> badText = {
        {"empty", ""},
        {"only blanks", " \r\n"},
        {"a blank inside", good.substr(0, 8) + " " + good.substr(8)},
        {"a line break inside", good.substr(0, 8) + "\n" + good.substr(8)},
        {"a tab after it", good + "\t"},
        {"text after the line end", good + "\nx"},
        {"a byte-order mark after a blank", " \xEF\xBB\xBF" + good},
        {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + good},
        {"not Base64", "not base64!"},
        {"a partial block", rt::Base64::Encode(std::string(20, 'x'))},
        {"a whole block of junk", rt::Base64::Encode(std::string(16, 'x'))},
        {"too large", std::string(IOHelper::kMaxSaveFileSize + 4, 'A')},
    };
    for (const auto& [what, text] : badText) {
        std::string whyNot;
        EXPECT_FALSE(IOHelper::DecodeSaveText(text, key, &whyNot)) << what;
    }
    std::string whyNot;
    // The same good text under another key of the right length must be refused as well.
    EXPECT_FALSE(IOHelper::DecodeSaveText(good, std::string(32, 'z'), &whyNot));
}

TEST_F(SaveFileTest, ABomAndBlanksOrLineEndsAroundTheTextAreNotDamage) {
    const std::string good = SaveTextOf(R"({"Coin":1234})");
    // The byte-order mark is accepted once and only as the very first bytes. Blanks may follow it,
    // while a blank before it is refused in the test above.
    const std::vector<std::pair<std::string, std::string>> wrapped = {
        {"a line end", good + "\n"},
        {"a Windows line end", good + "\r\n"},
        {"blanks around it", "  " + good + "  "},
        {"blank lines around it", "\n\r\n" + good + "\n\n"},
        {"a byte-order mark", "\xEF\xBB\xBF" + good},
        {"a byte-order mark and a line end", "\xEF\xBB\xBF " + good + "\r\n"},
    };
    for (const auto& [what, text] : wrapped) {
        SCOPED_TRACE(what);
        std::string whyNot;
        const auto decoded = IOHelper::DecodeSaveText(text, IOHelper::SecretKey(), &whyNot);
        ASSERT_TRUE(decoded && decoded->wallet) << whyNot;
        EXPECT_EQ(decoded->wallet->Coin(), 1234u);
        // The same text once more by way of a file, since a start could treat as damage what the
        // decoder accepts.
        WriteText(SaveFile(), text);
        StartUp();
        EXPECT_EQ(Record().GetCashAsset().Coin(), 1234u);
        // Nothing may be set aside, or a harmless line end would cost the player the file in its
        // usual place.
        EXPECT_TRUE(FilesStartingWith(SaveFile().parent_path(), "GameData.sav.unreadable").empty());
    }
    // What the game writes stays exactly the Base64 text, without a line end.
    ASSERT_TRUE(Record().WriteRecord());
    EXPECT_TRUE(std::regex_match(ReadText(SaveFile()), std::regex("^[A-Za-z0-9+/]+={0,2}$")));
}

TEST_F(SaveFileTest, ADamagedFileIsMovedAsideAndTheLastGoodCopyIsUsed) {
    StartUp();
    Record().GetCashAsset().SetCoin(777);
    ASSERT_TRUE(Record().WriteRecord());
    StartUp();  // a good read keeps "GameData.sav.bak"
    EXPECT_TRUE(std::filesystem::exists(rt::GuardedFile::BackupPathOf(SaveFile())));

    // Overwrites the save alone; the good copy beside it still holds 777.
    WriteText(SaveFile(), "damaged");
    StartUp();
    EXPECT_EQ(Record().GetCashAsset().Coin(), 777u);
    // Searched by prefix, because the ending of the name is not fixed.
    const auto aside = FilesStartingWith(SaveFile().parent_path(), "GameData.sav.unreadable-");
    ASSERT_EQ(aside.size(), 1u);
    // The damaged content is kept unchanged, so it can still be examined or rescued.
    EXPECT_EQ(ReadText(aside[0]), "damaged");
    EXPECT_TRUE(Logged("is unreadable"));
    // The good copy is back in place for the next run.
    EXPECT_EQ(WalletOnDisk()->Coin(), 777u);
}

TEST_F(SaveFileTest, AWalletKeptOnlyInTheLastGoodCopyIsTheWalletTheNextStartShows) {
    const auto backup = rt::GuardedFile::BackupPathOf(SaveFile());
    // Only the copy exists, as when the save itself was deleted.
    WriteText(backup, SaveTextOf(R"({"Coin":4321,"Chips":12,"Keys":3})"));
    StartUp();
    EXPECT_EQ(Record().GetCashAsset().Coin(), 4321u);
    EXPECT_TRUE(Logged("is missing; using the last good copy"));
    EXPECT_EQ(WalletOnDisk()->Coin(), 4321u) << "the copy is put back in place";

    // Later starts and saves keep the copy a copy of the player's own wallet.
    Record().GetCashAsset().SetCoin(4400);
    ASSERT_TRUE(Record().WriteRecord());
    // The save now holds 4400 while the copy may still hold 4321. Reading the save successfully
    // renews the copy, which the last check confirms.
    StartUp();
    EXPECT_EQ(Record().GetCashAsset().Coin(), 4400u);
    std::string whyNot;
    EXPECT_EQ(
        IOHelper::DecodeSaveText(ReadText(backup), IOHelper::SecretKey(), &whyNot)->wallet->Coin(),
        4400u);
}

TEST_F(SaveFileTest, AnUnreadableLastGoodCopyBesideAMissingFileIsMovedAsideNotOverwritten) {
    const auto backup = rt::GuardedFile::BackupPathOf(SaveFile());
    WriteText(backup, "damaged copy");
    StartUp();
    EXPECT_EQ(Record().GetCashAsset().Coin(), 5000u);
    // Here the copy is what gets renamed, so its name carries .bak before the ending. Left in
    // place, it would be lost when a later good read renews the copy.
    const auto aside = FilesStartingWith(SaveFile().parent_path(), "GameData.sav.bak.unreadable-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadText(aside[0]), "damaged copy");
}

TEST_F(SaveFileTest, ADamagedFileWithoutAGoodCopyGivesTheNewPlayersWalletAndIsKept) {
    // Encryption and JSON are both sound; the file is refused only because Coin is a text.
    WriteText(SaveFile(), SaveTextOf(R"({"Coin":"lots"})"));
    StartUp();
    EXPECT_EQ(Record().GetCashAsset().Coin(), 5000u);
    EXPECT_EQ(FilesStartingWith(SaveFile().parent_path(), "GameData.sav.unreadable-").size(), 1u);
    // The run goes on and saves normally.
    EXPECT_TRUE(Record().WriteRecord());
    // With the damaged file out of the way its path is free, so the new wallet can be saved there.
    EXPECT_EQ(WalletOnDisk()->Coin(), 5000u);
}

TEST_F(SaveFileTest, ASaveFileThatIsNotARegularFileIsRefusedWithoutHangingAndLeftAlone) {
    for (const NotAFile kind : kAllNotAFiles) {
        SCOPED_TRACE(NotAFileName(kind));
        // Clears the whole directory, so no object or copy from the previous kind can influence
        // this one.
        std::filesystem::remove_all(SaveFile().parent_path());
        PlaceNotAFile(SaveFile(), kind);
        WriteText(rt::GuardedFile::BackupPathOf(SaveFile()), SaveTextOf(R"({"Coin":4321})"));
        logLines_.clear();
        // Some kinds, such as a FIFO, can block whoever opens them. An ASSERT stops the test
        // there, as the checks after it need a finished start.
        ASSERT_TRUE(RunsWithoutHanging([&] { StartUp(); }, SaveFile()));
        EXPECT_EQ(Record().GetCashAsset().Coin(), 4321u) << "the last good copy is used";
        EXPECT_TRUE(Logged("not a regular file"));
        // Nothing is moved or written over a thing the game did not make.
        EXPECT_FALSE(Record().WriteRecord());
        // Unlike a damaged file, which is renamed and replaced, this object has to be left
        // untouched in its place, even though a wallet was loaded from the copy.
        EXPECT_TRUE(IsStillNotAFile(SaveFile(), kind));
        EXPECT_TRUE(FilesStartingWith(SaveFile().parent_path(), "GameData.sav.unreadable").empty());
    }
}

TEST_F(SaveFileTest, AnInterruptedFirstSaveIsUsedOnlyWhenComplete) {
    // A save is written to this path and then renamed over the real one. Finding it without a save
    // file means that the rename did not happen.
    const auto temp = rt::AtomicFile::TempPathOf(SaveFile());
    WriteText(temp, SaveTextOf(R"({"Coin":321})"));
    StartUp();
    EXPECT_EQ(Record().GetCashAsset().Coin(), 321u);
    // The complete leftover has been put in the save's own place, so the next start finds it
    // there.
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));

    std::filesystem::remove(SaveFile());
    // Twenty Base64 characters stand for at most 15 bytes, less than one 16-byte block, so the cut
    // text cannot be decrypted and the new player's wallet is used.
    WriteText(temp, SaveTextOf(R"({"Coin":321})").substr(0, 20));
    StartUp();
    EXPECT_EQ(Record().GetCashAsset().Coin(), 5000u);
}

TEST_F(SaveFileTest, NothingIsWrittenBeforeTheFileHasBeenRead) {
    WriteText(SaveFile(), SaveTextOf(R"({"Coin":999})"));
    // Init alone, without ReadRecord: the wallet in memory is not the player's at this point.
    Record().Init();
    // An exit during start-up, before the save file was read, must not replace it.
    Record().OnApplicationQuit();
    EXPECT_FALSE(Record().RecordLoaded());
    EXPECT_EQ(WalletOnDisk()->Coin(), 999u);
    // The same exit call is repeated after a read. This time it must write, which shows that the
    // earlier silence came from the missing read and not from the call itself.
    Record().ReadRecord();
    Record().GetCashAsset().SetCoin(1000);
    Record().OnApplicationQuit();
    EXPECT_EQ(WalletOnDisk()->Coin(), 1000u);
}

TEST_F(SaveFileTest, AnUnreadableFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    WriteText(SaveFile(), "damaged");
    // Moving the file aside is a rename, and this one fails.
    rt::AtomicFile::Instance().SetFileOps(std::make_shared<FaultyFileOps>(SaveStep::Rename));
    StartUp();
    // Renaming works again from here on, so the refusals below come from what the record remembers
    // of the failed move and not from the file operations.
    rt::AtomicFile::Instance().SetFileOps(nullptr);
    EXPECT_EQ(ReadText(SaveFile()), "damaged");
    Record().GetCashAsset().SetCoin(6000);
    // Not now, not by the saver, not at exit: the rest of the run leaves the file alone.
    EXPECT_FALSE(Record().WriteRecord());
    // False although the coins were just changed, so the saver sees nothing to do and does not try
    // again and again.
    EXPECT_FALSE(Record().RecordChanged());
    Record().OnApplicationQuit();
    EXPECT_EQ(ReadText(SaveFile()), "damaged");
}

TEST_F(SaveFileTest, AnInterruptedSaveLeavesTheOldWalletOrTheNewOneNeverNeither) {
    // Combines each step of a save with two kinds of error, an I/O failure and a full disk.
    for (const SaveStep step : kAllSaveSteps) {
        for (const int error : {EIO, ENOSPC}) {
            SCOPED_TRACE(std::string(StepName(step)) + " " + std::to_string(error));
            // The failing operations of the previous round are still installed and would spoil the
            // save of 100 coins that each round starts from.
            rt::AtomicFile::Instance().SetFileOps(nullptr);
            StartUp();
            Record().GetCashAsset().SetCoin(100);
            ASSERT_TRUE(Record().WriteRecord());

            rt::AtomicFile::Instance().SetFileOps(std::make_shared<FaultyFileOps>(step, error));
            Record().GetCashAsset().SetCoin(200);
            // The result is left unchecked because it depends on the step: a failure before the
            // rename keeps 100 on disk, one after it may already show 200.
            Record().WriteRecord();

            const auto onDisk = WalletOnDisk();
            ASSERT_TRUE(onDisk);
            EXPECT_TRUE(onDisk->Coin() == 100u || onDisk->Coin() == 200u);
            // The unfinished temporary file has to be cleaned up as well, or a later start without
            // a save might pick it up.
            EXPECT_FALSE(std::filesystem::exists(rt::AtomicFile::TempPathOf(SaveFile())));
        }
    }
}

TEST_F(SaveFileTest, GoingToTheBackgroundSavesThePreferencesAndTheWallet) {
    StartUp();
    Record().SetLevel(4);
    Record().GetCashAsset().SetKeys(42);
    // False reports the return to the foreground, which is no reason to save. The missing file
    // also shows that a first start keeps the new wallet in memory only.
    Record().OnApplicationPause(false);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    Record().OnApplicationPause(true);
    EXPECT_EQ(WalletOnDisk()->Keys(), 42u);
    // Reads the preferences from disk again, because the level would be found in the store's
    // memory even if it had not been saved.
    ReopenPrefs();
    EXPECT_EQ(rt::Prefs().GetInt("Option_Level"), 4);
}

}  // namespace
}  // namespace recordtest
