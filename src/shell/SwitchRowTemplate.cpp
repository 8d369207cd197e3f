/*
 * Assembles a switch row from an icon, a name and a toggle, with the on and off pictures handed to
 * ToggleSwitchOnOff. BuildSwitchRow returns the toggle and forwards its changes to the given
 * callback.
 */
#include "shell/SwitchRowTemplate.h"

#include "runtime/ui/Toggle.h"
#include "shell/startup/UiKit.h"
#include "shell/widgets/ToggleSwitchOnOff.h"

namespace bingo {
namespace {

using namespace uikit;

constexpr rt::Vec2 kSwitchSize{120, 60};

}  // namespace

void BuildRowName(rt::GameObject& row, const char* text, float x) {
    constexpr rt::Vec2 kNameSize{230, 44};
    rt::GameObject& name = Centered(row, "Name", kNameSize, {x, 0});
    OutlinedCaption(name, text, kNameSize, {}, 28, kInk);
    for (rt::Text* part : name.GetComponentsInChildren<rt::Text>(true)) {
        part->SetAlignment(rt::TextAnchor::MiddleLeft);
    }
}

rt::Toggle& BuildSwitchRow(rt::GameObject& parent, const SwitchRowArt& art, rt::Vec2 position,
                           std::function<void()> onChange) {
    rt::GameObject& row = Centered(parent, art.name, kSwitchRowSize, position);
    Picture(Centered(row, "Icon", {64, 64}, {-172, 0}), art.icon);
    BuildRowName(row, art.label, -14);
    rt::GameObject& object = Centered(row, "Switch", kSwitchSize, {144, 0});
    // Transparent, but it covers the whole switch and is left to take the touch, as both pictures
    // below have raycasts turned off.
    rt::Image& face = Fill(object, rt::Color{1, 1, 1, 0});
    rt::GameObject& on = Stretched(object, "On");
    Picture(on, "UI/Settings/toggle_on").SetRaycastTarget(false);
    rt::GameObject& off = Stretched(object, "Off");
    Picture(off, "UI/Settings/toggle_off").SetRaycastTarget(false);
    rt::Toggle& toggle = object.AddComponent<rt::Toggle>();
    toggle.SetTargetGraphic(&face);
    toggle.SetTransition(rt::Selectable::Transition::None);
    auto& look = object.AddComponent<ToggleSwitchOnOff>();
    look.onObject = on.Handle();
    look.offObject = off.Handle();
    // The callback gets no value, so a caller that needs the new state reads it from the returned
    // toggle. It must not be empty, because calling an empty std::function throws.
    toggle.onValueChanged.AddListener([onChange = std::move(onChange)](bool) { onChange(); });
    return toggle;
}

}  // namespace bingo
