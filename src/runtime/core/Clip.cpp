#include "runtime/core/Clip.h"

namespace rt {

// Clip playback is being written; until then nothing plays.
void ClipSystem::Update(Scene& /*scene*/, float /*deltaTime*/) {}
size_t ClipSystem::PlayingCount() const {
    return 0;
}

}  // namespace rt
