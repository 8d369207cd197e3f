/*
 * Builds the keyframe clips of the start-up screens in code and attaches them to objects the
 * templates have already created. The logo and rocket clips end in an event carrying a step
 * number, which a handler on the animator passes to the object's LC_LoadingAnim and so to whoever
 * set its delegate. The welcome card's clip raises no event.
 */
#include "shell/startup/LoadingAnimations.h"

#include "runtime/core/Animation.h"
#include "runtime/core/AnimationClip.h"
#include "runtime/core/Animator.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/CanvasGroup.h"
#include "shell/startup/LC_LoadingAnim.h"
#include "shell/startup/LoadingPanel.h"

namespace bingo {
namespace {

constexpr const char* kStepEvent = "OnAnimComplete";

// Setter for the clips' alpha tracks; an object without a CanvasGroup is left as it is, so each
// builder that uses it adds the group first.
void SetGroupAlpha(rt::GameObject& object, float alpha) {
    if (auto* group = object.GetComponent<rt::CanvasGroup>()) group->SetAlpha(alpha);
}

void ForwardSteps(rt::Animator& animator, LC_LoadingAnim& events) {
    // The handler holds a checked reference, so an event that fires after the relay is gone does
    // nothing.
    animator.AddEventHandler(kStepEvent,
                             [ref = rt::Ref<LC_LoadingAnim>(&events)](const rt::ClipEvent& event) {
                                 if (LC_LoadingAnim* target = ref.Get())
                                     target->OnAnimComplete(event.intParameter);
                             });
}

}  // namespace

// The group starts at alpha 0 to match the clip's first key. Scaling ends at 0.85 s and the event
// fires at 1.0 s, so the logo rests for 0.15 s before step 1 is raised.
rt::Animator& AddIntroAnimator(rt::GameObject& logo, LC_LoadingAnim& events) {
    logo.AddComponent<rt::CanvasGroup>().SetAlpha(0);
    auto clip = rt::ClipBuilder("Loading_Intro")
                    .Scale("", {{0, {0.3f, 0.3f, 1}},
                                {0.6f, {1.08f, 1.08f, 1}, rt::Ease::OutQuad},
                                {0.85f, {1, 1, 1}, rt::Ease::InOutQuad}})
                    .Float("", SetGroupAlpha, {{0, 0}, {0.35f, 1, rt::Ease::OutQuad}})
                    .Event(1.0f, kStepEvent, 1)
                    .Build();
    rt::Animator& animator = logo.AddComponent<rt::Animator>();
    // The intro is the default state and needs no Play call; the rocket's animator gets no default
    // and waits for one.
    animator.AddState("Loading_Intro", clip).SetDefaultState("Loading_Intro");
    ForwardSteps(animator, events);
    return animator;
}

rt::Animator& AddRocketAnimator(rt::GameObject& rocket, LC_LoadingAnim& events) {
    // The first key is the rocket's present position, so it must be placed before this call. From
    // {-900, -108} it flies level to x = 260 by 0.9 s, then climbs to {900, 460} by 1.4 s while
    // tilting to 28 and shrinking to 0.6.
    const rt::Vec2 start = rocket.Transform().AnchoredPosition();
    auto clip = rt::ClipBuilder(LoadingPanel::kRocketState)
                    .AnchoredPosition("", {{0, start},
                                           {0.9f, {260, start.y}, rt::Ease::OutQuad},
                                           {1.4f, {900, 460}, rt::Ease::InQuad}})
                    .Rotation("", {{0, 0}, {0.9f, 0}, {1.4f, 28, rt::Ease::InQuad}})
                    .Scale("", {{0, {1, 1, 1}}, {0.9f, {1, 1, 1}}, {1.4f, {0.6f, 0.6f, 1}}})
                    .Event(1.4f, kStepEvent, 2)
                    .Build();
    rt::Animator& animator = rocket.AddComponent<rt::Animator>();
    animator.AddState(LoadingPanel::kRocketState, clip);
    ForwardSteps(animator, events);
    return animator;
}

void AddWelcomeContentAnimation(rt::GameObject& content) {
    content.AddComponent<rt::CanvasGroup>();
    auto clip = rt::ClipBuilder("Welcome_Content")
                    .Scale("", {{0, {0.6f, 0.6f, 1}},
                                {0.35f, {1.05f, 1.05f, 1}, rt::Ease::OutQuad},
                                {0.45f, {1, 1, 1}, rt::Ease::InOutQuad}})
                    .Float("", SetGroupAlpha, {{0, 0}, {0.25f, 1, rt::Ease::OutQuad}})
                    .Build();
    content.AddComponent<rt::Animation>().SetClip(clip);
}

}  // namespace bingo
