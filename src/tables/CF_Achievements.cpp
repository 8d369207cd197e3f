/*
 * Holds the table of daily and weekly goals, with their texts, icon, reward and target number, and
 * looks them up by id. Init builds the rows in a local array and copies them into a map keyed by
 * id, so it has to run before GetEntryPtr can find anything. Each entry carries its reward as a
 * vector, from which RewardAmount takes the whole amount.
 */
#include "tables/CF_Achievements.h"

#include <cmath>
#include <utility>

namespace bingo {

// The rows in Init fill these parameters by position. Four neighbouring ones are strings, so two
// swapped texts would still compile.
CF_Achievements::DataEntry::DataEntry(int32_t id, std::string title, std::string info1,
                                      std::string info2, std::string iconName, rt::Vec2 reward,
                                      int32_t aimNumber)
    : _iID(id),
      _Title(std::move(title)),
      _Info1(std::move(info1)),
      _Info2(std::move(info2)),
      _IconName(std::move(iconName)),
      _Reward(reward),
      _AimNumber(aimNumber) {}

// The amount is the y part, rounded to the nearest whole number: {1, 12} gives 12. Zero and below
// give 0, because a negative value turned unsigned would become a huge reward.
uint64_t CF_Achievements::DataEntry::RewardAmount() const {
    return _Reward.y > 0 ? static_cast<uint64_t>(std::llround(_Reward.y)) : 0;
}

void CF_Achievements::Init() {
    using E = DataEntry;
    // In these pairs x tells the kind of reward, 0 for coins and 1 for chips, and y is the amount.
    constexpr rt::Vec2 coins300{0, 300}, coins500{0, 500}, coins600{0, 600}, coins750{0, 750},
        coins1000{0, 1000}, coins1500{0, 1500};
    constexpr rt::Vec2 chips3{1, 3}, chips5{1, 5}, chips6{1, 6}, chips12{1, 12}, chips24{1, 24};
    // The texts put the target in plain decimal between fixed pieces.
    auto between = [](const char* before, int32_t aim, const char* after) {
        // The number becomes a std::string first, which is what lets the plain character pieces be
        // joined with +.
        return before + std::to_string(aim) + after;
    };
    // The target stands in each row up to three times: in both texts and as the last value, so a
    // change must touch them all. Ids 801 to 808 are the daily goals and 701 to 708 the weekly
    // ones. The last goal of each group has the target 7, the number of other goals in its group.
    const E rows[] = {
        {801, "All good things", between("Play ", 6, " rounds of bingo (any stage)"),
         between("You have played ", 6, " rounds of bingo today! "), "taskIcon_1", coins300, 6},
        {802, "On the board", between("Daub ", 120, " tiles(any stage)"),
         between("You have daubed ", 120, " tiles today!"), "taskIcon_2", coins300, 120},
        {803, "Powerup professional", between("Use ", 5, " Powerups(any stage)"),
         between("You have used ", 5, " powerups today!"), "taskIcon_3", coins500, 5},
        {804, "VIP Jackpot", between("Play ", 6, " rounds of any Jackpot stages"),
         between("You have played ", 6, " jackpot rounds today!"), "taskIcon_4", coins500, 6},
        {805, "Bingo Master", between("Get ", 12, " Single Bingos(any stage)"),
         between("You have got ", 12, " Single Bingos today!"), "taskIcon_5", chips3, 12},
        {806, "Doubling bingo up!", between("Get ", 6, " Double Bingos(any stage)"),
         between("You have got ", 6, " Double Bingos today!"), "taskIcon_6", chips6, 6},
        {807, "Bingo Medals", between("Get ", 3, " triple bingo(any stage)"),
         between("You have got ", 3, " triple bingo today!"), "taskIcon_7", coins750, 3},
        {808, "Daily Goals", "Complete all daily goals ", "You have completed all daily goals!",
         "taskIcon_8", chips5, 7},
        {701, "Bingo rounds things", between("Play ", 100, " rounds of bingo (any stage)"),
         between("You have played ", 100, " rounds of bingo this week!"), "taskIcon_1", coins500,
         100},
        {702, "On the daub board", between("Daub ", 1200, " tiles(any stage)"),
         between("You have daubed ", 1200, " tiles this week!"), "taskIcon_2", coins600, 1200},
        {703, "Powerup professional", between("Use ", 100, " Powerups(any stage)"),
         between("You have used ", 100, " powerups this week!"), "taskIcon_3", coins1000, 100},
        {704, "Jackpot Rounds", between("Play ", 1500, " rounds of any Jackpot stages"),
         between("You have played ", 1500, " jackpot rounds this week!"), "taskIcon_4", coins1500,
         1500},
        {705, "Bingo Master", between("Get ", 60, " Single Bingos(any stage)"),
         between("You have got ", 60, " Single Bingos this week!"), "taskIcon_5", coins750, 60},
        {706, "Doubling bingo up!", between("Get ", 12, " Double Bingos(any stage)"),
         between("You have got ", 12, " Double Bingos this week!"), "taskIcon_6", chips6, 12},
        {707, "Triple Bingos!", between("Get ", 12, " Triple Bingos(any stage)"),
         between("You have got ", 12, " Triple Bingos this week!"), "taskIcon_7", chips12, 12},
        {708, "Weekly Goals", "Complete all weekly goals", "You have completed all weekly goals!",
         "taskIcon_8", chips24, 7},
    };
    // Emptying the table first lets Init run again without old rows staying, but it invalidates
    // pointers handed out earlier by GetEntryPtr.
    m_kDataEntryTable.clear();
    for (const E& row : rows) m_kDataEntryTable.emplace(row.iID(), row);
}

// Returns a pointer into the table itself, not a copy, or null for an id without a row, such as
// 709; callers must check it.
const CF_Achievements::DataEntry* CF_Achievements::GetEntryPtr(int32_t iID) const {
    const auto found = m_kDataEntryTable.find(iID);
    return found == m_kDataEntryTable.end() ? nullptr : &found->second;
}

}  // namespace bingo
