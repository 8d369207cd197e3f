// The walk-through on small scenes: a step waits for its element, lifts it above the mask and
// hears only the tap on it; files follow each other; bad data and missing elements end it;
// its progress survives a restart.
#include <gtest/gtest.h>

#include "guide/GuideFixture.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "shell/guide/GuideMask.h"
#include "shell/guide/GuideTapRelay.h"

namespace guidetest {
namespace {

// Plays the walk-through from small guide files and checks it from outside, through the
// highlighted object, the mask, the click counts, the log and the stored progress. A test writes
// its files first, calls Init, and as a rule builds the screen only afterwards, so that steps must
// find elements that appear late. Run lets time pass so that a waiting step can notice a change,
// and taps go through the event system, so the mask can really catch them. Restart gives a new
// engine on the same folders, which leaves the scene empty and the guide manager without Init
// until the test sees to both.
class GuideManagerTest : public GuideFixture {
  protected:
    // Progress at the start of file 1; file 1 has the steps Play and Dialog/Ok, file 2 Ball.
    void WriteTwoFiles() {
        // A progress line holds the step file's name, a whole number and the finished flag.
        WriteGuideFile("GuideProgress", "GuideStep1,0,False\r\n");
        // One step a line: the element's path, then after a bar the words for the bubble. Without
        // a bar the step has no words. Other tests end their lines with a bare \n, so both line
        // endings are read.
        WriteGuideFile("GuideStep1", "Screen/Play | Tap to play\r\nScreen/Dialog/Ok\r\n");
        WriteGuideFile("GuideStep2", "Screen/Round/Ball | This is a ball\r\n");
    }
    // The 120 x 60 buttons keep clear of each other: Play covers x -60 to 60 and y -230 to -170,
    // Other x 240 to 360 and y -30 to 30. A tap at one centre therefore cannot land on another
    // button.
    void BuildScreen() {
        scene().CreateObject("Screen", canvas).Transform().StretchToParent();
        AddButton("Screen/Play", {0, -200});
        AddButton("Screen/Other", {300, 0});
    }
    // Meant to be called from Play's click, so that the second step's element comes into being
    // through the first step's tap.
    rt::GameObject& OpenDialog() {
        rt::GameObject& dialog = scene().CreateObject("Dialog", canvas->Find("Screen"));
        dialog.Transform().StretchToParent();
        return AddButton("Screen/Dialog/Ok", {0, 100});
    }
    // The path must exist, because the result of Find is dereferenced unchecked. Where an element
    // may be absent, use canvas->Find and compare pointers.
    rt::GameObject& Get(const std::string& path) { return *canvas->Find(path); }
};

TEST_F(GuideManagerTest, AStepLiftsItsElementAboveTheMaskAndOnlyItsTapGoesOn) {
    WriteTwoFiles();
    guide().Init();
    ASSERT_TRUE(guide().IsLoaded());
    EXPECT_EQ(guide().NameArray().size(), 2u);
    Run(1);
    EXPECT_FALSE(MaskShown()) << "nothing to point at yet";

    BuildScreen();
    Run(0.5);
    ASSERT_TRUE(MaskShown());
    rt::GameObject& play = Get("Screen/Play");
    EXPECT_EQ(guide().Highlighted(), &play);
    EXPECT_EQ(&canvas->Child(canvas->ChildCount() - 1), Mask()) << "the mask is drawn on top";
    // The mask is the last child and so covers its siblings. The element gets above it without
    // moving in the tree, by a canvas of its own that overrides the sorting with order 1, and a
    // raycaster beside it for its taps.
    const rt::Canvas* layer = play.GetComponent<rt::Canvas>();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->OverrideSorting());
    EXPECT_EQ(layer->SortingOrder(), 1);
    EXPECT_NE(play.GetComponent<rt::GraphicRaycaster>(), nullptr);
    const auto* words = Mask()->GetComponent<bingo::GuideMask>()->words.Get();
    EXPECT_EQ(words->GetText(), "Tap to play");

    TapOn(Get("Screen/Other"));
    EXPECT_EQ(Clicks("Screen/Other"), 0) << "the mask takes every other tap";
    // The index runs one ahead of the step shown: 0 after Init, 1 while the first step is up, 2
    // once its tap has moved on to the second.
    EXPECT_EQ(guide().NowIndex(), 1);

    // The tap on the element reaches its own button and moves the walk-through on.
    play.GetComponent<rt::Button>()->onClick.AddListener([this] { OpenDialog(); });
    TapOn(play);
    EXPECT_EQ(Clicks("Screen/Play"), 1);
    Run(0.2);
    EXPECT_EQ(play.GetComponent<rt::Canvas>(), nullptr) << "what the highlight added is gone";
    EXPECT_EQ(play.GetComponent<rt::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(play.GetComponent<bingo::GuideTapRelay>(), nullptr);
    EXPECT_EQ(guide().Highlighted(), &Get("Screen/Dialog/Ok"));
    EXPECT_TRUE(MaskShown());
    EXPECT_FALSE(Mask()->Find("Pointer/Bubble")->ActiveSelf()) << "a step without words";

    // The last step of file 1: the mask goes, file 2 is read and waits for its element.
    TapOn(Get("Screen/Dialog/Ok"));
    // No Run stands between this tap and the checks: the mask, the file name and the stored
    // progress have all changed by the time TapOn returns.
    EXPECT_EQ(Clicks("Screen/Dialog/Ok"), 1);
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(guide().NowCsvFile(), "GuideStep2");
    EXPECT_EQ(StoredProgress(), "GuideStep2,0,False");
    Run(2);
    EXPECT_FALSE(MaskShown());
    scene().CreateObject("Round", canvas->Find("Screen")).Transform().StretchToParent();
    rt::GameObject& ball = AddButton("Screen/Round/Ball");
    Run(0.5);
    EXPECT_EQ(guide().Highlighted(), &ball);

    // After the last file there is no further one: finished, and for good.
    TapOn(ball);
    // No GuideStep3 was written, so the search for a next file ends the tutorial. The stored line
    // keeps the last file's name and only its flag turns to True.
    EXPECT_TRUE(guide().IsFinish());
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(StoredProgress(), "GuideStep2,0,True");
    guide().Next();
    guide().ShowHightLight("Screen/Play", false);
    Run(0.5);
    EXPECT_EQ(guide().Highlighted(), nullptr) << "Next after the end does nothing";
}

// Being in the scene is not enough for an element: each thing that would stop a tap is put in its
// way and taken away again in turn.
TEST_F(GuideManagerTest, AnElementWaitsUntilATapWouldReachIt) {
    WriteTwoFiles();
    guide().Init();
    BuildScreen();
    auto& group = canvas->Find("Screen")->AddComponent<rt::CanvasGroup>();
    group.SetInteractable(false);  // a dialog still sliding in
    Run(1);
    EXPECT_FALSE(MaskShown());
    // An overlay over it (a help card of its screen) is waited out too.
    rt::GameObject& overlay = scene().CreateObject("Overlay", canvas);
    overlay.Transform().StretchToParent();
    overlay.AddComponent<rt::Image>().SetColor({0, 0, 0, 0.5f});
    // The group is opened only once the overlay is in place, so from here on the overlay alone
    // holds the step back.
    group.SetInteractable(true);
    Run(1);
    EXPECT_FALSE(MaskShown());
    scene().Destroy(overlay);
    Run(0.5);
    EXPECT_EQ(guide().Highlighted(), &Get("Screen/Play"));

    // A dialog covers its screen: the mask goes so that the dialog can be used, for as long
    // as it stays, and the step comes back when it has gone.
    group.SetInteractable(false);
    Run(0.2);
    EXPECT_FALSE(MaskShown());
    // Longer than the limit for a missing element: one that is there but covered does not use up
    // that time, or a player who lingers in a dialog would lose the tutorial.
    Run(bingo::GuideManager::kTargetWaitSeconds + 1);
    EXPECT_FALSE(guide().IsFinish());
    group.SetInteractable(true);
    Run(0.3);
    EXPECT_EQ(guide().Highlighted(), &Get("Screen/Play"));
    EXPECT_TRUE(MaskShown());

    // Its screen goes away without the tap: the step waits for the element again.
    scene().Destroy(*canvas->Find("Screen"));
    Run(0.2);
    EXPECT_EQ(guide().Highlighted(), nullptr);
    BuildScreen();
    Run(0.5);
    EXPECT_EQ(guide().Highlighted(), &Get("Screen/Play"));
    // Still 1: the same step was shown again, neither skipped nor counted twice.
    EXPECT_EQ(guide().NowIndex(), 1);
}

TEST_F(GuideManagerTest, RemovingAHighlightLeavesWhatTheElementHadItself) {
    WriteGuideFile("GuideProgress", "GuideStep1,0,False");
    WriteGuideFile("GuideStep1", "Screen/Play\nScreen/Other");
    guide().Init();
    BuildScreen();
    rt::GameObject& play = Get("Screen/Play");
    // The element brings a canvas with order 5 and no override. The highlight has to borrow it,
    // switching the override on for the step, and afterwards give back both values and leave the
    // component in place.
    auto& own = play.AddComponent<rt::Canvas>();
    own.SetSortingOrder(5);
    play.AddComponent<rt::GraphicRaycaster>();
    Run(0.5);
    ASSERT_EQ(guide().Highlighted(), &play);
    EXPECT_TRUE(own.OverrideSorting());
    TapOn(play);
    Run(0.1);
    ASSERT_EQ(play.GetComponent<rt::Canvas>(), &own);
    EXPECT_FALSE(own.OverrideSorting());
    EXPECT_EQ(own.SortingOrder(), 5);
    EXPECT_NE(play.GetComponent<rt::GraphicRaycaster>(), nullptr);
}

// Board has no button and its picture lets taps through, so without an added face the tap would
// fall to the mask behind. Both steps name the same element, which makes one highlight's removal
// and the next one's set-up follow directly on each other.
TEST_F(GuideManagerTest, AnElementThatTakesNoTapsGetsAClearFaceForTheStep) {
    WriteGuideFile("GuideProgress", "GuideStep1,0,False");
    WriteGuideFile("GuideStep1", "Board | Look here\nBoard");
    guide().Init();
    rt::GameObject& board = scene().CreateObject("Board", canvas);
    board.Transform().SetCentered({300, 100});
    auto& picture = scene().CreateObject("Picture", &board).AddComponent<rt::Image>();
    picture.Transform().StretchToParent();
    picture.SetRaycastTarget(false);  // shown, but taps pass through
    Run(0.5);
    ASSERT_EQ(guide().Highlighted(), &board);
    TapOn(board);
    EXPECT_EQ(guide().NowIndex(), 2) << "the tap reached the element, not the mask";
    Run(0.2);
    ASSERT_EQ(guide().Highlighted(), &board) << "the second step points at it again";
    TapOn(board);
    Run(0.1);
    EXPECT_EQ(board.GetComponent<rt::Image>(), nullptr) << "the face goes with the highlight";
}

TEST_F(GuideManagerTest, ACopyOfATemplateIsFoundWhenTheCloneNameIsAskedFor) {
    WriteGuideFile("GuideProgress", "GuideStep1,0,False");
    // This step matches nothing in the scene, so the highlight below can come only from the direct
    // call, whose true asks for "Panel(Clone)" where the path says "Panel".
    WriteGuideFile("GuideStep1", "Nowhere/Else");
    guide().Init();
    scene().CreateObject("Panel(Clone)", canvas).Transform().StretchToParent();
    rt::GameObject& button = AddButton("Panel(Clone)/Button");
    guide().ShowHightLight("Panel/Button", true);
    Run(0.2);
    EXPECT_EQ(guide().Highlighted(), &button);
}

TEST_F(GuideManagerTest, AStepWhoseElementNeverComesEndsTheWalkThrough) {
    WriteGuideFile("GuideProgress", "GuideStep1,0,False");
    WriteGuideFile("GuideStep1", "Screen/Play\nScreen/Missing | never there");
    // File 2 points at a button that is on the screen all along. If the walk-through wrongly went
    // on after giving up, Other would be highlighted at the end.
    WriteGuideFile("GuideStep2", "Screen/Other");
    guide().Init();
    BuildScreen();
    Run(0.5);
    TapOn(Get("Screen/Play"));
    Run(0.5);
    EXPECT_TRUE(MaskShown()) << "the mask holds off stray taps while the next screen comes";
    Run(bingo::GuideManager::kMaskGraceSeconds);
    EXPECT_FALSE(MaskShown()) << "but does not keep another screen from being used";
    // With W the target wait and G the mask's grace, 0.5 + G + (W - 2) = W + G - 1.5 seconds have
    // now passed since the tap. The next 1.5 bring it to W + G, so the limit must fall between the
    // two checks.
    Run(bingo::GuideManager::kTargetWaitSeconds - 2);
    EXPECT_FALSE(guide().IsFinish());
    Run(1.5);
    EXPECT_TRUE(guide().IsFinish());
    EXPECT_FALSE(MaskShown());
    EXPECT_TRUE(Logged("no element Screen/Missing"));
    EXPECT_EQ(StoredProgress(), "GuideStep1,0,True");
    Run(1);
    EXPECT_EQ(guide().Highlighted(), nullptr) << "the next file does not start";
    TapOn(Get("Screen/Other"));
    EXPECT_EQ(Clicks("Screen/Other"), 1) << "the screen takes taps again";
}

TEST_F(GuideManagerTest, AFirstStepWhoseElementNeverComesEndsTheWalkThroughForGood) {
    std::string noise;
    // A fixed seed gives the same 3000 bytes in every run, so a failure can be repeated. The
    // unsigned product wraps at 32 bits, and the top byte is taken because the low bits of such a
    // generator repeat soon.
    uint32_t seed = 20;
    for (int i = 0; i < 3000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        noise += static_cast<char>(seed >> 24);
    }
    struct Case {
        const char* name;
        std::string file1;
        std::string file2;
    };
    const Case cases[] = {
        {"the first file's first step", "Screen/Missing | never there\r\nScreen/Play", ""},
        {"a file of random bytes", noise, ""},
        {"the next file's first step", "Screen/Play", "Screen/Missing\r\nScreen/Other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteGuideFile("GuideProgress", "GuideStep1,0,False");
        WriteGuideFile("GuideStep1", c.file1);
        WriteGuideFile("GuideStep2", c.file2);
        // Stored progress wins over the GuideProgress file, so the finished flag left by the case
        // before would end this one at once.
        rt::Prefs().DeleteAll();
        Restart();
        // Cleared after the restart, so that the closing message looked for below must come from
        // this case.
        logLines.clear();
        guide().Init();
        BuildScreen();
        Run(0.5);
        // True only in the third case, where file 1 has to be finished before file 2's missing
        // first step is reached. In the other two nothing is highlighted and the wait starts
        // straight away.
        if (guide().Highlighted() == canvas->Find("Screen/Play")) TapOn(Get("Screen/Play"));
        Run(bingo::GuideManager::kTargetWaitSeconds + 1);
        EXPECT_TRUE(guide().IsFinish());
        EXPECT_TRUE(Logged("the tutorial ends here"));
        EXPECT_FALSE(MaskShown());
        const std::string stored = StoredProgress();
        // Only the flag is compared, the five characters of ",True", since the file name before it
        // depends on the case.
        EXPECT_EQ(stored.substr(stored.size() - 5), ",True") << stored;

        // The next start does not wait for it again.
        Restart();
        guide().Init();
        EXPECT_TRUE(guide().IsFinish());
        BuildScreen();
        Run(1);
        TapOn(Get("Screen/Other"));
        EXPECT_EQ(Clicks("Screen/Other"), 1);
    }
}

TEST_F(GuideManagerTest, AStepWaitsForThePlayerToOpenItsScreenForAsLongAsItTakes) {
    // The step's screen is a copy of a template the game can make; the player is elsewhere.
    engine->GetTemplates().Register(
        "Prefabs/Round", "Round", [](rt::GameObject& root) { root.Transform().StretchToParent(); });
    WriteGuideFile("GuideProgress", "GuideStep1,0,False");
    WriteGuideFile("GuideStep1", "Screen/Round(Clone)/Ball\r\nScreen/Round(Clone)/Gone");
    guide().Init();
    BuildScreen();
    // Three times the limit passes without an end, because the step lies in a screen that is a
    // known template with no copy open yet. The limit counts only once the copy is there, as the
    // second step shows.
    Run(3 * bingo::GuideManager::kTargetWaitSeconds);
    EXPECT_FALSE(guide().IsFinish());
    EXPECT_FALSE(MaskShown());
    TapOn(Get("Screen/Other"));
    EXPECT_EQ(Clicks("Screen/Other"), 1);

    ASSERT_NE(engine->GetTemplates().Instantiate(scene(), "Prefabs/Round", canvas->Find("Screen")),
              nullptr);
    // The template builds just an empty stretched root, so the ball is added by hand. "Gone" is
    // left out on purpose.
    rt::GameObject& ball = AddButton("Screen/Round(Clone)/Ball");
    Run(0.5);
    ASSERT_EQ(guide().Highlighted(), &ball);

    // On its open screen the next step's element has to come.
    TapOn(ball);
    Run(bingo::GuideManager::kTargetWaitSeconds + 1);
    EXPECT_TRUE(guide().IsFinish());
    EXPECT_TRUE(Logged("no element Screen/Round(Clone)/Gone"));
}

TEST_F(GuideManagerTest, BadOrMissingProgressLeavesTheTutorialOffOrFinished) {
    WriteGuideFile("GuideStep1", "Screen/Play");
    guide().Init();
    // Without a progress file the tutorial is off, not loaded at all. The bad lines below are a
    // different outcome: they count as finished.
    EXPECT_FALSE(guide().IsLoaded());
    EXPECT_TRUE(Logged("@@@ load guideProcess Error 1"));

    struct Case {
        std::string progress;
        const char* logged;
    };
    // One case for each part that can be wrong: a number that is none, a file name without a
    // number at its end, and a well-formed name whose file does not exist.
    for (const Case& c :
         {Case{"GuideStep1,x,False", "whole number"}, Case{"Guide,0,False", "does not end"},
          Case{"GuideStep7,0,False", "GuideStep7 is missing"}}) {
        WriteGuideFile("GuideProgress", c.progress);
        Restart();
        guide().Init();
        BuildScreen();
        Run(1);
        EXPECT_TRUE(guide().IsFinish()) << c.progress;
        EXPECT_TRUE(Logged(c.logged)) << c.progress;
        EXPECT_FALSE(MaskShown()) << c.progress;
    }

    // A finished progress reads no step file at all.
    WriteGuideFile("GuideProgress", "GuideStep1,0,True");
    // Removes any stored progress, so that the file just written is the one that decides.
    rt::Prefs().DeleteAll();
    Restart();
    guide().Init();
    EXPECT_TRUE(guide().IsFinish());
    EXPECT_TRUE(guide().NameArray().empty());
}

TEST_F(GuideManagerTest, ProgressIsKeptAcrossARestart) {
    WriteTwoFiles();
    guide().Init();
    BuildScreen();
    Run(0.5);
    // No listener opens the dialog here, so the second step is left waiting. Progress is stored by
    // file and not by step, which is why the run after this begins again at index 0.
    TapOn(Get("Screen/Play"));
    // The game is killed on the second step: the next run takes file 1 up from its start.
    Restart();
    guide().Init();
    EXPECT_EQ(guide().NowCsvFile(), "GuideStep1");
    EXPECT_EQ(guide().NowIndex(), 0);
    BuildScreen();
    Run(0.5);
    EXPECT_EQ(guide().Highlighted(), &Get("Screen/Play"));
    // The restart made a new scene with new buttons, so the listener has to be attached again.
    Get("Screen/Play").GetComponent<rt::Button>()->onClick.AddListener([this] { OpenDialog(); });
    TapOn(Get("Screen/Play"));
    Run(0.2);
    TapOn(Get("Screen/Dialog/Ok"));

    // File 1 done: the next run begins with file 2, and file 1's screen shows no step.
    Restart();
    guide().Init();
    EXPECT_EQ(guide().NowCsvFile(), "GuideStep2");
    BuildScreen();
    Run(1);
    EXPECT_FALSE(MaskShown());

    // Finished: never again.
    scene().CreateObject("Round", canvas->Find("Screen")).Transform().StretchToParent();
    TapOn(AddButton("Screen/Round/Ball"));
    Run(0.5);
    // The first tap came the moment the ball was made. This one comes after half a second, time
    // enough for the step to have lifted the ball, and it is the tap that must have finished the
    // tutorial.
    TapOn(Get("Screen/Round/Ball"));
    ASSERT_TRUE(guide().IsFinish());
    Restart();
    guide().Init();
    EXPECT_TRUE(guide().IsFinish());
    BuildScreen();
    Run(1);
    EXPECT_FALSE(MaskShown());
}

}  // namespace
}  // namespace guidetest
