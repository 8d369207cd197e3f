/*
 * Builds the goal award dialog from the shared award card and a single reward plate. Both currency
 * icons are made up front on the plate's socket, and the panel gets handles to them so that its
 * fill message can switch between them. The button's listener leads back to the panel's close
 * method.
 */
#include "shell/AwardTaskTemplate.h"

#include "engine/ObjectType.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/Button.h"
#include "shell/AwardCardTemplate.h"
#include "shell/AwardTaskPanel.h"
#include "shell/UT_Helper.h"
#include "shell/startup/UiKit.h"

namespace bingo {
namespace {

using namespace uikit;

// The plate's empty socket takes the paying currency's icon at 0.8 of its size.
constexpr float kIconScale = 0.8f;

// Called once for each currency, with the same centre both times. The icon takes no raycasts, and
// its 64 x 64 box at scale 0.8 appears as 51.2 x 51.2.
rt::GameObject& CurrencyIcon(rt::GameObject& plate, const char* name, ObjectType currency,
                             rt::Vec2 centre) {
    rt::GameObject& icon = Centered(plate, name, {64, 64}, centre);
    Picture(icon, UT_Helper::GetPathOfIcon(currency)).SetRaycastTarget(false);
    icon.Transform().SetLocalScale({kIconScale, kIconScale, 1});
    return icon;
}

void BuildAwardTaskPanel(rt::GameObject& root) {
    AwardCard card = BuildAwardCard(root, "UI/Award/goal", "Goal complete!", "Collect");
    AwardPlate plate = BuildOnePlate(*card.content, "RewardPlate");
    rt::GameObject& coin = CurrencyIcon(*plate.plate, "Coin", ObjectType::Coin, plate.socketCentre);
    rt::GameObject& chips =
        CurrencyIcon(*plate.plate, "Chips", ObjectType::Chips, plate.socketCentre);
    // The two icons lie on top of each other, so only one may be active; coins show until the fill
    // message decides.
    chips.SetActive(false);

    AwardTaskPanel& panel = root.AddComponent<AwardTaskPanel>();
    panel.uiTextDetail = rt::Ref<rt::Text>(card.message);
    panel.uiGmObjCoin = coin.Handle();
    panel.uiGmObjChips = chips.Handle();
    panel.uiTextAmount = rt::Ref<rt::Text>(plate.amount);
    card.button->onClick.AddListener([ref = rt::Ref<AwardTaskPanel>(&panel)] {
        if (AwardTaskPanel* live = ref.Get()) live->OnClickClose();
    });
}

}  // namespace

void RegisterAwardTaskTemplate(rt::Templates& templates) {
    templates.Register("Prefabs/AwardTaskPanel", "AwardTaskPanel", BuildAwardTaskPanel);
}

}  // namespace bingo
