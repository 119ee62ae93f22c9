/*
 * Finds the talk of a mission in two steps: MissionEvent() looks up the event's key in the game
 * data, and Talk() collects that event's lines from the script table. Table() supplies the rows,
 * reading the bundle until one read succeeds and returning the kept rows from then on. Cells are
 * text, so numbers go through a strict parser, and a row that fails it is left out instead of
 * ending the talk.
 */
#include "game/battle/csFriendstorytable.h"

#include <charconv>

#include "engine/assets/TextAsset.h"
#include "engine/debug/Debug.h"
#include "game/data/csJsondatas.h"

namespace {

// Null means that the row has no such column; an empty cell still gives a pointer.
const csTablecell* Cell(const csTablerow& row, std::string_view column) {
    const auto it = row.find(std::string(column));
    return it == row.end() ? nullptr : &it->second;
}

// The whole cell must be a number, apart from blanks around it: " 12 " reads as 12, while "x7",
// "12a", an empty cell or a value beyond 32 bits gives nothing.
std::optional<int32_t> Int(const csTablecell* text) {
    if (text == nullptr) return std::nullopt;
    std::string_view s = *text;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

csFriendstorytable::Rows& Kept() {
    static csFriendstorytable::Rows rows;
    return rows;
}

}  // namespace

void csFriendstorytable::Keep(Rows rows) { Kept() = std::move(rows); }

csFriendstorytable::Rows csFriendstorytable::Table() {
    // The caller shares ownership, so its rows stay valid even if Keep() replaces the table
    // meanwhile.
    if (Rows kept = Kept()) return kept;
    auto rows = std::make_shared<std::vector<csTablerow>>();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    eng::Ref<eng::TextAsset> asset = db ? db->LoadTextAsset(db->SCRIPTS, kTable) : eng::Ref<eng::TextAsset>();
    std::string error;
    if (!asset) {
        eng::Debug::LogWarning("{}: no table", kTable);
    } else if (!csTablereader::TryReadCryptTable(kTable, asset.get(), *rows, &error)) {
        eng::Debug::LogWarning("{}: {}", kTable, error);
        // A failed read may have left some rows behind; they are dropped so that half a table is
        // not used.
        rows->clear();
    } else {
        Kept() = rows;
    }
    return rows;
}

std::optional<int32_t> csFriendstorytable::MissionEvent(const csJsondatas& data, int32_t mission) {
    for (const auto& [index, row] : data.m_hashEvents) {
        if (!row) continue;
        const csTablecell* type = Cell(*row, "EVENTTYPE");
        // The type is compared as text, so " 4" would not match, whereas DATA1 is parsed and may
        // have blanks. A DATA1 that does not read equals no mission.
        if (type == nullptr || *type != "4") continue;
        if (Int(Cell(*row, "DATA1")) == mission) return index;
    }
    return std::nullopt;
}

csFriendstorytable::csTalk csFriendstorytable::Talk(const std::vector<csTablerow>& rows, int32_t eventindex) {
    csTalk talk;
    for (size_t i = 0; i < rows.size(); ++i) {
        const csTablerow& row = rows[i];
        const std::optional<int32_t> key = Int(Cell(row, "UNIQINDEX"));
        const std::optional<int32_t> type = Int(Cell(row, "TYPE"));
        if (!key || !type) {
            eng::Debug::LogWarning("{}: row {} skipped, its numbers do not read", kTable, i + 1);
            continue;
        }
        if (*key != eventindex || *type != 1) continue;
        const csTablecell* text = Cell(row, "ENG");
        // Just the opening line needs a speaker and a text. Later rows keep their place even
        // without a text column, as an empty line.
        if (talk.m_lstLines.empty()) {
            const std::optional<int32_t> speaker = Int(Cell(row, "OPERATORINDEX"));
            if (!speaker || text == nullptr) {
                eng::Debug::LogWarning("{}: row {} skipped, no speaker or text", kTable, i + 1);
                continue;
            }
            talk.m_iOperatorindex = *speaker;
        }
        // Built by appending: an in-place replace trips a false -Wrestrict of some compilers.
        std::string line;
        if (text) {
            const std::string& raw = *text;
            // "Hello<BR>there" appends "Hello", adds a line break, goes on 4 characters after the
            // tag's start and appends "there" when no further tag is found.
            for (size_t from = 0;;) {
                const size_t at = raw.find("<BR>", from);
                line.append(raw, from, at == std::string::npos ? std::string::npos : at - from);
                if (at == std::string::npos) break;
                line += '\n';
                from = at + 4;
            }
        }
        talk.m_lstLines.push_back(std::move(line));
    }
    return talk;
}
