// Replaying what a fuzzer has kept: every file of fuzz/corpus/<target>/ goes through the
// target's body in the normal build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace testsupport {

using FuzzBody = std::function<void(const uint8_t* data, size_t size)>;

// Runs each kept input of the target through body (a failure names the file); how many ran.
size_t ReplayCorpus(const std::string& target, const FuzzBody& body);

}  // namespace testsupport
