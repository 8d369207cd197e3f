#include "shell/SpriteBorders.h"

#include "runtime/core/Resources.h"

namespace bingo {

void RegisterSpriteBorders(rt::Resources& resources) {
    struct Border {
        const char* path;
        float left, bottom, right, top;
    };
    // From the asset catalogue (assets/README.md).
    constexpr Border kBorders[] = {
        {"UI/Common/panel_frame", 32, 32, 32, 32},    {"UI/Common/bar_bg", 16, 16, 16, 16},
        {"UI/Common/bar_fill_green", 16, 16, 16, 16}, {"UI/Common/bar_fill_gold", 16, 16, 16, 16},
        {"UI/Common/bar_fill_blue", 16, 16, 16, 16},  {"UI/Common/text_well", 22, 22, 22, 22},
        {"UI/Common/light_plate", 22, 22, 22, 22},    {"UI/TopBar/bar", 40, 0, 40, 0},
    };
    for (const Border& b : kBorders) {
        resources.SetSpriteBorder(b.path, b.left, b.bottom, b.right, b.top);
    }
}

}  // namespace bingo
