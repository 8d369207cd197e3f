// The skin shop in the real game: the states of the 24 skins, buying with coins (never a skin
// for free, even if the game is killed in between), choosing, and the rounds' skin.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "common/MessageCenter.h"
#include "engine/GameManager.h"
#include "record/RecordManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/PrefStore.h"
#include "shop/ShopScreenFixture.h"
#include "shop/SkinShopItem.h"
#include "shop/SkinShopPanel.h"
#include "tables/SysDefine.h"

namespace {

using bingo::RecordManager;
using bingo::SkinShopItem;
using State = SkinShopItem::ESkinItemState;

class SkinShopTest : public shoptest::ShopScreenTest {
  protected:
    void OpenShop() { Open(bingo::UIPanelType::SkinShop); }
    static std::string Line(int32_t id) { return "SkinShopItem_" + std::to_string(id); }
    SkinShopItem& Item(int32_t id) {
        rt::GameObject* line = Find(Line(id));
        EXPECT_NE(line, nullptr) << id;
        return *line->GetComponent<SkinShopItem>();
    }
    State StateOf(int32_t id) { return Item(id).State(); }
    // An integer of the preference file as it is on disk; -1 when it holds none.
    int PrefOnDisk(const std::string& key) const {
        std::ifstream in(dataDir / "Preferences.json");
        const auto prefs = nlohmann::json::parse(in, nullptr, false);
        if (!prefs.is_object() || !prefs.contains("values") || !prefs["values"].contains(key)) {
            return -1;
        }
        return prefs["values"][key].value("int", -1);
    }
    RecordManager& Record() { return RecordManager::Instance(); }
};

TEST_F(SkinShopTest, ANewPlayerHasTheDefaultChosenFifteenForSaleAndEightFoundInRounds) {
    OpenShop();
    Shot("skin_shop");
    auto* panel = Find("SkinShopPanel(Clone)")->GetComponent<bingo::SkinShopPanel>();
    ASSERT_EQ(panel->Items().size(), 24u);
    EXPECT_EQ(StateOf(100), State::Selected);
    for (int32_t id = 101; id <= 115; ++id) EXPECT_EQ(StateOf(id), State::ToBuy) << id;
    for (int32_t id = 116; id <= 123; ++id) EXPECT_EQ(StateOf(id), State::FindInGame) << id;
    // Exactly one state object shows.
    EXPECT_NE(Find(Line(100) + "/Selected"), nullptr);
    EXPECT_EQ(Find(Line(100) + "/Buy"), nullptr);
    EXPECT_NE(Find(Line(105) + "/Buy"), nullptr);
    EXPECT_EQ(Find(Line(105) + "/Use"), nullptr);
    EXPECT_NE(Find(Line(116) + "/Find"), nullptr);
    EXPECT_EQ(TextOf(Line(102) + "/Price"), "7.5k");
    EXPECT_EQ(TextOf(Line(108) + "/Price"), "100k");
    EXPECT_EQ(TextOf(Line(116) + "/Price"), SkinShopItem::kNotSold);
}

TEST_F(SkinShopTest, ASkinBoughtWithExactlyItsPriceIsPaidAndSavedBeforeItIsOwned) {
    Record().GetCashAsset().SetCoin(5000);
    OpenShop();
    // When the shop hears of the new skin, its ownership is not yet flushed but the payment is
    // already in the save file.
    uint64_t savedCoinsAtFresh = 1;
    bingo::DelMessageDelivery onFresh(
        [&](const bingo::KeyValuesUpdate&) { savedCoinsAtFresh = SavedWallet().Coin(); });
    bingo::MessageCenter::AddMsgListener(bingo::SysDefine::MsgType_SkinShop, onFresh);
    Tap(Line(101) + "/Buy");
    bingo::MessageCenter::RemoveMsgListener(bingo::SysDefine::MsgType_SkinShop, onFresh);

    EXPECT_EQ(Record().GetCashAsset().Coin(), 0u);
    EXPECT_EQ(savedCoinsAtFresh, 0u);
    EXPECT_EQ(StateOf(101), State::Selected);
    EXPECT_EQ(StateOf(100), State::ToActive);
    EXPECT_EQ(PrefOnDisk("Option_CurSelectSkinIndex"), 101) << "flushed at once";
    EXPECT_EQ(PrefOnDisk("Option_SkinData_1"), 1);
    Shot("skin_shop_bought");

    // The next round on stage 2 shows the bought skin instead of the stage's shell.
    bingo::GameManager::Instance().PushData_SelectStage(2);
    EXPECT_EQ(bingo::GameManager::Instance().SkinIndex, 101);
}

TEST_F(SkinShopTest, TooFewCoinsOpenTheCoinShopAndChangeNothing) {
    Record().GetCashAsset().SetCoin(4999);
    OpenShop();
    Tap(Line(101) + "/Buy");
    EXPECT_EQ(Panels().back(), "CoinShop");
    EXPECT_EQ(Record().GetCashAsset().Coin(), 4999u);
    EXPECT_FALSE(Record().GetSkinData(101));
    EXPECT_EQ(Record().CurSelectedSkinIndex(), 100);
    EXPECT_EQ(PrefOnDisk("Option_SkinData_1"), -1);
}

TEST_F(SkinShopTest, ASkinNotOwnedCannotBeChosenNorASoldSkinBoughtTwice) {
    Record().GetCashAsset().SetCoin(100000);
    OpenShop();
    Item(105).OnClickActiveBtn();
    Item(116).OnClickActiveBtn();
    Item(116).OnClickBuyBtn();
    EXPECT_EQ(Record().CurSelectedSkinIndex(), 100);
    EXPECT_EQ(Record().GetCashAsset().Coin(), 100000u);
    EXPECT_FALSE(Record().GetSkinData(116));

    Tap(Line(103) + "/Buy");
    EXPECT_EQ(Record().GetCashAsset().Coin(), 90000u);
    Item(103).OnClickBuyBtn();
    EXPECT_EQ(Record().GetCashAsset().Coin(), 90000u) << "an owned skin is not paid again";
}

TEST_F(SkinShopTest, ChoosingTheDefaultAgainGivesRoundsTheStagesOwnSkins) {
    Record().GetCashAsset().SetCoin(5000);
    OpenShop();
    Tap(Line(101) + "/Buy");
    Tap(Line(100) + "/Use");
    EXPECT_EQ(StateOf(100), State::Selected);
    EXPECT_EQ(StateOf(101), State::ToActive);
    EXPECT_EQ(PrefOnDisk("Option_CurSelectSkinIndex"), 100);
    auto& round = bingo::GameManager::Instance();
    round.PushData_SelectStage(2);
    EXPECT_EQ(round.SkinIndex, 200);
    round.PushData_SelectStage(4);
    EXPECT_EQ(round.SkinIndex, 202);

    // Chosen again, the owned skin needs no coins.
    Tap(Line(101) + "/Use");
    EXPECT_EQ(StateOf(101), State::Selected);
    EXPECT_EQ(Record().GetCashAsset().Coin(), 0u);

    // Closed, the shop lets go of its lines and stops listening.
    Tap("SkinShopPanel(Clone)/Content/Close");
    runner->Wait(0.4);
    EXPECT_EQ(Panels(), std::vector<std::string>{"Lobby"});
    EXPECT_EQ(bingo::MessageCenter::ListenerCount(bingo::SysDefine::MsgType_SkinShop), 0u);
}

}  // namespace
