// bingo-save, and the save file's agreement with another implementation of the same format
// (the openssl command line).
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "record/IOHelper.h"
#include "record/RecordManager.h"
#include "record/SaveFileTool.h"
#include "support/RecordFixture.h"

namespace recordtest {
namespace {

using bingo::IOHelper;
using bingo::SaveFileTool;

// Runs the save file tool in-process through SaveFileTool::Run, with string streams in place of
// the console, and checks its status, its output and the files it leaves. Wallets go from JSON to
// a save file with encode and back with decode, and the results are compared with what IOHelper
// reads and serializes, so the tool and the game cannot drift apart. A derived fixture repeats the
// exchange with the openssl command line, which catches a mistake that the project's own reader
// and writer would share.
class SaveFileToolTest : public RecordFixture {
  protected:
    // Empties both streams first, so each check sees the output of the latest run alone.
    int Run(const std::vector<std::string>& args) {
        out_.str("");
        err_.str("");
        return SaveFileTool::Run(args, out_, err_);
    }
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(SaveFileToolTest, EncodeDecodeAndCheckAgreeWithTheGame) {
    const auto json = dataDir_ / "wallet.json";
    const auto save = dataDir_ / "GameData.sav";
    // Pretty-printed input in another member order comes out in the game's own form.
    WriteText(json, "{\n  \"Keys\": 9,\n  \"Coin\": 120\n}\n");
    ASSERT_EQ(Run({"encode", json.string(), save.string()}), SaveFileTool::kOk) << err_.str();
    ASSERT_EQ(Run({"decode", save.string()}), SaveFileTool::kOk) << err_.str();
    // A blank wallet, because members that the JSON leaves out keep a blank record's values. Only
    // Coin and Keys need setting for the two to be equal.
    bingo::CashAsset expected;
    expected.SetCoin(120);
    expected.SetKeys(9);
    EXPECT_EQ(out_.str(), IOHelper::SerializeObject(expected) + "\n");
    // rfind from position 0 tests how the text begins: PuzzleCardData comes first although the
    // input named Keys and Coin only.
    EXPECT_EQ(out_.str().rfind("{\"PuzzleCardData\":", 0), 0u);
    EXPECT_EQ(Run({"check", save.string()}), SaveFileTool::kOk);
    // A line end added by an editor or a transfer is no damage.
    WriteText(save, ReadText(save) + "\r\n");
    EXPECT_EQ(Run({"check", save.string()}), SaveFileTool::kOk) << err_.str();

    std::string whyNot;
    const auto parsed = IOHelper::GetData(save.string(), &whyNot);
    ASSERT_TRUE(parsed && parsed->wallet) << whyNot;
    EXPECT_EQ(*parsed->wallet, expected);
}

TEST_F(SaveFileToolTest, CheckGivesTheReasonForAnUnreadableFile) {
    const auto save = dataDir_ / "GameData.sav";
    // The blanks are not Base64 characters, so reading stops at the first stage, before any
    // decryption.
    WriteText(save, "not a save file");
    EXPECT_EQ(Run({"check", save.string()}), SaveFileTool::kFailed);
    EXPECT_NE(err_.str().find("Base64"), std::string::npos) << err_.str();
    EXPECT_EQ(Run({"check", (dataDir_ / "missing").string()}), SaveFileTool::kFailed);
    EXPECT_NE(err_.str().find("cannot be opened"), std::string::npos) << err_.str();
    EXPECT_EQ(Run({"decode", save.string()}), SaveFileTool::kFailed);
    // A failed decode prints nothing to its output, so a script cannot mistake part of a wallet
    // for the whole.
    EXPECT_TRUE(out_.str().empty());

    const auto fifo = dataDir_ / "fifo.sav";
    PlaceNotAFile(fifo, NotAFile::Fifo);
    int status = SaveFileTool::kOk;
    // Opening a FIFO for reading waits until a writer appears, so the check runs under a guard
    // against hanging. It has to be an ASSERT, as the status means nothing unless the run has
    // ended.
    ASSERT_TRUE(RunsWithoutHanging([&] { status = Run({"check", fifo.string()}); }, fifo));
    EXPECT_EQ(status, SaveFileTool::kFailed);
    EXPECT_NE(err_.str().find("is a FIFO, not a regular file"), std::string::npos) << err_.str();
}

TEST_F(SaveFileToolTest, AnotherKeyReadsOnlyItsOwnFilesAndABadKeyIsRefused) {
    const std::string otherKey = "0123456789abcdefghijklmnopqrstuv";
    const auto json = dataDir_ / "wallet.json";
    const auto save = dataDir_ / "other.sav";
    WriteText(json, R"({"Coin":5})");
    ASSERT_EQ(Run({"--key", otherKey, "encode", json.string(), save.string()}), 0);
    // Under the game's own key the text is still Base64 in whole blocks, but it decrypts to junk,
    // which must end as a failure and not as an odd wallet.
    EXPECT_EQ(Run({"check", save.string()}), SaveFileTool::kFailed);
    // The option is accepted after the command and its file as well as before them.
    EXPECT_EQ(Run({"check", save.string(), "--key", otherKey}), SaveFileTool::kOk);

    // Too short, capital letters, 33 characters, and 32 characters with a hyphen among them:
    // length and alphabet are checked separately.
    for (const std::string bad :
         {"short", "0123456789ABCDEFGHIJKLMNOPQRSTUV", "0123456789abcdefghijklmnopqrstuvw",
          "0123456789abcdefghijklmnopqrst-v"}) {
        EXPECT_EQ(Run({"--key", bad, "check", save.string()}), SaveFileTool::kUsage) << bad;
        EXPECT_NE(err_.str().find("32 characters of lowercase letters"), std::string::npos);
        EXPECT_EQ(err_.str().find(bad), std::string::npos) << "the key is echoed";
    }
    // The usage errors: a command without its file, an unknown command, and an option without its
    // value.
    EXPECT_EQ(Run({"check"}), SaveFileTool::kUsage);
    EXPECT_EQ(Run({"unpack", save.string()}), SaveFileTool::kUsage);
    EXPECT_EQ(Run({"check", save.string(), "--key"}), SaveFileTool::kUsage);
}

TEST_F(SaveFileToolTest, EncodeRefusesJsonThatIsNotAWallet) {
    const auto json = dataDir_ / "wallet.json";
    WriteText(json, R"({"Coin":-5})");
    EXPECT_EQ(Run({"encode", json.string(), (dataDir_ / "out.sav").string()}),
              SaveFileTool::kFailed);
    // The JSON is checked before the target is created, so a refused input leaves no empty or
    // partial save.
    EXPECT_FALSE(std::filesystem::exists(dataDir_ / "out.sav"));
}

TEST_F(SaveFileToolTest, EncodeReplacesAnExistingFileOnlyWithForceAndKeepsTheOldOneAsBak) {
    const auto json = dataDir_ / "wallet.json";
    const auto save = dataDir_ / "GameData.sav";
    const auto backup = dataDir_ / "GameData.sav.bak";
    WriteText(json, R"({"Coin":1})");
    ASSERT_EQ(Run({"encode", json.string(), save.string()}), SaveFileTool::kOk) << err_.str();
    const std::string first = ReadText(save);
    EXPECT_FALSE(std::filesystem::exists(backup)) << "nothing was there to keep";

    WriteText(json, R"({"Coin":2})");
    EXPECT_EQ(Run({"encode", json.string(), save.string()}), SaveFileTool::kFailed);
    EXPECT_NE(err_.str().find("--force"), std::string::npos) << err_.str();
    // A refusal must leave the existing save byte for byte as it was.
    EXPECT_EQ(ReadText(save), first);

    ASSERT_EQ(Run({"encode", "--force", json.string(), save.string()}), SaveFileTool::kOk)
        << err_.str();
    EXPECT_EQ(ReadText(backup), first);
    std::string whyNot;
    EXPECT_EQ(IOHelper::GetData(save.string(), &whyNot)->wallet->Coin(), 2u);

    // A last good copy already there is moved aside, not overwritten.
    const std::string second = ReadText(save);
    WriteText(json, R"({"Coin":3})");
    ASSERT_EQ(Run({"encode", json.string(), save.string(), "--force"}), SaveFileTool::kOk);
    EXPECT_EQ(ReadText(backup), second);
    // After three encodes the save holds Coin 3, the .bak file Coin 2, and the copy set aside Coin
    // 1. The prefix is searched for because the rest of the name is not fixed.
    const auto aside = FilesStartingWith(dataDir_, "GameData.sav.bak.replaced-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadText(aside[0]), first);
}

// The openssl command line is another implementation of AES-256-ECB, PKCS#7 and Base64.
class OpensslInteropTest : public SaveFileToolTest {
  protected:
    // The base set-up runs first, as the tests need its data directory. A skip raised here keeps
    // the test body from running.
    void SetUp() override {
        SaveFileToolTest::SetUp();
        if (std::system("openssl version > /dev/null 2>&1") != 0) {
            GTEST_SKIP() << "the openssl command line is not installed";
        }
    }
    static std::string KeyHex() {
        std::string hex;
        // Two hex digits and the terminating NUL.
        char digits[3];
        for (const char c : IOHelper::SecretKey()) {
            // Without the cast a char of 0x80 or above could be negative, and would be widened to
            // ffffff80 before printing.
            std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(c));
            hex += digits;
        }
        return hex;
    }
    static int Openssl(const std::string& direction, const std::filesystem::path& in,
                       const std::filesystem::path& out) {
        // The option -A puts the Base64 on a single line, the form the game writes. ECB takes no
        // initialization vector, so the key is all that openssl needs.
        const std::string command = "openssl enc " + direction + " -aes-256-ecb -K " + KeyHex() +
                                    " -base64 -A -in '" + in.string() + "' -out '" + out.string() +
                                    "'";
        return std::system(command.c_str());
    }
};

TEST_F(OpensslInteropTest, AFileWrittenByOpensslIsReadByTheGame) {
    const std::string json = R"({"PuzzleCardData":["3,1",null],"Coin":4242,"Chips":17,"Keys":2})";
    WriteText(dataDir_ / "plain.json", json);
    auto& record = bingo::RecordManager::Instance();
    // Openssl does not create directories, so the target's has to exist before it writes there.
    std::filesystem::create_directories(bingo::RecordManager::RecordDir());
    ASSERT_EQ(Openssl("-e", dataDir_ / "plain.json", SaveFile()), 0);
    record.Init();
    record.ReadRecord();
    EXPECT_EQ(record.GetCashAsset().Coin(), 4242u);
    EXPECT_EQ(record.GetCashAsset().Chips(), 17u);
    EXPECT_EQ(record.GetCashAsset().PuzzleCardData.size(), 12u) << "padded to every stage";
    EXPECT_EQ(record.GetCashAsset().GetPuzzleCardData(0), "3,1");
}

TEST_F(OpensslInteropTest, AFileWrittenByTheGameIsReadByOpenssl) {
    auto& record = bingo::RecordManager::Instance();
    record.Init();
    record.ReadRecord();
    record.GetCashAsset().SetCoin(31337);
    ASSERT_TRUE(record.WriteRecord());
    ASSERT_EQ(Openssl("-d", SaveFile(), dataDir_ / "plain.json"), 0);
    // Compared as text, so the member order and spacing of the game's JSON are checked along with
    // the values.
    EXPECT_EQ(ReadText(dataDir_ / "plain.json"), IOHelper::SerializeObject(record.GetCashAsset()));
}

}  // namespace
}  // namespace recordtest
