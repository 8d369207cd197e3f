#include "shell/GameBoot.h"

#include "runtime/core/Engine.h"

namespace bingo {

void BootGame(rt::Engine& /*engine*/) {}

nlohmann::json DumpState() { return nlohmann::json{{"panels", nlohmann::json::array()}}; }

}  // namespace bingo
