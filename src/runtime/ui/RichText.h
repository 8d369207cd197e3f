// Colour tags inside a text: <color=#RRGGBB>, <color=#RRGGBBAA> and named colours
// (<color=green>), closed by </color> and nestable. A malformed tag is shown as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Math.h"

namespace rt {

struct TextRun {
    std::string text;
    std::optional<Color> color;  // none: the text's own colour
    bool operator==(const TextRun&) const = default;
};

// Splits a text into runs of one colour each, removing the tags.
std::vector<TextRun> ParseRichText(std::string_view text);
// The colour a tag value names ("#ff0000", "#ff000080", "red"); none when it names none.
std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace rt
