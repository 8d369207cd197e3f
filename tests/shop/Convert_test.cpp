// The converter in the real game: the two pages, the slider's steps, the trade at the rates,
// and a page with too little to trade.
#include <gtest/gtest.h>

#include <cmath>

#include "record/RecordManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Slider.h"
#include "shop/ConvertPanel.h"
#include "shop/ShopScreenFixture.h"

namespace {

// Each test sets the two balances, opens the converter on them and works it through slider values,
// plus and minus presses and the change buttons. What a page shows is checked before the trade,
// and the live and saved wallets after it.
class ConvertTest : public shoptest::ShopScreenTest {
  protected:
    // The balances go in before the panel opens, so its first amounts come from them. The panel
    // pointer is fetched anew on each call, because a test may close one converter and open
    // another.
    void OpenWith(uint64_t chips, uint64_t coins) {
        Wallet().SetChips(chips);
        Wallet().SetCoin(coins);
        Open(bingo::UIPanelType::Convert);
        panel = Find("ConvertPanel(Clone)")->GetComponent<bingo::ConvertPanel>();
    }
    // Only the page on show can be found, so tap CoinTab before asking for the coin page's slider.
    rt::Slider& Slider(const std::string& page) {
        return *Find(page + "/Slider")->GetComponent<rt::Slider>();
    }

    bingo::ConvertPanel* panel = nullptr;
};

TEST_F(ConvertTest, AllOfTenChipsTradeForEightHundredCoins) {
    OpenWith(10, 0);
    EXPECT_EQ(TextOf("ChipsPage/From/Amount"), "10");
    EXPECT_EQ(TextOf("ChipsPage/To/Amount"), "0");
    EXPECT_FALSE(Tappable("ChipsPage/Change")) << "nothing to trade at 0";
    // The slider is the share of the balance put up, and From shows what is left: 10 - 10 = 0
    // chips, for 10 * 80 = 800 coins.
    Slider("ChipsPage").SetValue(1);
    EXPECT_EQ(TextOf("ChipsPage/From/Amount"), "0");
    EXPECT_EQ(TextOf("ChipsPage/To/Amount"), "800");
    runner->Wait(0.2);
    Shot("convert_chips");
    Tap("ChipsPage/Change");
    EXPECT_EQ(Wallet().Chips(), 0u);
    EXPECT_EQ(Wallet().Coin(), 800u);
    EXPECT_EQ(SavedWallet().Coin(), 800u);
    EXPECT_EQ(SavedWallet().Chips(), 0u);
    runner->Wait(0.2);
    EXPECT_EQ(Panels(), std::vector<std::string>{"Lobby"});
}

TEST_F(ConvertTest, HalfOfAThousandCoinsBuysFourChips) {
    OpenWith(3, 1000);
    EXPECT_EQ(Find("CoinPage"), nullptr) << "the chip page shows first";
    Tap("Content/CoinTab");
    ASSERT_NE(Find("CoinPage"), nullptr);
    EXPECT_EQ(Find("ChipsPage"), nullptr);
    EXPECT_EQ(TextOf("CoinPage/From/Amount"), "1,000");
    // Half of 1,000 puts up 500 coins, and at 125 a chip that is 4, so 3 chips become 7.
    Slider("CoinPage").SetValue(0.5f);
    EXPECT_EQ(TextOf("CoinPage/From/Amount"), "500");
    EXPECT_EQ(TextOf("CoinPage/To/Amount"), "4");
    runner->Wait(0.2);
    Shot("convert_coins");
    Tap("CoinPage/Change");
    EXPECT_EQ(Wallet().Coin(), 500u);
    EXPECT_EQ(Wallet().Chips(), 7u);
    EXPECT_EQ(SavedWallet().Chips(), 7u);
}

TEST_F(ConvertTest, TooLittleToTradeChangesNothingAndKeepsTheConverterOpen) {
    OpenWith(0, 100);
    // No chips: the chip page's slider and buttons do nothing.
    EXPECT_FALSE(Tappable("ChipsPage/Slider/Background"));
    Tap("ChipsPage/Plus");
    EXPECT_EQ(Slider("ChipsPage").Value(), 0);
    // The handler is called directly, past the disabled button, so its own check must refuse the
    // trade.
    panel->OnClickChipsChangeBtn();

    // 100 coins are too few for a chip (125): nothing is taken for nothing.
    Tap("Content/CoinTab");
    Slider("CoinPage").SetValue(1);
    // 100 / 125 rounds down to 0 chips, so From keeps all 100 coins even with the slider at its
    // end.
    EXPECT_EQ(TextOf("CoinPage/From/Amount"), "100");
    EXPECT_EQ(TextOf("CoinPage/To/Amount"), "0");
    EXPECT_FALSE(Tappable("CoinPage/Change"));
    panel->OnClickCoinChangeBtn();
    runner->Wait(0.2);
    EXPECT_EQ(Wallet().Coin(), 100u);
    EXPECT_EQ(Wallet().Chips(), 0u);
    EXPECT_EQ(Panels().back(), "Convert");
}

TEST_F(ConvertTest, PlusAndMinusMoveAtLeastOneChipAndStopAtTheEnds) {
    OpenWith(7, 1000);
    EXPECT_NEAR(panel->ChipsStep(), 1.0f / 7, 1e-6f);
    // 0.126 of 1,000 is 126 coins, enough for one chip; only the 125 it costs are put up, which
    // leaves 875.
    EXPECT_NEAR(panel->CoinStep(), 0.126f, 1e-6f);
    Slider("ChipsPage").SetValue(0.9f);
    Tap("ChipsPage/Plus");
    EXPECT_EQ(Slider("ChipsPage").Value(), 1.0f) << "1.0, not 1.043";
    EXPECT_EQ(TextOf("ChipsPage/To/Amount"), "560");
    Slider("ChipsPage").SetValue(0.1f);
    // 0.1 less a step of about 0.143 would fall below zero, so the value stops at 0.
    Tap("ChipsPage/Minus");
    EXPECT_EQ(Slider("ChipsPage").Value(), 0.0f);

    Tap("Content/CoinTab");
    Tap("CoinPage/Plus");
    EXPECT_EQ(TextOf("CoinPage/To/Amount"), "1") << "one press buys a chip";
    EXPECT_EQ(TextOf("CoinPage/From/Amount"), "875");
    // A big balance steps by the smallest step.
    Tap("ConvertPanel(Clone)/Content/Close");
    runner->Wait(0.2);
    OpenWith(0, 1000000);
    // A chip is only 125 / 1,000,000 = 0.000125 of this balance, below the smallest step, so the
    // minimum applies.
    EXPECT_FLOAT_EQ(panel->CoinStep(), bingo::ConvertPanel::_sliderStepMin);
}

}  // namespace
