/*
 * Checks where a sequence places its parts on the timeline and what happens to them while it
 * plays, loops, is killed or loses an object. Most parts are linear fades of local floats, so a
 * value tells directly how far its part has got. Time moves in frames of a sixteenth of a second,
 * and several tests put borders between frames to show that no time is lost there. Callbacks and
 * start times are kept as strings, so their order can be compared.
 */
#include <string>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Tween.h"
#include "tween/TweenFixture.h"

namespace {

using rt::Ease;
using tweentest::TweenTest;

class SequenceTest : public TweenTest {
  protected:
    // A linear tween of `value` to `end`.
    rt::TweenHandle Fade(float& value, float end, float duration,
                         rt::GameObject* target = nullptr) {
        // Without a target of its own the tween hangs on the owner, so it ends when that object
        // does. The float is held by reference and must outlive the tween.
        return rt::To(
                   target ? *target : *owner, [&value] { return value; },
                   [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Records the game time at which the tween starts.
    void MarkStart(rt::TweenHandle tween, const std::string& name) {
        tween.OnStart([this, name] {
            starts.push_back(name + "@" + std::to_string(rt::GetClock().Time()).substr(0, 6));
        });
    }

    void SetUp() override {
        TweenTest::SetUp();
        owner = &Make("Owner");
    }

    // Belongs to the scene; the tests destroy it to end what hangs on it.
    rt::GameObject* owner = nullptr;
    std::vector<std::string> starts;
    std::vector<std::string> calls;
};

TEST_F(SequenceTest, EachPartStartsExactlyAtItsTimeOnTheTimeline) {
    float alpha = 0;
    // The parts cover 0 to 1.3, 1.3 to 1.7, a pause to 2.4, and 2.4 to 3.0.
    rt::Sequence s = rt::CreateSequence(*owner)
                         .Append(Fade(alpha, 1, 1.3f))
                         .Append(Fade(alpha, 0.5f, 0.4f))
                         .AppendInterval(0.7f)
                         .Append(Fade(alpha, 0, 0.6f));
    EXPECT_FLOAT_EQ(s.Duration(), 3.0f);
    Run(1.3125);
    // The frame at 1.3125 is 0.0125 past the border, and that rest already counts for the second
    // fade: 1 - 0.5 * 0.03125 = 0.984375.
    EXPECT_NEAR(alpha, 1 - 0.5f * (0.0125f / 0.4f), 1e-5) << "the second fade began at 1.3";
    // Stops at 2.375, the last frame before the pause ends.
    Run(2.375 - 1.3125);
    EXPECT_FLOAT_EQ(alpha, 0.5f) << "the pause holds until 2.4";
    Frame();
    // The frame at 2.4375 is 0.0375 into a fade of 0.6, so the value is 0.5 - 0.5 * 0.0625 =
    // 0.46875.
    EXPECT_NEAR(alpha, 0.5f - 0.5f * (0.0375f / 0.6f), 1e-5) << "the third fade began at 2.4";
    Run(1);
    EXPECT_FLOAT_EQ(alpha, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinInsertPrependAndCallbacksLandWhereTheySay) {
    float a = 0, b = 0, c = 0;
    rt::TweenHandle ta = Fade(a, 1, 1);
    rt::TweenHandle tb = Fade(b, 1, 0.5f);
    rt::TweenHandle tc = Fade(c, 1, 0.5f);
    MarkStart(ta, "a");
    MarkStart(tb, "b");
    MarkStart(tc, "c");
    rt::Sequence s = rt::CreateSequence(*owner);
    // Before the prepend, a and b start at 0 and c at 2. The interval moves all three by 0.5. The
    // "quarter" callback is inserted after that shift and stays at 0.25, and a prepended callback
    // takes no time, so it moves nothing.
    s.Append(ta)
        .Join(tb)
        .Insert(2, tc)
        .PrependInterval(0.5f)
        .AppendCallback([&] { calls.push_back("end"); })
        .InsertCallback(0.25f, [&] { calls.push_back("quarter"); })
        .PrependCallback([&] { calls.push_back("start"); })
        .OnComplete([&] { calls.push_back("complete"); });
    // c now ends last, at 2.5 + 0.5, and the appended callback sits at that end, just ahead of the
    // completion.
    EXPECT_FLOAT_EQ(s.Duration(), 3);
    Run(3.5);
    EXPECT_EQ(starts, (std::vector<std::string>{"a@0.5000", "b@0.5000", "c@2.5000"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "quarter", "end", "complete"}));
    EXPECT_EQ(a + b + c, 3);
}

TEST_F(SequenceTest, NestedTweensReadTheirStartWhenTheTimelineReachesThem) {
    float x = 0;
    rt::CreateSequence(*owner)
        .Append(Fade(x, 10, 0.5f))
        .AppendCallback([&] { x = 100; })
        .Append(Fade(x, 200, 0.5f));
    Run(0.75);
    // At 0.75 the second tween is half way from 100 to 200. Had it read its start when the
    // sequence was built, that would have been 0 and the value 100.
    EXPECT_FLOAT_EQ(x, 150) << "the second tween starts from 100, set just before it";
}

TEST_F(SequenceTest, WholeSequenceEaseAndNestedDelay) {
    float x = 0, y = 0;
    rt::CreateSequence(*owner).Append(Fade(x, 1, 1)).SetEase(Ease::OutQuad);
    rt::Sequence delayed = rt::CreateSequence(*owner).Append(Fade(y, 1, 0.5f).SetDelay(0.5f));
    EXPECT_FLOAT_EQ(delayed.Duration(), 1) << "a nested tween's delay lengthens the timeline";
    Run(0.5);
    // The ease bends the time of the whole sequence: half way, out-quad gives 0.75, and the linear
    // part inside follows it.
    EXPECT_FLOAT_EQ(x, 0.75f);
    EXPECT_FLOAT_EQ(y, 0);
    Run(0.25);
    // At 0.75 the delay of 0.5 is over and half of the 0.5 fade is done.
    EXPECT_FLOAT_EQ(y, 0.5f);
}

TEST_F(SequenceTest, RestartLoopsRewindAndFireCallbacksOncePerPass) {
    float x = 0;
    int nestedCompletions = 0;
    rt::CreateSequence(*owner)
        .AppendCallback([&] { calls.push_back("begin"); })
        .Append(Fade(x, 1, 0.5f).OnComplete([&] { ++nestedCompletions; }))
        .AppendCallback([&] { calls.push_back("end"); })
        .SetLoops(2)
        .OnComplete([&] { calls.push_back("complete"); });
    Run(0.5625);
    // The second pass is 0.0625 old, an eighth of 0.5. With a newly read start it would begin at 1
    // and not move at all.
    EXPECT_FLOAT_EQ(x, 0.125f) << "the second pass starts again from the captured start";
    Run(1);
    // The callbacks and the nested completion come once per pass, the sequence's own completion
    // once after the last pass.
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "end", "begin", "end", "complete"}));
    EXPECT_EQ(nestedCompletions, 2);
    EXPECT_FLOAT_EQ(x, 1);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    float x = 0;
    rt::CreateSequence(*owner)
        .Append(Fade(x, 1, 0.5f))
        .InsertCallback(0.25f, [&] { calls.push_back("middle"); })
        .SetLoops(2, rt::LoopType::Yoyo);
    Run(0.75);
    // The first pass ends at 0.5; a quarter second into the way back the value is half way down
    // again.
    EXPECT_FLOAT_EQ(x, 0.5f);
    Run(0.25);
    EXPECT_FLOAT_EQ(x, 0);
    // The callback at 0.25 is passed once forwards and once backwards.
    EXPECT_EQ(calls, (std::vector<std::string>{"middle", "middle"}));
}

TEST_F(SequenceTest, ASequenceDiesWithItsOwnerWithoutAnyCompletion) {
    float x = 0;
    rt::Sequence s = rt::CreateSequence(*owner)
                         .Append(Fade(x, 1, 1).OnComplete([&] { calls.push_back("nested"); }))
                         .AppendCallback([&] { calls.push_back("callback"); })
                         .OnComplete([&] { calls.push_back("complete"); });
    Run(0.5);
    scene().Destroy(*owner);
    Run(2);
    // Destroying the owner is no completion: neither the nested tween, the callback nor the
    // sequence reports one, and the value stays where it was.
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FALSE(s.IsActive());
    // The nested tween must be gone too, not just the sequence.
    EXPECT_EQ(engine->Tweens().ActiveCount(), 0u);
}

TEST_F(SequenceTest, ANestedTweenWhoseTargetDiesIsDroppedAndTheSequenceGoesOn) {
    // The icon is a child of the owner, so it can be destroyed while the sequence's own object
    // lives on.
    rt::GameObject& icon = scene().CreateObject("Icon", owner);
    float iconX = 0, other = 0;
    int iconCompletions = 0;
    rt::CreateSequence(*owner)
        .Append(Fade(iconX, 1, 1, &icon).OnComplete([&] { ++iconCompletions; }))
        .Join(Fade(other, 1, 1))
        .OnComplete([&] { calls.push_back("complete"); });
    Run(0.5);
    scene().Destroy(icon);
    Run(1);
    // The lost tween stops at its half-way value and never completes, while the joined one keeps
    // its timing and reaches its end.
    EXPECT_FLOAT_EQ(iconX, 0.5f);
    EXPECT_EQ(iconCompletions, 0);
    EXPECT_FLOAT_EQ(other, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete"}));
}

TEST_F(SequenceTest, LayoutLocksOnceStartedAndStartedTweensCannotJoin) {
    std::vector<std::string> lines;
    // The sink refers to a local variable and is removed again at the end of the test.
    rt::Log::SetSink([&](rt::LogLevel, std::string_view line) { lines.emplace_back(line); });
    float x = 0, y = 0, z = 0;
    rt::TweenHandle running = Fade(x, 1, 1);
    rt::Sequence s = rt::CreateSequence(*owner).AppendInterval(1);
    // This frame starts both the lone tween and the sequence, which is what makes the two
    // following additions too late.
    Frame();
    s.Append(Fade(y, 1, 0.5f));  // too late: plays on its own
    rt::CreateSequence(*owner).Append(running).Append(Fade(z, 1, 0.25f));  // started: refused
    // One line for each refused addition.
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    Run(0.5);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_FALSE(running.IsNested());
    // The refused tween took no room on the timeline, so this fade began at once. Placed after a
    // full second of "running", it would still be at 0.
    EXPECT_FLOAT_EQ(z, 1);
    rt::Log::SetSink({});
}

TEST_F(SequenceTest, KillWithCompleteRunsTheRestOfTheTimelineInOrder) {
    float x = 0, y = 0;
    rt::Sequence s = rt::CreateSequence(*owner)
                         .Append(Fade(x, 1, 1))
                         .AppendCallback([&] { calls.push_back("middle"); })
                         .Append(Fade(y, 1, 1))
                         .OnComplete([&] { calls.push_back("complete"); });
    Run(0.25);
    // Completes within the call, with no frame in between: both fades jump to 1, and the callback
    // between them still runs before the completion.
    s.Kill(true);
    EXPECT_EQ(x + y, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"middle", "complete"}));
}

TEST_F(SequenceTest, SequencesNestInSequencesAndNestedControlsAreIgnored) {
    float x = 0, y = 0;
    rt::Sequence inner = rt::CreateSequence(*owner).Append(Fade(x, 1, 0.5f));
    rt::TweenHandle tail = Fade(y, 1, 0.5f);
    rt::Sequence outer = rt::CreateSequence(*owner).Append(inner).Append(tail);
    EXPECT_TRUE(inner.IsNested());
    EXPECT_FLOAT_EQ(outer.Duration(), 1);
    tail.Kill();  // a nested tween follows its sequence
    Run(0.75);
    EXPECT_FLOAT_EQ(x, 1);
    // At 0.75 the second fade is half done, so the Kill above had no effect.
    EXPECT_FLOAT_EQ(y, 0.5f);
    Run(0.25);
    EXPECT_FALSE(inner.IsActive()) << "nested handles go with their sequence";
}

TEST_F(SequenceTest, AnEndlessTweenInASequencePlaysOnce) {
    float x = 0;
    rt::Sequence s = rt::CreateSequence(*owner).Append(Fade(x, 1, 0.5f).SetLoops(-1));
    // An endless part would leave the sequence without an end, so the loop setting counts as a
    // single pass here.
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    Run(0.5);
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
