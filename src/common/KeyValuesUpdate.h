// The payload of a message: an info key and one small value.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace bingo {

struct FloatPair {
    float x = 0;
    float y = 0;
    bool operator==(const FloatPair&) const = default;
};

using MessageValue = std::variant<std::string, int32_t, uint64_t, bool, FloatPair>;

class KeyValuesUpdate {
  public:
    KeyValuesUpdate(std::string key, MessageValue values)
        : key_(std::move(key)), values_(std::move(values)) {}

    const std::string& Key() const { return key_; }
    const MessageValue& Values() const { return values_; }

    // Typed reads; a value of another kind is a programming error of the sender.
    const std::string& Text() const { return std::get<std::string>(values_); }
    int32_t Int() const { return std::get<int32_t>(values_); }
    uint64_t UInt64() const { return std::get<uint64_t>(values_); }
    bool Bool() const { return std::get<bool>(values_); }
    FloatPair Pair() const { return std::get<FloatPair>(values_); }

  private:
    std::string key_;
    MessageValue values_;
};

}  // namespace bingo
