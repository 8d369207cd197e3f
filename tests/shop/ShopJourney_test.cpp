// A player's way through the shops in the real game, by taps alone: coins bought in the coin
// shop (from the top bar) through the sandbox store, some converted to chips, a skin bought
// and chosen in the skin shop, and a round whose daub marks show it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "record/RecordManager.h"
#include "round/LC_Cell.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Image.h"
#include "shell/sandbox/SandboxDialogs.h"
#include "shop/ShopScreenFixture.h"

namespace {

class ShopJourneyTest : public shoptest::ShopScreenTest {
  protected:
    // Taps the first tappable object whose path ends with the tail; false when there is none.
    bool TapTappable(const std::string& tail) {
        for (const std::string& path : runner->TappablePaths()) {
            if (path.size() >= tail.size() &&
                path.compare(path.size() - tail.size(), tail.size(), tail) == 0) {
                Tap(path);
                return true;
            }
        }
        return false;
    }
    // Taps every called number on the shown cards that can be tapped; how many were tapped.
    int DaubTheCalledNumbers() {
        const nlohmann::json state = runner->Dump();
        if (!state.contains("round")) return 0;
        const auto& round = state["round"];
        const std::set<int> drawn = round["drawn"].get<std::set<int>>();
        const auto tappable = state["tappable"].get<std::set<std::string>>();
        int taps = 0;
        for (const auto& card : round["cards"]) {
            for (const auto& cell : card["cells"]) {
                const std::string path = cell["path"];
                if (!cell["daubed"].get<bool>() && drawn.count(cell["number"].get<int>()) &&
                    tappable.count(path)) {
                    Tap(path);
                    ++taps;
                }
            }
        }
        return taps;
    }
};

TEST_F(ShopJourneyTest, CoinsBoughtAreConvertedAndSpentOnASkinThatTheNextRoundDaubsWith) {
    const uint64_t coins = Wallet().Coin();
    const uint64_t chips = Wallet().Chips();

    Tap("TopBar(Clone)/Content/Coin/Add");
    runner->Wait(0.4);
    Tap("Item_501/Buy");
    Tap(std::string(bingo::SandboxDialogs::kPurchaseName) + "/Content/Buy");
    runner->Wait(0.2);
    ASSERT_EQ(Wallet().Coin(), coins + 100000);

    // A tenth of the coins into chips: ten presses of 1% put up 10,500, which buy 84 chips.
    Tap("Content/Convert");
    Tap("Content/CoinTab");
    for (int i = 0; i < 10; ++i) Tap("CoinPage/Plus");
    EXPECT_EQ(TextOf("CoinPage/To/Amount"), "84");
    Tap("CoinPage/Change");
    runner->Wait(0.2);
    EXPECT_EQ(Wallet().Chips(), chips + 84);
    EXPECT_EQ(Wallet().Coin(), coins + 100000 - 10500);
    ASSERT_EQ(Panels().back(), "CoinShop");
    Tap("CoinShopPanel(Clone)/Content/Close");
    runner->Wait(0.4);

    // The crown, 50,000 coins, from the lobby's skin button.
    Tap("Buttons/Skins");
    runner->Wait(0.4);
    Tap("SkinShopItem_107/Buy");
    EXPECT_EQ(Wallet().Coin(), coins + 100000 - 10500 - 50000);
    EXPECT_EQ(bingo::RecordManager::Instance().CurSelectedSkinIndex(), 107);
    EXPECT_EQ(SavedWallet().Coin(), Wallet().Coin());
    EXPECT_EQ(SavedWallet().Chips(), Wallet().Chips());
    Tap("SkinShopPanel(Clone)/Content/Close");
    runner->Wait(0.4);
    ASSERT_EQ(Panels(), std::vector<std::string>{"Lobby"});

    // Stage 1, whose own mark is the plain splat, through the bet and powerups screens.
    bingo::RecordManager::Instance().SetHatchIntervalTime(1);
    Tap("Stage_1");
    ASSERT_EQ(Panels().back(), "Bet");
    Tap("Panel/Go");
    runner->Wait(0.6);
    if (TapTappable("HelpInfo/Content/GotIt")) runner->Wait(0.6);
    Tap("PowerupsPanel(Clone)/Play");
    ASSERT_EQ(Panels(), std::vector<std::string>{"Game"});
    EXPECT_EQ(runner->Dump()["round"]["skin"], 107);
    int daubed = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            daubed += DaubTheCalledNumbers();
            runner->Wait(0.2);
            return daubed >= 4;
        },
        120))
        << "the player daubs the called numbers";
    int marked = 0;
    for (const auto* cell : Find("GamePanel(Clone)")->GetComponentsInChildren<bingo::LC_Cell>()) {
        if (!cell->SkinShown()) continue;
        EXPECT_EQ(cell->m_skin->GetSprite()->path, "Dynamic/Skin/skin_107");
        ++marked;
    }
    EXPECT_GE(marked, daubed) << "every daubed cell shows the chosen mark";
    runner->Wait(0.5);
    Shot("round_skin_107");
}

}  // namespace
