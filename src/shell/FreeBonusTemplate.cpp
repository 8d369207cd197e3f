/*
 * Builds the free bonus widget in code and wires its parts into the FreeBonus component.
 * Countdown, status line and collect button share one well, and FreeBonus decides at run time
 * which of them shows. The component is added before its references are set, so they must all be
 * filled in before its Start runs.
 */
#include "shell/FreeBonusTemplate.h"

#include "runtime/core/Scene.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Text.h"
#include "shell/FreeBonus.h"
#include "shell/startup/UiKit.h"
#include "shell/widgets/SparkleBurst.h"

namespace bingo {
namespace {

using namespace uikit;

// The plate is 270 x 100: the gift on its left, the well (100,26) size 156 x 48 on its right.
constexpr rt::Vec2 kPlateSize{270, 100};
// Positions count from the plate's middle: the well spans x 100 to 256, so its centre 178 becomes
// 43, and y 26 to 74 centres on 0.
constexpr rt::Vec2 kWellCentre{178 - 135, 0};
constexpr rt::Vec2 kGiftCentre{50 - 135, 0};
constexpr int kSparks = 10;

}  // namespace

FreeBonus& BuildFreeBonus(rt::GameObject& parent, rt::Vec2 position) {
    rt::GameObject& root = Centered(parent, "FreeBonus", kPlateSize, position);
    Picture(root, "UI/Lobby/free_bonus");
    FreeBonus& bonus = root.AddComponent<FreeBonus>();

    rt::GameObject& burst = Centered(root, "Particle", {40, 40}, kGiftCentre);
    SparkleBurst& sparkle = burst.AddComponent<SparkleBurst>();
    for (int i = 0; i < kSparks; ++i) {
        rt::GameObject& spark = Centered(burst, "Spark_" + std::to_string(i), {30, 30});
        Picture(spark, "UI/Loading/loading_dot").SetRaycastTarget(false);
        // Sparks wait hidden; the burst gets handles to them.
        spark.SetActive(false);
        sparkle.sparks.push_back(spark.Handle());
    }

    rt::Text& countdown = Caption(Centered(root, "Countdown", {156, 48}, kWellCentre), "", 28);
    rt::Text& status =
        Caption(Centered(root, "Status", {156, 48}, kWellCentre), "+6 chips!", 28, Hex(0xffe9a8));
    rt::Button& collect =
        Button(root, "CollectBtn", {184, 64}, kWellCentre, "UI/Lobby/collect", "Collect", 28);
    if (rt::GameObject* label = collect.GetGameObject().Find("Label")) {
        label->GetComponent<rt::Text>()->SetFont(kDisplayFont);
        label->Transform().SetAnchoredPosition({0, 4});
    }
    // The listener holds a checked reference, so a click that outlives the widget does nothing.
    collect.onClick.AddListener([ref = rt::Ref<FreeBonus>(&bonus)] {
        if (FreeBonus* live = ref.Get()) live->OnClickCollectBtn();
    });
    // The offered button breathes, so a due bonus catches the eye.
    rt::DOScale(collect.Transform(), 1.06f, 0.6f)
        .SetEase(rt::Ease::InOutSine)
        .SetLoops(-1, rt::LoopType::Yoyo);
    // Hidden until ShowState finds the bonus due.
    collect.GetGameObject().SetActive(false);
    // Sits at the plate's middle until the lobby moves it.
    rt::GameObject& jumpTo = Centered(root, "JumpTo", {10, 10});

    bonus.allTimes = rt::Ref<rt::Text>(&countdown);
    bonus.uiText_Status = rt::Ref<rt::Text>(&status);
    bonus.uiObj_CollectBtn = collect.GetGameObject().Handle();
    bonus.Particle = rt::Ref<SparkleBurst>(&sparkle);
    bonus.jumpTo = jumpTo.Handle();
    return bonus;
}

}  // namespace bingo
