// What a tap would click now: the objects with a click handler that are active, interactable
// and not covered at their centre, by their full paths in scene order. The scripted dump lists
// them, headless and in a watched window alike.
#pragma once

#include <string>
#include <vector>

namespace rt {

class Engine;

std::vector<std::string> TappablePaths(Engine& engine);

}  // namespace rt
