#include "shell/profile/UserNamePanelTemplate.h"

#include <string>

#include "runtime/core/Templates.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/InputField.h"
#include "shell/profile/UserNamePanel.h"
#include "shell/profile/UserNameRule.h"
#include "shell/startup/UiKit.h"

namespace bingo {
namespace {

using namespace uikit;

// The card "UI/Profile/name_panel" (720 x 420): title band centred 45 from its top, the well
// (50,118) size 620 x 176 for the field and its hint, the confirm button below the well.
// The field "UI/Profile/name_field" (480 x 80) has its light text area at (24,14) 372 x 52.
constexpr rt::Vec2 kCard{720, 420};
constexpr rt::Vec2 kField{480, 80};
constexpr rt::Vec2 kTextArea{372, 52};
constexpr rt::Vec2 kTextCentre{24 + 186 - 240, 0};
constexpr unsigned kInk = 0x3a1a6e;

void BuildUserNamePanel(rt::GameObject& root) {
    root.Transform().StretchToParent();
    root.AddComponent<rt::CanvasGroup>();
    UserNamePanel& panel = root.AddComponent<UserNamePanel>();
    const rt::Ref<UserNamePanel> self(&panel);

    rt::GameObject& content = Centered(root, "Content", kCard);
    Picture(content, "UI/Profile/name_panel");
    Caption(Centered(content, "Title", {520, 60}, {0, kCard.y / 2 - 45}), "Your Name", 40);
    Button(content, "Close", {70, 70}, {kCard.x / 2 - 44, kCard.y / 2 - 40},
           "UI/Welcome/button_close", "", 0)
        .onClick.AddListener([self] {
            if (UserNamePanel* live = self.Get()) live->OnClickClose();
        });

    rt::GameObject& field = Centered(content, "Field", kField, {0, 36});
    rt::Image& face = Picture(field, "UI/Profile/name_field");
    rt::Text& typed = Caption(Centered(field, "Text", kTextArea, kTextCentre), "", 30, Hex(kInk),
                              rt::TextAnchor::MiddleLeft, kBodyFont);
    // A name is shown as it was typed: markup in it is only text.
    typed.SetSupportRichText(false);
    rt::Text& hint =
        Caption(Centered(field, "Placeholder", kTextArea, kTextCentre), "Type your name", 30,
                Hex(kInk, 0.45f), rt::TextAnchor::MiddleLeft, kBodyFont);
    rt::InputField& input = field.AddComponent<rt::InputField>();
    input.SetTargetGraphic(&face);
    input.SetTextComponent(&typed);
    input.SetPlaceholder(&hint);
    input.SetCharacterLimit(UserNamePanel::FieldCharacterLimit());
    panel.uiInputName = rt::Ref<rt::InputField>(&input);
    Caption(Centered(content, "Hint", {560, 34}, {0, -30}),
            "Up to " + std::to_string(UserNameRule::kMaxChars) + " letters", 24, Hex(0xe9e0ff),
            rt::TextAnchor::MiddleCenter, kBodyFont);

    Button(content, "Confirm", {260, 86}, {0, -140}, "UI/Common/button_primary", "OK", 36)
        .onClick.AddListener([self] {
            if (UserNamePanel* live = self.Get()) live->OnClickConfirm();
        });
}

}  // namespace

void RegisterUserNamePanelTemplate(rt::Templates& templates) {
    templates.Register("Prefabs/UserNamePanel", "UserNamePanel", BuildUserNamePanel);
}

}  // namespace bingo
