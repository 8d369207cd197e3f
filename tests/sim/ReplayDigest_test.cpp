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
         "a021792c5b0bad47/c30658a293f3bf31"},
        {{"--seed", "2", "--rounds", "500", "--cards", "6"},
         "six",
         "ba1d1dc0479bdc34/92740f5322569000"},
        {{"--seed", "3", "--rounds", "500", "--cards", "4", "--stage", "3"},
         "jackpot",
         "1149db5e1b3befe4/55e85f2b9ec9166f"},
        {{"--seed", "4", "--rounds", "500", "--cards", "2", "--stage", "12"},
         "last",
         "c4db6ef9e2cc7bb7/86d7b4e6517b5225"},
        {{"--seed", "5", "--rounds", "500", "--cards", "6", "--bet", "5"},
         "mega",
         "557671e3253a2433/556d3f14a95864ad"},
        {{"--seed", "6", "--rounds", "500", "--cards", "3", "--stage", "3", "--bet", "80"},
         "pieces",
         "f9c759632ea5802c/a3e14894e3fb9ad2"},
        {{"--seed", "7", "--rounds", "300", "--cards", "6"},
         "six",
         "59b59cd70d7a7b3b/a4a0ec93ffa5e40f"},
    };
    for (const auto& run : runs) {
        EXPECT_EQ(RunDigest(run.options, run.player), run.digest) << run.player;
    }
}

}  // namespace
}  // namespace enginetest
