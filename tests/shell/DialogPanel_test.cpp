/*
 * Follows a dialog on the panel stack through its slide in from the right and its slide out to the
 * left. Each test pushes a dialog, runs a number of 1/60 second frames and then reads the
 * content's x, the input group and the names on the stack. Popping a dialog merely starts its
 * exit: the name stays on the stack and the object lives until the slide ends. The later tests
 * therefore pop, clean or push in the middle of a slide and check what is left when everything has
 * settled.
 */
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

// Makes the protected entry hook countable: 1 after a full slide in, still 0 when the dialog is
// closed before it arrives.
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
        // The slide starts one canvas width to the right, so this width is the 1334 that the first
        // test expects as the starting x.
        canvas->Transform().SetSizeDelta({1334, 750});
        for (const char* path : {"Prefabs/QuitPanel", "Prefabs/BetPanel", "Prefabs/MsgBoxPanel"}) {
            templates().Register(path, "Dialog", [this](rt::GameObject& root) {
                root.AddComponent<CountingDialog>();
                // The height of 40 is there to be kept: a slide that also wrote y would lose it.
                scene().CreateObject("Content", &root).Transform().SetLocalPosition({0, 40, 0});
            });
        }
        // The lobby is a plain panel without a slide, so popping it takes effect at once, unlike
        // the dialogs.
        templates().Register("Prefabs/LobbyPanel", "Lobby",
                             [](rt::GameObject& root) { root.AddComponent<bingo::BasePanel>(); });
    }

    // Gives null when the push did not leave a CountingDialog on top.
    CountingDialog* Open(UIPanelType type) {
        UIManager::Instance().PushPanel(type);
        return dynamic_cast<CountingDialog*>(UIManager::Instance().TopPanel());
    }
    // The panel must be the layer's last child and the mask the one before it: with three
    // children, indexes 2 and 1. The count is tested before the subtractions because an unsigned
    // count below 2 would wrap around.
    static bool MaskDirectlyBeneath(const bingo::BasePanel& panel, const rt::GameObject& mask) {
        const rt::GameObject* layer = mask.Parent();
        const size_t count = layer->ChildCount();
        return mask.ActiveSelf() && count >= 2 &&
               &layer->Child(count - 1) == &panel.GetGameObject() &&
               &layer->Child(count - 2) == &mask;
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
    // Now 15 frames, or 0.25 seconds, into the slide: the content has overshot to the left of its
    // place, and input must wait until it has come back.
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
    // The dialog pointer must not be used once the object is destroyed; the handle can still be
    // asked whether it lives.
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

TEST_F(DialogPanelTest, ASecondCloseDuringTheSlideOutChangesNothing) {
    UIManager& ui = UIManager::Instance();
    ui.PushPanel(UIPanelType::Lobby);
    CountingDialog* dialog = Open(UIPanelType::Quit);
    RunSeconds(0.6);
    const rt::ObjectHandle handle = dialog->GetGameObject().Handle();
    ui.PopPanel();
    RunSeconds(0.25);
    // Kept to tell a slide that goes on from one that starts again, which would bring the content
    // back towards its place in the middle.
    const float halfWay = ContentX(*dialog);
    ui.PopPanel();  // a second close, half-way out
    RunSeconds(0.05);
    EXPECT_LT(ContentX(*dialog), halfWay) << "the slide goes on, not over again";
    EXPECT_FALSE(Interactable(*dialog));
    // This makes 0.55 seconds since the first close but 0.3 since the second, so an exit restarted
    // by the second close would still be running.
    RunSeconds(0.25);
    EXPECT_FALSE(handle.IsAlive()) << "gone when the first close's slide ends";
    EXPECT_EQ(ui.PanelStackNames(), Names{"Lobby"}) << "the panel beneath stays";
    // The extra second gives a late second pop time to show itself by taking the lobby away.
    RunSeconds(1);
    EXPECT_EQ(ui.PanelStackNames(), Names{"Lobby"});
}

TEST_F(DialogPanelTest, AClosingDuringTheSlideInNeverTurnsInputBackOn) {
    CountingDialog* dialog = Open(UIPanelType::Quit);
    RunSeconds(0.2);
    UIManager::Instance().PopPanel();
    // By 0.55 seconds after opening an undisturbed entry would have finished and turned input on,
    // while this exit, 0.35 seconds old, is still under way.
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
    // The stack is emptied with an exit pending. The new stack is again two deep, so a completion
    // left over from the old dialog would show by removing the bet dialog.
    UIManager::Instance().CleanPanel();
    UIManager::Instance().PushPanel(UIPanelType::Lobby);
    Open(UIPanelType::Bet);
    RunSeconds(1);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(UIManager::Instance().PanelStackNames(), (Names{"Lobby", "Bet"}));
}

TEST_F(DialogPanelTest, ADialogPushedWhileAnotherSlidesOutLeavesNothingBehind) {
    // The notice is closed after its entry, or while it still slides in (and so ends its exit
    // after the quit dialog's exit has ended behind it).
    for (const double boxOpenSeconds : {0.6, 0.05}) {
        SCOPED_TRACE(boxOpenSeconds);
        UIManager& ui = UIManager::Instance();
        ui.PushPanel(UIPanelType::Lobby);
        bingo::BasePanel* lobby = ui.TopPanel();
        CountingDialog* quit = Open(UIPanelType::Quit);
        RunSeconds(0.6);
        const rt::ObjectHandle quitObject = quit->GetGameObject().Handle();
        ui.PopPanel();
        RunSeconds(0.2);
        CountingDialog* box = Open(UIPanelType::MsgBox);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(MaskDirectlyBeneath(*box, *mask));
        RunSeconds(boxOpenSeconds);
        // With the short opening the quit dialog is just 0.25 seconds into its exit here and the
        // notice has not arrived, so these checks fit the long opening alone.
        if (boxOpenSeconds > 0.5) {
            EXPECT_EQ(ui.PanelStackNames(), (Names{"Lobby", "MsgBox"}))
                << "the quit dialog's exit ended behind the notice";
            EXPECT_TRUE(Interactable(*box));
            EXPECT_TRUE(MaskDirectlyBeneath(*box, *mask));
        }
        ui.PopPanel();
        RunSeconds(0.6);
        EXPECT_EQ(ui.PanelStackNames(), Names{"Lobby"});
        EXPECT_FALSE(quitObject.IsAlive());
        EXPECT_FALSE(lobby->BeenPause());
        EXPECT_FALSE(mask->ActiveSelf());
        // The first pop removes the lobby at once; the second finds the stack empty and must do
        // nothing.
        ui.PopPanel();
        ui.PopPanel();
        EXPECT_TRUE(ui.PanelStackNames().empty());
        Frame();
    }
}

}  // namespace
