// The templates of the round screen and the measures its pieces share.
#pragma once

#include "shell/startup/UiKit.h"

namespace rt {
class Templates;
}

namespace bingo {

// A card is drawn at 0.85 of its picture's own size: every measure of the card picture
// (540 x 640, cells 100 apart) is scaled here, so the pictures are made at the size they show.
namespace card_layout {

inline constexpr float kScale = 0.85f;
inline constexpr float kCardWidth = 540 * kScale;
inline constexpr float kCardHeight = 640 * kScale;
inline constexpr float kCell = 100 * kScale;
// What a cell shows: the object's icon, the daub mark (85 x 85 pictures), the number.
inline constexpr float kIcon = 80 * kScale;
inline constexpr float kMark = 85 * kScale;
inline constexpr int kNumberFont = 34;
inline constexpr float kNumberY = 2 * kScale;
// The grid's centre in the card, and the header's letter discs (radius 23).
inline constexpr float kGridCentreY = (320 - 366) * kScale;
inline constexpr float kLetterY = (320 - 60) * kScale;
inline constexpr float kLetterDisc = 46 * kScale;
inline constexpr int kLetterFont = 31;
// The column letters are set in the plain face: the display face's B reads as an 8.
inline constexpr const char* kLetterFace = uikit::kBodyFont;
// The centre of column (or row, downwards) i of the grid, from the grid's centre.
constexpr float CellOffset(int i) {
    return static_cast<float>(i - 2) * kCell;
}

}  // namespace card_layout

// "Prefabs/CellBoard", "Prefabs/Ball" and "Prefabs/BingoAnim".
void RegisterCardTemplates(rt::Templates& templates);
// "Prefabs/GamePanel".
void RegisterGamePanelTemplate(rt::Templates& templates);
// Every template of the round screens.
void RegisterRoundTemplates(rt::Templates& templates);

}  // namespace bingo
