// The game's switchable logging facade. Off by default and switched off again at start-up, so
// a shipped build prints nothing through it; the panel stack and the ad network write to the
// engine log directly.
#pragma once

#include <string_view>

#include "runtime/core/Math.h"

namespace rt {
class GameObject;
}

namespace bingo {

class Debuger {
  public:
    static bool DebugEnable();
    // Switches every facade call on or off.
    static void SetDebugEnable(bool enable);

    // Writes the message to the engine log when enabled.
    static void Log(std::string_view message);
    // The same, naming the object the message is about.
    static void Log(std::string_view message, const rt::GameObject* context);
    // Writes the message to the engine's error log when enabled.
    static void LogError(std::string_view message);
    // The same, naming the object the message is about.
    static void LogError(std::string_view message, const rt::GameObject* context);
    // Writes the message wrapped in a colour tag for the engine's green, yellow and red, and
    // unwrapped for any other colour.
    static void Log(std::string_view message, rt::Color color);
};

}  // namespace bingo
