/*
 * Keeps a list of weak references to the players that have started a clip. Update advances them by
 * the frame step and afterwards drops those that stopped or went away; Register adds a player when
 * it starts.
 */
#include "runtime/core/ClipSystem.h"

#include <algorithm>

#include "runtime/core/Clock.h"
#include "runtime/core/GameObject.h"

namespace rt {

void ClipSystem::Update(Scene& /*scene*/, float deltaTime) {
    const uint64_t frame = GetClock().FrameCount();
    // Players that start meanwhile lie beyond `count`; they also wait for the next frame.
    const size_t count = players_.size();
    // An index stays usable when a handler starts another player and Register makes the vector
    // grow.
    for (size_t i = 0; i < count; ++i) {
        if (ClipPlayer* player = players_[i].Get()) player->Advance(deltaTime, frame);
    }
    std::erase_if(players_, [](const Ref<ClipPlayer>& ref) {
        const ClipPlayer* player = ref.Get();
        return !player || !player->IsPlaying();
    });
}

size_t ClipSystem::PlayingCount() const {
    return static_cast<size_t>(std::count_if(players_.begin(), players_.end(), [](const auto& ref) {
        const ClipPlayer* player = ref.Get();
        return player && player->IsPlaying();
    }));
}

void ClipSystem::Register(ClipPlayer& player) {
    const Ref<ClipPlayer> ref(&player);
    // A player restarted while still listed keeps its one entry, so it is not advanced twice in a
    // frame.
    if (std::find(players_.begin(), players_.end(), ref) == players_.end()) players_.push_back(ref);
}

}  // namespace rt
