// Keeps a dark copy of a caption (its shadow, drawn just before it) saying the same words.
#pragma once

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"

namespace rt {
class Text;
}

namespace bingo {

class TextShadow : public rt::Behaviour {
  public:
    rt::Ref<rt::Text> shadow;

  protected:
    void Update() override;
};

}  // namespace bingo
