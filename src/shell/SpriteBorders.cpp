/*
 * Hands the resources a fixed table of border widths, one call per picture. The numbers run left,
 * bottom, right, top, so 40, 0, 40, 0 gives the top bar borders at its two ends and none above or
 * below.
 */
#include "shell/SpriteBorders.h"

#include "runtime/core/Resources.h"

namespace bingo {

void SetSpriteBorders(rt::Resources& resources) {
    const struct {
        const char* path;
        float left, bottom, right, top;
    } borders[] = {
        {"UI/TopBar/bar", 40, 0, 40, 0},
        {"UI/Common/panel_frame", 32, 32, 32, 32},
        {"UI/Common/bar_bg", 16, 16, 16, 16},
        {"UI/Common/bar_fill_green", 16, 16, 16, 16},
        {"UI/Common/bar_fill_gold", 16, 16, 16, 16},
        {"UI/Common/bar_fill_blue", 16, 16, 16, 16},
        {"UI/Common/text_well", 22, 22, 22, 22},
        {"UI/Common/light_plate", 22, 22, 22, 22},
        {"UI/Tutorial/frame", 48, 48, 48, 48},
    };
    for (const auto& b : borders)
        resources.SetSpriteBorder(b.path, b.left, b.bottom, b.right, b.top);
}

}  // namespace bingo
