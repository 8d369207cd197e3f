/*
 * Passes two SDL calls through; the activity's local reference is the caller's to delete.
 */
#include "runtime/sdl/AndroidEnvironment.h"

#if defined(__ANDROID__)
#include <SDL_system.h>

namespace rt {

void* AndroidJniEnvironment() {
    return SDL_AndroidGetJNIEnv();
}

void* AndroidActivity() {
    return SDL_AndroidGetActivity();
}

}  // namespace rt
#endif
