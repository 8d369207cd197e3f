/*
 * Builds the top bar's object tree in code and hands its parts to the TopBar component.
 * RegisterTopBarTemplate files BuildTopBar under the path that TopBar::Attach loads, and
 * BuildTopBarHolder makes the place the result is attached to. The background strip stretches with
 * the root, while the parts sit in a centred content box of fixed size, so their pixel places hold
 * at other widths. Button listeners reach the bar through a Ref, and do nothing once it is gone.
 */
#include "shell/TopBarTemplate.h"

#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Slider.h"
#include "shell/TopBar.h"
#include "shell/startup/UiKit.h"
#include "shell/widgets/PressScale.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

using namespace uikit;

// The space that OnBar's places are measured in; its height is also the height of the holder.
constexpr rt::Vec2 kBarSize{1334, 96};

// A picture button that sinks while pressed.
rt::Button& PressablePicture(rt::GameObject& object, const std::string& sprite) {
    rt::Button& button = PictureButton(object, sprite);
    object.AddComponent<PressScale>();
    return button;
}

// Places in the bar's own pixels, as the art catalogue gives them.
rt::GameObject& OnBar(rt::GameObject& parent, const std::string& name, rt::Vec2 topLeft,
                      rt::Vec2 size) {
    // The parent must itself be kBarSize large, as Content is, because the place is worked out
    // against that size.
    return AtTopLeft(parent, name, topLeft, size, kBarSize);
}

// One currency counter: its icon, its amount and its "add" button.
rt::Text& Counter(rt::GameObject& content, const std::string& name, float x, const char* icon,
                  TopBar& bar, void (TopBar::*onAdd)()) {
    // A counter is 220 wide and the three start at 380, 640 and 900, which leaves 40 between them:
    // the first ends at 600.
    constexpr rt::Vec2 kCounterSize{220, 60};
    rt::GameObject& counter = OnBar(content, name, {x, 16}, kCounterSize);
    Picture(counter, "UI/TopBar/counter");
    Picture(AtTopLeft(counter, "Icon", {4, 4}, {52, 52}, kCounterSize), icon)
        .SetRaycastTarget(false);
    rt::Text& amount =
        Caption(AtTopLeft(counter, "Amount", {58, 12}, {132, 36}, kCounterSize), "0", 26);
    // A wide amount is shortened to fit (TopBar), never shrunk.
    amount.SetHorizontalOverflow(rt::HorizontalWrapMode::Overflow);
    rt::GameObject& add = AtTopLeft(counter, "Add", {196, 6}, {48, 48}, kCounterSize);
    // The handler comes as a member pointer, so one function serves the three counters. The bar is
    // looked up through the Ref at the click.
    PressablePicture(add, "UI/TopBar/add")
        .onClick.AddListener([ref = rt::Ref<TopBar>(&bar), onAdd] {
            if (TopBar* target = ref.Get()) (target->*onAdd)();
        });
    return amount;
}

void BuildTopBar(rt::GameObject& root) {
    root.Transform().SetCentered(kBarSize);
    rt::Image& strip = Picture(Stretched(root, "Bar"), "UI/TopBar/bar");
    // Sliced, so that the strip's borders keep their size when the root is wider than the art.
    strip.SetType(rt::Image::Type::Sliced);
    // Added before the parts, since their listeners and the counters need the bar to point at; its
    // fields are filled as the parts are made.
    TopBar& bar = root.AddComponent<TopBar>();
    const rt::Ref<TopBar> self(&bar);
    // Turns a TopBar handler into a listener that holds a Ref instead of a plain reference.
    auto call = [self](void (TopBar::*handler)()) {
        return [self, handler] {
            if (TopBar* target = self.Get()) (target->*handler)();
        };
    };
    rt::GameObject& content = Centered(root, "Content", kBarSize);

    rt::GameObject& head = OnBar(content, "Head", {8, 6}, {80, 80});
    PressablePicture(head, "UI/TopBar/head_frame").onClick.AddListener(call(&TopBar::OnClickHead));
    // As large as TopBar::kHeadMaxSide, the limit that FitHead applies to later pictures.
    rt::GameObject& headPicture = Centered(head, "Picture", {60, 60});
    rt::Image& headImage = Picture(headPicture, std::string(SysDefine::Res_SysHeadPrefix) + "0");
    // The picture lies over the frame, and would otherwise catch the taps meant for the frame's
    // button.
    headImage.SetRaycastTarget(false);
    // FitHead limits width and height separately, so the box may not have the picture's shape;
    // this keeps the picture from being distorted.
    headImage.SetPreserveAspect(true);
    bar.uiImageHead = rt::Ref<rt::Image>(&headImage);

    rt::GameObject& name = OnBar(content, "Name", {100, 12}, {230, 30});
    rt::Text& nameText =
        Caption(name, "", 22, rt::Color::White(), rt::TextAnchor::MiddleLeft, kBodyFont);
    nameText.SetSupportRichText(false);  // the player's name is shown as typed
    bar.uiTextName = rt::Ref<rt::Text>(&nameText);
    // The words take no taps; a clear face over the name does.
    rt::Image& nameArea = Fill(Stretched(name, "TapArea"), rt::Color{1, 1, 1, 0});
    rt::Button& nameButton = nameArea.GetGameObject().AddComponent<rt::Button>();
    nameButton.SetTargetGraphic(&nameArea);
    nameButton.onClick.AddListener(call(&TopBar::OnClickName));

    rt::GameObject& level = OnBar(content, "Level", {150, 50}, {170, 30});
    rt::GameObject& trough = Centered(level, "Trough", {170, 22}, {0, -4});
    Picture(trough, "UI/TopBar/level_bar_bg");
    rt::Image& fill = Picture(Stretched(trough, "Fill"), "UI/TopBar/level_bar_fill");
    // Filled horizontally, the image shows the given share of its width: at 0.4, 68 of the 170
    // pixels.
    fill.SetType(rt::Image::Type::Filled);
    fill.SetFillMethod(rt::Image::FillMethod::Horizontal);
    fill.SetRaycastTarget(false);
    rt::Slider& slider = trough.AddComponent<rt::Slider>();
    // The bar shows progress and is moved by code; the player must not drag it.
    slider.SetInteractable(false);
    // The slider itself is given no fill image, so this listener is what carries its value to the
    // picture.
    slider.onValueChanged.AddListener([ref = rt::Ref<rt::Image>(&fill)](float value) {
        if (rt::Image* image = ref.Get()) image->SetFillAmount(value);
    });
    slider.SetValue(0);
    // Set by hand as well, so the empty start does not depend on the slider reporting a change
    // from 0 to 0.
    fill.SetFillAmount(0);
    bar.uiSliderExp = rt::Ref<rt::Slider>(&slider);
    // Made after the level bar and drawn over its left end: the star reaches to 152, the bar
    // begins at 150.
    rt::GameObject& star = OnBar(content, "Star", {92, 36}, {60, 60});
    Picture(star, "UI/TopBar/level_star").SetRaycastTarget(false);
    bar.uiTextLevel =
        rt::Ref<rt::Text>(&Caption(Centered(star, "Text", {56, 28}, {0, -2}), "", 18));
    // Unlike the amounts, the level text shrinks when it is long, from size 18 down to 10, to stay
    // inside the star.
    bar.uiTextLevel->SetResizeTextForBestFit(true);
    bar.uiTextLevel->SetResizeTextMinSize(10);
    bar.uiTextLevel->SetResizeTextMaxSize(18);

    bar.uiTextCoin = rt::Ref<rt::Text>(
        &Counter(content, "Coin", 380, "Dynamic/Icon/icon_coin", bar, &TopBar::OnClickAddCoin));
    bar.uiTextChips = rt::Ref<rt::Text>(
        &Counter(content, "Chips", 640, "Dynamic/Icon/icon_chips", bar, &TopBar::OnClickAddChips));
    bar.uiTextKeys = rt::Ref<rt::Text>(
        &Counter(content, "Keys", 900, "Dynamic/Icon/icon_keys", bar, &TopBar::OnClickAddKeys));

    rt::GameObject& settings = OnBar(content, "Setting", {1252, 10}, {72, 72});
    PressablePicture(settings, "UI/TopBar/settings")
        .onClick.AddListener(call(&TopBar::OnClickSetting));
    bar.uiSettingBtn = settings.Handle();
    // Back and Setting share one place, so no more than one of them may show. Back starts hidden,
    // and TopBar::Init then chooses by type.
    rt::GameObject& back = OnBar(content, "Back", {1252, 10}, {72, 72});
    PressablePicture(back, "UI/TopBar/back").onClick.AddListener(call(&TopBar::OnClickBack));
    bar.uiBackBtn = back.Handle();
    back.SetActive(false);
}

}  // namespace

rt::GameObject& BuildTopBarHolder(rt::GameObject& screen) {
    rt::GameObject& holder = screen.GetScene().CreateObject("TopBarHolder", &screen);
    rt::RectTransform& place = holder.Transform();
    place.SetAnchors({0, 1}, {1, 1});
    // With the pivot on its top edge and the anchors along the screen's top, the holder hangs down
    // from there by the bar's height; the width delta of 0 makes it as wide as the screen.
    place.SetPivot({0.5f, 1});
    place.SetSizeDelta({0, kBarSize.y});
    return holder;
}

void RegisterTopBarTemplate(rt::Templates& templates) {
    templates.Register(SysDefine::PrefabPath_TopBar, "TopBar", BuildTopBar);
}

}  // namespace bingo
