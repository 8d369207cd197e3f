/*
 * Turns tagged text into coloured runs in one pass from left to right. Plain characters gather in
 * a pending string, which is flushed into a run whenever a valid tag changes the colour, while a
 * stack of open colours gives the one in effect. Tag values are resolved by ParseTagColor, either
 * as hex digits or from the name table.
 */
#include "runtime/ui/RichText.h"

#include <array>
#include <utility>

namespace rt {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseHex(std::string_view hex) {
    const size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    // Alpha starts at 1, so the forms with 3 or 6 digits come out opaque.
    std::array<float, 4> channels{1, 1, 1, 1};
    const bool shortForm = n <= 4;
    const size_t count = shortForm ? n : n / 2;
    for (size_t i = 0; i < count; ++i) {
        int value = 0;
        if (shortForm) {
            const int d = HexDigit(hex[i]);
            if (d < 0) return std::nullopt;
            // Multiplying by 17 doubles the digit: f becomes 255, as ff would, and 8 becomes 136,
            // as 88 would.
            value = d * 17;
        } else {
            const int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            value = hi * 16 + lo;
        }
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

struct NamedColor {
    std::string_view name;
    std::string_view hex;
};

// The colour names text tags accept, with their usual values.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", "00ffff"},   {"black", "000000"},     {"blue", "0000ff"},    {"brown", "a52a2a"},
    {"cyan", "00ffff"},   {"darkblue", "0000a0"},  {"fuchsia", "ff00ff"}, {"green", "008000"},
    {"grey", "808080"},   {"lightblue", "add8e6"}, {"lime", "00ff00"},    {"magenta", "ff00ff"},
    {"maroon", "800000"}, {"navy", "000080"},      {"olive", "808000"},   {"orange", "ffa500"},
    {"purple", "800080"}, {"red", "ff0000"},       {"silver", "c0c0c0"},  {"teal", "008080"},
    {"white", "ffffff"},  {"yellow", "ffff00"},
}};

void Append(std::vector<TextRun>& runs, std::string& pending, const std::optional<Color>& color) {
    if (pending.empty()) return;
    // Joins neighbours of equal colour, so "a<color=red></color>b" yields the single run "ab".
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text += pending;
    } else {
        runs.push_back({std::move(pending), color});
    }
    // Needed after the move as well, since a moved-from string has unspecified content.
    pending.clear();
}

}  // namespace

std::optional<Color> ParseTagColor(std::string_view value) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1));
    // The match is exact, including case: "red" is found, "Red" is not.
    for (const NamedColor& named : kNamedColors) {
        if (named.name == value) return ParseHex(named.hex);
    }
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    // The innermost open colour is last; closing a tag brings back the one around it.
    std::vector<Color> open;
    std::string pending;
    const auto current = [&open]() -> std::optional<Color> {
        if (open.empty()) return std::nullopt;
        return open.back();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            if (text.substr(i, kOpen.size()) == kOpen) {
                const size_t end = text.find('>', i);
                if (end != std::string_view::npos) {
                    const auto color =
                        ParseTagColor(text.substr(i + kOpen.size(), end - i - kOpen.size()));
                    // Without a colour, control falls through to the plain character step: the '<'
                    // is kept as text and scanning resumes right after it, so the rest of the bad
                    // tag appears too.
                    if (color) {
                        // Flushed before the push, because the pending text belongs to the colour
                        // outside the tag.
                        Append(runs, pending, current());
                        open.push_back(*color);
                        i = end + 1;
                        continue;
                    }
                }
            } else if (!open.empty() && text.substr(i, kClose.size()) == kClose) {
                // Flushed before the pop, while the closing colour is still current. A closing tag
                // with nothing open never gets here and stays as text.
                Append(runs, pending, current());
                open.pop_back();
                i += kClose.size();
                continue;
            }
        }
        pending += text[i];
        ++i;
    }
    // A tag left unclosed colours everything up to the end.
    Append(runs, pending, current());
    return runs;
}

}  // namespace rt
