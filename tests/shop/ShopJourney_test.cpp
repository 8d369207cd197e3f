// A player's way through the shops in the real game: coins bought in the coin shop through the
// sandbox store, some converted to chips, a skin bought and chosen, and a round whose daub
// marks show it.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/GameManager.h"
#include "platform/sandbox/SandboxDialogs.h"
#include "record/RecordManager.h"
#include "round/LC_Cell.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Slider.h"
#include "shop/ShopScreenFixture.h"
#include "support/RoundStart.h"

namespace {

class ShopJourneyTest : public shoptest::ShopScreenTest {
  protected:
    nlohmann::json Round() { return runner->Dump().value("round", nlohmann::json::object()); }
};

TEST_F(ShopJourneyTest, CoinsBoughtAreConvertedAndSpentOnASkin) {
    const uint64_t coins = Wallet().Coin();
    const uint64_t chips = Wallet().Chips();

    Open(bingo::UIPanelType::CoinShop);
    Tap("Item_501/Buy");
    Tap(std::string(bingo::SandboxDialogs::kPurchaseName) + "/Content/Buy");
    runner->Wait(0.2);
    ASSERT_EQ(Wallet().Coin(), coins + 100000);

    // A tenth of the coins into chips: 10,500 coins put up buy 84 chips.
    Tap("Content/Convert");
    runner->Wait(0.1);
    Tap("Content/CoinTab");
    Find("CoinPage/Slider")->GetComponent<rt::Slider>()->SetValue(0.1f);
    runner->Step();
    Tap("CoinPage/Change");
    runner->Wait(0.2);
    EXPECT_EQ(Wallet().Chips(), chips + 84);
    EXPECT_EQ(Wallet().Coin(), coins + 100000 - 84 * 125);
    EXPECT_EQ(Panels().back(), "CoinShop");
    Tap("CoinShopPanel(Clone)/Content/Close");
    runner->Wait(0.4);

    Open(bingo::UIPanelType::SkinShop);
    Tap("SkinShopItem_107/Buy");
    EXPECT_EQ(Wallet().Coin(), coins + 100000 - 84 * 125 - 50000);
    EXPECT_EQ(bingo::RecordManager::Instance().CurSelectedSkinIndex(), 107);
    EXPECT_EQ(SavedWallet().Coin(), Wallet().Coin());
    EXPECT_EQ(SavedWallet().Chips(), Wallet().Chips());
    Tap("SkinShopPanel(Clone)/Content/Close");
    runner->Wait(0.4);
    EXPECT_EQ(Panels(), std::vector<std::string>{"Lobby"});

    // A round on a jackpot stage, whose own mark is the gold star, daubs with the crown.
    bingo::RecordManager::Instance().SetHatchIntervalTime(1);
    ASSERT_TRUE(testsupport::StartRoundAsThePowerupsScreenDoes({3, 10, 2, {}}));
    auto& game = bingo::GameManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return game.m_outBall.size() >= 8; }, 30));
    int daubed = 0;
    const nlohmann::json round = Round();
    for (const auto& card : round["cards"]) {
        for (const auto& cell : card["cells"]) {
            const auto& drawn = round["drawn"];
            const bool called =
                std::find(drawn.begin(), drawn.end(), cell["number"]) != drawn.end();
            if (cell["daubed"] || !called) continue;
            Tap(cell["path"]);
            ++daubed;
        }
    }
    ASSERT_GT(daubed, 0) << "some called number lies on the cards";
    EXPECT_EQ(Round()["skin"], 107);
    int marked = 0;
    rt::GameObject* screen = Find("GamePanel(Clone)");
    ASSERT_NE(screen, nullptr);
    for (const auto* cell : screen->GetComponentsInChildren<bingo::LC_Cell>()) {
        if (!cell->SkinShown()) continue;
        EXPECT_EQ(cell->m_skin->GetSprite()->path, "Dynamic/Skin/skin_107");
        ++marked;
    }
    EXPECT_GE(marked, daubed) << "every daubed cell shows the chosen mark";
    Shot("round_skin_107");
}

}  // namespace
