// Replays every input the fuzzers of the bridge's parsers have kept (fuzz/corpus/<target>/), so
// the normal build re-checks each of them on every run.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/PlatformFuzzTargets.h"
#include "support/FuzzCorpus.h"
#include "support/ResetTest.h"

namespace {

// The name does double duty: it picks the folder that ReplayCorpus reads and becomes the last part
// of the test's name. It may therefore hold only letters, digits and underscores, and no two
// entries may share one.
struct Corpus {
    std::string name;
    std::function<void(const uint8_t*, size_t)> target;
};

class FuzzCorpusReplay : public testsupport::ResetTest,
                         public ::testing::WithParamInterface<Corpus> {};

TEST_P(FuzzCorpusReplay, EveryKeptInputRunsCleanly) {
    // The result has to be above zero, so a corpus that replays nothing fails here and doesn't
    // pass with nothing checked.
    EXPECT_GT(testsupport::ReplayCorpus(GetParam().name, GetParam().target), 0u);
}

// A new entry here gets a test of its own. The first one runs as
// Platform/FuzzCorpusReplay.EveryKeptInputRunsCleanly/host_message.
INSTANTIATE_TEST_SUITE_P(
    Platform, FuzzCorpusReplay,
    ::testing::Values(Corpus{"host_message", bingo::PlatformFuzzTargets::HostMessage},
                      Corpus{"billing_result", bingo::PlatformFuzzTargets::BillingResult},
                      Corpus{"sandbox_store", bingo::PlatformFuzzTargets::SandboxStoreFile},
                      Corpus{"ad_network_event", bingo::PlatformFuzzTargets::AdNetworkEvent},
                      Corpus{"ad_event_code", bingo::PlatformFuzzTargets::AdEventCode},
                      Corpus{"offerwall_switch", bingo::PlatformFuzzTargets::OfferWallSwitch},
                      Corpus{"sandbox_ad_consent",
                             bingo::PlatformFuzzTargets::SandboxAdConsentFile}),
    [](const ::testing::TestParamInfo<Corpus>& corpus) { return corpus.param.name; });

}  // namespace
