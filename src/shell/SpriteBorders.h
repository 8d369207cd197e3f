// The nine-slice borders of the stretchable pictures (the art's import settings): frames,
// troughs, bar fills, wells and plates keep their rims at any size.
#pragma once

namespace rt {
class Resources;
}

namespace bingo {

void RegisterSpriteBorders(rt::Resources& resources);

}  // namespace bingo
