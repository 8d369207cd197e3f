/*
 * Builds the tutorial mask's object tree and registers its builder under the name that
 * GuideManager::ShowMask instantiates. The builder hands the parts to a GuideMask as handles;
 * GuideMask::Point later places, sizes and switches them for each step, so the sizes and
 * visibility set here are only a starting state.
 */
#include "shell/guide/GuideMaskTemplate.h"

#include "runtime/core/Templates.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "shell/guide/GuideManager.h"
#include "shell/guide/GuideMask.h"
#include "shell/startup/UiKit.h"

namespace bingo {
namespace {

using namespace uikit;

// The picture sits in a child because two things move it: Point sets the outer object's position
// and scale, while the endless tweens from GuideMask::Start work on child 0. On one object they
// would overwrite each other.
rt::GameObject& Decoration(rt::GameObject& parent, const char* name, rt::Vec2 size,
                           const char* picture) {
    rt::GameObject& object = Centered(parent, name, size);
    rt::GameObject& image = Stretched(object, "Picture");
    Picture(image, picture).SetRaycastTarget(false);
    return object;
}

void BuildGuideMask(rt::GameObject& root) {
    root.Transform().StretchToParent();
    // The veil takes every tap that misses the highlighted element.
    Fill(root, rt::Color{0, 0, 0, 0.7f});

    rt::GameObject& pointer = Stretched(root, "Pointer");
    rt::Canvas& layer = pointer.AddComponent<rt::Canvas>();
    layer.SetOverrideSorting(true);
    // One above the order 1 that GuideManager::Highlight gives the lifted element.
    layer.SetSortingOrder(2);

    GuideMask& mask = root.AddComponent<GuideMask>();
    mask.ring = Decoration(pointer, "Ring", GuideMask::kRingSize, "UI/Tutorial/ring").Handle();
    rt::GameObject& frame = Decoration(pointer, "Frame", {120, 120}, "UI/Tutorial/frame");
    // Point stretches the frame to the element plus 32 on each side, 300 by 100 becoming 364 by
    // 164; slicing keeps the corners from stretching with it.
    frame.Find("Picture")->GetComponent<rt::Image>()->SetType(rt::Image::Type::Sliced);
    frame.SetActive(false);
    mask.frame = frame.Handle();
    rt::GameObject& bubble = Centered(pointer, "Bubble", GuideMask::kBubbleSize);
    Picture(Stretched(bubble, "Back"), "UI/Tutorial/bubble").SetRaycastTarget(false);
    rt::GameObject& sideBack = Stretched(bubble, "SideBack");
    Picture(sideBack, "UI/Tutorial/bubble_side").SetRaycastTarget(false);
    sideBack.SetActive(false);
    rt::GameObject& words = Centered(bubble, "Words", GuideMask::kWordsSize, GuideMask::kWordsAt);
    rt::Text& text = Caption(words, "", 26, Hex(0x3a1a6e), rt::TextAnchor::MiddleCenter, kBodyFont);
    text.SetHorizontalOverflow(rt::HorizontalWrapMode::Wrap);
    // The words come from step files, so markup in them shows as plain characters.
    text.SetSupportRichText(false);
    // Longer words get smaller rather than cut off.
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(18);
    text.SetResizeTextMaxSize(26);
    mask.bubble = bubble.Handle();
    mask.bubbleBack = bubble.Find("Back")->Handle();
    mask.bubbleSideBack = sideBack.Handle();
    mask.words = rt::Ref<rt::Text>(&text);
    // Made last, so that the hand draws over the bubble where they overlap.
    mask.hand = Decoration(pointer, "Hand", GuideMask::kHandSize, "UI/Tutorial/hand").Handle();
}

}  // namespace

void RegisterGuideTemplates(rt::Templates& templates) {
    templates.Register(GuideManager::kMaskName, GuideManager::kMaskName, BuildGuideMask);
}

}  // namespace bingo
