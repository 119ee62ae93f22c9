#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The text of one cell. It views storage that ends in a NUL right after the
// cell, so c_str() is safe; it lives as long as the row it came from.
class csTablecell : public std::string_view {
public:
    constexpr csTablecell() : std::string_view("") {}
    constexpr csTablecell(const char* text) : std::string_view(text) {}
    explicit csTablecell(const std::string& text) : std::string_view(text) {}

    const char* c_str() const { return data(); }
    operator std::string() const { return std::string(data(), size()); }
    // As a string's: a copy.
    std::string substr(size_type at = 0, size_type n = npos) const {
        return std::string(std::string_view::substr(at, n));
    }

    friend std::string operator+(std::string a, const csTablecell& b) { return a.append(b); }
    friend std::string operator+(const char* a, const csTablecell& b) { return std::string(a).append(b); }
    friend std::string operator+(const csTablecell& a, std::string_view b) {
        return std::string(a).append(b);
    }

private:
    friend class csTablereader;
    constexpr explicit csTablecell(std::string_view text) : std::string_view(text) {}
};

// A cell a row holds itself.
struct csTablerowOwn {
    std::string name, text;
    mutable csTablecell cell;  // set from text whenever it is handed out
};

// A column looked up by name once per table: rows of the same table find it
// by index after the first.
class csTablecolumn {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    explicit csTablecolumn(std::string name) : m_strName(std::move(name)) {}

    const std::string& name() const { return m_strName; }

private:
    friend class csTablerow;
    std::string m_strName;
    mutable std::uint64_t m_lTable = 0;  // serial of the table last looked in (0: none)
    mutable std::uint32_t m_iIndex = 0;  // its last column of that name, or kNone
};

// What the rows of one read table share: the deciphered text, cleaned in
// place and with a NUL after every cell, its column names, and every row's
// cells one after another.
class csTabletext {
public:
    static constexpr std::uint32_t kNone = csTablecolumn::kNone;

    std::string m_strText;
    std::vector<std::string_view> m_Names;
    std::vector<std::uint32_t> m_Earlier;  // by column: the column before it of the same name, or kNone
    std::vector<std::uint32_t> m_Later;    // by column: the column after it of the same name, or kNone
    std::unordered_map<std::string_view, std::uint32_t> m_Columns;  // name -> its last column
    std::vector<csTablecell> m_Cells;
    std::uint64_t m_lSerial = 0;  // never 0 and never reused, so columns can cache by it

    std::uint32_t Last(std::string_view name) const {
        const auto it = m_Columns.find(name);
        return it == m_Columns.end() ? kNone : it->second;
    }
};

// One row of a '|'-separated table: a lookup from column name to cell text.
// A row read from a table views its cells in the table's text, which the
// rows share; cells set afterwards (or given when the row is made by hand)
// are the row's own and hide a read cell of the same name.
class csTablerow {
public:
    // The cell is the row's own object, so its address stays good while the row lives.
    using value_type = std::pair<std::string_view, const csTablecell&>;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = csTablerow::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        const_iterator() = default;
        const_iterator(const const_iterator& other) = default;
        const_iterator& operator=(const const_iterator& other);
        reference operator*() const { return *m_Value; }
        pointer operator->() const { return &*m_Value; }
        const_iterator& operator++();
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.m_pRow == b.m_pRow && a.m_Own == b.m_Own && a.m_iColumn == b.m_iColumn;
        }

    private:
        friend class csTablerow;
        using OwnAt = std::list<csTablerowOwn>::const_iterator;
        const_iterator(const csTablerow* row, OwnAt own, std::uint32_t column);
        void Settle();  // moves on to an entry to show, or to the end

        const csTablerow* m_pRow = nullptr;
        OwnAt m_Own{};                      // own cells first
        std::uint32_t m_iColumn = 0;        // then read cells by column
        std::optional<value_type> m_Value;  // remade at each step: it holds a reference
    };
    using iterator = const_iterator;

    csTablerow() = default;
    // A row made by hand; a repeated name keeps its first text, as a map's
    // insert does.
    csTablerow(std::initializer_list<std::pair<const std::string, std::string>> cells);

    const_iterator begin() const;
    const_iterator end() const;
    const_iterator find(std::string_view column) const;
    std::size_t count(std::string_view column) const { return Find(column) ? 1 : 0; }
    bool contains(std::string_view column) const { return Find(column) != nullptr; }
    // Throws std::out_of_range when the row lacks the column.
    const csTablecell& at(std::string_view column) const;
    std::size_t size() const;
    bool empty() const { return size() == 0; }

    // The cell, or null when the row lacks the column. By name or, faster
    // over many rows of one table, by a column kept across them.
    const csTablecell* Find(std::string_view column) const;
    const csTablecell* Find(const csTablecolumn& column) const {
        if (m_Own.empty() && m_pText && column.m_lTable == m_pText->m_lSerial) {
            const std::uint32_t j = Settled(column.m_iIndex);
            return j == csTablecolumn::kNone ? nullptr : &m_pText->m_Cells[m_iFirst + j];
        }
        return FindSlow(column);
    }

    // A cell of the row's own, made (holding the read text, if any) when absent.
    std::string& operator[](std::string_view column);
    // Adds a cell of the row's own unless the row has the column already.
    std::pair<const_iterator, bool> emplace(std::string column, std::string text);

private:
    friend class csTablereader;
    csTablerow(std::shared_ptr<const csTabletext> text, std::uint32_t first, std::uint32_t count)
        : m_pText(std::move(text)), m_iFirst(first), m_iCount(count) {}

    using Own = csTablerowOwn;
    const Own* FindOwn(std::string_view column) const;
    const csTablecell* FindSlow(const csTablecolumn& column) const;
    // The read cell's index in this row, or kNone.
    std::uint32_t ReadColumn(std::string_view column) const;
    std::uint32_t Settled(std::uint32_t last) const {
        // A repeated name: the last of its columns that this row reaches.
        while (last != csTablecolumn::kNone && last >= m_iCount) last = m_pText->m_Earlier[last];
        return last;
    }
    bool Shown(std::uint32_t column) const;

    std::shared_ptr<const csTabletext> m_pText;
    std::uint32_t m_iFirst = 0;  // this row's first cell in the text's cells
    std::uint32_t m_iCount = 0;  // its cells, no more than the header's names
    std::list<Own> m_Own;        // a list keeps operator[]'s references valid as cells are added
};
