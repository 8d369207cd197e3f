// The record saver: whatever the player earned reaches the save file within a second, one write
// for a burst of changes, and the preferences are saved on the frame after a request.
#include <gtest/gtest.h>

#include <string>

#include "EngineRecordFixture.h"
#include "FaultyFileOps.h"
#include "record/IOHelper.h"
#include "record/RecordManager.h"
#include "record/RecordSaver.h"
#include "runtime/core/AtomicFile.h"
#include "runtime/core/PrefStore.h"
#include "tables/CSVManager.h"

namespace recordtest {
namespace {

using bingo::RecordManager;

// Counts the saves that reach one file (the renames over it), and can fail them.
class CountingFileOps : public rt::FileOps {
  public:
    explicit CountingFileOps(std::string name) : name_(std::move(name)) {}
    int Rename(const char* from, const char* to) override {
        // Other renames pass through uncounted. The match is on the end of the path, so a rename
        // to GameData.sav.bak is not taken for a save of GameData.sav.
        if (!std::string(to).ends_with(name_)) return rt::FileOps::Rename(from, to);
        // Counted before the failure is played, so the number includes attempts that were refused;
        // the retry test depends on that.
        ++saves;
        if (failing) {
            // Fails as the system call does, with -1 and the cause in errno, here a full disk.
            errno = ENOSPC;
            return -1;
        }
        return rt::FileOps::Rename(from, to);
    }
    int saves = 0;
    bool failing = false;

  private:
    std::string name_;
};

class RecordSaverTest : public EngineRecordFixture {
  protected:
    // The counting operations go in before the saver exists, so none of its writes can be missed.
    // ReadRecord is left to each test, because the saver may write nothing until it has run.
    void SetUp() override {
        EngineRecordFixture::SetUp();
        rt::AtomicFile::Instance().SetFileOps(files);
        bingo::CSVManager::Instance().Init();
        scene().CreateObject("RecordSaver").AddComponent<bingo::RecordSaver>();
        Record().Init();
    }
    RecordManager& Record() { return RecordManager::Instance(); }
    bingo::CashAsset& Wallet() { return Record().GetCashAsset(); }
    // Gives 0 for a file that is missing, unreadable or without a wallet, so a test should expect
    // a nonzero amount.
    uint64_t CoinOnDisk() {
        std::string whyNot;
        const auto parsed = bingo::IOHelper::GetData(SaveFile().string(), &whyNot);
        return parsed && parsed->wallet ? parsed->wallet->Coin() : 0;
    }

    std::shared_ptr<CountingFileOps> files = std::make_shared<CountingFileOps>("GameData.sav");
};

TEST_F(RecordSaverTest, NothingIsWrittenBeforeTheSaveFileHasBeenRead) {
    Wallet().SetCoin(99);
    RunSeconds(3);
    EXPECT_EQ(files->saves, 0);
    EXPECT_FALSE(Logged("not written before it has been read")) << "no line each frame";
}

TEST_F(RecordSaverTest, ANewPlayersWalletIsOnDiskWithinASecond) {
    Record().ReadRecord();
    RunSeconds(0.4);
    EXPECT_EQ(files->saves, 0) << "changes of the same moment are gathered first";
    // Completes one second since ReadRecord: 0.4 + 0.6.
    RunSeconds(0.6);
    EXPECT_EQ(files->saves, 1);
    EXPECT_EQ(CoinOnDisk(), 5000u);
    RunSeconds(5);
    EXPECT_EQ(files->saves, 1) << "an unchanged wallet is not written again";
}

TEST_F(RecordSaverTest, ABurstOfChangesIsOneWriteWithinASecondOfTheFirst) {
    Record().ReadRecord();
    RunSeconds(2);
    ASSERT_EQ(files->saves, 1);
    // Changes the message centre never hears of count as much as the currencies.
    Wallet().PuzzleCardData[3] = "2,1";
    // Twenty additions of 10, one on each frame, raise 5000 to 5200.
    for (int i = 1; i <= 20; ++i) {
        Wallet().AddCoin(10);
        Frame();
    }
    // Twenty frames at 60 a second took a third of a second, so this ends one second after the
    // first change. A wait that began anew with each change would come too late for a steady
    // stream of them.
    RunSeconds(1.0 - 20.0 / 60);
    EXPECT_EQ(files->saves, 2);
    std::string whyNot;
    const auto onDisk = bingo::IOHelper::GetData(SaveFile().string(), &whyNot);
    ASSERT_TRUE(onDisk && onDisk->wallet) << whyNot;
    EXPECT_EQ(onDisk->wallet->Coin(), 5200u);
    EXPECT_EQ(onDisk->wallet->GetPuzzleCardData(3), "2,1");
}

TEST_F(RecordSaverTest, TheJackpotPoolsAloneAreWrittenRarelyButAnEarningIsNot) {
    Record().ReadRecord();
    RunSeconds(2);
    ASSERT_EQ(files->saves, 1);
    // Changes a pool and nothing else, which is the one kind of change allowed to wait.
    Wallet().jackpotCurrentAward[2] += 5;
    RunSeconds(5);
    EXPECT_EQ(files->saves, 1) << "the pools' ticking waits";
    Wallet().AddCoin(30);
    RunSeconds(1);
    EXPECT_EQ(files->saves, 2) << "an earning is on disk within a second, pools and all";
    Wallet().jackpotCountDownCounter[2] -= 1;
    // One second past the pools' own interval. No earning accompanies this tick, so the third save
    // must come from the pools alone.
    RunSeconds(bingo::RecordSaver::kPoolTickSeconds + 1);
    EXPECT_EQ(files->saves, 3) << "the pools are still written now and then";
}

TEST_F(RecordSaverTest, AWriteAtOnceLeavesNothingPending) {
    Record().ReadRecord();
    RunSeconds(2);
    // A credited purchase writes the wallet at once, without waiting for the saver.
    Wallet().AddChips(1000);
    ASSERT_TRUE(Record().WriteRecord());
    EXPECT_EQ(files->saves, 2);
    // Time enough for the saver to write again if it had not noticed that the direct write already
    // covered the change.
    RunSeconds(2);
    EXPECT_EQ(files->saves, 2);
}

TEST_F(RecordSaverTest, AFailedWriteIsTriedAgainLaterNotEveryFrame) {
    Record().ReadRecord();
    files->failing = true;
    // About 600 frames pass, yet only two to six attempts are allowed, so a pause must follow each
    // failure.
    RunSeconds(10);
    EXPECT_GE(files->saves, 2);
    EXPECT_LE(files->saves, 6);
    files->failing = false;
    // The wallet is not changed again, so the coins reach the disk only if the failed write was
    // still remembered as due.
    RunSeconds(30);
    EXPECT_EQ(CoinOnDisk(), 5000u);
}

TEST_F(RecordSaverTest, RequestedPreferenceSavesAreOneSaveOnTheNextFrame) {
    auto prefFiles = std::make_shared<CountingFileOps>("prefs.json");
    // Takes the place of the operations installed in SetUp, so that saves of the preference file
    // are counted here.
    rt::AtomicFile::Instance().SetFileOps(prefFiles);
    rt::Prefs().SetInt("isAcceptPrivateKey", 1);
    Record().RequestWriteConfig();
    Record().RequestWriteConfig();
    EXPECT_EQ(prefFiles->saves, 0);
    Frame();
    EXPECT_EQ(prefFiles->saves, 1);
    ReopenPrefs();
    EXPECT_EQ(rt::Prefs().GetInt("isAcceptPrivateKey"), 1);
    // Both requests were used up by the one save; a request left standing would cause another
    // here.
    RunSeconds(1);
    EXPECT_EQ(prefFiles->saves, 1);
}

}  // namespace
}  // namespace recordtest
