// The player's wallet: the three currencies, the avatar, the per-stage puzzle and jackpot state,
// the golden egg and the fourteen goal counters of the current day and week. The currency
// setters and a changed avatar announce themselves on the "CashAsset" message channel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "record/OrderLedger.h"

namespace bingo {

class CashAsset {
  public:
    // A blank record: 12-element arrays, zero numbers, null puzzle strings, false flags.
    CashAsset();

    uint64_t Coin() const { return m_uiCoin; }
    uint64_t Chips() const { return m_uiChips; }
    uint64_t Keys() const { return m_uiKeys; }
    // Stores the balance and always sends its change message with the new value as text.
    void SetCoin(uint64_t value);
    void SetChips(uint64_t value);
    void SetKeys(uint64_t value);

    // The most a balance can hold, far above anything play can reach (and exact as a double).
    static constexpr uint64_t kMaxBalance = 1'000'000'000'000'000;

    // Adds num to the balance through the setter, stopping at kMaxBalance instead of wrapping.
    void AddCoin(uint64_t num);
    void AddChips(uint64_t num);
    void AddKeys(uint64_t num);

    // Spends num when the balance covers it (through the setter); false and silent otherwise.
    bool TryUseCoin(uint64_t num);
    bool TryUseChips(uint64_t num);
    bool TryUseKeys(uint64_t num);

    int32_t HeadIndex() const { return m_iHeadIndex; }
    // Stores a different index and announces it; the same index does nothing.
    void SetHeadIndex(int32_t value);
    int32_t CustomHeadNum() const { return m_iCustomHeadNum; }
    void SetCustomHeadNum(int32_t value) { m_iCustomHeadNum = value; }

    // The pieces collected on the stage at position index, or "" outside the array.
    std::string GetPuzzleCardData(size_t index) const;

    int32_t GoldenEggCoin() const { return goldenEggCoin_; }
    void SetGoldenEggCoin(int32_t value) { goldenEggCoin_ = value; }
    int32_t GoldenEggChips() const { return goldenEggChips_; }
    void SetGoldenEggChips(int32_t value) { goldenEggChips_ = value; }

    // Daily goal counters.
    int32_t Today_PlayRoundsOfBingo() const { return today_.playRoundsOfBingo; }
    void SetToday_PlayRoundsOfBingo(int32_t v) { today_.playRoundsOfBingo = v; }
    int32_t Today_DaubTiles() const { return today_.daubTiles; }
    void SetToday_DaubTiles(int32_t v) { today_.daubTiles = v; }
    int32_t Today_UsePowerups() const { return today_.usePowerups; }
    void SetToday_UsePowerups(int32_t v) { today_.usePowerups = v; }
    int32_t Today_PlayRoundsOfJackpotStages() const { return today_.playRoundsOfJackpotStages; }
    void SetToday_PlayRoundsOfJackpotStages(int32_t v) { today_.playRoundsOfJackpotStages = v; }
    int32_t Today_GetSingleBingos() const { return today_.getSingleBingos; }
    void SetToday_GetSingleBingos(int32_t v) { today_.getSingleBingos = v; }
    int32_t Today_GetDoubleBingos() const { return today_.getDoubleBingos; }
    void SetToday_GetDoubleBingos(int32_t v) { today_.getDoubleBingos = v; }
    int32_t Today_GetTripleBingos() const { return today_.getTripleBingos; }
    void SetToday_GetTripleBingos(int32_t v) { today_.getTripleBingos = v; }

    // Weekly goal counters.
    int32_t Week_PlayRoundsOfBingo() const { return week_.playRoundsOfBingo; }
    void SetWeek_PlayRoundsOfBingo(int32_t v) { week_.playRoundsOfBingo = v; }
    int32_t Week_DaubTiles() const { return week_.daubTiles; }
    void SetWeek_DaubTiles(int32_t v) { week_.daubTiles = v; }
    int32_t Week_UsePowerups() const { return week_.usePowerups; }
    void SetWeek_UsePowerups(int32_t v) { week_.usePowerups = v; }
    int32_t Week_PlayRoundsOfJackpotStages() const { return week_.playRoundsOfJackpotStages; }
    void SetWeek_PlayRoundsOfJackpotStages(int32_t v) { week_.playRoundsOfJackpotStages = v; }
    int32_t Week_GetSingleBingos() const { return week_.getSingleBingos; }
    void SetWeek_GetSingleBingos(int32_t v) { week_.getSingleBingos = v; }
    int32_t Week_GetDoubleBingos() const { return week_.getDoubleBingos; }
    void SetWeek_GetDoubleBingos(int32_t v) { week_.getDoubleBingos = v; }
    int32_t Week_GetTripleBingos() const { return week_.getTripleBingos; }
    void SetWeek_GetTripleBingos(int32_t v) { week_.getTripleBingos = v; }

    // Refills the golden egg with its default coins and chips.
    void ResetGoldenEgg();
    // Zeroes the seven daily counters.
    void ResetDailyTask();
    // Zeroes the seven weekly counters.
    void ResetWeeklyTask();
    // Turns the record into a new player's wallet (three currency messages; CustomHeadNum kept).
    void Reset();

    // Per stage (element = stage number - 1): collected pieces, newest first ("" or null: none).
    std::vector<std::optional<std::string>> PuzzleCardData;
    // Per stage: the completion award has been queued.
    std::vector<bool> PuzzleCardAwardYet;
    // Per stage: the jackpot's current value in chips.
    std::vector<uint64_t> jackpotCurrentAward;
    // Per stage: whole seconds left before the jackpot falls back to its base.
    std::vector<uint64_t> jackpotCountDownCounter;
    // Paid one-off store items not yet applied by their screen, by product id (kept with the
    // wallet so that crediting and applying each land in one save).
    std::map<std::string, int32_t> OwedPurchases;
    // The store orders credited into this wallet (a currency pack or an owed item), each
    // written in the save of its credit, so that an order delivered again is only acknowledged.
    OrderLedger CreditedOrders;

    // The level ladder as it was when the wallet was last written (0: a save file from before
    // the ladder was kept with the wallet). The record keeps the live values and writes them
    // here with every save, so an award and the level it belongs to reach the disk together.
    int32_t Level = 0;
    int32_t UpgradeProcess = 0;

    // A goal period as it stood at the last save: its last day and the goals paid in it. The
    // record keeps the live values and writes them here with every save, so a paid goal and
    // its mark, or a reset and its zeroed counters, reach the disk in one write. EndYear 0: not
    // kept (a new wallet, or a save file from before the marks were kept).
    struct GoalPeriod {
        int32_t EndDayOfYear = 0;
        int32_t EndYear = 0;
        // The seven goals of the period in id order (801..807, 701..707), and the all-goals one.
        std::vector<bool> Paid;
        bool AllPaid = false;
        bool operator==(const GoalPeriod&) const = default;
    };
    GoalPeriod DailyGoals;
    GoalPeriod WeeklyGoals;
    // When the next free bonus can be collected (round-trip date text), kept with the chips it
    // pays so that a collect is one write; empty when not kept.
    std::string FreeBonusNext;
    // When the wait for it began (the last collect, round-trip date text): a wait shortened
    // while the clock was set back is whole again once the clock is past its start. Empty when
    // not kept.
    std::string FreeBonusSince;
    // Members of the save file that this game does not know (a newer one wrote them), each as
    // its name and compact JSON text, in the file's order: written back as they came, so an
    // older game never takes from a newer one what it cannot read.
    std::vector<std::pair<std::string, std::string>> UnknownMembers;

    bool operator==(const CashAsset&) const = default;

  protected:
    uint64_t m_uiCoin = 0;
    uint64_t m_uiChips = 0;
    uint64_t m_uiKeys = 0;
    int32_t m_iHeadIndex = 0;
    int32_t m_iCustomHeadNum = 0;

  private:
    struct GoalCounters {
        int32_t playRoundsOfBingo = 0;
        int32_t daubTiles = 0;
        int32_t usePowerups = 0;
        int32_t playRoundsOfJackpotStages = 0;
        int32_t getSingleBingos = 0;
        int32_t getDoubleBingos = 0;
        int32_t getTripleBingos = 0;
        bool operator==(const GoalCounters&) const = default;
    };

    int32_t goldenEggCoin_ = 0;
    int32_t goldenEggChips_ = 0;
    GoalCounters today_;
    GoalCounters week_;

    // The save-file reader fills a record member by member without change messages.
    friend class CashAssetJson;
};

}  // namespace bingo
