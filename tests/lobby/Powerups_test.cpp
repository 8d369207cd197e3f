// The powerups screen: the two draws' odds, buying bags with coins, paging, the bag that goes
// into the round, the chips of the bet, going back, the help, and coming back from a shop.
#include <map>
#include <set>

#include "engine/GameManager.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyPanel.h"
#include "platform/ads/Interstitials.h"
#include "record/RecordManager.h"
#include "round/PowerupsItem.h"
#include "round/PowerupsPanel.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "shell/ComingScreens.h"
#include "shell/UIManager.h"
#include "support/ResetTest.h"
#include "tables/RandTools.h"

namespace {

using bingo::GameManager;
using bingo::ObjectType;
using bingo::PowerupsItem;
using bingo::PowerupsPanel;
using bingo::RecordManager;
using bingo::UIPanelType;
using lobbytest::LobbyTest;
using Names = std::vector<std::string>;

// B, R or S for each paper of a bag: basic, rare, super.
std::string Groups(const PowerupsPanel::PaperBag& bag) {
    // The letters follow type0, type1, type2, so the pattern also tests the order: a basic, a rare
    // and a super kind give "BRS", while the same three the other way round give "SRB".
    std::string groups;
    for (ObjectType kind : {bag.type0, bag.type1, bag.type2}) {
        // Super is asked before rare, and a kind that is neither counts as basic. None would count
        // as basic too, which is why Shares rules it out separately.
        groups += PowerupsItem::IsSuper(kind) ? 'S' : PowerupsItem::IsRare(kind) ? 'R' : 'B';
    }
    return groups;
}

// Tests the two draws by themselves, as plain functions without a lobby or a screen.
class PowerupsDrawTest : public testsupport::ResetTest {
  protected:
    // The share of each group pattern over many draws, and whether a bag repeated a kind.
    std::map<std::string, double> Shares(PowerupsPanel::PaperBag (*draw)()) {
        // A fixed seed gives the same sequence of bags on every run, so the measured shares do not
        // change from run to run.
        bingo::RandTools::UseSeed(7);
        std::map<std::string, double> shares;
        constexpr int kDraws = 4000;
        for (int i = 0; i < kDraws; ++i) {
            const PowerupsPanel::PaperBag bag = draw();
            const std::set<ObjectType> kinds{bag.type0, bag.type1, bag.type2};
            // A set keeps equal kinds once, so a bag with a repeated kind would leave two entries
            // or fewer.
            EXPECT_EQ(kinds.size(), 3u) << "no kind twice in a bag";
            EXPECT_EQ(kinds.count(ObjectType::None), 0u);
            // A pattern seen for the first time starts at 0. Each bag adds 1/4000, so 1200 bags of
            // one pattern come to a share of 0.3.
            shares[Groups(bag)] += 1.0 / kDraws;
        }
        return shares;
    }
};

TEST_F(PowerupsDrawTest, EachDrawGivesItsGroupsInOrderWithTheirOdds) {
    const std::map<std::string, double> normal{{"BBB", 0.3}, {"BBR", 0.3}, {"BRS", 0.4}};
    const std::map<std::string, double> vip{
        {"BRS", 0.3}, {"BBR", 0.3}, {"RRS", 0.2}, {"RRR", 0.1}, {"SSS", 0.1}};
    // Pairs each draw function with its own table of odds, so both go through the same checks.
    for (const auto& [draw, odds] : {std::pair{&PowerupsPanel::DrawFlashCard_StandData, normal},
                                     std::pair{&PowerupsPanel::DrawFlashCard_VIPData, vip}}) {
        const auto shares = Shares(draw);
        // With equally many patterns, and each expected one found below, no pattern outside the
        // table can have been drawn.
        ASSERT_EQ(shares.size(), odds.size());
        for (const auto& [groups, share] : odds) {
            ASSERT_TRUE(shares.count(groups)) << groups;
            // An expected 0.3 accepts from 0.27 to 0.33. Over 4000 draws the standard deviation of
            // a share is below 0.008, so chance alone hardly ever reaches that limit.
            EXPECT_NEAR(shares.at(groups), share, 0.03) << groups;
        }
    }
}

class PowerupsTest : public LobbyTest {
  protected:
    // The powerups screen after the bet screen of stage 1, with the help closed.
    PowerupsPanel& Open() {
        if (!bingo::IsPanelReady(UIPanelType::Game)) RegisterStandIn(UIPanelType::Game);
        // Empties the stack first, so Open can be called twice in one test. A panel reference from
        // an earlier call is dead after this.
        ReopenLobby(3);
        TapPath("Stage_1");
        TapPath("Panel/Go");
        runner->Step();
        // The help comes by itself on the first visit and covers the buttons. It is closed here if
        // it is up, with a wait on each side for its movement.
        if (Find<PowerupsPanel>()->uiTransHelp.Get()->ActiveSelf()) {
            runner->Wait(0.6);
            TapPath("HelpInfo/Content/GotIt");
            runner->Wait(0.6);
        }
        // Drops the sounds of the way here, so a test that reads the effects next gets its own
        // taps and no others.
        TakeEffects();
        return *Find<PowerupsPanel>();
    }
    void Buy(const char* bag) {
        TapPath(std::string("PowerupsPanel(Clone)/") + bag);
        // Long enough for a purchase with papers already on the table, which have to leave first.
        // The papers of a first bag are done sooner.
        runner->Wait(2.7);  // slide out, slide in, turn
    }
    bingo::CashAsset& Wallet() { return RecordManager::Instance().GetCashAsset(); }
    static std::vector<ObjectType> Shown(const PowerupsPanel& panel) {
        std::vector<ObjectType> kinds;
        for (const auto& paper : panel.ShownPapers()) kinds.push_back(paper->Content());
        return kinds;
    }
    // Gives the kinds in the order in which Shown lists the papers and the round keeps its
    // powerups, so the three can be compared directly.
    static std::vector<ObjectType> Kinds(const PowerupsPanel::PaperBag& bag) {
        return {bag.type0, bag.type1, bag.type2};
    }
};

// Follows the coins through two purchases: 5000 less 500 for the normal bag is 4500, and less 3000
// for the VIP bag is 1500.
TEST_F(PowerupsTest, ABagTakesItsCoinsAndItsPapersTurnOverShowingTheirKinds) {
    LaunchToLobby();
    PowerupsPanel& panel = Open();
    Wallet().SetCoin(5000);
    TapPath("PowerupsPanel(Clone)/Normal");
    // Read straight after the tap: the coins go at once and do not wait for the papers to turn.
    EXPECT_EQ(Wallet().Coin(), 4500u);
    EXPECT_EQ(TakeEffects(), (Names{"click", "card_flip"}));
    EXPECT_TRUE(panel.Locked());
    runner->Wait(0.4);
    // Falls 0.4 s into the turning, while the panel is locked, so the tap must neither take coins
    // nor add a bag.
    TapPath("PowerupsPanel(Clone)/VIP");
    EXPECT_EQ(Wallet().Coin(), 4500u) << "nothing is bought while the papers turn";
    runner->Wait(0.7);
    EXPECT_FALSE(panel.Locked());
    ASSERT_EQ(panel.PaperBags().size(), 1u);
    EXPECT_EQ(Shown(panel), Kinds(panel.PaperBags()[0]));
    for (const auto& paper : panel.ShownPapers()) {
        // The marks are compared for every paper, so a basic one must show neither and a rare one
        // must not carry the mark of a super one.
        EXPECT_EQ(paper->uiGmObjRare.Get()->ActiveSelf(), PowerupsItem::IsRare(paper->Content()));
        EXPECT_EQ(paper->uiGmObjSuper.Get()->ActiveSelf(), PowerupsItem::IsSuper(paper->Content()));
    }

    Buy("VIP");
    EXPECT_EQ(Wallet().Coin(), 1500u);
    ASSERT_EQ(panel.PaperBags().size(), 2u);
    // The index counts from 0 and moves to the bag just bought, so the second bag is 1.
    EXPECT_EQ(panel.CurrentPaperBagIndex(), 1);
    EXPECT_EQ(Shown(panel), Kinds(panel.PaperBags()[1]));
}

TEST_F(PowerupsTest, AFirstVipBagTurnsWithoutTheFlipSound) {
    LaunchToLobby();
    Open();
    TapPath("PowerupsPanel(Clone)/VIP");
    // The normal bag in the test above makes click and card_flip at the same point; the VIP bag
    // makes the click alone.
    EXPECT_EQ(TakeEffects(), Names{"click"});
}

TEST_F(PowerupsTest, WithoutEnoughCoinsNothingIsBoughtAndTheCoinShopOpens) {
    LaunchToLobby();
    PowerupsPanel& panel = Open();
    // One coin short of the price of 500, the closest balance that must be refused.
    Wallet().SetCoin(499);
    TapPath("PowerupsPanel(Clone)/Normal");
    // The shop lies on top of the powerups screen, which stays on the stack so that the player can
    // return to it.
    EXPECT_EQ(Panels(), (Names{"Lobby", "Bet", "Powerups", "CoinShop"}));
    EXPECT_EQ(Wallet().Coin(), 499u);
    EXPECT_TRUE(panel.PaperBags().empty());
}

TEST_F(PowerupsTest, TheArrowsPageThroughTheBagsAndTheOneOnShowGoesIntoTheRound) {
    LaunchToLobby();
    PowerupsPanel& panel = Open();
    // After three purchases the last bag is on show at index 2. The taps below then go to 1, to 0
    // and back to 1, and so meet both ends of the list.
    for (int i = 0; i < 3; ++i) Buy("Normal");
    ASSERT_EQ(panel.PaperBags().size(), 3u);
    EXPECT_TRUE(panel.uiBtnPrev->IsInteractable());
    EXPECT_FALSE(panel.uiBtnNext->IsInteractable());

    TapPath("PowerupsPanel(Clone)/Prev");
    EXPECT_EQ(panel.CurrentPaperBagIndex(), 1) << "the index changes at once";
    // The index is already new, but the papers still have to change places; their kinds can be
    // compared once that is over.
    runner->Wait(0.85);
    EXPECT_EQ(Shown(panel), Kinds(panel.PaperBags()[1]));
    EXPECT_TRUE(panel.uiBtnNext->IsInteractable());
    TapPath("PowerupsPanel(Clone)/Prev");
    runner->Wait(0.85);
    EXPECT_FALSE(panel.uiBtnPrev->IsInteractable());
    TapPath("PowerupsPanel(Clone)/Next");
    runner->Wait(0.85);

    // The middle bag is neither the first nor the last one bought, so the round can match it only
    // by taking the bag on show. It is copied now because Play removes the screen.
    const std::vector<ObjectType> chosen = Kinds(panel.PaperBags()[1]);
    const uint64_t chips = Wallet().Chips();
    // Read before Play together with the chips, so both sides of the subtraction come from before
    // the round starts.
    const int32_t need = GameManager::Instance().BetNeedChips;
    TapPath("PowerupsPanel(Clone)/Play");
    EXPECT_EQ(Panels(), Names{"Game"});
    EXPECT_EQ(Wallet().Chips(), chips - static_cast<uint64_t>(need));
    EXPECT_EQ(GameManager::Instance().m_powerups, chosen);
}

TEST_F(PowerupsTest, ARoundWithoutABagHasNoPowerupsAndAsksForItsEndsInterstitial) {
    LaunchToLobby();
    Open();
    int loads = 0;
    // Set after Open, so that loads asked for on the way here are not counted. The count of 1 then
    // belongs to the tap on Play.
    bingo::Interstitials::Instance().load = [&loads] { ++loads; };
    TapPath("PowerupsPanel(Clone)/Play");
    EXPECT_EQ(Panels(), Names{"Game"});
    EXPECT_TRUE(GameManager::Instance().m_powerups.empty());
    EXPECT_EQ(loads, 1);
}

TEST_F(PowerupsTest, WithoutEnoughChipsTheRoundDoesNotStartAndTheChipShopOpens) {
    LaunchToLobby();
    Open();
    // Too few for the bet. The chips must stay at 3, since a refused start takes no part of them.
    Wallet().SetChips(3);
    TapPath("PowerupsPanel(Clone)/Play");
    EXPECT_EQ(Panels(), (Names{"Lobby", "Bet", "Powerups", "ChipsShop"}));
    EXPECT_EQ(Wallet().Chips(), 3u);
}

TEST_F(PowerupsTest, GoingBackAfterBuyingAsksFirstAndCancellingKeepsTheBags) {
    LaunchToLobby();
    Open();
    // The lobby has a TopBar(Clone) of its own; the longer path names the one inside this panel.
    TapPath("PowerupsPanel(Clone)/TopBarHolder/TopBar(Clone)/Content/Back");
    EXPECT_EQ(Panels(), (Names{"Lobby", "Bet"})) << "nothing bought: straight back";

    // A second visit with a new panel. The one left above took its empty list of bags with it.
    PowerupsPanel& panel = Open();
    Buy("Normal");
    TapPath("PowerupsPanel(Clone)/TopBarHolder/TopBar(Clone)/Content/Back");
    runner->Wait(0.55);
    EXPECT_TRUE(panel.uiTransWarning.Get()->ActiveSelf());
    TapPath("Warning/Content/Cancel");
    runner->Wait(0.55);
    EXPECT_FALSE(panel.uiTransWarning.Get()->ActiveSelf());
    EXPECT_EQ(panel.PaperBags().size(), 1u);

    // Taken after the purchase, so an equal balance at the end means that leaving gives nothing
    // back.
    const uint64_t coins = Wallet().Coin();
    TapPath("PowerupsPanel(Clone)/TopBarHolder/TopBar(Clone)/Content/Back");
    runner->Wait(0.55);
    TapPath("Warning/Content/Continue");
    EXPECT_EQ(Panels(), (Names{"Lobby", "Bet"}));
    EXPECT_EQ(Wallet().Coin(), coins) << "the coins stay spent";
}

TEST_F(PowerupsTest, TheHelpOpensByItselfOnlyOnTheFirstVisitEver) {
    LaunchToLobby();
    // Walks the way by hand instead of calling Open, which would close the help before it could be
    // looked at.
    ReopenLobby(3);
    TapPath("Stage_1");
    TapPath("Panel/Go");
    runner->Step();
    PowerupsPanel* first = Find<PowerupsPanel>();
    EXPECT_TRUE(first->uiTransHelp.Get()->ActiveSelf());
    // Already set while the help is still open: showing it counts as the visit, not closing it.
    // The stored value below makes that last beyond this run.
    EXPECT_TRUE(RecordManager::Instance().OpenPoweroutsUIYet());
    EXPECT_EQ(rt::Prefs().GetInt("Option_OpenPoweroutsUIYet", 0), 1);

    PowerupsPanel& second = Open();
    EXPECT_FALSE(second.uiTransHelp.Get()->ActiveSelf());
    TapPath("PowerupsPanel(Clone)/Help");
    runner->Wait(0.6);
    EXPECT_TRUE(second.uiTransHelp.Get()->ActiveSelf());
}

TEST_F(PowerupsTest, ComingBackFromAShopResumesTheSameScreenWithItsBags) {
    LaunchToLobby();
    PowerupsPanel& panel = Open();
    Buy("Normal");
    // With no chips Play leads to the shop, which covers the screen without ending it.
    Wallet().SetChips(0);
    TapPath("PowerupsPanel(Clone)/Play");
    EXPECT_EQ(Panels(), (Names{"Lobby", "Bet", "Powerups", "ChipsShop"}));
    // The pointer is used again after the shop has closed, which works because the same panel
    // object lives on underneath.
    auto* group = panel.GetGameObject().GetComponent<rt::CanvasGroup>();
    runner->Step();
    EXPECT_EQ(group->Alpha(), 0) << "hidden under the shop";

    runner->Wait(0.4);  // the shop grows in
    TapPath("ChipsShopPanel(Clone)/Content/Close");
    runner->Wait(0.4);  // and shrinks away
    // Compares addresses: a panel built anew would have lost its bags and failed here.
    EXPECT_EQ(Find<PowerupsPanel>(), &panel);
    EXPECT_EQ(panel.PaperBags().size(), 1u);
    EXPECT_EQ(group->Alpha(), 1);
    // Being visible again is not enough; the panel must also take taps once the shop has gone.
    EXPECT_TRUE(CanTap("PowerupsPanel(Clone)/Play"));
}

}  // namespace
