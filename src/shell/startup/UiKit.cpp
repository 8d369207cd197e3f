#include "shell/startup/UiKit.h"

#include <vector>

#include "runtime/core/Engine.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Scene.h"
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
    return Centered(
        parent, name, size,
        {topLeft.x + size.x / 2 - parentSize.x / 2, parentSize.y / 2 - (topLeft.y + size.y / 2)});
}

rt::GameObject& AtCentre(rt::GameObject& parent, const std::string& name, rt::Vec2 centre,
                         rt::Vec2 size, rt::Vec2 parentSize) {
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
    if (!label.empty()) {
        Caption(Stretched(object, "Label"), label, fontSize, rt::Color::White(),
                rt::TextAnchor::MiddleCenter, font);
    }
    return button;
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
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            alpha};
}

}  // namespace bingo::uikit
