/*
 * Carries requests to the current host and its answers back. Update collects the waiting texts,
 * and OnHostMessage reads each one and picks the handler in _sdkEvents by its tag. A photo request
 * uses both directions: TakePhoto keeps the callback and owner, and the answer reaches OnTakePhoto
 * through the handler that Start registers.
 */
#include "platform/CallAndroid.h"

#include "BuildSettings.h"
#include "platform/HostChoice.h"
#include "platform/HostMessage.h"
#include "platform/MailtoAddress.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"

namespace bingo {

void CallAndroid::Awake() {
    // A host without the class leaves the bridge unbound: every forwarding call then does
    // nothing, as off a phone.
    sdkManager = HostChoice::Current().BindClass(settings::kAndroidHostClass);
    if (sdkManager) CallStatic(settings::kAndroidHostClass, "SetStrictMode", {});
}

void CallAndroid::Start() {
    AddEvent(kTakePhotoTag,
             [this](int32_t code, const std::optional<std::string>&) { OnTakePhoto(code); });
}

void CallAndroid::Update() {
    HostChoice::Current().DeliverMessages([this](std::string_view text) { OnHostMessage(text); });
}

void CallAndroid::AddEvent(const std::string& tag, SdkEvent callback) {
    // Keeping empty callbacks out means that a handler found in the map can be called without a
    // further check.
    if (callback) _sdkEvents[tag] = std::move(callback);
}

void CallAndroid::RemoveEvent(const std::string& tag) {
    _sdkEvents.erase(tag);
}

void CallAndroid::OnHostMessage(std::string_view text) {
    const HostMessageReading reading = HostMessage::Read(text);
    // Logged before the rejection test, so a message refused for its tag still shows which member
    // had the wrong type.
    for (const std::string& note : reading.notes) {
        rt::Log::Warning("host message: " + note + ", read as absent");
    }
    if (!reading.message) {
        rt::Log::Warning("host message ignored: " + reading.rejected);
        return;
    }
    const auto handler = _sdkEvents.find(reading.message->tag);
    if (handler == _sdkEvents.end()) {
        rt::Log::Warning("host message ignored: no handler for the tag \"" + reading.message->tag +
                         "\"");
        return;
    }
    // A copy: the handler may replace or remove itself.
    const SdkEvent call = handler->second;
    call(reading.message->code, reading.message->data);
}

void CallAndroid::TakePhoto(int32_t type, const std::string& fileName,
                            std::function<void()> callback, rt::ObjectHandle owner) {
    if (!sdkManager) return;
    // There is room for one request: a new one takes the place of a callback still waiting.
    _onTakePhoto = std::move(callback);
    takePhotoOwner_ = owner;
    // A call the host did not take will never be answered: no request is open then.
    if (!CallStatic(settings::kAndroidHostClass, "TakePhoto", {type, fileName})) {
        _onTakePhoto = nullptr;
        takePhotoOwner_ = {};
    }
}

void CallAndroid::OnTakePhoto(int32_t code) {
    // The request is over whatever the answer; only a stored picture runs the callback.
    auto callback = std::move(_onTakePhoto);
    const rt::ObjectHandle owner = takePhotoOwner_;
    // Cleared before the callback runs, so that the callback may open a new request without losing
    // it here. The explicit nullptr matters because a moved-from std::function has no guaranteed
    // state, and TakingPhoto reads it.
    _onTakePhoto = nullptr;
    takePhotoOwner_ = {};
    if (code != 1 || !callback) return;
    // A default handle means no owner was given and the callback runs; a given owner that has died
    // drops it.
    if (owner != rt::ObjectHandle() && !owner.IsAlive()) return;
    callback();
}

void CallAndroid::SendEmail(const std::string& emailto, const std::string& title,
                            const std::string& content) {
    // Goes through the engine's platform and not the host, so it does not depend on sdkManager.
    GetEngine().Platform().OpenUrl(MailtoAddress(emailto, title, content));
}

void CallAndroid::QuitGame() {
    rt::Prefs().Save();
    GetEngine().RequestQuit();
}

bool CallAndroid::HasClass(const std::string& className) {
    return HostChoice::Current().BindClass(className);
}

bool CallAndroid::CallStatic(const std::string& className, const std::string& method,
                             const std::vector<HostArg>& args) {
    // sdkManager is not consulted: it tells only of the bridge class, while the host answers for
    // className itself.
    return HostChoice::Current().CallStatic(className, method, args);
}

bool CallAndroid::CallActivity(const std::string& method, const std::vector<HostArg>& args) {
    return HostChoice::Current().CallActivity(method, args);
}

}  // namespace bingo
