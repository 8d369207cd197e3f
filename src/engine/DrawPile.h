// Items drawn one by one out of a short list (at most 32) that itself stays as it is. The pile
// keeps which items are left as bits, so a draw costs the same wherever the item sits and
// needs no copy of the list. Items come out exactly as if each were taken out of a copy of
// the list that keeps the order of the rest: the engine's draws depend on that order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace bingo {

namespace pile_detail {

constexpr std::array<uint8_t, 256> MakeBitCounts() {
    std::array<uint8_t, 256> counts{};
    for (uint32_t byte = 0; byte < 256; ++byte) {
        for (uint32_t bits = byte; bits != 0; bits &= bits - 1) ++counts[byte];
    }
    return counts;
}
// kSelect[byte][n]: the bit index of the byte's n-th set bit.
constexpr std::array<std::array<uint8_t, 8>, 256> MakeSelect() {
    std::array<std::array<uint8_t, 8>, 256> select{};
    for (uint32_t byte = 0; byte < 256; ++byte) {
        uint8_t n = 0;
        for (uint8_t bit = 0; bit < 8; ++bit) {
            if ((byte & (1u << bit)) != 0) select[byte][n++] = bit;
        }
    }
    return select;
}

inline constexpr std::array<uint8_t, 256> kBitCounts = MakeBitCounts();
inline constexpr std::array<std::array<uint8_t, 8>, 256> kSelect = MakeSelect();

}  // namespace pile_detail

// Number of set bits (a table, as not every target counts bits in one instruction).
[[gnu::always_inline]] inline uint32_t CountBits(uint32_t bits) {
    using pile_detail::kBitCounts;
    return kBitCounts[bits & 0xFF] + kBitCounts[(bits >> 8) & 0xFF] +
           kBitCounts[(bits >> 16) & 0xFF] + kBitCounts[bits >> 24];
}

// The index of the n-th set bit (n below CountBits(bits)). Halving steps and a table, with no
// branch on the random n; the first step only for bits above the lowest 16.
[[gnu::always_inline]] inline uint32_t SelectBit(uint32_t bits, uint32_t n) {
    using pile_detail::kBitCounts;
    uint32_t base = 0;
    if (bits > 0xFFFF) {
        const uint32_t low16 = kBitCounts[bits & 0xFF] + kBitCounts[(bits >> 8) & 0xFF];
        const uint32_t inHigh16 = n >= low16 ? 1u : 0u;
        bits >>= 16 * inHigh16;
        n -= low16 * inHigh16;
        base = 16 * inHigh16;
    }
    const uint32_t low8 = kBitCounts[bits & 0xFF];
    const uint32_t inHigh8 = n >= low8 ? 1u : 0u;
    bits >>= 8 * inHigh8;
    n -= low8 * inHigh8;
    return base + 8 * inHigh8 + pile_detail::kSelect[bits & 0xFF][n & 7];
}

template <class T>
class DrawPile {
  public:
    static constexpr size_t kMaxItems = 32;

    // Every item of the list is in the pile.
    template <class List>
    explicit DrawPile(const List& list)
        : items_(list.begin()),
          left_(AllOf(list.size())),
          size_(static_cast<uint32_t>(list.size())) {
        static_assert(List::capacity() <= kMaxItems, "a pile holds at most 32 items");
    }
    // The items whose bit is set in left (bit i for items[i]) are in the pile.
    DrawPile(const T* items, uint32_t left) : items_(items), left_(left), size_(CountBits(left)) {}

    uint32_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Bit i is set while items[i] is still in the pile.
    uint32_t Left() const { return left_; }

    // Takes out the item at index (0 to size - 1) among the items left, in list order.
    [[gnu::always_inline]] T TakeAt(uint32_t index) {
        const uint32_t slot = SelectBit(left_, index);
        left_ &= ~(1u << slot);
        --size_;
        return items_[slot];
    }

  private:
    static uint32_t AllOf(size_t count) { return count == kMaxItems ? ~0u : (1u << count) - 1; }

    const T* items_;
    uint32_t left_;
    uint32_t size_;
};

}  // namespace bingo
