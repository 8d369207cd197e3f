// Purchases in the real program, driven by scripts through the desktop sandbox store: only an
// approved purchase changes the wallet; a purchase approved just before the program is killed
// is credited at the next start, once, and never again from the store's last good copy; a full
// disk loses none; and none passes the most a wallet holds.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "BuildSettings.h"
#include "e2e/LiveGame.h"
#include "e2e/ProgramRun.h"
#include "e2e/ScriptedProgramTest.h"
#include "record/IOHelper.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kCoins = std::string(settings::kAppId) + ".11kcoins";
const std::string kEgg = std::string(settings::kAppId) + ".egg";
// A new player passes the welcome gate and reaches the lobby, which starts the purchases.
const std::string kToLobby = "wait 6\ntap Content/Accept\nwait 20\n";
// A new player's wallet holds 5000 coins.
constexpr uint64_t kStartCoins = 5000;

class PurchasesProgramTest : public e2etest::ScriptedProgramTest {
  protected:
    // Runs a script to its end, which must be orderly; its dump lines.
    std::vector<json> Play(const std::string& script) {
        auto [status, dumps] = Run(script);
        EXPECT_EQ(status, 0) << StdErr();
        return dumps;
    }
    json Undelivered(const char* file = "SandboxStore.json") const {
        std::ifstream in(data() / file);
        return json::parse(in).at("undelivered");
    }
    // Approves purchases and kills the program before their answers reach the game: the
    // orders wait in the store's file.
    void KilledBeforeTheAnswers(const std::string& buys) {
        e2etest::ProgramRun run({"--headless", "--data-dir", data().string(), "--script", "-"},
                                dir_ / "stderr.txt");
        // Game time stands still while the program waits for the next line, so the answers,
        // due on the next frame, are not delivered.
        run.Send("wait 20\n" + buys + "dump\n");
        std::string line;
        ASSERT_TRUE(run.ReadLine(line)) << StdErr();
        run.Kill();
        run.Wait();
    }
    uint64_t SavedCoins() const {
        const auto wallet = e2etest::SavedWallet(data());
        return wallet ? wallet->Coin() : 0;
    }
};

uint64_t Coins(const json& dump) {
    return dump.at("wallet").at("Coin").get<uint64_t>();
}

TEST_F(PurchasesProgramTest, OnlyAnApprovedPurchaseChangesTheWallet) {
    // The lobby starts the purchases; each answer comes a frame after "Pay".
    const auto dumps = Play(kToLobby +
                            "store approve\nbuy 11kcoins\nwait 0.1\ndump\n"
                            "store decline\nbuy 11kcoins\nwait 0.1\ndump\n"
                            "store fail\nbuy egg\nwait 0.1\ndump\n"
                            "dump-prefs\n");
    ASSERT_EQ(dumps.size(), 4u) << StdErr();
    EXPECT_EQ(Coins(dumps[0]), kStartCoins + 11500);
    EXPECT_EQ(dumps[0]["purchases"]["credited"], json::array({kCoins}));
    EXPECT_EQ(dumps[0]["purchases"]["pending"], json::array());
    // Declined and failed purchases stay pending (a re-query may still deliver them) and
    // credit nothing.
    EXPECT_EQ(Coins(dumps[1]), Coins(dumps[0]));
    EXPECT_EQ(dumps[1]["purchases"]["credited"], json::array({kCoins}));
    EXPECT_EQ(dumps[1]["purchases"]["pending"], json::array({kCoins}));
    EXPECT_EQ(dumps[2]["purchases"], (json{{"credited", json::array({kCoins})},
                                           {"owed", json::object()},
                                           {"pending", json::array({kCoins, kEgg})}}));
    EXPECT_EQ(dumps[3]["Option_ForbiddenAds"], 1);
    EXPECT_EQ(Undelivered(), json::array());

    // The credit was saved: the next start has it, and nothing more.
    const auto again = Play("wait 20\ndump\n");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(Coins(again[0]), kStartCoins + 11500);
    EXPECT_EQ(again[0]["purchases"]["credited"], json::array());
}

TEST_F(PurchasesProgramTest, APurchaseKilledBetweenApprovalAndCreditIsCreditedOnceAtTheNextStart) {
    Play(kToLobby);
    {
        // Live: game time stands still while the program waits for the next line, so the
        // approval is on disk and its answer, due on the next frame, not yet delivered when
        // the program is killed.
        e2etest::ProgramRun run({"--headless", "--data-dir", data().string(), "--script", "-"},
                                dir_ / "stderr.txt");
        run.Send("wait 20\nbuy egg\nbuy 11kcoins\ndump\n");
        std::string line;
        ASSERT_TRUE(run.ReadLine(line)) << StdErr();
        const json dump = json::parse(line);
        EXPECT_EQ(Coins(dump), kStartCoins);
        EXPECT_EQ(dump["purchases"]["pending"], json::array({kCoins, kEgg}));
        EXPECT_EQ(Undelivered().size(), 2u);
        run.Kill();
        const int status = run.Wait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << StdErr();
    }
    EXPECT_EQ(Undelivered().size(), 2u);

    const auto next = Play("wait 20\ndump\n");
    ASSERT_EQ(next.size(), 1u) << StdErr();
    EXPECT_EQ(Coins(next[0]), kStartCoins + 11500);
    EXPECT_EQ(next[0]["purchases"]["credited"], json::array({kEgg, kCoins}));
    EXPECT_EQ(next[0]["purchases"]["owed"], (json{{kEgg, 1}}));
    EXPECT_EQ(Undelivered(), json::array());

    const auto after = Play("wait 20\ndump\n");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(Coins(after[0]), kStartCoins + 11500);
    EXPECT_EQ(after[0]["purchases"]["credited"], json::array());
    EXPECT_EQ(after[0]["purchases"]["owed"], (json{{kEgg, 1}}));
}

TEST_F(PurchasesProgramTest, TheStoresLastGoodCopyNeverCreditsAnOrderAgain) {
    Play(kToLobby);
    KilledBeforeTheAnswers("buy 250kcoins\n");
    // The next start credits it; reading the store's file refreshed its copy, which still
    // holds the order that start then consumed.
    const auto credited = Play("wait 20\ndump\n");
    ASSERT_EQ(credited.size(), 1u) << StdErr();
    EXPECT_EQ(Coins(credited[0]), kStartCoins + 250000);
    EXPECT_EQ(Undelivered(), json::array());
    ASSERT_EQ(Undelivered("SandboxStore.json.bak").size(), 1u);

    // The store's file is lost: the copy takes its place and delivers the order again, which
    // the save file's ledger knows.
    fs::remove(data() / "SandboxStore.json");
    const auto again = Play("wait 20\ndump\n");
    ASSERT_EQ(again.size(), 1u) << StdErr();
    EXPECT_EQ(Coins(again[0]), kStartCoins + 250000);
    EXPECT_EQ(again[0]["purchases"]["credited"], json::array());
    EXPECT_EQ(Undelivered(), json::array());
    EXPECT_NE(StdErr().find("was credited before; it is only acknowledged"), std::string::npos)
        << StdErr();
}

TEST_F(PurchasesProgramTest, AFullDiskLosesNoPurchaseAndMakesNoneTheStoreCannotRecord) {
    Play(kToLobby);
    {
        // Approved and on the store's disk, then the disk fills before the answer: the coins are
        // in play, the player is told the purchase is kept, and the store keeps the order.
        e2etest::LiveGame game(data());
        game.ToLobby();
        game.Do("store approve 1");
        game.Do("buy 11kcoins");
        game.Do("disk full");
        game.Do("wait 2");
        const json state = game.Dump();
        EXPECT_EQ(Coins(state), kStartCoins + 11500);
        EXPECT_EQ(e2etest::LiveGame::Top(state), "MsgBox");
        EXPECT_EQ(Undelivered().size(), 1u);
        EXPECT_EQ(SavedCoins(), kStartCoins);
        game.Kill();
    }
    // With space again the next start has it, once.
    const auto restarted = Play("wait 20\ndump\n");
    ASSERT_EQ(restarted.size(), 1u) << StdErr();
    EXPECT_EQ(Coins(restarted[0]), kStartCoins + 11500);
    EXPECT_EQ(SavedCoins(), kStartCoins + 11500);
    EXPECT_EQ(Undelivered(), json::array());
    {
        // Space comes back in the same run: the saver's next try writes it, and only then is
        // the order consumed.
        e2etest::LiveGame game(data());
        game.ToLobby();
        game.Do("store approve 1");
        game.Do("buy 11kcoins");
        game.Do("disk full");
        game.Do("wait 2");
        game.Dump();  // the program has got this far
        EXPECT_EQ(Undelivered().size(), 1u);
        game.Do("disk ok");
        game.Do("wait 10");
        game.Dump();
        EXPECT_EQ(Undelivered(), json::array());
        EXPECT_EQ(SavedCoins(), kStartCoins + 23000);
        // A store that cannot record an order makes no purchase: it fails, nothing is charged.
        game.Do("disk full");
        game.Do("buy 11kcoins");
        game.Do("wait 1");
        const json state = game.Dump();
        EXPECT_EQ(Coins(state), kStartCoins + 23000);
        EXPECT_EQ(state["purchases"]["pending"], json::array({kCoins}));
        game.Kill();
    }
    EXPECT_EQ(Undelivered(), json::array());
    const auto last = Play("wait 20\ndump\n");
    ASSERT_EQ(last.size(), 1u) << StdErr();
    EXPECT_EQ(Coins(last[0]), kStartCoins + 23000);
}

TEST_F(PurchasesProgramTest, APackThatWouldPassTheMostAWalletHoldsIsNotSold) {
    Play(kToLobby);
    bingo::CashAsset wallet = *e2etest::SavedWallet(data());
    wallet.SetCoin(999'999'999'999'000);
    ASSERT_TRUE(bingo::IOHelper::SetData((data() / "Record" / "GameData.sav").string(), wallet));
    const auto dumps = Play("wait 20\nbuy 250kcoins\nwait 1\ndump\n");
    ASSERT_EQ(dumps.size(), 1u) << StdErr();
    EXPECT_EQ(Coins(dumps[0]), 999'999'999'999'000u);
    EXPECT_EQ(dumps[0]["purchases"]["pending"], json::array()) << "the store was not asked";
    EXPECT_EQ(dumps[0]["panels"].back(), "MsgBox");
}

TEST_F(PurchasesProgramTest, ABuyBeforeTheLobbyOrABadStoreOrDiskLineStopsTheScript) {
    e2etest::ProgramRun early(Arguments("wait 1\nbuy 11kcoins\n"), dir_ / "stderr.txt");
    EXPECT_EQ(WEXITSTATUS(early.Wait()), 2);
    EXPECT_NE(StdErr().find(":2: the purchases are not started yet"), std::string::npos)
        << StdErr();
    e2etest::ProgramRun bad(Arguments("wait 1\nstore maybe\n"), dir_ / "stderr.txt");
    EXPECT_EQ(WEXITSTATUS(bad.Wait()), 2);
    EXPECT_NE(StdErr().find(":2: store needs approve, decline or fail"), std::string::npos)
        << StdErr();
    e2etest::ProgramRun disk(Arguments("wait 1\ndisk kill-at 0\n"), dir_ / "stderr.txt");
    EXPECT_EQ(WEXITSTATUS(disk.Wait()), 2);
    EXPECT_NE(StdErr().find(":2: disk needs full, ok, or kill-at and a step from 1"),
              std::string::npos)
        << StdErr();
}

}  // namespace
