/*
 * Keeps typed preferences in memory and converts them to and from a JSON file. Open fills
 * `values_` through Parse, the getters and setters work on memory alone, and Save writes what
 * Serialize makes of the map. Lookups go through `index_`, whose keys and pointers refer into the
 * nodes of `values_`, so whatever adds, removes or replaces entries must keep the two in step. The
 * getters convert nothing between types: a mismatch gives the fallback.
 */
#include "runtime/core/PrefStore.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "runtime/core/AtomicFile.h"
#include "runtime/core/GuardedFile.h"
#include "runtime/core/Log.h"
#include "runtime/core/Registry.h"
#include "runtime/core/StrictJson.h"

namespace rt {
namespace {

// The file is {"format":"bingo-prefs","version":1,"values":{KEY:{"int"|"float"|"text":V}}}:
// every value says its type, so an integer never comes back as a float or the reverse.
constexpr const char* kFormatName = "bingo-prefs";
// Serialize writes this number and Parse accepts no other, so raising it makes Parse refuse the
// files saved before.
constexpr int kFormatVersion = 1;
// Far above any real store; a larger file is not ours.
constexpr size_t kMaxFileSize = 4 * 1024 * 1024;

// The article is part of the name because the words go straight into a log sentence. A further
// type in Value would be called "a text" here until it gets its own case.
const char* TypeName(const PrefStore::Value& value) {
    return std::holds_alternative<int32_t>(value) ? "an integer"
           : std::holds_alternative<float>(value) ? "a float"
                                                  : "a text";
}

}  // namespace

// The type asked for is deduced from the fallback and must match the stored one exactly: a key
// holding the integer 3 gives GetFloat its fallback, not 3.0.
template <class T>
T PrefStore::GetTyped(std::string_view key, const T& fallback) const {
    const Value* value = Slot(key);
    if (value == nullptr) return fallback;
    if (const T* typed = std::get_if<T>(value)) return *typed;
    // Read as another type than the one stored: a file written by hand or by something else.
    // Said once, not at every read of the key.
    if (wrongTypeLogged_.emplace(key).second) {
        // An empty T wrapped in a Value names the type asked for: GetInt on a text logs "holds a
        // text, not an integer".
        Log::Warning("The preference \"" + std::string(key) + "\" holds " + TypeName(*value) +
                     ", not " + TypeName(Value(T{})) + "; it reads as its default");
    }
    return fallback;
}

namespace {

// Turns one entry such as {"int":5} into a Value. The reason for a refusal is worded as the end of
// a sentence, since Parse puts the key in front of it.
std::optional<PrefStore::Value> ParseValue(const nlohmann::json& entry, std::string* whyNot) {
    // Exactly one member is required, which also makes it sound to read the first one below.
    if (!entry.is_object() || entry.size() != 1) {
        *whyNot = "is not an object with one typed member";
        return std::nullopt;
    }
    const auto member = entry.begin();
    const std::string& type = member.key();
    const nlohmann::json& value = member.value();
    if (type == "int") {
        constexpr auto kMin = std::numeric_limits<int32_t>::min();
        constexpr auto kMax = std::numeric_limits<int32_t>::max();
        // Unsigned numbers are compared as unsigned: 18446744073709551615 read as int64_t would
        // become -1 and pass the range test.
        const bool inRange = value.is_number_unsigned()
                                 ? value.get<uint64_t>() <= static_cast<uint64_t>(kMax)
                             : value.is_number_integer()
                                 ? value.get<int64_t>() >= kMin && value.get<int64_t>() <= kMax
                                 : false;
        // is_number_integer holds for unsigned numbers too, so 2147483648 is reported here, while
        // 2.5 falls through to the message about the wrong type.
        if (value.is_number_integer() && !inRange) {
            *whyNot = "holds an integer outside 32 bits";
            return std::nullopt;
        }
        if (inRange) return PrefStore::Value(static_cast<int32_t>(value.get<int64_t>()));
    } else if (type == "float") {
        // A whole number is accepted as well, so {"float":3} reads as 3.0.
        if (value.is_number()) {
            const double number = value.get<double>();
            // Converting a double beyond the range of float is undefined, so 1e39 has to be
            // refused before the cast.
            if (!std::isfinite(number) ||
                std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
                *whyNot = "holds a float out of range";
                return std::nullopt;
            }
            return PrefStore::Value(static_cast<float>(number));
        }
    } else if (type == "text") {
        if (value.is_string()) return PrefStore::Value(value.get<std::string>());
    } else {
        *whyNot = "has the unknown type \"" + type + "\"";
        return std::nullopt;
    }
    *whyNot = "holds a value that is not of its type " + type;
    return std::nullopt;
}

}  // namespace

bool PrefStore::Open(const std::filesystem::path& file) {
    file_ = file;
    // The old contents go before the file is read, so a failed load leaves an empty store and not
    // the values of an earlier file.
    values_.clear();
    index_.clear();
    wrongTypeLogged_.clear();
    // The check keeps what it parsed, so the accepted file is parsed once.
    std::optional<ValueMap> parsed;
    std::vector<std::string> dropped;
    const auto loaded = GuardedFile::Load(
        file, kMaxFileSize, [&parsed, &dropped](const std::string& text, std::string* whyNot) {
            // Should the check run again on another text, only the reasons belonging to the last
            // one may remain.
            dropped.clear();
            parsed = Parse(text, whyNot, &dropped);
            return parsed.has_value();
        });
    // A file that could be neither read nor moved aside must not be overwritten by this run.
    leftInPlace_ = loaded.unreadableLeftInPlace;
    if (leftInPlace_) {
        Log::Error("The preference file stays unread in place; this run will not save it");
    }
    // `parsed` is empty after a refused text, so the map is taken only when the last check
    // succeeded.
    if (loaded.source != GuardedFile::Source::None && parsed) {
        values_ = std::move(*parsed);
        RebuildIndex();
        for (const auto& reason : dropped) {
            Log::Warning(reason + "; it is left out and reads as its default");
        }
    }
    // This speaks of the main file alone: the store may have been filled from the last good copy
    // and the answer still be false.
    return !loaded.mainWasUnreadable;
}

int32_t PrefStore::GetInt(std::string_view key, int32_t fallback) const {
    return GetTyped(key, fallback);
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
    return GetTyped(key, fallback);
}

std::string PrefStore::GetString(std::string_view key, const std::string& fallback) const {
    return GetTyped(key, fallback);
}

template <class T>
void PrefStore::Store(std::string_view key, T value) {
    // Setting a key clears its mark, so a later read as the wrong type is logged again.
    if (const auto logged = wrongTypeLogged_.find(key); logged != wrongTypeLogged_.end()) {
        wrongTypeLogged_.erase(logged);
    }
    // Overwriting in place keeps the node and thus the index entry valid, even when the type of
    // the value changes.
    if (Value* stored = Slot(key)) {
        *stored = std::move(value);
        return;
    }
    const auto added = values_.emplace(std::string(key), std::move(value)).first;
    // The index must view the key held by the map, since the caller's text may be gone after the
    // call. Map nodes do not move, so the view and the pointer last until the entry is erased.
    index_.emplace(added->first, &added->second);
}

void PrefStore::SetInt(std::string_view key, int32_t value) {
    Store(key, value);
}
void PrefStore::SetFloat(std::string_view key, float value) {
    Store(key, value);
}
void PrefStore::SetString(std::string_view key, const std::string& value) {
    Store(key, value);
}

bool PrefStore::HasKey(std::string_view key) const {
    return Slot(key) != nullptr;
}

// The pointer holds until the key is deleted or the store is cleared or reopened; setting the key
// changes the value it points to.
const PrefStore::Value* PrefStore::Find(std::string_view key) const {
    return Slot(key);
}

void PrefStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    // The index goes first: its key is a view of the text in the map node, which the next line
    // destroys.
    index_.erase(it->first);
    values_.erase(it);
}
void PrefStore::DeleteAll() {
    index_.clear();
    values_.clear();
}

// Needed whenever the map is replaced as a whole, because the index then knows none of its nodes.
void PrefStore::RebuildIndex() {
    index_.clear();
    index_.reserve(values_.size());
    for (auto& [key, value] : values_) index_.emplace(key, &value);
}

bool PrefStore::Save() {
    // Tested before everything else, so held saves answer true even for a store without a file.
    if (savesHeld_) return true;
    if (file_.empty()) {
        Log::Error("The preference store has no file to save to");
        return false;
    }
    // No log line here, as Open has already reported it.
    if (leftInPlace_) return false;
    std::error_code error;
    // The result is judged by the error code, because create_directories also returns false when
    // the folder already exists.
    std::filesystem::create_directories(file_.parent_path(), error);
    if (error) {
        Log::Error("Could not create the folder of " + file_.string() + ": " + error.message());
        return false;
    }
    return AtomicFile::Instance().Write(file_, Serialize(values_));
}

// Unlike Serialize this writes bare values, {"a":3} and not {"a":{"int":3}}, so Parse does not
// accept the result.
nlohmann::json PrefStore::ToJson() const {
    nlohmann::json all = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        std::visit([&, &name = key](const auto& typed) { all[name] = typed; }, value);
    }
    return all;
}

// A fault in the frame of the document refuses the whole text, while a fault in one entry drops
// that entry. Both output pointers may be null.
std::optional<PrefStore::ValueMap> PrefStore::Parse(const std::string& text, std::string* whyNot,
                                                    std::vector<std::string>* dropped) {
    std::string reason;
    auto fail = [&](std::string why) -> std::optional<ValueMap> {
        if (whyNot) *whyNot = std::move(why);
        return std::nullopt;
    };
    if (text.size() > kMaxFileSize) return fail("the preference file is too large");
    const auto document = ParseStrictJson<nlohmann::json>(text, &reason);
    if (!document) return fail(reason);
    // Three members with these three names present leave no room for any other, and the at() calls
    // below cannot miss.
    if (!document->is_object() || document->size() != 3 || !document->contains("format") ||
        !document->contains("version") || !document->contains("values")) {
        return fail("not a preference file: expected format, version and values");
    }
    if (document->at("format") != kFormatName) return fail("not a preference file: wrong format");
    if (document->at("version") != kFormatVersion) {
        return fail("preference file version is not " + std::to_string(kFormatVersion));
    }
    const auto& entries = document->at("values");
    if (!entries.is_object()) return fail("the preference values are not an object");
    ValueMap values;
    for (const auto& [key, entry] : entries.items()) {
        auto value = ParseValue(entry, &reason);
        if (!value) {
            // One bad value costs its own key, never the rest of the store.
            if (dropped) dropped->push_back("The preference \"" + key + "\" " + reason);
            continue;
        }
        values.emplace(key, std::move(*value));
    }
    return values;
}

std::string PrefStore::Serialize(const ValueMap& values) {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const auto* number = std::get_if<int32_t>(&value)) {
            entries[key] = {{"int", *number}};
        } else if (const auto* real = std::get_if<float>(&value)) {
            // Widening to double is exact, so the cast in ParseValue restores the same float: 0.1f
            // is written as 0.10000000149011612 and comes back unchanged.
            entries[key] = {{"float", static_cast<double>(*real)}};
        } else {
            entries[key] = {{"text", std::get<std::string>(value)}};
        }
    }
    // The JSON object sorts its members by name, so "values" is written before "version"; Parse
    // does not depend on the order.
    const nlohmann::json document = {
        {"format", kFormatName}, {"version", kFormatVersion}, {"values", entries}};
    // Text that is not UTF-8 is saved with replacement characters rather than failing the save.
    return document.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace rt
