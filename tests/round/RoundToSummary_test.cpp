// A played round handed to its summary: the seeded round played on screen and the same round
// simulated pay the same, the summary's payment reaches the save file, and a jackpot won in the
// round shows above it while the round waits.
#include <gtest/gtest.h>

#include "engine/GameManager.h"
#include "record/IOHelper.h"
#include "record/RecordManager.h"
#include "record/TimeManager.h"
#include "record/UT_HelperRules.h"
#include "round/GamePanel.h"
#include "round/LC_Card.h"
#include "round/LC_Cell.h"
#include "round/RoundFixture.h"
#include "round/SummaryPanel.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Registry.h"
#include "shell/UIManager.h"
#include "sim/RoundSimulator.h"
#include "tables/CSVManager.h"
#include "tables/RandTools.h"

namespace roundtest {
namespace {

using bingo::FSM_State;
using bingo::GameManager;
using bingo::RecordManager;

// What a round leaves in the record, to compare a played round with a simulated one. Which
// pieces a round brings is drawn from the stream the cells' flights also draw from, so only
// their number is the same.
struct Outcome {
    uint64_t coins = 0, chips = 0, keys = 0;
    int32_t level = 0, rounds = 0, pieces = 0;

    static Outcome Now(int32_t stage) {
        const RecordManager& record = RecordManager::Instance();
        const bingo::CashAsset& wallet = record.GetCashAsset();
        return {wallet.Coin(),
                wallet.Chips(),
                wallet.Keys(),
                record.Level(),
                record.UpgradeProcess(),
                bingo::UT_HelperRules::CountPuzzlePieces(wallet.GetPuzzleCardData(stage - 1))};
    }
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* out) {
    *out << "coins " << o.coins << ", chips " << o.chips << ", keys " << o.keys << ", level "
         << o.level << " (" << o.rounds << " rounds), " << o.pieces << " pieces";
}

class RoundToSummaryTest : public RoundTest {
  protected:
    // Plays the started round as a player does: each called number tapped as it comes, the
    // remaining pages looked at in the remedy, then the remedy's clock tapped.
    void PlayToTheSummary() {
        ASSERT_TRUE(RunUntilState(FSM_State::CS_STATE_OPERATION, 10));
        TapThroughTheDraw();
        ASSERT_EQ(State(), FSM_State::CS_STATE_REMEDY);
        TapCalledNumbersOnPage();
        TapPath("GamePanel(Clone)/Remedy");
        ASSERT_EQ(Panels(), std::vector<std::string>{"Summary"});
    }
    bingo::SummaryPanel* Summary() const {
        return dynamic_cast<bingo::SummaryPanel*>(
            bingo::UIManager::Instance().FindPanel(bingo::UIPanelType::Summary));
    }
};

TEST_F(RoundToSummaryTest, ASeededRoundPlayedOnScreenPaysAsTheSimulatorPaysItAndReachesTheDisk) {
    constexpr uint64_t kSeed = 611;
    // Stage 2 at a bet of 3 puts one puzzle piece on each card, as the bet screen sets it.
    const bingo::RoundSimulator::Choice choice{2, 3, 2};
    LaunchToLobby();
    ASSERT_EQ(bingo::CSVManager::StageEntry(2)->kPuzzlePerCard(), "0,1,2,3,4");
    // The jackpot pools stand still, as they do in the simulator: their restarts draw from
    // the engine's random stream, which the round's plan reads too.
    bingo::TimeManager::Instance()->SetTicking(false);
    bingo::RandTools::UseSeed(kSeed);
    StartRound({choice.stage, choice.bet, choice.cards, {}});
    GameManager::Instance().JigsawNum = 1;
    PlayToTheSummary();
    const nlohmann::json paid = runner->Dump()["summary"]["amounts"];
    EXPECT_GT(paid["exp"].get<int>(), 0);
    EXPECT_GT(paid["puzzles"].get<int>(), 0) << "the cards held pieces";
    ASSERT_TRUE(RunUntil([this] { return Summary()->AnimOver(); }, 15.0));
    TapPath("Buttons/Lobby");
    runner->Step();
    ASSERT_EQ(Panels(), std::vector<std::string>{"Lobby"});
    const Outcome played = Outcome::Now(choice.stage);
    EXPECT_EQ(played.rounds, 1);
    EXPECT_EQ(played.pieces, paid["puzzles"].get<int>());
    const std::string pieces = RecordManager::Instance().GetCashAsset().GetPuzzleCardData(1);

    // The save file holds the same, level ladder included.
    std::string whyNot;
    const auto onDisk =
        bingo::IOHelper::GetData(RecordManager::RecordPath_CashAsset().string(), &whyNot);
    ASSERT_TRUE(onDisk && onDisk->wallet) << whyNot;
    EXPECT_EQ(onDisk->wallet->Coin(), played.coins);
    EXPECT_EQ(onDisk->wallet->Chips(), played.chips);
    EXPECT_EQ(onDisk->wallet->GetPuzzleCardData(1), pieces);
    EXPECT_EQ(onDisk->wallet->UpgradeProcess, played.rounds);
    Quit();

    // The same new player's same round, simulated.
    rt::Log::SetSink([](rt::LogLevel, std::string_view) {});
    const std::filesystem::path simulated = dataDir / "simulated";
    std::filesystem::create_directories(simulated);
    rt::Data().path = simulated;
    rt::Prefs().Open(simulated / "Preferences.json");
    bingo::CSVManager::Instance().Init();
    RecordManager& record = RecordManager::Instance();
    record.Init();
    record.ReadConfig();
    record.ReadRecord();
    bingo::RandTools::UseSeed(kSeed);
    bingo::RoundSimulator::Choice valid = choice;
    ASSERT_EQ(bingo::RoundSimulator::Validate(valid), "");
    bingo::RoundSimulator::Result result;
    bingo::RoundSimulator(valid).PlayRound(false, result);
    EXPECT_EQ(result.expWon, paid["exp"].get<int>());
    EXPECT_EQ(result.coinsWon, paid["coin"].get<int>());
    EXPECT_EQ(result.chipsPaid, paid["chips"].get<int>());
    EXPECT_EQ(result.puzzlePieces, paid["puzzles"].get<int>());
    EXPECT_EQ(Outcome::Now(choice.stage), played);
}

TEST_F(RoundToSummaryTest, AJackpotWonInTheRoundShowsAboveItWhileTheRoundWaits) {
    LaunchToLobby();
    bingo::CashAsset& wallet = RecordManager::Instance().GetCashAsset();
    // Stage 3 is a jackpot stage; its pool grows from 2345 chips.
    wallet.jackpotCurrentAward[2] = 2345;
    wallet.jackpotCountDownCounter[2] = 500;
    StartRound({3, 10, 1, {}});
    ASSERT_TRUE(RunUntilState(FSM_State::CS_STATE_OPERATION, 10));
    const uint64_t chips = wallet.Chips();
    const uint64_t pool = wallet.jackpotCurrentAward[2];
    ASSERT_GE(pool, 2345u);
    // Every cell of the card daubed: all thirteen lines, the jackpot's condition.
    bingo::LC_Card* card = Panel()->CardView(0);
    ASSERT_NE(card, nullptr);
    for (int32_t position = 0; position < bingo::LC_Card::kCellCount; ++position) {
        if (bingo::LC_Cell* cell = card->CellAt(position)) cell->OnForceClick();
    }
    ASSERT_TRUE(RunUntil([this] { return Panels().back() == "AwardJackpot"; }, 1.0));
    EXPECT_EQ(Panels(), (std::vector<std::string>{"Game", "AwardJackpot"}));
    EXPECT_EQ(wallet.Chips(), chips + pool);
    std::string whyNot;
    const auto onDisk =
        bingo::IOHelper::GetData(RecordManager::RecordPath_CashAsset().string(), &whyNot);
    ASSERT_TRUE(onDisk && onDisk->wallet) << whyNot;
    EXPECT_EQ(onDisk->wallet->Chips(), chips + pool) << "the jackpot is on disk at once";

    // The round waits under the screen: no ball comes until it has gone.
    const size_t drawn = GameManager::Instance().m_outBall.size();
    runner->Wait(3.0);
    EXPECT_EQ(GameManager::Instance().m_outBall.size(), drawn);
    EXPECT_EQ(runner->Dump()["round"]["state"], "CS_STATE_OPERATION");
    TapPath("Content/Collect");
    ASSERT_TRUE(RunUntil([this] { return Panels().back() == "Game"; }, 1.0));
    EXPECT_TRUE(WaitForBalls(1)) << "the round goes on";
    EXPECT_EQ(wallet.Chips(), chips + pool) << "the screen paid nothing itself";
}

}  // namespace
}  // namespace roundtest
