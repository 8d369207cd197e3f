/*
 * Fills one goal line in a single pass: the id picks both the table row and the recorded progress,
 * and comparing the two decides between the reward and the reached mark. The id and the widget
 * references must be set before Start runs, as nothing here refreshes the line later.
 */
#include "shell/AchievementItem.h"

#include <algorithm>

#include "record/RecordManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/UITweens.h"
#include "shell/UT_Helper.h"
#include "tables/CSVManager.h"
#include "tables/ObjectType.h"
#include "tables/SysDefine.h"

namespace bingo {

int32_t AchievementItem::Progress() const {
    const RecordManager& record = RecordManager::Instance();
    if (id == SysDefine::AchievementWeeklyIndexEnd) return record.GetWeekTaskCompleteStep();
    if (id == SysDefine::AchievementDailyIndexEnd) return record.GetTodayTaskCompleteStep();
    return record.GetTaskProcessStep(id);
}

void AchievementItem::Start() {
    const CF_Achievements::DataEntry* row = CSVManager::AchievementEntry(id);
    if (!row) return;
    UT_Helper::ChangeSpriteOfImage(uiImageIcon.Get(), "Dynamic/TaskIcon/" + row->IconName());
    if (rt::Text* title = uiTextTitle.Get()) title->SetText(row->Title());
    if (rt::Text* info = uiTextInfo.Get()) info->SetText(row->Info1());

    const int32_t progress = Progress();
    // Without a counter the icon and texts stay filled, while the bar, reward and reached mark
    // keep their layout state.
    if (progress < 0) return;
    const int32_t aim = row->AimNumber();
    if (rt::Text* text = uiTextProgress.Get()) {
        text->SetText(std::to_string(std::min(progress, aim)) + "/" + std::to_string(aim));
    }
    if (rt::Slider* slider = uiSliderProgress.Get()) {
        // 3 of 12 gives 0.25; an aim of zero or less counts as full and avoids the division.
        const float share = aim > 0 ? std::min(static_cast<float>(progress) / aim, 1.0f) : 1.0f;
        // The bar fills up to the progress as the line comes into view.
        slider->SetValue(0);
        // The share is passed as a plain slider value, so it relies on the slider's default 0 to 1
        // range.
        rt::DOValue(*slider, share, kFillSeconds);
    }
    const bool reached = progress >= aim;
    UT_Helper::SetActive(uiGmObjReward.Get(), !reached);
    UT_Helper::SetActive(uiGmObjReached.Get(), reached);
    // The reward object is hidden now, so its icon and amount need no filling.
    if (reached) return;
    const ObjectType currency = row->PaysChips() ? ObjectType::Chips : ObjectType::Coin;
    if (rt::Image* icon = uiImageRewardIcon.Get()) {
        UT_Helper::ChangeSpriteOfImage(icon, UT_Helper::GetPathOfIcon(currency));
        icon->Transform().SetLocalScale({kRewardIconScale, kRewardIconScale, 1});
    }
    if (rt::Text* amount = uiTextReward.Get())
        amount->SetText(UT_Helper::FormatThousands(row->RewardAmount()));
}

}  // namespace bingo
