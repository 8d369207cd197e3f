#include "round/CellNumber.h"

#include <array>
#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/ui/Text.h"

namespace bingo {
namespace {

// The column colours of the board, made a little lighter than the cards' so that they read on
// the board's dark glass: 1 to 15 red, 16 to 30 yellow, 31 to 45 green, 46 to 60 blue, the rest
// magenta.
constexpr std::array<rt::Color, 5> kColumnColours = {
    rt::Color{1.0f, 0.38f, 0.40f, 1}, rt::Color{1.0f, 0.80f, 0.18f, 1},
    rt::Color{0.36f, 0.86f, 0.44f, 1}, rt::Color{0.42f, 0.68f, 1.0f, 1},
    rt::Color{0.95f, 0.45f, 0.92f, 1}};
constexpr rt::Color kUnlit{1, 1, 1, 0.38f};

rt::Color ColourOf(int32_t number) {
    if (number >= 1 && number <= 15) return kColumnColours[0];
    if (number >= 16 && number <= 30) return kColumnColours[1];
    if (number >= 31 && number <= 45) return kColumnColours[2];
    if (number >= 46 && number <= 60) return kColumnColours[3];
    return kColumnColours[4];
}

}  // namespace

void CellNumber::SetNumber(int32_t number) {
    number_ = number;
    Refresh();
}

void CellNumber::SetLighten(bool lighten) {
    lighten_ = lighten;
    Refresh();
}

void CellNumber::Refresh() {
    if (rt::Text* text = uiTextNumber.Get()) {
        text->SetText(std::to_string(number_));
        text->SetColor(lighten_ ? ColourOf(number_) : kUnlit);
    }
    if (rt::GameObject* mark = uiLitMark.Get()) mark->SetActive(lighten_);
}

}  // namespace bingo
