// The '|'-separated tables of the loading sequence: each loader files the
// rows of one table into the store, building records where the game keeps
// records and sharing the rows everywhere else.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <string>
#include <unordered_set>
#include <utility>

#include "game/data/csJsondatas.h"
#include "game/data/csTableError.h"

namespace {

using Clock = std::chrono::steady_clock;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view TrimSpace(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// Reading cells of one table, row by row. `row` is the store's current row
// index, so every error names the table and the data row.
struct csPipeCells {
    std::string_view table;
    const int32_t& row;

    [[noreturn]] void Fail(const std::string& what) const {
        std::string text = "table '" + std::string(table) + "'";
        if (row >= 0) text += ", row " + std::to_string(row);
        throw csTableError(text + ": " + what);
    }

    const std::string& Cell(const csTablerow& r, const std::string& column) const {
        const auto it = r.find(column);
        if (it == r.end()) Fail("no column " + column);
        return it->second;
    }
    static bool Has(const csTablerow& r, const std::string& column) { return r.find(column) != r.end(); }
    // The column must exist; filled means its cell is not empty.
    bool Filled(const csTablerow& r, const std::string& column) const { return !Cell(r, column).empty(); }
    // For columns a table may leave out.
    static bool HasFilled(const csTablerow& r, const std::string& column) {
        const auto it = r.find(column);
        return it != r.end() && !it->second.empty();
    }

    // A 32-bit decimal integer, signed, blanks around it allowed.
    int32_t Num(const csTablerow& r, const std::string& column) const {
        const std::string& cell = Cell(r, column);
        std::string_view s = TrimSpace(cell);
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        int32_t v = 0;
        const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || res.ec != std::errc{} || res.ptr != s.data() + s.size())
            Fail(column + " \"" + cell + "\" is not a 32-bit decimal integer");
        return v;
    }
    int32_t NumIfFilled(const csTablerow& r, const std::string& column) const {
        return Filled(r, column) ? Num(r, column) : 0;
    }

    // A finite 32-bit float in plain or exponent notation.
    float Float(const csTablerow& r, const std::string& column) const {
        const std::string& cell = Cell(r, column);
        std::string_view s = TrimSpace(cell);
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        float v = 0;
        const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || res.ec != std::errc{} || res.ptr != s.data() + s.size() || !std::isfinite(v))
            Fail(column + " \"" + cell + "\" is not a number");
        return v;
    }

    // An index into a fixed array of tables.
    int32_t Slot(int32_t v, int32_t lo, int32_t hi, const std::string& what) const {
        if (v < lo || v > hi)
            Fail(what + " " + std::to_string(v) + " is outside " + std::to_string(lo) + ".." +
                 std::to_string(hi));
        return v;
    }

    template <class Map, class Value>
    void Add(Map& map, int32_t key, Value&& value) const {
        if (!map.emplace(key, std::forward<Value>(value)).second)
            Fail("key " + std::to_string(key) + " occurs twice");
    }
    template <class Map, class Value>
    void Add(Map& map, const std::string& key, Value&& value) const {
        if (!map.emplace(key, std::forward<Value>(value)).second) Fail("key \"" + key + "\" occurs twice");
    }
};

csRow Share(csTablerow&& row) { return std::make_shared<const csTablerow>(std::move(row)); }

// Rank costs: slot k - 1 from "DATA" + k and "DATA" + k + "1". The record keeps a fixed-length
// list; a slot whose DATA cell is empty stays absent.
const std::string kData[] = {"DATA1", "DATA2", "DATA3", "DATA4", "DATA5", "DATA6", "DATA7"};
const std::string kDataCount[] = {"DATA11", "DATA21", "DATA31", "DATA41", "DATA51", "DATA61", "DATA71"};

jsNeedslots OperatorRankNeeds(const csPipeCells& c, const csTablerow& r) {
    jsNeedslots need(6);
    for (size_t k = 0; k < 6; ++k) {
        if (!c.Filled(r, kData[k])) continue;
        need[k] = jsNeeditem{c.Num(r, kData[k]), c.Num(r, kDataCount[k])};
    }
    return need;
}

// Rank rows of one unit follow one another; a new UNIQINDEX starts the next
// unit, which `make` fills from that first row and files.
template <class Unit, class Rank, class Make>
void LoadRankRows(std::vector<csTablerow>& rows, const csPipeCells& c, int32_t& rowIndex, Make&& make) {
    int32_t last = 0;
    csShared<Unit> current;
    for (size_t i = 0; i < rows.size(); ++i) {
        rowIndex = static_cast<int32_t>(i);
        const csTablerow& r = rows[i];
        const int32_t id = c.Num(r, "UNIQINDEX");
        if (id != last) {
            current = std::make_shared<Unit>();
            make(r, current, id);
            last = id;
        }
        if (!current) c.Fail("UNIQINDEX 0 before any other");
        current->UNIQINDEX = id;
        Rank rank;
        rank.RANKING = c.Cell(r, "RANKS");
        rank.NEEDITEM = OperatorRankNeeds(c, r);
        current->RANK.push_back(std::move(rank));
    }
    rowIndex = -1;
}

// Stat tables built while filing: the loading sequence times the whole filing
// as pipe work, so the derived part is moved from that phase to its own.
struct csDerivedPhase {
    csLoadphaseTimes* times;
    Clock::time_point t0 = Clock::now();
    ~csDerivedPhase() {
        if (!times) return;
        const double d = std::chrono::duration<double>(Clock::now() - t0).count();
        times->m_dDerived += d;
        times->m_dPipe -= d;
    }
};

// The first nine tiers of a tier list, which the stat tables grow over.
template <class Tier>
std::vector<const jsTierinfo*> NineTiers(const std::optional<std::vector<Tier>>& tiers, const csPipeCells& c,
                                         std::string_view owner) {
    if (!tiers || tiers->size() < 9)
        c.Fail("TIERINFO of " + std::string(owner) + " has fewer than 9 entries");
    std::vector<const jsTierinfo*> out;
    for (size_t i = 0; i < 9; ++i) out.push_back(&(*tiers)[i]);
    return out;
}

}  // namespace

void csJsondatas::LoadMenunames(std::vector<csTablerow> rows) {
    const csPipeCells c{"menunames_eng", m_iLoadingRow};
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        const csTablerow& r = rows[i];
        const std::string type = c.Cell(r, "TYPE");
        if (type == "SCENE") {
            if (c.Has(r, "LOCATE") && c.Has(r, "ENG"))
                m_hashEngmenus.try_emplace(r.at("LOCATE"), r.at("ENG"));
        } else {
            m_hashEngprefabs[type].push_back(Share(std::move(rows[i])));
        }
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadPopupmessages(std::vector<csTablerow> rows) {
    const csPipeCells c{"popupmessage_eng", m_iLoadingRow};
    std::unordered_set<std::string> listed;  // CONTENT texts already in m_lstEngpopups
    for (const csRow& r : m_lstEngpopups)
        if (const auto it = r->find("CONTENT"); it != r->end()) listed.insert(it->second);
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        csRow r = Share(std::move(rows[i]));
        if (const auto it = r->find("CONTENT"); it != r->end()) {
            // Screens look texts up with their line feeds written as "<BR>".
            std::string key = it->second;
            ReplaceAll(key, "\n", "<BR>");
            if (!m_hashEngpopups.count(key)) m_hashEngpopups.emplace(std::move(key), c.Cell(*r, "ENG"));
        }
        const std::string& id = c.Cell(*r, "ID");
        if (std::count(id.begin(), id.end(), '-') == 2 && listed.insert(c.Cell(*r, "CONTENT")).second)
            m_lstEngpopups.push_back(std::move(r));
    }
    m_iLoadingRow = -1;
    std::stable_sort(m_lstEngpopups.begin(), m_lstEngpopups.end(), &CompareContentLength);
}

void csJsondatas::LoadOperatorrankup(std::vector<csTablerow> rows) {
    const csPipeCells c{"operatorrankup", m_iLoadingRow};
    LoadRankRows<jsOperatordata, jsOperatorrank>(
        rows, c, m_iLoadingRow, [&](const csTablerow& r, const csShared<jsOperatordata>& op, int32_t id) {
            op->ELEMENT = c.Num(r, "ELEMENT");
            op->NAME = c.Cell(r, "NAME");
            op->ICON = c.Cell(r, "ICON");
            op->PREFAB = c.Cell(r, "PREFAB");
            c.Add(m_hashOperators, id, op);
        });
}

void csJsondatas::LoadStrikerrankup(std::vector<csTablerow> rows) {
    const csPipeCells c{"strikerrankup", m_iLoadingRow};
    LoadRankRows<jsStrikerdata, jsStrikerrank>(
        rows, c, m_iLoadingRow, [&](const csTablerow& r, const csShared<jsStrikerdata>& d, int32_t id) {
            d->ELEMENT = c.Num(r, "ELEMENT");
            d->NAME = c.Cell(r, "NAME_ENG");
            d->ICON = c.Cell(r, "ICON");
            d->PREFAB = c.Cell(r, "PREFAB");
            d->STAR = c.Num(r, "STAR");
            c.Add(m_hashStrikers, id, d);
            d->LONGARMOR = c.Num(r, "LONGARMOR");
            d->CRASHARMOR = c.Num(r, "CRASHARMOR");
            d->HP = c.Num(r, "HP");
            d->DAMAGEREDUCE = c.Num(r, "DAMAGEREDUCE");
        });

    csDerivedPhase phase{m_pPhaseTimes};
    if (!m_StrikerWeapondata) c.Fail("\"Striker_weapons\" is not loaded");
    const std::vector<const jsTierinfo*> tiers =
        NineTiers(m_StrikerWeapondata->TIERINFO, c, "Striker_weapons");
    for (const auto& [index, d] : m_hashStrikers) {
        const auto w = m_hashStrikerWeapons.find(d->UNIQINDEX);
        if (w == m_hashStrikerWeapons.end())
            c.Fail("striker " + std::to_string(d->UNIQINDEX) + " has no weapon in \"Striker_weapons\"");
        const std::vector<float> bases = {static_cast<float>(d->LONGARMOR),
                                          static_cast<float>(d->CRASHARMOR),
                                          static_cast<float>(d->HP),
                                          static_cast<float>(d->DAMAGEREDUCE),
                                          w->second->ATTACK,
                                          w->second->AFTERPHS};
        c.Add(m_hashStrikerstats, d->UNIQINDEX, BuildTieredStats(bases, tiers));
    }
}

void csJsondatas::LoadSpaceshiprankup(std::vector<csTablerow> rows) {
    const csPipeCells c{"spaceshiprankup", m_iLoadingRow};
    int32_t last = 0;
    csShared<jsSpaceship> ship;
    size_t filled = 0;  // RANK slots of the current ship taken so far
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        const csTablerow& r = rows[i];
        const int32_t id = c.Num(r, "UNIQINDEX");
        if (id != last) {
            ship = std::make_shared<jsSpaceship>();
            ship->UNIQINDEX = id;
            ship->RANK.emplace(9);
            c.Add(m_hashSpaceships, id, ship);
            ship->NAME = c.Cell(r, "NAME");
            ship->TAGIMG = c.Cell(r, "TAGIMG");
            ship->PREFAB = c.Cell(r, "PREFAB");
            ship->DIEEXPLSION = c.Cell(r, "DIEEXPLSION");
            ship->ELEMENTAL = c.Num(r, "ELEMENTAL");
            ship->LONGARMOR = c.Float(r, "LONGARMOR");
            ship->CRASHARMOR = c.Float(r, "CRASHARMOR");
            ship->HP = c.Float(r, "HP");
            ship->DAMAGEREDUCE = c.Float(r, "DAMAGEREDUCE");
            ship->SPEED = c.Float(r, "SPEED");
            ship->DASHCOOLTIME = c.Float(r, "DASHCOOLTIME");
            ship->CRITICALRATE = c.Float(r, "CRITICALRATE");
            if (c.Filled(r, "PRICE")) ship->PRICE = c.Num(r, "PRICE");
            if (c.Filled(r, "MONEYTYPE")) ship->MONEYTYPE = c.Num(r, "MONEYTYPE");
            ship->UIDESC = c.Cell(r, "UIDESC_ENG");
            ship->AP = c.Num(r, "AP");
            last = id;
            filled = 0;
        }
        if (!ship) c.Fail("UNIQINDEX 0 before any other");
        if (filled >= ship->RANK->size())
            c.Fail("ship " + std::to_string(id) + " has more than " + std::to_string(ship->RANK->size()) +
                   " ranks");
        jsSpaceshiprank& rank = (*ship->RANK)[filled++];
        rank.RANKING = c.Cell(r, "RANK");
        rank.ICON = c.Cell(r, "ICON");
        static const std::string kSlots[] = {"PARTSSLOT1", "PARTSSLOT2", "PARTSSLOT3", "PARTSSLOT4"};
        int32_t jsSpaceshiprank::*const slots[] = {&jsSpaceshiprank::PARTSSLOT1, &jsSpaceshiprank::PARTSSLOT2,
                                                   &jsSpaceshiprank::PARTSSLOT3,
                                                   &jsSpaceshiprank::PARTSSLOT4};
        for (size_t k = 0; k < 4; ++k)
            if (c.Filled(r, kSlots[k])) rank.*slots[k] = c.Num(r, kSlots[k]);
        jsNeedslots need(7);
        for (size_t k = 0; k < 7; ++k) {
            if (!c.Filled(r, kData[k])) continue;
            jsNeeditem& slot = need[k].emplace();
            slot.ITEMINDEX = c.Num(r, kData[k]);
            if (c.Filled(r, kDataCount[k])) slot.COUNT = c.Num(r, kDataCount[k]);
        }
        rank.NEEDITEM = std::move(need);
        if (c.HasFilled(r, "STRIKERSHOWTIME")) rank.STRIKERSHOWTIME = c.Num(r, "STRIKERSHOWTIME");
        if (c.HasFilled(r, "STRIKERCOOLTIME")) rank.STRIKERCOOLTIME = c.Num(r, "STRIKERCOOLTIME");
    }
    m_iLoadingRow = -1;

    csDerivedPhase phase{m_pPhaseTimes};
    if (!m_pSpaceshipsTable) c.Fail("\"spaceships\" is not loaded");
    const std::vector<const jsTierinfo*> tiers = NineTiers(m_pSpaceshipsTable->TIERINFO, c, "spaceships");
    for (const auto& [index, s] : m_hashSpaceships)
        c.Add(m_hashSpaceshipstats, s->UNIQINDEX,
              BuildTieredStats({s->LONGARMOR, s->CRASHARMOR, s->HP, s->DAMAGEREDUCE}, tiers));
}

void csJsondatas::LoadMissions(std::vector<csTablerow> rows) {
    const csPipeCells c{"missions_mode", m_iLoadingRow};
    for (auto& slot : m_hashMissionBossses) slot.emplace();
    const int32_t lastSlot = static_cast<int32_t>(m_hashMissionBossses.size()) - 1;
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        csRow r = Share(std::move(rows[i]));
        const int32_t idx = c.Num(*r, "INDEX");
        if (const auto it = m_hashMissionCsvs.find(idx); it != m_hashMissionCsvs.end()) {
            it->second.push_back(r);
        } else {
            c.Add(m_dicMissiontypes, idx, c.Num(*r, "MODE"));
            m_hashMissionCsvs.emplace(idx, csRowlist{r});
        }
        if (!c.Filled(*r, "BOSSINDEX")) continue;
        const int32_t boss = c.Num(*r, "BOSSINDEX");
        int32_t cut = c.Num(*r, "CUTTYPE");
        // Cut types 1 to 3 keep their slots; 4 and up skip three slots.
        if (cut >= 4) cut += 3;
        if (cut < 0) cut = 0;
        if (cut > lastSlot)
            c.Fail("CUTTYPE " + c.Cell(*r, "CUTTYPE") + " gives boss slot " + std::to_string(cut) +
                   ", outside 0.." + std::to_string(lastSlot));
        m_hashMissionBossses[static_cast<size_t>(cut)]->try_emplace(boss, idx);
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadResearches(std::vector<csTablerow> rows) {
    const csPipeCells c{"researches", m_iLoadingRow};
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        csRow r = Share(std::move(rows[i]));
        const int32_t a = c.Num(*r, "ABILITYINDEX");
        const int32_t l = c.Num(*r, "LEVEL");
        c.Add(m_hashResearchCsvs[a], l, std::move(r));
    }
    m_iLoadingRow = -1;
}

namespace {

// Tables that map one column to the row.
void FileByKey(std::vector<csTablerow>& rows, const csPipeCells& c, int32_t& rowIndex,
               const std::string& column, csIntTable<csRow>& out) {
    for (size_t i = 0; i < rows.size(); ++i) {
        rowIndex = static_cast<int32_t>(i);
        const int32_t key = c.Num(rows[i], column);
        c.Add(out, key, Share(std::move(rows[i])));
    }
    rowIndex = -1;
}

// Tables that map one column to the list of its rows, in file order.
void FileListsByKey(std::vector<csTablerow>& rows, const csPipeCells& c, int32_t& rowIndex,
                    const std::string& column, csIntTable<csRowlist>& out) {
    for (size_t i = 0; i < rows.size(); ++i) {
        rowIndex = static_cast<int32_t>(i);
        const int32_t key = c.Num(rows[i], column);
        out[key].push_back(Share(std::move(rows[i])));
    }
    rowIndex = -1;
}

}  // namespace

void csJsondatas::LoadMilestoneskin(std::vector<csTablerow> rows) {
    FileByKey(rows, {"milestoneskin", m_iLoadingRow}, m_iLoadingRow, "UNIQINDEX", m_hashMilestoneskinCsvs);
}

void csJsondatas::LoadMoiwars(std::vector<csTablerow> rows) {
    FileListsByKey(rows, {"moiwars", m_iLoadingRow}, m_iLoadingRow, "INDEX", m_hashMoiwarCsvs);
}

void csJsondatas::LoadDecoycsv(std::vector<csTablerow> rows) {
    FileListsByKey(rows, {"decoycsv", m_iLoadingRow}, m_iLoadingRow, "INDEX", m_hashDecoyCsvs);
}

void csJsondatas::LoadPvpreward(std::vector<csTablerow> rows) {
    FileByKey(rows, {"pvpreward", m_iLoadingRow}, m_iLoadingRow, "RANKING", m_hashRankingrewardCsvs);
}

void csJsondatas::LoadPvpstore(std::vector<csTablerow> rows) {
    FileByKey(rows, {"pvpstore", m_iLoadingRow}, m_iLoadingRow, "UNIQINDEX", m_hashArenastoreitemCsvs);
}

void csJsondatas::LoadOperatorskilltexts(std::vector<csTablerow> rows) {
    FileListsByKey(rows, {"operatorskilluitext_eng", m_iLoadingRow}, m_iLoadingRow, "UNIQINDEX",
                   m_dicOperatorskilltexts);
}

void csJsondatas::LoadTutorialtexts(std::vector<csTablerow> rows) {
    const csPipeCells c{"tutorialtext_eng", m_iLoadingRow};
    std::vector<int32_t> keys(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        keys[i] = c.Num(rows[i], "UNIQINDEX");
        if (c.Has(rows[i], "NEXTINDEX")) c.Fail("the table already has a NEXTINDEX column");
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        rows[i].emplace("NEXTINDEX",
                        i + 1 < rows.size() ? std::to_string(keys[i + 1]) : std::string("1000000"));
        c.Add(m_hashTutorialtextCsvs, keys[i], Share(std::move(rows[i])));
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadItemscsv(std::vector<csTablerow> rows) {
    const csPipeCells c{"itemscsv", m_iLoadingRow};
    static const std::string kNums[] = {"data1", "data2", "data3", "data4", "data5",
                                        "data6", "data7", "data8", "data9"};
    static const std::string kTexts[] = {"data21", "data31", "data41", "data51",
                                         "data61", "data71", "data81", "data91"};
    int32_t jsIteminfo::*const nums[] = {&jsIteminfo::DATA1, &jsIteminfo::DATA2, &jsIteminfo::DATA3,
                                         &jsIteminfo::DATA4, &jsIteminfo::DATA5, &jsIteminfo::DATA6,
                                         &jsIteminfo::DATA7, &jsIteminfo::DATA8, &jsIteminfo::DATA9};
    std::optional<std::string> jsIteminfo::*const texts[] = {
        &jsIteminfo::DATA21, &jsIteminfo::DATA31, &jsIteminfo::DATA41, &jsIteminfo::DATA51,
        &jsIteminfo::DATA61, &jsIteminfo::DATA71, &jsIteminfo::DATA81, &jsIteminfo::DATA91};
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        const csTablerow& r = rows[i];
        auto item = std::make_shared<jsIteminfo>();
        item->INDEX = c.Num(r, "INDEX");
        item->NAME = c.Cell(r, "NAME_ENG");
        item->INFO = c.Cell(r, "INFO_ENG");
        item->ICON = c.Cell(r, "ICON");
        item->PACKAGE = c.NumIfFilled(r, "PACKAGE");
        for (size_t k = 0; k < 9; ++k) (*item).*nums[k] = c.NumIfFilled(r, kNums[k]);
        for (size_t k = 0; k < 8; ++k) (*item).*texts[k] = c.Cell(r, kTexts[k]);
        item->REFUND = c.NumIfFilled(r, "REFUND");
        item->ISSELECTPACKAGE = c.NumIfFilled(r, "ISSELECTPACKAGE");
        c.Add(m_hashIteminfo, item->INDEX, std::move(item));
    }
    m_iLoadingRow = -1;
}

namespace {

// A speech cell: "<BR>" splits lines, "<KR>" breaks inside a line, blanks at
// the ends go, empty lines are dropped.
std::vector<std::string> SpeechLines(std::string text) {
    ReplaceAll(text, "<BR>", "\n");
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        ReplaceAll(line, "<KR>", "\n");
        const size_t b = line.find_first_not_of(' ');
        if (b != std::string::npos) lines.push_back(line.substr(b, line.find_last_not_of(' ') - b + 1));
        start = end + 1;
    }
    return lines;
}

}  // namespace

void csJsondatas::LoadSpeeches(std::vector<csTablerow> rows) {
    const csPipeCells c{"speeches2", m_iLoadingRow};
    for (auto& slot : m_hashOperatorspeeches2) slot.emplace();
    const int32_t lastSlot = static_cast<int32_t>(m_hashOperatorspeeches2.size()) - 1;
    constexpr size_t kBlock = 25, kFirstSpeech = 4;
    size_t slot = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        const size_t r = i % kBlock;
        if (r == 0) {
            slot = static_cast<size_t>(c.Slot(c.Num(rows[i], "OPERATORINDEX"), 0, lastSlot, "OPERATORINDEX"));
        } else if (r >= kFirstSpeech) {
            c.Add(*m_hashOperatorspeeches2[slot], static_cast<int32_t>(r - kFirstSpeech),
                  SpeechLines(c.Cell(rows[i], "SPEECH_ENG")));
        }
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadExtrastorecsv(std::vector<csTablerow> rows) {
    const csPipeCells c{"extrastorecsv", m_iLoadingRow};
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        const csTablerow& r = rows[i];
        auto d = std::make_shared<jsExtrastoreItemsDetail>();
        d->UNIQINDEX = c.Num(r, "UNIQINDEX");
        d->ISCRYSTAL = c.Num(r, "ISCRYSTAL");
        d->ITEMCOUNT = c.Num(r, "ITEMCOUNT");
        d->BUYLIMITCOUNT = c.Num(r, "BUYLIMITCOUNT");
        d->ITEMINDEX = c.Num(r, "ITEMINDEX");
        d->PRICE = c.Num(r, "PRICE");
        d->GRADE = c.Cell(r, "GRADE");
        d->NAME = c.Cell(r, "DESC_ENG");
        d->SALEMAX = c.NumIfFilled(r, "SALEMAX");
        d->SALEMIN = c.NumIfFilled(r, "SALEMIN");
        c.Add(m_hashExtrastoreItems, d->UNIQINDEX, std::move(d));
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadMarketplanetcsvs(std::vector<csTablerow> rows) {
    const csPipeCells c{"marketplanetcsvs", m_iLoadingRow};
    for (auto& slot : m_hashMarketplanetcsvs) slot.emplace();
    const int32_t lastSlot = static_cast<int32_t>(m_hashMarketplanetcsvs.size()) - 1;
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        const auto type = static_cast<size_t>(c.Slot(c.Num(rows[i], "TYPE"), 0, lastSlot, "TYPE"));
        const int32_t index = c.Num(rows[i], "INDEX");
        c.Add(*m_hashMarketplanetcsvs[type], index, Share(std::move(rows[i])));
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadQuestcsv(std::vector<csTablerow> rows) {
    const csPipeCells c{"questcsv", m_iLoadingRow};
    for (auto& slot : m_hashQuestCsvs) slot.emplace();
    const int32_t lastSlot = static_cast<int32_t>(m_hashQuestCsvs.size()) - 1;
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        const int32_t type = c.Num(rows[i], "QUESTTYPE");
        int32_t slot = type;
        if (type == 1 || type == 11)
            slot = 1;
        else if (type == 21)
            slot = 2;
        else if (type == 3 || type == 31)
            slot = 3;
        c.Slot(slot, 0, lastSlot, "QUESTTYPE");
        const int32_t key = c.Num(rows[i], "UNIQINDEX");
        c.Add(*m_hashQuestCsvs[static_cast<size_t>(slot)], key, Share(std::move(rows[i])));
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadPvpcsv(std::vector<csTablerow> rows) {
    const csPipeCells c{"pvpcsv", m_iLoadingRow};
    for (auto& slot : m_hashPvpCsvs) slot.emplace();
    const int32_t lastSlot = static_cast<int32_t>(m_hashPvpCsvs.size()) - 1;
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        const auto mode = static_cast<size_t>(c.Slot(c.Num(rows[i], "MODE"), 0, lastSlot, "MODE"));
        const int32_t key = c.Num(rows[i], "UNIQINDEX");
        c.Add(*m_hashPvpCsvs[mode], key, Share(std::move(rows[i])));
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadUiupgradesound(std::vector<csTablerow> rows) {
    const csPipeCells c{"uiupgradesound", m_iLoadingRow};
    for (size_t k = 1; k <= 5; ++k) {
        m_hashUpgradeSoundCsvs[k].emplace();
        m_hashUpgradeSoundPrefabCsvs[k].emplace();
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        csRow r = Share(std::move(rows[i]));
        c.Cell(*r, "SCENECHECK");
        if (!c.Filled(*r, "ACTIVECHECK")) continue;
        c.Num(*r, "SCENECHECK");  // the sound manager matches it as a number
        const auto a = static_cast<size_t>(c.Slot(c.Num(*r, "ACTIVECHECK"), 1, 5, "ACTIVECHECK"));
        const std::string& type = c.Cell(*r, "TYPE");
        const std::string& path = c.Cell(*r, "POPUPNAME");
        if (type.empty()) {
            c.Add(*m_hashUpgradeSoundCsvs[a], path, std::move(r));
            continue;
        }
        // Rows of a screen template are keyed by their path inside it.
        std::string key = path;
        ReplaceAll(key, "Canvas (Environment)/" + type + "/", "");
        ReplaceAll(key, "Canvas (Environment)/" + type, "");
        (*m_hashUpgradeSoundPrefabCsvs[a])[type].try_emplace(std::move(key), std::move(r));
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadEvents(std::vector<csTablerow> rows) {
    FileByKey(rows, {"events", m_iLoadingRow}, m_iLoadingRow, "UNIQINDEX", m_hashEvents);
}

void csJsondatas::LoadEventquest(std::vector<csTablerow> rows) {
    const csPipeCells c{"eventquest", m_iLoadingRow};
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        csRow r = Share(std::move(rows[i]));
        m_hashEventquestcsvs[c.Num(*r, "QUESTTYPE")].push_back(r);
        c.Add(m_hashEventquestcsvsindexes, c.Num(*r, "UNIQINDEX"), std::move(r));
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadTavikExcept(std::vector<csTablerow> rows) {
    const csPipeCells c{"tavik_except", m_iLoadingRow};
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        const csTablerow& r = rows[i];
        if (c.Filled(r, "except_OP")) m_hashOperators.erase(c.Num(r, "except_OP"));
        if (c.Filled(r, "nonepickup")) m_arrNonepickupoperators.push_back(c.Num(r, "nonepickup"));
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadAbyssrank(std::vector<csTablerow> rows) {
    FileByKey(rows, {"abyssrank", m_iLoadingRow}, m_iLoadingRow, "RANKING", m_hashAybssrankCsvs);
}

void csJsondatas::LoadAbyssmission(std::vector<csTablerow> rows) {
    FileByKey(rows, {"abyssmission", m_iLoadingRow}, m_iLoadingRow, "INDEX", m_hashAybssmissionCsvs);
}

void csJsondatas::LoadPaidmissions(std::vector<csTablerow> rows) {
    const csPipeCells c{"paidmissionquestcsv", m_iLoadingRow};
    // The chapters follow the rows' order in the file, which is the order
    // they were filed in.
    csRowlist order;
    order.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        csRow r = Share(std::move(rows[i]));
        c.Add(m_dicPaidmissions, c.Num(*r, "UNIQINDEX"), r);
        order.push_back(std::move(r));
    }
    int32_t chapter = 1;
    csRowlist current;
    for (size_t i = 0; i < order.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        const int32_t type = c.Num(*order[i], "QUESTTYPE");
        if (type == chapter) {
            current.push_back(order[i]);
            continue;
        }
        c.Add(m_dicPaidmissions_chapter, chapter, std::move(current));
        // A chapter met again would replace its first rows.
        if (m_dicPaidmissions_chapter.count(type))
            c.Fail("chapter " + std::to_string(type) +
                   " occurs again (rows of a chapter must be consecutive)");
        current = csRowlist{order[i]};
        chapter = type;
    }
    m_iLoadingRow = -1;
    c.Add(m_dicPaidmissions_chapter, chapter, std::move(current));
}

void csJsondatas::LoadPopupcodes(std::vector<csTablerow> rows) {
    const csPipeCells c{"popupcodes", m_iLoadingRow};
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        const csTablerow& r = rows[i];
        std::string code = c.Cell(r, "UNIQCODE");
        std::string text = c.Cell(r, "ENG");
        try {
            m_Popupcodes.AddText(std::move(code), std::move(text));
        } catch (const csTableError& e) {
            c.Fail(e.what());
        }
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadRelationships(std::vector<csTablerow> relationships,
                                    std::vector<csTablerow> awakenreward) {
    std::vector<csTablerow>* tables[] = {&relationships, &awakenreward};
    for (size_t k = 0; k < 2; ++k) {
        csRowlist list;
        list.reserve(tables[k]->size());
        for (csTablerow& r : *tables[k]) list.push_back(Share(std::move(r)));
        m_lstRelationships[k] = std::move(list);
    }
}

void csJsondatas::LoadInvasion(std::vector<csTablerow> rows) {
    const csPipeCells c{"invasion", m_iLoadingRow};
    m_dicInvasioncsvs[0].emplace();
    const int32_t lastSlot = static_cast<int32_t>(m_dicInvasioncsvs.size()) - 1;
    int32_t group = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        const int32_t g = c.Slot(c.Num(rows[i], "GROUPINDEX"), 0, lastSlot, "GROUPINDEX");
        const int32_t u = c.Num(rows[i], "UNIQINDEX");
        if (g != group) {
            // A group met again would replace the rows filed for it.
            if (m_dicInvasioncsvs[static_cast<size_t>(g)])
                c.Fail("group " + std::to_string(g) + " occurs again (rows of a group must be consecutive)");
            m_dicInvasioncsvs[static_cast<size_t>(g)].emplace();
            group = g;
        }
        csRow r = Share(std::move(rows[i]));
        if (g == 1) c.Add(*m_dicInvasioncsvs[0], u, r);
        c.Add(*m_dicInvasioncsvs[static_cast<size_t>(g)], u, std::move(r));
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadTooltips(std::vector<csTablerow> rows) {
    const csPipeCells c{"tooltip", m_iLoadingRow};
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        m_arrTooltips.push_back(c.Cell(rows[i], "ENG"));
    }
    m_iLoadingRow = -1;
}
