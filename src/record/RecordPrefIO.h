// Reading and writing the record's preference keys by their declared rules (RecordPrefKeys.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "record/RecordPrefKeys.h"

namespace bingo {

class RecordPrefIO {
  public:
    // The stored value, or nullopt when the key is absent. A value of the wrong kind, a value
    // without meaning for the key, or a text that is not a 64-bit decimal is logged and reads
    // as the key's default: its fallback, or nullopt for a key whose default is written at
    // once (so that loading writes the default, as for an absent key).
    static std::optional<bool> Read(const RecordPrefKey<bool>& key);
    static std::optional<int32_t> Read(const RecordPrefKey<int32_t>& key);
    static std::optional<float> Read(const RecordPrefKey<float>& key);
    static std::optional<int64_t> Read(const RecordPrefKey<int64_t>& key);
    static std::optional<std::string> Read(const RecordPrefKey<std::string_view>& key);

    // Stores the value and, for a key that flushes at once, saves the store.
    static void Write(const RecordPrefKey<bool>& key, bool value);
    static void Write(const RecordPrefKey<int32_t>& key, int32_t value);
    static void Write(const RecordPrefKey<float>& key, float value);
    static void Write(const RecordPrefKey<int64_t>& key, int64_t value);
    static void Write(const RecordPrefKey<std::string_view>& key, const std::string& value);

    // A whole signed 64-bit decimal ("-12", "0"), nothing else; nullopt otherwise.
    static std::optional<int64_t> ParseInt64(const std::string& text);
};

}  // namespace bingo
