// Loading dots: one more dot appears every second; past the last one they all vanish together
// and, when looping, the cycle starts again.
#pragma once

#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"

namespace bingo {

class PointController : public rt::Behaviour {
  public:
    std::vector<rt::ObjectHandle> ImageSource;  // the dot objects, in order
    int mCurFrame = -1;
    float mDelta = 0;
    bool IsPlaying = false;
    bool Loop = true;

    // Hides every dot and starts from the beginning.
    void InitPlay(bool loop = true);

  protected:
    void OnEnable() override { InitPlay(Loop); }
    void Update() override;

  private:
    void HideAll();
};

}  // namespace bingo
