#include <algorithm>
#include <string>
#include <vector>

#include "runtime/core/Routine.h"
#include "shell/BasePanel.h"
#include "shell/ShellFixture.h"
#include "shell/UIManager.h"

namespace {

using bingo::BasePanel;
using bingo::UIManager;
using bingo::UIPanelType;
using Lines = std::vector<std::string>;

// Records every call of the panel contract, tagged with the kind's name.
class RecorderPanel : public BasePanel {
  public:
    // The list is held by reference, so it must outlive the panel.
    explicit RecorderPanel(Lines& log) : log_(log) {}

    void OnEnter() override {
        Note("OnEnter");
        BasePanel::OnEnter();
    }
    void OnPause() override {
        Note("OnPause");
        BasePanel::OnPause();
    }
    void OnResume() override {
        Note("OnResume");
        BasePanel::OnResume();
    }
    void OnExit() override {
        Note("OnExit");
        BasePanel::OnExit();
    }
    // The note is written before the base call because the base finishes the exit at once, which
    // leads straight to OnExit. Noting afterwards would record the two in the wrong order.
    void OnExitAnimDidStart() override {
        Note("OnExitAnimDidStart");
        BasePanel::OnExitAnimDidStart();
    }

  protected:
    // The kind is read at the time of the call. Awake runs before the panel has been given its
    // kind, so it is logged as "None.Awake".
    void Note(const std::string& call) {
        log_.push_back(bingo::UIPanelTypeName(PanelType()) + "." + call);
    }
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    Lines& log_;
};

// A dialog whose exit takes half a second, as a slide-out does.
class SlowExitPanel : public RecorderPanel {
  public:
    using RecorderPanel::RecorderPanel;
    // Leaves out the base call, which would end the exit immediately. The panel stays on the stack
    // until the routine reports the end.
    void OnExitAnimDidStart() override {
        Note("OnExitAnimDidStart");
        StartRoutine(FinishLater());
    }

  private:
    // The wait is 30 of the fixture's frames of 1/60 second. The call after it is what lets the
    // manager pop the panel.
    rt::Routine FinishLater() {
        co_await rt::WaitSeconds(0.5);
        OnExitAnimDidFinish();
    }
};

class PanelStackTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Kinds left out here have no template, which the failed push test relies on.
        for (UIPanelType type :
             {UIPanelType::Loading, UIPanelType::Lobby, UIPanelType::Game, UIPanelType::Bet,
              UIPanelType::Powerups, UIPanelType::MsgBox, UIPanelType::FadeTransition}) {
            Register<RecorderPanel>(type);
        }
        Register<SlowExitPanel>(UIPanelType::Setting);
        calls.clear();
    }

    template <class Panel>
    void Register(UIPanelType type) {
        const std::string path = UIManager::Dict_parameters().at(type).path;
        // The template's name is the path after its first slash: "Prefabs/BetPanel" would give
        // "BetPanel". The builder runs anew for each panel made, with the list captured through
        // the fixture.
        templates().Register(path, path.substr(path.find('/') + 1), [this](rt::GameObject& root) {
            // A position other than zero, so a test can tell whether it survives the move into a
            // layer.
            root.Transform().SetAnchoredPosition({10, 20});
            root.AddComponent<Panel>(calls);
        });
    }

    UIManager& ui() { return UIManager::Instance(); }
    BasePanel* Top() { return ui().TopPanel(); }
    // Position of an object among the popup layer's children.
    size_t PopupIndex(const rt::GameObject& object) {
        for (size_t i = 0; i < popup->ChildCount(); ++i) {
            if (&popup->Child(i) == &object) return i;
        }
        // The child count, one past the last index, means the object is not in the popup layer.
        return popup->ChildCount();
    }
    // The panel must also be the last child, so nothing is drawn over it. With three children, the
    // mask at 1 and the panel at 2 pass: 1 + 1 is 2, and 2 is 3 - 1.
    bool MaskDirectlyBeneath(const BasePanel& panel) {
        return mask->ActiveSelf() && PopupIndex(*mask) + 1 == PopupIndex(panel.GetGameObject()) &&
               PopupIndex(panel.GetGameObject()) == popup->ChildCount() - 1;
    }

    // The engine is reset in TearDown, before this member is destroyed, so panels dying with the
    // engine can still write their OnDestroy here.
    Lines calls;
};

TEST_F(PanelStackTest, PanelsFollowTheContractOrder) {
    ui().PushPanel(UIPanelType::Lobby);
    BasePanel* lobby = Top();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->GetGameObject().Parent(), normal);
    EXPECT_EQ(lobby->GetGameObject().Transform().AnchoredPosition(), (rt::Vec2{10, 20}))
        << "moving into the layer keeps the local placement";
    // Gives the new panel its Start before the next push, which fixes where Start falls in the
    // list.
    Frame();
    ui().PushPanel(UIPanelType::Bet);
    Frame();
    // The exit and the resume of the panel beneath happen inside this call. OnDestroy comes with
    // the frame that follows.
    ui().PopPanel();
    Frame();
    EXPECT_EQ(calls, (Lines{"None.Awake", "Lobby.OnEnter", "Lobby.Start", "Lobby.OnPause",
                            "None.Awake", "Bet.OnEnter", "Bet.Start", "Bet.OnExitAnimDidStart",
                            "Bet.OnExit", "Lobby.OnResume", "Bet.OnDestroy"}))
        << "creation runs before Init, OnEnter before the first frame";
    EXPECT_EQ(logLines,
              (Lines{"@ PushPanel type:Lobby", "@ PushPanel type:Bet", "@ PopPanel type:Bet"}));
}

TEST_F(PanelStackTest, TheMaskSitsDirectlyBeneathTheNewestDialog) {
    ui().PushPanel(UIPanelType::Lobby);
    BasePanel* lobby = Top();
    ui().PushPanel(UIPanelType::Bet);
    BasePanel* bet = Top();
    EXPECT_TRUE(lobby->BeenPause());
    EXPECT_EQ(bet->GetGameObject().Parent(), popup);
    EXPECT_TRUE(MaskDirectlyBeneath(*bet));

    ui().PushPanel(UIPanelType::Powerups);
    BasePanel* powerups = Top();
    EXPECT_TRUE(MaskDirectlyBeneath(*powerups));
    EXPECT_LT(PopupIndex(bet->GetGameObject()), PopupIndex(*mask)) << "the lower dialog is dimmed";
    EXPECT_TRUE(bet->BeenPause());

    // No frame runs before the checks, so the top, the pause state and the mask must be right as
    // soon as the pop returns.
    ui().PopPanel();
    EXPECT_EQ(Top(), bet);
    EXPECT_FALSE(bet->BeenPause());
    EXPECT_TRUE(MaskDirectlyBeneath(*bet)) << "the mask moves down to the lower dialog";

    ui().PopPanel();
    EXPECT_EQ(Top(), lobby);
    EXPECT_FALSE(mask->ActiveSelf());
    EXPECT_FALSE(lobby->BeenPause());
}

// Both kinds are full screens, so neither the push nor the pop may bring up the mask.
TEST_F(PanelStackTest, PoppingAScreenOverAScreenLeavesTheMaskHidden) {
    ui().PushPanel(UIPanelType::Lobby);
    BasePanel* lobby = Top();
    ui().PushPanel(UIPanelType::Game);
    EXPECT_FALSE(mask->ActiveSelf());
    ui().PopPanel();
    EXPECT_EQ(Top(), lobby);
    EXPECT_FALSE(lobby->BeenPause());
    EXPECT_FALSE(mask->ActiveSelf());
}

TEST_F(PanelStackTest, EachPushMakesANewObjectButALoadedPanelIsReused) {
    // Loading builds the panel switched off and leaves the stack alone. A later push of that kind
    // takes this object and switches it on.
    BasePanel* loaded = ui().LoadPanel(UIPanelType::Lobby);
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->GetGameObject().ActiveSelf());
    EXPECT_EQ(ui().LoadPanel(UIPanelType::Lobby), loaded) << "one live panel per kind";
    EXPECT_TRUE(ui().PanelStackNames().empty());
    const rt::ObjectHandle loadedObject = loaded->GetGameObject().Handle();

    ui().PushPanel(UIPanelType::Bet);
    // Handles are compared rather than pointers, since a new object could be given the address of
    // a destroyed one.
    const rt::ObjectHandle firstBet = Top()->GetGameObject().Handle();
    ui().PopPanel();
    Frame();
    EXPECT_FALSE(firstBet.IsAlive());
    ui().PushPanel(UIPanelType::Bet);
    EXPECT_NE(Top()->GetGameObject().Handle(), firstBet);
    ui().PopPanel();

    ui().PushPanel(UIPanelType::Lobby);
    EXPECT_EQ(Top()->GetGameObject().Handle(), loadedObject);
    EXPECT_TRUE(loadedObject.Get()->ActiveSelf());
}

TEST_F(PanelStackTest, CleanEmptiesTheStackAndDestroysEveryPanel) {
    ui().PushPanel(UIPanelType::Lobby);
    const rt::ObjectHandle lobby = Top()->GetGameObject().Handle();
    ui().PushPanel(UIPanelType::Bet);
    const rt::ObjectHandle bet = Top()->GetGameObject().Handle();
    ui().PushPanel(UIPanelType::Powerups);
    const rt::ObjectHandle powerups = Top()->GetGameObject().Handle();
    calls.clear();

    ui().CleanPanel();
    EXPECT_TRUE(ui().PanelStackNames().empty());
    EXPECT_FALSE(mask->ActiveSelf());
    // With three panels, the first pass sends Powerups through its exit, which resumes Bet, then
    // takes Bet off directly, so Bet has no OnExitAnimDidStart. The second pass sends Lobby
    // through its exit and finds nothing left to take directly.
    EXPECT_EQ(calls,
              (Lines{"Powerups.OnExitAnimDidStart", "Powerups.OnExit", "Bet.OnResume", "Bet.OnExit",
                     "Lobby.OnResume", "Lobby.OnExitAnimDidStart", "Lobby.OnExit"}))
        << "each pass pops one panel through its exit and one directly";
    Frame();
    EXPECT_FALSE(lobby.IsAlive());
    EXPECT_FALSE(bet.IsAlive());
    EXPECT_FALSE(powerups.IsAlive());

    ui().PushPanel(UIPanelType::Lobby);
    EXPECT_NE(Top()->GetGameObject().Handle(), lobby) << "a cleaned kind is built again";
}

TEST_F(PanelStackTest, AFailedPushLogsTheKindAndLeavesTheFormerTopPaused) {
    // Quit has a table entry but no template here; Option's template carries no panel.
    templates().Register("Prefabs/OptionPanel", "OptionPanel", [](rt::GameObject&) {});
    ui().PushPanel(UIPanelType::Lobby);
    BasePanel* lobby = Top();
    // Counted with Lobby in place, so that any object left over from the four failed pushes would
    // show.
    const size_t objectsBefore = scene().LiveObjectCount();
    logLines.clear();

    ui().PushPanel(UIPanelType::None);
    ui().PushPanel(UIPanelType::Quit);
    ui().PushPanel(UIPanelType::Option);
    // A value outside the enum has no name, so the log shows its number.
    ui().PushPanel(static_cast<UIPanelType>(99));
    EXPECT_EQ(logLines, (Lines{"error @ PushPanel type:None", "error @ PushPanel type:Quit",
                               "error @ PushPanel type:Option", "error @ PushPanel type:99"}));
    EXPECT_EQ(ui().PanelStackNames(), Lines{"Lobby"});
    // The top is paused before the new panel is built, and a failed build does not resume it.
    EXPECT_TRUE(lobby->BeenPause());
    // An object built from Option's empty template is destroyed at the end of a frame, so the
    // count is taken after one.
    Frame();
    EXPECT_EQ(scene().LiveObjectCount(), objectsBefore) << "no half-made panel is left behind";
    EXPECT_EQ(ui().LoadPanel(UIPanelType::None), nullptr);
}

TEST_F(PanelStackTest, AKindAlreadyOnTheStackIsRefused) {
    ui().PushPanel(UIPanelType::Lobby);
    ui().PushPanel(UIPanelType::Bet);
    BasePanel* bet = Top();
    logLines.clear();
    // One refused kind lies under the top and the other is the top itself, so the whole stack is
    // searched.
    ui().PushPanel(UIPanelType::Lobby);
    ui().PushPanel(UIPanelType::Bet);
    EXPECT_EQ(logLines, (Lines{"error @ PushPanel type:Lobby is already on the stack",
                               "error @ PushPanel type:Bet is already on the stack"}));
    EXPECT_EQ(ui().PanelStackNames(), (Lines{"Lobby", "Bet"}));
    EXPECT_FALSE(bet->BeenPause()) << "a refused push does not pause the top";
    EXPECT_TRUE(MaskDirectlyBeneath(*bet));
}

TEST_F(PanelStackTest, APushOfAKindStillSlidingAwayFollowsItOnceItHasLeft) {
    ui().PushPanel(UIPanelType::Lobby);
    BasePanel* lobby = Top();
    ui().PushPanel(UIPanelType::Setting);
    const rt::ObjectHandle first = Top()->GetGameObject().Handle();
    ui().PopPanel();
    // Half of the 0.5 second exit: the panel is leaving but still on the stack.
    RunSeconds(0.25);
    calls.clear();
    logLines.clear();

    ui().PushPanel(UIPanelType::Setting);
    EXPECT_EQ(logLines,
              Lines{"@ PushPanel type:Setting waits until the one on the stack has left"});
    EXPECT_EQ(Top()->GetGameObject().Handle(), first) << "the old one slides on";
    EXPECT_TRUE(calls.empty()) << "nothing is paused or entered yet";
    // Together with the earlier 0.25 this makes 0.55 seconds, just past the end of the exit.
    RunSeconds(0.3);
    EXPECT_EQ(ui().PanelStackNames(), (Lines{"Lobby", "Setting"}));
    EXPECT_NE(Top()->GetGameObject().Handle(), first);
    // The pop resumes Lobby, and the waiting push pauses it again in the same moment. The old
    // panel's OnDestroy falls between the new one's OnEnter and Start because it waits for the end
    // of that frame.
    EXPECT_EQ(calls, (Lines{"Setting.OnExit", "Lobby.OnResume", "Lobby.OnPause", "None.Awake",
                            "Setting.OnEnter", "Setting.OnDestroy", "Setting.Start"}))
        << "the new one enters in the moment the old one leaves";
    EXPECT_TRUE(lobby->BeenPause());
    EXPECT_TRUE(MaskDirectlyBeneath(*Top()));
}

TEST_F(PanelStackTest, ContentsPushedTogetherEachGetAPanelOfTheirOwnInTurn) {
    ui().PushPanel(UIPanelType::Lobby);
    std::vector<std::pair<std::string, BasePanel*>> filled;
    // The words are captured by value because a waiting fill runs long after this call has
    // returned.
    const auto fill = [&](const std::string& words) {
        ui().PushPanelAndFill(UIPanelType::MsgBox,
                              [&, words] { filled.emplace_back(words, Top()); });
    };
    fill("first");
    fill("second");
    fill("third");
    ASSERT_EQ(filled.size(), 1u) << "the open panel keeps what it shows";
    EXPECT_EQ(ui().PanelStackNames(), (Lines{"Lobby", "MsgBox"}));
    for (const char* next : {"second", "third"}) {
        BasePanel* shown = Top();
        // These panels leave at once, so one pop both removes the shown panel and lets the next
        // waiting push in.
        ui().PopPanel();
        ASSERT_EQ(filled.back().first, next);
        // No frame has run, so the old panel still exists and its address cannot have been reused.
        EXPECT_NE(filled.back().second, shown);
        EXPECT_EQ(filled.back().second, Top());
        EXPECT_EQ(ui().PanelStackNames(), (Lines{"Lobby", "MsgBox"}));
    }
    ui().PopPanel();
    EXPECT_EQ(ui().PanelStackNames(), Lines{"Lobby"});
    EXPECT_EQ(filled.size(), 3u);
}

TEST_F(PanelStackTest, ACleanDropsThePushesThatWaitedOnItsScreens) {
    ui().PushPanel(UIPanelType::Lobby);
    ui().PushPanel(UIPanelType::Setting);
    ui().PopPanel();
    ui().PushPanel(UIPanelType::Setting);
    bool filled = false;
    // Two pushes now wait on the same leaving panel, one plain and one with a fill, and the clean
    // must drop both.
    ui().PushPanelAndFill(UIPanelType::Setting, [&] { filled = true; });
    logLines.clear();
    ui().CleanPanel();
    EXPECT_EQ(logLines.front(), "@ PushPanel type:Setting dropped with the screens it waited on");
    ui().PushPanel(UIPanelType::Lobby);
    // Longer than the 0.5 second exit, so a push still waiting would have come through by now.
    RunSeconds(1);
    EXPECT_EQ(ui().PanelStackNames(), Lines{"Lobby"});
    EXPECT_FALSE(filled);
}

TEST_F(PanelStackTest, AnAnimatedExitPopsOnceWhenItEnds) {
    ui().PushPanel(UIPanelType::Lobby);
    BasePanel* lobby = Top();
    ui().PushPanel(UIPanelType::Setting);
    ui().PopPanel();
    RunSeconds(0.25);
    EXPECT_EQ(ui().PanelStackNames(), (Lines{"Lobby", "Setting"})) << "still leaving";
    // Lobby is resumed when the exit ends, not when the pop is asked for.
    EXPECT_TRUE(lobby->BeenPause());
    RunSeconds(0.5);
    EXPECT_EQ(ui().PanelStackNames(), Lines{"Lobby"});
    EXPECT_FALSE(lobby->BeenPause());
}

TEST_F(PanelStackTest, AnExitCutShortByACleanNeverPopsAgain) {
    ui().PushPanel(UIPanelType::Lobby);
    ui().PushPanel(UIPanelType::Setting);
    ui().PopPanel();
    RunSeconds(0.25);
    ui().CleanPanel();
    EXPECT_TRUE(ui().PanelStackNames().empty());

    ui().PushPanel(UIPanelType::Lobby);
    ui().PushPanel(UIPanelType::Bet);
    // Passes the moment when the cut-off exit would have ended. A pop from it would take Bet off
    // the stack.
    RunSeconds(1);
    EXPECT_EQ(ui().PanelStackNames(), (Lines{"Lobby", "Bet"}));
}

TEST_F(PanelStackTest, ALateExitCompletionOfARemovedPanelPopsNothing) {
    ui().PushPanel(UIPanelType::Lobby);
    ui().PushPanel(UIPanelType::Bet);
    BasePanel* bet = Top();
    // Takes Bet off directly, without its exit animation. The completion sent below then comes
    // from a panel that is no longer the top, and must not remove MsgBox.
    ui().DoPopPanel();
    ui().PushPanel(UIPanelType::MsgBox);
    bet->OnExitAnimDidFinish();  // still alive until the end of the frame
    EXPECT_EQ(ui().PanelStackNames(), (Lines{"Lobby", "MsgBox"}));
}

TEST_F(PanelStackTest, LayersAreFoundAgainWhenTheCanvasIsRebuilt) {
    // Looks the layers up once before the canvas goes, so an answer remembered from the old canvas
    // would be caught below.
    EXPECT_EQ(ui().CanvasTransformFix(), fix);
    scene().Destroy(*canvas);
    Frame();
    BuildCanvas();
    ui().PushPanel(UIPanelType::FadeTransition);
    EXPECT_EQ(Top()->GetGameObject().Parent(), fix);
    ui().PushPanel(UIPanelType::Bet);
    EXPECT_EQ(Top()->GetGameObject().Parent(), popup);
    EXPECT_TRUE(MaskDirectlyBeneath(*Top()));
}

TEST_F(PanelStackTest, WithoutLayersPanelsStayAtTheRootAndTheMaskIsSkipped) {
    scene().Destroy(*canvas);
    Frame();
    ui().PushPanel(UIPanelType::Lobby);
    ui().PushPanel(UIPanelType::Bet);
    ASSERT_NE(Top(), nullptr);
    // The fixture's layer pointers refer to destroyed objects from here on, so this test checks
    // the parent alone and leaves the mask untouched.
    EXPECT_EQ(Top()->GetGameObject().Parent(), nullptr);
    ui().PopPanel();
    EXPECT_EQ(ui().PanelStackNames(), Lines{"Lobby"});
}

TEST_F(PanelStackTest, APopupOutsideTheStackGetsNoLifecycleCalls) {
    ui().PushPanel(UIPanelType::Lobby);
    calls.clear();
    rt::GameObject* opened = ui().OpenPopup(UIPanelType::MsgBox);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Parent(), popup);
    EXPECT_TRUE(opened->ActiveInHierarchy());
    // Awake comes from building the object. The kind is still "None" because the popup is never
    // set up as a stack panel.
    EXPECT_EQ(calls, Lines{"None.Awake"});
    EXPECT_EQ(ui().PanelStackNames(), Lines{"Lobby"});
    EXPECT_FALSE(mask->ActiveSelf());
    EXPECT_EQ(ui().OpenPopup(UIPanelType::None), nullptr);
}

TEST_F(PanelStackTest, KindNamesAndTableCoverEveryKind) {
    // None has no entry, so a push of it fails at the lookup.
    EXPECT_EQ(UIManager::Dict_parameters().size(), 30u);
    EXPECT_EQ(UIManager::Dict_parameters().count(UIPanelType::None), 0u);
    EXPECT_EQ(bingo::UIPanelTypeName(UIPanelType::ToMarket), "ToMarket");
    // Some paths do not follow the kind's name, so they must be read from the table and not built
    // from it.
    EXPECT_EQ(UIManager::Dict_parameters().at(UIPanelType::ToMarket).path, "Prefabs/RatePanel");
    EXPECT_EQ(UIManager::Dict_parameters().at(UIPanelType::ReceivePanel).path,
              "Prefabs/ReceiveChipsPanel");
    EXPECT_TRUE(UIManager::Dict_parameters().at(UIPanelType::MsgBox).IsNeedMask());
    EXPECT_FALSE(UIManager::Dict_parameters().at(UIPanelType::FadeTransition).IsNeedMask());
}

}  // namespace
