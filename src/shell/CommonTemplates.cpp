/*
 * Builds three small effect objects: a rising text, a key icon with a rising number, and a flying
 * icon. The two rising ones share the same gold label and input settings and are moved by a
 * RiseAndFade on their root. All three let touches through, so an effect passing over a button
 * does not block it.
 */
#include "shell/CommonTemplates.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "shell/RiseAndFade.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

constexpr const char* kFont = "fonts/Display";
constexpr const char* kKeyIcon = "Dynamic/Icon/icon_keys";
const rt::Color kAwardGold{1.0f, 0.84f, 0.2f, 1};

// A floating label: it never takes a tap meant for what lies beneath.
rt::Text& AwardLabel(rt::GameObject& object, int fontSize) {
    auto& text = object.AddComponent<rt::Text>();
    text.SetFont(kFont);
    text.SetFontSize(fontSize);
    text.SetAlignment(rt::TextAnchor::MiddleCenter);
    // An amount wider than its box runs past the edges instead of wrapping to a second line.
    text.SetHorizontalOverflow(rt::HorizontalWrapMode::Overflow);
    text.SetColor(kAwardGold);
    text.SetRaycastTarget(false);
    return text;
}

// Takes the object and all its children out of input, so parts added later under the root are
// covered too.
rt::CanvasGroup& PassThroughGroup(rt::GameObject& object) {
    auto& group = object.AddComponent<rt::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    return group;
}

void BuildRiseText(rt::GameObject& root) {
    root.Transform().SetSizeDelta({320, 60});
    PassThroughGroup(root);
    AwardLabel(root, 40);
    root.AddComponent<RiseAndFade>();
}

// A key icon with its number beside it; the number sits in the child "Num".
void BuildRiseKeyWithNum(rt::GameObject& root) {
    root.Transform().SetSizeDelta({160, 60});
    PassThroughGroup(root);
    rt::GameObject& icon = root.GetScene().CreateObject("Icon", &root);
    // The icon covers x -68 to -12 of the root and the number's box -20 to 80. The boxes overlap
    // by 8, but the number is centred in its box, so a short one stays clear of the icon.
    icon.Transform().SetCentered({56, 56}, {-40, 0});
    auto& image = icon.AddComponent<rt::Image>();
    image.SetSprite(std::string(kKeyIcon));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    rt::GameObject& num = root.GetScene().CreateObject("Num", &root);
    num.Transform().SetCentered({100, 60}, {30, 0});
    AwardLabel(num, 40);
    root.AddComponent<RiseAndFade>();
}

// The flying icon's picture is set by the flight itself.
void BuildFlyAwardIcon(rt::GameObject& root) {
    root.Transform().SetSizeDelta({100, 100});
    auto& image = root.AddComponent<rt::Image>();
    image.SetPreserveAspect(true);
    // There is no CanvasGroup on this object, so the picture itself has to let touches through.
    image.SetRaycastTarget(false);
}

}  // namespace

void RegisterCommonTemplates(rt::Templates& templates) {
    // The builders are handed over as functions, not run here.
    templates.Register(SysDefine::PrefabPath_RiseText, "RiseText", BuildRiseText);
    templates.Register(SysDefine::PrefabPath_RiseKeyWithNum, "RiseKeyWithNum", BuildRiseKeyWithNum);
    templates.Register(SysDefine::PrefabPath_FlyAwardIcon, "FlyAwardIcon", BuildFlyAwardIcon);
}

}  // namespace bingo
