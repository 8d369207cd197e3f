// Small builders for template code: objects placed in their parent, pictures and captions.
#pragma once

#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Math.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/TextAnchor.h"

namespace rt {
class Slider;
class Toggle;
class ToggleGroup;
}  // namespace rt

namespace bingo::uikit {

inline constexpr const char* kDisplayFont = "fonts/Display";
inline constexpr const char* kBodyFont = "fonts/Body";
// The dark ink of words on light parts and of the edge of white words (#2b1745).
inline constexpr rt::Color kInk{43 / 255.0f, 23 / 255.0f, 69 / 255.0f, 1};

// A child centred in its parent at `position` (y upwards) with the given size.
rt::GameObject& Centered(rt::GameObject& parent, const std::string& name, rt::Vec2 size,
                         rt::Vec2 position = {});
// A child that covers its parent.
rt::GameObject& Stretched(rt::GameObject& parent, const std::string& name);
// A child placed by its top-left corner and size in the pixels of a picture of parentSize
// laid over the parent (as the art catalogue gives places), y downwards.
rt::GameObject& AtTopLeft(rt::GameObject& parent, const std::string& name, rt::Vec2 topLeft,
                          rt::Vec2 size, rt::Vec2 parentSize);
// The same by the child's centre.
rt::GameObject& AtCentre(rt::GameObject& parent, const std::string& name, rt::Vec2 centre,
                         rt::Vec2 size, rt::Vec2 parentSize);

// A picture on the object (its sprite rasterised at the object's size).
rt::Image& Picture(rt::GameObject& object, const std::string& spritePath,
                   rt::Color tint = rt::Color::White());
// The same, with the picture made at the object's own size (crisp, and quick to draw).
rt::Image& PictureAtSize(rt::GameObject& object, const std::string& spritePath);
// The image lets taps through to what lies beneath it.
rt::Image& NoTap(rt::Image& image);
// Plain colour over the whole object.
rt::Image& Fill(rt::GameObject& object, rt::Color color);
// A caption filling the object.
rt::Text& Caption(rt::GameObject& object, const std::string& text, int fontSize,
                  rt::Color color = rt::Color::White(),
                  rt::TextAnchor alignment = rt::TextAnchor::MiddleCenter,
                  const char* font = kDisplayFont);

// A picture that is a button; with a label when one is given.
rt::Button& PictureButton(rt::GameObject& object, const std::string& spritePath,
                          const std::string& label = {}, int fontSize = 0,
                          const char* font = kDisplayFont);
// White words with a dark edge (four shifted copies beneath them that follow the words), for
// banners, badges and titles; returns the words.
rt::Text& OutlinedCaption(rt::GameObject& parent, const std::string& text, rt::Vec2 size,
                          rt::Vec2 position, int fontSize, rt::Color edge);

// A pressable picture centred in its parent, with its label (if any) in the child "Label".
rt::Button& Button(rt::GameObject& parent, const std::string& name, rt::Vec2 size,
                   rt::Vec2 position, const std::string& sprite, const std::string& label,
                   int fontSize);

// A picture button that sinks while pressed (the buttons of the lobby and the round's dialogs).
rt::Button& GameButton(rt::GameObject& parent, const std::string& name, rt::Vec2 size,
                       rt::Vec2 position, const std::string& sprite);
// Calls owner's method on every click, while owner lives.
template <class T>
void OnTap(rt::Button& button, T& owner, void (T::*method)()) {
    button.onClick.AddListener([ref = rt::Ref<T>(&owner), method] {
        if (T* live = ref.Get()) (live->*method)();
    });
}
// A page tab: a toggle on the purple tab picture, gold while on, its word on it; joined to
// the group when one is given.
rt::Toggle& Tab(rt::GameObject& parent, const std::string& name, rt::Vec2 position,
                const std::string& label, rt::ToggleGroup* group);
// A progress bar on the object: the trough picture (sliced; none when the art beneath draws
// it) and an untouchable slider 0..1 whose value fills the fill picture from the left.
rt::Slider& ProgressBar(rt::GameObject& object, const std::string& trough, const std::string& fill);
// A list that scrolls up and down in a masked view: returns the content, `rows` rows of
// `pitch` high from its top, row i centred at RowCentre(pitch, rows, i) in the content.
rt::GameObject& VerticalList(rt::GameObject& parent, const std::string& name, rt::Vec2 viewSize,
                             rt::Vec2 position, float pitch, int rows);
rt::Vec2 RowCentre(float pitch, int rows, int row);

rt::Color Hex(unsigned rgb, float alpha = 1.0f);

}  // namespace bingo::uikit
