// The templates of the summary: "Prefabs/SummaryPanel" with its box opening, and the puzzle
// pictures "Prefabs/PuzzleCard_12", "_24", "_36", "_48" and "_64".
#pragma once

namespace rt {
class Templates;
}

namespace bingo {

void RegisterSummaryTemplates(rt::Templates& templates);

}  // namespace bingo
