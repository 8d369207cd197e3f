// The host application the game runs in, as the bridge sees it: classes with static methods
// and a current activity, whose methods take whole numbers and texts, and messages (JSON texts)
// that come back later. On a phone
// this is the Android application reached through JNI; on the desktop an in-process sandbox
// plays its part. The game cannot tell them apart.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bingo {

// One argument of a static call: a 32-bit integer or a text.
using HostArg = std::variant<int32_t, std::string>;

class IHost {
  public:
    virtual ~IHost() = default;

    // Whether the host offers the class of this fully qualified name ("com.example.App"); the
    // first ask binds it.
    virtual bool BindClass(const std::string& className) = 0;
    // Calls a static method without result; false, logged, when the class or the method is
    // missing or the call failed.
    virtual bool CallStatic(const std::string& className, const std::string& method,
                            const std::vector<HostArg>& args) = 0;
    // Calls a method without result on the host's current activity, which carries the second
    // ad network; false, logged, when there is no activity or no such method.
    virtual bool CallActivity(const std::string& method, const std::vector<HostArg>& args) = 0;
    // Hands every message that has arrived since the last call to deliver, oldest first. Called
    // on the main thread once a frame; a message is never delivered inside the call that
    // caused it.
    virtual void DeliverMessages(const std::function<void(std::string_view)>& deliver) = 0;
};

}  // namespace bingo
