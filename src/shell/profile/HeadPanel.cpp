/*
 * Fills the head list and keeps it up to date while the dialog is open. Start adds the built-in
 * heads at once and leaves the uploaded ones to the FillUploads routine; an upload finished later
 * comes in through the message handler. Both upload paths meet in AddUpload, and AddItem creates
 * the object for each head. The panel does not store the choice itself: switching an item's toggle
 * on makes HeadToggleItem write it to the wallet. The message subscription lasts from Start to the
 * exit or the destruction, whichever comes first.
 */
#include "shell/profile/HeadPanel.h"

#include "record/RecordManager.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Toggle.h"
#include "runtime/ui/ToggleGroup.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"
#include "shell/profile/AvaterManager.h"
#include "shell/profile/HeadToggleItem.h"
#include "tables/SysDefine.h"

namespace bingo {

void HeadPanel::Awake() {
    // Kept in a member because RemoveMsgListener is given the same delegate that was added.
    avaterHandler_ =
        DelMessageDelivery([self = rt::Ref<HeadPanel>(this)](const KeyValuesUpdate& kv) {
            if (!self.Get() || kv.Key() != SysDefine::MsgInfo_Avater_Success) return;
            // The new upload joins the list switched on, which makes it the player's head.
            const int32_t index = AvaterManager::kFirstCustomHead + kv.Int();
            // The message holds the upload's k, so k = 2 loads head 1002. The panel is looked up
            // again when the picture arrives, as it may have closed by then.
            AvaterManager::LoadCustomHead(index, [self, index](std::shared_ptr<rt::Sprite> picture,
                                                               rt::OutsidePicture::Refusal) {
                if (HeadPanel* panel = self.Get())
                    panel->AddUpload(std::move(picture), index, true, true);
            });
        });
}

void HeadPanel::Start() {
    MessageCenter::AddMsgListener(SysDefine::MsgType_Avater, avaterHandler_);
    subscribed_ = true;
    const CashAsset& wallet = RecordManager::Instance().GetCashAsset();
    const int32_t current = wallet.HeadIndex();
    // Built-in heads use their position as index and uploads start at 1000, so one number is
    // enough to tell which head is current.
    for (int32_t i = 0; i < SysDefine::HeadOfLocalNum; ++i) {
        if (HeadToggleItem* item = AddItem())
            item->FillWithIndex(i, toggleGroup.Get(), i == current);
    }
    // Started after the loop so that the uploads follow the built-in heads. The count is passed by
    // value: an upload finished later is added by the message handler.
    StartRoutine(FillUploads(wallet.CustomHeadNum(), current));
}

rt::Routine HeadPanel::FillUploads(int32_t uploads, int32_t current) {
    // In upload order, each as soon as its picture has arrived (at once from the cache), so a
    // long list of photos does not stall the dialog's entry.
    const rt::Ref<HeadPanel> self(this);
    for (int32_t k = 0; k < uploads; ++k) {
        const int32_t index = AvaterManager::kFirstCustomHead + k;
        // Shared with the callback, which can still run after the panel and this routine are gone.
        const auto arrived = std::make_shared<bool>(false);
        AvaterManager::LoadCustomHead(
            index, [self, index, current, arrived](std::shared_ptr<rt::Sprite> picture,
                                                   rt::OutsidePicture::Refusal) {
                *arrived = true;
                if (HeadPanel* panel = self.Get())
                    panel->AddUpload(std::move(picture), index, index == current, false);
            });
        const auto hasArrived = [arrived] { return *arrived; };
        // A cached picture has already set the flag, so a run of cached heads is added without
        // waiting a frame. A refused picture sets it too, and the loop moves on to the next.
        if (!*arrived) co_await rt::WaitUntil(hasArrived);
    }
}

void HeadPanel::AddUpload(std::shared_ptr<rt::Sprite> picture, int32_t index, bool isOn,
                          bool scrollTo) {
    // A picture that is missing or refused adds no item; the others stay.
    if (!picture) return;
    HeadToggleItem* item = AddItem();
    if (!item) return;
    item->FillWithData(std::move(picture), index, toggleGroup.Get(), false);
    // Comes after the fill, so the item has its index and group when the change reaches
    // OnValueChange, which stores that index in the wallet.
    if (isOn) item->GetToggle()->SetIsOn(true);
    // A fresh upload is scrolled to; the fill at opening passes false and leaves the list where it
    // is.
    if (scrollTo) StartRoutine(ScrollToEnd());
}

rt::Routine HeadPanel::ScrollToEnd() {
    // Once the grid has grown by the new head, its row is shown.
    co_await rt::NextFrame();
    // Position 0 is the bottom of the list.
    if (rt::ScrollRect* scroll = uiScroll.Get()) scroll->SetVerticalNormalizedPosition(0);
}

// Gives nullptr when the grid is gone or the template yields no object, and callers then skip that
// head.
HeadToggleItem* HeadPanel::AddItem() {
    rt::GameObject* list = uiTransList.Get();
    if (!list) return nullptr;
    rt::Engine& engine = GetEngine();
    rt::GameObject* object =
        engine.GetTemplates().Instantiate(engine.GetScene(), HeadToggleItem::kTemplatePath, list);
    if (!object) return nullptr;
    object->Transform().SetLocalPosition({0, 0, 0});
    object->Transform().SetLocalScale({1, 1, 1});
    return object->GetComponent<HeadToggleItem>();
}

std::vector<HeadToggleItem*> HeadPanel::Items() const {
    std::vector<HeadToggleItem*> items;
    if (const rt::GameObject* list = uiTransList.Get()) {
        for (size_t i = 0; i < list->ChildCount(); ++i) {
            rt::GameObject& child = list->Child(i);
            // An object whose destruction was requested can still be among the children, so it is
            // left out here. The upload tile drops out below, having no HeadToggleItem.
            if (child.IsDestroyRequested()) continue;
            if (auto* item = child.GetComponent<HeadToggleItem>()) items.push_back(item);
        }
    }
    return items;
}

void HeadPanel::OnClosePanel() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayCloseEffect();
    UIManager::Instance().PopPanel();
}

void HeadPanel::OnClickUploadBtn() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
    // The result is not needed: a request that is turned down changes nothing in the list, and a
    // successful one comes back as a message.
    if (AvaterManager* avatars = AvaterManager::Instance()) avatars->RequestUpload();
}

void HeadPanel::OnExitAnimDidStart() {
    // Done as the exit starts, so a success message during the animation adds no item. The upload
    // is still counted, and the next opening lists it.
    Unsubscribe();
    DialogPanel::OnExitAnimDidStart();
}

void HeadPanel::OnDestroy() {
    // A clean removes the panel without its exit.
    Unsubscribe();
}

void HeadPanel::Unsubscribe() {
    // Both the exit and OnDestroy come here, and the flag lets the first one do the removal. It
    // also covers a panel destroyed before Start subscribed it.
    if (!subscribed_) return;
    subscribed_ = false;
    MessageCenter::RemoveMsgListener(SysDefine::MsgType_Avater, avaterHandler_);
}

}  // namespace bingo
