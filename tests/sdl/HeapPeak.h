// The most heap a piece of code holds at once beyond what was held before it, as the
// sanitizers' allocator counts it (every malloc of the process, libpng's and libjpeg's too).
// Only builds with AddressSanitizer count; elsewhere Available() is false.
#pragma once

#include <cstddef>
#include <functional>

namespace picturetest {

class HeapPeak {
  public:
    static bool Available();
    // The peak of heap bytes held while `work` ran, less what was held when it began.
    static size_t During(const std::function<void()>& work);
};

}  // namespace picturetest
