/*
 * Looks up, walks and edits the cells of one table row, which come from two places: cells the row
 * owns, and cells it reads from the text it shares with other rows. Own cells are searched first
 * and hide read ones of the same name, in look-ups, iteration and size alike. Writing adds or
 * changes an own cell and leaves the shared text as it was. Iteration shows own cells in the order
 * they were added, then read ones by column.
 */
#include "game/data/csTablerow.h"

#include <stdexcept>

csTablerow::csTablerow(std::initializer_list<std::pair<const std::string, std::string>> cells) {
    for (const auto& [name, text] : cells) emplace(name, text);
}

const csTablerow::Own* csTablerow::FindOwn(std::string_view column) const {
    for (const Own& own : m_Own)
        if (own.name == column) {
            // Viewed afresh at each look-up: operator[] hands out the string itself, and a change
            // to it may have moved its storage or altered its length.
            own.cell = csTablecell(own.text);
            return &own;
        }
    return nullptr;
}

std::uint32_t csTablerow::ReadColumn(std::string_view column) const {
    return m_pText ? Settled(m_pText->Last(column)) : csTabletext::kNone;
}

const csTablecell* csTablerow::Find(std::string_view column) const {
    if (!m_Own.empty())
        if (const Own* own = FindOwn(column)) return &own->cell;
    const std::uint32_t j = ReadColumn(column);
    return j == csTabletext::kNone ? nullptr : &m_pText->m_Cells[m_iFirst + j];
}

const csTablecell* csTablerow::FindSlow(const csTablecolumn& column) const {
    if (!m_Own.empty())
        if (const Own* own = FindOwn(column.m_strName)) return &own->cell;
    if (!m_pText) return nullptr;
    // A serial belongs to one table, so a mismatch means the index was found under another header.
    // A missing column is remembered too, as kNone.
    if (column.m_lTable != m_pText->m_lSerial) {
        column.m_lTable = m_pText->m_lSerial;
        column.m_iIndex = m_pText->Last(column.m_strName);
    }
    const std::uint32_t j = Settled(column.m_iIndex);
    return j == csTabletext::kNone ? nullptr : &m_pText->m_Cells[m_iFirst + j];
}

const csTablecell& csTablerow::at(std::string_view column) const {
    if (const csTablecell* cell = Find(column)) return *cell;
    throw std::out_of_range("csTablerow::at: no column " + std::string(column));
}

bool csTablerow::Shown(std::uint32_t column) const {
    const std::string_view name = m_pText->m_Names[column];
    if (name.empty()) return false;
    const std::uint32_t later = m_pText->m_Later[column];
    // With the header `A|B|A`, a row of three cells hides column 0 because 2 < 3; a row of two
    // cells shows it, as 2 < 2 fails.
    if (later != csTabletext::kNone && later < m_iCount) return false;  // a later cell of the name wins
    return m_Own.empty() || FindOwn(name) == nullptr;
}

std::size_t csTablerow::size() const {
    std::size_t n = m_Own.size();
    for (std::uint32_t j = 0; j < m_iCount; ++j) n += Shown(j) ? 1 : 0;
    return n;
}

csTablerow::const_iterator::const_iterator(const csTablerow* row, OwnAt own, std::uint32_t column)
    : m_pRow(row), m_Own(own), m_iColumn(column) {
    Settle();
}

csTablerow::const_iterator& csTablerow::const_iterator::operator=(const const_iterator& other) {
    m_pRow = other.m_pRow;
    m_Own = other.m_Own;
    m_iColumn = other.m_iColumn;
    m_Value.reset();
    if (other.m_Value) m_Value.emplace(*other.m_Value);
    return *this;
}

void csTablerow::const_iterator::Settle() {
    m_Value.reset();
    if (m_Own != m_pRow->m_Own.end()) {
        m_Own->cell = csTablecell(m_Own->text);
        m_Value.emplace(m_Own->name, m_Own->cell);
        return;
    }
    while (m_iColumn < m_pRow->m_iCount && !m_pRow->Shown(m_iColumn)) ++m_iColumn;
    if (m_iColumn < m_pRow->m_iCount)
        m_Value.emplace(m_pRow->m_pText->m_Names[m_iColumn],
                        m_pRow->m_pText->m_Cells[m_pRow->m_iFirst + m_iColumn]);
}

csTablerow::const_iterator& csTablerow::const_iterator::operator++() {
    if (m_Own != m_pRow->m_Own.end())
        ++m_Own;
    else
        ++m_iColumn;
    Settle();
    return *this;
}

csTablerow::const_iterator csTablerow::begin() const { return {this, m_Own.begin(), 0}; }

csTablerow::const_iterator csTablerow::end() const { return {this, m_Own.end(), m_iCount}; }

csTablerow::const_iterator csTablerow::find(std::string_view column) const {
    // An own cell is paired with column 0, as when walking from begin(), so the two iterators
    // compare equal and stepping on still reaches the read cells from the first.
    for (auto it = m_Own.begin(); it != m_Own.end(); ++it)
        if (it->name == column) return {this, it, 0};
    const std::uint32_t j = ReadColumn(column);
    return j == csTabletext::kNone ? end() : const_iterator(this, m_Own.end(), j);
}

std::string& csTablerow::operator[](std::string_view column) {
    for (Own& own : m_Own)
        if (own.name == column) return own.text;
    const csTablecell* read = Find(column);
    Own& own = m_Own.emplace_back();
    own.name = column;
    // Starts from the read text, so appending extends what the table held; the read cell is hidden
    // from now on.
    if (read) own.text = *read;
    return own.text;
}

std::pair<csTablerow::const_iterator, bool> csTablerow::emplace(std::string column, std::string text) {
    // Searched before `column` is moved from. A read cell of that name also refuses the new text.
    if (const auto it = find(column); it != end()) return {it, false};
    Own& own = m_Own.emplace_back();
    own.name = std::move(column);
    own.text = std::move(text);
    return {const_iterator(this, std::prev(m_Own.end()), 0), true};
}
