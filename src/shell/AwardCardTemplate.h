// The card every award dialog shows (assets: UI/Award/...): a turning sunburst behind the
// emblem, the title on the ribbon, the message well, the reward plates and a button half over
// the card's lower edge, all in the sliding child "Content" of a dialog.
#pragma once

#include <array>
#include <string>

#include "runtime/core/Math.h"

namespace rt {
class Button;
class GameObject;
class Text;
}  // namespace rt

namespace bingo {

struct AwardCard {
    rt::GameObject* content = nullptr;
    rt::Text* title = nullptr;
    rt::Text* message = nullptr;
    rt::Button* button = nullptr;
};

// One reward plate of the card and its amount; the socket at its left end holds the currency
// icon (drawn in by the cards with two plates, empty on the others), at `socketCentre` in the
// plate.
struct AwardPlate {
    rt::GameObject* plate = nullptr;
    rt::Text* amount = nullptr;
    rt::Vec2 socketCentre;
};

// The card on the picture `picture`, titled `title`, with its button's word.
AwardCard BuildAwardCard(rt::GameObject& root, const std::string& picture, const std::string& title,
                         const std::string& buttonWord);
// The plate of a card with one plate (jackpot, puzzle, goal, gift).
AwardPlate BuildOnePlate(rt::GameObject& content, const std::string& name);
// The coin plate and the chip plate of a card with two (level-up, ranking).
std::array<AwardPlate, 2> BuildTwoPlates(rt::GameObject& content);

}  // namespace bingo
