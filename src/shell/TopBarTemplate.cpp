#include "shell/TopBarTemplate.h"

#include <array>

#include "engine/SysDefine.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/Slider.h"
#include "shell/TopBar.h"
#include "shell/startup/UiKit.h"

namespace bingo {
namespace {

using namespace uikit;

constexpr rt::Vec2 kBarSize{1334, 96};
constexpr rt::Vec2 kCounterSize{220, 60};
constexpr rt::Vec2 kCounterWell{132, 36};
constexpr float kCounterWellCentreX = 124 - kCounterSize.x / 2;

// A child placed by its top-left corner in the bar's 1334 x 96 design, pinned to the bar's
// left edge (0), centre (0.5) or right edge (1) so that the bar can stretch.
rt::GameObject& Pinned(rt::GameObject& bar, const std::string& name, rt::Vec2 size,
                       rt::Vec2 topLeft, float pin) {
    rt::GameObject& object = bar.GetScene().CreateObject(name, &bar);
    rt::RectTransform& t = object.Transform();
    t.SetAnchors({pin, 1}, {pin, 1});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta(size);
    t.SetAnchoredPosition({topLeft.x + size.x / 2 - pin * kBarSize.x, -(topLeft.y + size.y / 2)});
    return object;
}

// A see-through area that takes taps (the name).
rt::Button& TapArea(rt::GameObject& object) {
    rt::Image& area = Fill(object, rt::Color{1, 1, 1, 0});
    rt::Button& button = object.AddComponent<rt::Button>();
    button.SetTargetGraphic(&area);
    button.SetTransition(rt::Selectable::Transition::None);
    return button;
}

void BuildTopBar(rt::GameObject& root) {
    rt::RectTransform& t = root.Transform();
    t.SetAnchors({0, 1}, {1, 1});
    t.SetPivot({0.5f, 1});
    t.SetSizeDelta({0, kBarSize.y});
    rt::Image& strip = Picture(Stretched(root, "Bar"), "UI/TopBar/bar");
    strip.SetType(rt::Image::Type::Sliced);
    TopBar& bar = root.AddComponent<TopBar>();

    // Head picture in its gold ring; a tap opens the head pictures.
    rt::GameObject& frame = Pinned(root, "Head", {80, 80}, {8, 6}, 0);
    rt::Button& head = GameButton(frame, "Frame", {80, 80}, {}, "UI/TopBar/head_frame");
    rt::GameObject& picture = Centered(head.GetGameObject(), "Picture", {60, 60});
    rt::Image& headImage = Picture(picture, "Dynamic/Head/tx_0");
    headImage.SetRaycastTarget(false);
    picture.SetSiblingIndex(0);
    OnTap(head, bar, &TopBar::OnClickHead);

    // Name; a tap opens the name screen.
    rt::GameObject& nameArea = Pinned(root, "Name", {230, 34}, {100, 10}, 0);
    OnTap(TapArea(nameArea), bar, &TopBar::OnClickName);
    rt::Text& name = Caption(Stretched(nameArea, "Text"), "", 22, rt::Color::White(),
                             rt::TextAnchor::MiddleLeft, kBodyFont);
    name.SetHorizontalOverflow(rt::HorizontalWrapMode::Overflow);

    // Level: the star with the level, and the progress bar beside it.
    rt::GameObject& progress = Pinned(root, "LevelBar", {170, 22}, {150, 54}, 0);
    Picture(progress, "UI/TopBar/level_bar_bg");
    rt::Image& fill = Picture(Stretched(progress, "Fill"), "UI/TopBar/level_bar_fill");
    fill.SetType(rt::Image::Type::Filled);
    fill.SetFillMethod(rt::Image::FillMethod::Horizontal);
    fill.SetFillAmount(0);
    rt::Slider& slider = progress.AddComponent<rt::Slider>();
    slider.SetInteractable(false);
    slider.SetTransition(rt::Selectable::Transition::None);
    slider.onValueChanged.AddListener([ref = rt::Ref<rt::Image>(&fill)](float value) {
        if (rt::Image* image = ref.Get()) image->SetFillAmount(value);
    });
    rt::GameObject& star = Pinned(root, "Level", {60, 60}, {92, 36}, 0);
    Picture(star, "UI/TopBar/level_star");
    rt::Text& level = Caption(Centered(star, "Text", {50, 26}, {0, -2}), "", 18);
    level.SetResizeTextForBestFit(true);
    level.SetResizeTextMinSize(11);
    level.SetResizeTextMaxSize(18);

    // The counters, each with its "add" button.
    struct CounterArt {
        const char* name;
        const char* icon;
        float left;
        void (TopBar::*add)();
    };
    const std::array<CounterArt, 3> counters{{
        {"Coin", "Dynamic/Icon/icon_coin", 360, &TopBar::OnClickAddCoin},
        {"Chips", "Dynamic/Icon/icon_chips", 610, &TopBar::OnClickAddChips},
        {"Keys", "Dynamic/Icon/icon_keys", 860, &TopBar::OnClickAddKeys},
    }};
    std::array<rt::Text*, 3> amounts{};
    for (size_t i = 0; i < counters.size(); ++i) {
        const CounterArt& art = counters[i];
        rt::GameObject& counter = Pinned(root, art.name, kCounterSize, {art.left, 16}, 0.5f);
        Picture(counter, "UI/TopBar/counter");
        Picture(Centered(counter, "Icon", {51, 51}, {30 - kCounterSize.x / 2, 0}), art.icon)
            .SetRaycastTarget(false);
        rt::Text& amount =
            Caption(Centered(counter, "Amount", kCounterWell, {kCounterWellCentreX, 0}), "0", 26);
        amount.SetHorizontalOverflow(rt::HorizontalWrapMode::Overflow);
        amounts[i] = &amount;
        rt::Button& add =
            GameButton(counter, "Add", {48, 48}, {220 - kCounterSize.x / 2, 0}, "UI/TopBar/add");
        OnTap(add, bar, art.add);
    }

    // Settings or back, at the right edge.
    rt::GameObject& right = Pinned(root, "Right", {72, 72}, {1252, 10}, 1);
    rt::Button& setting = GameButton(right, "Setting", {72, 72}, {}, "UI/TopBar/settings");
    OnTap(setting, bar, &TopBar::OnClickSetting);
    rt::Button& back = GameButton(right, "Back", {72, 72}, {}, "UI/TopBar/back");
    OnTap(back, bar, &TopBar::OnClickBack);

    bar.uiImageHead = rt::Ref<rt::Image>(&headImage);
    bar.uiTextName = rt::Ref<rt::Text>(&name);
    bar.uiSliderExp = rt::Ref<rt::Slider>(&slider);
    bar.uiTextLevel = rt::Ref<rt::Text>(&level);
    bar.uiTextCoin = rt::Ref<rt::Text>(amounts[0]);
    bar.uiTextChips = rt::Ref<rt::Text>(amounts[1]);
    bar.uiTextKeys = rt::Ref<rt::Text>(amounts[2]);
    bar.uiSettingBtn = setting.GetGameObject().Handle();
    bar.uiBackBtn = back.GetGameObject().Handle();
    bar.Init(TopBarType::None);
}

}  // namespace

rt::GameObject& BuildTopBarHolder(rt::GameObject& screen) {
    rt::GameObject& holder = screen.GetScene().CreateObject("TopBarHolder", &screen);
    rt::RectTransform& place = holder.Transform();
    place.SetAnchors({0, 1}, {1, 1});
    place.SetPivot({0.5f, 1});
    place.SetSizeDelta({0, kBarSize.y});
    return holder;
}

void RegisterTopBarTemplate(rt::Templates& templates) {
    templates.Register(SysDefine::PrefabPath_TopBar, "TopBar", BuildTopBar);
}

}  // namespace bingo
