// The level ladder: counted rounds climb one level at a time, each level pays 500 coins and 5
// chips when it is reached, written with the new level in one save, and the level-up screen
// only waits in the award queue.
#include <gtest/gtest.h>

#include <optional>

#include "MessageLog.h"
#include "record/IOHelper.h"
#include "record/OperationItem.h"
#include "record/RecordManager.h"
#include "record/UT_HelperRules.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Registry.h"
#include "support/RecordFixture.h"
#include "tables/CSVManager.h"

namespace recordtest {
namespace {

using bingo::CashAsset;
using bingo::IOHelper;
using bingo::RecordManager;

// Adds a start-up and a simulated kill to the record fixture. SetUp loads the record once;
// KillAndRestart loads it again over the files left in dataDir_, so after it a test sees only what
// had reached the disk.
class LevelLadderTest : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        StartUp();
    }
    // A run's start-up as far as the save file.
    void StartUp() {
        // ReadRecord comes last so that a level in the save file can replace the one taken from
        // the preferences.
        bingo::CSVManager::Instance().Init();
        Record().Init();
        Record().ReadConfig();
        Record().ReadRecord();
    }
    // Ends the run without an orderly exit and starts the next on the same files.
    void KillAndRestart() {
        // The reset drops the state held in memory, so the data path and the log sink are set
        // again, as in RecordFixture::SetUp. The preferences must be open before StartUp reads
        // them. logLines_ is not cleared, so Logged also finds lines from before the kill.
        rt::Registry::Global().Reset();
        rt::Data().path = dataDir_;
        rt::Log::SetSink(
            [this](rt::LogLevel, std::string_view line) { logLines_.emplace_back(line); });
        ReopenPrefs();
        StartUp();
    }
    RecordManager& Record() { return RecordManager::Instance(); }
    CashAsset& Wallet() { return Record().GetCashAsset(); }
    std::optional<CashAsset> WalletOnDisk() {
        std::string whyNot;
        // An unreadable save and a save without a wallet both come back as nullopt.
        auto parsed = IOHelper::GetData(SaveFile().string(), &whyNot);
        if (!parsed || !parsed->wallet) return std::nullopt;
        return parsed->wallet;
    }
    std::vector<std::string> QueuedKinds() { return Record().AwardOperationQueue().Kinds(); }
};

TEST_F(LevelLadderTest, TheThirdCountedRoundReachesLevelTwoAndPaysItAtOnceOnDisk) {
    Record().SetUpgradeProcess(2);
    Record().CheckUpgrageProcess();
    EXPECT_EQ(Record().Level(), 1) << "two rounds of three";
    EXPECT_TRUE(QueuedKinds().empty());

    MessageLog messages("CashAsset");
    // The balances are read before the level-up so that the award is checked as a difference, not
    // against fixed totals.
    const uint64_t coins = Wallet().Coin();
    const uint64_t chips = Wallet().Chips();
    Record().SetUpgradeProcess(3);
    Record().CheckUpgrageProcess();
    EXPECT_EQ(Record().Level(), 2);
    EXPECT_EQ(Record().UpgradeProcess(), 0);
    EXPECT_EQ(Wallet().Coin(), coins + 500);
    EXPECT_EQ(Wallet().Chips(), chips + 5);
    EXPECT_EQ(QueuedKinds(), std::vector<std::string>{"Upgrade"});
    // A cast to a reference throws std::bad_cast when the head is another kind of item, so the
    // levels below are never read from the wrong type.
    const auto& item =
        dynamic_cast<const bingo::OperationItemUpgrade&>(*Record().AwardOperationQueue().Head());
    EXPECT_EQ(item.OldLevel, 1);
    EXPECT_EQ(item.NewLevel, 2);
    // The whole list is compared, so the order counts: chips, coins, then experience and upgrade,
    // the last two with no value.
    EXPECT_EQ(messages.lines,
              (std::vector<std::string>{
                  "MsgInfo_CashAsset_ChipsChange=" + std::to_string(chips + 5),
                  "MsgInfo_CashAsset_CoinChange=" + std::to_string(coins + 500),
                  "MsgInfo_CashAsset_ExpChange=", "MsgInfo_CashAsset_UpgradeChange="}));

    // The award and its level reached the disk in one write, and the preferences after it.
    const auto onDisk = WalletOnDisk();
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->Coin(), coins + 500);
    EXPECT_EQ(onDisk->Level, 2);
    EXPECT_EQ(onDisk->UpgradeProcess, 0);
    // Reopening replaces the values in memory, so the level checked next comes from the file; the
    // fallback 0 would show a missing key.
    ReopenPrefs();
    EXPECT_EQ(rt::Prefs().GetInt("Option_Level", 0), 2);

    // A second check at level 2 with nothing counted pays nothing.
    Record().CheckUpgrageProcess();
    EXPECT_EQ(Record().Level(), 2);
    EXPECT_EQ(QueuedKinds().size(), 1u);
}

TEST_F(LevelLadderTest, EachLevelNeedsItsRoundsAndOneCheckClimbsOneLevel) {
    // Each row gives the rounds needed to leave a level. The rows sit at the edges where the need
    // changes: 3 and 7 need 20, 8 and 10 need 30, 11 needs 50.
    const struct {
        int32_t from;
        int32_t need;
    } steps[] = {{1, 3}, {2, 6}, {3, 20}, {7, 20}, {8, 30}, {10, 30}, {11, 50}, {20, 50}};
    for (const auto& step : steps) {
        Record().SetLevel(step.from);
        // For level 3 this sets 19 rounds, one short, and the level stays. The later 60 rounds,
        // three times the need, still lift it only to 4 and leave 0 counted.
        Record().SetUpgradeProcess(step.need - 1);
        Record().CheckUpgrageProcess();
        EXPECT_EQ(Record().Level(), step.from) << "from " << step.from;
        Record().SetUpgradeProcess(step.need * 3);
        Record().CheckUpgrageProcess();
        EXPECT_EQ(Record().Level(), step.from + 1) << "from " << step.from;
        EXPECT_EQ(Record().UpgradeProcess(), 0) << "rounds beyond the need are not carried";
    }
}

TEST_F(LevelLadderTest, LevelUpsThatArriveTogetherQueueOneAfterAnother) {
    Record().SetUpgradeProcess(3);
    Record().CheckUpgrageProcess();
    // The first check set the count back to 0 and the level to 2, which needs six rounds of its
    // own.
    Record().SetUpgradeProcess(6);
    Record().CheckUpgrageProcess();
    ASSERT_EQ(QueuedKinds(), (std::vector<std::string>{"Upgrade", "Upgrade"}));
    EXPECT_EQ(Record().Level(), 3);
    // The save already holds level 3 although both screens still wait in the queue: the write does
    // not depend on a screen being shown.
    EXPECT_EQ(WalletOnDisk()->Level, 3);
}

TEST_F(LevelLadderTest, AKillAfterTheAwardsWriteKeepsTheLevelItPaidFor) {
    Record().SetLevel(4);
    Record().SetUpgradeProcess(7);
    Wallet().SetCoin(1234);
    // Only the save file is written here, without WriteConfig, which makes the two files disagree
    // about the level.
    ASSERT_TRUE(Record().WriteRecord());
    // Killed before the preferences were saved: they still say level 1.
    KillAndRestart();
    EXPECT_EQ(Record().Level(), 4);
    EXPECT_EQ(Record().UpgradeProcess(), 7);
    EXPECT_EQ(Wallet().Coin(), 1234u);
    EXPECT_TRUE(Logged("The save file's level 4 (7 rounds) replaces the preferences' level 1"));
}

TEST_F(LevelLadderTest, ASaveWithoutTheLadderKeepsThePreferencesLevel) {
    Record().SetLevel(6);
    Record().SetUpgradeProcess(2);
    ASSERT_TRUE(Record().WriteConfig());
    // Replaces the save with a wallet that holds three balances and no level, encrypted with the
    // game's own key so that it still reads as a valid save.
    WriteText(SaveFile(), *IOHelper::RijndaelEncrypt(R"({"Coin":10,"Chips":20,"Keys":30})",
                                                     IOHelper::SecretKey()));
    KillAndRestart();
    EXPECT_EQ(Record().Level(), 6);
    EXPECT_EQ(Record().UpgradeProcess(), 2);
    // The 10 coins show that the save was read, so level 6 was kept because the save has no ladder
    // and not because loading failed.
    EXPECT_EQ(Wallet().Coin(), 10u);
}

TEST_F(LevelLadderTest, ACompletedPuzzleIsMarkedPaidWithItsChips) {
    const uint64_t chips = Wallet().Chips();
    Record().CompletePuzzles(2, 12);
    // Stages count from 1 and the array from 0, so stage 2 is marked at index 1.
    EXPECT_TRUE(Wallet().PuzzleCardAwardYet[1]);
    EXPECT_EQ(Wallet().Chips(), chips + 12);
    Record().CompletePuzzles(13, 600);  // no such stage
    EXPECT_EQ(Wallet().Chips(), chips + 12);
    EXPECT_TRUE(QueuedKinds().empty()) << "the summary queues the screen when the piece lands";
}

}  // namespace
}  // namespace recordtest
