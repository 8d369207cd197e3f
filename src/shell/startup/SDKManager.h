// The follow-up dispatcher on the root object "ClientAPP": the host calls DoSomething (through
// a host message with the tag "DoSomething") when it hands control back to the game, and the
// game says beforehand what should follow in DoType.
#pragma once

#include <cstdint>

#include "runtime/core/Behaviour.h"

namespace bingo {

class SDKManager : public rt::Behaviour {
  public:
    static constexpr const char* kDoSomethingTag = "DoSomething";

    // The component on the scene object "ClientAPP"; nullptr without it.
    static SDKManager* Instance();

    // Does nothing: the start-up calls it with the bridge.
    void Init() {}
    // Acts on DoType: 1 or 3 hide the fade and push the bet screen, 2 hides the fade; the code
    // is then 0. Other codes do nothing.
    void DoSomething();

    // The follow-up code: 0 none, 1 or 3 back to the bet screen, 2 back to the lobby.
    int32_t DoType = 0;

  protected:
    void Start() override;
};

}  // namespace bingo
