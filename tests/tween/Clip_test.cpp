/*
 * Checks how clips move objects and fire events when an Animator or the legacy Animation plays
 * them. Each test builds a clip, hands it to a player on an object, and then steps game time with
 * Run or Frame. One frame is a sixteenth of a second, and the times used are multiples of it, so
 * positions can be compared exactly. Events land in one list of strings, which shows both their
 * number and their order.
 */
#include <string>
#include <vector>

#include "runtime/core/Clip.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "tween/TweenFixture.h"

namespace {

using rt::Ease;
using rt::Keyframe;
using rt::Vec2;
using rt::Vec3;
using tweentest::TweenTest;

// The parent and child give clips both kinds of track path: "" is the object that holds the
// player, "Star" the child below it.
class ClipTest : public TweenTest {
  protected:
    void SetUp() override {
        TweenTest::SetUp();
        root = &Make("Banner");
        child = &scene().CreateObject("Star", root);
    }
    // Records every event of the clips played by `player`.
    void Listen(rt::ClipPlayer& player, const std::string& function) {
        // The string parameter wins when there is one, otherwise the number is written:
        // "Say:hello", "OnAnimComplete:2", and "Tick:0" for an event built without a parameter.
        player.AddEventHandler(function, [this](const rt::ClipEvent& e) {
            events.push_back(
                e.function + ":" +
                (e.stringParameter.empty() ? std::to_string(e.intParameter) : e.stringParameter));
        });
    }

    // Both objects belong to the scene; the fixture just points at them.
    rt::GameObject* root = nullptr;
    rt::GameObject* child = nullptr;
    std::vector<std::string> events;
    // Written by the Float track's setter in the first test.
    float alpha = 0;
};

TEST_F(ClipTest, TracksInterpolateBetweenKeysAndHoldOutsideThem) {
    auto clip = rt::ClipBuilder("Fly")
                    .AnchoredPosition("", {{0.25f, {0, 0}}, {0.75f, {100, 0}}})
                    .Scale("Star", {{0, {0, 0, 1}}, {0.5f, {1, 1, 1}, Ease::OutQuad}})
                    .Active("Star", {{0, false}, {0.5f, true}})
                    .Rotation("Star", {{0, 0}, {1, 90}})
                    .Float("", [this](rt::GameObject&, float a) { alpha = a; }, {{0, 0}, {1, 1}})
                    .Build();
    // No length was given, so it comes from the latest key, at 1 in the rotation and float tracks.
    EXPECT_FLOAT_EQ(clip->Length(), 1);
    auto& animator = root->AddComponent<rt::Animator>();
    animator.AddState("Fly", clip);
    ASSERT_TRUE(animator.Play("Fly"));
    EXPECT_FALSE(child->ActiveSelf()) << "the values at the start show at once";
    Run(0.25);
    // The first position key is at 0.25, so until then the track holds that key's value.
    EXPECT_EQ(root->Transform().AnchoredPosition(), (Vec2{0, 0}));
    // A quarter second is half of the way to the key at 0.5, and out-quad gives 1 - 0.5 * 0.5 =
    // 0.75. The ease written on a key shapes the way towards it.
    EXPECT_NEAR(child->Transform().LocalScale().x, 0.75f, 1e-5) << "out-quad half way";
    Run(0.25);
    // At 0.5 the position is (0.5 - 0.25) / 0.5, half of its way from 0 to 100.
    EXPECT_EQ(root->Transform().AnchoredPosition(), (Vec2{50, 0}));
    EXPECT_TRUE(child->ActiveSelf());
    // This runs to 1.25, past the end: tracks keep their last values and the normalized time stops
    // at 1.
    Run(0.75);
    EXPECT_EQ(root->Transform().AnchoredPosition(), (Vec2{100, 0}));
    EXPECT_FLOAT_EQ(child->Transform().LocalRotation(), 90);
    EXPECT_FLOAT_EQ(alpha, 1);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1);
}

TEST_F(ClipTest, EventsFireOnceEachInTimeOrder) {
    // The events are added out of order on purpose. Two share the time 0.5, and these must fire in
    // the order they were added.
    auto clip = rt::ClipBuilder("Steps")
                    .Event(1, "OnAnimComplete", 2)
                    .Event(0.5f, "OnAnimComplete", 1)
                    .Event(0.5f, "Say", std::string("hello"))
                    .Event(0, "OnAnimComplete", 0)
                    .Build();
    auto& animator = root->AddComponent<rt::Animator>();
    animator.AddState("Steps", clip);
    Listen(animator, "OnAnimComplete");
    Listen(animator, "Say");
    animator.Play("Steps");
    EXPECT_TRUE(events.empty()) << "events come with the frames after the start";
    // The first frame brings the event at 0, which Play itself did not fire.
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"OnAnimComplete:0"}));
    // Runs well past the end, so an event that fired twice would show up in the list.
    Run(2);
    EXPECT_EQ(events, (std::vector<std::string>{"OnAnimComplete:0", "OnAnimComplete:1", "Say:hello",
                                                "OnAnimComplete:2"}));
}

TEST_F(ClipTest, ALoopingClipFiresItsEventsOnEveryPass) {
    // The length reaches beyond the event, so each pass has a quarter second after its tick. In
    // 1.5 seconds there are three passes, with ticks at 0.25, 0.75 and 1.25.
    auto clip = rt::ClipBuilder("Spin").Event(0.25f, "Tick").Length(0.5f).Loop().Build();
    auto& animator = root->AddComponent<rt::Animator>();
    animator.AddState("Spin", clip);
    Listen(animator, "Tick");
    animator.Play("Spin");
    Run(1.5);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_TRUE(animator.IsPlaying());
}

// Both ways of losing the object are tried after the first event and before the second, which is
// due at 0.5 and must not come.
TEST_F(ClipTest, AClipStopsWithItsObjectAndNoEventFiresAfter) {
    auto clip = rt::ClipBuilder("Steps").Event(0.25f, "Step", 1).Event(0.5f, "Step", 2).Build();
    struct Case {
        const char* name;
        bool destroy;
    };
    for (const Case& c : {Case{"destroyed", true}, Case{"deactivated", false}}) {
        SCOPED_TRACE(c.name);
        // The list is shared by both cases and has to start empty for each.
        events.clear();
        rt::GameObject& go = Make(c.name);
        auto& animator = go.AddComponent<rt::Animator>();
        animator.AddState("Steps", clip);
        Listen(animator, "Step");
        animator.Play("Steps");
        Run(0.25);
        if (c.destroy) {
            scene().Destroy(go);
        } else {
            go.SetActive(false);
        }
        Run(1);
        EXPECT_EQ(events, (std::vector<std::string>{"Step:1"}));
    }
    // Neither player may stay registered, not even the one whose object still exists but is
    // inactive.
    EXPECT_EQ(engine->Clips().PlayingCount(), 0u);
}

TEST_F(ClipTest, AHandlerThatHidesItsObjectStopsTheRestOfTheStep) {
    // Both events are due in the same frame, "Hide" first. Its handler deactivates the object,
    // which must drop "After" even though its time has come.
    auto clip = rt::ClipBuilder("End").Event(0.5f, "Hide").Event(0.5f, "After").Build();
    auto& animator = root->AddComponent<rt::Animator>();
    animator.AddState("End", clip);
    animator.AddEventHandler("Hide", [this](const rt::ClipEvent&) { root->SetActive(false); });
    Listen(animator, "After");
    animator.Play("End");
    Run(1);
    EXPECT_TRUE(events.empty());
}

TEST_F(ClipTest, AnimatorFollowsNextStatesAndRefusesUnknownOnes) {
    std::vector<std::string> lines;
    // The sink writes to a local variable by reference, so it is taken off again at the end of the
    // test.
    rt::Log::SetSink([&](rt::LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto intro =
        rt::ClipBuilder("Intro").AnchoredPosition("", {{0, {0, 0}}, {0.25f, {10, 0}}}).Build();
    auto idle = rt::ClipBuilder("Idle").Event(0, "Idle").Length(0.5f).Loop().Build();
    auto& animator = root->AddComponent<rt::Animator>();
    // The third argument names the state that follows when the clip ends.
    animator.AddState("Intro", intro, "Idle").AddState("Idle", idle);
    Listen(animator, "Idle");
    // A state that was never added is refused with one log line.
    EXPECT_FALSE(animator.Play("Outro"));
    EXPECT_EQ(lines.size(), 1u);
    animator.Play("Intro");
    Run(0.25);
    // Intro is 0.25 long, so the frame that ends it also switches to Idle.
    EXPECT_EQ(animator.CurrentState(), "Idle");
    Run(0.125);
    // The event at 0 of the following state fires as well, and just once: the 0.5 loop has not
    // come round yet.
    EXPECT_EQ(events, (std::vector<std::string>{"Idle:0"}));
    rt::Log::SetSink({});
}

TEST_F(ClipTest, TheDefaultStateRestartsWheneverTheObjectComesBack) {
    auto pop = rt::ClipBuilder("Pop")
                   .Scale("", {{0, {0, 0, 1}}, {0.5f, {1, 1, 1}}})
                   .Event(0, "Begin")
                   .Build();
    auto& animator = root->AddComponent<rt::Animator>();
    animator.AddState("Pop", pop);
    Listen(animator, "Begin");
    // Setting the default state starts it at once on an active object, without a call to Play.
    animator.SetDefaultState("Pop");
    EXPECT_EQ(animator.CurrentState(), "Pop");
    Run(1);
    root->SetActive(false);
    root->SetActive(true);
    // Coming back shows the first key straight away, before any frame; the finished run had left
    // the scale at 1.
    EXPECT_EQ(root->Transform().LocalScale(), (Vec3{0, 0, 1}));
    Run(0.25);
    // One "Begin" for the first start and one for the restart.
    EXPECT_EQ(events, (std::vector<std::string>{"Begin:0", "Begin:0"}));
}

TEST_F(ClipTest, LegacyAnimationPlaysForwardsAndBackwards) {
    auto clip = rt::ClipBuilder("Content")
                    .AnchoredPosition("", {{0, {0, 0}}, {1, {100, 0}}})
                    .Event(0.25f, "Mark", 1)
                    .Event(0.75f, "Mark", 3)
                    .Build();
    auto& animation = root->AddComponent<rt::Animation>();
    animation.SetClip(clip);
    Listen(animation, "Mark");
    ASSERT_EQ(animation.Clip(), clip.get());
    EXPECT_FLOAT_EQ(animation.Length(), 1);

    animation.SetSpeed(1);
    animation.SetTime(0);
    animation.Play();
    Run(1);
    EXPECT_EQ(root->Transform().AnchoredPosition(), (Vec2{100, 0}));
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FLOAT_EQ(animation.Time(), 0) << "a finished clip rewinds its time, not its values";
    EXPECT_EQ(events, (std::vector<std::string>{"Mark:1", "Mark:3"}));

    events.clear();
    animation.SetSpeed(-1);
    // Backward play has to begin at the end, and the finished forward run left the time at 0.
    animation.SetTime(animation.Length());
    animation.Play();
    // From 1 back to 0.5 puts the object at 50 and passes the mark at 0.75, not yet the one at
    // 0.25.
    Run(0.5);
    EXPECT_EQ(root->Transform().AnchoredPosition(), (Vec2{50, 0}));
    EXPECT_TRUE(animation.IsPlaying());
    Run(0.5);
    EXPECT_EQ(root->Transform().AnchoredPosition(), (Vec2{0, 0}));
    EXPECT_FALSE(animation.IsPlaying());
    // Going backwards, the same events fire in reverse order.
    EXPECT_EQ(events, (std::vector<std::string>{"Mark:3", "Mark:1"}));
}

TEST_F(ClipTest, AClipStartedByAnEventPlaysFromTheNextFrame) {
    auto first = rt::ClipBuilder("First").Event(0.125f, "Next").Build();
    auto second =
        rt::ClipBuilder("Second").AnchoredPosition("", {{0, {0, 0}}, {1, {16, 0}}}).Build();
    auto& animator = root->AddComponent<rt::Animator>();
    animator.AddState("First", first).AddState("Second", second);
    // The handler starts another state while the player is still working through the first one's
    // events.
    animator.AddEventHandler("Next", [&](const rt::ClipEvent&) { animator.Play("Second"); });
    animator.Play("First");
    Run(0.125);
    EXPECT_EQ(animator.CurrentState(), "Second");
    // The new clip shows its start values and gets no time from the frame that started it.
    EXPECT_EQ(root->Transform().AnchoredPosition(), (Vec2{0, 0}));
    Frame();
    // One frame is 1/16 of the one-second clip, and 16 / 16 = 1.
    EXPECT_EQ(root->Transform().AnchoredPosition(), (Vec2{1, 0}));
}

}  // namespace
