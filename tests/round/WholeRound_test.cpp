// Whole rounds on one, two, four and six cards, from the opening to the hand-off, played as a
// player plays: the called numbers are tapped through the event system, the other pages are
// looked at through the page switcher, and the remedy's clock is tapped to finish. What the
// round paid, counted and played is checked against the rules of a round.
#include <algorithm>
#include <map>

#include "engine/Cell.h"
#include "engine/GameManager.h"
#include "record/RecordManager.h"
#include "round/GamePanel.h"
#include "round/LC_Cell.h"
#include "round/RoundFixture.h"

namespace roundtest {
namespace {

using bingo::FSM_State;
using bingo::GameManager;
using bingo::ObjectType;

// What the rules of a round say a card's bingos pay, bets times: four count as three unless
// the bet unlocked the mega rate; five and more (jackpot stages) pay four.
int BingoBets(int bingos, bool mega) {
    if (bingos <= 0) return 0;
    if (bingos == 4) return mega ? 4 : 3;
    return std::min(bingos, 4);
}

struct Wallet {
    uint64_t coins = 0, chips = 0;
    int32_t eggCoin = 0, eggChips = 0, daubTiles = 0, weekDaubTiles = 0, singleBingos = 0;
    int32_t roundsBegun = 0, compensate = 0;

    static Wallet Now() {
        bingo::RecordManager& record = bingo::RecordManager::Instance();
        const bingo::CashAsset& w = record.GetCashAsset();
        return {w.Coin(),
                w.Chips(),
                w.GoldenEggCoin(),
                w.GoldenEggChips(),
                w.Today_DaubTiles(),
                w.Week_DaubTiles(),
                w.Today_GetSingleBingos(),
                record.PlayStageNumYet(),
                record.CompensateData()};
    }
};

class WholeRoundTest : public RoundTest, public ::testing::WithParamInterface<int> {};

TEST_P(WholeRoundTest, APlayedRoundPaysWhatItsDaubsAndBingosEarnAndCallsEveryBall) {
    const int cards = GetParam();
    LaunchToLobby();
    const Wallet before = Wallet::Now();
    TakeEffects();
    const Choice choice{cards <= 2 ? 1 : 2, 2, cards, {}};
    StartRound(choice);
    GameManager& round = GameManager::Instance();
    EXPECT_EQ(Wallet::Now().chips, before.chips - static_cast<uint64_t>(2 * cards));

    ASSERT_TRUE(RunUntilState(FSM_State::CS_STATE_OPERATION, 10));
    // The draw: every called number on the page in view is tapped as it comes.
    TapThroughTheDraw();
    ASSERT_EQ(State(), FSM_State::CS_STATE_REMEDY);
    // The player looks at the other pages too before finishing.
    for (int page = 1; page < Panel()->CardPageNum(); ++page) {
        ShowPage(page);
        TapCalledNumbersOnPage();
    }
    if (Panel()->CardPageNum() > 1) ShowPage(0);
    TapCalledNumbersOnPage();

    // Every called number of every card is daubed, the third page by itself.
    int daubs = 0;
    std::map<ObjectType, int> daubedKinds;
    for (int card = 0; card < cards; ++card) {
        for (int q = 0; q < 25; ++q) {
            const bingo::Cell* cell = CellView(card, q / 5, q % 5)->Record();
            const bool centre = q == 12;
            if (!round.IsLockBingoLimit(card) && round.IsExistBall(cell->CellId)) {
                EXPECT_TRUE(cell->Lighten) << "card " << card << " cell " << q;
            }
            if (cell->Lighten && !centre) {
                ++daubs;
                ++daubedKinds[cell->ObjType];
            }
            if (cell->Lighten) {
                const bingo::LC_Cell* view = CellView(card, q / 5, q % 5);
                EXPECT_TRUE(view->SkinShown() || view->BingoShown()) << "card " << card << " " << q;
            }
        }
    }
    // Each daub pays one experience and its object's award; the free centres paid one each.
    EXPECT_EQ(round.GotExp(), daubs + cards + 20 * daubedKinds[ObjectType::EXP]);
    EXPECT_EQ(round.GotCoin(), 30 * daubedKinds[ObjectType::Coin]);
    EXPECT_EQ(round.GotBox(), daubedKinds[ObjectType::Box]);
    const Wallet during = Wallet::Now();
    EXPECT_EQ(during.eggCoin, before.eggCoin + 50 * daubedKinds[ObjectType::Coin]);
    EXPECT_EQ(during.daubTiles, before.daubTiles + daubs);
    EXPECT_EQ(during.weekDaubTiles, before.weekDaubTiles + daubs);
    EXPECT_EQ(during.roundsBegun, before.roundsBegun + 1);

    int bingoBets = 0;
    int bingos = 0;
    for (const bingo::Card& card : round.m_cardList) {
        bingos += card.GetBingoCount();
        bingoBets += BingoBets(card.GetBingoCount(), round.UnlockMega);
    }
    EXPECT_EQ(during.singleBingos, before.singleBingos + bingos);
    const int coinsWon = round.GotCoin();
    const int chipsWon = round.GotChips() + bingoBets * choice.bet;

    // The player taps the remedy's clock: the round ends at once and is paid.
    TakeEffects();
    TapPath("Remedy");
    runner->Step();
    const Wallet after = Wallet::Now();
    // The round's hand-off opens the summary, which pays the round at once.
    EXPECT_EQ(Panels(), std::vector<std::string>{"Summary"});
    EXPECT_EQ(after.coins, before.coins + static_cast<uint64_t>(coinsWon));
    EXPECT_EQ(after.chips,
              before.chips - static_cast<uint64_t>(2 * cards) + static_cast<uint64_t>(chipsWon));
    EXPECT_EQ(after.compensate, before.compensate + cards - chipsWon);
    const std::vector<std::string> end = TakeEffects();
    ASSERT_GE(end.size(), 2u);
    EXPECT_EQ(end[0], "click");
    EXPECT_EQ(end[1], "round_over");

    // Every ball was called by voice, in the order drawn, after the countdown.
    std::vector<std::string> calls;
    bool countedDown = false;
    for (const rt::PlayedSound& sound : runner->Backend().RecordedAudio().Played()) {
        if (sound.clip == "321go") countedDown = true;
        if (sound.clip.size() >= 2 &&
            std::string("bingo").find(sound.clip[0]) != std::string::npos &&
            std::isdigit(static_cast<unsigned char>(sound.clip[1]))) {
            EXPECT_TRUE(countedDown) << sound.clip << " before the countdown";
            calls.push_back(sound.clip);
        }
    }
    std::vector<std::string> expected;
    for (int number : round.m_outBall) {
        expected.push_back(
            std::string(1, "bingo"[(number - 1) / 15]).append(std::to_string(number)));
    }
    EXPECT_EQ(calls, expected);
}

INSTANTIATE_TEST_SUITE_P(Cards, WholeRoundTest, ::testing::Values(1, 2, 4, 6));

}  // namespace
}  // namespace roundtest
