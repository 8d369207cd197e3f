// The key, coin and chip shops in the real game: a row for every pack, purchases through the
// desktop sandbox's purchase sheet, and the remove-ads button shown exactly while advertising
// is on.
#include <gtest/gtest.h>

#include "record/RecordManager.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Text.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"
#include "shell/sandbox/SandboxDialogs.h"
#include "shop/CoinShopItem.h"
#include "shop/IAP.h"
#include "shop/ShopScreenFixture.h"
#include "tables/SysDefine.h"

namespace {

using bingo::CurrencyShopItem;
using bingo::IAP;
using bingo::UIPanelType;

constexpr const char* kSheet = bingo::SandboxDialogs::kPurchaseName;

// Reads the shops from outside, by object path. A path that finds nothing counts as closed or
// hidden, so the helpers need no access to the panels themselves.
class CurrencyShopsTest : public shoptest::ShopScreenTest {
  protected:
    bool SheetOpen() const { return Find(kSheet) != nullptr; }
    bool RemoveAdsShown() const { return Find("Content/RemoveAds") != nullptr; }
    std::vector<std::string> Pending() const { return IAP::Instance()->PendingProductIds(); }
};

// One shop with the name of its screenshot and the first of its six consecutive row ids.
struct ShopCase {
    UIPanelType kind;
    const char* shot;
    int32_t firstId;
};

TEST_F(CurrencyShopsTest, EveryRowShowsItsPackAndBuysTheProductThatGrantsIt) {
    const ShopCase shops[] = {{UIPanelType::KeysShop, "keys_shop", 400},
                              {UIPanelType::CoinShop, "coin_shop", 500},
                              {UIPanelType::ChipsShop, "chips_shop", 600}};
    for (const ShopCase& shop : shops) {
        Open(shop.kind);
        Shot(shop.shot);
        // Six rows for each shop, for example 400 to 405 for keys. The row id is part of the
        // object name, so a missing row shows up as a failed lookup by name.
        for (int32_t id = shop.firstId; id < shop.firstId + 6; ++id) {
            const std::string item = "Content/Item_" + std::to_string(id);
            const std::string product = CurrencyShopItem::ProductIdOf(id);
            const auto grant = IAP::ProductDict().find(product);
            // Stops the test when the product has no grant, because the next check reads through
            // this iterator.
            ASSERT_NE(grant, IAP::ProductDict().end()) << id << " sells " << product;
            // The expected text comes from the table that purchases credit from, so a row cannot
            // promise one amount while its product grants another.
            EXPECT_EQ(TextOf(item + "/Amount"),
                      bingo::UT_Helper::FormatThousands(grant->second.amount))
                << "row " << id << " shows what " << product << " grants";
            // Only the currency sign is checked for every row; a few exact prices follow below.
            EXPECT_EQ(TextOf(item + "/Buy/Price").front(), '$');
        }
        Tap("Content/Close");
        // Leaves time for the shop to shrink away before the next one opens, since all of them use
        // the same path for their close button.
        runner->Wait(0.5);
    }
    // A few packs as the player reads them.
    EXPECT_EQ(CurrencyShopItem::ProductIdOf(400), IAP::ProductId_Key0);
    EXPECT_EQ(CurrencyShopItem::ProductIdOf(505), IAP::ProductId_coins5);
    EXPECT_EQ(CurrencyShopItem::ProductIdOf(605), IAP::ProductId_chips5);
    Open(UIPanelType::CoinShop);
    // The coin rows run from the largest pack down: row 500 shows 250,000 and row 503 shows
    // 11,500.
    EXPECT_EQ(TextOf("Item_503/Amount"), "11,500");
    EXPECT_EQ(TextOf("Item_503/Buy/Price"), "$9.99");
    EXPECT_EQ(TextOf("Item_500/Amount"), "250,000");
    EXPECT_EQ(TextOf("Item_500/Buy/Price"), "$99.99");
    // The ids just outside each range, such as 399 and 406 around the key rows, must give an empty
    // product id and not a neighbouring pack.
    for (const int32_t other : {0, 399, 406, 499, 506, 599, 606}) {
        EXPECT_EQ(CurrencyShopItem::ProductIdOf(other), "") << other;
    }
}

TEST_F(CurrencyShopsTest, APackBoughtThroughTheSandboxSheetIsCreditedAndSavedAndHidesRemoveAds) {
    Open(UIPanelType::CoinShop);
    const uint64_t coins = Wallet().Coin();
    ASSERT_TRUE(RemoveAdsShown());
    // Discards the clicks counted so far, so that the next reading counts just the tap on the buy
    // button.
    EffectsPlayed("click");

    Tap("Item_503/Buy");
    EXPECT_EQ(EffectsPlayed("click"), 1);
    ASSERT_TRUE(SheetOpen());
    Shot("coin_shop_sheet");
    // Cancelled: the shop stays open and nothing changes.
    Tap(std::string(kSheet) + "/Content/Cancel");
    runner->Wait(0.2);
    EXPECT_FALSE(SheetOpen());
    EXPECT_EQ(Wallet().Coin(), coins);
    EXPECT_TRUE(RemoveAdsShown());
    EXPECT_EQ(Panels().back(), "CoinShop");

    Tap("Item_503/Buy");
    ASSERT_TRUE(SheetOpen());
    Tap(std::string(kSheet) + "/Content/Buy");
    runner->Wait(0.2);
    // Row 503 grants 11,500 coins. The wallet in play and the saved one are compared separately,
    // because a credit that was never written would pass the first check alone.
    EXPECT_EQ(Wallet().Coin(), coins + 11500);
    EXPECT_EQ(SavedWallet().Coin(), coins + 11500);
    EXPECT_FALSE(RemoveAdsShown()) << "any purchase switches advertising off at once";
    EXPECT_TRUE(bingo::RecordManager::Instance().ForbiddenAds());
    EXPECT_EQ(Panels().back(), "CoinShop");
}

TEST_F(CurrencyShopsTest, RemoveAdsIsBoughtFromAnyShopAndThenHiddenOnEveryShop) {
    Open(UIPanelType::KeysShop);
    Tap("Content/RemoveAds");
    // The product is pending from the tap until the sheet is answered.
    EXPECT_EQ(Pending(), std::vector<std::string>{IAP::ProductId_RemoveAds});
    Tap(std::string(kSheet) + "/Content/Buy");
    runner->Wait(0.2);
    EXPECT_FALSE(RemoveAdsShown());
    // Closes the key shop so that the loop below opens a new one, which has to read the setting
    // instead of hearing the change.
    Tap("Content/Close");
    runner->Wait(0.5);
    // The coin and chip shops were made at start-up and heard it; a new key shop reads it.
    for (const UIPanelType kind :
         {UIPanelType::CoinShop, UIPanelType::ChipsShop, UIPanelType::KeysShop}) {
        Open(kind);
        EXPECT_FALSE(RemoveAdsShown()) << bingo::UIPanelTypeName(kind);
        Tap("Content/Close");
        runner->Wait(0.5);
    }
    // Each shop must have left the stack, with nothing but the lobby under it.
    EXPECT_EQ(Panels(), std::vector<std::string>{"Lobby"});
}

TEST_F(CurrencyShopsTest, TheLobbysButtonsAndTheTopBarsCountersOpenTheShops) {
    const struct {
        const char* button;
        const char* shop;
    } ways[] = {
        {"TopBar(Clone)/Content/Coin/Add", "CoinShop"},
        {"TopBar(Clone)/Content/Chips/Add", "ChipsShop"},
        {"TopBar(Clone)/Content/Keys/Add", "KeysShop"},
        {"Buttons/Shop", "ChipsShop"},
        {"Buttons/Skins", "SkinShop"},
        {"Buttons/Exchange", "Convert"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.button);
        Tap(way.button);
        runner->Wait(0.4);
        // Exactly one panel may be added, so a button that opened its shop twice would fail here.
        EXPECT_EQ(Panels(), (std::vector<std::string>{"Lobby", way.shop}));
        // Popped through the manager because the screens in this list are of different kinds, and
        // this way the loop does not depend on a close button in each.
        bingo::UIManager::Instance().PopPanel();
        runner->Wait(0.4);
        EXPECT_EQ(Panels(), std::vector<std::string>{"Lobby"});
    }
    // The top bar shows a purchase at once.
    Tap("TopBar(Clone)/Content/Coin/Add");
    runner->Wait(0.4);
    Tap("Item_504/Buy");
    Tap(std::string(kSheet) + "/Content/Buy");
    runner->Wait(2);
    // Compared with the wallet and not a fixed figure, so the check holds whatever balance the
    // game starts with.
    EXPECT_EQ(TextOf("TopBar(Clone)/Content/Coin/Amount"),
              bingo::UT_Helper::FormatThousands(Wallet().Coin()));
    Shot("coin_shop_from_lobby");
}

TEST_F(CurrencyShopsTest, AnItemWithoutARowKeepsItsWordsAndBuysNothing) {
    rt::Scene& scene = rt::Engine::Current()->GetScene();
    rt::GameObject& object = scene.CreateObject("Item_999");
    // The object stays inactive until the id and the text reference are set, so that the item
    // finds both in place when it is activated.
    object.SetActive(false);
    auto& item = object.AddComponent<bingo::CoinShopItem>();
    rt::GameObject& amount = scene.CreateObject("Amount", &object);
    auto& text = amount.AddComponent<rt::Text>();
    text.SetText("template");
    item.shopId = 999;
    item.uiTextNum = rt::Ref<rt::Text>(&text);
    object.SetActive(true);
    EXPECT_EQ(text.GetText(), "template");
    // An id without a row counts as zero, and the text set beforehand is left alone.
    EXPECT_EQ(item.Num(), 0);
    // Called directly because this bare object has no button to tap. Neither a pending purchase
    // nor a sheet may follow.
    item.OnClickBuyBtn();
    runner->Wait(0.2);
    EXPECT_TRUE(Pending().empty());
    EXPECT_FALSE(SheetOpen());
}

TEST_F(CurrencyShopsTest, TheCoinShopLeadsToTheConverterAndEveryShopGrowsInAndShrinksAway) {
    bingo::UIManager::Instance().PushPanel(UIPanelType::CoinShop);
    // A single step catches the entry near its start, while the scale is still below one half.
    runner->Step();
    rt::GameObject* content = Find("CoinShopPanel(Clone)/Content");
    ASSERT_NE(content, nullptr);
    EXPECT_LT(content->Transform().LocalScale().x, 0.5f) << "growing from nothing";
    EXPECT_FALSE(Tappable("Content/Close")) << "no touches before the entry ends";
    runner->Wait(0.4);
    // After 0.4 s the entry has ended at full scale, and only then does the close button take
    // touches.
    EXPECT_FLOAT_EQ(content->Transform().LocalScale().x, 1);
    EXPECT_TRUE(Tappable("Content/Close"));

    Tap("Content/Convert");
    EXPECT_EQ(Panels().back(), "Convert");
    Tap("ConvertPanel(Clone)/Content/Close");
    // Closing the converter must bring back the coin shop beneath it, not the lobby.
    EXPECT_EQ(Panels().back(), "CoinShop");
    // Empties the count of close sounds, since closing the converter may have added to it.
    EffectsPlayed("close_menu");
    Tap("CoinShopPanel(Clone)/Content/Close");
    EXPECT_EQ(EffectsPlayed("close_menu"), 1);
    // The panel still exists while it shrinks, so a second tap on its close button has to be
    // refused.
    EXPECT_FALSE(Tappable("Content/Close")) << "no touches while it shrinks";
    runner->Wait(0.4);
    EXPECT_EQ(Panels(), std::vector<std::string>{"Lobby"});
    EXPECT_EQ(Find("CoinShopPanel(Clone)"), nullptr);
}

}  // namespace
