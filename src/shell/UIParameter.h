// The fixed description of a panel kind: its layer and its template path.
#pragma once

#include <string>

#include "shell/UIPanelStyle.h"

namespace bingo {

struct UIParameter {
    UIPanelStyle style = UIPanelStyle::None;
    std::string path;

    // Dialogs get the shared dimming mask directly beneath them.
    bool IsNeedMask() const { return style == UIPanelStyle::Popup; }
};

}  // namespace bingo
