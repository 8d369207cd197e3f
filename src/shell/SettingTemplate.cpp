/*
 * Builds the settings dialog's object tree in code and registers the builder under its prefab
 * path. BuildSettingPanel makes the card, adds the SettingPanel component to the root, then fills
 * the two wells and the speed row, storing the controls the panel needs in its reference fields
 * and binding buttons and switches to its methods. The kSwitches table drives the switch rows, so
 * that a row's art, its handler and the field for its toggle stay together.
 */
#include "shell/SettingTemplate.h"

#include <array>
#include <string>

#include "runtime/core/Templates.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Toggle.h"
#include "shell/CallSpeedChoice.h"
#include "shell/CallSpeedChoiceTemplate.h"
#include "shell/SettingPanel.h"
#include "shell/startup/UiKit.h"
#include "shell/widgets/ToggleSwitchOnOff.h"

namespace bingo {
namespace {

using namespace uikit;

// The card (UI/Settings/panel, 1000 x 620); places are from its centre, y up.
constexpr rt::Vec2 kCardSize{1000, 620};
constexpr float kTitleY = 256;
constexpr rt::Vec2 kCloseAt{462, 280};
// The three wells: switches on the left, the player's lines on the right, speeds below.
constexpr float kLeftWellX = -236;
constexpr float kRightWellX = 236;
// Row centres measured from the card's centre. They are 100 apart and a row is 80 high, which
// leaves 20 between neighbours.
constexpr std::array<float, 3> kRowsY{148, 48, -52};
constexpr float kSpeedRowY = -193;
constexpr rt::Vec2 kSwitchSize{120, 60};
constexpr rt::Vec2 kValueSize{210, 56};

// One switch row as data. The two member pointers name the panel method that a change calls and
// the panel field that receives the finished toggle.
struct SwitchRow {
    const char* name;
    const char* icon;
    const char* label;
    void (SettingPanel::*handler)();
    rt::Ref<rt::Toggle> SettingPanel::*field;
};

// The order is the order on screen from top to bottom, since entry i is placed at kRowsY[i]. Both
// arrays must keep the same length.
const std::array<SwitchRow, 3> kSwitches{{
    {"Music", "UI/Settings/icon_music", "Music", &SettingPanel::OnValueChangedOfMusic,
     &SettingPanel::uiToggleMusic},
    {"Sound", "UI/Settings/icon_sound", "Sound effects", &SettingPanel::OnValueChangedOfSound,
     &SettingPanel::uiToggleSound},
    {"Notification", "UI/Settings/icon_notification", "Notifications",
     &SettingPanel::OnValueChangedOfNotification, &SettingPanel::uiToggleNotification},
}};

// A row's name, left-aligned after its icon.
void RowName(rt::GameObject& row, const char* text, float x) {
    constexpr rt::Vec2 kNameSize{230, 44};
    rt::GameObject& name = Centered(row, "Name", kNameSize, {x, 0});
    OutlinedCaption(name, text, kNameSize, {}, 28, kInk);
    // The words and their edges alike.
    for (rt::Text* part : name.GetComponentsInChildren<rt::Text>(true)) {
        part->SetAlignment(rt::TextAnchor::MiddleLeft);
    }
}

// An on/off switch: the green picture while on, the grey one while off.
rt::Toggle& Switch(rt::GameObject& row, SettingPanel& panel, const SwitchRow& art) {
    Picture(Centered(row, "Icon", {64, 64}, {-172, 0}), art.icon);
    RowName(row, art.label, -14);
    rt::GameObject& object = Centered(row, "Switch", kSwitchSize, {144, 0});
    // This transparent image covers the whole switch. Both pictures below have raycasts turned
    // off, which leaves this face to take the touch.
    rt::Image& face = Fill(object, rt::Color{1, 1, 1, 0});
    rt::GameObject& on = Stretched(object, "On");
    Picture(on, "UI/Settings/toggle_on").SetRaycastTarget(false);
    rt::GameObject& off = Stretched(object, "Off");
    Picture(off, "UI/Settings/toggle_off").SetRaycastTarget(false);
    rt::Toggle& toggle = object.AddComponent<rt::Toggle>();
    toggle.SetTargetGraphic(&face);
    // The face is invisible, so a transition on it would show nothing; the on and off pictures are
    // handed to ToggleSwitchOnOff instead.
    toggle.SetTransition(rt::Selectable::Transition::None);
    auto& look = object.AddComponent<ToggleSwitchOnOff>();
    look.onObject = on.Handle();
    look.offObject = off.Handle();
    // The listener holds a reference that gives null once the panel is gone, and its own copy of
    // the table entry. The bool is ignored because the handler reads the state from the toggle
    // itself.
    toggle.onValueChanged.AddListener([ref = rt::Ref<SettingPanel>(&panel), art](bool) {
        if (SettingPanel* live = ref.Get()) (live->*art.handler)();
    });
    return toggle;
}

// A line of the player's: its name and a dark well with the value.
rt::Text& ValueLine(rt::GameObject& well, const std::string& name, const char* label, float y) {
    rt::GameObject& row = Centered(well, name, {456, 80}, {0, y});
    RowName(row, label, -96);
    rt::GameObject& value = Centered(row, "Value", kValueSize, {106, 0});
    Picture(value, "UI/Common/text_well").SetType(rt::Image::Type::Sliced);
    // Left empty here; the returned text is where the panel later writes the id or the version.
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
    rt::GameObject& content = Centered(root, "Content", kCardSize);
    Picture(content, "UI/Settings/panel");
    OutlinedCaption(Centered(content, "Title", {520, 70}, {0, kTitleY}), "Settings", {520, 70}, {},
                    44, kInk);
    // Added before the rows and buttons, because their listeners and the field assignments need
    // the panel to exist.
    SettingPanel& panel = root.AddComponent<SettingPanel>();

    rt::GameObject& sounds = Centered(content, "Switches", {456, 300}, {kLeftWellX, 48});
    for (size_t i = 0; i < kSwitches.size(); ++i) {
        // The well's centre lies 48 above the card's, so 48 is taken off each height: 148, 48 and
        // -52 become 100, 0 and -100 inside the well.
        rt::GameObject& row = Centered(sounds, kSwitches[i].name, {456, 80}, {0, kRowsY[i] - 48});
        // The member pointer selects the field to fill; for the first entry this assigns
        // uiToggleMusic.
        panel.*kSwitches[i].field = rt::Ref<rt::Toggle>(&Switch(row, panel, kSwitches[i]));
    }

    rt::GameObject& player = Centered(content, "Player", {456, 300}, {kRightWellX, 48});
    // The lines and the feedback button sit at 100, 0 and -100, the same heights as the switch
    // rows, so the two wells line up.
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
