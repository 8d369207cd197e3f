// A ball of the tray, pooled under the name "Ball": its picture by column, its column letter
// and number, where it sits (0 at the hatch point, p+1 in tray slot p) and an optional tap
// action (the extra ball of the remedy opens its offer).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/core/Handle.h"
#include "shell/ReusbleObject.h"

namespace rt {
class Image;
class Text;
}  // namespace rt

namespace bingo {

class LC_Ball : public ReusbleObject {
  public:
    static constexpr float kHatchScale = 0.9f;
    static constexpr float kDropHeight = 50;
    static constexpr float kDropStepSeconds = 0.2f;

    // A called ball at the hatch point: picture, letter and number.
    void FillWithData(int32_t number);
    // The remedy's extra ball: its own picture, no number, and the tap action.
    void FillWithExtraData(std::function<void()> onClick);
    // Drops in from 50 units above its rest and bounces twice (1 s).
    void PlayDropAnim();
    // The picture of a ball's column.
    static std::string GetBallIcon(int32_t number);
    // The player's tap: the stored action, if any.
    void OnClick();

    void OnSpawn() override {}
    void OnUnspawn() override {}

    int32_t PositionIndex = 0;
    std::function<void()> DelegateOnClick;

    rt::Ref<rt::Text> m_uiText;
    rt::Ref<rt::Image> m_uiImage;
    // The column letter above the number, and what the extra ball promises (both optional).
    rt::Ref<rt::Text> m_uiLetter;
    rt::Ref<rt::Text> m_uiExtraLabel;

  private:
    void PlaceAtHatch();
    void ShowExtraLabel(bool show);
};

}  // namespace bingo
