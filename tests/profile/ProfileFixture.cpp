#include "profile/ProfileFixture.h"

#include <nlohmann/json.hpp>

#include "runtime/core/Engine.h"
#include "runtime/core/Renderer.h"
#include "runtime/core/Scene.h"
#include "runtime/headless/HeadlessBackend.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventSystem.h"
#include "shell/UIManager.h"
#include "shell/profile/AvaterManager.h"
#include "shell/profile/HeadPanel.h"
#include "shell/profile/HeadPanelTemplate.h"
#include "shell/profile/UserNamePanel.h"
#include "shell/profile/UserNamePanelTemplate.h"
#include "shell/startup/UiKit.h"
#include "tables/SysDefine.h"

namespace profiletest {
namespace {

// Pictures from outside are decoded and made into textures as in the game, by the SDL loader
// of a headless backend, which also draws them back for a test to look at.
class PictureBackend : public testsupport::NullBackend {
  public:
    std::optional<rt::OutsidePicture::Square> DecodeOutside(std::string_view bytes, int side,
                                                            rt::OutsidePicture::Cut cut,
                                                            std::string* whyNot) const override {
        return Real().Loader().DecodeOutside(bytes, side, cut, whyNot);
    }
    std::shared_ptr<rt::Texture> MakeOutsideTexture(const rt::OutsidePicture::Square& square,
                                                    std::string* whyNot) override {
        return Real().Loader().MakeOutsideTexture(square, whyNot);
    }

    // The backend is created at first use and kept, so a test that touches no picture does not pay
    // for it. Without one there is no reference to return, and ADD_FAILURE alone would let the
    // function run on, hence the abort.
    rt::HeadlessBackend& Real() const {
        if (!real_) {
            std::string whyNot;
            real_ = rt::HeadlessBackend::Create(&whyNot);
            if (!real_) {
                ADD_FAILURE() << "no headless backend: " << whyNot;
                std::abort();
            }
        }
        return *real_;
    }

  private:
    // Mutable because DecodeOutside is const and may be the call that creates the backend.
    mutable std::unique_ptr<rt::HeadlessBackend> real_;
};

PictureBackend& Pictures() {
    static PictureBackend backend;
    return backend;
}

}  // namespace

void ProfileFixture::SetUp() {
    BridgeTest::SetUp();
    // The old engine goes before the new one is built; assignment alone would construct the second
    // while the first still existed.
    engine.reset();
    engine = std::make_unique<rt::Engine>(Pictures(),
                                          std::filesystem::path(BINGO_SOURCE_DIR) / "assets");
    rt::Scene& scene = engine->GetScene();
    canvas = &scene.CreateObject("Canvas");
    canvas->AddComponent<rt::Canvas>();
    // The centre is half the size (667 = 1334 / 2, 375 = 750 / 2), which puts the canvas's lower
    // left corner at 0, 0.
    canvas->Transform().SetCentered({1334, 750}, {667, 375});
    bingo::uikit::Stretched(*canvas, "UIRootNormal");
    rt::GameObject& popup = bingo::uikit::Stretched(*canvas, "UIRootPopup");
    bingo::uikit::Stretched(popup, "UIMaskPanel").SetActive(false);
    bingo::uikit::Stretched(*canvas, "UIRootFix");
    scene.CreateObject("AvaterManager").AddComponent<bingo::AvaterManager>();
    bingo::RegisterHeadPanelTemplates(engine->GetTemplates());
    bingo::RegisterUserNamePanelTemplate(engine->GetTemplates());
    // Kept in a member because TearDown must hand the same listener back. It captures this, so it
    // must not stay registered after the fixture is gone.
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
    EXPECT_NE(panel, nullptr);
    return *panel;
}

bingo::UserNamePanel& ProfileFixture::OpenUserNamePanel() {
    auto* panel = dynamic_cast<bingo::UserNamePanel*>(Open(bingo::UIPanelType::UserName));
    EXPECT_NE(panel, nullptr);
    return *panel;
}

// The press and the release go into separate frames. The point is worked out once, before the
// press, so the release lands on the same spot even if the object moves in between.
void ProfileFixture::Tap(const std::string& path) {
    rt::GameObject* object = canvas->Find(path);
    ASSERT_NE(object, nullptr) << path;
    const rt::Vec2 at = engine->Events().CanvasCenterOf(*object);
    engine->Input().pointer.push_back({rt::PointerEvent::Type::Down, at, 0});
    Frame();
    engine->Input().pointer.push_back({rt::PointerEvent::Type::Up, at, 0});
    Frame();
}

std::string ProfileFixture::RequestedFile() const {
    // Searched from the newest call back, so after several uploads the last request counts. The
    // file name is the call's second argument.
    for (auto call = host->calls.rbegin(); call != host->calls.rend(); ++call) {
        if (call->method == "TakePhoto") return std::get<std::string>(call->args.at(1));
    }
    return "";
}

void ProfileFixture::PhoneStores(const std::filesystem::path& picture) {
    const std::string target = RequestedFile();
    ASSERT_FALSE(target.empty()) << "no photo request";
    // The file must be in place before the answer is queued, as the answer tells the game to look
    // for it. Overwriting is allowed because copy_file otherwise fails on an existing target.
    std::filesystem::copy_file(picture, target, std::filesystem::copy_options::overwrite_existing);
    HostSends("takephoto", 1);
}

void ProfileFixture::HostSends(const std::string& tag, int code, const std::string& data) {
    nlohmann::json message{{"tag", tag}, {"code", code}};
    // The data key is left out when there is none: "takephoto" with code 1 is sent as
    // {"code":1,"tag":"takephoto"}.
    if (!data.empty()) message["data"] = data;
    host->outgoing.push_back(message.dump());
}

rt::Picture ProfileFixture::Drawn(const rt::Texture& texture) {
    rt::HeadlessBackend& backend = Pictures().Real();
    rt::IRenderer& renderer = *backend.Renderer();
    const float w = static_cast<float>(texture.Width()), h = static_cast<float>(texture.Height());
    // Canvas y grows upwards while the captured rows run from the top, so the quad hangs from the
    // top edge and the picture fills the capture's upper left corner.
    const float top = renderer.CanvasSize().y;
    const rt::Color white = rt::Color::White();
    const rt::Vertex corners[] = {{{0, top}, {0, 0}, white},
                                  {{w, top}, {1, 0}, white},
                                  {{w, top - h}, {1, 1}, white},
                                  {{0, top - h}, {0, 1}, white}};
    const int triangles[] = {0, 1, 2, 0, 2, 3};
    renderer.BeginFrame(rt::Color::Black());
    renderer.DrawGeometry(&texture, corners, triangles);
    renderer.EndFrame();
    const rt::Picture screen = backend.Capture();
    rt::Picture drawn;
    drawn.width = texture.Width();
    drawn.height = texture.Height();
    // Only the picture's part of each screen row is copied, at 4 bytes a pixel. On a screen 1334
    // wide, row 2 of a picture 100 wide starts at byte 2 * 1334 * 4 = 10672 and gives 400 bytes.
    // The picture must fit on the screen.
    for (int y = 0; y < drawn.height; ++y) {
        const auto row = screen.rgba.begin() + static_cast<long>(y) * screen.width * 4;
        drawn.rgba.insert(drawn.rgba.end(), row, row + drawn.width * 4);
    }
    return drawn;
}

std::filesystem::path ProfileFixture::TestPicture(const std::string& name) {
    return std::filesystem::path(BINGO_TEST_DATA_DIR) / "pictures" / name;
}

}  // namespace profiletest
