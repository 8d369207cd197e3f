// The nine-slice borders of the pictures that stretch, as the art catalogue (assets/README.md)
// gives them: set once when the game boots, as an art import setting would be.
#pragma once

namespace rt {
class Resources;
}

namespace bingo {

void SetSpriteBorders(rt::Resources& resources);

}  // namespace bingo
