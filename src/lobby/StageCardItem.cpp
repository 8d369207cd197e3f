/*
 * Shows one stage's state on its card. FillWithData draws the card from the unlock rules, the
 * stage table and, for a jackpot stage, the record. After that Update redraws only the jackpot
 * figure, so a change to the lock or level shows on the next fill.
 */
#include "lobby/StageCardItem.h"

#include "record/RecordManager.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "shell/NumberText.h"
#include "shell/UT_Helper.h"
#include "tables/CSVManager.h"

namespace bingo {

// Keeps the pattern hidden until FillWithData knows whether this is a jackpot stage.
void StageCardItem::Awake() {
    if (rt::GameObject* found = GetGameObject().Find(kPatternName)) {
        pattern_ = found->Handle();
        found->SetActive(false);
    }
}

// Asks the unlock rules afresh, so the answer can be newer than the lock drawn on the card.
bool StageCardItem::IsLocked() const {
    return !UT_Helper::IsStageBeenUnlock(_stageIndex) ||
           UT_Helper::IsStageBeenForbidden(_stageIndex);
}

void StageCardItem::FillWithData(int32_t index) {
    _stageIndex = index;
    if (rt::Image* card = uiImgCard.Get()) {
        UT_Helper::ChangeSpriteOfImage(card, "UI/Lobby/stage_" + std::to_string(index));
    }
    if (rt::Text* number = uiTextStageNum.Get()) number->SetText(std::to_string(index));

    const CF_StageConfig::DataEntry* entry = CSVManager::StageEntry(index);
    const bool unlocked = UT_Helper::IsStageBeenUnlock(index);
    // The last stage is not open at any level; its card says so instead of looking open.
    const bool forbidden = UT_Helper::IsStageBeenForbidden(index);
    UT_Helper::SetActive(uiGmObjLock.Get(), !unlocked || forbidden);
    if (rt::Text* level = uiTextUnlockLevel.Get()) {
        // A locked stage with a table row shows its level, such as "Lv.5", even if it is also
        // forbidden. Without a row it falls through to "Soon" or no text.
        if (!unlocked && entry) {
            level->SetText("Lv." + std::to_string(entry->iUnlockLevel()));
        } else {
            level->SetText(forbidden ? "Soon" : "");
        }
    }

    _isJackpotStage = UT_Helper::IsJackpotStage(index);
    UT_Helper::SetActive(uiGmObjJackpot.Get(), _isJackpotStage);
    UT_Helper::SetActive(pattern_.Get(), !_isJackpotStage);
    if (_isJackpotStage) FreshJackpotAward();
}

void StageCardItem::Update() {
    if (!_isJackpotStage) return;
    const double now = GetEngine().GetClock().RealtimeSinceStartup();
    if (now - _lastFreshTime > kJackpotRefreshSeconds) FreshJackpotAward();
}

void StageCardItem::FreshJackpotAward() {
    // Stamped before the checks below, so a card with nothing to show also waits a full interval
    // before the next try.
    _lastFreshTime = GetEngine().GetClock().RealtimeSinceStartup();
    rt::Text* text = uiTextJackpot.Get();
    const auto& jackpots = RecordManager::Instance().GetCashAsset().jackpotCurrentAward;
    const auto entry = static_cast<size_t>(_stageIndex - 1);
    // Stage 1 reads slot 0. The test for a stage below 1 is needed because the subtraction would
    // then wrap to a huge index.
    if (!text || _stageIndex < 1 || entry >= jackpots.size()) return;
    text->SetText(FormatNumberToShortString(jackpots[entry]));
}

std::string StageCardItem::FormatNumberToShortString(uint64_t value) {
    return ShortNumber(value);
}

}  // namespace bingo
