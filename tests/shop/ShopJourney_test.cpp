// A player's way through the shops in the real game: coins bought in the coin shop through the
// sandbox store, some converted to chips, a skin bought and chosen.
#include <gtest/gtest.h>

#include "engine/GameManager.h"
#include "platform/sandbox/SandboxDialogs.h"
#include "record/RecordManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Slider.h"
#include "shop/ShopScreenFixture.h"

namespace {

class ShopJourneyTest : public shoptest::ShopScreenTest {};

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

    bingo::GameManager::Instance().PushData_SelectStage(3);
    EXPECT_EQ(bingo::GameManager::Instance().SkinIndex, 107);
}

}  // namespace
