// The desktop sandbox's dialogs in the real game, as a player at the window meets them: the
// store's purchase sheet over the lobby, and the picture picker.
#include <filesystem>
#include <fstream>

#include "BuildSettings.h"
#include "platform/CallAndroid.h"
#include "record/RecordManager.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"
#include "shell/sandbox/SandboxDialogs.h"
#include "shop/IAP.h"
#include "support/StartupFixture.h"

namespace {

using bingo::IAP;
using bingo::SandboxDialogs;
using testsupport::StartupTest;

// Opens the sandbox's dialogs the way the game does, through IAP and CallAndroid, and answers them
// by taps, typed text or a dropped file. A request is followed by one step before its dialog is
// looked up, and by a short wait after the answer so that the result can arrive. Results are read
// from the coin balance, the credited products, the callback count and the files on disk.
class SandboxDialogsTest : public StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        AcceptTermsBeforeLaunch();
        Launch();
        ASSERT_TRUE(RunUntil([&] { return Panels() == std::vector<std::string>{"Lobby"}; }, 8));
        runner->Step();  // the lobby's first frame starts the purchases
    }
    rt::GameObject* Dialog(const char* name) {
        return rt::Engine::Current()->GetScene().Find(name);
    }
    void Tap(const std::string& path) {
        std::string whyNot;
        ASSERT_TRUE(runner->Tap(path, &whyNot)) << whyNot;
    }
    uint64_t Coins() { return bingo::RecordManager::Instance().GetCashAsset().Coin(); }
};

TEST_F(SandboxDialogsTest, ThePurchaseSheetAnswersWithTheButtonThePlayerTaps) {
    const uint64_t coins = Coins();
    IAP::Instance()->IAP_BuyProductID(IAP::ProductId_coins3);
    runner->Step();
    ASSERT_NE(Dialog(SandboxDialogs::kPurchaseName), nullptr);
    if (const char* shots = std::getenv("BINGO_SHOTS")) {
        std::string whyNot;
        runner->Screenshot(std::filesystem::path(shots) / "sandbox_purchase.png", &whyNot);
    }
    Tap("SandboxPurchaseDialog/Content/Cancel");
    runner->Wait(0.2);
    EXPECT_EQ(Dialog(SandboxDialogs::kPurchaseName), nullptr);
    // A cancelled purchase leaves the balance as it was, so the same starting value serves for the
    // second try.
    EXPECT_EQ(Coins(), coins);

    IAP::Instance()->IAP_BuyProductID(IAP::ProductId_coins3);
    runner->Step();
    // The game beneath takes no touch while the sheet is open.
    EXPECT_EQ(rt::Engine::Current()->Events().RaycastTop({100, 100})->Name(), "Backdrop");
    Tap("SandboxPurchaseDialog/Content/Buy");
    runner->Wait(0.2);
    EXPECT_EQ(Coins(), coins + 11500);
    // One entry after two requests: the cancelled one was not credited.
    EXPECT_EQ(IAP::Instance()->CreditedSinceStart(),
              std::vector<std::string>{IAP::ProductId_coins3});
}

TEST_F(SandboxDialogsTest, ThePickerStoresATypedOrDroppedPicture) {
    const auto picture = dataDir / "face.png";
    // The PNG signature followed by plain text: enough for the picker, though no image could be
    // decoded from it. The temporary stream closes at the end of the statement, so the file is
    // complete before it is picked.
    std::ofstream(picture, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n", 8) << "pixels";
    int stored = 0;
    bingo::CallAndroid* bridge = bingo::CallAndroid::Instance();
    bridge->TakePhoto(2, (dataDir / "avater_1000.png").string(), [&stored] { ++stored; });
    runner->Step();
    rt::GameObject* dialog = Dialog(SandboxDialogs::kPhotoName);
    ASSERT_NE(dialog, nullptr);
    if (const char* shots = std::getenv("BINGO_SHOTS")) {
        std::string whyNot;
        runner->Screenshot(std::filesystem::path(shots) / "sandbox_photo.png", &whyNot);
    }
    // Sets the field's text directly in place of typing; the path is taken up only when Use is
    // tapped.
    dialog->Find("Content/Path")->GetComponent<rt::InputField>()->SetText(picture.string());
    Tap("SandboxPhotoDialog/Content/Use");
    runner->Wait(0.2);
    EXPECT_EQ(stored, 1);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "avater_1000.png"));

    bridge->TakePhoto(2, (dataDir / "avater_1001.png").string(), [&stored] { ++stored; });
    runner->Step();
    // A dropped file needs no tap on Use: the drop alone stores the picture, calls back and closes
    // the dialog.
    runner->GetEngine().Input().droppedFiles.push_back(picture.string());
    runner->Wait(0.2);
    // The counter is shared by both requests, so 2 means that each picture was reported once.
    EXPECT_EQ(stored, 2);
    EXPECT_EQ(Dialog(SandboxDialogs::kPhotoName), nullptr);
}

}  // namespace
