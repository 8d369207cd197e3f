// Ads in the real program, driven by scripts through the desktop sandbox's ad network: the
// consent a script gives or refuses is kept by the network, loads end as the script says, and
// the dump follows the ads.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "e2e/ScriptedProgramTest.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A new player passes the welcome gate and reaches the lobby.
const std::string kToLobby = "wait 6\ntap Content/Accept\nwait 20\n";

class AdsProgramTest : public e2etest::ScriptedProgramTest {
  protected:
    std::string Read(const fs::path& file) const {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(AdsProgramTest, TheScriptsConsentIsKeptAndLoadsEndAsItSays) {
    auto [status, dumps] = Run("ads nofill\n" + kToLobby + "dump\n");
    ASSERT_EQ(status, 0) << StdErr();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["ads"]["consent"], "given");
    EXPECT_EQ(dumps[0]["ads"]["network"], "ready");
    EXPECT_EQ(dumps[0]["ads"]["interstitial"], "none");
    EXPECT_NE(StdErr().find("No fill. (code 3)"), std::string::npos);
    EXPECT_EQ(Read(data() / "SandboxAdsConsent.json"), R"({"consent":"granted"})");

    // The network keeps the answer: a refusal now is not asked for.
    std::tie(status, dumps) = Run("ads refuse\nwait 20\ndump\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["ads"]["consent"], "given");
    EXPECT_EQ(dumps[0]["ads"]["interstitial"], "loaded");
    EXPECT_EQ(dumps[0]["ads"]["rewarded"], "loaded");
}

TEST_F(AdsProgramTest, ARefusalStopsTheNetworkAndABadAdsLineStopsTheScript) {
    auto [status, dumps] = Run("ads refuse\n" + kToLobby + "dump\n");
    ASSERT_EQ(status, 0);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["panels"], json::array({"Lobby"}));
    EXPECT_EQ(dumps[0]["ads"]["consent"], "refused");
    EXPECT_EQ(dumps[0]["ads"]["network"], "stopped");

    std::tie(status, dumps) = Run("wait 1\nads sometimes\n");
    EXPECT_EQ(status, 2);
    EXPECT_NE(StdErr().find(":2: ads needs fill, nofill or fail"), std::string::npos);
}

}  // namespace
