/*
 * Builds the ranking prize dialog: the shared award card supplies the message and the button, two
 * plates supply the amounts, and the panel component gets references to them all. Registration
 * only hands the builder to the template store under the dialog's path.
 */
#include "shell/AwardRankTemplate.h"

#include "runtime/core/Templates.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Text.h"
#include "shell/AwardCardTemplate.h"
#include "shell/AwardRankPanel.h"

namespace bingo {
namespace {

void BuildAwardRankPanel(rt::GameObject& root) {
    AwardCard card = BuildAwardCard(root, "UI/Award/rank", "Top ranking!", "Collect");
    const auto plates = BuildTwoPlates(*card.content);
    AwardRankPanel& panel = root.AddComponent<AwardRankPanel>();
    panel.uiTextDetail = rt::Ref<rt::Text>(card.message);
    panel.uiTextCoin = rt::Ref<rt::Text>(plates[0].amount);
    panel.uiTextChips = rt::Ref<rt::Text>(plates[1].amount);
    // The listener keeps a checked reference, so a tap after the panel has gone does nothing.
    card.button->onClick.AddListener([ref = rt::Ref<AwardRankPanel>(&panel)] {
        if (AwardRankPanel* live = ref.Get()) live->OnClickClose();
    });
}

}  // namespace

void RegisterAwardRankTemplate(rt::Templates& templates) {
    templates.Register("Prefabs/AwardRankPanel", "AwardRankPanel", BuildAwardRankPanel);
}

}  // namespace bingo
