// A list of alike rows in a column that glides per frame until a row stands at the place of the
// first one (see LayoutCenterOnChild); the content's column layout gives the row pitch.
#pragma once

#include "shell/widgets/LayoutCenterOnChild.h"

namespace bingo {

class VerticalCenterOnChild : public LayoutCenterOnChild {
  public:
    // Each next row is shown by moving the content up.
    VerticalCenterOnChild() : LayoutCenterOnChild(1, 1) {}
};

}  // namespace bingo
