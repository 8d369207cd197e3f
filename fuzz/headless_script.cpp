// Fuzz target: the reader of headless scripts.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "runtime/headless/HeadlessScript.h"

// Feeds the raw input, zero bytes included, to the script parser as a stream; the result and error
// are dropped, so rejected input is fine.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    rt::ScriptError error;
    rt::ParseScript(script, &error);
    return 0;
}
