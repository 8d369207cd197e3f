// The skin shop: the shop card with a window on a strip of skin lines, two to a column,
// dragged sideways; and the line "Prefabs/SkinShopItem": the mark on a white cell in the
// line's slot, the price in coins, and the four state objects in the button place.
#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/ContentSizeFitter.h"
#include "runtime/ui/GridLayoutGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectMask2D.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Text.h"
#include "shell/startup/UiKit.h"
#include "shop/ShopTemplates.h"
#include "shop/SkinShopItem.h"
#include "shop/SkinShopPanel.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

using namespace uikit;
using namespace shop_layout;

// A line is the picture "UI/SkinShop/item" (220 x 290) at this scale.
constexpr float kLine = 0.82f;
constexpr rt::Vec2 kLinePicture{220, 290};
constexpr rt::Vec2 kLineSize{220 * kLine, 290 * kLine};
constexpr float kLineGap = 14;
// The window on the strip, in the card's coordinates.
constexpr rt::Vec2 kWindowCorner{42, 114};
constexpr rt::Vec2 kWindowSize{1016, 2 * kLineSize.y + kLineGap + 8};

// A point of the line picture, scaled into the line.
constexpr rt::Vec2 OnLine(float x, float y) {
    const rt::Vec2 at = FromTopLeft(kLinePicture, x, y);
    return {at.x * kLine, at.y * kLine};
}

int FontOnLine(int size) {
    return static_cast<int>(static_cast<float>(size) * kLine + 0.5f);
}

rt::GameObject& StateButton(rt::GameObject& line, const std::string& name, const char* picture,
                            const std::string& words, float wordsX) {
    rt::GameObject& state = Centered(line, name, {200 * kLine, 60 * kLine}, OnLine(110, 252));
    PictureAtSize(state, picture);
    Caption(Centered(state, "Label", {150 * kLine, 44 * kLine}, {wordsX * kLine, 4 * kLine}), words,
            FontOnLine(26));
    return state;
}

void BuildSkinShopItem(rt::GameObject& root) {
    root.Transform().SetSizeDelta(kLineSize);
    PictureAtSize(root, "UI/SkinShop/item");
    SkinShopItem& item = root.AddComponent<SkinShopItem>();

    // The slot shows the mark as a daubed cell shows it: on the white cell, at the card's size.
    const float cell = 96 * kLine;
    rt::GameObject& slot = Centered(root, "Cell", {cell, cell}, OnLine(110, 104));
    PictureAtSize(slot, "UI/Game/cell").SetRaycastTarget(false);
    rt::GameObject& mark = Centered(slot, "Skin", {cell * 0.85f, cell * 0.85f});
    rt::Image& icon = mark.AddComponent<rt::Image>();
    icon.SetRaycastTarget(false);
    item.uiImgIcon = rt::Ref<rt::Image>(&icon);

    // The price well has its coin drawn in at the left end.
    rt::GameObject& price = Centered(root, "Price", {130 * kLine, 36 * kLine}, OnLine(125, 204));
    item.uiTextPrice = rt::Ref<rt::Text>(&Caption(price, "", FontOnLine(26)));

    rt::GameObject& buy = StateButton(root, "Buy", "UI/Shop/buy", "Buy", 0);
    Bind(buy.AddComponent<rt::Button>(), item, &SkinShopItem::OnClickBuyBtn);
    rt::GameObject& use = StateButton(root, "Use", "UI/SkinShop/use", "Use", 0);
    Bind(use.AddComponent<rt::Button>(), item, &SkinShopItem::OnClickActiveBtn);
    // The ribbons carry their mark on the left; their words sit right of it.
    rt::GameObject& selected = StateButton(root, "Selected", "UI/SkinShop/selected", "In use", 14);
    rt::GameObject& find = StateButton(root, "Find", "UI/SkinShop/find", "In rounds", 14);
    item.uiGmObj_buy = buy.Handle();
    item.uiGmObj_active = use.Handle();
    item.uiGmObj_selected = selected.Handle();
    item.uiGmObj_findInGame = find.Handle();
}

void BuildSkinShopPanel(rt::GameObject& root) {
    root.Transform().StretchToParent();
    root.AddComponent<rt::CanvasGroup>();
    SkinShopPanel& panel = root.AddComponent<SkinShopPanel>();
    rt::GameObject& content = ShopCard(root, "Daub skins", panel);

    rt::GameObject& window = Centered(content, "Window", kWindowSize,
                                      FromTopLeft(kPanelSize, kWindowCorner.x + kWindowSize.x / 2,
                                                  kWindowCorner.y + kWindowSize.y / 2));
    // Nearly clear, so that a drag anywhere in the window moves the strip.
    Fill(window, rt::Color{0, 0, 0, 0.01f});
    window.AddComponent<rt::RectMask2D>();
    rt::ScrollRect& scroll = window.AddComponent<rt::ScrollRect>();
    scroll.SetVertical(false);
    scroll.SetMovementType(rt::ScrollRect::MovementType::Elastic);

    rt::GameObject& strip = Stretched(window, "Items");
    rt::RectTransform& stripRect = strip.Transform();
    stripRect.SetAnchors({0, 0}, {0, 1});
    stripRect.SetPivot({0, 0.5f});
    stripRect.SetSizeDelta({0, 0});
    stripRect.SetAnchoredPosition({0, 0});
    rt::GridLayoutGroup& grid = strip.AddComponent<rt::GridLayoutGroup>();
    grid.SetCellSize(kLineSize);
    grid.SetSpacing({kLineGap, kLineGap});
    grid.SetStartAxis(rt::GridLayoutGroup::Axis::Vertical);
    grid.SetConstraint(rt::GridLayoutGroup::Constraint::FixedRowCount);
    grid.SetConstraintCount(2);
    grid.SetPadding({8, 8, 4, 4});
    grid.SetChildAlignment(rt::TextAnchor::MiddleLeft);
    strip.AddComponent<rt::ContentSizeFitter>().SetHorizontalFit(
        rt::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&stripRect);
    panel.uiTransAddto = strip.Handle();
}

}  // namespace

void RegisterSkinShopTemplates(rt::Templates& templates) {
    templates.Register("Prefabs/SkinShopPanel", "SkinShopPanel", BuildSkinShopPanel);
    templates.Register(SysDefine::PrefabPath_SkinShopItem, "SkinShopItem", BuildSkinShopItem);
}

}  // namespace bingo
