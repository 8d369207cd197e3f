/*
 * Pays a gift into the wallet and then shows it. InitRewardPanel does all the paying and saving,
 * so the slide and the confirm button have no effect on the money. Start blocks touches until the
 * slide has ended, and OnClickConfirm removes the popup.
 */
#include "shop/ReceiveChipsPanel.h"

#include <algorithm>
#include <cmath>

#include "record/RecordManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/core/TweenShortcuts.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Text.h"
#include "shell/DialogPanel.h"
#include "shell/SoundManager.h"
#include "shell/UT_Helper.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

// The whole part of a gift amount; nothing for NaN, negatives and fractions.
uint64_t WholeAmount(float amount) {
    constexpr auto kMost = static_cast<double>(CashAsset::kMaxBalance);
    // Written as a negated test because a comparison with NaN is false: "amount < 1" would let NaN
    // through to the cast.
    if (!(amount >= 1)) return 0;
    // The limit is applied while the value is still a double, since casting one too large for the
    // integer type is undefined. 2.9 gives 2, and infinity gives the limit.
    return static_cast<uint64_t>(std::min(std::floor(static_cast<double>(amount)), kMost));
}

}  // namespace

// Each call pays again, so it belongs to one gift. A kind of 0.9 or -0.5 pays coins, 1 or -1 pays
// chips.
void ReceiveChipsPanel::InitRewardPanel(float kind, float amount) {
    // A kind that cuts to 0 is coins.
    const bool chips = !(std::fabs(kind) < 1);
    const uint64_t gift = WholeAmount(amount);
    UT_Helper::SetActive(uiGObj_chips.Get(), chips);
    UT_Helper::SetActive(uiGObj_coins.Get(), !chips);
    CashAsset& wallet = RecordManager::Instance().GetCashAsset();
    if (chips) {
        wallet.AddChips(gift);
    } else {
        wallet.AddCoin(gift);
    }
    if (rt::Text* text = uiText_detail.Get()) text->SetText(UT_Helper::FormatThousands(gift));
    RecordManager::Instance().WriteRecord();
}

void ReceiveChipsPanel::Start() {
    rt::CanvasGroup* group = GetGameObject().GetComponent<rt::CanvasGroup>();
    if (group) group->SetInteractable(false);
    rt::GameObject* slide = content.Get();
    if (!slide) return;
    rt::RectTransform& transform = slide->Transform();
    // Only x is changed, so the content keeps the height its template gave it.
    rt::Vec3 start = transform.LocalPosition();
    start.x = DialogPanel::ScreenWidthOf(GetGameObject());
    transform.SetLocalPosition(start);
    rt::DOLocalMoveX(transform, 0, kSlideSeconds)
        .SetEase(rt::Ease::OutBack)
        .OnComplete([ref = rt::Ref<ReceiveChipsPanel>(this)] {
            // The popup may be destroyed during the slide, so the callback holds a Ref and looks
            // the CanvasGroup up again instead of keeping pointers.
            ReceiveChipsPanel* popup = ref.Get();
            if (!popup) return;
            if (auto* shown = popup->GetGameObject().GetComponent<rt::CanvasGroup>()) {
                shown->SetInteractable(true);
            }
            if (SoundManager* sound = SoundManager::Instance()) {
                sound->TryPlayEffect(SysDefine::Audio_Achieve);
            }
        });
}

void ReceiveChipsPanel::OnClickConfirm() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
    GetGameObject().SetActive(false);
    GetGameObject().GetScene().Destroy(GetGameObject());
}

}  // namespace bingo
