// The gift popup in the real game: it pays and saves the moment it opens, shows the gift, and
// closes at once from its collect button.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/UIManager.h"
#include "shop/ShopScreenFixture.h"

namespace {

// Gifts are opened through the UIManager as the game does. The wallet is read before any frame
// runs, which shows that the pay does not wait for the slide-in or the collect button.
class ReceiveChipsTest : public shoptest::ShopScreenTest {
  protected:
    // Kind 0 pays coins and kind 1 pays chips; both values travel as floats.
    void Gift(float kind, float amount) {
        bingo::UIManager::Instance().OpenReciveRewardPanel({kind, amount});
    }
};

TEST_F(ReceiveChipsTest, AVideosTwoChipsArePaidAndSavedThenShownAndCollected) {
    const uint64_t chips = Wallet().Chips();
    const uint64_t coins = Wallet().Coin();
    EffectsPlayed("achieve");
    Gift(1, 2);
    EXPECT_EQ(Wallet().Chips(), chips + 2);
    EXPECT_EQ(Wallet().Coin(), coins);
    EXPECT_EQ(SavedWallet().Chips(), chips + 2);
    EXPECT_NE(Find("ReceiveChipsPanel(Clone)/Content/Chips"), nullptr);
    EXPECT_EQ(Find("ReceiveChipsPanel(Clone)/Content/Coin"), nullptr);
    EXPECT_EQ(TextOf("ReceiveChipsPanel(Clone)/Content/Amount"), "2");
    runner->Step();
    // The button takes no taps until the popup has slid in, about half a second later.
    EXPECT_FALSE(Tappable("Content/Collect")) << "sliding in";
    runner->Wait(0.6);
    EXPECT_TRUE(Tappable("Content/Collect"));
    EXPECT_EQ(EffectsPlayed("achieve"), 1);
    Shot("gift");
    Tap("Content/Collect");
    EXPECT_EQ(Find("ReceiveChipsPanel(Clone)"), nullptr);
    EXPECT_EQ(Wallet().Chips(), chips + 2) << "paid once";
}

TEST_F(ReceiveChipsTest, KindZeroPaysCoinsAndOnlyWholeAmountsArePaid) {
    const uint64_t coins = Wallet().Coin();
    Gift(0, 1000);
    EXPECT_EQ(Wallet().Coin(), coins + 1000);
    EXPECT_NE(Find("ReceiveChipsPanel(Clone)/Content/Coin"), nullptr);
    EXPECT_EQ(TextOf("ReceiveChipsPanel(Clone)/Content/Amount"), "1,000");
    runner->Wait(0.6);
    Tap("Content/Collect");

    const uint64_t chips = Wallet().Chips();
    // Of these only 2.9 pays, with its fraction dropped. NaN and negatives must be refused before
    // any conversion to an unsigned count, where they have no valid value.
    for (const float amount : {2.9f, 0.5f, -5.0f, std::nanf("")}) {
        Gift(1.7f, amount);
        runner->Wait(0.6);
        // Even a gift that pays nothing opens its popup, which is collected before the next one
        // comes.
        Tap("Content/Collect");
    }
    EXPECT_EQ(Wallet().Chips(), chips + 2) << "2.9 pays 2; below 1 or no number pays nothing";
}

}  // namespace
