// What a component is to the UI (a graphic, an alpha group, a mask, a layout...), looked up by
// its type once and remembered: the tree walks before every draw and raycast ask this of every
// component, and a type test per question would cost more than the rest of the walk.
#pragma once

#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace rt {

class Behaviour;

namespace ui_role {
constexpr uint32_t kGraphic = 1u << 0;
constexpr uint32_t kCanvasGroup = 1u << 1;
constexpr uint32_t kRectMask = 1u << 2;
constexpr uint32_t kOverlay = 1u << 3;
constexpr uint32_t kSizeFitter = 1u << 4;
constexpr uint32_t kLayoutGroup = 1u << 5;
constexpr uint32_t kCanvas = 1u << 6;
constexpr uint32_t kRaycaster = 1u << 7;
}  // namespace ui_role

class ComponentRoles {
  public:
    // The ui_role bits of the component's type.
    uint32_t Of(const Behaviour& component);

  private:
    std::unordered_map<const std::type_info*, uint32_t> byType_;
};

}  // namespace rt
