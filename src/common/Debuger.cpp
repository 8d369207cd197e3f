/*
 * Passes messages on to the engine log only while a single flag, kept in the global registry, is
 * set. Each overload tests that flag first, so a disabled call builds no context or colour text
 * here. The message argument itself has still been made by the caller.
 */
#include "common/Debuger.h"

#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Registry.h"

namespace bingo {
namespace {

struct DebugerState {
    bool debugEnable = false;
};

// A null context is allowed and leaves the message unchanged; otherwise the object's path follows
// it in brackets.
std::string WithContext(std::string_view message, const rt::GameObject* context) {
    std::string line(message);
    if (context) line += " (" + context->Path() + ")";
    return line;
}

}  // namespace

bool Debuger::DebugEnable() {
    return rt::Registry::Global().Get<DebugerState>().debugEnable;
}

void Debuger::SetDebugEnable(bool enable) {
    rt::Registry::Global().Get<DebugerState>().debugEnable = enable;
}

void Debuger::Log(std::string_view message) {
    if (DebugEnable()) rt::Log::Info(message);
}

void Debuger::Log(std::string_view message, const rt::GameObject* context) {
    if (DebugEnable()) rt::Log::Info(WithContext(message, context));
}

void Debuger::LogError(std::string_view message) {
    if (DebugEnable()) rt::Log::Error(message);
}

void Debuger::LogError(std::string_view message, const rt::GameObject* context) {
    if (DebugEnable()) rt::Log::Error(WithContext(message, context));
}

void Debuger::Log(std::string_view message, rt::Color color) {
    if (!DebugEnable()) return;
    const char* tag = color == rt::Color::Green()    ? "green"
                      : color == rt::Color::Yellow() ? "yellow"
                      : color == rt::Color::Red()    ? "red"
                                                     : nullptr;
    // Red with "hit" gives "<color=red>hit</color>"; a colour without a tag still gets its message
    // written, just unwrapped.
    if (!tag) {
        rt::Log::Info(message);
        return;
    }
    rt::Log::Info("<color=" + std::string(tag) + ">" + std::string(message) + "</color>");
}

}  // namespace bingo
