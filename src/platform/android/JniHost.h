// The Android host through JNI: classes of the application are bound by name, their static
// void methods (and the void methods of the current activity) called with integer and text
// arguments, and host messages arrive through the native method that binding registers on the
// bridge class. The same code runs on a phone,
// where SDL hands out the environment and the activity, and in a test against a desktop JVM.
#pragma once

#include <jni.h>

#include <functional>
#include <map>
#include <string>

#include "platform/IHost.h"

namespace bingo {

class JniHost final : public IHost {
  public:
    struct Environment {
        // The JNI environment of the game's (main) thread; nullptr when there is none.
        std::function<JNIEnv*()> env;
        // A new local reference to the activity, whose class loader finds the application's
        // classes; nullptr (or an empty function) to look classes up with FindClass.
        std::function<jobject(JNIEnv*)> activity;
    };

    // hostClass: the bridge class that carries the native entry point messageMethod, a static
    // native void method taking one String.
    JniHost(Environment environment, std::string hostClass, std::string messageMethod);
    ~JniHost() override;

    bool BindClass(const std::string& className) override;
    bool CallStatic(const std::string& className, const std::string& method,
                    const std::vector<HostArg>& args) override;
    bool CallActivity(const std::string& method, const std::vector<HostArg>& args) override;
    void DeliverMessages(const std::function<void(std::string_view)>& deliver) override;

  private:
    jclass LoadClass(JNIEnv* env, const std::string& className);
    void RegisterEntryPoint(JNIEnv* env, jclass hostClass);
    // The Java values of the arguments (texts as new local strings); false when Java is out of
    // memory.
    static bool ToJava(JNIEnv* env, const std::vector<HostArg>& args, std::vector<jvalue>& values);

    Environment environment_;
    std::string hostClass_;
    std::string messageMethod_;
    // Global references of the bound classes; nullptr for a class known to be missing.
    std::map<std::string, jclass> classes_;
};

}  // namespace bingo
