#include "shell/NumberText.h"

#include <algorithm>
#include <array>

#include "shell/UT_Helper.h"

namespace bingo {
namespace {

constexpr std::array<const char*, 7> kUnits = {"", "K", "M", "B", "T", "Qa", "Qi"};

uint64_t Power1000(int step) {
    uint64_t unit = 1;
    for (int i = 0; i < step; ++i) unit *= 1000;
    return unit;
}

// value / unit with one decimal, the decimal left out when it is 0, and no grouping ("1000K");
// rounding goes to the nearest tenth, halves away from zero, unless truncating.
std::string Tenths(uint64_t value, uint64_t unit, bool truncate) {
    const uint64_t whole = value / unit;
    const uint64_t rest = value % unit;
    uint64_t tenths = whole * 10 + rest / (unit / 10);
    if (!truncate && (rest % (unit / 10)) * 2 >= unit / 10) ++tenths;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text.append(".").append(std::to_string(tenths % 10));
    return text;
}

}  // namespace

std::string ShortNumber(uint64_t value) {
    if (value <= 100000) return UT_Helper::FormatThousands(value);
    if (value < 1000000) return Tenths(value, 1000, false) + "<color=#fff240>K</color>";
    if (value < 1000000000) return Tenths(value, 1000000, false) + "<color=#66ff66>M</color>";
    return Tenths(value, 1000000000, false) + "<color=#40b9ff>B</color>";
}

std::string CompactNumber(uint64_t value, int step) {
    step = std::clamp(step, 0, kCompactNumberSteps);
    if (step == 0) return UT_Helper::FormatThousands(value);
    return Tenths(value, Power1000(step), true) + kUnits[static_cast<size_t>(step)];
}

}  // namespace bingo
