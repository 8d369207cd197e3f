// The Android host's JNI code, the same that runs on a phone, against a real JVM: binding the
// bridge class through the activity's class loader, static calls into the stand-ins of the
// bridge class and the billing plug-in, and their answers coming back as host messages from
// Java threads, delivered on the game's next frame.
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "platform/CallAndroid.h"
#include "platform/HostChoice.h"
#include "platform/ads/BridgeAdsController.h"
#include "platform/android/JniHost.h"
#include "platform/android/JniText.h"
#include "record/RecordManager.h"
#include "shop/IAP.h"
#include "support/BridgeFixture.h"

namespace {

using bingo::CallAndroid;
using bingo::IAP;

// FindClass expects slashes where Java source has dots: "com.example.Host" becomes
// "com/example/Host".
std::string Slashed(std::string name) {
    std::replace(name.begin(), name.end(), '.', '/');
    return name;
}

class JniHostTest : public testsupport::BridgeTest {
  protected:
    static void SetUpTestSuite() {
        // A process can create a Java VM only once, so a suite that is set up again, as when the
        // tests are repeated, has to keep the first one.
        if (vm) return;
        // The options hold bare pointers into this string, so it has to live until the VM has been
        // created. -Xcheck:jni makes the VM examine the JNI calls, and with ignoreUnrecognized off
        // an option it does not know fails the start instead of passing unnoticed.
        std::string classPath = std::string("-Djava.class.path=") + BINGO_JNI_CLASSPATH;
        JavaVMOption options[] = {{classPath.data(), nullptr},
                                  {const_cast<char*>("-Xcheck:jni"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
    }

    void SetUp() override {
        BridgeTest::SetUp();
        ASSERT_NE(vm, nullptr);
        bingo::JniHost::Environment environment;
        // Gives the environment of the calling thread, or null if that thread is not attached to
        // the VM. The test's thread is attached because it created the VM.
        environment.env = [] {
            JNIEnv* env = nullptr;
            return vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) == JNI_OK ? env
                                                                                         : nullptr;
        };
        // As on a phone: the application's classes come from the activity's class loader.
        environment.activity = [](JNIEnv* env) -> jobject {
            const jclass activity = env->FindClass(
                (Slashed(PackageOf(settings::kAndroidHostClass)) + "/StandInActivity").c_str());
            const jmethodID make = env->GetMethodID(activity, "<init>", "()V");
            return env->NewObject(activity, make);
        };
        bingo::HostChoice::Install(
            std::make_unique<bingo::JniHost>(std::move(environment), settings::kAndroidHostClass,
                                             settings::kAndroidHostMessageMethod));
    }

    static std::string PackageOf(const std::string& name) {
        // "com.example.Host" gives "com.example". A name without a dot comes back whole, because
        // rfind then returns npos and substr takes everything.
        return name.substr(0, name.rfind('.'));
    }
    static JNIEnv* Env() {
        JNIEnv* env = nullptr;
        vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8);
        return env;
    }
    static jclass Class(const char* name) { return Env()->FindClass(Slashed(name).c_str()); }
    // "I" is the JNI signature of an int. The field has to exist, as a failed lookup would leave a
    // Java exception pending for the calls that follow.
    static int IntField(const char* cls, const char* field) {
        const jclass c = Class(cls);
        return Env()->GetStaticIntField(c, Env()->GetStaticFieldID(c, field, "I"));
    }
    static void SetIntField(const char* cls, const char* field, int value) {
        const jclass c = Class(cls);
        Env()->SetStaticIntField(c, Env()->GetStaticFieldID(c, field, "I"), value);
    }
    // Passes ToUtf8 a limit of 1 << 20, that is 1048576. If no text comes back the result is
    // "<null>", so a field that was never set fails a comparison visibly instead of passing for an
    // empty text.
    static std::string TextField(const char* cls, const char* field) {
        const jclass c = Class(cls);
        const auto text = static_cast<jstring>(Env()->GetStaticObjectField(
            c, Env()->GetStaticFieldID(c, field, "Ljava/lang/String;")));
        return bingo::jni::ToUtf8(Env(), text, 1 << 20).value_or("<null>");
    }

    static inline JavaVM* vm = nullptr;
};

TEST_F(JniHostTest, TheBridgeBindsTheHostClassAndSetsStrictMode) {
    CallAndroid* bridge = CallAndroid::Instance();
    EXPECT_TRUE(bridge->HasSdkManager());
    EXPECT_EQ(IntField(settings::kAndroidHostClass, "strictModeCalls"), 1);
    EXPECT_TRUE(bridge->HasClass(settings::kAndroidBillingClass));
    EXPECT_FALSE(bridge->HasClass("com.example.NoSuchClass"));
    // A failed lookup leaves a Java exception pending, and hardly any JNI call is allowed until it
    // is cleared. The bridge has to answer false and clear it, which ExceptionCheck confirms
    // below.
    EXPECT_FALSE(bridge->CallStatic(settings::kAndroidHostClass, "NoSuchMethod", {}));
    EXPECT_FALSE(bridge->CallStatic(settings::kAndroidHostClass, "TakePhoto", {std::string("x")}));
    EXPECT_FALSE(Env()->ExceptionCheck());
    EXPECT_TRUE(Logged("has no static method NoSuchMethod()V"));
}

TEST_F(JniHostTest, AnswersFromJavaThreadsArriveOnTheNextFrameWithTheirTextIntact) {
    CallAndroid* bridge = CallAndroid::Instance();
    Frame();
    std::vector<std::string> echoed;
    bridge->AddEvent("echo", [&echoed](int, const std::optional<std::string>& data) {
        echoed.push_back(data.value_or("<none>"));
    });
    // Quotes and a backslash would break if the text were pasted unescaped into a message. The die
    // lies outside the 16-bit range and needs two UTF-16 units, so it also tests the conversion in
    // both directions.
    const std::string text = "Grüße \"quoted\" 🎲 \\ end";
    ASSERT_TRUE(bridge->CallStatic(settings::kAndroidHostClass, "Echo", {text}));
    EXPECT_TRUE(echoed.empty());  // handed over by a Java thread, delivered by the frame
    Frame();
    EXPECT_EQ(echoed, std::vector<std::string>{text});

    int stored = 0;
    bridge->TakePhoto(2, (dataDir / "avater_1000.png").string(), [&stored] { ++stored; });
    Frame();
    EXPECT_EQ(stored, 1);
    bridge->TakePhoto(1, (dataDir / "avater_1001.png").string(), [&stored] { ++stored; });
    Frame();
    EXPECT_EQ(stored, 1);  // the stand-in's camera answers 0
}

// Follows two purchases from order to credit. The first pays out 11500 coins in the next frame.
// The second brings nothing at first, and its egg is credited only after another Init has queried
// the plug-in and a frame has delivered the answer.
TEST_F(JniHostTest, PurchasesGoThroughTheBillingPlugInAndItsResultsAreCredited) {
    IAP* iap = IAP::Instance();
    iap->Init();
    EXPECT_EQ(TextField(settings::kAndroidBillingClass, "config"), settings::kBillingConfig);
    EXPECT_EQ(nlohmann::json::parse(TextField(settings::kAndroidBillingClass, "products")),
              nlohmann::json(IAP::myGoods()));

    bingo::CashAsset& wallet = bingo::RecordManager::Instance().GetCashAsset();
    const uint64_t coins = wallet.Coin();
    iap->IAP_BuyProductID(IAP::ProductId_coins3);
    Frame();
    EXPECT_EQ(wallet.Coin(), coins + 11500);
    // Saved with its order, then consumed through the plug-in's static method.
    EXPECT_EQ(TextField(settings::kAndroidBillingClass, "consumed"), "GPA.stand-in-1");

    SetIntField(settings::kAndroidBillingClass, "payCode", 6);
    iap->IAP_BuyProductID(IAP::ProductId_egg);
    Frame();
    EXPECT_EQ(iap->OwedCount(IAP::ProductId_egg), 0);
    iap->Init();  // the next lobby start asks again
    EXPECT_EQ(IntField(settings::kAndroidBillingClass, "queries"), 1);
    Frame();
    EXPECT_EQ(iap->OwedCount(IAP::ProductId_egg), 1);
    EXPECT_EQ(iap->CreditedSinceStart(),
              (std::vector<std::string>{IAP::ProductId_coins3, IAP::ProductId_egg}));
    EXPECT_EQ(TextField(settings::kAndroidBillingClass, "consumed"),
              "GPA.stand-in-1,GPA.stand-in-2");
    // Both orders are on record in the wallet, in the order they were credited, the late one
    // included.
    EXPECT_EQ(wallet.CreditedOrders.Orders(),
              (std::vector<std::string>{"GPA.stand-in-1", "GPA.stand-in-2"}));
}

// InitAds hands the Java side the names of the object and the entry point for its events. The flag
// is still false right after the call, because the answer waits for the next frame like any other
// host message.
TEST_F(JniHostTest, TheSecondAdNetworkStartsOnTheActivityAndReportsThroughTheBridge) {
    const std::string activity = PackageOf(settings::kAndroidHostClass) + ".StandInActivity";
    bingo::BridgeAdsController* ads = bingo::BridgeAdsController::Instance();
    ads->InitAds();
    EXPECT_EQ(TextField(activity.c_str(), "adsObject"), "[GameManager]");
    EXPECT_EQ(TextField(activity.c_str(), "adsEntryPoint"), "OnAdEvent");
    EXPECT_FALSE(ads->interstitialAdIsLoad);
    Frame();
    EXPECT_TRUE(ads->interstitialAdIsLoad) << "the event \"5\" came back through the bridge";

    EXPECT_FALSE(CallAndroid::Instance()->CallActivity("NoSuchMethod", {}));
    EXPECT_FALSE(Env()->ExceptionCheck());
    EXPECT_TRUE(Logged("the activity has no method NoSuchMethod()V"));
}

TEST(JniText, TextsSurviveTheTripThroughUtf16) {
    // The length 10 is given because the text contains a zero byte: three letters, the zero and
    // six letters. Without it the string would end after "nul".
    const std::string texts[] = {"", "plain", "Grüße", "🎲🎯", std::string("nul\0inside", 10)};
    for (const std::string& text : texts) {
        EXPECT_EQ(bingo::jni::Utf16ToUtf8(bingo::jni::Utf8ToUtf16(text)), text);
    }
    // Broken input is replaced rather than dropped. 0xFF never occurs in UTF-8 and 0xC3 lacks its
    // second byte, so each becomes one U+FFFD, written EF BF BD, and the space after them
    // survives.
    EXPECT_EQ(bingo::jni::Utf16ToUtf8(bingo::jni::Utf8ToUtf16("bad \xff\xc3 end")),
              "bad \xEF\xBF\xBD\xEF\xBF\xBD end");
    // Half of a surrogate pair has no UTF-8 form. It becomes U+FFFD too, and the x after it is
    // kept rather than swallowed as the other half.
    EXPECT_EQ(bingo::jni::Utf16ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");
}

}  // namespace
