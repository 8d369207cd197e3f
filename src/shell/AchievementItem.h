// One goal line of the goals screen: the goal's icon, title and task, its progress as "p/aim"
// with a bar that fills up when the line first shows, and either the reward it pays or the
// reached mark.
#pragma once

#include <cstdint>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"

namespace rt {
class Image;
class Slider;
class Text;
}  // namespace rt

namespace bingo {

class AchievementItem : public rt::Behaviour {
  public:
    static constexpr float kFillSeconds = 0.6f;
    static constexpr float kRewardIconScale = 0.6f;

    // The goal this line shows (set by the screen's template).
    int32_t id = 0;

    // The progress the line shows: the goals reached for 808 and 708, else the goal's counter
    // (-1 for a goal without one).
    int32_t Progress() const;

    // ---- the layout (wired by the template) ------------------------------------------------
    rt::Ref<rt::Image> uiImageIcon;
    rt::Ref<rt::Text> uiTextTitle;
    rt::Ref<rt::Text> uiTextInfo;
    rt::Ref<rt::Text> uiTextProgress;
    rt::Ref<rt::Slider> uiSliderProgress;
    rt::ObjectHandle uiGmObjReward;
    rt::Ref<rt::Image> uiImageRewardIcon;
    rt::Ref<rt::Text> uiTextReward;
    rt::ObjectHandle uiGmObjReached;

  protected:
    // Fills the line once, when it first shows.
    void Start() override;
};

}  // namespace bingo
