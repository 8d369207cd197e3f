/*
 * Builds the object trees of the ranking panel and of a single tier line, and registers both
 * builders under their template paths. Each builder adds the screen's component to the root and
 * stores handles or references to the children in that component's public fields, which is how the
 * component reaches its parts. Positions on a tier line are given in pixels of its picture and
 * converted by one helper; the panel's column heads go through the same helper, so heads and
 * values line up. The season number is the common index of names, containers, groups and tabs.
 */
#include "shell/RankingTemplate.h"

#include <array>

#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Toggle.h"
#include "runtime/ui/ToggleGroup.h"
#include "shell/RankingItem.h"
#include "shell/RankingPanel.h"
#include "shell/TopBarTemplate.h"
#include "shell/startup/UiKit.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

using namespace uikit;

// The tier line picture is 1000 x 90; its wells are 52 high from y 16.
constexpr rt::Vec2 kRowSize{1000, 90};
// Middle of the wells, counted down from the picture's top: 16 + 52 / 2 = 42.
constexpr float kWellY = 16 + 26;
// Turns a pixel of the row picture, counted from the top left with y down, into an offset from the
// centre with y up: (80, 42) becomes (80 - 500, 45 - 42) = (-420, 3).
constexpr rt::Vec2 OnRow(float x, float y) {
    return {x - kRowSize.x / 2, kRowSize.y / 2 - y};
}

// left and right are the well's edges in picture pixels. The box takes the well's full width and
// its centre, so 20 and 140 give a box 120 wide at x -420. The text starts out empty.
rt::Text& WellText(rt::GameObject& row, const char* name, float left, float right, int size,
                   rt::Color color = rt::Color::White()) {
    return Caption(Centered(row, name, {right - left, 48}, OnRow((left + right) / 2, kWellY)), "",
                   size, color);
}

void BuildRankingItem(rt::GameObject& root) {
    root.Transform().SetSizeDelta(kRowSize);
    Picture(root, "UI/Rankings/row").SetRaycastTarget(false);
    RankingItem& item = root.AddComponent<RankingItem>();
    constexpr std::array<const char*, 3> kMedals{"Medal_1", "Medal_2", "Medal_3"};
    // Addresses of the component's fields in the same order as kMedals, so the loop can pair each
    // medal with its field by index.
    std::array<rt::ObjectHandle*, 3> medals{&item.uiGmObjFirst, &item.uiGmObjSecond,
                                            &item.uiGmObjThird};
    for (size_t i = 0; i < kMedals.size(); ++i) {
        // The three medals share one spot, the middle of the Range well at (20 + 140) / 2 = 80,
        // and start inactive, so a new line shows none of them.
        rt::GameObject& medal = Centered(root, kMedals[i], {80, 80}, OnRow(80, 42));
        Picture(medal, "UI/Rankings/medal_" + std::to_string(i + 1)).SetRaycastTarget(false);
        medal.SetActive(false);
        *medals[i] = medal.Handle();
    }
    item.uiTextRange = rt::Ref<rt::Text>(&WellText(root, "Range", 20, 140, 30));
    item.uiTextName = rt::Ref<rt::Text>(&WellText(root, "Name", 150, 390, 26, Hex(0xe9e0ff)));
    item.uiTextExperience =
        rt::Ref<rt::Text>(&WellText(root, "Experience", 400, 570, 26, Hex(0xe9e0ff)));
    // The coin and the chip are drawn at the left ends of their wells.
    item.uiTextAwardCoin = rt::Ref<rt::Text>(&WellText(root, "Coins", 620, 780, 28));
    item.uiTextAwardChips = rt::Ref<rt::Text>(&WellText(root, "Chips", 830, 980, 28));
}

// Indexed by season. The length follows kSeasons, so a season added there without a name here
// would leave a null pointer, which the panel builder would turn into a std::string.
constexpr std::array<const char*, RankingPanel::kSeasons> kSeasonNames{"Daily", "Weekly",
                                                                       "Monthly"};

void BuildRankingPanel(rt::GameObject& root) {
    root.Transform().StretchToParent();
    root.AddComponent<rt::CanvasGroup>();
    Picture(Stretched(root, "Background"), "UI/Lobby/background");
    RankingPanel& panel = root.AddComponent<RankingPanel>();

    rt::GameObject& board = Centered(root, "Board", {1060, 560}, {0, -80});
    Picture(board, "UI/Common/panel_frame").SetType(rt::Image::Type::Sliced);
    // Column heads over the wells of the tier lines.
    rt::GameObject& heads = Centered(board, "Heads", kRowSize, {0, 236});
    // Edges in row picture pixels, to be kept in step with the wells in BuildRankingItem. Coins
    // and Chips start 30 before their values (590 against 620, 800 against 830), so these heads
    // are centred over icon and number together.
    struct Head {
        const char* word;
        float left, right;
    };
    constexpr Head kHeads[] = {{"Rank", 20, 140},
                               {"Player", 150, 390},
                               {"Experience", 400, 570},
                               {"Coins", 590, 780},
                               {"Chips", 800, 980}};
    for (const Head& head : kHeads) {
        Caption(Centered(heads, head.word, {head.right - head.left, 36},
                         OnRow((head.left + head.right) / 2, 45)),
                head.word, 24, Hex(0xffe9a8), rt::TextAnchor::MiddleCenter, kBodyFont);
    }
    for (int season = 0; season < RankingPanel::kSeasons; ++season) {
        const auto slot = static_cast<size_t>(season);
        // The lines are made on the first show, one per tier of the season's table.
        rt::GameObject& content = VerticalList(board, std::string(kSeasonNames[slot]) + "Ranking",
                                               {1010, 470}, {0, -30}, RankingPanel::kRowPitch, 0);
        panel.uiContainers[slot] = content.Handle();
        // The content's parent is kept as the group and is what gets switched here, so the list
        // goes on and off as a whole while the content is kept separately for the lines.
        panel.uiGroups[slot] = content.Parent()->Handle();
        content.Parent()->SetActive(season == 0);
    }

    rt::GameObject& tabs = Centered(root, "Tabs", {680, 72}, {-226, 236});
    auto& group = tabs.AddComponent<rt::ToggleGroup>();
    for (int season = 0; season < RankingPanel::kSeasons; ++season) {
        const auto slot = static_cast<size_t>(season);
        // The tabs sit at x -226, 0 and 226 within the bar, and share one toggle group.
        rt::Toggle& tab =
            Tab(tabs, kSeasonNames[slot], {-226.0f + 226.0f * static_cast<float>(season), 0},
                kSeasonNames[slot], &group);
        // Has to name the same season as the list left active above, season 0. No listener is
        // told, so building the panel triggers no season change.
        tab.SetIsOnWithoutNotify(season == 0);
        panel.uiToggles[slot] = rt::Ref<rt::Toggle>(&tab);
    }

    // The season's time left: the clock on the plate's left, the words in its well.
    rt::GameObject& timer = Centered(root, "Timer", {360, 70}, {440, 236});
    Picture(timer, "UI/Rankings/timer").SetRaycastTarget(false);
    // The text box spans -106 to 156 on a plate that spans -180 to 180, which leaves 74 on the
    // left for the clock.
    panel.uiTextResetInfo =
        rt::Ref<rt::Text>(&Caption(Centered(timer, "ResetInfo", {262, 42}, {25, 0}), "", 26));

    rt::GameObject& holder = BuildTopBarHolder(root);
    panel.m_uiTransTopBarAddto = holder.Handle();
}

}  // namespace

// The first argument is the path the template is loaded by, the second the name of its root
// object.
void RegisterRankingTemplates(rt::Templates& templates) {
    templates.Register("Prefabs/RankingPanel", "RankingPanel", BuildRankingPanel);
    templates.Register(SysDefine::PrefabPath_RankingItem, "RankingItem", BuildRankingItem);
}

}  // namespace bingo
