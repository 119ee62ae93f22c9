#pragma once

#include <utility>

// Inserts `value` under `key` unless the map holds the key already; false
// then. Tables mostly list their keys in ascending order, and such a key goes
// in at the end without a search.
template <class Map, class Key, class Value>
bool csEmplaceNew(Map& map, const Key& key, Value&& value) {
    if (map.empty() || map.key_comp()(map.rbegin()->first, key)) {
        map.emplace_hint(map.end(), key, std::forward<Value>(value));
        return true;
    }
    return map.emplace(key, std::forward<Value>(value)).second;
}
