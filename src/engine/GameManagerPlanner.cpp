// The planned draw of an ordinary round: which cards win and how many lines, the layout of
// every card so that the chosen lines can be completed and every other line stays blocked,
// and the 29 balls that do it. The share of winning cards is steered over the player's whole
// history towards _oddAim; three- and four-bingo cards come from two fixed schedules.
#include <algorithm>
#include <bit>
#include <bitset>
#include <cmath>

#include "common/EngineLog.h"
#include "engine/ColumnNumbers.h"
#include "engine/GameManager.h"
#include "engine/ShortPile.h"
#include "record/RecordManager.h"
#include "record/UT_HelperRules.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"
#include "tables/RandTools.h"

namespace bingo {
namespace {

constexpr int32_t kChannels = 5;
constexpr int32_t kCentre = 12;
constexpr uint32_t kEveryPosition = (1u << PositionMap::kPositions) - 1;
constexpr int32_t kHitCardsRestartAbove = 60000;
constexpr float kOneCardAim = 0.4f;
constexpr float kManyCardsAim = 0.29f;
constexpr float kDebtTolerance = 0.0001f;
// A selected card's percent draw below 10 gives two lines, below 74 one, otherwise none.
constexpr int32_t kTwoBingoPercent = 10;
constexpr int32_t kOneBingoPercent = 74;

constexpr LineList MakeEveryLine() {
    LineList lines;
    for (int32_t line = 0; line < BingoLines::kCount; ++line) lines.push_back(line);
    return lines;
}
// The 13 lines in their order.
constexpr LineList kEveryLine = MakeEveryLine();

// Each line's cells in its own order, filled up to five with a position no mask holds: the
// blocking pick reads them without a loop of varying length.
constexpr int32_t kNoPosition = 31;
constexpr std::array<std::array<int32_t, 5>, BingoLines::kCount> MakeBlockingOrder() {
    std::array<std::array<int32_t, 5>, BingoLines::kCount> order{};
    for (int32_t line = 0; line < BingoLines::kCount; ++line) {
        auto& cells = order[static_cast<size_t>(line)];
        cells.fill(kNoPosition);
        const LinePositions& positions = BingoLines::PositionsOf(line);
        for (size_t i = 0; i < positions.size(); ++i) cells[i] = positions[i];
    }
    return order;
}
constexpr std::array<std::array<int32_t, 5>, BingoLines::kCount> kBlockingOrder =
    MakeBlockingOrder();

// For the five cells of a line as bits (bit i for its i-th cell): how many are set, and which
// cell is the n-th of them.
struct FiveCells {
    std::array<uint8_t, 32> count{};
    std::array<std::array<uint8_t, 5>, 32> nth{};
};
constexpr FiveCells MakeFiveCells() {
    FiveCells cells;
    for (uint32_t bits = 0; bits < 32; ++bits) {
        uint8_t n = 0;
        for (uint8_t cell = 0; cell < 5; ++cell) {
            if ((bits & (1u << cell)) != 0) cells.nth[bits][n++] = cell;
        }
        cells.count[bits] = n;
    }
    return cells;
}
constexpr FiveCells kFiveCells = MakeFiveCells();

// The positions of each channel (p mod 5 = channel) as bits.
constexpr uint32_t kPositionsOfChannel0 = 0x108421u;

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The ball number's bit in a set of two words (numbers below 128).
struct SeenNumbers {
    std::array<uint64_t, 2> words{};
    // Marks the number; whether it was new.
    bool Mark(int32_t number) {
        const auto value = static_cast<uint32_t>(number);
        uint64_t& word = words[(value >> 6) & 1u];
        const uint64_t bit = uint64_t{1} << (value & 63u);
        const bool fresh = (word & bit) == 0;
        word |= bit;
        return fresh;
    }
};

// The lists' numbers in channel order, 0 skipped and later repetitions dropped, into all;
// returns how many there were before the repetitions were dropped.
size_t FlattenDistinct(const ChannelBall& balls, std::vector<int32_t>& all) {
    all.resize(static_cast<size_t>(balls.TotalCount()));
    SeenNumbers seen;
    size_t nonZero = 0;
    size_t kept = 0;
    for (int32_t channel = 0; channel < kChannels; ++channel) {
        for (int32_t value : balls.GetBallList(channel)) {
            all[kept] = value;
            const bool counted = value != 0;
            nonZero += counted ? 1 : 0;
            kept += counted && seen.Mark(value) ? 1 : 0;
        }
    }
    all.resize(kept);
    return nonZero;
}

// Drops later repetitions of the ball numbers, keeping the order.
void RemoveRepetitions(std::vector<int32_t>& list) {
    // One bit per ball number (all below 128); each number is kept or dropped without a branch.
    std::array<uint64_t, 2> seen{};
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto value = static_cast<uint32_t>(list[i]);
        uint64_t& word = seen[(value >> 6) & 1u];
        const uint64_t bit = uint64_t{1} << (value & 63u);
        list[kept] = list[i];
        kept += (word & bit) == 0 ? 1 : 0;
        word |= bit;
    }
    list.resize(kept);
}

// One bit per number of each column: bit k of channel c for the number 15 x c + 1 + k.
using ColumnBits = std::array<uint32_t, kChannels>;

// Marks the numbers of the lists that are of their channel's column. A number of another
// column (which the planner never makes) cannot be one of a column's numbers, the only ones
// the set is asked about.
void MarkSeen(ColumnBits& seen, const ChannelBall& balls) {
    for (int32_t channel = 0; channel < kChannels; ++channel) {
        uint32_t column = seen[static_cast<size_t>(channel)];
        for (int32_t number : balls.GetBallList(channel)) {
            const auto bit = static_cast<uint32_t>(number - FirstNumberOfColumn(channel));
            column |= (bit < 15 ? 1u : 0u) << (bit & 15u);
        }
        seen[static_cast<size_t>(channel)] = column;
    }
}

// Appends, card after card, the numbers of the channel's column that a card does not hold
// and that are not in the set yet, each in ascending order: the cards' off-card lists joined
// without repetitions and without the set's numbers.
void AddOffCardNumbers(ChannelBall::BallList& target, const std::vector<CardData>& cards,
                       int32_t channel, uint32_t& column) {
    for (const CardData& data : cards) {
        const uint32_t fresh = data.NumbersNotOnCard(channel) & ~column;
        target.AppendBits(fresh, FirstNumberOfColumn(channel));
        column |= fresh;
    }
}

// How many numbers the cards' off-card lists hold together, repetitions removed, before and
// after the numbers of the set leave them: the lengths the step lines report.
std::pair<int32_t, int32_t> OffCardLengths(const std::vector<CardData>& cards,
                                           const ColumnBits& set) {
    std::pair<int32_t, int32_t> lengths{0, 0};
    for (int32_t channel = 0; channel < kChannels; ++channel) {
        uint32_t all = 0;
        for (const CardData& data : cards) all |= data.NumbersNotOnCard(channel);
        lengths.first += std::popcount(all);
        lengths.second += std::popcount(all & ~set[static_cast<size_t>(channel)]);
    }
    return lengths;
}

// The pool's numbers per channel, drawn from while its lists stay as they are.
using PoolPiles = std::array<ShortPile<int32_t>, kChannels>;

// The piles of a fresh pool: each column's 15 numbers, ascending.
PoolPiles FreshPoolPiles() {
    return {ShortPile<int32_t>(kColumnNumbers[0]), ShortPile<int32_t>(kColumnNumbers[1]),
            ShortPile<int32_t>(kColumnNumbers[2]), ShortPile<int32_t>(kColumnNumbers[3]),
            ShortPile<int32_t>(kColumnNumbers[4])};
}

// Takes count numbers per channel out of the pool into the target, warning when a channel
// runs dry.
void TakeFromPool(PoolPiles& pool, ChannelBall& target, const std::array<int32_t, 5>& counts,
                  const char* overflowWarning) {
    const RandTools::Draws draws;
    for (int32_t channel = 0; channel < kChannels; ++channel) {
        ShortPile<int32_t>& left = pool[static_cast<size_t>(channel)];
        ChannelBall::BallList& taken = target.GetBallList(channel);
        const int32_t count = counts[static_cast<size_t>(channel)];
        const int32_t available = static_cast<int32_t>(left.size());
        for (int32_t i = 0; i < std::min(count, available); ++i)
            taken.push_back(draws.TakeFrom(left));
        if (count > available) {
            rt::Log::Warning(std::string(overflowWarning) + std::to_string(channel) +
                             ",count:" + std::to_string(available));
        }
    }
}

std::string LengthsLine(const char* head, int32_t notOnCard, const ChannelBall& ban,
                        const ChannelBall& onCardNotBan) {
    return std::string(head) + std::to_string(notOnCard) +
           " ballBuff_Ban: " + std::to_string(ban.TotalCount()) +
           "  inCardNotIsBan: " + std::to_string(onCardNotBan.TotalCount());
}

}  // namespace

// ---- Selecting the cards ----

std::vector<int32_t> GameManager::SelectCardWithBingo(int32_t cardCount) {
    std::vector<int32_t> selected;
    SelectCards(cardCount, selected);
    return selected;
}

void GameManager::SelectCards(int32_t cardCount, std::vector<int32_t>& selected) {
    selected.clear();
    if (cardCount <= 0) return;
    _oddAim = cardCount == 1 ? kOneCardAim : kManyCardsAim;

    const RecordManager& record = RecordManager::Instance();
    const int32_t played = record.PlayCards();
    const int32_t hit = record.HitCards();
    FixedList<int32_t, PlayCardNumMax> candidates;
    for (int32_t index = 0; index < cardCount && index < PlayCardNumMax; ++index) {
        candidates.push_back(index);
    }

    const RandTools::Draws draws;
    auto selectOne = [&] {
        const auto pick = static_cast<size_t>(
            draws.GetRandowInt32WithMax(static_cast<int32_t>(candidates.size())));
        selected.push_back(candidates.TakeAt(pick));
    };
    // The debt is what the target share still owes the player's history of cards.
    float debt = _oddAim * static_cast<float>(cardCount + played) - static_cast<float>(hit);
    while (std::fabs(debt) > kDebtTolerance && !candidates.empty()) {
        if (debt > 1.0f) {
            debt -= 1.0f;
            selectOne();
        } else {
            const int32_t percent = draws.GetRandomPercent();
            debt = 0.0f;
            if (percent == 0) selectOne();
        }
    }
    for (size_t i = 0; i < selected.size(); ++i) AddHitCount();
}

void GameManager::AddHitCount() {
    RecordManager& record = RecordManager::Instance();
    record.SetHitCards(record.HitCards() + 1);
    if (record.HitCards() > kHitCardsRestartAbove) {
        record.SetHitCards(0);
        record.SetPlayCards(0);
    }
}

std::vector<int32_t> GameManager::DoCompute_Mode2_Step2(int32_t cardCount) {
    std::vector<int32_t> selected = SelectCardWithBingo(cardCount);
    CountPlayedCards(cardCount);
    return selected;
}

void GameManager::CountPlayedCards(int32_t cardCount) {
    RecordManager& record = RecordManager::Instance();
    record.SetPlayCards(record.PlayCards() + cardCount);
}

// ---- The schedules ----

bool GameManager::IsInSchedule(int32_t loop, const std::string& key, int32_t round) {
    rt::PrefStore& prefs = rt::Prefs();
    const int64_t stored = prefs.GetInt(key, -1);
    const int64_t now = round;
    // No target yet (-1), or one that passed without being asked (no card won that round), or
    // one beyond the next cycle, which no draw makes: a new one within the current cycle, one
    // cycle on when that too lies in the past, so the schedule keeps firing.
    int64_t target = stored;
    if (stored == -1 || stored < now || stored > now + 2 * int64_t{loop}) {
        target = now - now % loop + RandTools::Range(1, loop + 1);
        if (target < now) target += loop;
        prefs.SetInt(key, static_cast<int32_t>(target));
    }
    if (target != now) return false;
    // Fired: the next target lies in the following cycle, so a schedule fires once per cycle
    // at most.
    const int64_t cycleEnd = (now - 1) - (now - 1) % loop + loop;
    prefs.SetInt(key, static_cast<int32_t>(cycleEnd + RandTools::Range(1, loop + 1)));
    return true;
}

bool GameManager::IsGetMegaBingoInLimit() {
    return IsInSchedule(loopFourBingo, megabingokey, playGameTimes());
}

bool GameManager::IsGetThreeBingoInLimit() {
    return IsInSchedule(loopThreeBingo, triplebingokey, playGameTimes());
}

int32_t GameManager::BingoNumOfSelectedCard(int32_t round) {
    // The percent is drawn first, whether or not a schedule fires.
    const int32_t percent = RandTools::GetRandomPercent();
    if (IsInSchedule(loopFourBingo, megabingokey, round)) return 4;
    if (IsInSchedule(loopThreeBingo, triplebingokey, round)) return 3;
    if (percent < kTwoBingoPercent) return 2;
    if (percent < kOneBingoPercent) return 1;
    return 0;
}

// ---- Lines per card ----

LineList GameManager::GetBingoType(int32_t bingoNumber, LineList& banBingoType) {
    banBingoType = kEveryLine;
    LineList chosen;
    if (bingoNumber == 0) return chosen;
    UT_HelperRules::ShuffleList(banBingoType);
    const RandTools::Draws draws;
    for (int32_t i = 0; i < bingoNumber && !banBingoType.empty(); ++i) {
        chosen.push_back(banBingoType.TakeAt(static_cast<size_t>(
            draws.GetRandowInt32WithMax(static_cast<int32_t>(banBingoType.size())))));
    }
    return chosen;
}

// ---- Use and blocking positions ----

uint32_t GameManager::ChooseCellsOfCard(const RandTools::Draws& draws, CardData& data,
                                        const LineList& chosen, const LineList& banned) {
    // The planner reads a line's cells (line positions) as layout positions.
    uint32_t useMask = 0;
    for (int32_t line : chosen) {
        for (int32_t position : BingoLines::PositionsOf(line)) {
            if ((useMask & (1u << position)) == 0) data.cell_list_use.Add(position);
            useMask |= 1u << position;
        }
    }
    // The centre is daubed from the start and cannot keep a line open.
    const uint32_t closed = useMask | (1u << kCentre);
    uint32_t blockingMask = 0;
    for (int32_t line : banned) {
        const uint32_t candidates = BingoLines::MaskOf(line) & ~closed;
        if ((candidates & blockingMask) != 0) continue;
        if (candidates == 0) {
            rt::Log::Warning("can't select forbidden cell");
            continue;
        }
        // The pick counts the candidates in the line's own cell order.
        const std::array<int32_t, 5>& cells = kBlockingOrder[static_cast<size_t>(line)];
        uint32_t slots = 0;
#pragma GCC unroll 5
        for (size_t slot = 0; slot < cells.size(); ++slot) {
            slots |= ((candidates >> cells[slot]) & 1u) << slot;
        }
        const int32_t pick = draws.GetRandowInt32WithMax(kFiveCells.count[slots]);
        const int32_t position = cells[kFiveCells.nth[slots][static_cast<size_t>(pick)]];
        data.cell_list_forbidden.Add(position);
        blockingMask |= 1u << position;
    }
    return useMask | blockingMask;
}

// ---- Giving out numbers ----

void GameManager::GiveOutNumbers(int32_t cardCount) {
    const auto cards = static_cast<size_t>(cardCount);
    ballBuf_global.ResetWithBoardModel();
    EngineLog::Step(
        [&] { return "ballBuf_global: " + std::to_string(ballBuf_global.TotalCount()); });

    std::array<int32_t, kChannels> banCounts{};
    std::array<int32_t, kChannels> useCounts{};
    const RandTools::Draws draws;
    for (int32_t channel = 0; channel < kChannels; ++channel) {
        int32_t most = 0;
        int32_t sum = 0;
        int32_t mostUse = 0;
        for (size_t c = 0; c < cards; ++c) {
            const auto blocking = static_cast<int32_t>(
                cardDataList_[c].cell_list_forbidden.GetCellList(channel).size());
            most = std::max(most, blocking);
            sum += blocking;
            mostUse = std::max(
                mostUse,
                static_cast<int32_t>(cardDataList_[c].cell_list_use.GetCellList(channel).size()));
        }
        banCounts[static_cast<size_t>(channel)] = draws.GetSimpleRandomRange(most, sum);
        useCounts[static_cast<size_t>(channel)] = mostUse;
    }

    // The ban and the use numbers leave the pool lists (fresh, as just reset) together, once
    // the use numbers are taken; nothing reads the pool in between.
    PoolPiles pool = FreshPoolPiles();
    banBalls_.Clear();
    TakeFromPool(pool, banBalls_, banCounts, "forbidden ball is overflow,channel:");
    for (size_t c = 0; c < cards; ++c) cardDataList_[c].FillForbiddenCell(banBalls_);

    useBalls_.Clear();
    TakeFromPool(pool, useBalls_, useCounts, "use ball is overflow,channel:");
    for (size_t c = 0; c < cards; ++c) cardDataList_[c].FillUseCell(useBalls_);
    for (int32_t channel = 0; channel < kChannels; ++channel) {
        ballBuf_global.GetBallList(channel).KeepOnly(pool[static_cast<size_t>(channel)].Left());
    }

    onCardNotBan_.Clear();
    for (size_t c = 0; c < cards; ++c) {
        CardData& data = cardDataList_[c];
        // The other positions in ascending order: so each channel's list, one channel at a time.
        const uint32_t left = kEveryPosition & ~planTakenPositions_[c];
        for (int32_t channel = 0; channel < kChannels; ++channel) {
            data.cell_list_left.GetCellList(channel).AppendBits(
                (left >> channel) & kPositionsOfChannel0, channel);
        }
        data.FillLeftCell(ballBuf_global, onCardNotBan_);
    }
    EngineLog::Step(
        [&] { return "ballBuf_global: " + std::to_string(ballBuf_global.TotalCount()); });
    for (size_t c = 0; c < cards; ++c) cardDataList_[c].CheckSelf();
}

FixedList<int32_t, PositionMap::kPositions> GameManager::CheckDictStates(PositionMap& dictToCheck,
                                                                         int32_t needCount) {
    FixedList<int32_t, PositionMap::kPositions> empty;
    const int32_t count = std::clamp(needCount, 0, PositionMap::kPositions);
    const uint32_t keys = (1u << count) - 1;
    for (uint32_t missing = keys & ~dictToCheck.Mapped(); missing != 0; missing &= missing - 1) {
        dictToCheck.Set(std::countr_zero(missing), 0);
    }
    for (uint32_t zero = keys & dictToCheck.MappedToZero(); zero != 0; zero &= zero - 1) {
        empty.push_back(std::countr_zero(zero));
    }
    return empty;
}

// ---- Composing the balls ----

void GameManager::FillPlanBall(std::vector<int32_t>& planBallList_Result,
                               std::vector<CardData>& _cardDataList, const ChannelBall& ballBuf_use,
                               const ChannelBall& ballBuff_Ban) {
    // The cards' other numbers, gathered while they were given out.
    ChannelBall& onCardNotBan = onCardNotBan_.Balls();
    ChannelBall& notOnCard = notOnCard_;
    notOnCard.Clear();
    // The off-card numbers without the ban and on-card numbers. A channel's list is only
    // needed once its on-card numbers run out, so it is gathered then.
    ColumnBits seenOffCard{};
    for (int32_t channel = 0; channel < kChannels; ++channel) {
        seenOffCard[static_cast<size_t>(channel)] = onCardNotBan_.AddedOfColumn(channel);
    }
    MarkSeen(seenOffCard, ballBuff_Ban);
    EngineLog::Step([&] {
        return LengthsLine(
            "移除前的长度: ballNotInCard: ", OffCardLengths(_cardDataList, seenOffCard).first,
            ballBuff_Ban, onCardNotBan);
    });
    EngineLog::Step([&] {
        return LengthsLine(
            "移除后的长度: ballNotInCard: ", OffCardLengths(_cardDataList, seenOffCard).second,
            ballBuff_Ban, onCardNotBan);
    });
    std::array<bool, kChannels> gathered{};
    auto gatherOffCards = [&](int32_t channel) -> ChannelBall::BallList& {
        ChannelBall::BallList& list = notOnCard.GetBallList(channel);
        if (gathered[static_cast<size_t>(channel)]) return list;
        gathered[static_cast<size_t>(channel)] = true;
        AddOffCardNumbers(list, _cardDataList, channel, seenOffCard[static_cast<size_t>(channel)]);
        return list;
    };

    ChannelBall& plan = planBalls_;
    plan.CopyListsFrom(ballBuf_use);
    plan.DistinctTotal();
    const std::array<int32_t, kChannels> toAdd = plan.DealColBalance(HatchBallDefaultNum);
    const RandTools::Draws draws;
    for (int32_t channel = 0; channel < kChannels; ++channel) {
        ChannelBall::BallList& planned = plan.GetBallList(channel);
        // Takes up to count numbers out of the list into the plan; returns how many.
        auto planFrom = [&](ChannelBall::BallList& list, int32_t count) {
            return WithPileOf(list, [&](auto& pile) {
                const int32_t taken = std::min(count, static_cast<int32_t>(pile.size()));
                for (int32_t i = 0; i < taken; ++i) planned.push_back(draws.TakeFrom(pile));
                list.KeepOnly(pile.Left());
                return taken;
            });
        };
        const int32_t count = toAdd[static_cast<size_t>(channel)];
        const int32_t fromCardsCount = planFrom(onCardNotBan.GetBallList(channel), count);
        if (fromCardsCount == count) continue;
        planFrom(gatherOffCards(channel), count - fromCardsCount);
    }

    const size_t flat = FlattenDistinct(plan, planBallList_Result);
    EngineLog::Step([&] { return "Plan  List: " + std::to_string(flat); });
    EngineLog::Step(
        [&] { return "去重后: Plan  List: " + std::to_string(planBallList_Result.size()); });

    const int32_t missing = HatchBallDefaultNum - static_cast<int32_t>(planBallList_Result.size());
    if (missing <= 0) return;
    for (int32_t channel = 0; channel < kChannels; ++channel) gatherOffCards(channel);
    std::vector<int32_t>& pool = fillPool_;
    onCardNotBan.CopyTotalAmountTo(pool);
    std::vector<int32_t>& offCardsAll = fillOffCards_;
    notOnCard.CopyTotalAmountTo(offCardsAll);
    pool.insert(pool.end(), offCardsAll.begin(), offCardsAll.end());
    for (int32_t i = 0; i < missing && !pool.empty(); ++i) {
        const int32_t pick = draws.GetSimpleRandomRange(0, static_cast<int32_t>(pool.size()) - 1);
        const int32_t number = pool[static_cast<size_t>(pick)];
        pool.erase(std::find(pool.begin(), pool.end(), number));
        planBallList_Result.push_back(number);
    }
    EngineLog::Step([&] { return "Plan  List 2 : " + std::to_string(planBallList_Result.size()); });
    RemoveRepetitions(planBallList_Result);
    EngineLog::Step(
        [&] { return "去重后: Plan  List 2: " + std::to_string(planBallList_Result.size()); });
}

// ---- Cards ----

void GameManager::AddCardsFromPlan(int32_t cardCount) {
    _cellNumberList.clear();
    m_cardList.clear();
    for (int32_t index = 0; index < cardCount; ++index) {
        Card& card = m_cardList.emplace_back(index);
        card.PrepareCellDataEditorMode(
            cardDataList_[static_cast<size_t>(index)].CellBallDictionary);
        _cellNumberList.insert(_cellNumberList.end(), card.CellNumberList().begin(),
                               card.CellNumberList().end());
    }
}

// ---- The whole plan ----

std::vector<int32_t> GameManager::DoCompute_Mode2_Step3_New(int32_t cardCount) {
    std::vector<int32_t> planned;
    PlanOrdinaryRound(cardCount, planned);
    return planned;
}

void GameManager::PlanOrdinaryRound(int32_t cardCount, std::vector<int32_t>& planned) {
    planned.clear();
    if (cardCount <= 0) return;
    cardCount = std::min(cardCount, PlayCardNumMax);
    SelectCards(cardCount, planSelected_);
    hasPlanSelection_ = true;
    CountPlayedCards(cardCount);
    const std::vector<int32_t>& selected = planSelected_;

    planBingoNums_.assign(static_cast<size_t>(cardCount), 0);
    // The schedules read the round count, which does not change while the cards are given
    // their bingos.
    const int32_t round = selected.empty() ? 0 : playGameTimes();
    for (int32_t index = 0; index < cardCount; ++index) {
        const int32_t bingos = Contains(selected, index) ? BingoNumOfSelectedCard(round) : 0;
        planBingoNums_[static_cast<size_t>(index)] = bingos;
        EngineLog::Step([&] { return "set bingo num: " + std::to_string(bingos); });
    }

    cardDataList_.resize(static_cast<size_t>(cardCount));
    const RandTools::Draws draws;
    for (int32_t index = 0; index < cardCount; ++index) {
        CardData& data = cardDataList_[static_cast<size_t>(index)];
        data.Clear();
        LineList banned;
        const LineList chosen = GetBingoType(planBingoNums_[static_cast<size_t>(index)], banned);
        planTakenPositions_[static_cast<size_t>(index)] =
            ChooseCellsOfCard(draws, data, chosen, banned);
    }

    GiveOutNumbers(cardCount);
    FillPlanBall(planned, cardDataList_, useBalls_, banBalls_);
    AddCardsFromPlan(cardCount);
}

}  // namespace bingo
