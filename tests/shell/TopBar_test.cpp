// The top bar over the real game's lobby: its counters count up to the wallet, held amounts
// land when released, the right-hand button of its kind, and names that fit their box.
#include <gtest/gtest.h>

#include "record/RecordManager.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Text.h"
#include "shell/TopBar.h"
#include "support/StartupFixture.h"

namespace shelltest {
namespace {

using bingo::ObjectType;
using bingo::TopBar;

class TopBarTest : public testsupport::StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        // A failed ASSERT inside the launch returns from that function alone. The wrapper ends
        // SetUp too, so no bar is attached to a game that never reached the lobby.
        ASSERT_NO_FATAL_FAILURE(LaunchToLobby());
        rt::GameObject& holder = rt::Engine::Current()->GetScene().CreateObject("Holder");
        bar = TopBar::Attach(holder, bingo::TopBarType::Back);
        ASSERT_NE(bar, nullptr);
        // Runs the game one step with the bar in place before a test touches it.
        runner->Step();
    }
    bingo::CashAsset& Wallet() { return bingo::RecordManager::Instance().GetCashAsset(); }

    TopBar* bar = nullptr;
};

TEST_F(TopBarTest, ACoinChangeCountsUpOverOnePointTwoSecondsToTheNewValue) {
    Wallet().SetCoin(1000);
    // Just past the 1.2 second count, so the text has reached its final value.
    runner->Wait(1.3);
    EXPECT_EQ(bar->uiTextCoin->GetText(), "1,000");
    Wallet().SetCoin(5000);
    // Half way through the count the value must lie strictly between the two amounts. The further
    // 0.65 seconds make 1.25 in all, past the end.
    runner->Wait(0.6);
    EXPECT_GT(bar->Coin(), 1000u);
    EXPECT_LT(bar->Coin(), 5000u);
    runner->Wait(0.65);
    EXPECT_EQ(bar->uiTextCoin->GetText(), "5,000");
}

TEST_F(TopBarTest, HeldAmountsShowTheWalletAsItWasUntilTheyAreReleased) {
    // Lets any count begun at start-up finish before the starting amount is read.
    runner->Wait(1.3);
    const uint64_t chips = Wallet().Chips();
    Wallet().AddChips(40);
    // The bar shows the wallet less what is held: +40 with 40 held is no change. Releasing 15
    // leaves 25 held, so it shows +15, and releasing the last 25 shows the full +40.
    bar->HoldBack(ObjectType::Chips, 40);
    runner->Wait(1.3);
    EXPECT_EQ(bar->Chips(), chips);
    bar->Release(ObjectType::Chips, 15);
    runner->Wait(1.3);
    EXPECT_EQ(bar->Chips(), chips + 15);
    bar->Release(ObjectType::Chips, 25);
    runner->Wait(1.3);
    EXPECT_EQ(bar->Chips(), chips + 40);
}

TEST_F(TopBarTest, TheBackKindShowsTheBackButtonWhichCallsItsOwner) {
    EXPECT_FALSE(bar->uiSettingBtn.Get()->ActiveSelf());
    EXPECT_TRUE(bar->uiBackBtn.Get()->ActiveSelf());
    int backs = 0;
    bar->delegateOnClickBackBtn = [&backs] { ++backs; };
    bar->OnClickBack();
    EXPECT_EQ(backs, 1);
    // Init may be called again on a live bar, and it swaps the two buttons.
    bar->Init(bingo::TopBarType::Setting);
    EXPECT_TRUE(bar->uiSettingBtn.Get()->ActiveSelf());
    EXPECT_FALSE(bar->uiBackBtn.Get()->ActiveSelf());
}

TEST_F(TopBarTest, ANameWiderThanItsBoxEndsWithDotsAndFitsAndAShortOneStaysWhole) {
    const int width = static_cast<int>(bar->uiTextName->Transform().Size().x);
    bar->FreshUserName("Ann");
    EXPECT_EQ(bar->uiTextName->GetText(), "Ann");
    bar->FreshUserName("Bartholomew the Magnificent of Bingo Hall");
    const std::string shown = bar->uiTextName->GetText();
    // Asks for at least one character before the dots, and keeps the subtraction below from
    // wrapping round.
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    EXPECT_LE(bar->CalculateLengthOfText(shown), width) << "the dots never pass the box";
    // A character counts whole, however many bytes it takes.
    bar->FreshUserName("ÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜ");
    EXPECT_LE(bar->CalculateLengthOfText(bar->uiTextName->GetText()), width);
    // Searching backwards from position 0 matches at the very start or not at all. The first
    // letter takes two bytes in UTF-8, so a cut inside it would fail here.
    EXPECT_EQ(bar->uiTextName->GetText().rfind("Ä", 0), 0u);
}

}  // namespace
}  // namespace shelltest
