// What SDL hands out on Android for calls into Java: the JNI environment of the calling thread
// and a new local reference to the activity, as plain pointers so that no header outside this
// folder needs SDL. (Android builds only.)
#pragma once

namespace rt {

#if defined(__ANDROID__)
void* AndroidJniEnvironment();
void* AndroidActivity();
#endif

}  // namespace rt
