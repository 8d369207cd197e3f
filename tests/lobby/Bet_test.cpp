// The bet screen: the stage's bets and card limits, the remembered choices, the pay table and
// its mega lock, puzzle pieces, the jackpot, and what going on hands to the round.
#include "engine/GameManager.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyPanel.h"
#include "record/RecordManager.h"
#include "round/BetPanel.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Text.h"
#include "shell/UIManager.h"
#include "shell/widgets/CenterOnChild.h"

namespace {

using bingo::BetPanel;
using bingo::GameManager;
using bingo::RecordManager;
using lobbytest::LobbyTest;
using Names = std::vector<std::string>;

// Each test launches the game once and calls OpenBet for every visit to the screen. A reference it
// returns is used only until the next OpenBet, which clears the panel stack.
class BetTest : public LobbyTest {
  protected:
    // The bet screen of the stage for a player of the level.
    BetPanel& OpenBet(int level, int stage) {
        // The level has to be set before the screen opens, because the card limit and the
        // remembered choices are judged against it.
        ReopenLobby(level);
        // The strip is moved to the stage and given a frame first, since TapPath fails the test
        // when its target cannot be tapped.
        Lobby()->uiStrip->LocationTo(stage);
        runner->Step();
        TapPath("Stage_" + std::to_string(stage));
        runner->Step();
        BetPanel* bet = Find<BetPanel>();
        EXPECT_NE(bet, nullptr);
        return *bet;
    }
    // Taps a button of the bet screen's card until it stops taking taps; returns the taps.
    int TapUntilDisabled(const std::string& name) {
        int taps = 0;
        // The cap of 20 taps ends the loop even if the button never turns itself off.
        while (CanTap("Panel/" + name) && taps < 20) {
            TapPath("Panel/" + name);
            ++taps;
        }
        return taps;
    }
    static std::string Shown(const rt::Ref<rt::Text>& text) { return text->GetText(); }
    // A handle whose object is gone counts as not active.
    static bool Active(const rt::ObjectHandle& object) {
        return object.Get() && object.Get()->ActiveInHierarchy();
    }
};

TEST_F(BetTest, PlayersBelowLevelThreeHaveTheStagesCardLimitThenSix) {
    LaunchToLobby();
    struct Case {
        int level;
        int cards;
    };
    // At levels 1 and 2 the limit equals the default of 2, so trying the plus button must leave
    // the count alone; at level 3 it climbs from 2 to 6.
    for (const Case c : {Case{1, 2}, Case{2, 2}, Case{3, 6}}) {
        SCOPED_TRACE(c.level);
        BetPanel& bet = OpenBet(c.level, 1);
        EXPECT_EQ(bet.CardNumSelect(), 2) << "the stage's default";
        TapUntilDisabled("CardPlus");
        EXPECT_EQ(bet.CardNumSelect(), c.cards);
        EXPECT_EQ(Shown(bet.uiTextCardNum), std::to_string(c.cards));
        // Of the six card titles only the first ones show: with 2 cards, indexes 0 and 1 are
        // active and 2 to 5 are not.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(Active(bet.m_uiTransPlayCardTitle[i]), i < c.cards);
        TapUntilDisabled("CardMinus");
        EXPECT_EQ(bet.CardNumSelect(), 1);
    }
}

TEST_F(BetTest, OnlyChoicesChangedOnAVisitAreRememberedAndOnlyOffersOnesComeBack) {
    LaunchToLobby();
    RecordManager& record = RecordManager::Instance();
    BetPanel& first = OpenBet(3, 1);
    EXPECT_EQ(first.BetNumSelect(), 2) << "stage 1 bets 1 to 5, 2 by default";
    TapPath("Panel/BetPlus");
    // Leaving by Back stores the bet raised from 2 to 3. The card count stays 0, which stands for
    // no remembered choice.
    TapPath("TopBarHolder/TopBar(Clone)/Content/Back");
    EXPECT_EQ(record.CustomaryBetNum(), 3);
    EXPECT_EQ(record.CustomaryCardNum(), 0) << "the card count was not touched";

    BetPanel& second = OpenBet(3, 1);
    EXPECT_EQ(second.BetNumSelect(), 3);
    TapPath("Panel/CardPlus");
    // This visit leaves by Go instead, so both ways out of the screen are seen to store a change.
    TapPath("Panel/Go");
    EXPECT_EQ(record.CustomaryCardNum(), 3);

    // A bet the stage does not offer, and a count over the player's limit, fall back.
    record.SetCustomaryBetNum(7);
    // Five cards would be fine at level 3, where the limit is 6, but the next visit is at level 2
    // with a limit of 2.
    record.SetCustomaryCardNum(5);
    BetPanel& third = OpenBet(2, 1);
    EXPECT_EQ(third.BetNumSelect(), 2);
    EXPECT_EQ(third.CardNumSelect(), 2);
    TapPath("TopBarHolder/TopBar(Clone)/Content/Back");
    EXPECT_EQ(record.CustomaryBetNum(), 7) << "going back untouched stores nothing";
}

TEST_F(BetTest, ABetBelowTheMegaUnlockShowsTheLocksAndPlaysWithoutTheMegaPay) {
    LaunchToLobby();
    BetPanel& bet = OpenBet(3, 1);  // stage 1: the mega pay from a bet of 4
    // The bet is the default 2 here. The fourth pay is four times the bet on both visits: 8 at a
    // bet of 2, 16 at a bet of 4.
    EXPECT_EQ(Shown(bet.uiTextPay[0]), "2");
    EXPECT_EQ(Shown(bet.uiTextPay[3]), "8");
    EXPECT_TRUE(Active(bet.uiGmObj_MegaLock));
    TapPath("Panel/Go");
    EXPECT_FALSE(GameManager::Instance().UnlockMega);

    BetPanel& higher = OpenBet(3, 1);
    // Two taps go from 2 to exactly 4, which shows that the unlocking bet itself already counts as
    // unlocked.
    TapPath("Panel/BetPlus");
    TapPath("Panel/BetPlus");
    EXPECT_EQ(higher.BetNumSelect(), 4);
    EXPECT_FALSE(Active(higher.uiGmObj_MegaLock));
    EXPECT_EQ(Shown(higher.uiTextPay[3]), "16");
    EXPECT_EQ(TapUntilDisabled("BetPlus"), 1) << "5 is the stage's highest bet";
    TapPath("Panel/Go");
    // The first visit left this flag false, so a true value can only come from the second Go.
    EXPECT_TRUE(GameManager::Instance().UnlockMega);
}

TEST_F(BetTest, GoingOnHandsTheChoiceToTheRoundAndTakesNoChips) {
    LaunchToLobby();
    const uint64_t chips = RecordManager::Instance().GetCashAsset().Chips();
    BetPanel& bet = OpenBet(3, 1);
    TapPath("Panel/BetPlus");
    TapPath("Panel/CardPlus");
    // Both counts start at 2 and were raised once, so the total is 3 chips times 3 cards.
    EXPECT_EQ(Shown(bet.uiTextTotal), "9");
    EXPECT_EQ(Shown(bet.uiTextPuzzle), "2") << "stage 1 pieces per card at the third bet";
    TapPath("Panel/Go");
    const GameManager& round = GameManager::Instance();
    EXPECT_EQ(round.BetPerCard, 3);
    EXPECT_EQ(round.PlayCardNum, 3);
    EXPECT_EQ(round.BetNeedChips, 9);
    EXPECT_EQ(round.JigsawNum, 2);
    // The bet screen stays on the stack beneath the power-ups, and the 9 chips are so far only
    // noted for the round, not taken from the wallet.
    EXPECT_EQ(Panels(), (Names{"Lobby", "Bet", "Powerups"}));
    EXPECT_EQ(RecordManager::Instance().GetCashAsset().Chips(), chips);
}

TEST_F(BetTest, AStageWithItsPuzzleCompleteShowsAndPlacesNoPieces) {
    LaunchToLobby();
    // Stage 1's puzzle has 12 pieces.
    RecordManager::Instance().GetCashAsset().PuzzleCardData[0] = "12,11,10,9,8,7,6,5,4,3,2,1";
    // All twelve numbers are there in descending order, so completeness must not depend on the
    // order in which pieces were won. Index 0 belongs to stage 1.
    BetPanel& bet = OpenBet(3, 1);
    EXPECT_TRUE(bet.PuzzlesComplete());
    EXPECT_EQ(Shown(bet.uiTextPuzzle), "0");
    TapPath("Panel/Go");
    EXPECT_EQ(GameManager::Instance().JigsawNum, 0);
}

TEST_F(BetTest, AJackpotStageShowsItsRunningJackpotAndOtherStagesDoNot) {
    LaunchToLobby();
    // The array counts from 0, so index 2 is stage 3. The amount is set before the screen opens
    // and is shown with a thousands separator.
    RecordManager::Instance().GetCashAsset().jackpotCurrentAward[2] = 123456;
    BetPanel& jackpot = OpenBet(6, 3);
    EXPECT_TRUE(Active(jackpot.uiGmObj_Jackpot));
    EXPECT_EQ(Shown(jackpot.uiTextJackpot), "123,456");
    EXPECT_EQ(Shown(jackpot.uiTextTitle), "Stage 3");
    TapPath("TopBarHolder/TopBar(Clone)/Content/Back");
    // The level stays 6, so the stage is the only thing that differs between the two visits.
    BetPanel& plain = OpenBet(6, 2);
    EXPECT_FALSE(Active(plain.uiGmObj_Jackpot));
}

}  // namespace
