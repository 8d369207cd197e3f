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
         "0904cdd3fe8a256e/b8b492c64d2e3146"},
        {{"--seed", "2", "--rounds", "500", "--cards", "6"},
         "six",
         "f6ea2b14e03ab65c/2e8989d6c73f8d07"},
        {{"--seed", "3", "--rounds", "500", "--cards", "4", "--stage", "3"},
         "jackpot",
         "bb23086c54ae313a/019c872f673badb5"},
        {{"--seed", "4", "--rounds", "500", "--cards", "2", "--stage", "12"},
         "last",
         "00cf4a5dd8db8537/9ba6565d92be6b99"},
        {{"--seed", "5", "--rounds", "500", "--cards", "6", "--bet", "5"},
         "mega",
         "9943cfa662397740/b39d5abddd96d622"},
        {{"--seed", "6", "--rounds", "500", "--cards", "3", "--stage", "3", "--bet", "80"},
         "pieces",
         "b8c41a5a04df2540/58a4d3a10f476ce3"},
        {{"--seed", "7", "--rounds", "300", "--cards", "6"},
         "six",
         "8cd822916f6d23a7/33aa1bda033a9f14"},
    };
    for (const auto& run : runs) {
        EXPECT_EQ(RunDigest(run.options, run.player), run.digest) << run.player;
    }
}

}  // namespace
}  // namespace enginetest
