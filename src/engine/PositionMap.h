// A card's map from layout position (0 to 24) to number, kept in place: the planner fills one
// per card for every round.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace bingo {

class PositionMap {
  public:
    static constexpr int32_t kPositions = 25;

    bool Contains(int32_t position) const { return InRange(position) && present_[Index(position)]; }
    // The number at the position, or 0 when there is none.
    int32_t Get(int32_t position) const {
        return Contains(position) ? values_[Index(position)] : 0;
    }
    // Maps the position to the number; a position outside the card is refused and logged.
    void Set(int32_t position, int32_t number) {
        if (!InRange(position)) [[unlikely]] {
            RefuseOutside(position);
            return;
        }
        values_[Index(position)] = number;
        present_[Index(position)] = true;
    }
    void Clear() { present_.fill(false); }
    // Number of mapped positions.
    int32_t Count() const;

  private:
    static void RefuseOutside(int32_t position);
    static bool InRange(int32_t position) { return position >= 0 && position < kPositions; }
    static size_t Index(int32_t position) { return static_cast<size_t>(position); }

    std::array<int32_t, kPositions> values_{};
    std::array<bool, kPositions> present_{};
};

}  // namespace bingo
