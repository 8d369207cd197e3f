/*
 * Builds pieces of a screen in code: child objects placed by rectangle, then images, captions,
 * buttons, toggles, sliders and lists put on them. The placing helpers create a scene object under
 * the given parent, and the larger builders are composed from the smaller ones: a labelled button
 * is a picture plus a stretched caption, a list is a masked view holding a tall content strip. No
 * state is kept between calls; the builders return references to objects or components that live
 * in the scene. The order of creation matters, since a later sibling is drawn over an earlier one.
 */
#include "shell/startup/UiKit.h"

#include <vector>

#include "runtime/core/Engine.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/RectMask2D.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/Toggle.h"
#include "runtime/ui/ToggleGroup.h"
#include "shell/widgets/PressScale.h"
#include "shell/widgets/TextOutline.h"

namespace bingo::uikit {

rt::GameObject& Centered(rt::GameObject& parent, const std::string& name, rt::Vec2 size,
                         rt::Vec2 position) {
    rt::GameObject& object = parent.GetScene().CreateObject(name, &parent);
    object.Transform().SetCentered(size, position);
    return object;
}

rt::GameObject& Stretched(rt::GameObject& parent, const std::string& name) {
    rt::GameObject& object = parent.GetScene().CreateObject(name, &parent);
    object.Transform().StretchToParent();
    return object;
}

rt::GameObject& AtTopLeft(rt::GameObject& parent, const std::string& name, rt::Vec2 topLeft,
                          rt::Vec2 size, rt::Vec2 parentSize) {
    // Turns a corner measured from the parent's top-left, y downwards, into an offset of centres,
    // y upwards. A 100 x 40 child at {10, 20} in a 400 x 300 picture gets x = 10 + 50 - 200 = -140
    // and y = 150 - (20 + 20) = 110.
    return Centered(
        parent, name, size,
        {topLeft.x + size.x / 2 - parentSize.x / 2, parentSize.y / 2 - (topLeft.y + size.y / 2)});
}

rt::GameObject& AtCentre(rt::GameObject& parent, const std::string& name, rt::Vec2 centre,
                         rt::Vec2 size, rt::Vec2 parentSize) {
    // The centre is given already, so only the origin moves and y is flipped: {100, 50} in a 400 x
    // 300 picture becomes (-100, 100).
    return Centered(parent, name, size, {centre.x - parentSize.x / 2, parentSize.y / 2 - centre.y});
}

rt::Image& Picture(rt::GameObject& object, const std::string& spritePath, rt::Color tint) {
    rt::Image& image = object.AddComponent<rt::Image>();
    image.SetSprite(spritePath);
    image.SetColor(tint);
    return image;
}

rt::Image& PictureAtSize(rt::GameObject& object, const std::string& spritePath) {
    rt::Image& image = object.AddComponent<rt::Image>();
    // The object needs its final size before this call, because the size is read once here to load
    // the sprite. In a scene without an engine the image is still added, but gets no sprite.
    if (rt::Engine* engine = object.GetScene().GetEngine()) {
        image.SetSprite(engine->GetResources().LoadSprite(spritePath, object.Transform().Size()));
    }
    return image;
}

rt::Image& NoTap(rt::Image& image) {
    image.SetRaycastTarget(false);
    return image;
}

rt::Image& Fill(rt::GameObject& object, rt::Color color) {
    rt::Image& image = object.AddComponent<rt::Image>();
    image.SetColor(color);
    return image;
}

rt::Text& Caption(rt::GameObject& object, const std::string& text, int fontSize, rt::Color color,
                  rt::TextAnchor alignment, const char* font) {
    rt::Text& caption = object.AddComponent<rt::Text>();
    caption.SetFont(font);
    caption.SetFontSize(fontSize);
    caption.SetColor(color);
    caption.SetAlignment(alignment);
    // Words take no taps, so a caption laid over a button or a tab leaves the press to the picture
    // beneath.
    caption.SetRaycastTarget(false);
    caption.SetText(text);
    return caption;
}

rt::Text& OutlinedCaption(rt::GameObject& parent, const std::string& text, rt::Vec2 size,
                          rt::Vec2 position, int fontSize, rt::Color edge) {
    constexpr float kEdge = 3;
    std::vector<rt::Ref<rt::Text>> edges;
    for (const rt::Vec2 offset : {rt::Vec2{kEdge, -kEdge}, rt::Vec2{-kEdge, -kEdge},
                                  rt::Vec2{kEdge, kEdge}, rt::Vec2{-kEdge, kEdge}}) {
        // The copies stand at the four diagonal offsets: for position {0, 10} at (3, 7), (-3, 7),
        // (3, 13) and (-3, 13). They are created before the words, which keeps them beneath.
        edges.emplace_back(
            &Caption(Centered(parent, "Edge", size, {position.x + offset.x, position.y + offset.y}),
                     text, fontSize, edge));
    }
    rt::GameObject& words = Centered(parent, "Words", size, position);
    words.AddComponent<TextOutline>().edges = std::move(edges);
    return Caption(words, text, fontSize);
}

rt::Button& PictureButton(rt::GameObject& object, const std::string& spritePath,
                          const std::string& label, int fontSize, const char* font) {
    rt::Image& image = Picture(object, spritePath);
    rt::Button& button = object.AddComponent<rt::Button>();
    button.SetTargetGraphic(&image);
    // Without a label no "Label" child exists, and fontSize and font go unused.
    if (!label.empty()) {
        Caption(Stretched(object, "Label"), label, fontSize, rt::Color::White(),
                rt::TextAnchor::MiddleCenter, font);
    }
    return button;
}

rt::Toggle& Tab(rt::GameObject& parent, const std::string& name, rt::Vec2 position,
                const std::string& label, rt::ToggleGroup* group) {
    constexpr rt::Vec2 kTabSize{220, 72};
    rt::GameObject& object = Centered(parent, name, kTabSize, position);
    rt::Image& off = Picture(object, "UI/Common/tab_off");
    rt::Image& on = Picture(Stretched(object, "On"), "UI/Common/tab_on");
    // The "On" picture covers the whole tab, so it must let taps through to the picture on the
    // toggle's own object.
    on.SetRaycastTarget(false);
    // The words sit 3 px above the tab's middle, on its face.
    Caption(Centered(object, "Label", {200, 50}, {0, 3}), label, 28);
    rt::Toggle& toggle = object.AddComponent<rt::Toggle>();
    toggle.SetTargetGraphic(&off);
    // The toggle shows this picture only while it is on; the "off" picture stays in place under
    // it. The label was created after both, so its word is readable in either state.
    toggle.SetCheckGraphic(&on);
    toggle.SetGroup(group);
    return toggle;
}

rt::Slider& ProgressBar(rt::GameObject& bar, const std::string& trough, const std::string& fill) {
    if (!trough.empty()) {
        rt::Image& back = Picture(bar, trough);
        back.SetType(rt::Image::Type::Sliced);
        back.SetRaycastTarget(false);
    }
    rt::Image& filled = Picture(Stretched(bar, "Fill"), fill);
    filled.SetType(rt::Image::Type::Filled);
    filled.SetFillMethod(rt::Image::FillMethod::Horizontal);
    // The listener below hears only changes of the value, so the fill has to be emptied here for a
    // bar that has not moved yet.
    filled.SetFillAmount(0);
    filled.SetRaycastTarget(false);
    rt::Slider& slider = bar.AddComponent<rt::Slider>();
    slider.SetInteractable(false);
    // With no transition, the look of a slider that can't be touched isn't altered by its disabled
    // state.
    slider.SetTransition(rt::Selectable::Transition::None);
    // The listener holds a Ref instead of a plain pointer, so a value set after the fill picture
    // is gone changes nothing.
    slider.onValueChanged.AddListener([ref = rt::Ref<rt::Image>(&filled)](float value) {
        if (rt::Image* image = ref.Get()) image->SetFillAmount(value);
    });
    return slider;
}

rt::Vec2 RowCentre(float pitch, int rows, int row) {
    // Offsets are from the content's middle. With pitch 100 and 4 rows the content is 400 high:
    // row 0 lies at 100 * (2 - 0 - 0.5) = 150 and row 3 at -150. The row is not checked against
    // the count.
    return {0, pitch * (static_cast<float>(rows) / 2 - static_cast<float>(row) - 0.5f)};
}

rt::GameObject& VerticalList(rt::GameObject& parent, const std::string& name, rt::Vec2 viewSize,
                             rt::Vec2 position, float pitch, int rows) {
    rt::GameObject& view = Centered(parent, name, viewSize, position);
    // A clear face, so that a drag between two rows still moves the list.
    Fill(view, rt::Color{1, 1, 1, 0});
    view.AddComponent<rt::RectMask2D>();
    rt::GameObject& content = view.GetScene().CreateObject("Content", &view);
    rt::RectTransform& place = content.Transform();
    // Anchors and pivot all sit at the top middle, so the content hangs from the view's top edge
    // and a longer list grows downwards.
    place.SetAnchors({0.5f, 1}, {0.5f, 1});
    place.SetPivot({0.5f, 1});
    // As both anchors coincide, the size delta is the size itself: a view 600 wide with 10 rows of
    // 90 gets a content of 600 x 900.
    place.SetSizeDelta({viewSize.x, pitch * static_cast<float>(rows)});
    auto& scroll = view.AddComponent<rt::ScrollRect>();
    scroll.SetContent(&place);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(rt::ScrollRect::MovementType::Clamped);
    return content;
}

rt::Button& Button(rt::GameObject& parent, const std::string& name, rt::Vec2 size,
                   rt::Vec2 position, const std::string& sprite, const std::string& label,
                   int fontSize) {
    return PictureButton(Centered(parent, name, size, position), sprite, label, fontSize,
                         kBodyFont);
}

rt::Button& GameButton(rt::GameObject& parent, const std::string& name, rt::Vec2 size,
                       rt::Vec2 position, const std::string& sprite) {
    rt::Button& button = Button(parent, name, size, position, sprite, {}, 0);
    button.GetGameObject().AddComponent<PressScale>();
    return button;
}

rt::Color Hex(unsigned rgb, float alpha) {
    // Each channel is one byte, red highest: 0x2b1745 gives 43, 23 and 69 over 255, the same
    // colour as kInk. Bits above the lowest 24 are masked off, so opacity comes only from alpha.
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            alpha};
}

}  // namespace bingo::uikit
