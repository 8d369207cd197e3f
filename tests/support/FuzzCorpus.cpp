/*
 * Feeds each regular file lying directly in a target's corpus folder to the given body, as raw
 * bytes, and counts the calls.
 */
#include "support/FuzzCorpus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace testsupport {

size_t ReplayCorpus(const std::string& target, const FuzzBody& body) {
    const std::filesystem::path folder =
        std::filesystem::path(BINGO_SOURCE_DIR) / "fuzz" / "corpus" / target;
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
    // The expectation above records a failure but does not stop the function, and opening a
    // directory_iterator on a missing folder would throw.
    if (!std::filesystem::is_directory(folder)) return 0;
    size_t replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string input = bytes.str();
        SCOPED_TRACE(entry.path().filename().string());
        body(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        ++replayed;
    }
    return replayed;
}

}  // namespace testsupport
