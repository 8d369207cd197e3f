// Map lookups that never fail on a missing key.
#pragma once

namespace bingo {

struct DictionaryExtension {
    // The value under the key, or the value type's default when the key is missing.
    template <class Map, class Key>
    static typename Map::mapped_type TryGet(const Map& dict, const Key& key) {
        auto it = dict.find(key);
        return it == dict.end() ? typename Map::mapped_type{} : it->second;
    }
};

}  // namespace bingo
