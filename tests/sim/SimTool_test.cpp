/*
 * Checks the simulator's command line in-process: arguments go to SimTool::Run, and the exit code,
 * the two captured streams, the trace file and the player's stored preferences are compared with
 * each other. Run empties both streams first, so a test must read a summary before it starts the
 * next run. Player names a folder under the fixture's data folder; using the same name again
 * continues that player, and a new name starts a new one.
 */
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "bingo-sim/SimTool.h"
#include "support/EngineFixture.h"

namespace enginetest {
namespace {

using bingo::sim::SimTool;

class SimToolTest : public EngineFixture {
  protected:
    int Run(const std::vector<std::string>& args) {
        // Without emptying the streams, a message left by an earlier case could satisfy the search
        // for the current one, and two summaries would not parse as one JSON value.
        out_.str("");
        err_.str("");
        return SimTool::Run(args, out_, err_);
    }
    std::vector<nlohmann::json> TraceLines(const std::filesystem::path& file) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(file);
        // The trace holds one JSON value a line. A line that does not parse throws, which fails
        // the test instead of dropping a round.
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    std::string Player(const std::string& name) const { return (dataDir_ / name).string(); }

    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(SimToolTest, BadArgumentsExitWithTwoAndSayWhy) {
    // The numeric cases sit just outside their ranges, such as 0 and 7 for cards from 1 to 6, or 0
    // and 1025 for threads from 1 to 1024.
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--fast"}, "unknown option --fast"},
        {{"--cards", "7"}, "--cards needs a card count from 1 to 6"},
        {{"--cards", "0"}, "--cards needs a card count from 1 to 6"},
        {{"--rounds", "ten"}, "--rounds needs a whole number"},
        {{"--rounds"}, "--rounds needs a value"},
        {{"--stage", "13"}, "unknown stage 13"},
        {{"--stage", "3", "--bet", "15"}, "stage 3 does not offer the bet 15"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--players", "0"}, "--players needs a player count from 1 to 1000000"},
        {{"--jobs", "0"}, "--jobs needs a thread count from 1 to 1024"},
        {{"--jobs", "1025"}, "--jobs needs a thread count from 1 to 1024"},
        {{"--players", "2", "--trace", "t.jsonl"}, "--trace follows one player"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.args), SimTool::kBadArguments) << c.reason;
        // The reason only has to occur somewhere in the error text, so words around it may change
        // freely.
        EXPECT_NE(err_.str().find(c.reason), std::string::npos) << err_.str();
    }
    // Stage 12's default bet is not one of its bets: the first bet is played, as on the bet
    // screen.
    EXPECT_EQ(Run({"--rounds", "1", "--stage", "12", "--data-dir", Player("p12"), "--json"}),
              SimTool::kOk)
        << err_.str();
    // One round without --cards plays four cards, so 4 chips in all mean a bet of 1 a card.
    EXPECT_EQ(nlohmann::json::parse(out_.str())["chipsStaked"], 4);
    EXPECT_EQ(Run({"--help"}), SimTool::kOk);
    EXPECT_NE(out_.str().find("usage: bingo-sim"), std::string::npos);
}

TEST_F(SimToolTest, TraceAndSummaryDescribeEveryRound) {
    const auto trace = dataDir_ / "trace.jsonl";
    ASSERT_EQ(Run({"--rounds", "12", "--cards", "3", "--stage", "3", "--bet", "40", "--seed", "9",
                   "--data-dir", Player("p1"), "--trace", trace.string(), "--json"}),
              SimTool::kOk)
        << err_.str();
    const nlohmann::json summary = nlohmann::json::parse(out_.str());
    for (const char* member : {"rounds", "cards", "shareOfCardsWithBingo", "bingoCountDistribution",
                               "chipsStaked", "chipsPaid", "chipsBought", "coinsWon", "expWon",
                               "puzzlePieces", "warnings", "roundsPerSecond"}) {
        EXPECT_TRUE(summary.contains(member)) << member;
    }
    EXPECT_EQ(summary["rounds"], 12);
    // 12 rounds of 3 cards make 36 cards, and at 40 chips a card 1440 chips staked; the two
    // special rounds are staked like the others.
    EXPECT_EQ(summary["cards"], 36);
    EXPECT_EQ(summary["chipsStaked"], 12 * 3 * 40);

    const auto lines = TraceLines(trace);
    // Must stop the test on a mismatch, because lines.back() below needs at least one round.
    ASSERT_EQ(lines.size(), 12u);
    int bingoCards = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const nlohmann::json& round = lines[i];
        // Rounds are numbered from 1 in the trace while the index starts at 0.
        EXPECT_EQ(round["round"], i + 1);
        EXPECT_EQ(round["stage"], 3);
        EXPECT_EQ(round["bet"], 40);
        EXPECT_EQ(round["cardCount"], 3);
        ASSERT_EQ(round["cards"].size(), 3u);
        EXPECT_EQ(round["cards"][0].size(), 25u);
        // The plan may hold fewer balls than the round draws, but not more; the draw is always 29
        // here.
        EXPECT_LE(round["planned"].size(), 29u);
        EXPECT_EQ(round["drawn"].size(), 29u);
        // The first two rounds of a new player are the special ones.
        EXPECT_EQ(round["selected"].is_null(), i < 2) << i;
        EXPECT_EQ(round["plannedBingos"].size(), 3u);
        EXPECT_EQ(round["bingos"].size(), 3u);
        EXPECT_TRUE(round["warnings"].is_array());
        EXPECT_TRUE(round.contains("chipsPaid"));
        // Counts cards with at least one bingo, not the bingos: a card with two adds 1. That is
        // the figure the summary's share is made from, as bingoCards / 36.
        for (const auto& keys : round["bingos"]) bingoCards += keys.empty() ? 0 : 1;
    }
    // The two special rounds do not count towards playCards, which leaves 10 of the 12 rounds with
    // 3 cards each, so 30.
    EXPECT_EQ(lines.back()["playCards"], 10 * 3);
    EXPECT_NEAR(summary["shareOfCardsWithBingo"].get<double>(), bingoCards / 36.0, 1e-9);
}

TEST_F(SimToolTest, ThePlayerIsPaidAsTheSummaryPaysAndClimbsTheLadder) {
    const auto trace = dataDir_ / "trace.jsonl";
    ASSERT_EQ(Run({"--rounds", "12", "--cards", "3", "--stage", "3", "--bet", "40", "--seed", "9",
                   "--data-dir", Player("p1"), "--trace", trace.string(), "--json"}),
              SimTool::kOk)
        << err_.str();
    const nlohmann::json summary = nlohmann::json::parse(out_.str());
    int64_t pieces = 0;
    for (const auto& round : TraceLines(trace)) pieces += round["puzzlePieces"].get<int64_t>();
    // Guards the comparison below, which would also hold if both the trace and the summary
    // reported no pieces at all.
    EXPECT_GT(pieces, 0) << "two pieces a card at this bet";
    EXPECT_EQ(summary["puzzlePieces"], pieces);
    // Twelve rounds with experience: level 2 after 3, level 3 after 6 more.
    std::ifstream in(dataDir_ / "p1" / "prefs.json");
    const auto prefs = nlohmann::json::parse(in)["values"];
    // Of the 12 rounds, 3 go into level 2 and 6 into level 3; the remaining 3 are the progress
    // towards the next level checked below.
    EXPECT_EQ(prefs["Option_Level"]["int"], 3);
    EXPECT_EQ(prefs["Option_UpgradeProcess"]["int"], 3);
}

TEST_F(SimToolTest, SameSeedSameRoundsAndHistoryContinues) {
    const auto first = dataDir_ / "first.jsonl";
    const auto second = dataDir_ / "second.jsonl";
    ASSERT_EQ(
        Run({"--rounds", "5", "--seed", "3", "--data-dir", Player("a"), "--trace", first.string()}),
        SimTool::kOk);
    // Needs a folder of its own: in the first player's folder this run would continue that
    // history, without special rounds, and could not match the first trace.
    ASSERT_EQ(Run({"--rounds", "5", "--seed", "3", "--data-dir", Player("b"), "--trace",
                   second.string()}),
              SimTool::kOk);
    EXPECT_EQ(TraceLines(first), TraceLines(second));

    // The same player again: no special rounds, and the card count goes on.
    const auto later = dataDir_ / "later.jsonl";
    ASSERT_EQ(
        Run({"--rounds", "2", "--seed", "4", "--data-dir", Player("a"), "--trace", later.string()}),
        SimTool::kOk);
    const auto lines = TraceLines(later);
    EXPECT_FALSE(lines[0]["selected"].is_null());
    // The first run's 5 rounds left 3 that count after the two special ones; with these 2 that
    // makes 5 rounds of 4 cards, so 20.
    EXPECT_EQ(lines[1]["playCards"], (3 + 2) * 4);
}

}  // namespace
}  // namespace enginetest
