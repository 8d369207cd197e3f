// Hands files dropped on the window to its listener while its object is active.
#pragma once

#include <functional>
#include <string>

#include "runtime/core/Behaviour.h"

namespace bingo {

class SandboxDropTarget : public rt::Behaviour {
  public:
    std::function<void(const std::string& file)> onDrop;

  protected:
    void Update() override;
};

}  // namespace bingo
