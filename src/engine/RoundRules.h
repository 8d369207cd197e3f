// The rules of what a round pays, written once: the cell views, the round screen and the
// simulator all call these, so a played round and a simulated one pay alike.
#pragma once

#include <cstdint>

#include "engine/Cell.h"
#include "tables/ObjectType.h"

namespace bingo {

class CashAsset;
class GameManager;
class RecordManager;

class RoundRules {
  public:
    // A right daub of the cell on that card: marks it daubed, pays what lies on it and counts
    // the daub for the goals. The bingo check that follows a daub is the caller's.
    static void RightDaub(GameManager& round, CashAsset& wallet, int32_t cardIndex, Cell& cell);
    // The same daub without the cell's own experience, which the caller pays for all its daubs
    // at once with PayDaubsExperience: a round that no screen shows (the simulator) need not
    // announce the round's experience on every daub.
    static void RightDaubOwingExperience(GameManager& round, CashAsset& wallet, int32_t cardIndex,
                                         Cell& cell);
    // The experience of that many daubs: one for every cell.
    static void PayDaubsExperience(GameManager& round, int32_t daubs);
    // Chips a card's bingos pay at the bet: four bingos count as three unless mega is
    // unlocked.
    static int32_t BingoChips(int32_t bingoCount, bool unlockMega, int32_t betPerCard);
    // Adds every card's bingo chips to the round's chips, as the round's end does.
    static void PayBingos(GameManager& round);
    // A round screen opened: one more round on the record's count of rounds begun (it wraps
    // to 0 at 100; the planner's special first and second rounds read it) and, on a jackpot
    // stage, one more jackpot round for the day's and the week's goals.
    static void CountRoundEntered(const GameManager& round, RecordManager& record);

  private:
    // What a daub pays beyond its experience, and the daub counted for the goals.
    static void PayObjectAndCount(GameManager& round, CashAsset& wallet, int32_t cardIndex,
                                  Cell& cell);
    // The award of the kind a daubed cell holds, into the round (and the golden egg).
    static void PayObject(GameManager& round, CashAsset& wallet, int32_t cardIndex, Cell& cell);
};

}  // namespace bingo
