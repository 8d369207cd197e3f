// One prize tier of a ranking season: the medal of the first three places or the rank range,
// placeholder name and experience (the game is offline: there are no other players), and the
// coins and chips the tier would pay.
#pragma once

#include <cstdint>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"

namespace rt {
class Text;
}

namespace bingo {

class RankingItem : public rt::Behaviour {
  public:
    // Fills the line with row `id` of the season `type` (0 daily, 1 weekly, 2 monthly).
    void Init(int32_t id, int32_t type);

    int32_t _id = 0;
    int32_t _type = 0;

    // ---- the layout (wired by the template) ------------------------------------------------
    rt::ObjectHandle uiGmObjFirst;
    rt::ObjectHandle uiGmObjSecond;
    rt::ObjectHandle uiGmObjThird;
    rt::Ref<rt::Text> uiTextRange;
    rt::Ref<rt::Text> uiTextName;
    rt::Ref<rt::Text> uiTextExperience;
    rt::Ref<rt::Text> uiTextAwardCoin;
    rt::Ref<rt::Text> uiTextAwardChips;
};

}  // namespace bingo
