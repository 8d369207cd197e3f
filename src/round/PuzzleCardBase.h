// A stage's puzzle picture in the summary: the picture under one cover per piece, with the
// covers of the collected pieces hidden, and the progress ("5/12" and a bar) beneath it. Each
// size (PuzzleCard.h) fills itself with its own number of pieces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"

namespace rt {
class Image;
class Slider;
class Text;
}  // namespace rt

namespace bingo {

class PuzzleCardBase : public rt::Behaviour {
  public:
    // Hides cover k-1 of every listed piece k (1 <= k <= size, within the covers) and shows the
    // stage's puzzle picture at its own size; nothing for a size of 0 or less or no pieces.
    void FillWithData(int32_t size, const std::string& dataStr, int32_t stageIndex,
                      const std::vector<rt::ObjectHandle>& itemList, rt::Image* img);
    // Fills the picture with the stage's pieces and shows the progress.
    virtual void RefreshWithData(const std::string& dataStr, int32_t stageIndex) = 0;
    virtual int32_t Size() const = 0;

    // Parts, wired by the template (the covers in piece order).
    std::vector<rt::ObjectHandle> covers;
    rt::Ref<rt::Image> uiImageBg;
    rt::Ref<rt::Text> uiTextProgress;
    rt::Ref<rt::Slider> uiSliderProgress;

  protected:
    // "pieces/size" and the bar at their ratio.
    void ShowProgress(int32_t size, const std::string& dataStr);
};

}  // namespace bingo
