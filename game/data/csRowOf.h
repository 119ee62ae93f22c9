#pragma once
// The row a keyed table files under a key, else none.

namespace tables {

template <class Table, class Key>
auto RowOf(const Table& table, const Key& key) -> typename Table::mapped_type {
    const auto it = table.find(key);
    return it != table.end() ? it->second : nullptr;
}

}  // namespace tables
