// The 15 numbers of each ball column (B 1 to 15, I 16 to 30, ... O 61 to 75), ascending: the
// lists a fresh depot, pool or card column starts from.
#pragma once

#include <array>
#include <cstdint>

namespace bingo {

// The first number of a ball column (0 is B): the column holds it and the 14 after it.
constexpr int32_t FirstNumberOfColumn(int32_t column) {
    return 15 * column + 1;
}

namespace column_detail {

constexpr std::array<std::array<int32_t, 15>, 5> MakeColumnNumbers() {
    std::array<std::array<int32_t, 15>, 5> numbers{};
    for (size_t col = 0; col < numbers.size(); ++col) {
        for (size_t k = 0; k < 15; ++k)
            numbers[col][k] =
                FirstNumberOfColumn(static_cast<int32_t>(col)) + static_cast<int32_t>(k);
    }
    return numbers;
}

}  // namespace column_detail

inline constexpr std::array<std::array<int32_t, 15>, 5> kColumnNumbers =
    column_detail::MakeColumnNumbers();

}  // namespace bingo
