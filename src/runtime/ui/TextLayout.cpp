/*
 * Joins the coloured runs into one string with a run index per byte, splits each newline-separated
 * paragraph into byte ranges, then measures, truncates and aligns those ranges. Lines stay offsets
 * into the joined string until segments are cut, so wrapping ignores colour changes and a word may
 * span two runs. Nothing is kept between calls, and text widths come from the caller's measure
 * function.
 */
#include "runtime/ui/TextLayout.h"

#include <algorithm>

namespace rt {
namespace {

// Slack for float rounding in the fit tests: a line measured at 100.005 still fits a width of 100.
constexpr float kEpsilon = 0.01f;

struct Line {
    size_t begin;
    size_t end;  // trailing spaces excluded
};

// Skips UTF-8 continuation bytes (10xxxxxx), so a cut never splits a multi-byte character. The
// index must be below the string's size on entry.
size_t NextCodePoint(const std::string& s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

size_t TrimEnd(const std::string& s, size_t begin, size_t end) {
    while (end > begin && s[end - 1] == ' ') --end;
    return end;
}

// Greedy word wrap of one paragraph [begin, end) of `plain`.
void WrapParagraph(const std::string& plain, size_t begin, size_t end, float width, bool wrap,
                   const MeasureWidth& measure, std::vector<Line>& lines) {
    const auto widthOf = [&](size_t b, size_t e) {
        return measure(std::string_view(plain).substr(b, e - b));
    };
    // Without a positive width no word could fit, so the paragraph stays on one line, as it does
    // with wrapping off.
    if (!wrap || width <= 0) {
        lines.push_back({begin, TrimEnd(plain, begin, end)});
        return;
    }
    const size_t linesBefore = lines.size();
    size_t lineBegin = begin;
    size_t lineEnd = begin;  // end of the words taken so far (with their spaces)
    size_t pos = begin;
    while (pos < end) {
        // The next word and the spaces after it.
        size_t wordEnd = pos;
        while (wordEnd < end && plain[wordEnd] != ' ') ++wordEnd;
        size_t tokenEnd = wordEnd;
        while (tokenEnd < end && plain[tokenEnd] == ' ') ++tokenEnd;

        // The trailing spaces are left out of the test but taken with the word, so spaces at a
        // line's end never cause a wrap.
        if (widthOf(lineBegin, wordEnd) <= width + kEpsilon) {
            lineEnd = tokenEnd;
            pos = tokenEnd;
            continue;
        }
        if (lineEnd > lineBegin) {
            // The word goes to the next line.
            lines.push_back({lineBegin, TrimEnd(plain, lineBegin, lineEnd)});
            // The word is not consumed here: the next pass measures it again, alone on the new
            // line.
            lineBegin = lineEnd = pos;
            continue;
        }
        // A word wider than the line on its own: break it between characters.
        size_t cut = NextCodePoint(plain, pos);
        while (cut < wordEnd) {
            const size_t next = NextCodePoint(plain, cut);
            if (widthOf(lineBegin, next) > width + kEpsilon) break;
            cut = next;
        }
        // Reached when the word is a single character: it cannot be split, so it stays on the line
        // although it is too wide.
        if (cut >= wordEnd) {
            lineEnd = tokenEnd;
            pos = tokenEnd;
            continue;
        }
        lines.push_back({lineBegin, cut});
        lineBegin = lineEnd = pos = cut;
    }
    // The second test gives an empty paragraph its own empty line, which keeps blank lines in the
    // height.
    if (lineEnd > lineBegin || lines.size() == linesBefore) {
        lines.push_back({lineBegin, TrimEnd(plain, lineBegin, lineEnd)});
    }
}

}  // namespace

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& settings,
                            const MeasureWidth& measure) {
    TextLayoutResult result;
    // One plain string, with the colour of every byte.
    std::string plain;
    // Holds indices into colors, one per byte of plain, so both must grow together.
    std::vector<int> colorOf;
    std::vector<std::optional<Color>> colors;
    for (const TextRun& run : runs) {
        colors.push_back(run.color);
        plain += run.text;
        colorOf.insert(colorOf.end(), run.text.size(), static_cast<int>(colors.size()) - 1);
    }
    if (plain.empty()) return result;

    std::vector<Line> lines;
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    size_t paragraph = 0;
    // The bound includes plain.size(), so a text ending in a newline gets a last empty line: "a\n"
    // gives two lines, "a" gives one.
    while (paragraph <= plain.size()) {
        size_t end = plain.find('\n', paragraph);
        if (end == std::string::npos) end = plain.size();
        WrapParagraph(plain, paragraph, end, settings.width, wrap, measure, lines);
        paragraph = end + 1;
    }

    const float step = settings.lineHeight * settings.lineSpacing;
    const int total = static_cast<int>(lines.size());
    result.totalLineCount = total;
    // Spacing applies between lines only: three lines of height 20 at spacing 1.5 take 20 + 2 * 30
    // = 80. Truncated to a height of 55, two remain, since they need 50.
    result.contentHeight = settings.lineHeight + step * static_cast<float>(total - 1);
    int shown = total;
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        // Lines that do not fit are dropped; the first line always shows.
        shown = 1;
        while (shown < total && settings.lineHeight + step * static_cast<float>(shown) <=
                                    settings.height + kEpsilon) {
            ++shown;
        }
    }
    result.lineCount = shown;
    const float shownHeight = settings.lineHeight + step * static_cast<float>(shown - 1);
    // Alignment uses the height of the shown lines. When they overflow the rectangle, top turns
    // negative for middle and lower anchors and the text extends above it.
    const float top = (settings.height - shownHeight) * VerticalFractionFromTop(settings.alignment);
    const float hFraction = HorizontalFraction(settings.alignment);

    const auto widthOf = [&](size_t b, size_t e) {
        return b >= e ? 0.0f : measure(std::string_view(plain).substr(b, e - b));
    };
    for (int i = 0; i < total; ++i) {
        const Line& line = lines[static_cast<size_t>(i)];
        const float lineWidth = widthOf(line.begin, line.end);
        result.contentWidth = std::max(result.contentWidth, lineWidth);
        // Truncated lines still count towards contentWidth but produce no segments.
        if (i >= shown) continue;
        const float x = (settings.width - lineWidth) * hFraction;
        const float y = top + step * static_cast<float>(i);
        size_t segBegin = line.begin;
        while (segBegin < line.end) {
            // Splits by run index, not colour value, so neighbouring runs of equal colour remain
            // separate segments.
            size_t segEnd = segBegin;
            while (segEnd < line.end && colorOf[segEnd] == colorOf[segBegin]) ++segEnd;
            TextSegment seg;
            seg.text = plain.substr(segBegin, segEnd - segBegin);
            seg.color = colors[static_cast<size_t>(colorOf[segBegin])];
            // Measured from the line's start, so dropped space-only segments still move the
            // following ones.
            seg.x = x + widthOf(line.begin, segBegin);
            seg.y = y;
            seg.width = widthOf(segBegin, segEnd);
            if (seg.text.find_first_not_of(' ') != std::string::npos) {
                result.segments.push_back(std::move(seg));
            }
            segBegin = segEnd;
        }
    }
    result.fits = shown == total && result.contentHeight <= settings.height + kEpsilon &&
                  result.contentWidth <= settings.width + kEpsilon;
    return result;
}

}  // namespace rt
