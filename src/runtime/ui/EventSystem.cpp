#include "runtime/ui/EventSystem.h"

#include "runtime/core/Input.h"

namespace rt {

void EventSystem::Process(const InputQueue& /*input*/) {
    (void)engine_;
}

}  // namespace rt
