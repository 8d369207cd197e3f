/*
 * Routes the game's host calls to the sandbox services by class and method name, checking the
 * arguments before it unpacks them. CallStatic picks the service by class name, while CallActivity
 * goes straight to secondAds_. The services share one outbox_, and what they post there reaches
 * the game when DeliverMessages is called. A call's return value therefore tells only whether it
 * was recognised, not how it ended.
 */
#include "platform/sandbox/SandboxHost.h"

#include "BuildSettings.h"
#include "runtime/core/Log.h"

namespace bingo {
namespace {

// Whether the arguments have the kinds of the method's parameters (true: integer).
bool Takes(const std::vector<HostArg>& args, std::initializer_list<bool> integers) {
    // Compared first, so that args[i] below stays in range. {true, false} then accepts a number
    // followed by something that is not an int32_t.
    if (args.size() != integers.size()) return false;
    size_t i = 0;
    for (const bool integer : integers) {
        if (std::holds_alternative<int32_t>(args[i++]) != integer) return false;
    }
    return true;
}

// std::get throws when the argument holds another kind, so check with Takes first.
const std::string& Text(const HostArg& arg) {
    return std::get<std::string>(arg);
}

}  // namespace

// outbox_ is declared before the services, so it is built before they receive it and destroyed
// after them. Keep that order in the class.
SandboxHost::SandboxHost()
    : billing_(outbox_), photo_(outbox_), ads_(outbox_), secondAds_(outbox_), offerWall_(outbox_) {}

// Compares names and records nothing: CallStatic does not depend on an earlier bind.
bool SandboxHost::BindClass(const std::string& className) {
    return className == settings::kAndroidHostClass ||
           className == settings::kAndroidBillingClass || className == settings::kAndroidAdsClass ||
           className == settings::kAndroidOfferwallClass;
}

bool SandboxHost::CallStatic(const std::string& className, const std::string& method,
                             const std::vector<HostArg>& args) {
    bool called = false;
    if (className == settings::kAndroidHostClass) {
        called = CallHostClass(method, args);
    } else if (className == settings::kAndroidBillingClass) {
        called = CallBilling(method, args);
    } else if (className == settings::kAndroidAdsClass) {
        called = ads_.Call(method, args);
    } else if (className == settings::kAndroidOfferwallClass) {
        called = offerWall_.Call(method, args);
    }
    // An unknown class and a call its service turned down both end here with the same warning.
    if (!called) {
        rt::Log::Warning("sandbox host: no static method " + className + "." + method +
                         " with these arguments");
    }
    return called;
}

bool SandboxHost::CallHostClass(const std::string& method, const std::vector<HostArg>& args) {
    // Accepted without any effect, so the caller does not get a false.
    if (method == "SetStrictMode" && Takes(args, {})) return true;
    if (method == "TakePhoto" && Takes(args, {true, false})) {
        photo_.TakePhoto(std::get<int32_t>(args[0]), Text(args[1]));
        return true;
    }
    return false;
}

// True means that the method and its arguments matched. Pay for an unknown product also returns
// true, and its failure follows as a message.
bool SandboxHost::CallBilling(const std::string& method, const std::vector<HostArg>& args) {
    if (method == "InitGoogleIAP" && Takes(args, {false, false})) {
        billing_.InitGoogleIAP(Text(args[0]), Text(args[1]));
        return true;
    }
    if (method == "Pay" && Takes(args, {false})) {
        billing_.Pay(Text(args[0]));
        return true;
    }
    if (method == "TryQueryPurchasesInApp" && Takes(args, {})) {
        billing_.TryQueryPurchasesInApp();
        return true;
    }
    if (method == "ConsumePurchase" && Takes(args, {false})) {
        billing_.ConsumePurchase(Text(args[0]));
        return true;
    }
    return false;
}

bool SandboxHost::CallActivity(const std::string& method, const std::vector<HostArg>& args) {
    if (secondAds_.Call(method, args)) return true;
    rt::Log::Warning("sandbox host: the activity has no method " + method +
                     " with these arguments");
    return false;
}

void SandboxHost::DeliverMessages(const std::function<void(std::string_view)>& deliver) {
    outbox_.Deliver(deliver);
}

}  // namespace bingo
