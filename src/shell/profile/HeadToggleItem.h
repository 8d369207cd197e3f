// One choosable head in the profile's list: its picture, and a toggle in the list's group (so
// exactly one head is on). Switching it on makes its head the player's.
//
//   template "Prefabs/HeadToggleItem": root with the Toggle, "Icon" (the picture, 128 x 128)
//   and "Checked" (the chosen one's ring, the toggle's check graphic)
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/core/Behaviour.h"

namespace rt {
class Image;
class Toggle;
class ToggleGroup;
struct Sprite;
}  // namespace rt

namespace bingo {

class HeadToggleItem : public rt::Behaviour {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/HeadToggleItem";
    // An item is named after its head: "HeadToggleItem_5", "HeadToggleItem_1000".
    static constexpr const char* kNamePrefix = "HeadToggleItem_";

    // A built-in head: picture "Dynamic/Head/tx_<index>" at its own size.
    void FillWithIndex(int32_t index, rt::ToggleGroup* group, bool isOn);
    // An uploaded head with its loaded picture, shown at the head size.
    void FillWithData(std::shared_ptr<rt::Sprite> sprite, int32_t index, rt::ToggleGroup* group,
                      bool isOn);
    // Bound to the toggle: switched on, its head becomes the player's.
    void OnValueChange();

    int32_t HeadIndex() const { return _headIndex; }
    rt::Toggle* GetToggle() const { return toggle.Get(); }

    rt::Ref<rt::Image> icon;
    rt::Ref<rt::Toggle> toggle;

  protected:
    void Awake() override;

  private:
    void SetHeadIndex(int32_t index);
    void Join(rt::ToggleGroup* group, bool isOn);

    int32_t _headIndex = 0;
};

}  // namespace bingo
