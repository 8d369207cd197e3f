// One entry of the round screen's board of called numbers: entry k shows the number k+1, dim
// white until the ball is called, then in its column's colour with a ring behind it, so a
// called number stands out by its brightness and its ring as well as by its colour.
#pragma once

#include <cstdint>

#include "runtime/core/Handle.h"
#include "shell/ReusbleObject.h"

namespace rt {
class Text;
}

namespace bingo {

class CellNumber : public ReusbleObject {
  public:
    int32_t Col = 0;
    int32_t Row = 0;

    int32_t Number() const { return number_; }
    void SetNumber(int32_t number);
    bool Lighten() const { return lighten_; }
    void SetLighten(bool lighten);

    void OnSpawn() override {}
    void OnUnspawn() override {}

    rt::Ref<rt::Text> uiTextNumber;
    // The ring behind a called number (optional).
    rt::ObjectHandle uiLitMark;

  private:
    void Refresh();

    int32_t number_ = 0;
    bool lighten_ = false;
};

}  // namespace bingo
