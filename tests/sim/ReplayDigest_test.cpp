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
         "9498ae8051e28359/b818ac4268d80dcb"},
        {{"--seed", "2", "--rounds", "500", "--cards", "6"},
         "six",
         "70587e12825f5036/67ff0176e7f4d024"},
        {{"--seed", "3", "--rounds", "500", "--cards", "4", "--stage", "3"},
         "jackpot",
         "a8b3dfa13215aa1c/7f75988c77acecca"},
        {{"--seed", "4", "--rounds", "500", "--cards", "2", "--stage", "12"},
         "last",
         "82a1f17d3d6a51ff/46a8715f1a2b650b"},
        {{"--seed", "5", "--rounds", "500", "--cards", "6", "--bet", "5"},
         "mega",
         "e850e26c2c67d706/5462168d45c79d48"},
        {{"--seed", "6", "--rounds", "500", "--cards", "3", "--stage", "3", "--bet", "80"},
         "pieces",
         "7cc6a6c62ba381d0/cb7075643afe457f"},
        {{"--seed", "7", "--rounds", "300", "--cards", "6"},
         "six",
         "c1f3061b3633fcb8/67ee7bb2f6e2bc15"},
    };
    for (const auto& run : runs) {
        EXPECT_EQ(RunDigest(run.options, run.player), run.digest) << run.player;
    }
}

}  // namespace
}  // namespace enginetest
