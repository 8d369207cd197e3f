/*
 * Ties one head's picture to a toggle and stores the head as the player's when that toggle goes
 * on. Both fill methods set the index first, then the picture, and join the group last, because
 * joining may switch the toggle on and OnValueChange reads the index.
 */
#include "shell/profile/HeadToggleItem.h"

#include <string>

#include "record/RecordManager.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Toggle.h"
#include "runtime/ui/ToggleGroup.h"
#include "shell/UT_Helper.h"
#include "shell/profile/AvaterManager.h"
#include "tables/SysDefine.h"

namespace bingo {

void HeadToggleItem::Awake() {
    if (rt::Toggle* own = toggle.Get()) {
        // The new value is ignored here because OnValueChange asks the toggle itself.
        own->onValueChanged.AddListener([self = rt::Ref<HeadToggleItem>(this)](bool) {
            if (HeadToggleItem* item = self.Get()) item->OnValueChange();
        });
    }
}

void HeadToggleItem::SetHeadIndex(int32_t index) {
    _headIndex = index;
    // One name per head, so that a script can tap it by its path.
    GetGameObject().SetName(std::string(kNamePrefix) + std::to_string(index));
}

void HeadToggleItem::FillWithIndex(int32_t index, rt::ToggleGroup* group, bool isOn) {
    SetHeadIndex(index);
    UT_Helper::ChangeSpriteOfImage(icon.Get(), SysDefine::Res_SysHeadPrefix + std::to_string(index),
                                   true);
    Join(group, isOn);
}

void HeadToggleItem::FillWithData(std::shared_ptr<rt::Sprite> sprite, int32_t index,
                                  rt::ToggleGroup* group, bool isOn) {
    SetHeadIndex(index);
    if (rt::Image* image = icon.Get()) {
        image->SetSprite(std::move(sprite));
        // The size is set outright, so the icon is 128 x 128 whatever the sprite measures.
        image->Transform().SetSizeDelta({AvaterManager::kHeadSide, AvaterManager::kHeadSide});
    }
    Join(group, isOn);
}

void HeadToggleItem::Join(rt::ToggleGroup* group, bool isOn) {
    rt::Toggle* own = toggle.Get();
    if (!own) return;
    // The group comes before the state, so that it can switch off the head that was on.
    own->SetGroup(group);
    own->SetIsOn(isOn);
}

void HeadToggleItem::OnValueChange() {
    const rt::Toggle* own = toggle.Get();
    // Going from head 5 to head 1000 changes two toggles; the one going off stops here, and the
    // other stores 1000.
    if (!own || !own->IsOn()) return;
    // The wallet announces only a change, so choosing the current head says nothing.
    RecordManager::Instance().GetCashAsset().SetHeadIndex(_headIndex);
}

}  // namespace bingo
