// The summary on the real game, headless: what a finished round pays and when it shows, the
// treasure boxes, the award screens one after another, and the ways out.
#include <gtest/gtest.h>

#include <set>

#include "engine/GameManager.h"
#include "platform/ads/Interstitials.h"
#include "record/IOHelper.h"
#include "record/RecordManager.h"
#include "round/SummaryFixture.h"
#include "round/SummaryPanel.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "shell/TopBar.h"
#include "shell/startup/SDKManager.h"

namespace roundtest {
namespace {

using bingo::GameManager;
using bingo::ObjectType;
using bingo::RecordManager;

// The reference is to the live record, so a test that sets keys or puzzle pieces through it
// changes what the summary will read. Take copies of the balances first, since the same call later
// gives the new ones.
bingo::CashAsset& Wallet() {
    return RecordManager::Instance().GetCashAsset();
}

// Reads and parses the save file anew, so it shows what was really written and not what memory
// holds. A file that can't be read and one without a wallet both give nullopt, so callers assert
// the result before using it.
std::optional<bingo::CashAsset> WalletOnDisk() {
    std::string whyNot;
    auto parsed = bingo::IOHelper::GetData(RecordManager::RecordPath_CashAsset().string(), &whyNot);
    if (!parsed || !parsed->wallet) return std::nullopt;
    return parsed->wallet;
}

// The names of the live objects whose path ends with the text.
size_t LiveObjects(const std::string& tail) {
    // Gives how many objects match, not their names; a tail that includes the parent, such as
    // "Card/BoxButton", narrows the match to that place.
    return rt::Engine::Current()->GetScene().FindByPathTail(tail).size();
}

TEST_F(SummaryTest, DoubledWinningsArePaidOnEntryInOneWriteAndLandKindByKindInTheTopBar) {
    const uint64_t coins = Wallet().Coin();
    const uint64_t chips = Wallet().Chips();
    FinishRound({.stage = 1, .exp = 20, .coin = 30, .chips = 7, .doubleXp = 1, .payout2x = 1});
    OpenSummary();
    // Paid and on disk before the first frame of the show.
    EXPECT_EQ(Wallet().Coin(), coins + 60);
    EXPECT_EQ(Wallet().Chips(), chips + 14);
    // One finished round moves the level progress on by one. The level tests below count on this
    // when they set the progress just short of a level.
    EXPECT_EQ(RecordManager::Instance().UpgradeProcess(), 1);
    const auto onDisk = WalletOnDisk();
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->Coin(), coins + 60);
    EXPECT_EQ(onDisk->UpgradeProcess, 1);
    EXPECT_EQ(onDisk->Today_PlayRoundsOfBingo(), 1);

    const nlohmann::json amounts = runner->Dump()["summary"]["amounts"];
    // With both powerups, 30 coins become 60 and 7 chips become 14, while 20 experience become 60:
    // three times, not four.
    EXPECT_EQ(amounts, (nlohmann::json{{"exp", 60}, {"coin", 60}, {"chips", 14}, {"puzzles", 0}}));
    // The amounts count up over a second...
    runner->Wait(0.5);
    const int32_t half = Summary()->Exp();
    // Half a second into the one-second count the value must lie strictly between the ends; the
    // exact number would depend on frame timing.
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 60);
    runner->Wait(0.6);
    EXPECT_EQ(Summary()->Coin(), 60);
    // ...while the top bar still shows the wallet as it was, until each kind lands.
    bingo::TopBar* bar = Summary()->GetTopBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Coin(), coins);
    EXPECT_EQ(bar->Chips(), chips);
    // The wallet was paid at the opening, so these waits follow only the bar's own figures. The
    // limits add up, as each wait starts where the last one ended.
    ASSERT_TRUE(RunUntil([&] { return bar->Coin() == coins + 60; }, 8.0));
    ASSERT_TRUE(RunUntil([&] { return bar->Chips() == chips + 14; }, 4.0));
    ASSERT_TRUE(RunUntil([this] { return Summary()->AnimOver(); }, 6.0));
    EXPECT_EQ(Summary()->Coin(), 0) << "the amounts count down as they fly";
    EXPECT_EQ(Wallet().Coin(), coins + 60) << "paid once";
}

TEST_F(SummaryTest, MoreThanTenOfAKindFlyTenIconsAndTheWordsOfThePowerupsRise) {
    FinishRound({.stage = 1, .exp = 3, .coin = 250, .chips = 4, .payout2x = 1});
    OpenSummary();
    // The same icon is found again on many checks while it flies, so a set of addresses counts
    // each one once. The pointers serve only as identities and are not followed later.
    std::set<const rt::GameObject*> coinIcons;
    bool rose = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (auto* icon :
                 rt::Engine::Current()->GetScene().FindByPathTail("FlyAwardIcon_Coin")) {
                coinIcons.insert(icon);
            }
            // Stays true once the text has been seen, so it need not still be there when the show
            // ends.
            rose = rose || LiveObjects("CoinHolder/RiseText(Clone)") > 0;
            return Summary()->AnimOver();
        },
        12.0));
    EXPECT_EQ(coinIcons.size(), 10u);
    EXPECT_TRUE(rose) << "\"2x payout\" rises at the coins";
    EXPECT_EQ(Summary()->GetTopBar()->Coin(), Wallet().Coin());
}

TEST_F(SummaryTest, LeavingAtOnceKeepsTheRoundPaidOnceAndGivesTheLevelItReached) {
    RecordManager& record = RecordManager::Instance();
    // The round adds one to this, and 3 is where level 2 is reached.
    record.SetUpgradeProcess(2);
    const uint64_t coins = Wallet().Coin();
    FinishRound({.stage = 3, .exp = 10, .coin = 40, .chips = 5});
    OpenSummary();
    runner->Step();
    // The handler is called one step after the opening, with the show barely begun, so neither the
    // pay nor the level may depend on the show reaching its end.
    Summary()->OnClickToLobby();
    runner->Wait(0.5);
    EXPECT_EQ(Panels(), std::vector<std::string>{"Lobby"});
    // The round's coins and the level's 500, each once.
    EXPECT_EQ(Wallet().Coin(), coins + 40 + 500);
    EXPECT_EQ(record.Level(), 2);
    EXPECT_EQ(runner->Dump()["awardQueue"], nlohmann::json::array({"Upgrade"}))
        << "its screen waits for the next summary";
    EXPECT_EQ(GameManager::Instance().StageIndex, 3);
    // Leaving clears the round's winnings but keeps its stage, which is still 3.
    EXPECT_EQ(GameManager::Instance().GotCoin(), 0);
}

TEST_F(SummaryTest, LevelUpsThatArriveTogetherShowOneAfterAnotherAndPayNothingMore) {
    RecordManager& record = RecordManager::Instance();
    // A level reached before (its screen still waiting), and the round brings the next.
    record.SetUpgradeProcess(3);
    // Reaches level 2 and queues its screen. It has to run before coinsBefore is read, or that
    // level's 500 coins would be counted with the round's.
    record.CheckUpgrageProcess();
    // The round makes this 6, which brings level 3; its 500 coins are the whole difference checked
    // below, as the round itself won none.
    record.SetUpgradeProcess(5);
    const uint64_t coinsBefore = Wallet().Coin();
    PlayShow({.stage = 1, .exp = 8});
    ASSERT_EQ(record.Level(), 3);
    const uint64_t coins = Wallet().Coin();
    EXPECT_EQ(coins, coinsBefore + 500);

    ASSERT_TRUE(RunUntil([this] { return Panels().back() == "Upgrade"; }, 1.0));
    runner->Wait(1.5);
    const nlohmann::json dump = runner->Dump();
    // A screen keeps its place in the queue while it is open, so the one on view is counted with
    // the one still waiting.
    EXPECT_EQ(dump["awardQueue"], nlohmann::json::array({"Upgrade", "Upgrade"}));
    Tap("Content/Collect");
    runner->Wait(0.3);
    EXPECT_EQ(Panels().back(), "Upgrade") << "the first screen slides out";
    ASSERT_TRUE(RunUntil([this] { return Panels().back() == "Summary"; }, 1.0));
    ASSERT_TRUE(RunUntil([this] { return Panels().back() == "Upgrade"; }, 0.2))
        << "the second opens a step after the first has gone";
    // The second closes itself after five seconds.
    ASSERT_TRUE(RunUntil([this] { return Panels().back() == "Summary"; }, 7.0));
    EXPECT_EQ(Wallet().Coin(), coins) << "the screens only show what was paid";
    runner->Step();
    EXPECT_EQ(runner->Dump()["awardQueue"], nlohmann::json::array());
}

TEST_F(SummaryTest, TheLastPuzzlePiecePaysOnceAndItsScreenFollowsTheShow) {
    // Eleven of the twelve pieces are held. The round brings two, but only piece 12 is new, so
    // newPieces has one entry.
    Wallet().PuzzleCardData[0] = "1,2,3,4,5,6,7,8,9,10,11";
    const uint64_t chips = Wallet().Chips();
    FinishRound({.stage = 1, .exp = 0, .puzzles = 2});
    OpenSummary();
    // The round won no chips itself, so all 6 come from the puzzle, paid at the opening although
    // its screen is queued only later in the show.
    EXPECT_EQ(Wallet().Chips(), chips + 6) << "stage 1's puzzle pays 6 chips";
    EXPECT_TRUE(Wallet().PuzzleCardAwardYet[0]);
    const nlohmann::json puzzle = runner->Dump()["summary"]["puzzle"];
    EXPECT_EQ(puzzle["newPieces"], nlohmann::json::array({12}));
    EXPECT_TRUE(puzzle["completed"].get<bool>());
    EXPECT_EQ(runner->Dump()["awardQueue"], nlohmann::json::array()) << "queued as it lands";
    ASSERT_TRUE(RunUntil([this] { return Summary()->AnimOver(); }, 8.0));
    ASSERT_TRUE(RunUntil([this] { return Panels().back() == "AwardPuzzles"; }, 1.0));
    runner->Wait(0.6);
    Tap("Content/Collect");
    ASSERT_TRUE(RunUntil([this] { return Panels().back() == "Summary"; }, 1.0));
    EXPECT_EQ(Wallet().Chips(), chips + 6);

    Summary()->OnClickContinue();
    PlayShow({.stage = 1, .exp = 1, .puzzles = 3});
    // The award screen had one second to appear after the first show; three seconds without it
    // show that none was queued this time.
    runner->Wait(3.0);
    EXPECT_EQ(Panels().back(), "Summary");
    EXPECT_EQ(Wallet().Chips(), chips + 6) << "a paid puzzle pays nothing again";
}

TEST_F(SummaryTest, BoxesAreOpenedWithOneKeyEachAndTheirPrizesArePaidWithTheKeys) {
    Wallet().SetKeys(5);
    const uint64_t coins = Wallet().Coin();
    const uint64_t chips = Wallet().Chips();
    PlayShow({.stage = 1, .exp = 1, .boxes = 2});
    EXPECT_EQ(runner->Dump()["summary"]["boxesWaiting"], 2);
    Tap("Card/BoxButton");
    EXPECT_EQ(Wallet().Keys(), 3u);
    // The round brought no coins or chips of its own, so the whole gain is prizes. Coins and chips
    // are added because each prize is random in kind; the least is two prizes of 2 chips, hence 4.
    const uint64_t won = (Wallet().Coin() - coins) + (Wallet().Chips() - chips);
    EXPECT_GE(won, 4u) << "two prizes of 100 to 300 coins or 2 to 3 chips";
    const auto onDisk = WalletOnDisk();
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->Keys(), 3u);
    // Compared as a sum with the wallet in memory: keys and prizes must reach the disk together,
    // before the prizes have been shown.
    EXPECT_EQ(onDisk->Coin() + onDisk->Chips(), Wallet().Coin() + Wallet().Chips());
    bool chestSound = false;
    for (const auto& sound : runner->Backend().RecordedAudio().Played()) {
        chestSound = chestSound || sound.clip == "open_chest";
    }
    EXPECT_TRUE(chestSound);

    // Leaving waits for the last prize to show: two boxes take up to about eight seconds, each
    // prize's flight lasting a random 0.5 to 1.6 s.
    Summary()->OnClickContinue();
    runner->Step();
    EXPECT_EQ(Panels(), std::vector<std::string>{"Summary"});
    // The limit is well above the eight seconds or so that two boxes can take, so a slow random
    // flight does not fail the test.
    ASSERT_TRUE(RunUntil([this] { return Panels().front() == "Lobby"; }, 15.0));
    EXPECT_EQ(Wallet().Keys(), 3u);
    EXPECT_EQ(Wallet().Coin() + Wallet().Chips(), coins + chips + won) << "paid once";
}

TEST_F(SummaryTest, WithoutEnoughKeysNothingIsTakenAndTheKeysShopIsAskedFor) {
    // Two keys for three boxes: it is all or nothing, so not even the two that could be paid for
    // are opened.
    Wallet().SetKeys(2);
    const uint64_t coins = Wallet().Coin();
    PlayShow({.stage = 1, .exp = 1, .boxes = 3});
    Tap("Card/BoxButton");
    runner->Wait(1.0);
    EXPECT_EQ(Panels().back(), "KeysShop");
    EXPECT_EQ(Wallet().Keys(), 2u);
    EXPECT_EQ(Wallet().Coin(), coins);
    Tap("KeysShopPanel(Clone)/Content/Close");
    runner->Wait(0.5);
    EXPECT_EQ(Panels().back(), "Summary");
    // The visit to the shop leaves all three boxes waiting; closing it without buying loses
    // nothing.
    EXPECT_EQ(runner->Dump()["summary"]["boxesWaiting"], 3);
    Tap("BoxCard/Return");
    runner->Step();
    EXPECT_FALSE(runner->Dump()["summary"]["boxOpening"].get<bool>());
    EXPECT_EQ(LiveObjects("Card/BoxButton"), 1u) << "the box can be tried again";
}

TEST_F(SummaryTest, ContinueOpensTheStagePlayedAndEverySecondContinueShowsAnAd) {
    int ads = 0;
    // Takes the place of the ad network: it counts the request and runs the step it is handed at
    // once, so the count can be checked straight after a tap.
    bingo::Interstitials::Instance().show = [&ads](bingo::Interstitials::Step onWillShow) {
        ++ads;
        onWillShow();
    };
    PlayShow({.stage = 5, .exp = 1, .coin = 10});
    Tap("Buttons/Continue");
    runner->Wait(0.6);
    // The front of the list is the bottom of the stack. The bet panel is pushed above the lobby,
    // so the log is what shows it was opened.
    EXPECT_EQ(Panels().front(), "Lobby");
    EXPECT_TRUE(Logged("PushPanel type:Bet"));
    EXPECT_EQ(GameManager::Instance().StageIndex, 5);
    EXPECT_EQ(ads, 0);

    PlayShow({.stage = 5, .exp = 1, .coin = 10});
    Tap("Buttons/Continue");
    // The count of continues carries over from one summary to the next: the first asked for no ad,
    // the second does.
    EXPECT_EQ(ads, 1);
    EXPECT_EQ(GameManager::Instance().StageIndex, 5);

    PlayShow({.stage = 2, .coin = 5});
    Tap("Buttons/Lobby");
    EXPECT_EQ(ads, 2) << "the way to the lobby always asks for an ad";
    EXPECT_EQ(bingo::SDKManager::Instance()->DoType, 2) << "the host's follow-up: the lobby";
    EXPECT_EQ(Panels(), std::vector<std::string>{"Lobby"});
    // The stage follows the round just played, 2 here after the two rounds on 5, on the way to the
    // lobby as well.
    EXPECT_EQ(GameManager::Instance().StageIndex, 2);
}

}  // namespace
}  // namespace roundtest
