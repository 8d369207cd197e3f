// Reading a round from the game's dump as a player reads the screen.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

// The paths of the cells a player would daub now: tappable, not daubed, their number called.
// Empty when the dump shows no round.
std::vector<std::string> CellsToDaub(const nlohmann::json& state);

}  // namespace testsupport
