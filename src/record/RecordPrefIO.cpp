#include "record/RecordPrefIO.h"

#include <charconv>
#include <sstream>

#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"

namespace bingo {
namespace {

std::string Describe(int32_t value) {
    return std::to_string(value);
}
std::string Describe(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}
std::string Describe(std::string_view value) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "\"" + text in release builds.
    std::string quoted = "\"";
    quoted += value;
    quoted += '"';
    return quoted;
}

// What a present key whose value cannot be used reads as: its fallback, or, for a key whose
// default is written at once, nothing, so that loading stores the default as for an absent key.
template <class T, class Result>
std::optional<Result> Default(const RecordPrefKey<T>& key) {
    if (key.absent == PrefAbsent::WriteDefault) return std::nullopt;
    return Result(key.fallback);
}

// The stored value of a present key as Stored; logged and nullopt when it is of another kind.
template <class Stored, class T>
std::optional<Stored> Find(const RecordPrefKey<T>& key, const char* kindName) {
    const auto* value = rt::Prefs().Find(key.name);
    if (!value) return std::nullopt;
    if (const auto* typed = std::get_if<Stored>(value)) return *typed;
    rt::Log::Warning("Preference \"" + std::string(key.name) + "\" is not " + kindName +
                     "; using its default");
    return std::nullopt;
}

// Reads a key stored as Stored whose field is T, with the kind and meaning checks.
template <class Stored, class T, class Result = Stored>
std::optional<Result> ReadChecked(const RecordPrefKey<T>& key, const char* kindName) {
    if (!rt::Prefs().HasKey(key.name)) return std::nullopt;
    const auto stored = Find<Stored>(key, kindName);
    if (!stored) return Default<T, Result>(key);
    if (key.meaningful && !key.meaningful(T(*stored))) {
        rt::Log::Warning("Preference \"" + std::string(key.name) + "\" holds " + Describe(*stored) +
                         ", which the game cannot use; using its default");
        return Default<T, Result>(key);
    }
    return Result(*stored);
}

template <class T>
void FlushIfAsked(const RecordPrefKey<T>& key) {
    if (key.flush == PrefFlush::AtOnce) rt::Prefs().Save();
}

}  // namespace

std::optional<bool> RecordPrefIO::Read(const RecordPrefKey<bool>& key) {
    if (!rt::Prefs().HasKey(key.name)) return std::nullopt;
    const auto stored = Find<int32_t>(key, "an integer");
    return stored ? *stored != 0 : key.fallback;
}

std::optional<int32_t> RecordPrefIO::Read(const RecordPrefKey<int32_t>& key) {
    return ReadChecked<int32_t>(key, "an integer");
}

std::optional<float> RecordPrefIO::Read(const RecordPrefKey<float>& key) {
    return ReadChecked<float>(key, "a float");
}

std::optional<int64_t> RecordPrefIO::Read(const RecordPrefKey<int64_t>& key) {
    if (!rt::Prefs().HasKey(key.name)) return std::nullopt;
    const auto text = Find<std::string>(key, "a text");
    if (!text) return key.fallback;
    if (const auto number = ParseInt64(*text)) return number;
    rt::Log::Warning("Preference \"" + std::string(key.name) + "\" holds \"" + *text +
                     "\", which is not a 64-bit decimal; using its default");
    return key.fallback;
}

std::optional<std::string> RecordPrefIO::Read(const RecordPrefKey<std::string_view>& key) {
    return ReadChecked<std::string, std::string_view>(key, "a text");
}

void RecordPrefIO::Write(const RecordPrefKey<bool>& key, bool value) {
    rt::Prefs().SetInt(key.name, value ? 1 : 0);
    FlushIfAsked(key);
}

void RecordPrefIO::Write(const RecordPrefKey<int32_t>& key, int32_t value) {
    rt::Prefs().SetInt(key.name, value);
    FlushIfAsked(key);
}

void RecordPrefIO::Write(const RecordPrefKey<float>& key, float value) {
    rt::Prefs().SetFloat(key.name, value);
    FlushIfAsked(key);
}

void RecordPrefIO::Write(const RecordPrefKey<int64_t>& key, int64_t value) {
    rt::Prefs().SetString(key.name, std::to_string(value));
    FlushIfAsked(key);
}

void RecordPrefIO::Write(const RecordPrefKey<std::string_view>& key, const std::string& value) {
    rt::Prefs().SetString(key.name, value);
    FlushIfAsked(key);
}

std::optional<int64_t> RecordPrefIO::ParseInt64(const std::string& text) {
    // from_chars takes no sign "+" and no blanks, which is the strictness wanted here.
    int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace bingo
