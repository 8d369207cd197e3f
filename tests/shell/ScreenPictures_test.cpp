// Pictures are kept while something shows them: a screen that leaves lets go of the pictures
// only it showed (at the end of that frame), the loader's cache keeps a picture only while it
// is shown, and a picture asked for again after that is loaded again.
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Resources.h"
#include "runtime/ui/Image.h"
#include "shell/BasePanel.h"
#include "shell/ResourcesManager.h"
#include "shell/ShellFixture.h"
#include "shell/UIManager.h"

namespace {

using bingo::UIManager;
using bingo::UIPanelType;

constexpr const char* kLobbyPicture = "UI/Lobby/background";
constexpr const char* kSharedPicture = "UI/TopBar/bar";

class ScreenPicturesTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The lobby shows its own picture and one the bet screen shows too.
        Register(UIPanelType::Lobby, {kLobbyPicture, kSharedPicture});
        Register(UIPanelType::Bet, {kSharedPicture});
    }
    void Register(UIPanelType type, std::initializer_list<const char*> pictures) {
        const std::string path = UIManager::Dict_parameters().at(type).path;
        std::vector<std::string> shown(pictures.begin(), pictures.end());
        templates().Register(path, path.substr(path.find('/') + 1),
                             [this, shown](rt::GameObject& root) {
                                 root.AddComponent<bingo::BasePanel>();
                                 for (const std::string& picture : shown) {
                                     rt::GameObject& child = scene().CreateObject(picture, &root);
                                     child.AddComponent<rt::Image>().SetSprite(
                                         engine->GetResources().LoadSprite(picture));
                                 }
                             });
    }
    std::weak_ptr<rt::Texture> Loaded(const char* picture) {
        return engine->GetResources().LoadSprite(picture)->texture;
    }
    UIManager& ui() { return UIManager::Instance(); }
};

TEST_F(ScreenPicturesTest, AScreenThatLeavesLetsGoOfWhatOnlyItShowed) {
    ui().PushPanel(UIPanelType::Lobby);
    const std::weak_ptr<rt::Texture> lobby = Loaded(kLobbyPicture);
    const std::weak_ptr<rt::Texture> shared = Loaded(kSharedPicture);
    Frame();

    // The round's way in: the stack is emptied and the next screen opens in the same frame.
    ui().CleanPanel();
    ui().PushPanel(UIPanelType::Bet);
    EXPECT_FALSE(lobby.expired()) << "still there until the frame ends";
    Frame();
    EXPECT_TRUE(lobby.expired()) << "nothing shows the lobby's picture any more";
    EXPECT_FALSE(shared.expired()) << "the bet screen shows this one";
    EXPECT_EQ(Loaded(kSharedPicture).lock(), shared.lock()) << "and it is not loaded again";

    // Asked for again, the lobby's picture is loaded again.
    ui().CleanPanel();
    ui().PushPanel(UIPanelType::Lobby);
    Frame();
    EXPECT_FALSE(Loaded(kLobbyPicture).expired());
}

TEST_F(ScreenPicturesTest, PicturesAreOnlyLetGoWhenAScreenAsks) {
    rt::Resources& resources = engine->GetResources();
    const std::weak_ptr<rt::Texture> unused = Loaded(kLobbyPicture);
    EXPECT_EQ(resources.LoadSprite("UI/No/such/picture"), nullptr);
    Frame();
    EXPECT_FALSE(unused.expired()) << "nobody asked";

    resources.ReleaseUnusedPicturesSoon();
    Frame();
    EXPECT_TRUE(unused.expired());
    // A missing picture stays reported once.
    logLines.clear();
    EXPECT_EQ(resources.LoadSprite("UI/No/such/picture"), nullptr);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(ScreenPicturesTest, TheLoadersCacheKeepsAPictureOnlyWhileItIsShown) {
    bingo::ResourcesManager& loader = *bingo::ResourcesManager::GetInstance();
    std::shared_ptr<rt::Sprite> shown = loader.LoadResource<rt::Sprite>(kLobbyPicture, true);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(loader.CachedCount(), 1u);
    EXPECT_EQ(loader.LoadResource<rt::Sprite>(kLobbyPicture, true), shown);
    const std::weak_ptr<rt::Texture> pixels = shown->texture;

    shown.reset();
    engine->GetResources().ReleaseUnusedPicturesSoon();
    Frame();
    EXPECT_TRUE(pixels.expired());
    EXPECT_EQ(loader.CachedCount(), 1u) << "the path stays cached";
    EXPECT_NE(loader.LoadResource<rt::Sprite>(kLobbyPicture, true), nullptr) << "loaded again";
    EXPECT_EQ(loader.LoadResource<bingo::TextAsset>(kLobbyPicture, true), nullptr)
        << "the cached resource is still a picture";
}

}  // namespace
