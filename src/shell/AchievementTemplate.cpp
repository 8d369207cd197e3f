/*
 * Builds the goals screen in code: a board with one scrolling list per period, two tabs above it
 * and a holder for the top bar. Each list gets eight lines, and each line carries an
 * AchievementItem with its goal id and references to the parts it fills in. Pictures and texts
 * that depend on the goal are left empty here. The AchievementPanel on the root is wired last,
 * when the groups and tabs it switches between exist.
 */
#include "shell/AchievementTemplate.h"

#include <array>
#include <string>

#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/Toggle.h"
#include "runtime/ui/ToggleGroup.h"
#include "shell/AchievementItem.h"
#include "shell/AchievementPanel.h"
#include "shell/TopBarTemplate.h"
#include "shell/startup/UiKit.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

using namespace uikit;

// The goal line picture is 900 x 120; positions below are its own pixels from its top left.
constexpr rt::Vec2 kLineSize{900, 120};
// The line height of 120 plus a gap of 8.
constexpr float kLinePitch = 128;
constexpr int kLines = 8;

// A point of the line picture, from the picture's top left, as a position from its centre.
constexpr rt::Vec2 OnLine(float x, float y) {
    // The y axis flips, as picture pixels count downwards and positions count upwards. The icon's
    // point (66, 60) becomes (66 - 450, 60 - 60) = (-384, 0), near the left end at mid-height.
    return {x - kLineSize.x / 2, kLineSize.y / 2 - y};
}

// A picture the line sets when it fills itself.
rt::Image& Slot(rt::GameObject& object) {
    rt::Image& image = object.AddComponent<rt::Image>();
    // Icons of other proportions are fitted into the box, not stretched to it.
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// Builds one line for goal `id`; the id is what ties the line to its goal, since its texts start
// as empty strings.
void BuildLine(rt::GameObject& parent, int32_t id, rt::Vec2 centre) {
    rt::GameObject& line = Centered(parent, "Goal_" + std::to_string(id), kLineSize, centre);
    Picture(line, "UI/Goals/item");
    AchievementItem& item = line.AddComponent<AchievementItem>();
    item.id = id;

    rt::Image& icon = Slot(Centered(line, "Icon", {90, 90}, OnLine(66, 60)));
    rt::Text& title = Caption(Centered(line, "Title", {430, 40}, OnLine(345, 34)), "", 28,
                              rt::Color::White(), rt::TextAnchor::MiddleLeft);
    rt::Text& info = Caption(Centered(line, "Info", {430, 28}, OnLine(345, 68)), "", 20,
                             Hex(0xe9e0ff), rt::TextAnchor::MiddleLeft, kBodyFont);
    // The bar spans x 130 to 430 and its text 440 to 560, which keeps both within the title's span
    // of 130 to 560. Moving one means checking the other.
    rt::Slider& bar = ProgressBar(Centered(line, "Progress", {300, 22}, OnLine(280, 99)), "",
                                  "UI/Goals/bar_fill");
    rt::Text& progress = Caption(Centered(line, "ProgressText", {120, 30}, OnLine(500, 99)), "", 22,
                                 Hex(0xffe9a8), rt::TextAnchor::MiddleLeft, kBodyFont);

    // The reward well: the currency icon at its left end, the amount beside it.
    rt::GameObject& reward = Centered(line, "Reward", {250, 60}, OnLine(745, 60));
    // Positions inside the well count from its own centre, so OnLine does not apply here.
    rt::Image& rewardIcon = Slot(Centered(reward, "Icon", {64, 64}, {-90, 0}));
    rt::Text& amount = Caption(Centered(reward, "Amount", {170, 50}, {25, 0}), "", 30);
    rt::GameObject& reached = Centered(line, "Reached", {110, 110}, OnLine(745, 60));
    Picture(reached, "UI/Goals/reached");
    // The mark shares its centre with the reward well, so it starts hidden.
    reached.SetActive(false);

    item.uiImageIcon = rt::Ref<rt::Image>(&icon);
    item.uiTextTitle = rt::Ref<rt::Text>(&title);
    item.uiTextInfo = rt::Ref<rt::Text>(&info);
    item.uiSliderProgress = rt::Ref<rt::Slider>(&bar);
    item.uiTextProgress = rt::Ref<rt::Text>(&progress);
    item.uiGmObjReward = reward.Handle();
    item.uiImageRewardIcon = rt::Ref<rt::Image>(&rewardIcon);
    item.uiTextReward = rt::Ref<rt::Text>(&amount);
    item.uiGmObjReached = reached.Handle();
}

// The lines of one period: its seven goals, then the all-goals one.
rt::GameObject& BuildGroup(rt::GameObject& board, const std::string& name, int32_t first,
                           int32_t all) {
    rt::GameObject& content = VerticalList(board, name, {940, 520}, {0, -8}, kLinePitch, kLines);
    for (int i = 0; i < kLines; ++i) {
        // Rows 0 to 6 take first to first + 6; row 7, the last, takes `all`.
        const int32_t id = i + 1 < kLines ? first + i : all;
        BuildLine(content, id, RowCentre(kLinePitch, kLines, i));
    }
    // VerticalList hands back the content that holds the rows; its parent is returned instead, so
    // that switching a group on or off takes the whole list with it.
    return *content.Parent();
}

void BuildAchievementPanel(rt::GameObject& root) {
    root.Transform().StretchToParent();
    root.AddComponent<rt::CanvasGroup>();
    Picture(Stretched(root, "Background"), "UI/Lobby/background");
    AchievementPanel& panel = root.AddComponent<AchievementPanel>();

    rt::GameObject& board = Centered(root, "Board", {1000, 560}, {0, -80});
    Picture(board, "UI/Common/panel_frame").SetType(rt::Image::Type::Sliced);
    rt::GameObject& daily = BuildGroup(board, "DailyGoals", SysDefine::AchievementDailyIndexStart,
                                       SysDefine::AchievementDailyIndexEnd);
    rt::GameObject& weekly =
        BuildGroup(board, "WeeklyGoals", SysDefine::AchievementWeeklyIndexStart,
                   SysDefine::AchievementWeeklyIndexEnd);
    // Both groups sit at the same place on the board, so only one may show; this matches the daily
    // tab switched on below.
    weekly.SetActive(false);

    rt::GameObject& tabs = Centered(root, "Tabs", {460, 72}, {0, 232});
    auto& group = tabs.AddComponent<rt::ToggleGroup>();
    rt::Toggle& dailyTab = Tab(tabs, "Daily", {-118, 0}, "Daily Goals", &group);
    rt::Toggle& weeklyTab = Tab(tabs, "Weekly", {118, 0}, "Weekly Goals", &group);
    // Set without notifying, because the panel's references are not wired yet.
    dailyTab.SetIsOnWithoutNotify(true);

    rt::GameObject& holder = BuildTopBarHolder(root);

    // Every layout field of the panel is set here; a new field needs its line too.
    panel.m_uiTransTopBarAddto = holder.Handle();
    panel.uiToggleDaily = rt::Ref<rt::Toggle>(&dailyTab);
    panel.uiToggleWeekly = rt::Ref<rt::Toggle>(&weeklyTab);
    panel.uiGroupDaily = daily.Handle();
    panel.uiGroupWeekly = weekly.Handle();
}

}  // namespace

void RegisterAchievementTemplate(rt::Templates& templates) {
    templates.Register("Prefabs/AchievementPanel", "AchievementPanel", BuildAchievementPanel);
}

}  // namespace bingo
