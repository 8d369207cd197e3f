#include "shell/SettingTemplate.h"

#include <array>
#include <string>

#include "runtime/core/Templates.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Toggle.h"
#include "shell/CallSpeedChoice.h"
#include "shell/CallSpeedChoiceTemplate.h"
#include "shell/SettingPanel.h"
#include "shell/SettingsCardLayout.h"
#include "shell/SwitchRowTemplate.h"
#include "shell/startup/UiKit.h"

namespace bingo {
namespace {

using namespace uikit;

using namespace settings_card;

// The wells: switches on the left, the player's lines on the right, speeds below.
constexpr std::array<float, 3> kRowsY{148, 48, -52};
constexpr rt::Vec2 kValueSize{210, 56};

struct SwitchRow {
    SwitchRowArt art;
    void (SettingPanel::*handler)();
    rt::Ref<rt::Toggle> SettingPanel::*field;
};

const std::array<SwitchRow, 3> kSwitches{{
    {{"Music", "UI/Settings/icon_music", "Music"},
     &SettingPanel::OnValueChangedOfMusic,
     &SettingPanel::uiToggleMusic},
    {{"Sound", "UI/Settings/icon_sound", "Sound effects"},
     &SettingPanel::OnValueChangedOfSound,
     &SettingPanel::uiToggleSound},
    {{"Notification", "UI/Settings/icon_notification", "Notifications"},
     &SettingPanel::OnValueChangedOfNotification,
     &SettingPanel::uiToggleNotification},
}};

// A line of the player's: its name and a dark well with the value.
rt::Text& ValueLine(rt::GameObject& well, const std::string& name, const char* label, float y) {
    rt::GameObject& row = Centered(well, name, {456, 80}, {0, y});
    BuildRowName(row, label, -96);
    rt::GameObject& value = Centered(row, "Value", kValueSize, {106, 0});
    Picture(value, "UI/Common/text_well").SetType(rt::Image::Type::Sliced);
    return Caption(Stretched(value, "Text"), "", 28);
}

void BuildFeedback(rt::GameObject& well, SettingPanel& panel, float y) {
    rt::Button& button =
        GameButton(well, "Feedback", {300, 80}, {0, y}, "UI/Common/button_primary");
    Picture(Centered(button.GetGameObject(), "Icon", {56, 56}, {-100, 3}),
            "UI/Settings/icon_feedback")
        .SetRaycastTarget(false);
    OutlinedCaption(Centered(button.GetGameObject(), "Label", {200, 60}, {28, 4}), "Feedback",
                    {200, 60}, {}, 32, kInk);
    OnTap(button, panel, &SettingPanel::OnFeedbackBtn);
}

void BuildSettingPanel(rt::GameObject& root) {
    root.Transform().StretchToParent();
    root.AddComponent<rt::CanvasGroup>();
    rt::GameObject& content = Centered(root, "Content", kSize);
    Picture(content, "UI/Settings/panel");
    OutlinedCaption(Centered(content, "Title", {520, 70}, {0, kTitleY}), "Settings", {520, 70}, {},
                    44, kInk);
    SettingPanel& panel = root.AddComponent<SettingPanel>();

    rt::GameObject& sounds = Centered(content, "Switches", kWellSize, {kLeftWellX, kWellY});
    for (size_t i = 0; i < kSwitches.size(); ++i) {
        const SwitchRow& row = kSwitches[i];
        rt::Toggle& toggle = BuildSwitchRow(sounds, row.art, {0, kRowsY[i] - 48},
                                            [ref = rt::Ref<SettingPanel>(&panel), row] {
                                                if (SettingPanel* live = ref.Get()) {
                                                    (live->*row.handler)();
                                                }
                                            });
        panel.*row.field = rt::Ref<rt::Toggle>(&toggle);
    }

    rt::GameObject& player = Centered(content, "Player", kWellSize, {kRightWellX, kWellY});
    panel.uiText_userId = rt::Ref<rt::Text>(&ValueLine(player, "UserId", "Player ID", 100));
    panel.uiText_version = rt::Ref<rt::Text>(&ValueLine(player, "Version", "Version", 0));
    BuildFeedback(player, panel, -100);

    panel.uiCallSpeed = rt::Ref<CallSpeedChoice>(&BuildCallSpeedChoice(content, {0, kSpeedRowY}));

    rt::Button& close = GameButton(content, "Close", {70, 70}, kCloseAt, "UI/Welcome/button_close");
    OnTap(close, panel, &SettingPanel::OnClosePanel);
}

}  // namespace

void RegisterSettingTemplate(rt::Templates& templates) {
    templates.Register("Prefabs/SettingPanel", "SettingPanel", BuildSettingPanel);
}

}  // namespace bingo
