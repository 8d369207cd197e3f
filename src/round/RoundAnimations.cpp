/*
 * Builds keyframe clips in code and attaches them to objects through a newly added animator, which
 * each function returns without starting a state. Clips that must report their end carry an event
 * at a fixed time, and a handler on the animator passes it to the view. The handlers hold the view
 * by reference handle and look it up when the event fires, so a view that has gone is skipped.
 */
#include "round/RoundAnimations.h"

#include <string>

#include "round/BingoAnim.h"
#include "round/GamePanel.h"
#include "round/HatchBallLighting.h"
#include "runtime/core/AnimationClip.h"
#include "runtime/core/Animator.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/CanvasGroup.h"

namespace bingo {
namespace {

// Bounds both the states added and the banner children switched, so a higher count also needs a
// child object of that name.
constexpr int kBannerCounts = 4;
constexpr float kBannerSeconds = 1.7f;

// Receives the value of the clips' alpha tracks; an object without a canvas group simply does not
// fade.
void SetGroupAlpha(rt::GameObject& object, float alpha) {
    if (auto* group = object.GetComponent<rt::CanvasGroup>()) group->SetAlpha(alpha);
}

std::shared_ptr<const rt::AnimationClip> BannerClip(int count) {
    rt::ClipBuilder builder("BingoAnim" + std::to_string(count));
    for (int label = 1; label <= kBannerCounts; ++label) {
        // A single key at time 0 decides the whole clip: for count 2, Banner2 is on and the other
        // three are off.
        builder.Active("Banner" + std::to_string(label), {{0, label == count}});
    }
    // The bigger the count, the bigger the bounce.
    const float overshoot = 1.1f + 0.05f * static_cast<float>(count);
    // The peak at 0.22 s is 1.15 for count 1 and 1.30 for count 4. All movement is over by 0.46 s,
    // so the banner stands still for 1.24 s before the end event at 1.7 s.
    return builder
        .Scale("", {{0, {0.2f, 0.2f, 1}},
                    {0.22f, {overshoot, overshoot, 1}, rt::Ease::OutQuad},
                    {0.36f, {0.95f, 0.95f, 1}, rt::Ease::InOutQuad},
                    {0.46f, {1, 1, 1}, rt::Ease::InOutQuad}})
        .Rotation("", {{0, -8}, {0.22f, 3, rt::Ease::OutQuad}, {0.46f, 0, rt::Ease::InOutQuad}})
        .Float("", SetGroupAlpha, {{0, 0}, {0.12f, 1, rt::Ease::OutQuad}})
        .Event(kBannerSeconds, BingoAnim::kEndEvent)
        .Build();
}

}  // namespace

rt::Animator& AddBingoBannerAnimator(rt::GameObject& banner, BingoAnim& view) {
    rt::Animator& animator = banner.AddComponent<rt::Animator>();
    for (int count = 1; count <= kBannerCounts; ++count) {
        animator.AddState("BingoAnim" + std::to_string(count), BannerClip(count));
    }
    // One handler serves all the banner states, because their clips raise the same event.
    animator.AddEventHandler(BingoAnim::kEndEvent,
                             [ref = rt::Ref<BingoAnim>(&view)](const rt::ClipEvent&) {
                                 if (BingoAnim* target = ref.Get()) target->PlayEnd();
                             });
    return animator;
}

rt::Animator& AddHatchLightingAnimator(rt::GameObject& lighting, HatchBallLighting& relay) {
    // Swelling, fading and the end event all finish at 0.6 s; change these times together, or the
    // flash is cut short or lingers.
    auto clip = rt::ClipBuilder(HatchBallLighting::kState)
                    .Scale("", {{0, {0.5f, 0.5f, 1}}, {0.6f, {1.5f, 1.5f, 1}, rt::Ease::OutQuad}})
                    .Float("", SetGroupAlpha, {{0, 1}, {0.15f, 1}, {0.6f, 0, rt::Ease::InQuad}})
                    .Event(0.6f, HatchBallLighting::kEndEvent)
                    .Build();
    rt::Animator& animator = lighting.AddComponent<rt::Animator>();
    animator.AddState(HatchBallLighting::kState, clip);
    animator.AddEventHandler(HatchBallLighting::kEndEvent,
                             [ref = rt::Ref<HatchBallLighting>(&relay)](const rt::ClipEvent&) {
                                 if (HatchBallLighting* target = ref.Get())
                                     target->OnAnimationFinished();
                             });
    return animator;
}

rt::Animator& AddPowerupsSparkleAnimator(rt::GameObject& particle) {
    // The last keys match the first (scale 0.95, a full turn back to 0 degrees), so the loop
    // restarts without a jump.
    auto clip = rt::ClipBuilder(GamePanel::kParticleState)
                    .Rotation("", {{0, 0}, {2.4f, -360}})
                    .Scale("", {{0, {0.95f, 0.95f, 1}},
                                {0.6f, {1.08f, 1.08f, 1}, rt::Ease::InOutQuad},
                                {1.2f, {0.95f, 0.95f, 1}, rt::Ease::InOutQuad},
                                {1.8f, {1.08f, 1.08f, 1}, rt::Ease::InOutQuad},
                                {2.4f, {0.95f, 0.95f, 1}, rt::Ease::InOutQuad}})
                    .Loop()
                    .Build();
    rt::Animator& animator = particle.AddComponent<rt::Animator>();
    animator.AddState(GamePanel::kParticleState, clip);
    return animator;
}

}  // namespace bingo
