/*
 * Builds the row of call speeds: an icon, a name, four toggles in one group and a line of meaning
 * for each. One index ties everything together: it picks a choice's place, pictures, captions and
 * the interval that CallSpeedChoice stores. Each toggle reports its index to the choice component,
 * which decides whether the change counts. The row starts with the default speed marked, set
 * without telling the listeners.
 */
#include "shell/CallSpeedChoiceTemplate.h"

#include <array>
#include <string>

#include "runtime/ui/Toggle.h"
#include "runtime/ui/ToggleGroup.h"
#include "shell/CallSpeedChoice.h"
#include "shell/startup/UiKit.h"
#include "shell/widgets/ToggleProcessBar.h"
#include "shell/widgets/ToggleWithMoreGraphic.h"

namespace bingo {
namespace {

using namespace uikit;

constexpr rt::Vec2 kChoiceSize{120, 100};
// Centres lie 144 apart and a choice is 120 wide, which leaves gaps of 24. The last one ends at
// 380 + 60 = 440, inside the row's half width of 464.
constexpr std::array<float, CallSpeedChoice::kSpeeds> kChoiceX{-52, 92, 236, 380};
// Captions and meanings follow the order of CallSpeedChoice::kIntervals, slowest first; a change
// of order there must be made here too.
constexpr std::array<const char*, CallSpeedChoice::kSpeeds> kSeconds{"4s", "3s", "2s", "1s"};
constexpr std::array<const char*, CallSpeedChoice::kSpeeds> kMeanings{
    "A ball every 4 seconds", "A ball every 3 seconds", "A ball every 2 seconds",
    "A ball every second"};
constexpr float kNameX = -250;

rt::Toggle& BuildChoice(rt::GameObject& row, CallSpeedChoice& choice, size_t index,
                        rt::ToggleGroup& group) {
    rt::GameObject& object =
        Centered(row, "Speed_" + std::to_string(index), kChoiceSize, {kChoiceX[index], 0});
    rt::Image& background = Picture(object, "UI/Settings/choice_off");
    Picture(Stretched(object, "Mark"), "UI/Settings/speed_" + std::to_string(index));
    // The seconds sit low on the choice, under the arrow heads.
    Caption(Centered(object, "Seconds", {100, 30}, {0, -30}), kSeconds[index], 22,
            rt::Color::White(), rt::TextAnchor::MiddleCenter, kBodyFont);
    rt::GameObject& checked = Stretched(object, "Checked");
    // This picture covers the whole choice, so it must let taps through to the toggle beneath.
    Picture(checked, "UI/Settings/choice_on").SetRaycastTarget(false);

    rt::Toggle& toggle = object.AddComponent<rt::Toggle>();
    toggle.SetTargetGraphic(&background);
    toggle.SetGroup(&group);
    auto& frame = object.AddComponent<ToggleWithMoreGraphic>();
    frame.uiGmObjChecked = checked.Handle();
    // The new state is not passed on: the handler reads it from the toggle itself, so a toggle
    // going off also calls it but stores nothing.
    toggle.onValueChanged.AddListener([ref = rt::Ref<CallSpeedChoice>(&choice), index](bool) {
        if (CallSpeedChoice* live = ref.Get()) live->OnValueChangedOfCallSpeed(index);
    });

    // What the chosen speed means, under the row's name.
    rt::GameObject& meaning =
        Centered(row, "Meaning_" + std::to_string(index), {300, 30}, {kNameX, -24});
    // The four meanings share one spot under the name, so they would overlap if more than one were
    // visible; each is linked to its own toggle's ToggleProcessBar.
    Caption(meaning, kMeanings[index], 20, Hex(0xe8dcff), rt::TextAnchor::MiddleCenter, kBodyFont);
    auto& line = object.AddComponent<ToggleProcessBar>();
    line.linked = meaning.Handle();
    return toggle;
}

}  // namespace

CallSpeedChoice& BuildCallSpeedChoice(rt::GameObject& parent, rt::Vec2 position) {
    rt::GameObject& row = Centered(parent, "CallSpeed", kCallSpeedRowSize, position);
    Picture(Centered(row, "Icon", {64, 64}, {-412, 0}), "UI/Settings/icon_speed");
    OutlinedCaption(Centered(row, "Name", {300, 44}, {kNameX, 16}), "Ball calls", {300, 44}, {}, 30,
                    kInk);
    auto& group = row.AddComponent<rt::ToggleGroup>();
    // Added before the toggles are built, because their listeners refer to it.
    CallSpeedChoice& choice = row.AddComponent<CallSpeedChoice>();
    for (size_t i = 0; i < CallSpeedChoice::kSpeeds; ++i) {
        choice.uiToggleSpeed[i] = rt::Ref<rt::Toggle>(&BuildChoice(row, choice, i, group));
    }
    // Until the dialog shows the stored speed, the default one is chosen.
    choice.uiToggleSpeed[CallSpeedChoice::IndexOfInterval(SysDefine::HatchIntervalTimeDefault)]
        ->SetIsOnWithoutNotify(true);
    return choice;
}

}  // namespace bingo
