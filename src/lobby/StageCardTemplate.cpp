/*
 * Builds one stage card as a button whose child objects show its number, a jackpot or pattern band
 * and a lock overlay. The parts that change later are handed to a StageCardItem added to the same
 * object, whose reference is returned; the texts start as "0" and empty.
 */
#include "lobby/StageCardTemplate.h"

#include "lobby/StageCardItem.h"
#include "runtime/ui/Button.h"
#include "shell/startup/UiKit.h"

namespace bingo {

using namespace uikit;

StageCardItem& BuildStageCard(rt::GameObject& parent, int32_t index) {
    const std::string picture = "UI/Lobby/stage_" + std::to_string(index);
    rt::Button& button =
        GameButton(parent, "Stage_" + std::to_string(index), {300, 400}, {}, picture);
    rt::GameObject& card = button.GetGameObject();
    rt::Image& image = *card.GetComponent<rt::Image>();
    rt::Text& number =
        Caption(Centered(card, "Number", {44, 44}, {-106, 152}), std::to_string(index), 26);

    // The band: the running jackpot, or the column balls of the other stages.
    rt::GameObject& jackpot = Centered(card, "Jackpot", {264, 84}, {0, -132});
    // The 264-wide band leaves 18 on either side of the 300-wide card, and ends 132 + 42 = 174
    // from its middle, 26 short of the edge at 200.
    Picture(jackpot, "UI/Lobby/stage_jackpot").SetRaycastTarget(false);
    rt::Text& amount = Caption(Centered(jackpot, "Amount", {164, 44}, {30, 0}), "0", 26);
    // Shares the jackpot band's size and place, and both are left active here. No field below
    // refers to this band; only its name ties it to StageCardItem.
    Picture(Centered(card, StageCardItem::kPatternName, {264, 84}, {0, -132}),
            "UI/Lobby/stage_pattern")
        .SetRaycastTarget(false);

    rt::GameObject& lock = Stretched(card, "Lock");
    Picture(lock, "UI/Lobby/stage_locked").SetRaycastTarget(false);
    rt::Text& level = Caption(Centered(lock, "Level", {112, 44}, {0, -57}), "", 24);

    StageCardItem& item = card.AddComponent<StageCardItem>();
    item.uiImgCard = rt::Ref<rt::Image>(&image);
    item.uiTextStageNum = rt::Ref<rt::Text>(&number);
    item.uiGmObjLock = lock.Handle();
    item.uiTextUnlockLevel = rt::Ref<rt::Text>(&level);
    item.uiGmObjJackpot = jackpot.Handle();
    item.uiTextJackpot = rt::Ref<rt::Text>(&amount);
    return item;
}

}  // namespace bingo
