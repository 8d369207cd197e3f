#include <string>
#include <vector>

#include "runtime/ui/CanvasGroup.h"
#include "shell/DialogPanel.h"
#include "shell/ShellFixture.h"
#include "shell/UIManager.h"

namespace {

using bingo::UIManager;
using bingo::UIPanelType;
using Names = std::vector<std::string>;

class CountingDialog : public bingo::DialogPanel {
  public:
    int entriesFinished = 0;

  protected:
    void OnEntryFinished() override { ++entriesFinished; }
};

class DialogPanelTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        canvas->Transform().SetSizeDelta({1334, 750});
        for (const char* path : {"Prefabs/QuitPanel", "Prefabs/BetPanel"}) {
            templates().Register(path, "Dialog", [this](rt::GameObject& root) {
                root.AddComponent<CountingDialog>();
                scene().CreateObject("Content", &root).Transform().SetLocalPosition({0, 40, 0});
            });
        }
        templates().Register("Prefabs/LobbyPanel", "Lobby",
                             [](rt::GameObject& root) { root.AddComponent<bingo::BasePanel>(); });
    }

    CountingDialog* Open(UIPanelType type) {
        UIManager::Instance().PushPanel(type);
        return dynamic_cast<CountingDialog*>(UIManager::Instance().TopPanel());
    }
    static float ContentX(CountingDialog& dialog) { return dialog.Content()->LocalPosition().x; }
    static bool Interactable(CountingDialog& dialog) { return dialog.InputGroup()->Interactable(); }
};

TEST_F(DialogPanelTest, TheContentSlidesInFromTheRightAndInputComesOnAtTheEnd) {
    CountingDialog* dialog = Open(UIPanelType::Quit);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FLOAT_EQ(ContentX(*dialog), 1334);
    EXPECT_FLOAT_EQ(dialog->Content()->LocalPosition().y, 40) << "only x moves";
    EXPECT_FLOAT_EQ(dialog->InputGroup()->Alpha(), 1);
    EXPECT_FALSE(Interactable(*dialog));
    RunSeconds(0.1);
    EXPECT_GT(ContentX(*dialog), 0);
    EXPECT_LT(ContentX(*dialog), 1334);
    RunSeconds(0.15);
    EXPECT_LT(ContentX(*dialog), 0) << "out-back passes its place before settling";
    EXPECT_FALSE(Interactable(*dialog));
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(ContentX(*dialog), 0);
    EXPECT_TRUE(Interactable(*dialog));
    EXPECT_EQ(dialog->entriesFinished, 1);
}

TEST_F(DialogPanelTest, TheContentSlidesOutToTheLeftBeforeThePopCompletes) {
    CountingDialog* dialog = Open(UIPanelType::Quit);
    RunSeconds(0.6);
    const rt::ObjectHandle handle = dialog->GetGameObject().Handle();
    UIManager::Instance().PopPanel();
    UIManager::Instance().PopPanel();  // a second close tap
    EXPECT_FALSE(Interactable(*dialog));
    RunSeconds(0.25);
    EXPECT_EQ(UIManager::Instance().PanelStackNames(), Names{"Quit"}) << "still leaving";
    RunSeconds(0.3);
    EXPECT_TRUE(UIManager::Instance().PanelStackNames().empty());
    EXPECT_FALSE(handle.IsAlive());
}

TEST_F(DialogPanelTest, AClosingDuringTheSlideInNeverTurnsInputBackOn) {
    CountingDialog* dialog = Open(UIPanelType::Quit);
    RunSeconds(0.2);
    UIManager::Instance().PopPanel();
    RunSeconds(0.35);
    ASSERT_EQ(UIManager::Instance().PanelStackNames(), Names{"Quit"});
    EXPECT_FALSE(Interactable(*dialog));
    EXPECT_EQ(dialog->entriesFinished, 0);
}

TEST_F(DialogPanelTest, ACleanDuringTheSlideOutPopsNothingLater) {
    UIManager::Instance().PushPanel(UIPanelType::Lobby);
    Open(UIPanelType::Quit);
    RunSeconds(0.6);
    UIManager::Instance().PopPanel();
    RunSeconds(0.2);
    UIManager::Instance().CleanPanel();
    UIManager::Instance().PushPanel(UIPanelType::Lobby);
    Open(UIPanelType::Bet);
    RunSeconds(1);
    EXPECT_EQ(UIManager::Instance().PanelStackNames(), (Names{"Lobby", "Bet"}));
}

}  // namespace
