// The remote offer-wall switch file: its whole content is one decimal integer from 0 to 100,
// the percentage of new devices that keep the offer wall off. A line break or spaces around the
// number are allowed (a file written by hand ends with one); anything else is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bingo {

class OfferWallSwitch {
  public:
    static constexpr int kMaxShare = 100;

    // The share the file names; nullopt, with the reason, when it is not such a file.
    static std::optional<int> Read(std::string_view body, std::string* whyNot);
};

}  // namespace bingo
