/*
 * Calls Java methods by name and brings host messages back. BindClass loads a class once and keeps
 * a global reference that CallStatic uses from then on; binding the bridge class also registers
 * OnHostMessage as its native method, so no message comes in through it before that. Messages
 * enter the process-wide inbox on the host's threads and leave it when DeliverMessages is called.
 * Calls into Java run inside a LocalFrame and report a failed lookup or a thrown exception as
 * false.
 */
#include "platform/android/JniHost.h"

#include <algorithm>

#include "platform/HostMessage.h"
#include "platform/android/JniHostInbox.h"
#include "platform/android/JniText.h"
#include "runtime/core/Log.h"

namespace bingo {
namespace {

// The game's native entry point: runs on whichever thread the host calls from, so it only
// copies the text into the inbox (logging waits for the main thread).
void JNICALL OnHostMessage(JNIEnv* env, jclass, jstring message) {
    auto text = jni::ToUtf8(env, message, HostMessage::kMaxBytes);
    if (!text) {
        JniHostInbox::Process().Refuse("a host message is null or longer than " +
                                       std::to_string(HostMessage::kMaxBytes) + " characters");
        return;
    }
    JniHostInbox::Process().Post(std::move(*text));
}

// Clears a pending Java exception; true when there was one.
bool ClearException(JNIEnv* env) {
    // While an exception is pending JNI permits only a handful of calls, so this has to run before
    // the next lookup or call.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// FindClass wants "java/lang/String" where loadClass takes "java.lang.String".
std::string SlashName(std::string name) {
    std::replace(name.begin(), name.end(), '.', '/');
    return name;
}

// The JNI signature of a static void method taking these arguments.
std::string Signature(const std::vector<HostArg>& args) {
    // An int followed by a text gives "(ILjava/lang/String;)V"; no arguments give "()V".
    std::string signature = "(";
    for (const HostArg& arg : args) {
        signature += std::holds_alternative<int32_t>(arg) ? "I" : "Ljava/lang/String;";
    }
    return signature + ")V";
}

// Local references made during one call are freed when it ends: the game's thread never
// returns to Java, so nothing else would free them.
class LocalFrame {
  public:
    LocalFrame(JNIEnv* env, jint capacity)
        : env_(env), pushed_(env->PushLocalFrame(capacity) == 0) {}
    ~LocalFrame() {
        // With nullptr no local reference is carried out of the frame, so whatever has to last
        // needs a global reference first.
        if (pushed_) env_->PopLocalFrame(nullptr);
    }
    bool Pushed() const { return pushed_; }

  private:
    JNIEnv* env_;
    bool pushed_;
};

// CallStatic and CallActivity add args.size() to this, one place for each possible argument
// string.
constexpr jint kLocalFrameSize = 16;

}  // namespace

JniHost::JniHost(Environment environment, std::string hostClass, std::string messageMethod)
    : environment_(std::move(environment)),
      hostClass_(std::move(hostClass)),
      messageMethod_(std::move(messageMethod)) {}

JniHost::~JniHost() {
    JNIEnv* env = environment_.env ? environment_.env() : nullptr;
    if (!env) return;
    // Global references last until they are deleted; entries of missing classes hold nullptr and
    // are skipped.
    for (const auto& [name, cls] : classes_) {
        if (cls) env->DeleteGlobalRef(cls);
    }
}

bool JniHost::BindClass(const std::string& className) {
    // The map also remembers misses, so a missing class is searched for and logged once. Lacking
    // an environment or a frame is not remembered, and a later call tries again.
    if (const auto known = classes_.find(className); known != classes_.end()) {
        return known->second != nullptr;
    }
    JNIEnv* env = environment_.env ? environment_.env() : nullptr;
    if (!env) return false;
    LocalFrame frame(env, kLocalFrameSize);
    if (!frame.Pushed()) {
        ClearException(env);
        return false;
    }
    const jclass local = LoadClass(env, className);
    jclass global = local ? static_cast<jclass>(env->NewGlobalRef(local)) : nullptr;
    classes_[className] = global;
    if (!global) {
        rt::Log::Warning("host: the class " + className + " is not there");
        return false;
    }
    if (className == hostClass_) RegisterEntryPoint(env, global);
    return true;
}

// The result is a local reference in the caller's frame, which is why BindClass makes a global one
// before that frame closes.
jclass JniHost::LoadClass(JNIEnv* env, const std::string& className) {
    const jobject activity = environment_.activity ? environment_.activity(env) : nullptr;
    if (!activity) {
        const jclass found = env->FindClass(SlashName(className).c_str());
        return ClearException(env) ? nullptr : found;
    }
    // The application's classes are found by its own class loader, not by the system's.
    const jclass activityClass = env->GetObjectClass(activity);
    const jmethodID getLoader =
        env->GetMethodID(activityClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    if (ClearException(env) || !getLoader) return nullptr;
    const jobject loader = env->CallObjectMethod(activity, getLoader);
    if (ClearException(env) || !loader) return nullptr;
    const jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    const jmethodID loadClass =
        loaderClass
            ? env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;")
            : nullptr;
    // Also covers a failed FindClass: loadClass is then nullptr, and the exception is cleared
    // here.
    if (ClearException(env) || !loadClass) return nullptr;
    const jstring name = jni::NewString(env, className);
    if (!name) {
        ClearException(env);
        return nullptr;
    }
    const auto found = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name));
    return ClearException(env) ? nullptr : found;
}

void JniHost::RegisterEntryPoint(JNIEnv* env, jclass hostClass) {
    // Registration ties the Java name to the function's address, so OnHostMessage needs no
    // exported name. The casts serve jni.h headers that declare these fields as plain char*.
    const JNINativeMethod method{const_cast<char*>(messageMethod_.c_str()),
                                 const_cast<char*>("(Ljava/lang/String;)V"),
                                 reinterpret_cast<void*>(&OnHostMessage)};
    if (env->RegisterNatives(hostClass, &method, 1) != 0 || ClearException(env)) {
        rt::Log::Error("host: " + hostClass_ + " has no native method " + messageMethod_ +
                       "(String); its messages cannot reach the game");
    }
}

// True means that the method ran without throwing, not that the host achieved what was asked.
bool JniHost::CallStatic(const std::string& className, const std::string& method,
                         const std::vector<HostArg>& args) {
    if (!BindClass(className)) return false;
    JNIEnv* env = environment_.env();
    LocalFrame frame(env, static_cast<jint>(kLocalFrameSize + args.size()));
    if (!frame.Pushed()) {
        ClearException(env);
        return false;
    }
    const jclass cls = classes_.at(className);
    // The lookup is by exact signature, so the number, order and types of args select the Java
    // overload; a method that takes a long is not found with an int.
    const jmethodID id = env->GetStaticMethodID(cls, method.c_str(), Signature(args).c_str());
    if (ClearException(env) || !id) {
        rt::Log::Warning("host: " + className + " has no static method " + method +
                         Signature(args));
        return false;
    }
    std::vector<jvalue> values;
    if (!ToJava(env, args, values)) return false;
    env->CallStaticVoidMethodA(cls, id, values.data());
    if (ClearException(env)) {
        rt::Log::Warning("host: " + className + "." + method + " threw an exception");
        return false;
    }
    return true;
}

bool JniHost::CallActivity(const std::string& method, const std::vector<HostArg>& args) {
    JNIEnv* env = environment_.env ? environment_.env() : nullptr;
    if (!env) return false;
    LocalFrame frame(env, static_cast<jint>(kLocalFrameSize + args.size()));
    if (!frame.Pushed()) {
        ClearException(env);
        return false;
    }
    // Asked for at each call, unlike the cached classes, so the call goes to whichever activity
    // the environment hands out now.
    const jobject activity = environment_.activity ? environment_.activity(env) : nullptr;
    if (!activity) {
        ClearException(env);
        rt::Log::Warning("host: there is no activity to call " + method + " on");
        return false;
    }
    const jmethodID id =
        env->GetMethodID(env->GetObjectClass(activity), method.c_str(), Signature(args).c_str());
    if (ClearException(env) || !id) {
        rt::Log::Warning("host: the activity has no method " + method + Signature(args));
        return false;
    }
    std::vector<jvalue> values;
    if (!ToJava(env, args, values)) return false;
    env->CallVoidMethodA(activity, id, values.data());
    if (ClearException(env)) {
        rt::Log::Warning("host: the activity's " + method + " threw an exception");
        return false;
    }
    return true;
}

bool JniHost::ToJava(JNIEnv* env, const std::vector<HostArg>& args, std::vector<jvalue>& values) {
    // The strings are local references, so the caller's frame has to stay open until the Java call
    // is over. For {7, "on"}, values[0].i is 7 and values[1].l is the new string. The split into
    // int and text must match Signature, because JNI reads each jvalue by the type named there.
    values.assign(args.size(), jvalue{});
    for (size_t i = 0; i < args.size(); ++i) {
        if (const auto* number = std::get_if<int32_t>(&args[i])) {
            values[i].i = *number;
        } else {
            values[i].l = jni::NewString(env, std::get<std::string>(args[i]));
            if (!values[i].l) {
                ClearException(env);
                return false;
            }
        }
    }
    return true;
}

void JniHost::DeliverMessages(const std::function<void(std::string_view)>& deliver) {
    // Everything is taken out before the first delivery, so a message posted while deliver runs
    // waits for the next call. Refusals are logged first; their order among the messages is not
    // kept.
    JniHostInbox::Taken taken = JniHostInbox::Process().Take();
    for (const std::string& why : taken.refusals) rt::Log::Warning("host message ignored: " + why);
    for (const std::string& message : taken.messages) deliver(message);
}

}  // namespace bingo
