// Replays every input the fuzzers of the record's parsers have kept (fuzz/corpus/<target>/), so
// the normal build re-checks each of them on every run.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "record/FuzzTargets.h"
#include "support/FuzzCorpus.h"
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
    EXPECT_GT(testsupport::ReplayCorpus(GetParam().name, GetParam().target), 0u);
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
