// The clips of the round screen: the bingo banners, the hatch flash and the powerup board's
// sparkles.
#pragma once

namespace rt {
class Animator;
class GameObject;
}  // namespace rt

namespace bingo {

class BingoAnim;
class HatchBallLighting;

// "BingoAnim1" .. "BingoAnim4": the banner of the count ("Banner1" .. "Banner4") pops in and
// holds; each ends with "PlayEnd".
rt::Animator& AddBingoBannerAnimator(rt::GameObject& banner, BingoAnim& view);
// "Hatch_Lighting": a flash that swells and fades behind a new ball, then hides itself.
rt::Animator& AddHatchLightingAnimator(rt::GameObject& lighting, HatchBallLighting& relay);
// The looping sparkle ring of a charged powerup.
rt::Animator& AddPowerupsSparkleAnimator(rt::GameObject& particle);

}  // namespace bingo
