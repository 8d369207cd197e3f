// Replays every input the fuzzers of the headless readers have kept (fuzz/corpus/<target>/),
// so the normal build re-checks each of them on every run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/headless/HeadlessScript.h"
#include "runtime/headless/SoundFileLength.h"

namespace {

std::vector<std::string> KeptInputs(const std::string& target) {
    const std::filesystem::path folder =
        std::filesystem::path(BINGO_SOURCE_DIR) / "fuzz" / "corpus" / target;
    std::vector<std::string> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        inputs.push_back(bytes.str());
    }
    return inputs;
}

TEST(FuzzCorpusReplay, SoundLengths) {
    const auto inputs = KeptInputs("sound_length");
    ASSERT_FALSE(inputs.empty());
    for (const std::string& input : inputs) {
        const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(input.data()),
                                             input.size());
        // The kept files are all sounds, so each has a length.
        EXPECT_TRUE(rt::SoundLengthFromBytes(bytes, bytes));
        rt::SoundLengthFromBytes(bytes.first(bytes.size() / 2), bytes.subspan(bytes.size() / 2));
    }
}

TEST(FuzzCorpusReplay, HeadlessScripts) {
    const auto inputs = KeptInputs("headless_script");
    ASSERT_FALSE(inputs.empty());
    for (const std::string& input : inputs) {
        std::istringstream script(input);
        rt::ScriptError error;
        rt::ParseScript(script, &error);
    }
}

}  // namespace
