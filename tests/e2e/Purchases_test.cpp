// Purchases in the real program, driven by scripts through the desktop sandbox store: only an
// approved purchase changes the wallet, and a purchase approved just before the program is
// killed is credited at the next start, once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "BuildSettings.h"
#include "e2e/ProgramRun.h"
#include "e2e/ScriptedProgramTest.h"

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
    json Undelivered() const {
        std::ifstream in(data() / "SandboxStore.json");
        return json::parse(in).at("undelivered");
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

TEST_F(PurchasesProgramTest, ABuyBeforeTheLobbyOrABadStoreLineStopsTheScript) {
    e2etest::ProgramRun early(Arguments("wait 1\nbuy 11kcoins\n"), dir_ / "stderr.txt");
    EXPECT_EQ(WEXITSTATUS(early.Wait()), 2);
    EXPECT_NE(StdErr().find(":2: the purchases are not started yet"), std::string::npos)
        << StdErr();
    e2etest::ProgramRun bad(Arguments("wait 1\nstore maybe\n"), dir_ / "stderr.txt");
    EXPECT_EQ(WEXITSTATUS(bad.Wait()), 2);
    EXPECT_NE(StdErr().find(":2: store needs approve, decline or fail"), std::string::npos)
        << StdErr();
}

}  // namespace
