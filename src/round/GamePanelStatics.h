// What the round screen shares class-wide: the golden egg's position (where coin and chip
// icons fly), whether an offer dialog holds the remedy clock, and the layer flying icons cross
// the screen in. Kept in the registry, so a test's reset starts from nothing.
#pragma once

#include "runtime/core/Handle.h"
#include "runtime/core/Math.h"
#include "runtime/core/Registry.h"

namespace bingo {

struct GamePanelStatics {
    // World position of the golden egg icon.
    rt::Vec3 m_eggPos{};
    // An extra-ball or rocket offer dialog is open.
    bool inBuyBallOrRocketStates = false;
    // Icons that leave their card fly in this layer, above the cards and the boards.
    rt::ObjectHandle flyLayer;

    static GamePanelStatics& Get() { return rt::Registry::Global().Get<GamePanelStatics>(); }
};

}  // namespace bingo
