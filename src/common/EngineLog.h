// The engine's step lines (plan sizes, chosen counts, list lengths): useful while developing,
// costly in bulk simulations, so they can be switched off. Warnings and errors always go out.
#pragma once

#include <utility>

#include "runtime/core/Log.h"
#include "runtime/core/Registry.h"

namespace bingo {

class EngineLog {
  public:
    // Whether step lines are written (on unless switched off).
    static bool StepLinesEnabled() {
        const Settings* settings = rt::Registry::Global().Find<Settings>();
        return settings == nullptr || !settings->quiet;
    }
    static void SetStepLinesEnabled(bool enabled) {
        rt::Registry::Global().Get<Settings>().quiet = !enabled;
    }
    // Writes the line made by makeText, which is only called when step lines are on.
    template <class MakeText>
    static void Step(MakeText&& makeText) {
        if (StepLinesEnabled()) rt::Log::Info(std::forward<MakeText>(makeText)());
    }

  private:
    struct Settings {
        bool quiet = false;
    };
};

}  // namespace bingo
