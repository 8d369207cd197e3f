// The templates of the round screen and the measures its pieces share.
#pragma once

namespace rt {
class Templates;
}

namespace bingo {

namespace card_layout {

// A cell, the gap between cells and the grid of 5 x 5, in reference pixels.
inline constexpr float kCell = 80;
inline constexpr float kPitch = 82;
inline constexpr float kGrid = 5 * kCell + 4 * (kPitch - kCell);
// What a cell shows: the object's icon, the daub mark, the number's size.
inline constexpr float kIcon = 60;
inline constexpr float kMark = 74;
inline constexpr int kNumberFont = 40;
// The card: frame, header with the column letters, and where the grid sits in it.
inline constexpr float kCardWidth = 432;
inline constexpr float kCardHeight = 496;
inline constexpr float kHeaderHeight = 56;
inline constexpr float kGridCentreY = -(kHeaderHeight + 6) / 2;
// The centre of column (or row, downwards) i of the grid.
constexpr float CellOffset(int i) {
    return static_cast<float>(i - 2) * kPitch;
}

}  // namespace card_layout

// "Prefabs/CellBoard", "Prefabs/Ball" and "Prefabs/BingoAnim".
void RegisterCardTemplates(rt::Templates& templates);
// "Prefabs/GamePanel".
void RegisterGamePanelTemplate(rt::Templates& templates);
// Every template of the round screens.
void RegisterRoundTemplates(rt::Templates& templates);

}  // namespace bingo
