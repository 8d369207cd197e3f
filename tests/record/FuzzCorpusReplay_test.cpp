// Replays every input the fuzzers of the record's parsers have kept (fuzz/corpus/<target>/), so
// the normal build re-checks each of them on every run.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "RecordFixture.h"
#include "record/FuzzTargets.h"
#include "support/ResetTest.h"

namespace recordtest {
namespace {

using Target = std::function<void(const uint8_t*, size_t)>;

struct Corpus {
    std::string name;
    Target target;
};

class FuzzCorpusReplay : public testsupport::ResetTest,
                         public ::testing::WithParamInterface<Corpus> {};

TEST_P(FuzzCorpusReplay, EveryKeptInputRunsCleanly) {
    const std::filesystem::path folder =
        std::filesystem::path(BINGO_SOURCE_DIR) / "fuzz" / "corpus" / GetParam().name;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    size_t replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string input = ReadText(entry.path());
        SCOPED_TRACE(entry.path().filename().string());
        GetParam().target(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        ++replayed;
    }
    EXPECT_GT(replayed, 0u);
}

INSTANTIATE_TEST_SUITE_P(Record, FuzzCorpusReplay,
                         ::testing::Values(Corpus{"save_file", bingo::FuzzTargets::SaveFile},
                                           Corpus{"prefs_file", bingo::FuzzTargets::PrefsFile},
                                           Corpus{"http_time", bingo::FuzzTargets::HttpTime}),
                         [](const ::testing::TestParamInfo<Corpus>& corpus) {
                             return corpus.param.name;
                         });

}  // namespace
}  // namespace recordtest
