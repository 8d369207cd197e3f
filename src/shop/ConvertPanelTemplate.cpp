// "Prefabs/ConvertPanel": the converter on the dialog card, with two page tabs and, on each
// page, the amount that will remain and the amount that will arrive on either side of the
// arrow, the rate, the slider between its minus and plus buttons, and the change button half
// over the card's lower edge.
#include <string>

#include "record/CurrencyExchange.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/Toggle.h"
#include "runtime/ui/ToggleGroup.h"
#include "shell/startup/UiKit.h"
#include "shop/ConvertPanel.h"
#include "shop/ShopTemplates.h"

namespace bingo {
namespace {

using namespace uikit;
using namespace shop_layout;

// The dialog card "UI/Welcome/panel".
constexpr rt::Vec2 kCard{760, 520};
// Vertical centres on the card, measured down from its top edge.
constexpr float kAmountsY = 270;
constexpr float kSliderY = 384;
constexpr rt::Vec2 kTrack{420, 32};
constexpr rt::Vec2 kWell{236, 64};
constexpr rt::Vec2 kKnob{56, 56};

// Converts a point measured from the card's top left corner, y downwards, to the offset Centered
// takes; x 380 is the middle of the 760 wide card.
rt::Vec2 At(float x, float y) {
    return FromTopLeft(kCard, x, y);
}

// An amount in its well, with the currency's icon at the well's left end.
rt::Text& Amount(rt::GameObject& page, const std::string& name, float centreX, const char* icon) {
    rt::GameObject& well = Centered(page, name, kWell, At(centreX, kAmountsY));
    // The node's name picks the heading: "From" reads "You keep", another name "You get", so
    // renaming the node changes the words. The offset 64 / 2 + 14 = 46 sets the 28 high label edge
    // to edge with the well.
    Caption(Centered(well, "Label", {kWell.x, 28}, {0, kWell.y / 2 + 14}),
            name == "From" ? "You keep" : "You get", 20, Hex(0xe9e0ff),
            rt::TextAnchor::MiddleCenter, kBodyFont);
    rt::Image& back = PictureAtSize(well, "UI/Common/text_well");
    back.SetRaycastTarget(false);
    // The icon's centre is -118 + 34 = -84, so it spans -110 to -58 and ends just before the
    // amount, which starts at 24 - 80 = -56.
    PictureAtSize(Centered(well, "Icon", {52, 52}, {-kWell.x / 2 + 34, 0}), icon)
        .SetRaycastTarget(false);
    return Caption(Centered(well, "Amount", {160, 50}, {24, 0}), "0", 32);
}

// Builds the track first, then the fill, then the knob, so that each is drawn over the one before.
// The two area objects are inset from the track to keep the moving parts within its ends.
rt::Slider& Slider(rt::GameObject& page) {
    rt::GameObject& object = Centered(page, "Slider", kTrack, At(380, kSliderY));
    rt::Slider& slider = object.AddComponent<rt::Slider>();
    rt::Image& track = Picture(Stretched(object, "Background"), "UI/Common/bar_bg");
    track.SetType(rt::Image::Type::Sliced);
    slider.SetTargetGraphic(&track);
    // The fill starts under the knob, so even an empty slider shows a little gold.
    rt::GameObject& area = Stretched(object, "FillArea");
    // On a stretched object the size delta is added to the parent's size, so the area is 420 - 28
    // = 392 wide, 14 in from each end of the track.
    area.Transform().SetSizeDelta({-kKnob.x / 2, 0});
    rt::GameObject& fill = Stretched(area, "Fill");
    // The slider scales the fill's anchors within the area and this width is added on top: 28 at
    // value 0, and 392 + 28 = 420, the whole track, at value 1.
    fill.Transform().SetSizeDelta({kKnob.x / 2, 0});
    rt::Image& gold = Picture(fill, "UI/Common/bar_fill_gold");
    gold.SetType(rt::Image::Type::Sliced);
    gold.SetRaycastTarget(false);
    slider.SetFillRect(&fill.Transform());
    rt::GameObject& handleArea = Stretched(object, "HandleArea");
    // The same inset as the fill area, so the knob's centre and the fill's end travel the same 392
    // and stay together.
    handleArea.Transform().SetSizeDelta({-kKnob.x / 2, 0});
    rt::GameObject& knob = Stretched(handleArea, "Handle");
    // Across the track the knob takes its full width of 56. Vertically it stretches with the
    // track, so only the difference is added: 32 + 24 = 56, which keeps it square.
    knob.Transform().SetSizeDelta({kKnob.x, kKnob.y - kTrack.y});
    PictureAtSize(knob, "UI/Common/slider_knob");
    slider.SetHandleRect(&knob.Transform());
    // Share 0 means no trade is chosen yet. It is set once both rects are assigned, so fill and
    // knob start from the same value.
    slider.SetValueWithoutNotify(0);
    return slider;
}

// Carries a page's controls from Page to BuildConvertPanel. The pointers own nothing, as the
// components belong to the page's objects; Page fills every field, so the caller uses them without
// null checks.
struct PageParts {
    rt::GameObject* page = nullptr;
    rt::Slider* slider = nullptr;
    rt::Text* from = nullptr;
    rt::Text* to = nullptr;
    rt::Button* change = nullptr;
    rt::Button* minus = nullptr;
    rt::Button* plus = nullptr;
};

// Both directions share this layout and differ only in name, icons and rate. No handlers are
// attached here, because only the caller knows which side of the panel a page serves.
PageParts Page(rt::GameObject& content, const std::string& name, const char* fromIcon,
               const char* toIcon, const std::string& rate) {
    rt::GameObject& page = Stretched(content, name);
    PageParts parts;
    parts.page = &page;
    parts.from = &Amount(page, "From", 196, fromIcon);
    PictureAtSize(Centered(page, "Arrow", {100, 70}, At(380, kAmountsY)), "UI/Convert/arrow")
        .SetRaycastTarget(false);
    parts.to = &Amount(page, "To", 564, toIcon);
    Caption(Centered(page, "Rate", {600, 34}, At(380, 326)), rate, 24, Hex(0xffe9a8),
            rt::TextAnchor::MiddleCenter, kBodyFont);
    // Minus and plus sit 262 either side of the middle. Their inner edges are 230 from it and the
    // track ends at 210, so the knob, which overhangs the track by 14, still clears them by 6.
    parts.minus = &Button(page, "Minus", {64, 64}, At(118, kSliderY), "UI/Bet/minus", "", 0);
    parts.slider = &Slider(page);
    parts.plus = &Button(page, "Plus", {64, 64}, At(642, kSliderY), "UI/Bet/plus", "", 0);
    // With its centre at 500 and a height of 86, the button reaches from 457 to 543, which is 23
    // past the card's 520.
    parts.change =
        &Button(page, "Change", {260, 86}, At(380, 500), "UI/Common/button_primary", "", 0);
    OutlinedCaption(parts.change->GetGameObject(), "Convert", {240, 60}, {0, 3}, 34, Hex(0x7a3a00));
    return parts;
}

rt::Toggle& Tab(rt::GameObject& content, const std::string& name, float centreX,
                const std::string& words, rt::ToggleGroup& group) {
    rt::GameObject& tab = Centered(content, name, {220, 72}, At(centreX, 156));
    rt::Image& off = PictureAtSize(tab, "UI/Common/tab_off");
    // The "On" picture is the toggle's check graphic, shown over the off picture only while the
    // tab is selected. The label is added after it, or the selected tab would cover its own words.
    rt::Image& on = PictureAtSize(Stretched(tab, "On"), "UI/Common/tab_on");
    on.SetRaycastTarget(false);
    Caption(Centered(tab, "Label", {200, 50}, {0, 3}), words, 26);
    rt::Toggle& toggle = tab.AddComponent<rt::Toggle>();
    toggle.SetTargetGraphic(&off);
    toggle.SetCheckGraphic(&on);
    toggle.SetGroup(&group);
    return toggle;
}

// Builds the objects first, then hands them to the panel and attaches the handlers. A control left
// out of the assignments would stay on screen while the panel treats it as absent.
void BuildConvertPanel(rt::GameObject& root) {
    root.Transform().StretchToParent();
    rt::CanvasGroup& group = root.AddComponent<rt::CanvasGroup>();
    // Invisible until the panel's OnEnter sets alpha to 1.
    group.SetAlpha(0);
    ConvertPanel& panel = root.AddComponent<ConvertPanel>();
    rt::GameObject& content = Centered(root, "Content", kCard, {0, -20});
    PictureAtSize(content, "UI/Welcome/panel");
    Title(content, "Exchange", {600, 80}, At(380, 62), 46);
    rt::Button& close =
        Button(content, "Close", {70, 70}, At(718, 42), "UI/Welcome/button_close", "", 0);
    Bind(close, panel, &ConvertPanel::OnClosePanel);

    // The group must exist before the tabs, since each joins it while being built; it keeps the
    // two from being on together.
    rt::ToggleGroup& tabs = content.AddComponent<rt::ToggleGroup>();
    rt::Toggle& chipsTab = Tab(content, "ChipsTab", 262, "Chips to coins", tabs);
    rt::Toggle& coinTab = Tab(content, "CoinTab", 498, "Coins to chips", tabs);
    // The converter opens on the chips page. Setting this quietly plays no click; the panel's
    // Start reads the toggle and hides the other page.
    chipsTab.SetIsOnWithoutNotify(true);
    panel.uiToggleChips = rt::Ref<rt::Toggle>(&chipsTab);
    panel.uiToggleCoin = rt::Ref<rt::Toggle>(&coinTab);
    // The handler holds a Ref and looks the panel up on each call, so an event that comes after
    // the panel is gone does nothing.
    chipsTab.onValueChanged.AddListener([ref = rt::Ref<ConvertPanel>(&panel)](bool on) {
        if (ConvertPanel* live = ref.Get()) live->OnToggleChips(on);
    });
    coinTab.onValueChanged.AddListener([ref = rt::Ref<ConvertPanel>(&panel)](bool on) {
        if (ConvertPanel* live = ref.Get()) live->OnToggleCoin(on);
    });

    // The rate lines are made from the exchange's own constants, so the words follow if a rate
    // changes.
    const PageParts chips =
        Page(content, "ChipsPage", "Dynamic/Icon/icon_chips", "Dynamic/Icon/icon_coin",
             "1 chip = " + std::to_string(CurrencyExchange::kCoinsPerChipSold) + " coins");
    const PageParts coins =
        Page(content, "CoinPage", "Dynamic/Icon/icon_coin", "Dynamic/Icon/icon_chips",
             std::to_string(CurrencyExchange::kCoinsPerChipBought) + " coins = 1 chip");
    panel.uiPageChips = chips.page->Handle();
    panel.uiPageCoin = coins.page->Handle();
    panel.uiSliderChips = rt::Ref<rt::Slider>(chips.slider);
    panel.uiSliderCoin = rt::Ref<rt::Slider>(coins.slider);
    panel.uiTextChipsFrom = rt::Ref<rt::Text>(chips.from);
    panel.uiTextChipsTo = rt::Ref<rt::Text>(chips.to);
    panel.uiTextCoinFrom = rt::Ref<rt::Text>(coins.from);
    panel.uiTextCoinTo = rt::Ref<rt::Text>(coins.to);
    panel.uiBtnChipsChange = rt::Ref<rt::Button>(chips.change);
    panel.uiBtnCoinChange = rt::Ref<rt::Button>(coins.change);
    // Each page's buttons go to the methods of its own side; crossing them would move or trade the
    // other currency.
    Bind(*chips.minus, panel, &ConvertPanel::OnClickChipsMinus);
    Bind(*chips.plus, panel, &ConvertPanel::OnClickChipsPlus);
    Bind(*coins.minus, panel, &ConvertPanel::OnClickCoinMinus);
    Bind(*coins.plus, panel, &ConvertPanel::OnClickCoinPlus);
    Bind(*chips.change, panel, &ConvertPanel::OnClickChipsChangeBtn);
    Bind(*coins.change, panel, &ConvertPanel::OnClickCoinChangeBtn);
    // Dragging and the plus and minus buttons both refresh the amounts through these handlers;
    // without them the knob would move while texts and change button kept their old state.
    chips.slider->onValueChanged.AddListener([ref = rt::Ref<ConvertPanel>(&panel)](float v) {
        if (ConvertPanel* live = ref.Get()) live->OnChipsSlideValueChange(v);
    });
    coins.slider->onValueChanged.AddListener([ref = rt::Ref<ConvertPanel>(&panel)](float v) {
        if (ConvertPanel* live = ref.Get()) live->OnCoinSlideValueChange(v);
    });
}

}  // namespace

void RegisterConvertPanelTemplate(rt::Templates& templates) {
    templates.Register("Prefabs/ConvertPanel", "ConvertPanel", BuildConvertPanel);
}

}  // namespace bingo
