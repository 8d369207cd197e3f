// Items drawn one by one out of a list of at most 16 (a column's numbers) that itself stays as
// it is, exactly as a DrawPile draws them. The indexes of the items left are kept in their
// order as the 4-bit fields of one word, so a draw only shifts that word: the planner makes
// hundreds of draws in a row, each waiting on the one before. WithPileOf picks this pile for a
// list that fits it and a DrawPile for a longer one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/DrawPile.h"

namespace bingo {

template <class T>
class ShortPile {
  public:
    static constexpr size_t kMaxItems = 16;

    // Every item of the array is in the pile.
    template <size_t Count>
    explicit ShortPile(const std::array<T, Count>& items)
        : items_(items.data()), left_((1u << Count) - 1), size_(Count) {
        static_assert(Count <= kMaxItems, "a short pile holds at most 16 items");
    }
    // Every item of the list, which holds at most kMaxItems (WithPileOf picks a pile by
    // that), is in the pile.
    template <class List>
    explicit ShortPile(const List& list)
        : items_(list.begin()),
          left_(static_cast<uint32_t>((uint64_t{1} << list.size()) - 1)),
          size_(static_cast<uint32_t>(list.size())) {}

    uint32_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Bit i is set while items[i] is still in the pile.
    uint32_t Left() const { return left_; }

    // Takes out the item at index (0 to size - 1) among the items left, in list order.
    [[gnu::always_inline]] T TakeAt(uint32_t index) {
        const uint32_t shift = 4 * index;
        const uint64_t before = (uint64_t{1} << shift) - 1;
        const auto slot = static_cast<uint32_t>((slots_ >> shift) & 0xF);
        // The fields after the taken one move down one place.
        slots_ = (slots_ & before) | ((slots_ >> 4) & ~before);
        left_ &= ~(1u << slot);
        --size_;
        return items_[slot];
    }

  private:
    const T* items_;
    // Field k holds the list index of the k-th item left.
    uint64_t slots_ = 0xFEDCBA9876543210u;
    uint32_t left_;
    uint32_t size_;
};

// Calls draw with a pile of the list's items: a ShortPile when they fit one, else a DrawPile.
template <class List, class Draw>
decltype(auto) WithPileOf(const List& list, Draw&& draw) {
    using Item = std::remove_cvref_t<decltype(*list.begin())>;
    if (list.size() <= ShortPile<Item>::kMaxItems) [[likely]] {
        ShortPile<Item> pile(list);
        return draw(pile);
    }
    DrawPile<Item> pile(list);
    return draw(pile);
}

}  // namespace bingo
