// Texts across JNI. Java strings are UTF-16; JNI's own "UTF" functions speak a modified UTF-8
// that differs from real UTF-8 for characters outside the basic plane and for NUL, so texts
// are converted here through UTF-16.
#pragma once

#include <jni.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bingo::jni {

// A new local Java string of UTF-8 text (invalid bytes become U+FFFD); nullptr when Java is
// out of memory.
jstring NewString(JNIEnv* env, std::string_view utf8);
// The UTF-8 text of a Java string; nullopt for a null string or one longer than maxChars.
std::optional<std::string> ToUtf8(JNIEnv* env, jstring text, size_t maxChars);

// The same conversions without JNI, for tests.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace bingo::jni
