#pragma once
// What travels with a monster kill from the unit to the mode chain, and the
// small table the chain counts living spawns in.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Vector.h"

// All zeros stands for no kill (a time-out, a failure).
struct csKillrecord {
    int32_t m_iTimelineindex = 0;  // UNIQINDEX of the spawning timeline row (also its boss gauge key)
    int32_t m_iMonsterindex = 0;
    eng::Vector3 m_vecPosition{};
    eng::Vector3 m_vecAngles{};
};

// Monster index -> living spawns of that index in the running wave. A flat
// table: a wave names a handful of monster kinds, and once its storage has
// grown, counting kills and spawns allocates nothing.
class csAlivetable {
public:
    using Entry = std::pair<int32_t, int32_t>;

    csAlivetable() { m_entries.reserve(16); }

    bool empty() const { return m_entries.empty(); }
    size_t size() const { return m_entries.size(); }
    void clear() { m_entries.clear(); }
    bool contains(int32_t key) const { return find(key) != nullptr; }
    // The count of the key, or none.
    const int32_t* find(int32_t key) const {
        for (const Entry& e : m_entries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    int32_t* find(int32_t key) {
        for (Entry& e : m_entries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    // The key's count, 0 when absent.
    int32_t at(int32_t key) const {
        const int32_t* c = find(key);
        return c ? *c : 0;
    }
    // Adds to the key's count, creating the entry.
    void add(int32_t key, int32_t count) {
        if (int32_t* c = find(key))
            *c += count;
        else
            m_entries.emplace_back(key, count);
    }
    void set(int32_t key, int32_t count) {
        if (int32_t* c = find(key))
            *c = count;
        else
            m_entries.emplace_back(key, count);
    }
    bool erase(int32_t key) {
        auto it = std::find_if(m_entries.begin(), m_entries.end(),
                               [key](const Entry& e) { return e.first == key; });
        if (it == m_entries.end()) return false;
        *it = m_entries.back();
        m_entries.pop_back();
        return true;
    }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
};
