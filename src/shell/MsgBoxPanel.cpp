/*
 * Fills a notice from a message and closes it on a tap. Awake subscribes handler_, OnMessage
 * writes the text, and the listener is removed when the exit animation starts or, failing that, on
 * destruction.
 */
#include "shell/MsgBoxPanel.h"

#include "runtime/ui/Text.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "tables/SysDefine.h"

namespace bingo {

void MsgBoxPanel::Awake() {
    handler_ = DelMessageDelivery([this](const KeyValuesUpdate& kv) { OnMessage(kv); });
    MessageCenter::AddMsgListener(SysDefine::MsgType_ShowMsgBox, handler_);
}

void MsgBoxPanel::OnDestroy() {
    // A box destroyed by a clean of the stack never started its exit.
    MessageCenter::RemoveMsgListener(SysDefine::MsgType_ShowMsgBox, handler_);
}

void MsgBoxPanel::OnMessage(const KeyValuesUpdate& kv) {
    rt::Text* info = uiTextInfo.Get();
    if (!info) return;
    const auto* text = std::get_if<std::string>(&kv.Values());
    // A message that carries no string clears the text instead of leaving the old one.
    info->SetText(text ? *text : std::string());
}

void MsgBoxPanel::OnClickCloseBtn() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayCloseEffect();
    UIManager::Instance().PopPanel();
}

void MsgBoxPanel::OnExitAnimDidStart() {
    // Removed before the animation plays, so a message meant for the next box does not change this
    // one while it closes.
    MessageCenter::RemoveMsgListener(SysDefine::MsgType_ShowMsgBox, handler_);
    DialogPanel::OnExitAnimDidStart();
}

}  // namespace bingo
