/*
 * Puts a canvas with its screen layers on a fresh engine, then drives the profile dialogs through
 * it as a player and a phone host would. SetUp has to run before the other members, which use the
 * engine, canvas and host that exist from then on. Taps enter as pointer events and host answers
 * as queued JSON messages, so both take effect only when frames run. Message box texts are
 * gathered by a listener that stays registered from SetUp to TearDown.
 */
#include "profile/ProfileFixture.h"

#include <nlohmann/json.hpp>

#include "engine/SysDefine.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventSystem.h"
#include "shell/UIManager.h"
#include "shell/profile/AvaterManager.h"
#include "shell/profile/HeadPanel.h"
#include "shell/profile/HeadPanelTemplate.h"
#include "shell/profile/UserNamePanel.h"
#include "shell/profile/UserNamePanelTemplate.h"
#include "shell/startup/UiKit.h"

namespace profiletest {
namespace {

class Picture : public rt::Texture {
  public:
    explicit Picture(int side) : side_(side) {}
    int Width() const override { return side_; }
    int Height() const override { return side_; }

  private:
    int side_;
};

// Pictures from outside decode to the side asked for; the header checks before are real.
class PictureBackend : public testsupport::NullBackend {
  public:
    // The side becomes both width and height, and the bytes and the cut are ignored: a side of 150
    // gives 150 x 150 whatever the picture's shape.
    std::shared_ptr<rt::Texture> LoadOutsideTexture(std::string_view, int side,
                                                    rt::OutsidePicture::Cut,
                                                    std::string*) override {
        return std::make_shared<Picture>(side);
    }
};

PictureBackend& Pictures() {
    // Built on first use and kept until the program ends, so it outlives the engine of each test
    // that uses it.
    static PictureBackend backend;
    return backend;
}

}  // namespace

void ProfileFixture::SetUp() {
    BridgeTest::SetUp();
    // The old engine is destroyed first; assigning straight away would construct the second while
    // the first still exists.
    engine.reset();
    engine = std::make_unique<rt::Engine>(Pictures(),
                                          std::filesystem::path(BINGO_SOURCE_DIR) / "assets");
    rt::Scene& scene = engine->GetScene();
    canvas = &scene.CreateObject("Canvas");
    canvas->AddComponent<rt::Canvas>();
    // The second pair is half of the first: 1334 / 2 = 667 and 750 / 2 = 375.
    canvas->Transform().SetCentered({1334, 750}, {667, 375});
    bingo::uikit::Stretched(*canvas, "UIRootNormal");
    rt::GameObject& popup = bingo::uikit::Stretched(*canvas, "UIRootPopup");
    bingo::uikit::Stretched(popup, "UIMaskPanel").SetActive(false);
    bingo::uikit::Stretched(*canvas, "UIRootFix");
    scene.CreateObject("AvaterManager").AddComponent<bingo::AvaterManager>();
    bingo::RegisterHeadPanelTemplates(engine->GetTemplates());
    bingo::RegisterUserNamePanelTemplate(engine->GetTemplates());
    // Kept in a member because TearDown must hand the same listener back, and it captures this
    // fixture, so it must not stay registered longer than the fixture lives.
    msgBoxListener_ = bingo::DelMessageDelivery(
        [this](const bingo::KeyValuesUpdate& kv) { shownMessages.push_back(kv.Text()); });
    bingo::MessageCenter::AddMsgListener(bingo::SysDefine::MsgType_ShowMsgBox, msgBoxListener_);
    Frame();
}

void ProfileFixture::TearDown() {
    bingo::MessageCenter::RemoveMsgListener(bingo::SysDefine::MsgType_ShowMsgBox, msgBoxListener_);
    BridgeTest::TearDown();
}

bingo::BasePanel* ProfileFixture::Open(bingo::UIPanelType type) {
    bingo::UIManager::Instance().PushPanel(type);
    Run(0.7);
    return bingo::UIManager::Instance().TopPanel();
}

bingo::HeadPanel& ProfileFixture::OpenHeadPanel() {
    auto* panel = dynamic_cast<bingo::HeadPanel*>(Open(bingo::UIPanelType::Head));
    // EXPECT and not ASSERT, because a fatal assertion returns from the function and needs a void
    // return type.
    EXPECT_NE(panel, nullptr);
    return *panel;
}

bingo::UserNamePanel& ProfileFixture::OpenUserNamePanel() {
    auto* panel = dynamic_cast<bingo::UserNamePanel*>(Open(bingo::UIPanelType::UserName));
    EXPECT_NE(panel, nullptr);
    return *panel;
}

void ProfileFixture::Tap(const std::string& path) {
    rt::GameObject* object = canvas->Find(path);
    ASSERT_NE(object, nullptr) << path;
    // Measured once, so press and release land on the same point even if the press moves or scales
    // the object.
    const rt::Vec2 at = engine->Events().CanvasCenterOf(*object);
    engine->Input().pointer.push_back({rt::PointerEvent::Type::Down, at, 0});
    // A frame of its own for the press, so that press and release are not handled together.
    Frame();
    engine->Input().pointer.push_back({rt::PointerEvent::Type::Up, at, 0});
    Frame();
}

std::string ProfileFixture::RequestedFile() const {
    // Newest call first, so that an earlier photo request cannot win over the latest one.
    for (auto call = host->calls.rbegin(); call != host->calls.rend(); ++call) {
        if (call->method == "TakePhoto") return std::get<std::string>(call->args.at(1));
    }
    return "";
}

void ProfileFixture::PhoneStores(const std::filesystem::path& picture) {
    const std::string target = RequestedFile();
    ASSERT_FALSE(target.empty()) << "no photo request";
    // Without overwrite_existing, copy_file throws when the target is already there, as when a
    // second picture is stored under the same name.
    std::filesystem::copy_file(picture, target, std::filesystem::copy_options::overwrite_existing);
    HostSends("takephoto", 1);
}

void ProfileFixture::HostSends(const std::string& tag, int code, const std::string& data) {
    nlohmann::json message{{"tag", tag}, {"code", code}};
    // Empty data leaves the key out altogether: HostSends("takephoto", 1) queues a message with
    // just a tag and a code.
    if (!data.empty()) message["data"] = data;
    host->outgoing.push_back(message.dump());
}

std::filesystem::path ProfileFixture::TestPicture(const std::string& name) {
    return std::filesystem::path(BINGO_TEST_DATA_DIR) / "pictures" / name;
}

}  // namespace profiletest
