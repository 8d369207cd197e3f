/*
 * Steps tweens of floats, integers, vectors and colours through fixed frames and checks values,
 * callbacks, handles and logs at exact times. Value holds a tweened float and counts the writes to
 * it, Starter creates a tween from inside an Update, and Waiter suspends a routine on one.
 * Settings such as ease, delay and loops have to be chained before the first step; later they are
 * refused. Callbacks and setters refer to locals of the test, so those locals must outlive the
 * frames in which the tween can still step.
 */
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Routine.h"
#include "runtime/core/Tween.h"
#include "tween/TweenFixture.h"

namespace {

using rt::Ease;
using tweentest::TweenTest;

// A float of the test tweened through a getter and a setter, counting the setter's calls.
struct Value {
    float value = 0;
    int writes = 0;
    // The getter and setter capture `this`, so a Value must neither move nor die while its tween
    // can still step.
    rt::TweenHandle To(rt::GameObject& go, float end, float duration) {
        return rt::To(
            go, [this] { return value; },
            [this](float v) {
                value = v;
                ++writes;
            },
            end, duration);
    }
};

// Starts a routine that waits for a tween, to check awaiting.
class Waiter : public rt::Behaviour {
  public:
    void Await(rt::TweenHandle tween, std::vector<std::string>& log) {
        StartRoutine(Wait(std::move(tween), log));
    }

  private:
    // A coroutine keeps its parameters in its own frame: the handle is held by value and survives
    // the suspension, while the log is only a reference and must outlive the routine.
    static rt::Routine Wait(rt::TweenHandle tween, std::vector<std::string>& log) {
        co_await tween;
        log.push_back("resumed");
    }
};

// Makes a tween in its first Update, as game code does.
class Starter : public rt::Behaviour {
  public:
    explicit Starter(Value& value) : value_(value) {}

  protected:
    void Update() override {
        // The flag limits this to one tween, since Update runs again in later frames and would
        // start a new one each time.
        if (!made_) value_.To(GetGameObject(), 1, 0.5f).SetEase(Ease::Linear);
        made_ = true;
    }

  private:
    Value& value_;
    bool made_ = false;
};

TEST_F(TweenTest, FloatTweenReachesItsEndOnTimeAndCompletesOnce) {
    rt::GameObject& go = Make();
    Value v{2};
    int completions = 0;
    v.To(go, 10, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Run(0.25);
    // Halfway along a linear path: 2 + (10 - 2) * 0.5 = 6.
    EXPECT_FLOAT_EQ(v.value, 6);
    Run(0.25);
    EXPECT_FLOAT_EQ(v.value, 10);
    EXPECT_EQ(completions, 1);
    // Time beyond the end shows that completion does not fire again.
    Run(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine->Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndStartIsReadWhenTheTweenStarts) {
    rt::GameObject& go = Make();
    Value v;
    v.To(go, 1, 1);
    v.value = 0.5f;  // changed after creation, before the first step: the tween starts from here
    Run(0.5);
    // Out-quad at half time gives 1 - (1 - 0.5)^2 = 0.75 of the way, here from 0.5 to 1, so 0.875.
    // A start read at creation would give 0.75 instead.
    EXPECT_FLOAT_EQ(v.value, 0.5f + 0.5f * 0.75f);
}

TEST_F(TweenTest, IntegerCountUpRoundsToNearestWithTiesToEven) {
    rt::GameObject& go = Make();
    std::vector<int> shown;
    // The start is given outright, so no getter is needed. Ten units over 16 frames make 0.625 a
    // frame.
    rt::FromTo(
        go, [&](int n) { shown.push_back(n); }, 0, 10, 1.0f)
        .SetEase(Ease::Linear);
    Run(1);
    // 0.625, 1.25, 1.875, 2.5, ... 7.5, ... 10: halves go to the even neighbour.
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7, 8, 8, 9, 9, 10}));

    int coins = 1000;
    rt::FromTo(
        go, [&](int n) { coins = n; }, 1000, 5000, 1.2f);
    // This tween keeps the default ease, so midway only the bounds are checked. The next run
    // brings the total to 1.5 s, past the 1.2 s duration.
    Run(0.5);
    EXPECT_GT(coins, 1000);
    EXPECT_LT(coins, 5000);
    Run(1);
    EXPECT_EQ(coins, 5000);
}

TEST_F(TweenTest, VectorAndColourTweensMoveEveryComponent) {
    rt::GameObject& go = Make();
    rt::Vec3 position{0, 10, 20};
    rt::Color colour = rt::Color::Clear();
    rt::To(
        go, [&] { return position; }, [&](rt::Vec3 p) { position = p; }, rt::Vec3{10, 0, 40}, 1)
        .SetEase(Ease::Linear);
    rt::To(
        go, [&] { return colour; }, [&](rt::Color c) { colour = c; }, rt::Color::White(), 1)
        .SetEase(Ease::Linear);
    Run(0.5);
    // Halves are exact in binary, so plain equality works. One component falls while the others
    // rise, which would expose a mixed-up axis.
    EXPECT_EQ(position, (rt::Vec3{5, 5, 30}));
    EXPECT_EQ(colour, (rt::Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST_F(TweenTest, DelayHoldsTheValueThenCarriesTheRemainderIn) {
    rt::GameObject& go = Make();
    Value v;
    v.To(go, 1, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
    // Three frames, one short of the 0.25 s delay.
    Run(0.1875);
    EXPECT_EQ(v.writes, 0) << "nothing is written while the delay runs";
    Run(0.25);  // 0.4375 in all: 0.1875 into the tween
    // 0.1875 s of 0.5 s is 0.375. Dropping the part of the run left over after the delay would
    // give a smaller value.
    EXPECT_FLOAT_EQ(v.value, 0.375f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    rt::GameObject& go = Make();
    Value v{5};
    v.To(go, -2, 0.5f).SetRelative();
    Run(0.5);
    // The end is 5 + (-2) = 3; taken as absolute, it would be -2.
    EXPECT_FLOAT_EQ(v.value, 3);
}

struct LoopCase {
    const char* name;
    rt::LoopType type;
    std::vector<float> expected;  // value after each quarter second
};

TEST_F(TweenTest, LoopsRestartOrYoyoAndCompleteAfterTheLast) {
    // A loop lasts 0.5 s, so every second sample falls on a loop boundary. There Restart already
    // shows the start of the next loop, 0, while Yoyo shows the turning point. The third loop has
    // no successor, so both finish on 1 at 1.5 s and hold it in the last sample.
    const std::vector<LoopCase> cases = {
        {"restart", rt::LoopType::Restart, {0.5f, 0, 0.5f, 0, 0.5f, 1, 1}},
        {"yoyo", rt::LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1, 1}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        rt::GameObject& go = Make();
        Value v;
        int steps = 0;
        int completions = 0;
        v.To(go, 1, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(3, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completions; });
        std::vector<float> seen;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            Run(0.25);
            seen.push_back(v.value);
        }
        EXPECT_EQ(seen, c.expected);
        // The final loop counts as a step as well as triggering completion.
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    rt::GameObject& go = Make();
    Value v;
    int completions = 0;
    rt::TweenHandle tween =
        v.To(go, 1, 0.25f).SetLoops(-1, rt::LoopType::Yoyo).OnComplete([&] { ++completions; });
    Run(10);
    EXPECT_TRUE(tween.IsActive());
    // 10 s of 0.25 s loops make 40.
    EXPECT_EQ(tween.CompletedLoops(), 40);
    tween.Complete();  // an endless tween has no end to jump to
    EXPECT_TRUE(tween.IsActive());
    // Asking for completion while killing does not help an endless tween either: it stops, and
    // OnComplete stays silent.
    tween.Kill(true);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, TweensDieWithTheirObjectWithoutCompletion) {
    rt::GameObject& parent = Make("Panel");
    rt::GameObject& child = scene().CreateObject("Label", &parent);
    Value own;
    Value childs;
    int completions = 0;
    rt::TweenHandle a = own.To(parent, 1, 1).OnComplete([&] { ++completions; });
    rt::TweenHandle b = childs.To(child, 1, 1).OnComplete([&] { ++completions; });
    Run(0.25);
    // The counts so far are kept because four frames have already written; what matters is that
    // they grow no further.
    const int ownWrites = own.writes;
    const int childWrites = childs.writes;
    scene().Destroy(parent);  // asked now, carried out at the end of the frame
    Frame();
    EXPECT_EQ(own.writes, ownWrites) << "no step runs once the destruction is asked";
    EXPECT_EQ(childs.writes, childWrites) << "a child's tween dies with its parent";
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    // Long enough for both one-second tweens to have finished, had they lived.
    Run(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(engine->Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillCompleteJumpsToTheEnd) {
    struct KillCase {
        bool complete;
        float value;
        int completions;
    };
    // Both kills come at half time. A plain kill leaves 0.5 and no completion, a completing kill
    // writes the end value 1 and fires the callback once.
    for (const KillCase& c : {KillCase{false, 0.5f, 0}, KillCase{true, 1, 1}}) {
        SCOPED_TRACE(c.complete);
        rt::GameObject& go = Make();
        Value v;
        int completions = 0;
        rt::TweenHandle tween =
            v.To(go, 1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Run(0.5);
        tween.Kill(c.complete);
        EXPECT_FALSE(tween.IsActive());
        // Runs past the original end to show that a killed tween neither writes nor completes
        // later.
        Run(1);
        EXPECT_FLOAT_EQ(v.value, c.value);
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(TweenTest, KillTweensOfTouchesOnlyThatObject) {
    rt::GameObject& a = Make("A");
    rt::GameObject& b = Make("B");
    Value va1, va2, vb;
    int completions = 0;
    va1.To(a, 1, 1).OnComplete([&] { ++completions; });
    va2.To(a, 1, 1).SetEase(Ease::Linear);
    vb.To(b, 1, 1).SetEase(Ease::Linear);
    Run(0.5);
    // The result counts the tweens stopped: the two on A, not the one on B.
    EXPECT_EQ(rt::KillTweensOf(a), 2);
    Run(1);
    EXPECT_FLOAT_EQ(va2.value, 0.5f);
    EXPECT_FLOAT_EQ(vb.value, 1);
    EXPECT_EQ(completions, 0);

    va1.To(a, 3, 1).OnComplete([&] { ++completions; });
    // A count of 1 also shows that the two tweens killed earlier are gone. No frame runs before
    // the check, so the end value is written inside the call.
    EXPECT_EQ(rt::KillTweensOf(a, true), 1);
    EXPECT_FLOAT_EQ(va1.value, 3) << "completing jumps to the end at once";
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StaleHandlesNeverReachATweenThatReusedTheirSlot) {
    rt::GameObject& go = Make();
    Value first, second;
    rt::TweenHandle old = first.To(go, 1, 0.125f);
    // Four frames, twice what the first tween needs, so it has ended and its slot is free before
    // the second is made.
    Run(0.25);
    EXPECT_FALSE(old.IsActive());
    rt::TweenHandle fresh = second.To(go, 1, 1).SetEase(Ease::Linear);
    // Neither call on the stale handle may reach the new tween: a kill would make it inactive, and
    // a delay of 5 s would hold its value at 0 instead of 0.5.
    old.Kill();
    old.SetDelay(5);
    Run(0.5);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FLOAT_EQ(second.value, 0.5f);
    EXPECT_FALSE(old == fresh);
    EXPECT_FALSE(rt::TweenHandle{}.IsActive());
}

TEST_F(TweenTest, HandlesThatOutliveTheirEngineAnswerNotActive) {
    Value v;
    rt::TweenHandle tween = v.To(Make(), 1, 1);
    rt::Sequence sequence = rt::CreateSequence(Make()).AppendInterval(1);
    // Destroys the engine while both handles still exist. The calls below must do nothing, and
    // Duration answers 0 although an interval of 1 s was appended before.
    engine.reset();
    EXPECT_FALSE(tween.IsActive());
    tween.Kill(true);
    sequence.AppendInterval(1).SetLoops(2);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0);
}

TEST_F(TweenTest, TweensMadeDuringAFrameStartWithTheNextFrame) {
    rt::GameObject& go = Make();
    Value fromUpdate;
    go.AddComponent<Starter>(fromUpdate);
    Frame();  // Update makes the tween; its clock starts now
    EXPECT_EQ(fromUpdate.writes, 0);
    // Four frames are 0.25 s of the 0.5 s tween. Counting the creating frame as well would give
    // 0.625.
    Run(0.25);
    EXPECT_FLOAT_EQ(fromUpdate.value, 0.5f);

    Value chained;
    Value first;
    first.To(go, 1, 0.125f).OnComplete([&] { chained.To(go, 1, 0.5f).SetEase(Ease::Linear); });
    // Two frames finish the first tween, and its callback creates the chained one within the
    // second of them.
    Run(0.125);
    EXPECT_EQ(chained.writes, 0) << "made by a completion: waits for the next step";
    Run(0.25);
    EXPECT_FLOAT_EQ(chained.value, 0.5f);
}

TEST_F(TweenTest, AKillDuringTheStepIsHonouredAtOnce) {
    rt::GameObject& go = Make();
    Value a, b;
    rt::TweenHandle later;
    // The test relies on this tween stepping before the one it kills. The lambda captures the
    // handle by reference because it is assigned only on the next line; in the first frame the
    // kill then lands before the other's turn, so b is never written.
    a.To(go, 1, 1).OnUpdate([&] { later.Kill(); });
    later = b.To(go, 1, 1);
    Run(0.5);
    EXPECT_EQ(b.writes, 0);
    EXPECT_FALSE(later.IsActive());
}

TEST_F(TweenTest, SettingsChangedAfterTheStartAreIgnoredAndLogged) {
    std::vector<std::string> lines;
    // The sink refers to a local vector, so it has to be replaced before the test returns.
    rt::Log::SetSink([&](rt::LogLevel, std::string_view line) { lines.emplace_back(line); });
    rt::GameObject& go = Make();
    Value v;
    rt::TweenHandle tween = v.To(go, 1, 1).SetEase(Ease::Linear);
    Frame();
    tween.SetEase(Ease::InQuad).SetDelay(1).SetLoops(3);
    // One frame is already spent, so the remaining 15 bring the total to 1 s. Had the delay or the
    // loops been accepted, the tween would still be active here.
    Run(1 - kStep);
    EXPECT_FLOAT_EQ(v.value, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(lines.size(), 3u);
    rt::Log::SetSink({});
}

TEST_F(TweenTest, PausedTweensHoldTheirValueUntilPlayed) {
    rt::GameObject& go = Make();
    Value v;
    rt::TweenHandle tween = v.To(go, 1, 1).SetEase(Ease::Linear);
    Run(0.25);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    Run(1);
    EXPECT_FLOAT_EQ(v.value, 0.25f);
    tween.Play();
    Run(0.25);
    // The paused second does not count: 0.25 s before and 0.25 s after make half of the tween.
    EXPECT_FLOAT_EQ(v.value, 0.5f);
}

TEST_F(TweenTest, ARoutineResumesOnTheFrameAfterItsTweenEnds) {
    rt::GameObject& go = Make();
    std::vector<std::string> log;
    Value v;
    rt::TweenHandle tween = v.To(go, 1, 0.25f).OnComplete([&] { log.push_back("complete"); });
    go.AddComponent<Waiter>().Await(tween, log);
    Run(0.25);
    // The callback fires in the frame that ends the tween, while the awaiting routine is still
    // suspended.
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "resumed"}));
}

TEST_F(TweenTest, ATweenOnAnObjectWithoutEngineIsRefusedWithALog) {
    std::vector<std::string> lines;
    rt::Log::SetSink([&](rt::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // A scene standing alone, with no engine to run tweens. The handle comes back inactive, and
    // the log line names the object.
    rt::Scene loose;
    Value v;
    rt::TweenHandle tween = v.To(loose.CreateObject("Loose"), 1, 1);
    EXPECT_FALSE(tween.IsActive());
    // ASSERT rather than EXPECT, because the next check indexes the first line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Loose"), std::string::npos);
    rt::Log::SetSink({});
}

}  // namespace
