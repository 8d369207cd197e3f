// Ads in the real program, driven by scripts through the desktop sandbox's ad network: the
// consent a script gives or refuses is kept by the network, loads end as the script says, and
// the dump follows the ads.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "e2e/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A new player passes the welcome gate and reaches the lobby.
const std::string kToLobby = "wait 6\ntap Content/Accept\nwait 20\n";

class AdsProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("bingo-ads-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ASSERT_TRUE(fs::exists(e2etest::ProgramPath()));
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path data() const { return dir_ / "data"; }
    // Runs a script to its end: its exit status and dump lines.
    std::pair<int, std::vector<json>> Play(const std::string& script) {
        const fs::path file = dir_ / "script.txt";
        std::ofstream(file) << script;
        e2etest::ProgramRun run(
            {"--headless", "--data-dir", data().string(), "--script", file.string()},
            dir_ / "stderr.txt");
        std::vector<json> dumps;
        for (std::string line; run.ReadLine(line);) dumps.push_back(json::parse(line));
        const int status = run.Wait();
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dumps};
    }
    std::string Read(const fs::path& file) const {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir_;
};

TEST_F(AdsProgramTest, TheScriptsConsentIsKeptAndLoadsEndAsItSays) {
    auto [status, dumps] = Play("ads nofill\n" + kToLobby + "dump\n");
    ASSERT_EQ(status, 0) << Read(dir_ / "stderr.txt");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["ads"]["consent"], "given");
    EXPECT_EQ(dumps[0]["ads"]["network"], "ready");
    EXPECT_EQ(dumps[0]["ads"]["interstitial"], "none");
    EXPECT_NE(Read(dir_ / "stderr.txt").find("No fill. (code 3)"), std::string::npos);
    EXPECT_EQ(Read(data() / "SandboxAdsConsent.json"), R"({"consent":"granted"})");

    // The network keeps the answer: a refusal now is not asked for.
    std::tie(status, dumps) = Play("ads refuse\nwait 20\ndump\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["ads"]["consent"], "given");
    EXPECT_EQ(dumps[0]["ads"]["interstitial"], "loaded");
    EXPECT_EQ(dumps[0]["ads"]["rewarded"], "loaded");
}

TEST_F(AdsProgramTest, ARefusalStopsTheNetworkAndABadAdsLineStopsTheScript) {
    auto [status, dumps] = Play("ads refuse\n" + kToLobby + "dump\n");
    ASSERT_EQ(status, 0);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["panels"], json::array({"Lobby"}));
    EXPECT_EQ(dumps[0]["ads"]["consent"], "refused");
    EXPECT_EQ(dumps[0]["ads"]["network"], "stopped");

    std::tie(status, dumps) = Play("wait 1\nads sometimes\n");
    EXPECT_EQ(status, 2);
    EXPECT_NE(Read(dir_ / "stderr.txt").find(":2: ads needs fill, nofill or fail"),
              std::string::npos);
}

}  // namespace
