// The goals, the free bonus and the golden egg as the scripted state dump shows them.
#pragma once

#include <nlohmann/json.hpp>

namespace bingo {

class GoalsDump {
  public:
    // {"daily": [{"id", "progress", "aim", "paid"} ... 801..808], "weekly": [... 701..708],
    //  "dailyEnds", "weeklyEnds": the period's end as "YYYY-DDD" (day of the year)}
    static nlohmann::json Goals();
    // {"next": the stored moment or null, "secondsLeft", "available"}
    static nlohmann::json FreeBonus();
    // {"coin", "chips"}: what the pot holds.
    static nlohmann::json GoldenEgg();
};

}  // namespace bingo
