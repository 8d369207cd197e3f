// The key-value preference store: string keys with integer, float or text values, kept in
// memory and written to one file by an explicit Save() and at orderly exit. A save replaces the
// file atomically, so a crash leaves the old or the new store, never a mix.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "runtime/core/Registry.h"

namespace rt {

class PrefStore {
  public:
    using Value = std::variant<int32_t, float, std::string>;
    // Key to value; looked up by any text without making a string of it.
    using ValueMap = std::map<std::string, Value, std::less<>>;

    PrefStore() = default;
    // The index points into the store's own map: a copy would point into another's.
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // Binds the store to its file and loads it. A missing file is an empty store (or its last
    // good copy); a file that is not a preference file is moved aside under a name that says
    // so, logged, and the store starts from the last good copy or empty. A single bad value
    // costs only its own key (logged). Returns false only when the file existed and was
    // unreadable.
    bool Open(const std::filesystem::path& file);

    // A value of the asked type, or the fallback when the key is absent or holds another type
    // (logged once: a file written by hand or by something else).
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, const std::string& fallback = "") const;
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, const std::string& value);
    bool HasKey(std::string_view key) const;
    // The stored value of key with its type, or nullptr when absent.
    const Value* Find(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store to its file (atomically); false, with a log line, when that failed.
    // While saves are held it writes nothing and answers true. Refused (false) for the whole
    // run when Open found a file it could neither read nor move aside.
    bool Save();
    // Holds or releases saves: a run that changes values many times a second (the simulator)
    // keeps them in memory and saves once when it lets go. Reading and writing values go on.
    void HoldSaves(bool held) { savesHeld_ = held; }

    // Every key with its typed value.
    const ValueMap& Values() const { return values_; }
    // The whole store as one JSON object, key to value (for the scripted dump).
    nlohmann::json ToJson() const;

    // Parses the text of a preference file; nullopt, with the reason, when it is not one. An
    // entry whose value is not of its declared type (or out of that type's range) is left
    // out, and its key and the reason are added to dropped.
    static std::optional<ValueMap> Parse(const std::string& text, std::string* whyNot,
                                         std::vector<std::string>* dropped = nullptr);
    static std::string Serialize(const ValueMap& values);

    const std::filesystem::path& File() const { return file_; }

  private:
    // The value of key when it holds a T; else the fallback (a value of another type is
    // logged, once until the key is set again).
    template <class T>
    T GetTyped(std::string_view key, const T& fallback) const;
    // Sets the key's value, adding the key when it is new.
    template <class T>
    void Store(std::string_view key, T value);

    // The value of key, or nullptr when absent.
    Value* Slot(std::string_view key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : found->second;
    }
    // Makes the index name every key of values_ again.
    void RebuildIndex();

    // Ordered, as the file and the dump list the keys.
    ValueMap values_;
    // Each key's value in values_, found by hashing its text: the record reads and writes
    // preferences on every round, and every key begins with the same few letters.
    std::unordered_map<std::string_view, Value*> index_;
    mutable std::set<std::string, std::less<>> wrongTypeLogged_;
    std::filesystem::path file_;
    bool savesHeld_ = false;
    bool leftInPlace_ = false;
};

}  // namespace rt

namespace rt {
// The store of this run; the engine opens it on its file at start-up.
inline PrefStore& Prefs() {
    return Registry::Global().Get<PrefStore>();
}
}  // namespace rt
