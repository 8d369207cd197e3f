// The real program killed around the moment a round's winnings are committed (when its summary
// opens), driven live through its standard input as a client would drive it: the dump names
// what can be tapped, the client taps the called numbers and the remedy's clock. A kill before
// that moment loses the round whole; a kill after it keeps the round whole, paid once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "e2e/LiveGame.h"

namespace {

namespace fs = std::filesystem;

using e2etest::LiveGame;
using e2etest::ReturningPlayer;
using e2etest::SavedWallet;

class SummaryKillTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("bingo-summary-kill-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ASSERT_TRUE(fs::exists(e2etest::ProgramPath())) << "build the bingo program first";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Plays the round, tapping every called number as it can be tapped, until the condition
    // holds; the last dump.
    static nlohmann::json PlayUntil(LiveGame& game,
                                    const std::function<bool(const nlohmann::json&)>& done) {
        nlohmann::json state = game.Dump();
        for (int turn = 0; turn < 600 && !done(state); ++turn) {
            if (state.contains("round")) {
                const auto& round = state["round"];
                const std::set<int> drawn = round["drawn"].get<std::set<int>>();
                const auto tappable = state["tappable"].get<std::set<std::string>>();
                for (const auto& card : round["cards"]) {
                    for (const auto& cell : card["cells"]) {
                        if (!cell["daubed"].get<bool>() && drawn.count(cell["number"].get<int>()) &&
                            tappable.count(cell["path"].get<std::string>())) {
                            game.Do("tap " + cell["path"].get<std::string>());
                        }
                    }
                }
            }
            game.Do("wait 0.5");
            state = game.Dump();
        }
        return state;
    }
    static bool InRemedy(const nlohmann::json& state) {
        return state.contains("round") && state["round"]["state"] == "CS_STATE_REMEDY";
    }

    // What the next start shows: its dump in the lobby.
    static nlohmann::json Restart(const fs::path& data) {
        LiveGame game(data);
        return game.WaitFor([](const nlohmann::json& s) { return LiveGame::Top(s) == "Lobby"; },
                            10);
    }

    fs::path dir_;
};

TEST_F(SummaryKillTest, AKillBeforeTheSummaryLosesTheRoundWholeAndAKillAfterItKeepsItOnce) {
    // Killed in the remedy: the stake is gone, nothing of the round is paid.
    const fs::path before = dir_ / "before";
    nlohmann::json atKill;
    {
        ReturningPlayer(before);
        LiveGame game(before);
        ASSERT_TRUE(game.StartARound());
        atKill = PlayUntil(game, InRemedy);
        ASSERT_TRUE(InRemedy(atKill));
        game.Kill();
    }
    const nlohmann::json again = Restart(before);
    EXPECT_EQ(again["wallet"]["Coin"], 5000);
    EXPECT_EQ(again["wallet"]["Chips"], 49) << "the stake of one chip";
    const auto lost = SavedWallet(before);
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->UpgradeProcess, 0);
    EXPECT_EQ(lost->Today_PlayRoundsOfBingo(), 0);

    // Killed while the summary shows the round: all of it was paid as the summary opened.
    const fs::path after = dir_ / "after";
    nlohmann::json summary;
    {
        ReturningPlayer(after);
        LiveGame game(after);
        ASSERT_TRUE(game.StartARound());
        nlohmann::json state = PlayUntil(game, InRemedy);
        ASSERT_TRUE(InRemedy(state));
        game.Do("tap Remedy");
        state = game.Dump();
        ASSERT_EQ(LiveGame::Top(state), "Summary");
        ASSERT_FALSE(state["summary"]["showOver"].get<bool>()) << "killed during the show";
        summary = state["summary"];
        game.Kill();
    }
    const int coins = summary["amounts"]["coin"];
    const int chips = summary["amounts"]["chips"];
    const auto kept = SavedWallet(after);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Coin(), 5000u + static_cast<uint64_t>(coins));
    EXPECT_EQ(kept->Chips(), 49u + static_cast<uint64_t>(chips));
    EXPECT_EQ(kept->UpgradeProcess, summary["amounts"]["exp"].get<int>() > 0 ? 1 : 0);
    EXPECT_EQ(kept->Today_PlayRoundsOfBingo(), 1);
    // The next start shows it once, and pays nothing again.
    const nlohmann::json restarted = Restart(after);
    EXPECT_EQ(restarted["wallet"]["Coin"], 5000 + coins);
    EXPECT_EQ(restarted["wallet"]["Chips"], 49 + chips);
    EXPECT_FALSE(restarted.contains("summary"));
}

}  // namespace
