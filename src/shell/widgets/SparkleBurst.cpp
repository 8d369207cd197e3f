/*
 * Drives the sparks with tweens for flight, growth and fade, which Play sets up together and Stop
 * kills. The first spark's flight also clears playing_, standing for the others because all
 * flights last kSeconds.
 */
#include "shell/widgets/SparkleBurst.h"

#include <cmath>
#include <numbers>

#include "runtime/core/GameObject.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/UITweens.h"

namespace bingo {

void SparkleBurst::Play() {
    // Tweens left from an earlier burst must go before the sparks are reset, or they would keep
    // moving them.
    Stop();
    playing_ = true;
    const auto count = static_cast<float>(sparks.size());
    for (size_t i = 0; i < sparks.size(); ++i) {
        rt::GameObject* spark = sparks[i].Get();
        if (!spark) continue;
        spark->SetActive(true);
        rt::RectTransform& place = spark->Transform();
        place.SetLocalPosition({0, 0, 0});
        place.SetLocalScale({0.3f, 0.3f, 1});
        // Every other spark flies a little less far, so the burst is not a ring.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / count;
        // With 8 sparks and radius 120, spark 1 flies 84 at 45 degrees and spark 2 flies 120 at
        // 90.
        const float reach = radius * (i % 2 == 0 ? 1.0f : 0.7f);
        auto flight =
            rt::DOLocalMove(place, {reach * std::cos(angle), reach * std::sin(angle), 0}, kSeconds)
                .SetEase(rt::Ease::OutCubic);
        if (i == 0) {
            flight.OnComplete([self = rt::Ref<SparkleBurst>(this)] {
                if (SparkleBurst* burst = self.Get()) burst->playing_ = false;
            });
        }
        rt::DOScale(place, 1.2f, kSeconds * 0.4f).SetEase(rt::Ease::OutQuad);
        if (auto* graphic = spark->GetComponent<rt::Graphic>()) {
            graphic->SetAlpha(1);
            // Growth takes the first 0.32 s and the fade the remaining 0.48 s, so the spark
            // vanishes as its flight ends.
            rt::DOFade(*graphic, 0, kSeconds * 0.6f).SetDelay(kSeconds * 0.4f);
        }
    }
}

void SparkleBurst::Stop() {
    playing_ = false;
    for (const rt::ObjectHandle& handle : sparks) {
        if (rt::GameObject* spark = handle.Get()) {
            rt::KillTweensOf(*spark);
            spark->SetActive(false);
        }
    }
}

}  // namespace bingo
