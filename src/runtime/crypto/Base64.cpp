/*
 * Turns bytes into Base64 text and back, three bytes to four characters, by way of a 24-bit group.
 * Decode accepts only the text that Encode would give for the same bytes, so each byte string has
 * a single accepted form. Both directions draw on one alphabet, from which the reverse table is
 * built at compile time.
 */
#include "runtime/crypto/Base64.h"

#include <array>
#include <cstdint>

namespace rt {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kNotInAlphabet = -1;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    table.fill(kNotInAlphabet);
    for (size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    }
    return table;
}
constexpr std::array<int8_t, 256> kDecodeTable = MakeDecodeTable();

bool Fail(std::string* whyNot, const char* reason) {
    if (whyNot) *whyNot = reason;
    return false;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The step through unsigned char keeps bytes from 0x80 up from being sign-extended over
        // their neighbours' bits.
        const uint32_t group = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                               static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1]))
                                   << 8 |
                               static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 2]));
        // The bytes of "Man" split into 19, 22, 5 and 46, which read "TWFu".
        text += kAlphabet[group >> 18 & 63];
        text += kAlphabet[group >> 12 & 63];
        text += kAlphabet[group >> 6 & 63];
        text += kAlphabet[group & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left, and the missing ones count as zero bits: "M" alone gives
        // "TQ==".
        uint32_t group = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2)
            group |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        text += kAlphabet[group >> 18 & 63];
        text += kAlphabet[group >> 12 & 63];
        text += rest == 2 ? kAlphabet[group >> 6 & 63] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text, std::string* whyNot) {
    if (text.size() % 4 != 0) {
        Fail(whyNot, "Base64 length is not a multiple of 4");
        return std::nullopt;
    }
    size_t padding = 0;
    // A text that is not empty has at least 4 characters here, so size() - 2 is in range.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool lastGroup = i + 4 == text.size();
        // Only the last group may be short. An "=" anywhere else is looked up like a digit and
        // refused, because the table does not hold it.
        const size_t digits = lastGroup ? 4 - padding : 4;
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            int8_t value = 0;
            if (k < digits) {
                value = kDecodeTable[c];
                if (value == kNotInAlphabet) {
                    Fail(whyNot, "Base64 text holds a character outside its alphabet");
                    return std::nullopt;
                }
            }
            // Padding places shift in zeros, so the group has its 24 bits in the same positions
            // whatever the number of digits.
            group = group << 6 | static_cast<uint32_t>(value);
        }
        // Canonical form: the bits below the last full byte of a padded group are zero.
        if ((digits == 3 && (group & 0xFF) != 0) || (digits == 2 && (group & 0xFFFF) != 0)) {
            // "TR==" would give the same byte as "TQ==", but its R leaves a bit set below that
            // byte.
            Fail(whyNot, "Base64 text has stray bits before its padding");
            return std::nullopt;
        }
        bytes += static_cast<char>(group >> 16 & 0xFF);
        if (digits >= 3) bytes += static_cast<char>(group >> 8 & 0xFF);
        if (digits == 4) bytes += static_cast<char>(group & 0xFF);
    }
    return bytes;
}

}  // namespace rt
