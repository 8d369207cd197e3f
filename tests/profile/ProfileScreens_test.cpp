// The profile and the tutorial in the real game, headless, as the player sees them at 1334 x
// 750 (screenshots go to build/.../profile-screens/ to be looked at): an upload through the
// desktop sandbox's picker joins the head list and the top bar at the head size, a file that is
// not a picture is refused, the name dialog takes a name (and the debug code opens the log
// console), and a tutorial step in a round highlights its element above the mask.
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "BuildSettings.h"

#include "platform/sandbox/SandboxScriptedAnswers.h"
#include "record/RecordManager.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Scene.h"
#include "runtime/sdl/Picture.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Text.h"
#include "shell/MsgBoxPanel.h"
#include "shell/UIManager.h"
#include "shell/guide/GuideManager.h"
#include "shell/profile/UserNamePanel.h"
#include "support/RoundStart.h"
#include "support/StartupFixture.h"

namespace profiletest {
namespace {

const std::filesystem::path kShots = std::filesystem::path(BINGO_BINARY_DIR) / "profile-screens";

std::filesystem::path TestPicture(const std::string& name) {
    return std::filesystem::path(BINGO_TEST_DATA_DIR) / "pictures" / name;
}

class ProfileScreensTest : public testsupport::StartupTest {
  protected:
    void Open(bingo::UIPanelType type) {
        bingo::UIManager::Instance().PushPanel(type);
        runner->Wait(0.8);
    }
    void Shoot(const std::string& name) {
        std::string whyNot;
        ASSERT_TRUE(runner->Screenshot(kShots / name, &whyNot)) << whyNot;
    }
    void Tap(const std::string& path) {
        std::string whyNot;
        ASSERT_TRUE(runner->Tap(path, &whyNot)) << whyNot;
    }
    void PickPhoto(const std::optional<std::filesystem::path>& picture) {
        bingo::SandboxScriptedAnswers& answers = bingo::SandboxScriptedAnswers::Instance();
        answers.scripted = true;
        answers.photo = picture;
    }
    // The centre of an object on the screenshot, in pixels with y down.
    rt::Vec2 OnScreen(rt::GameObject& object) {
        const rt::Vec2 centre = runner->GetEngine().Events().CanvasCenterOf(object);
        return {centre.x, 750 - centre.y};
    }
};

TEST_F(ProfileScreensTest, AnUploadedPhotoJoinsTheHeadListAtTheHeadSize) {
    LaunchToLobby();
    Open(bingo::UIPanelType::Head);
    PickPhoto(TestPicture("photo.jpg"));
    Tap("Grid/UploadBtn");
    runner->Wait(0.5);
    const bingo::CashAsset& wallet = bingo::RecordManager::Instance().GetCashAsset();
    EXPECT_EQ(wallet.CustomHeadNum(), 1);
    EXPECT_EQ(wallet.HeadIndex(), 1000);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "avater_1000.png"));
    Shoot("head_panel_upload.png");

    // The new head, the 17th of the list after the upload tile, shows the photo's sun.
    const rt::Picture shot = runner->DrawAndCapture();
    rt::GameObject* grid = runner->GetEngine().GetScene().Find(
        "Canvas/UIRootPopup/HeadPanel(Clone)/Content/List/Grid");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->ChildCount(), 18u);
    const rt::Vec2 at = OnScreen(grid->Child(17));
    const rt::Color sun = shot.At(static_cast<int>(at.x) + 21, static_cast<int>(at.y) - 11);
    EXPECT_GT(sun.r, 0.9f);
    EXPECT_GT(sun.g, 0.8f);
    EXPECT_GT(sun.b, 0.5f) << "the pale sun of the photo, not a head's colour";
    const rt::Color corner = shot.At(static_cast<int>(at.x) - 60, static_cast<int>(at.y) - 60);
    EXPECT_GT(corner.b, corner.r) << "cut round: the item's purple shows at the corner";

    // A fourth row of heads: the list scrolls to the new one.
    PickPhoto(TestPicture("wide.png"));
    auto* scroll = grid->Parent()->GetComponent<rt::ScrollRect>();
    for (int i = 0; i < 2; ++i) {
        scroll->SetVerticalNormalizedPosition(1);  // back up to the upload tile
        Tap("Grid/UploadBtn");
        runner->Wait(0.5);
    }
    ASSERT_EQ(grid->ChildCount(), 20u);
    runner->DrawAndCapture();
    const rt::Vec2 newest = OnScreen(grid->Child(19));
    const rt::Vec2 list = OnScreen(*grid->Parent());
    EXPECT_LT(std::abs(newest.y - list.y), 255 - 75) << "the newest head is in view";
    Shoot("head_panel_four_rows.png");
    scroll->SetVerticalNormalizedPosition(1);

    // A file that is not a picture is copied by the picker but refused by the game.
    PickPhoto(TestPicture("not_a_picture.png"));
    Tap("Grid/UploadBtn");
    runner->Wait(0.5);
    EXPECT_EQ(wallet.CustomHeadNum(), 3);
    EXPECT_EQ(grid->ChildCount(), 20u);
    EXPECT_EQ(Panels(), (std::vector<std::string>{"Lobby", "Head", "MsgBox"}));
    auto* notice = dynamic_cast<bingo::MsgBoxPanel*>(bingo::UIManager::Instance().TopPanel());
    ASSERT_NE(notice, nullptr);
    runner->Wait(0.6);
    EXPECT_EQ(notice->uiTextInfo.Get()->GetText(),
              "That file is not a picture. Please choose a PNG or JPEG photo.");
    Shoot("head_panel_refused.png");
}

TEST_F(ProfileScreensTest, TheNameDialogTakesATypedName) {
    LaunchToLobby();
    Open(bingo::UIPanelType::UserName);
    auto* panel = dynamic_cast<bingo::UserNamePanel*>(bingo::UIManager::Instance().TopPanel());
    ASSERT_NE(panel, nullptr);
    Tap("Content/Field");
    panel->uiInputName.Get()->SetText("Lucky Dauber");
    panel->uiInputName.Get()->SetCaretPosition(12);
    runner->Wait(0.1);
    Shoot("name_dialog.png");
    Tap("Content/Confirm");
    runner->Wait(0.8);
    EXPECT_EQ(bingo::RecordManager::Instance().UserName(), "Lucky Dauber");
    EXPECT_EQ(Panels(), std::vector<std::string>{"Lobby"});

    // The debug code opens the log console and leaves the name as it was.
    Open(bingo::UIPanelType::UserName);
    panel = dynamic_cast<bingo::UserNamePanel*>(bingo::UIManager::Instance().TopPanel());
    ASSERT_NE(panel, nullptr);
    panel->uiInputName.Get()->SetText(std::string(" ") + settings::kDebugConsoleCode + " ");
    Tap("Content/Confirm");
    runner->Wait(0.8);
    const rt::GameObject* console =
        runner->GetEngine().GetScene().Find("Canvas/UIRootFix/DebugLogCanvas");
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(console->ActiveSelf());
    EXPECT_EQ(bingo::RecordManager::Instance().UserName(), "Lucky Dauber");
}

// The name dialog played by a script as a player would: the old name erased, a new one typed.
TEST_F(ProfileScreensTest, AScriptTypesANameAndOnlyWhatCanBeSeenIsKept) {
    LaunchToLobby();
    const std::string before = bingo::RecordManager::Instance().UserName();
    const std::string family =
        "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F"
        "\x91\xA7\xE2\x80\x8D\xF0\x9F\x91\xA6";  // one character
    const std::string rename =
        "tap Content/Name/TapArea\n"
        "wait 0.8\n"
        "tap Content/Field\n"
        "key backspace 40\n";
    std::istringstream script(
        rename +
        // No-break, ideographic and zero-width spaces: nothing to see, the name stays.
        "type \xC2\xA0\xE3\x80\x80\xE2\x80\x8B\n"
        "tap Content/Confirm\n"
        "wait 0.8\n"
        "dump-prefs\n" +
        rename +
        // A direction override, broken bytes and a zero-width space are taken out, the no-break
        // space is a space, and the name is cut after sixteen characters.
        "type \xE2\x80\xAELucky\xC2\xA0\x80\x80"
        "Dauber\xE2\x80\x8B " +
        family +
        " and more\n"
        "screenshot " +
        (kShots / "name_dialog_typed.png").string() +
        "\n"
        "tap Content/Confirm\n"
        "wait 0.8\n"
        "dump-prefs\n");
    std::ostringstream out, err;
    ASSERT_EQ(runner->RunScript(script, "name.txt", out, err), 0) << err.str();
    std::istringstream lines(out.str());
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(nlohmann::json::parse(first).value("Option_UserName", ""), before);
    const std::string typed = "Lucky Dauber " + family + " a";
    EXPECT_EQ(nlohmann::json::parse(second).value("Option_UserName", ""), typed);
    EXPECT_EQ(bingo::RecordManager::Instance().UserName(), typed);
}

TEST_F(ProfileScreensTest, TheRoundsTutorialStepHighlightsTheBallTray) {
    AcceptTermsBeforeLaunch();
    rt::Prefs().SetString(bingo::GuideManager::kProgressKey, "GuideStep2,0,False");
    rt::Prefs().Save();
    Launch();
    ASSERT_TRUE(RunUntil([this] { return Panels() == std::vector<std::string>{"Lobby"}; }, 8.0));
    ASSERT_TRUE(testsupport::StartRoundAsThePowerupsScreenDoes({}));
    bingo::GuideManager* guide = bingo::GuideManager::Instance();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(RunUntil([guide] { return guide->Highlighted() != nullptr; }, 8.0));
    EXPECT_EQ(guide->Highlighted()->Name(), "Tray");
    runner->Wait(0.3);
    Shoot("tutorial_round_step.png");
    Tap("GamePanel(Clone)/Tray");
    ASSERT_TRUE(RunUntil(
        [guide] { return guide->Highlighted() && guide->Highlighted()->Name() == "BallsLeft"; },
        2.0));
    runner->Wait(0.3);
    Shoot("tutorial_round_step2.png");
    Tap("GamePanel(Clone)/BallsLeft");
    runner->Wait(0.1);
    EXPECT_TRUE(guide->IsFinish());
    EXPECT_EQ(rt::Prefs().GetString(bingo::GuideManager::kProgressKey), "GuideStep2,0,True");
}

}  // namespace
}  // namespace profiletest
