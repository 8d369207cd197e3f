// Breaking a text's runs into lines that fit a rectangle, and placing them by alignment.
// Measuring is passed in, so the layout can be computed (and tested) without a backend.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Math.h"
#include "runtime/ui/RichText.h"
#include "runtime/ui/TextAnchor.h"

namespace rt {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextLayoutSettings {
    float width = 0;       // rectangle width
    float height = 0;      // rectangle height
    float lineHeight = 0;  // height of one line at the font size
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
};

// A piece of one line in one colour, placed relative to the rectangle's top-left corner
// (x to the right, y downwards to the top of the line).
struct TextSegment {
    std::string text;
    std::optional<Color> color;
    float x = 0;
    float y = 0;
    float width = 0;
};

struct TextLayoutResult {
    std::vector<TextSegment> segments;
    int lineCount = 0;        // lines shown
    int totalLineCount = 0;   // lines before truncation
    float contentWidth = 0;   // widest line
    float contentHeight = 0;  // height of all lines (before truncation)
    bool fits = true;         // everything fits the rectangle without truncation
};

using MeasureWidth = std::function<float(std::string_view)>;

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& settings,
                            const MeasureWidth& measure);

}  // namespace rt
