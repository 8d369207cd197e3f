// The host of a phone build: the JNI host over the environment and activity that SDL hands
// out, bound to the bridge class of the build settings. (Android builds only.)
#pragma once

#include <memory>

#include "platform/IHost.h"

namespace bingo {

#if defined(__ANDROID__)
std::unique_ptr<IHost> MakeAndroidHost();
#endif

}  // namespace bingo
