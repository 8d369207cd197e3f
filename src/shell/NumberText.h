// How amounts read on screen: thousands grouped by commas ("125,300", the "{0:N0}" form).
#pragma once

#include <cstdint>
#include <string>

namespace bingo {

std::string GroupedNumber(uint64_t value);
std::string GroupedNumber(int64_t value);

}  // namespace bingo
