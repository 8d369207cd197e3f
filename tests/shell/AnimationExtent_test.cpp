/*
 * Plays a one-second clip that moves x from 0 to 100, so a position read through X() also tells
 * how far the clip has run. SetUp puts the clip on one object, and the tests start it in either
 * direction, let time pass and compare x. Null components and a component with no clip are covered
 * too.
 */
#include "shell/AnimationExtent.h"
#include "runtime/core/Animation.h"
#include "runtime/core/AnimationClip.h"
#include "shell/ShellFixture.h"

namespace {

using bingo::AnimationExtent;

class AnimationExtentTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        content = &scene().CreateObject("Content");
        animation = &content->AddComponent<rt::Animation>();
        animation->SetClip(
            rt::ClipBuilder("FlyIn").AnchoredPosition("", {{0, {0, 0}}, {1, {100, 0}}}).Build());
    }
    float X() const { return content->Transform().AnchoredPosition().x; }

    rt::GameObject* content = nullptr;
    rt::Animation* animation = nullptr;
};

TEST_F(AnimationExtentTest, OrderPlayRunsTheClipForwardsFromItsStart) {
    // Leaves the clip part-way on purpose: carrying on from 0.7 would reach 100 within the next
    // half second, so reading about 50 proves the rewind.
    animation->SetTime(0.7f);
    AnimationExtent::OrderPlay(animation);
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 50, 5);
    // 0.5 + 0.6 = 1.1 seconds, just past the clip's end.
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(X(), 100);
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(AnimationExtentTest, ReserverPlayRunsTheClipBackToItsStart) {
    AnimationExtent::ReserverPlay(animation);
    EXPECT_FLOAT_EQ(X(), 100) << "it starts from the clip's end";
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 50, 5);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(AnimationExtentTest, NothingPlaysWithoutAComponentOrAClip) {
    AnimationExtent::OrderPlay(nullptr);
    AnimationExtent::ReserverPlay(nullptr);
    auto& empty = scene().CreateObject("Empty").AddComponent<rt::Animation>();
    AnimationExtent::OrderPlay(&empty);
    EXPECT_FALSE(empty.IsPlaying());
}

}  // namespace
