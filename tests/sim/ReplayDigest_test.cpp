// Seeded simulator runs must replay exactly: the same cards, planned and drawn balls, bingos,
// counters and warnings, round after round. Each run's trace and summary (without its speed)
// are reduced to a digest and compared with the digest recorded when the engine was known to
// be right. A faster engine must leave every digest as it is; only a deliberate change of the
// game's rules may record new ones.
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <sstream>

#include <nlohmann/json.hpp>

#include "bingo-sim/SimTool.h"
#include "support/EngineFixture.h"

namespace enginetest {
namespace {

using bingo::sim::SimTool;

// FNV-1a over the bytes: enough to tell two replays apart.
std::string Digest(const std::string& bytes) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    }
    std::ostringstream text;
    text << std::hex << std::setw(16) << std::setfill('0') << hash;
    return text.str();
}

class ReplayDigestTest : public EngineFixture {
  protected:
    // Runs the simulator and returns the digest of its trace and of its summary.
    std::string RunDigest(const std::vector<std::string>& options, const std::string& player) {
        const std::filesystem::path trace = dataDir_ / (player + ".jsonl");
        std::vector<std::string> args = options;
        args.insert(args.end(), {"--data-dir", (dataDir_ / player).string(), "--trace",
                                 trace.string(), "--json"});
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(SimTool::Run(args, out, err), SimTool::kOk) << err.str();
        nlohmann::ordered_json summary = nlohmann::ordered_json::parse(out.str());
        summary.erase("roundsPerSecond");
        std::ifstream in(trace, std::ios::binary);
        std::ostringstream traceText;
        traceText << in.rdbuf();
        return Digest(traceText.str()) + "/" + Digest(summary.dump());
    }
};

TEST_F(ReplayDigestTest, SeededRunsReplayTheRecordedRounds) {
    // A new player each (the two special rounds first), then one player continued.
    const struct {
        std::vector<std::string> options;
        const char* player;
        const char* digest;
    } runs[] = {
        {{"--seed", "1", "--rounds", "500", "--cards", "1"},
         "one",
         "ac55dbd830733038/ee9a2f14b54f86fa"},
        {{"--seed", "2", "--rounds", "500", "--cards", "6"},
         "six",
         "778d6f86479a8f45/f3dcacfa74232575"},
        {{"--seed", "3", "--rounds", "500", "--cards", "4", "--stage", "3"},
         "jackpot",
         "87add60ac96cc6b8/c685028ab26cf4b4"},
        {{"--seed", "4", "--rounds", "500", "--cards", "2", "--stage", "12"},
         "last",
         "026cd604dd989623/209ce5ddb0db7fae"},
        {{"--seed", "5", "--rounds", "500", "--cards", "6", "--bet", "5"},
         "mega",
         "d3183756b8cd6ac0/fc57014d65cec5c0"},
        {{"--seed", "6", "--rounds", "500", "--cards", "3", "--stage", "3", "--bet", "80"},
         "pieces",
         "04f84809104b2df4/139db73ad0fc7e00"},
        {{"--seed", "7", "--rounds", "300", "--cards", "6"},
         "six",
         "c87d8d74a8a46303/043a98466e2e7f00"},
    };
    for (const auto& run : runs) {
        EXPECT_EQ(RunDigest(run.options, run.player), run.digest) << run.player;
    }
}

}  // namespace
}  // namespace enginetest
