// The summary's ad breaks with the desktop sandbox's ad network, as a player meets them: the way
// to the lobby and every second continue show an interstitial over the next screen, until a
// purchase switches interstitials off for good.
#include "record/RecordManager.h"
#include "round/SummaryFixture.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "shell/sandbox/SandboxAdPanel.h"
#include "shell/sandbox/SandboxDialogs.h"
#include "shop/IAP.h"

namespace roundtest {
namespace {

using bingo::SandboxAdPanel;

class SummaryAdsTest : public SummaryTest {
  protected:
    nlohmann::json Ads() { return runner->Dump()["ads"]; }
    bool AdShown() { return rt::Engine::Current()->GetScene().Find(SandboxAdPanel::kName); }
    // The player watches the interstitial to its end and closes it; the game is back once the
    // mask has gone.
    void WatchAndClose() {
        ASSERT_TRUE(RunUntil([this] { return AdShown(); }, 0.5));
        runner->Wait(SandboxAdPanel::kInterstitialSeconds + 0.1);
        Tap("SandboxAd/Close");
        ASSERT_TRUE(RunUntil([this] { return !Ads()["mask"].get<bool>(); }, 0.5));
    }
    void ReadyForTheNextAd() {
        ASSERT_TRUE(RunUntil([this] { return Ads()["interstitial"] == "loaded"; }, 3));
    }
};

TEST_F(SummaryAdsTest, TheInterstitialAfterTheSummaryAppearsUntilAPurchaseSwitchesItOff) {
    ReadyForTheNextAd();
    PlayShow({.stage = 1, .coin = 10});
    Tap("Buttons/Lobby");
    // The lobby is in place beneath the ad.
    EXPECT_EQ(Panels(), std::vector<std::string>{"Lobby"});
    EXPECT_TRUE(Ads()["mask"].get<bool>());
    ASSERT_TRUE(RunUntil([this] { return AdShown(); }, 0.5));
    runner->Wait(1);
    Shot("summary_interstitial");
    WatchAndClose();

    // The first continue of the run goes straight on, the second shows an ad.
    ReadyForTheNextAd();
    PlayShow({.stage = 1, .coin = 10});
    Tap("Buttons/Continue");
    runner->Wait(0.3);
    EXPECT_FALSE(AdShown());
    PlayShow({.stage = 1, .coin = 10});
    Tap("Buttons/Continue");
    EXPECT_EQ(Panels().front(), "Lobby");
    WatchAndClose();

    // Any purchase switches interstitials off.
    bingo::IAP::Instance()->IAP_BuyProductID(bingo::IAP::ProductId_coins3);
    runner->Step();
    Tap("SandboxPurchaseDialog/Content/Buy");
    runner->Wait(0.2);
    EXPECT_TRUE(bingo::RecordManager::Instance().ForbiddenAds());
    ReadyForTheNextAd();
    for (const char* exit : {"Buttons/Lobby", "Buttons/Continue"}) {
        PlayShow({.stage = 1, .coin = 10});
        Tap(exit);
        runner->Wait(0.5);
        EXPECT_FALSE(AdShown()) << exit;
        EXPECT_FALSE(Ads()["mask"].get<bool>());
    }
    EXPECT_EQ(Ads()["removed"], true);
}

}  // namespace
}  // namespace roundtest
