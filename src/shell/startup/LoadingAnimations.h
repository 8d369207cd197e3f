// The clips of the start-up screens: the loading intro, the rocket fly-in and the welcome
// card's entry (played backwards on leaving).
#pragma once

namespace rt {
class Animator;
class GameObject;
}  // namespace rt

namespace bingo {

class LC_LoadingAnim;

// The logo grows in when the loading screen opens; at its end it raises step 1.
rt::Animator& AddIntroAnimator(rt::GameObject& logo, LC_LoadingAnim& events);
// The rocket's "Loading_RocketFlyIn": along the bar and away; at its end it raises step 2.
rt::Animator& AddRocketAnimator(rt::GameObject& rocket, LC_LoadingAnim& events);
// The welcome card's entry as a legacy clip on "Content".
void AddWelcomeContentAnimation(rt::GameObject& content);

}  // namespace bingo
