// The stage card of the lobby's strip, built into the lobby's template.
#pragma once

#include <cstdint>

namespace rt {
class Button;
class GameObject;
}  // namespace rt

namespace bingo {

class StageCardItem;

// The card "Stage_<index>" (300 x 400) centred in `parent`, a button with its picture, number,
// jackpot or pattern band and lock overlay; filled for its stage when the lobby enters.
StageCardItem& BuildStageCard(rt::GameObject& parent, int32_t index);

}  // namespace bingo
