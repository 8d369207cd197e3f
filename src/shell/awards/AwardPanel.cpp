/*
 * Runs an award screen from creation to exit. Awake subscribes FillContent to the subclass's
 * message type, the fill queues amounts at "0", and the end of the slide-in starts their count
 * and, where allowed, the closing timer. An amount must be queued before the slide-in ends,
 * because the list is read only then. Timer and button both go through Close, and closing_ keeps
 * the later of the two from popping again.
 */
#include "shell/awards/AwardPanel.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Routine.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/Text.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"

namespace bingo {

void AwardPanel::Awake() {
    fillHandler_ = DelMessageDelivery([this](const KeyValuesUpdate& kv) { FillContent(kv); });
    MessageCenter::AddMsgListener(contentType_, fillHandler_);
    listening_ = true;
}

// Covers a panel destroyed without an exit animation; after one, listening_ is already false and
// nothing is removed twice.
void AwardPanel::OnDestroy() {
    StopListening();
}

void AwardPanel::StopListening() {
    if (!listening_) return;
    MessageCenter::RemoveMsgListener(contentType_, fillHandler_);
    listening_ = false;
}

void AwardPanel::OnEnter() {
    closing_ = false;
    DialogPanel::OnEnter();
}

void AwardPanel::ShowAmount(rt::Text* text, uint64_t amount) {
    if (!text) return;
    text->SetText("0");
    amounts_.push_back({rt::Ref<rt::Text>(text), amount});
}

void AwardPanel::OnEntryFinished() {
    OnShown();
    for (const Amount& amount : amounts_) {
        rt::Text* text = amount.text.Get();
        if (!text) continue;
        // The step function holds a Ref and looks the text up each time, so a text destroyed
        // during the 0.8 seconds is skipped.
        rt::FromTo<int64_t>(
            text->GetGameObject(),
            [ref = amount.text](int64_t step) {
                if (rt::Text* shown = ref.Get()) {
                    shown->SetText(UT_Helper::FormatThousands(static_cast<uint64_t>(step)));
                }
            },
            0, static_cast<int64_t>(amount.value), kCountSeconds);
    }
    if (ClosesItself()) StartRoutine(CloseAfterShowTime());
}

rt::Routine AwardPanel::CloseAfterShowTime() {
    co_await rt::WaitSeconds(_showTimeLength);
    // A screen opened above this one keeps it open until this one is in front again.
    co_await rt::WaitUntil([this] { return closing_ || UIManager::Instance().TopPanel() == this; });
    if (!closing_) Close();
}

void AwardPanel::OnClickClose() {
    // PopPanel is not told which panel to remove, so a click counts only while this one is on top.
    if (closing_ || UIManager::Instance().TopPanel() != this) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
    Close();
}

void AwardPanel::Close() {
    closing_ = true;
    UIManager::Instance().PopPanel();
}

void AwardPanel::OnExitAnimDidStart() {
    StopListening();
    DialogPanel::OnExitAnimDidStart();
}

void AwardPanel::OnExit() {
    SendFinish();
    DialogPanel::OnExit();
}

}  // namespace bingo
