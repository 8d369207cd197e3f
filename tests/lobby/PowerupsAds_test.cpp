// Starting a round asks the ad network for the interstitial of the round's end, so that one
// that failed to load earlier is ready by then.
#include "lobby/LobbyFixture.h"
#include "platform/sandbox/SandboxScriptedAnswers.h"

namespace {

using Fill = bingo::SandboxScriptedAnswers::AdFill;

class PowerupsAdsTest : public lobbytest::LobbyTest {
  protected:
    nlohmann::json Ads() { return runner->Dump()["ads"]; }
};

TEST_F(PowerupsAdsTest, StartingARoundAsksForTheInterstitialOfItsEnd) {
    bingo::SandboxScriptedAnswers::Instance().adFill = Fill::NoFill;
    AcceptTermsBeforeLaunch();
    Launch();
    // The start-up waits its six seconds for an interstitial that does not come.
    ASSERT_TRUE(RunUntil([&] { return Panels() == std::vector<std::string>{"Lobby"}; }, 16));
    runner->Step();
    EXPECT_EQ(Ads()["interstitial"], "none") << "the first one found no fill";

    bingo::SandboxScriptedAnswers::Instance().adFill = Fill::Fill;
    IntoARoundOnStageOne();
    EXPECT_EQ(Panels(), std::vector<std::string>{"Game"});
    EXPECT_EQ(Ads()["interstitial"], "loading");
    ASSERT_TRUE(RunUntil([this] { return Ads()["interstitial"] == "loaded"; }, 2));
}

}  // namespace
