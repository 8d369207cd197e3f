// Which screen layer a panel kind lives in.
#pragma once

#include <cstdint>

namespace bingo {

enum class UIPanelStyle : int32_t {
    None = 0,    // left wherever it was created
    Normal = 1,  // full screens: loading, lobby, round
    Popup = 2,   // dialogs, dimmed by the shared mask
    Fix = 3,     // always in front: the fade transition
};

}  // namespace bingo
