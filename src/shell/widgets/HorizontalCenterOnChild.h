// A strip of alike cells in a row that glides per frame until a cell stands at the place of the
// first one (see LayoutCenterOnChild); the content's row layout gives the cell pitch.
#pragma once

#include "shell/widgets/LayoutCenterOnChild.h"

namespace bingo {

class HorizontalCenterOnChild : public LayoutCenterOnChild {
  public:
    // Each next cell is shown by moving the content to the left.
    HorizontalCenterOnChild() : LayoutCenterOnChild(0, -1) {}
};

}  // namespace bingo
