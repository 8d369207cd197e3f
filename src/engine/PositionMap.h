// A card's map from layout position (0 to 24) to number, kept in place: the planner fills one
// per card for every round. Which positions are mapped, and which of them to 0, are kept as
// bits, so the planner's checks over the whole card cost a few operations.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace bingo {

class PositionMap {
  public:
    static constexpr int32_t kPositions = 25;

    bool Contains(int32_t position) const {
        return InRange(position) && (mapped_ & Bit(position)) != 0;
    }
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
        mapped_ |= Bit(position);
        zeros_ = (zeros_ & ~Bit(position)) | (Bit(position) & (number == 0 ? ~0u : 0u));
    }
    // Set for a position that is not mapped yet: false, changing nothing, when it is.
    bool TrySet(int32_t position, int32_t number) {
        if (!InRange(position)) [[unlikely]] {
            RefuseOutside(position);
            return true;
        }
        if ((mapped_ & Bit(position)) != 0) return false;
        values_[Index(position)] = number;
        mapped_ |= Bit(position);
        zeros_ |= Bit(position) & (number == 0 ? ~0u : 0u);
        return true;
    }
    void Clear() {
        mapped_ = 0;
        zeros_ = 0;
    }
    // Number of mapped positions.
    int32_t Count() const;
    // Bit p is set for each mapped position p.
    uint32_t Mapped() const { return mapped_; }
    // Bit p is set for each position p mapped to 0.
    uint32_t MappedToZero() const { return zeros_; }
    // The numbers 1 to 127 that mapped positions hold, one bit each (number n is bit n % 64
    // of word n / 64); other values are left out.
    std::array<uint64_t, 2> HeldNumbers() const {
        uint64_t low = 0;
        uint64_t high = 0;
        // Every position, without a branch on what it holds.
#pragma GCC unroll 25
        for (int32_t position = 0; position < kPositions; ++position) {
            const auto number = (mapped_ & Bit(position)) != 0
                                    ? static_cast<uint32_t>(values_[Index(position)])
                                    : 0;
            const uint64_t bit = uint64_t{1} << (number & 63);
            low |= number - 1 < 63 ? bit : 0;
            high |= number - 64 < 64 ? bit : 0;
        }
        return {low, high};
    }

  private:
    static void RefuseOutside(int32_t position);
    static bool InRange(int32_t position) {
        return position >= 0 && position < kPositions;
    }
    static size_t Index(int32_t position) {
        return static_cast<size_t>(position);
    }
    static uint32_t Bit(int32_t position) {
        return 1u << position;
    }

    std::array<int32_t, kPositions> values_{};
    uint32_t mapped_ = 0;
    uint32_t zeros_ = 0;
};

}  // namespace bingo
