// bingo-sim with several players on several threads: each player is independent, so a seeded
// run sums up the same whatever the number of threads, and each player plays exactly what a
// single player of its seed plays.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "bingo-sim/PlayerPool.h"
#include "bingo-sim/SimTool.h"
#include "runtime/core/PrefStore.h"
#include "support/EngineFixture.h"

namespace enginetest {
namespace {

using bingo::sim::PlayerPool;
using bingo::sim::SimTool;

// Runs the tool in-process and compares parsed summaries as whole JSON values, so a difference in
// any figure fails a test, not only in those named here.
class SimPlayersTest : public EngineFixture {
  protected:
    // The JSON summary of a run that must succeed, without its speed.
    nlohmann::json Summary(std::vector<std::string> args) {
        args.push_back("--json");
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(SimTool::Run(args, out, err), SimTool::kOk) << err.str();
        nlohmann::json summary = nlohmann::json::parse(out.str());
        // The speed comes from the clock and differs between two otherwise equal runs, which would
        // break the comparisons of whole summaries.
        summary.erase("roundsPerSecond");
        return summary;
    }
    // The stored value of an integer preference of a player's folder.
    int32_t StoredInt(const std::filesystem::path& folder, const std::string& key) {
        std::ifstream in(folder / "prefs.json");
        std::ostringstream text;
        text << in.rdbuf();
        std::string whyNot;
        const auto values = rt::PrefStore::Parse(text.str(), &whyNot);
        // Both an unreadable file and a missing key give -1. A key stored with another type is not
        // covered by this: std::get throws on it.
        if (!values || !values->contains(key)) return -1;
        return std::get<int32_t>(values->at(key));
    }
};

TEST_F(SimPlayersTest, ASeededRunSumsUpTheSameWhateverTheThreads) {
    const std::vector<std::string> run = {"--players", "5", "--rounds", "40",
                                          "--cards",   "3", "--seed",   "11"};
    // The reference run gives no --jobs; every threaded summary below must equal it in full.
    const nlohmann::json alone = Summary(run);
    EXPECT_EQ(alone["players"], 5);
    EXPECT_EQ(alone["rounds"], 5 * 40);
    // 5 players of 40 rounds with 3 cards at 2 chips each make 1200 chips.
    EXPECT_EQ(alone["chipsStaked"], 5 * 40 * 3 * 2) << "stage 1's default bet is 2";
    // Covers fewer threads than the five players, exactly as many, and more threads than there are
    // players to play.
    for (const char* jobs : {"2", "3", "5", "16"}) {
        std::vector<std::string> threaded = run;
        threaded.insert(threaded.end(), {"--jobs", jobs});
        EXPECT_EQ(Summary(threaded), alone) << jobs << " threads";
    }
}

TEST_F(SimPlayersTest, EachPlayerPlaysWhatASinglePlayerOfItsSeedPlays) {
    constexpr uint64_t kSeed = 3;
    // Index 0 must give back the run's own seed, so the first entry of singles is the plain run
    // with seed 3 and the group's first player has to repeat it.
    EXPECT_EQ(PlayerPool::PlayerSeed(kSeed, 0), kSeed) << "one player replays as it always did";
    std::vector<nlohmann::json> singles;
    for (int32_t player = 0; player < 4; ++player) {
        const uint64_t seed = PlayerPool::PlayerSeed(kSeed, player);
        singles.push_back(Summary({"--rounds", "30", "--seed", std::to_string(seed)}));
    }
    // An odd and an even group take both ways to a median: of three sorted values it is values[1],
    // of four it is the mean of values[1] and values[2].
    for (size_t players : {3u, 4u}) {
        SCOPED_TRACE(players);
        const nlohmann::json summary = Summary(
            {"--players", std::to_string(players), "--jobs", "2", "--rounds", "30", "--seed", "3"});
        int64_t rounds = 0;
        int64_t chipsPaid = 0;
        std::map<std::string, int64_t> cardsByLines;
        for (const char* figure : {"chipsBought", "coinsWon"}) {
            std::vector<double> values;
            for (size_t p = 0; p < players; ++p) values.push_back(singles[p][figure]);
            std::sort(values.begin(), values.end());
            const double median = players % 2 == 1
                                      ? values[players / 2]
                                      : (values[players / 2 - 1] + values[players / 2]) / 2;
            const nlohmann::json& spread = summary["perPlayer"][figure];
            EXPECT_EQ(spread["min"], values.front()) << figure;
            EXPECT_EQ(spread["median"], median) << figure;
            EXPECT_EQ(spread["max"], values.back()) << figure;
            // With equal players the minimum, median and maximum would agree whatever the tool
            // did, so the figures must really differ for the checks above to mean something.
            EXPECT_LT(values.front(), values.back()) << figure << ": the players differ";
        }
        // Totals are added up from the single runs, so a player left out, counted twice or played
        // with the wrong seed shows as a different sum.
        for (size_t p = 0; p < players; ++p) {
            rounds += singles[p]["rounds"].get<int64_t>();
            chipsPaid += singles[p]["chipsPaid"].get<int64_t>();
            for (const auto& [lines, count] : singles[p]["bingoCountDistribution"].items()) {
                // A key that one player lacks simply adds nothing, and operator[] starts a new key
                // at zero, so the merged map holds each key seen in at least one single run.
                cardsByLines[lines] += count.get<int64_t>();
            }
        }
        EXPECT_EQ(summary["rounds"], rounds);
        EXPECT_EQ(summary["chipsPaid"], chipsPaid);
        EXPECT_EQ(summary["bingoCountDistribution"], nlohmann::json(cardsByLines));
    }
}

TEST_F(SimPlayersTest, PlayersWithoutADataFolderWriteNoFile) {
    // Any file would land in the temporary folder or the working folder: both start empty.
    const std::filesystem::path temporary = dataDir_ / "tmp";
    const std::filesystem::path working = dataDir_ / "work";
    std::filesystem::create_directories(temporary);
    std::filesystem::create_directories(working);
    const char* oldTemporary = std::getenv("TMPDIR");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string keptTemporary = oldTemporary ? oldTemporary : "";
    const std::filesystem::path keptWorking = std::filesystem::current_path();
    // Both places are redirected before the run, so a file written by a relative path or through
    // TMPDIR would end up in one of the two empty folders.
    setenv("TMPDIR", temporary.c_str(), 1);
    std::filesystem::current_path(working);
    const nlohmann::json inMemory =
        Summary({"--players", "3", "--jobs", "3", "--rounds", "6", "--seed", "5"});
    // The process-wide settings are put back before the checks, so neither a failed check nor the
    // second run below works with the redirected folders.
    std::filesystem::current_path(keptWorking);
    if (oldTemporary) {
        setenv("TMPDIR", keptTemporary.c_str(), 1);
    } else {
        // A variable that was not set is removed again, since an empty TMPDIR is not the same as
        // none.
        unsetenv("TMPDIR");
    }
    EXPECT_TRUE(std::filesystem::is_empty(temporary));
    EXPECT_TRUE(std::filesystem::is_empty(working));

    // In memory or in new folders, new players play alike.
    EXPECT_EQ(Summary({"--players", "3", "--jobs", "3", "--rounds", "6", "--seed", "5",
                       "--data-dir", (dataDir_ / "kept").string()}),
              inMemory);
}

TEST_F(SimPlayersTest, EachPlayerContinuesInAFolderOfItsOwn) {
    const std::filesystem::path folder = dataDir_ / "players";
    // The second run uses the same folders with another number of threads: which thread plays a
    // player must not decide which folder it continues in.
    Summary({"--players", "3", "--jobs", "3", "--rounds", "4", "--data-dir", folder.string()});
    Summary({"--players", "3", "--jobs", "2", "--rounds", "2", "--data-dir", folder.string()});
    for (const char* player : {"player-1", "player-2", "player-3"}) {
        // Four cards a round from the third round on.
        EXPECT_EQ(StoredInt(folder / player, "Option_PlayCards"), (4 + 2 - 2) * 4) << player;
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / player / "Record/GameData.sav"));
    }
    // Folders are numbered from 1, so three players end at player-3. The name player-4 must still
    // be free here because a plain file takes it below.
    EXPECT_FALSE(std::filesystem::exists(folder / "player-4"));
    // Preferences belong to the players' own folders; one in the shared parent would mean that
    // players write to a common file.
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json"));

    // A player whose folder cannot be made stops the run with the reason.
    std::ofstream(folder / "player-4") << "not a folder";
    std::ostringstream out;
    std::ostringstream err;
    // The first three folders are usable and only the fourth player's is blocked, so one failing
    // player among four threads has to decide the result of the whole run.
    EXPECT_EQ(SimTool::Run(
                  {"--players", "4", "--jobs", "4", "--rounds", "1", "--data-dir", folder.string()},
                  out, err),
              SimTool::kCannotWrite);
    EXPECT_NE(err.str().find("cannot use the data folder " + (folder / "player-4").string()),
              std::string::npos)
        << err.str();
    // Nothing may be printed for the players that could have played: a failed run gives no partial
    // summary.
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace enginetest
