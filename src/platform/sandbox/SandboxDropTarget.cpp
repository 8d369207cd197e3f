#include "platform/sandbox/SandboxDropTarget.h"

#include "runtime/core/Engine.h"

namespace bingo {

void SandboxDropTarget::Update() {
    const auto& dropped = GetEngine().DroppedFilesThisFrame();
    if (!dropped.empty() && onDrop) {
        // The listener may remove this object: it keeps its own copy of the call.
        const auto listener = onDrop;
        listener(dropped.front());
    }
}

}  // namespace bingo
