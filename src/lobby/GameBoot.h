// The meeting point of the runtime and the game: the desktop program and the in-process test
// driver build an engine, then hand it to the game here.
#pragma once

#include <nlohmann/json.hpp>

namespace rt {
class Engine;
class HeadlessRunner;
}  // namespace rt

namespace bingo {

// Registers the game's templates and builds the start scene (the application root starts the
// loading screen on its first frame).
void BootGame(rt::Engine& engine);

// Adds the game's own script commands (the sandbox store, photos and ads, buying) to a runner.
void AddGameScriptCommands(rt::HeadlessRunner& runner);

// The state that the scripted `dump` command prints: at least the panel stack, bottom to top.
nlohmann::json DumpState();

}  // namespace bingo
