// The game's side of the host bridge: binds the host's bridge class, forwards calls to it, and
// routes the host's answers, small JSON messages, to handlers registered by tag. It lives on
// the scene object "[GameManager]" and delivers the host's messages once a frame, on the main
// thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/SingleObject.h"
#include "platform/IHost.h"
#include "runtime/core/Handle.h"

namespace bingo {

class CallAndroid : public SingleObject<CallAndroid> {
  public:
    // A handler of one tag: the message's code (-1 when absent) and its data (none when absent).
    using SdkEvent = std::function<void(int32_t code, const std::optional<std::string>& data)>;

    static constexpr const char* kTakePhotoTag = "takephoto";

    // Does nothing: the start-up calls it so that the bridge exists early.
    void Init() {}
    // Whether the host's bridge class is bound.
    bool HasSdkManager() const { return sdkManager; }

    // Replaces the tag's handler with callback (an empty callback changes nothing).
    void AddEvent(const std::string& tag, SdkEvent callback);
    void RemoveEvent(const std::string& tag);

    // The host-message entry point: one text from the host. Anything that is not a message
    // with a tag that has a handler is ignored, with a log line.
    void OnHostMessage(std::string_view text);

    // Asks the host to let the player pick a picture and store it at fileName; callback runs
    // when the host reports it stored (code 1), and only while owner (when given) is alive.
    void TakePhoto(int32_t type, const std::string& fileName, std::function<void()> callback,
                   rt::ObjectHandle owner = {});
    // Whether a photo request waits for the host's answer.
    bool TakingPhoto() const { return static_cast<bool>(_onTakePhoto); }
    // Opens the mail client on "mailto:ADDRESS?subject=TITLE&body=CONTENT", each part
    // percent-encoded.
    void SendEmail(const std::string& emailto, const std::string& title,
                   const std::string& content);
    // Saves the preferences, then quits the application.
    void QuitGame();

    // The bridge's static-call facility, for the host's other classes (the billing plug-in).
    bool HasClass(const std::string& className);
    bool CallStatic(const std::string& className, const std::string& method,
                    const std::vector<HostArg>& args);
    // A method of the host's current activity (the second ad network lives there).
    bool CallActivity(const std::string& method, const std::vector<HostArg>& args);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void OnTakePhoto(int32_t code);

    bool sdkManager = false;
    std::map<std::string, SdkEvent> _sdkEvents;
    std::function<void()> _onTakePhoto;
    rt::ObjectHandle takePhotoOwner_;
};

}  // namespace bingo
