// An ordered list with its storage inline, for the engine's small lists (a card's 25 numbers,
// the 13 lines, a column's balls): no heap work while a round is planned. Adding beyond the
// capacity is refused with a logged error; every user sizes the list for its worst case.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace bingo {

// Logs the refused item of a full list.
void ReportFullList(size_t capacity);

template <class T, size_t Capacity>
class FixedList {
  public:
    constexpr FixedList() = default;
    constexpr FixedList(std::initializer_list<T> items) {
        for (const T& item : items) push_back(item);
    }

    constexpr size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    static constexpr size_t capacity() { return Capacity; }

    constexpr T& operator[](size_t index) { return items_[index]; }
    constexpr const T& operator[](size_t index) const { return items_[index]; }
    constexpr T* begin() { return items_.data(); }
    constexpr T* end() { return items_.data() + size_; }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + size_; }
    constexpr T& front() { return items_[0]; }
    constexpr const T& front() const { return items_[0]; }
    constexpr T& back() { return items_[size_ - 1]; }
    constexpr const T& back() const { return items_[size_ - 1]; }

    // Appends the item; refused, with a logged error, when the list is full.
    constexpr void push_back(const T& item) {
        if (size_ == Capacity) [[unlikely]] {
            ReportFullList(Capacity);
            return;
        }
        items_[size_++] = item;
    }
    // Appends the item only when keep is set, without a branch on keep: for lists filtered by
    // random data.
    constexpr void PushBackIf(const T& item, bool keep) {
        if (size_ == Capacity) [[unlikely]] {
            if (keep) ReportFullList(Capacity);
            return;
        }
        items_[size_] = item;
        size_ += keep ? 1 : 0;
    }
    constexpr void clear() { size_ = 0; }
    constexpr void resize(size_t size) {
        for (size_t i = size_; i < size && i < Capacity; ++i) items_[i] = T{};
        size_ = std::min(size, Capacity);
    }

    // Removes the item at index, keeping the order of the others, and returns it.
    constexpr T TakeAt(size_t index) {
        T item = items_[index];
        // Moved by hand, four at a time: these lists are short and a library call per removal
        // costs more than the move itself.
        size_t i = index;
        for (; i + 4 < size_; i += 4) {
            const T a = items_[i + 1], b = items_[i + 2], c = items_[i + 3], d = items_[i + 4];
            items_[i] = a;
            items_[i + 1] = b;
            items_[i + 2] = c;
            items_[i + 3] = d;
        }
        for (; i + 1 < size_; ++i) items_[i] = items_[i + 1];
        --size_;
        return item;
    }

    // Removes the first item equal to item; false when there is none.
    constexpr bool RemoveFirst(const T& item) {
        for (size_t i = 0; i < size_; ++i) {
            if (items_[i] == item) {
                TakeAt(i);
                return true;
            }
        }
        return false;
    }

    // The list becomes the count items (at most the capacity) starting at items.
    constexpr void Assign(const T* items, size_t count) {
        size_ = std::min(count, Capacity);
        std::copy(items, items + size_, items_.begin());
    }

    // Appends first + step x i for each bit i set in bits, lowest bit first: the numbers of a
    // column or the positions of a channel kept as bits.
    constexpr void AppendBits(uint32_t bits, T first, T step = T{1}) {
        size_t size = size_;
        for (; bits != 0; bits &= bits - 1) {
            if (size == Capacity) [[unlikely]] {
                ReportFullList(Capacity);
                break;
            }
            items_[size++] = static_cast<T>(first + step * static_cast<T>(std::countr_zero(bits)));
        }
        size_ = size;
    }

    // AppendBits for bits below 1 << Width, without a branch per bit: each of the Width items
    // is written and counted only when its bit is set (when the list has room for all).
    template <uint32_t Width>
    constexpr void AppendBitsBelow(uint32_t bits, T first) {
        static_assert(Width <= 32);
        if (Capacity - size_ < Width) [[unlikely]] {
            AppendBits(bits & static_cast<uint32_t>((uint64_t{1} << Width) - 1), first);
            return;
        }
        size_t size = size_;
#pragma GCC unroll 32
        for (uint32_t i = 0; i < Width; ++i) {
            items_[size] = static_cast<T>(first + static_cast<T>(i));
            size += (bits >> i) & 1u;
        }
        size_ = size;
    }

    // Keeps the items whose index bit is set in keep, in order (lists of up to 32 items).
    constexpr void KeepOnly(uint32_t keep) {
        static_assert(Capacity <= 32, "one bit per item");
        size_t kept = 0;
        for (size_t i = 0; i < size_; ++i) {
            items_[kept] = items_[i];
            kept += (keep >> i) & 1u;
        }
        size_ = kept;
    }

    constexpr bool Contains(const T& item) const {
        for (size_t i = 0; i < size_; ++i) {
            if (items_[i] == item) return true;
        }
        return false;
    }

    bool operator==(const FixedList& other) const {
        return size_ == other.size_ && std::equal(begin(), end(), other.begin());
    }

  private:
    // The size first: a short list's size and items share a cache line.
    size_t size_ = 0;
    std::array<T, Capacity> items_{};
};

}  // namespace bingo
