// Replays every input the fuzzers of the bridge's parsers have kept (fuzz/corpus/<target>/), so
// the normal build re-checks each of them on every run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/PlatformFuzzTargets.h"
#include "support/ResetTest.h"

namespace {

struct Corpus {
    std::string name;
    std::function<void(const uint8_t*, size_t)> target;
};

class FuzzCorpusReplay : public testsupport::ResetTest,
                         public ::testing::WithParamInterface<Corpus> {};

TEST_P(FuzzCorpusReplay, EveryKeptInputRunsCleanly) {
    const std::filesystem::path folder =
        std::filesystem::path(BINGO_SOURCE_DIR) / "fuzz" / "corpus" / GetParam().name;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    size_t replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string input = bytes.str();
        SCOPED_TRACE(entry.path().filename().string());
        GetParam().target(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        ++replayed;
    }
    EXPECT_GT(replayed, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Platform, FuzzCorpusReplay,
    ::testing::Values(Corpus{"host_message", bingo::PlatformFuzzTargets::HostMessage},
                      Corpus{"sandbox_store", bingo::PlatformFuzzTargets::SandboxStoreFile}),
    [](const ::testing::TestParamInfo<Corpus>& corpus) { return corpus.param.name; });

}  // namespace
