#include "sdl/HeapPeak.h"

#include <algorithm>
#include <atomic>

// The sanitizers' allocator interface (sanitizer/allocator_interface.h, which GCC does not
// ship), weak so that a build without them links and sees null.
extern "C" {
size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));
int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                              void (*)(const volatile void*)) __attribute__((weak));
}

namespace picturetest {
namespace {

std::atomic<bool> counting{false};
std::atomic<size_t> peak{0};

// Called after every allocation: no allocation here.
void AfterMalloc(const volatile void*, size_t) {
    if (!counting.load(std::memory_order_relaxed)) return;
    const size_t now = __sanitizer_get_current_allocated_bytes();
    size_t seen = peak.load(std::memory_order_relaxed);
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
}

void BeforeFree(const volatile void*) {}

}  // namespace

bool HeapPeak::Available() {
    return __sanitizer_get_current_allocated_bytes != nullptr &&
           __sanitizer_install_malloc_and_free_hooks != nullptr;
}

size_t HeapPeak::During(const std::function<void()>& work) {
    static const bool installed =
        __sanitizer_install_malloc_and_free_hooks(AfterMalloc, BeforeFree) != 0;
    if (!installed) return 0;
    const size_t before = __sanitizer_get_current_allocated_bytes();
    peak = before;
    counting = true;
    work();
    counting = false;
    return std::max(peak.load(), before) - before;
}

}  // namespace picturetest
