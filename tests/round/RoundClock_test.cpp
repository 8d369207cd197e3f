// The round's clock: the opening and the countdown, the remedy with its offers and their
// grants, the end of the draw when every card is full, the bingo messages, the ways out and a
// round frozen under another panel.
#include <algorithm>

#include "common/MessageCenter.h"
#include "engine/Cell.h"
#include "engine/GameManager.h"
#include "record/RecordManager.h"
#include "round/GamePanel.h"
#include "round/LC_Ball.h"
#include "round/LC_Card.h"
#include "round/LC_Cell.h"
#include "round/RoundFixture.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/Image.h"
#include "shell/BasePanel.h"
#include "shell/ObjectPool.h"
#include "shell/UIManager.h"
#include "tables/SysDefine.h"

namespace roundtest {
namespace {

using bingo::FSM_State;
using bingo::GameManager;
using bingo::ObjectType;

using RoundClockTest = RoundTest;

TEST_F(RoundClockTest, TheOpeningFliesInThenTheCountdownShowsThreeTwoOneGoOneSecondApart) {
    LaunchToLobby();
    TakeEffects();
    StartRound({1, 1, 2, {}});
    runner->Step();
    EXPECT_EQ(State(), FSM_State::CS_STATE_PREPARE);
    ASSERT_TRUE(RunUntilState(FSM_State::CS_STATE_COUNTDOWN, 3));
    const std::vector<std::string> effects = TakeEffects();
    EXPECT_NE(std::find(effects.begin(), effects.end(), "321go"), effects.end());
    // Names the first mark found active, or none; it relies on at most one being shown at a time.
    const auto mark = [] {
        for (int m = 0; m < 4; ++m) {
            if (Shown("Countdown/Mark" + std::to_string(m))) return "Mark" + std::to_string(m);
        }
        return std::string("none");
    };
    // The cards are out of reach until the countdown ends.
    bingo::LC_Cell* cell = CellView(0, 0, 0);
    // The cell's number is put among the drawn balls so that the countdown is the only thing left
    // to refuse the tap. The list is emptied again so the draw starts from no balls.
    GameManager::Instance().m_outBall.push_back(cell->Record()->CellId);
    TapPath(cell->GetGameObject().Path());
    EXPECT_FALSE(cell->Record()->Lighten);
    GameManager::Instance().m_outBall.clear();
    // Each mark in turn, about a second apart; the draw starts a second after the last.
    std::vector<std::string> shown;
    std::vector<double> at;
    while (State() == FSM_State::CS_STATE_COUNTDOWN) {
        // Sampled once per frame: a mark is noted only when it differs from the last one, and its
        // time goes to the same index in the second list.
        if (shown.empty() || mark() != shown.back()) {
            shown.push_back(mark());
            at.push_back(GameTime());
        }
        runner->Step();
    }
    // The numbers count from zero, so three, two, one are Mark2, Mark1, Mark0, and go is Mark3.
    EXPECT_EQ(shown, (std::vector<std::string>{"Mark2", "Mark1", "Mark0", "Mark3"}));
    for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 1.0, 0.04);
    // With the first mark at second 0, go appears at about 3 and the draw opens at about 5.
    EXPECT_NEAR(GameTime() - at.back(), 2.0, 0.06)
        << "one more tick shows nothing, the next ends it";
    EXPECT_EQ(State(), FSM_State::CS_STATE_OPERATION);
    EXPECT_FALSE(Shown("GamePanel(Clone)/Countdown"));
}

// Why an opening has less to fly than a card's layout would give it.
enum class NothingToFly { CardViewLostItsIcons, LayoutPlacedNothing };

// The opening waits for its flights to land before the countdown. Each cause takes flights away,
// and the round must not wait for ones that will not come.
class TheOpeningWithNothingToFly : public RoundClockTest,
                                   public ::testing::WithParamInterface<NothingToFly> {};

TEST_P(TheOpeningWithNothingToFly, GoesOnToTheCountdown) {
    LaunchToLobby();
    StartRound({1, 1, 2, {}});
    if (GetParam() == NothingToFly::CardViewLostItsIcons) {
        // Card 0 lost its icons and marks: its flights are skipped, and count as flown.
        for (int q = 0; q < 25; ++q) {
            bingo::LC_Cell* cell = CellView(0, q / 5, q % 5);
            cell->m_object = {};
            cell->m_skin = {};
        }
    } else {
        // More pieces than a card has cells: the layout places no free centre and no object,
        // so no flight is expected and none comes.
        GameManager::Instance().JigsawNum = 25;
    }
    EXPECT_TRUE(RunUntilState(FSM_State::CS_STATE_COUNTDOWN, 3));
    if (GetParam() == NothingToFly::LayoutPlacedNothing) {
        EXPECT_EQ(GameManager::Instance().GetWaitFlyCellNumber(0) +
                      GameManager::Instance().GetWaitFlyCellNumber(1),
                  0);
        // Indexes 2 and 2 are the middle cell, which a layout with a free centre would leave
        // already daubed.
        EXPECT_FALSE(CellView(0, 2, 2)->Record()->Lighten) << "no free centre";
    }
}

INSTANTIATE_TEST_SUITE_P(Causes, TheOpeningWithNothingToFly,
                         ::testing::Values(NothingToFly::CardViewLostItsIcons,
                                           NothingToFly::LayoutPlacedNothing),
                         [](const ::testing::TestParamInfo<NothingToFly>& cause) {
                             // Names each case after its cause, so a test report shows the cause
                             // and not an index. Such names must be unique and may hold only
                             // letters, digits and underscores.
                             return cause.param == NothingToFly::CardViewLostItsIcons
                                        ? "CardViewLostItsIcons"
                                        : "LayoutPlacedNothing";
                         });

TEST_F(RoundClockTest, TheRemedyClockFallsEverySecondAndHoldsWhileAnOfferIsOpen) {
    StartAndReachDraw({1, 1, 2, {}});
    SkipToRemedy();
    runner->Step();
    EXPECT_EQ(Panel()->RemedySeconds(), 44) << "the first tick falls on the first frame";
    EXPECT_TRUE(Shown("GamePanel(Clone)/BuyRocket"));
    EXPECT_FALSE(Shown("GamePanel(Clone)/Powerups"));
    EXPECT_EQ(ExtraBallsInTray(), 1);
    // The extra twentieth of a second carries the check past the third tick: 44 becomes 41.
    runner->Wait(3.05);
    EXPECT_EQ(Panel()->RemedySeconds(), 41);

    // The extra ball in the tray opens its offer; the clock holds while it is open.
    TapPath("Hatch/ExtraBall");
    EXPECT_TRUE(Shown("GamePanel(Clone)/ExtraBallOffer"));
    // Left running, the clock would be near 36 after this wait.
    runner->Wait(5);
    EXPECT_EQ(Panel()->RemedySeconds(), 41);
    // Cleared after the offer has opened, so the exact comparison below holds the closing sound
    // alone.
    TakeEffects();
    TapPath("ExtraBallOffer/Content/Close");
    EXPECT_EQ(TakeEffects(), std::vector<std::string>{bingo::SysDefine::Audio_ReadyGo});
    EXPECT_FALSE(Shown("GamePanel(Clone)/ExtraBallOffer"));
    // Closing gives the clock back at 41, with none of the five held seconds taken off: two ticks
    // make 39.
    runner->Wait(2.05);
    EXPECT_EQ(Panel()->RemedySeconds(), 39);

    TapPath("GamePanel(Clone)/BuyRocket");
    EXPECT_TRUE(Shown("GamePanel(Clone)/RocketOffer"));
    runner->Wait(3);
    EXPECT_EQ(Panel()->RemedySeconds(), 39);
    TapPath("RocketOffer/Content/Close");
    runner->Wait(1.05);
    EXPECT_EQ(Panel()->RemedySeconds(), 38);
}

TEST_F(RoundClockTest, ANumberMoreDaubedInTheRemedyDrawsTwoMoreBalls) {
    StartAndReachDraw({1, 1, 1, {}});
    SkipToRemedy();
    GameManager& round = GameManager::Instance();
    bingo::LC_Cell* cell = CellView(0, 0, 0);
    // The cell is made undaubed and given the object under test, whatever the layout dealt it. Its
    // number is then added to the drawn balls, so the tap meets a number that has been called.
    cell->Record()->Lighten = false;
    cell->Record()->ObjType = ObjectType::NumberMore;
    round.m_outBall.push_back(cell->Record()->CellId);
    // Counted after the number was added by hand, so the final plus two covers the balls the daub
    // brought and nothing else.
    const size_t drawn = round.m_outBall.size();
    TakeEffects();
    TapPath(cell->GetGameObject().Path());
    const std::vector<std::string> effects = TakeEffects();
    EXPECT_NE(std::find(effects.begin(), effects.end(), "add_balls"), effects.end());
    EXPECT_EQ(round.HatchBallLeftNum, 2);
    ASSERT_TRUE(RunUntilState(FSM_State::CS_STATE_OPERATION_EXTRABALL, 1));
    ASSERT_TRUE(RunUntilState(FSM_State::CS_STATE_REMEDY, 4));
    EXPECT_EQ(round.m_outBall.size(), drawn + 2);
}

TEST_F(RoundClockTest, WhenEveryCardIsFullTheDrawEndsAtOnceWithoutOffers) {
    StartAndReachDraw({1, 1, 2, {}});
    GameManager& round = GameManager::Instance();
    // The flags are set by hand, without daubing the cards; the check then finds both cards full
    // and raises the lock for the whole round.
    round.HitBingoLimit[0] = round.HitBingoLimit[1] = true;
    round.CheckHitBingoLimit();
    ASSERT_TRUE(round.LockBingoLimitAll);
    runner->Step();
    runner->Step();
    EXPECT_EQ(State(), FSM_State::CS_STATE_REMEDY);
    // The balls not yet called are dropped, not drawn out first, and the remedy shows neither the
    // extra ball nor the rocket. The button that ends the round stays.
    EXPECT_EQ(round.HatchBallLeftNum, 0);
    EXPECT_EQ(ExtraBallsInTray(), 0);
    EXPECT_FALSE(Shown("GamePanel(Clone)/BuyRocket"));
    EXPECT_TRUE(Shown("GamePanel(Clone)/Remedy"));
}

TEST_F(RoundClockTest, TheSixthCardShowsNoBannerButItsBingosPay) {
    LaunchToLobby();
    // Read before the start, because starting takes the stake: 2 for each of 6 cards, the 12 in
    // the sum at the end.
    const uint64_t chips = bingo::RecordManager::Instance().GetCashAsset().Chips();
    StartRound({2, 2, 6, {}});
    ASSERT_TRUE(RunUntilState(FSM_State::CS_STATE_OPERATION, 10));
    TakeEffects();
    Panel()->CardView(4)->ForceClickCellToRandBingo("row0");
    Panel()->CardView(5)->ForceClickCellToRandBingo("row0");
    runner->Wait(1.3);
    const std::vector<std::string> effects = TakeEffects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), bingo::SysDefine::Audio_bingo), 1)
        << "one fanfare, for the fifth card's banner";
    const auto banners = [&](int card) {
        const rt::GameObject* parent = Panel()->CardView(card)->uiAddBingoAnimTo.Get();
        int active = 0;
        for (size_t i = 0; i < parent->ChildCount(); ++i) active += parent->Child(i).ActiveSelf();
        return active;
    };
    EXPECT_EQ(banners(4), 1);
    EXPECT_EQ(banners(5), 0);
    GameManager& round = GameManager::Instance();
    int bets = 0;
    // A card counts for at most four bingos, so one with five would add 4.
    for (const bingo::Card& card : round.m_cardList) bets += std::min(card.GetBingoCount(), 4);
    // Without a bingo on the sixth card the sum could come out right while that card paid nothing.
    ASSERT_GE(round.m_cardList[5].GetBingoCount(), 1);
    SkipToRemedy();
    TapPath("GamePanel(Clone)/Remedy");
    // Each counted bingo pays 2 chips. With one bingo on each of the two cards the balance ends at
    // chips - 12 + 4, 8 below where it began.
    EXPECT_EQ(bingo::RecordManager::Instance().GetCashAsset().Chips(),
              chips - 12 + static_cast<uint64_t>(2 * bets));
}

TEST_F(RoundClockTest, ARoundLeftBeforeItsEndPaysNoBingoChips) {
    for (const bool throughOptions : {false, true}) {
        SCOPED_TRACE(throughOptions ? "the options' way to the lobby" : "the end button");
        if (runner) Quit();
        LaunchToLobby();
        const uint64_t chips = bingo::RecordManager::Instance().GetCashAsset().Chips();
        StartRound({1, 1, 2, {}});
        ASSERT_TRUE(RunUntilState(FSM_State::CS_STATE_OPERATION, 10));
        Panel()->CardView(0)->ForceClickCellToRandBingo("col0");
        runner->Wait(1.3);
        ASSERT_EQ(GameManager::Instance().m_cardList[0].GetBingoCount(), 1);
        if (throughOptions) {
            TapPath("GamePanel(Clone)/Options");
            runner->Wait(0.6);
            TapPath("Content/Main/Ways/Leave");
            TapPath("Content/Confirm/Leave");
        } else {
            TapPath("GamePanel(Clone)/End");
        }
        runner->Step();
        EXPECT_EQ(Panels(), std::vector<std::string>{"Lobby"});
        // Two cards at 1 chip each were staked. The bingo on card 0 would have added to this had
        // it been paid, so the exact figure shows that it was not.
        EXPECT_EQ(bingo::RecordManager::Instance().GetCashAsset().Chips(), chips - 2);
        // The tray's balls and the banner went back to the pool for the next round.
        const bingo::ObjectPool* pool = bingo::ObjectPool::Instance();
        EXPECT_GE(pool->Pool(bingo::SysDefine::PrefabName_Ball)->Count(), 1u);
        EXPECT_EQ(pool->Pool(bingo::SysDefine::PrefabName_BingoAnim)->Count(), 1u);
    }
}

TEST_F(RoundClockTest, AMissingCardViewAndMoreThanThreePagesLeaveTheRoundGoingOn) {
    LaunchToLobby();
    std::vector<std::string> errors;
    const uint64_t observer = rt::Log::AddObserver([&](rt::LogLevel level, std::string_view line) {
        if (level == rt::LogLevel::Error) errors.emplace_back(line);
    });
    // Seven cards would need four pages; one card slot has lost its view.
    StartRound({2, 2, 7, {}});
    Panel()->uiCardArray[1] = {};
    ASSERT_TRUE(RunUntilState(FSM_State::CS_STATE_OPERATION, 10));
    EXPECT_NE(std::find(errors.begin(), errors.end(), "error:cardPageNum > max,4"), errors.end());
    EXPECT_EQ(Panel()->CardPageNum(), 3);
    ASSERT_TRUE(WaitForBalls(3));
    // The bingo goes to the card whose view was emptied, so the round has to handle a result it
    // has no view to show on.
    GameManager::Instance().m_cardList[1].ForceGiveCellBingo(0, 0);
    SkipToRemedy();
    TapPath("GamePanel(Clone)/Remedy");
    EXPECT_EQ(Panels(), std::vector<std::string>{"Summary"});
    rt::Log::RemoveObserver(observer);
}

// A panel above the round that leaves at once, standing in for the options dialog.
class CoverPanel : public bingo::BasePanel {};

TEST_F(RoundClockTest, UnderAnotherPanelTheRoundFreezesAndGoesOnWhereItStopped) {
    LaunchToLobby();
    StartRound({1, 1, 1, {}});
    ASSERT_TRUE(RunUntilState(FSM_State::CS_STATE_OPERATION, 10));
    EXPECT_TRUE(WaitForBalls(2));

    runner->GetEngine().GetTemplates().Register("Prefabs/OptionPanel", "OptionPanel",
                                                [](rt::GameObject& root) {
                                                    root.Transform().StretchToParent();
                                                    root.AddComponent<CoverPanel>();
                                                });
    TapPath("GamePanel(Clone)/Options");
    EXPECT_EQ(Panels(), (std::vector<std::string>{"Game", "Option"}));
    const size_t drawn = GameManager::Instance().m_outBall.size();
    runner->Wait(5);
    EXPECT_EQ(GameManager::Instance().m_outBall.size(), drawn);
    bingo::UIManager::Instance().PopPanel();
    runner->Step();
    // Only one ball comes, however long the panel stayed: the five covered seconds are not caught
    // up.
    EXPECT_EQ(GameManager::Instance().m_outBall.size(), drawn + 1)
        << "the ball that was due comes on the first frame back";
}

TEST_F(RoundClockTest, TheDumpShowsTheRoundAndPathsThatATapDaubs) {
    StartAndReachDraw({1, 1, 2, {}});
    nlohmann::json round = runner->Dump()["round"];
    EXPECT_EQ(round["state"], "CS_STATE_OPERATION");
    EXPECT_EQ(round["stage"], 1);
    EXPECT_EQ(round["bet"], 1);
    EXPECT_EQ(round["ballsLeft"], 28);
    EXPECT_EQ(round["drawn"], nlohmann::json(GameManager::Instance().m_outBall));
    EXPECT_EQ(round["remedySeconds"], 45);
    EXPECT_EQ(round["page"], 0);
    ASSERT_EQ(round["cards"].size(), 2u);
    EXPECT_EQ(round["cards"][0]["cells"].size(), 25u);
    EXPECT_EQ(round["cards"][1]["locked"], false);
    // A program reads the drawn ball and taps the cell showing it.
    const int ball = round["drawn"][0];
    for (const auto& card : round["cards"]) {
        for (const auto& cell : card["cells"]) {
            // The loops read the snapshot taken before any tap; cells daubed by then are left
            // alone. Seeing the result takes a second dump.
            if (cell["number"] == ball && !cell["daubed"]) TapPath(cell["path"]);
        }
    }
    const nlohmann::json after = runner->Dump();
    for (const auto& card : after["round"]["cards"]) {
        for (const auto& cell : card["cells"]) {
            if (cell["number"] == ball) {
                EXPECT_TRUE(cell["daubed"]);
            }
        }
    }
    TapPath("GamePanel(Clone)/End");
    // The key itself is gone once the round is left, so a reader can tell by its presence whether
    // a round is on.
    EXPECT_FALSE(runner->Dump().contains("round"));
}

}  // namespace
}  // namespace roundtest
