/*
 * Steps an engine frame by frame and compares what behaviours and routines wrote into a log with
 * the exact sequence expected, so a missing, extra or misplaced call fails the test. The fixture
 * owns the log; the behaviours hold a reference or pointer to it, and a test that hands over a
 * pointer does so before anything writes through it. Between calls to Frame() the tests create,
 * switch, destroy and look up objects, which shows what happens inside the call and what waits for
 * a frame. The later tests do the same for coroutines: when they first run, when each wait ends,
 * and what becomes of them when their object goes.
 */
#include <string>
#include <vector>

#include "runtime/core/Engine.h"
#include "runtime/core/Routine.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"
#include "support/EngineTest.h"

namespace {

using rt::Behaviour;
using rt::GameObject;

// Records every lifecycle call, to check the order the scene promises.
class Recorder : public Behaviour {
  public:
    explicit Recorder(std::vector<std::string>& log, std::string tag = "r")
        : log_(log), tag_(std::move(tag)) {}

  protected:
    void Awake() override { log_.push_back(tag_ + ".Awake"); }
    void OnEnable() override { log_.push_back(tag_ + ".OnEnable"); }
    void Start() override { log_.push_back(tag_ + ".Start"); }
    void Update() override { log_.push_back(tag_ + ".Update"); }
    void OnDisable() override { log_.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { log_.push_back(tag_ + ".OnDestroy"); }

  private:
    // Held by reference, so recorders with different tags write into one sequence and their order
    // relative to each other can be checked.
    std::vector<std::string>& log_;
    std::string tag_;
};

class RuntimeTest : public testsupport::EngineTest {
  protected:
    std::vector<std::string> log;
};

TEST_F(RuntimeTest, LifecycleRunsInTheSceneOrder) {
    GameObject& go = scene().CreateObject("A");
    go.AddComponent<Recorder>(log);
    // Awake and OnEnable have already run inside AddComponent, because the object is active; Start
    // waits for the first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Frame();
    Frame();
    // Switching off and on between frames calls OnDisable and OnEnable at once, but neither Awake
    // nor Start a second time.
    go.SetActive(false);
    go.SetActive(true);
    scene().Destroy(go);
    EXPECT_NE(go.Handle().Get(), nullptr) << "destruction waits for the end of the frame";
    // The object marked for destruction still gets this frame's Update, the third in the log,
    // before OnDisable and OnDestroy.
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update",
                                             "r.Update", "r.OnDisable", "r.OnEnable", "r.Update",
                                             "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(RuntimeTest, InactiveObjectsAwakeOnFirstActivationOnly) {
    GameObject& parent = scene().CreateObject("P");
    parent.SetActive(false);
    // The child's own active flag is never touched; the inactive parent alone holds back its
    // Awake.
    GameObject& child = scene().CreateObject("C", &parent);
    child.AddComponent<Recorder>(log);
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(RuntimeTest, HandlesDieWithTheirObjectAndASlotReuseNeverRevivesThem) {
    GameObject& a = scene().CreateObject("A");
    const rt::ObjectHandle handle = a.Handle();
    scene().Destroy(a);
    Frame();
    EXPECT_FALSE(handle.IsAlive());
    GameObject& b = scene().CreateObject("B");  // takes the freed slot
    // A handle that knew only its slot would now point at B, so being alive has to depend on more
    // than the slot.
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_TRUE(b.Handle().IsAlive());
}

TEST_F(RuntimeTest, ComponentRefsNoticeDestroyedOwners) {
    GameObject& a = scene().CreateObject("A");
    rt::Ref<Recorder> ref(&a.AddComponent<Recorder>(log));
    EXPECT_TRUE(ref);
    scene().Destroy(a);
    Frame();
    EXPECT_FALSE(ref);
}

TEST_F(RuntimeTest, PathsAndTailsFindActiveObjects) {
    GameObject& canvas = scene().CreateObject("Canvas");
    GameObject& popup = scene().CreateObject("UIRootPopup", &canvas);
    GameObject& content = scene().CreateObject("Content", &popup);
    scene().CreateObject("Accept", &content);
    EXPECT_EQ(scene().Find("Canvas/UIRootPopup/Content/Accept")->Path(),
              "Canvas/UIRootPopup/Content/Accept");
    EXPECT_EQ(scene().FindByPathTail("Content/Accept").size(), 1u);
    // The tail is matched by whole names: "ntent/Accept" ends the path as a string but is refused.
    EXPECT_TRUE(scene().FindByPathTail("ntent/Accept").empty());
    // Switching off Content also hides Accept below it, though Accept itself stays switched on.
    content.SetActive(false);
    EXPECT_TRUE(scene().FindByPathTail("Content/Accept").empty());
    EXPECT_EQ(scene().Find("Accept"), nullptr);
}

TEST_F(RuntimeTest, TemplatesBuildWholeTreesBeforeAnyAwake) {
    rt::Templates& templates = engine->GetTemplates();
    // The builder runs to its end before any component wakes, so an Awake can rely on the finished
    // tree; then root goes through Awake and OnEnable before child does.
    templates.Register("Prefabs/Thing", "Thing", [&](GameObject& root) {
        root.AddComponent<Recorder>(log, "root");
        GameObject& child = root.GetScene().CreateObject("Child", &root);
        child.AddComponent<Recorder>(log, "child");
        log.push_back("built");
    });
    GameObject* copy = templates.Instantiate(scene(), "Prefabs/Thing");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Thing(Clone)");
    EXPECT_EQ(log, (std::vector<std::string>{"built", "root.Awake", "root.OnEnable", "child.Awake",
                                             "child.OnEnable"}));
    EXPECT_EQ(templates.Instantiate(scene(), "Prefabs/Missing"), nullptr);
}

// A behaviour that runs a routine counting frames and seconds.
class Counter : public Behaviour {
  public:
    // Must be set before Run starts, since its first line writes through it.
    std::vector<std::string>* log = nullptr;
    rt::Routine Run() {
        log->push_back("start");
        co_await rt::NextFrame();
        log->push_back("frame");
        co_await rt::WaitSeconds(0.5);
        log->push_back("half-second");
        // Inner runs on the spot up to its own first wait, so "half-second" and "inner" fall in
        // one frame; likewise "inner-done" and "after-inner" share the frame in which Inner ends.
        co_await Inner();
        log->push_back("after-inner");
    }
    rt::Routine Inner() {
        log->push_back("inner");
        co_await rt::NextFrame();
        log->push_back("inner-done");
    }
};

TEST_F(RuntimeTest, RoutinesWaitFramesSecondsAndOtherRoutines) {
    GameObject& go = scene().CreateObject("A");
    Counter& c = go.AddComponent<Counter>();
    c.log = &log;
    c.StartRoutine(c.Run());
    // StartRoutine itself runs the body up to the first co_await, with no frame needed.
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    Frame();
    EXPECT_EQ(log.back(), "frame");
    for (int i = 0; i < 29; ++i) Frame();  // 29/60 s: not yet half a second
    EXPECT_EQ(log.back(), "frame");
    // The thirtieth frame since the wait began brings the time to 30/60 s, which is enough for the
    // half second.
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "frame", "half-second", "inner"}));
    Frame();
    EXPECT_EQ(log.back(), "after-inner");
    EXPECT_EQ(scene().Routines().Count(), 0u);
}

// Starts, in its Update of the third frame, one routine per kind of wait that is already over
// when it is asked for, and notes the frame of every step of them.
class StartsInUpdate : public Behaviour {
  public:
    std::vector<std::string>* log = nullptr;

  protected:
    enum class Wait { NextFrame, NoSeconds, Holds };

    void Update() override {
        // Holds in one frame only, so each routine is started once.
        if (rt::GetClock().FrameCount() != 3) return;
        StartRoutine(Steps("next-frame", Wait::NextFrame));
        StartRoutine(Steps("no-seconds", Wait::NoSeconds));
        StartRoutine(Steps("holds", Wait::Holds));
    }

  private:
    // The name is taken by value because the coroutine outlives the temporary string at the call;
    // a reference would dangle after the first wait.
    rt::Routine Steps(std::string name, Wait wait) {
        Note(name + " started");
        // Two rounds, because the second wait is asked for while the routine is being resumed, and
        // it too must last until the next frame.
        for (const char* step : {" resumed", " resumed again"}) {
            if (wait == Wait::NextFrame) {
                co_await rt::NextFrame();
            } else if (wait == Wait::NoSeconds) {
                co_await rt::WaitSeconds(0);
            } else {
                co_await rt::WaitUntil([] { return true; });
            }
            Note(name + step);
        }
    }
    void Note(const std::string& what) {
        log->push_back(std::to_string(rt::GetClock().FrameCount()) + ": " + what);
    }
};

TEST_F(RuntimeTest, ARoutineStartedInUpdateFirstResumesOnTheFollowingFrame) {
    // The routine scheduler runs after Update in the same frame; a wait that is over at once
    // must still not let the routine go on before the next frame.
    GameObject& go = scene().CreateObject("A");
    go.AddComponent<StartsInUpdate>().log = &log;
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(log, (std::vector<std::string>{
                       "3: next-frame started", "3: no-seconds started", "3: holds started",
                       "4: next-frame resumed", "4: no-seconds resumed", "4: holds resumed",
                       "5: next-frame resumed again", "5: no-seconds resumed again",
                       "5: holds resumed again"}));
}

TEST_F(RuntimeTest, RoutinesEndWithTheirObjectWithoutRunningOn) {
    GameObject& go = scene().CreateObject("A");
    Counter& c = go.AddComponent<Counter>();
    c.log = &log;
    c.StartRoutine(c.Run());
    // Deactivation ends the routine for good: switching the object on again does not bring it
    // back, so "frame" is never logged.
    go.SetActive(false);
    Frame();
    go.SetActive(true);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    c.StartRoutine(c.Run());
    // The object lives until the end of the next frame, yet its routine takes no further step in
    // that frame.
    scene().Destroy(go);
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "start"}));
    EXPECT_EQ(scene().Routines().Count(), 0u);
}

}  // namespace

namespace {

class Waiter : public rt::Behaviour {
  public:
    // The shared pointer is taken by value, so the routine owns a share of it; resumed is only
    // borrowed and must outlive the routine.
    rt::Routine WaitFor(std::shared_ptr<bool> ready, int* resumed) {
        const auto isReady = [ready] { return *ready; };
        co_await rt::WaitUntil(isReady);
        ++*resumed;
    }
};

TEST_F(RuntimeTest, AConditionThatHoldsASharedObjectReleasesItExactlyOnce) {
    auto ready = std::make_shared<bool>(false);
    int resumed = 0;
    GameObject& go = scene().CreateObject("A");
    Waiter& waiter = go.AddComponent<Waiter>();
    waiter.StartRoutine(waiter.WaitFor(ready, &resumed));
    Frame();
    EXPECT_EQ(resumed, 0);
    *ready = true;
    Frame();
    EXPECT_EQ(resumed, 1);
    // The one owner left is the test's own pointer: a higher count would mean that the finished
    // routine still holds a share, a lower one that a share was released twice.
    EXPECT_EQ(ready.use_count(), 1);
}

}  // namespace
