// An ordered list with its storage inline, for the engine's small lists (a card's 25 numbers,
// the 13 lines, a column's 15 balls): no heap work while a round is planned. Adding beyond the
// capacity is refused with a logged error; every user sizes the list for its worst case.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "runtime/core/Log.h"

namespace bingo {

template <class T, size_t Capacity>
class FixedList {
  public:
    FixedList() = default;
    FixedList(std::initializer_list<T> items) {
        for (const T& item : items) push_back(item);
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    static constexpr size_t capacity() { return Capacity; }

    T& operator[](size_t index) { return items_[index]; }
    const T& operator[](size_t index) const { return items_[index]; }
    T* begin() { return items_.data(); }
    T* end() { return items_.data() + size_; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + size_; }
    T& back() { return items_[size_ - 1]; }
    const T& back() const { return items_[size_ - 1]; }

    // Appends the item; refused, with a logged error, when the list is full.
    void push_back(const T& item) {
        if (size_ == Capacity) {
            rt::Log::Error("FixedList: full at " + std::to_string(Capacity) + " items");
            return;
        }
        items_[size_++] = item;
    }
    void clear() { size_ = 0; }

    // Removes the item at index, keeping the order of the others, and returns it.
    T TakeAt(size_t index) {
        T item = items_[index];
        for (size_t i = index + 1; i < size_; ++i) items_[i - 1] = items_[i];
        --size_;
        return item;
    }

    bool Contains(const T& item) const {
        for (size_t i = 0; i < size_; ++i) {
            if (items_[i] == item) return true;
        }
        return false;
    }

  private:
    std::array<T, Capacity> items_{};
    size_t size_ = 0;
};

}  // namespace bingo
