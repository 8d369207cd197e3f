// Places on the settings card (UI/Settings/panel, 1000 x 620), from its centre with y up: the
// title, the close button, the two wells side by side and the speed row below them. The
// round's options dialog lays its main view on the same card.
#pragma once

#include "runtime/core/Math.h"

namespace bingo::settings_card {

inline constexpr rt::Vec2 kSize{1000, 620};
inline constexpr float kTitleY = 256;
inline constexpr rt::Vec2 kCloseAt{462, 280};
inline constexpr rt::Vec2 kWellSize{456, 300};
inline constexpr float kLeftWellX = -236;
inline constexpr float kRightWellX = 236;
inline constexpr float kWellY = 48;
inline constexpr float kSpeedRowY = -193;

}  // namespace bingo::settings_card
