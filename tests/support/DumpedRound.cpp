/*
 * Picks from a dump the cells that can be daubed now, in the order of the cards and their cells,
 * by checking each against the sets of drawn numbers and tappable paths.
 */
#include "support/DumpedRound.h"

#include <set>

namespace testsupport {

std::vector<std::string> CellsToDaub(const nlohmann::json& state) {
    std::vector<std::string> paths;
    if (!state.contains("round")) return paths;
    const auto& round = state["round"];
    const auto drawn = round["drawn"].get<std::set<int>>();
    const auto tappable = state["tappable"].get<std::set<std::string>>();
    for (const auto& card : round["cards"]) {
        for (const auto& cell : card["cells"]) {
            const std::string path = cell["path"];
            // All three conditions are needed: a called number alone does not make a cell
            // tappable.
            if (!cell["daubed"].get<bool>() && drawn.count(cell["number"].get<int>()) &&
                tappable.count(path)) {
                paths.push_back(path);
            }
        }
    }
    return paths;
}

}  // namespace testsupport
