/*
 * Turns a relationship table row of texts into numbers and matches it with the player's operators.
 * Read parses the cells and records in flags what could not be read, so that callers test flags
 * and need no error handling. Owned reduces the player's collection to one record per operator
 * kind; IsReady and Records both look operators up in that map. The code relies on operators and
 * awakens having equal length, which Read ensures by storing both or neither.
 */
#include "game/screens/relationship/csRelationrow.h"

#include <algorithm>
#include <charconv>

#include "game/state/csUserCollection.h"
#include "game/ui/csOperatoricon.h"

std::optional<int32_t> csRelationrow::ReadInt(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    int32_t v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must use up the whole text: " 12 " gives 12, while "12a", "+5", an empty cell or
    // a value beyond 32 bits gives none.
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<std::vector<int32_t>> csRelationrow::ReadInts(std::string_view s) {
    std::vector<int32_t> out;
    // The bound includes s.size(), so an empty last entry is seen and refused: "3,5" gives 3 and
    // 5, but "3," and "" give none. A list that reads therefore has at least one number.
    for (size_t start = 0; start <= s.size();) {
        const size_t end = std::min(s.find(',', start), s.size());
        const auto v = ReadInt(s.substr(start, end - start));
        if (!v) return std::nullopt;
        out.push_back(*v);
        start = end + 1;
    }
    return out;
}

// The view points into the row's own text and is valid only while that row is alive; csRelationrow
// keeps the row for this reason among others.
std::string_view csRelationrow::Cell(const csRow& row, const char* column) {
    if (!row) return {};
    const auto it = row->find(column);
    return it == row->end() ? std::string_view() : std::string_view(it->second);
}

csRelationrow csRelationrow::Read(const csRow& row) {
    csRelationrow r;
    r.row = row;
    const auto uniq = ReadInt(Cell(row, "UNIQINDEX"));
    const auto group = ReadInt(Cell(row, "GROUPINDEX"));
    r.keyed = uniq.has_value() && group.has_value();
    r.uniq = uniq.value_or(0);
    r.group = group.value_or(0);
    r.num = ReadInt(Cell(row, "NUM")).value_or(0);
    auto kinds = ReadInts(Cell(row, "OPERATOR"));
    auto steps = ReadInts(Cell(row, "AWAKEN"));
    bool formed = kinds && steps && kinds->size() == steps->size();
    // "101,102" with steps "2" leaves both lists empty, so indexing awakens by an operator's
    // position stays in range.
    if (formed) {
        r.operators = std::move(*kinds);
        r.awakens = std::move(*steps);
    }
    const std::string_view item = Cell(row, "REWARD2");
    // An empty REWARD2 means no item and does not spoil the row. An item whose count does not read
    // is still shown, but the row is then not well formed.
    if (!item.empty()) {
        const auto index = ReadInt(item);
        const auto count = ReadInt(Cell(row, "REWARD22"));
        formed = formed && index && count;
        r.hasreward = index.has_value();
        r.rewarditem = index.value_or(0);
        r.rewardcount = count.value_or(0);
    }
    r.wellformed = formed;
    return r;
}

csRelationowned csRelationrow::Owned(const csUserCollection& user) {
    csRelationowned owned;
    for (const auto& [uniq, op] : user.m_hashMyoperators) {
        auto [it, added] = owned.emplace(op.m_iOperatorindex, op);
        // Of records with awakening 1 and 3 the one with 3 stays; on a tie the one met first
        // stays.
        if (!added && op.m_iAwaken > it->second.m_iAwaken) it->second = op;
    }
    return owned;
}

bool csRelationrow::IsReady(const std::vector<int32_t>& completed, const csRelationowned& owned) const {
    if (!wellformed || std::find(completed.begin(), completed.end(), uniq) != completed.end()) return false;
    for (size_t i = 0; i < operators.size(); ++i) {
        const auto it = owned.find(operators[i]);
        if (it == owned.end() || it->second.m_iAwaken < awakens[i]) return false;
    }
    return true;
}

void csRelationrow::Records(const csRelationowned& owned, const csJsondatas* data,
                            std::vector<ZGS_MYOPERATOR>& records,
                            std::vector<std::shared_ptr<const jsOperatordata>>& datas) const {
    // Clearing here lets callers reuse the same two vectors for row after row.
    records.clear();
    datas.clear();
    for (size_t i = 0; i < operators.size(); ++i) {
        const int32_t kind = operators[i];
        if (const auto it = owned.find(kind); it != owned.end()) {
            records.push_back(it->second);
        } else {
            ZGS_MYOPERATOR placeholder;
            // The kind travels in m_iUniqindex because m_iOperatorindex is taken by the not-owned
            // mark; csRelationitem::OnClickedIcon reads it back from there.
            placeholder.m_iUniqindex = kind;
            placeholder.m_iOperatorindex = csOperatoricon::kNotOwnedIndex;
            placeholder.m_strRank = u"C";
            placeholder.m_iAwaken = awakens[i];
            records.push_back(placeholder);
        }
        std::shared_ptr<const jsOperatordata> row;
        if (data != nullptr)
            if (const auto it = data->m_hashOperators.find(kind); it != data->m_hashOperators.end())
                row = it->second;
        // A null entry is pushed for an unknown kind, which keeps datas in step with records.
        datas.push_back(std::move(row));
    }
}
