// Keeps the dark copies that outline a caption (drawn just before it) saying the same words.
#pragma once

#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"

namespace rt {
class Text;
}

namespace bingo {

class TextOutline : public rt::Behaviour {
  public:
    std::vector<rt::Ref<rt::Text>> edges;

  protected:
    void Update() override;
};

}  // namespace bingo
