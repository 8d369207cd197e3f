/*
 * Converts between UTF-8 and UTF-16 one code point at a time, and wraps that for Java strings.
 * Malformed input never stops a conversion: each bad piece becomes U+FFFD and decoding goes on
 * behind it. The JNI functions pass explicit lengths, so a NUL inside a text survives.
 */
#include "platform/android/JniText.h"

namespace bingo::jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The next code point of utf8 at i (advancing i); U+FFFD for a malformed sequence.
char32_t NextCodePoint(std::string_view utf8, size_t& i) {
    // The caller guarantees i < utf8.size(). One byte is consumed at least, which is what makes
    // the loop in Utf8ToUtf16 end.
    const auto lead = static_cast<unsigned char>(utf8[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t point = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, point = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, point = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, point = lead & 0x07, least = 0x10000;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks a sequence is not consumed, so it is decoded afresh: C3 41 gives
        // U+FFFD and then "A".
        if (i >= utf8.size() || (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            return kReplacement;
        }
        point = (point << 6) | (static_cast<unsigned char>(utf8[i++]) & 0x3F);
    }
    // Rejects overlong forms, surrogates and values past the Unicode range. C0 80, for instance,
    // decodes to 0, which is below the least value 0x80 of a two-byte sequence.
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return kReplacement;
    }
    return point;
}

void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t point = NextCodePoint(utf8, i);
        if (point < 0x10000) {
            out += static_cast<char16_t>(point);
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper ten bits 0x3D give D83D and its lower ten
            // bits 0x200 give DE00.
            out += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t point = utf16[i];
        if (point >= 0xD800 && point <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair; ++i consumes the low half, so the loop does not meet it
            // again as a lone surrogate.
            point = 0x10000 + ((point - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        } else if (point >= 0xD800 && point <= 0xDFFF) {
            point = kReplacement;  // a lone surrogate
        }
        AppendUtf8(out, point);
    }
    return out;
}

jstring NewString(JNIEnv* env, std::string_view utf8) {
    const std::u16string utf16 = Utf8ToUtf16(utf8);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    return env->NewString(reinterpret_cast<const jchar*>(utf16.data()),
                          static_cast<jsize>(utf16.size()));
}

std::optional<std::string> ToUtf8(JNIEnv* env, jstring text, size_t maxChars) {
    if (!text) return std::nullopt;
    const jsize length = env->GetStringLength(text);
    // The limit counts UTF-16 units and is tested before anything is copied; the UTF-8 result can
    // have up to three bytes per unit.
    if (length < 0 || static_cast<size_t>(length) > maxChars) return std::nullopt;
    std::u16string utf16(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(utf16.data()));
    return Utf16ToUtf8(utf16);
}

}  // namespace bingo::jni
