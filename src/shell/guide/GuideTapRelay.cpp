#include "shell/guide/GuideTapRelay.h"

namespace bingo {

void GuideTapRelay::OnPointerClick(rt::PointerEventData&) {
    // A copy: the handler removes this relay.
    if (const auto call = onPointerClick) call(GetGameObject());
}

}  // namespace bingo
