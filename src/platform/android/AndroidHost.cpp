/*
 * Builds the phone's JniHost from two small functions that cast what SDL's getters return; JniHost
 * calls them whenever it needs the environment or the activity, so no pointer is stored here.
 */
#include "platform/android/AndroidHost.h"

#if defined(__ANDROID__)
#include "BuildSettings.h"
#include "platform/android/JniHost.h"
#include "runtime/sdl/AndroidEnvironment.h"

namespace bingo {

std::unique_ptr<IHost> MakeAndroidHost() {
    JniHost::Environment environment;
    environment.env = [] { return static_cast<JNIEnv*>(rt::AndroidJniEnvironment()); };
    environment.activity = [](JNIEnv*) { return static_cast<jobject>(rt::AndroidActivity()); };
    return std::make_unique<JniHost>(std::move(environment), settings::kAndroidHostClass,
                                     settings::kAndroidHostMessageMethod);
}

}  // namespace bingo
#endif
