#include "runtime/core/Clip.h"

namespace rt {

void ClipSystem::Update(Scene& /*scene*/, float /*deltaTime*/) {}

}  // namespace rt
