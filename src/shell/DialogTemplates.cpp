#include "shell/DialogTemplates.h"

#include "runtime/core/Templates.h"
#include "runtime/ui/CanvasGroup.h"
#include "shell/MsgBoxPanel.h"
#include "shell/QuitPanel.h"
#include "shell/startup/UiKit.h"

namespace bingo {
namespace {

using namespace uikit;

// The welcome card (760 x 520) at 0.84: header band centre 52 px below the top edge, the
// well below it.
constexpr rt::Vec2 kCardSize{640, 438};
constexpr float kTitleY = 167;
constexpr rt::Vec2 kBodySize{540, 170};
constexpr float kBodyY = -20;
constexpr float kButtonY = -150;
constexpr rt::Vec2 kButtonSize{220, 74};

rt::Text& Body(rt::GameObject& content, const std::string& text) {
    rt::Text& body = Caption(Centered(content, "Info", kBodySize, {0, kBodyY}), text, 28,
                             Hex(0xf4eaff), rt::TextAnchor::MiddleCenter, kBodyFont);
    body.SetHorizontalOverflow(rt::HorizontalWrapMode::Wrap);
    return body;
}

rt::Button& DialogButton(rt::GameObject& content, const char* name, float x, const char* sprite,
                         const char* label) {
    rt::Button& button = GameButton(content, name, kButtonSize, {x, kButtonY}, sprite);
    OutlinedCaption(Centered(button.GetGameObject(), "Label", kButtonSize, {0, 4}), label,
                    kButtonSize, {}, 34, kInk);
    return button;
}

void BuildMsgBox(rt::GameObject& root) {
    rt::GameObject& content = BuildDialogCard(root, "Notice");
    rt::Text& info = Body(content, "");
    rt::Button& ok = DialogButton(content, "Close", 0, "UI/Common/button_primary", "OK");
    MsgBoxPanel& panel = root.AddComponent<MsgBoxPanel>();
    panel.uiTextInfo = rt::Ref<rt::Text>(&info);
    OnTap(ok, panel, &MsgBoxPanel::OnClickCloseBtn);
}

void BuildQuit(rt::GameObject& root) {
    rt::GameObject& content = BuildDialogCard(root, "Leaving?");
    Body(content, "Do you want to quit the game? Your coins, chips and keys are kept.");
    rt::Button& no = DialogButton(content, "No", -130, "UI/Common/button_secondary", "Stay");
    rt::Button& yes = DialogButton(content, "Yes", 130, "UI/Common/button_primary", "Quit");
    QuitPanel& panel = root.AddComponent<QuitPanel>();
    OnTap(no, panel, &QuitPanel::OnClickNoBtn);
    OnTap(yes, panel, &QuitPanel::OnClickYesBtn);
}

}  // namespace

rt::GameObject& BuildDialogCard(rt::GameObject& root, const char* title) {
    root.Transform().StretchToParent();
    root.AddComponent<rt::CanvasGroup>();
    rt::GameObject& content = Centered(root, "Content", kCardSize);
    Picture(content, "UI/Welcome/panel");
    OutlinedCaption(Centered(content, "Title", {520, 70}, {0, kTitleY}), title, {520, 70}, {}, 44,
                    kInk);
    return content;
}

void RegisterDialogTemplates(rt::Templates& templates) {
    templates.Register("Prefabs/MsgBoxPanel", "MsgBoxPanel", BuildMsgBox);
    templates.Register("Prefabs/QuitPanel", "QuitPanel", BuildQuit);
}

}  // namespace bingo
