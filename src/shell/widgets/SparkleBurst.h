// A burst of glowing sparks thrown out from the object's centre, growing and fading out, as a
// particle effect would: Play starts it again, Stop ends it at once and hides the sparks.
#pragma once

#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"

namespace bingo {

class SparkleBurst : public rt::Behaviour {
  public:
    static constexpr float kSeconds = 0.8f;

    // The sparks (made by the template, hidden until played) and how far they fly.
    std::vector<rt::ObjectHandle> sparks;
    float radius = 120;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }

  private:
    bool playing_ = false;
};

}  // namespace bingo
