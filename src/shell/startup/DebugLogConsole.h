// The in-game log console: the latest engine log lines over a dark panel. Hidden until it is
// opened from the profile name screen.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"

namespace rt {
class GameObject;
class Text;
}  // namespace rt

namespace bingo {

class DebugLogConsole : public rt::Behaviour {
  public:
    static constexpr size_t kMaxLines = 24;
    rt::Ref<rt::Text> uiText;

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override { Refresh(); }

  private:
    void Add(std::string line);
    void Refresh();

    std::deque<std::string> lines_;
    uint64_t observer_ = 0;
    bool refreshing_ = false;
};

// Builds the console under `parent` (it starts active; the caller hides it).
rt::GameObject& BuildDebugLogConsole(rt::GameObject& parent);

}  // namespace bingo
