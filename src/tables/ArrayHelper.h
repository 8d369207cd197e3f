// Formatting of number lists for log lines.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace bingo {

struct ArrayHelper {
    // " " then, per element, the handler's result in decimal and two blanks; with toSord the
    // list itself is sorted ascending first.
    template <class T, class Handler>
    static std::string ListValueToString(std::vector<T>& toChange, Handler handler, bool toSord) {
        if (toSord) std::sort(toChange.begin(), toChange.end());
        std::string text = " ";
        for (const T& value : toChange) {
            text += std::to_string(handler(value));
            text += "  ";
        }
        return text;
    }
};

}  // namespace bingo
