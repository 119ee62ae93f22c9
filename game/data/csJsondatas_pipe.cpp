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

#include "game/data/csEmplaceNew.h"
#include "game/data/csJsondatas.h"
#include "game/data/csTableError.h"

namespace {

using Clock = std::chrono::steady_clock;

// Compares against the six ASCII blanks directly, so the locale has no say and the bytes of
// non-ASCII text, which may be negative as char, are simply not blanks.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The result is a view into the caller's text and is valid only while that text lives unchanged.
std::string_view TrimSpace(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position, so the loop below would not end.
    if (from.empty()) return;
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// Reading cells of one table, row by row. `row` is the store's current row
// index, so every error names the table and the data row.
struct csPipeCells {
    // A view and a reference, not copies. The name must outlive the reader, which string literals
    // do, and `row` follows the loader's counter: a loader that moves its counter before reading a
    // row needs to pass nothing else for errors to name that row.
    std::string_view table;
    const int32_t& row;

    // Gives texts such as "table 'events', row 3: no column UNIQINDEX". A counter of -1 means no
    // row is being read, and the row part is left out. Since it does not return, callers may use
    // the checked value right after it.
    [[noreturn]] void Fail(const std::string& what) const {
        std::string text = "table '" + std::string(table) + "'";
        if (row >= 0) text += ", row " + std::to_string(row);
        throw csTableError(text + ": " + what);
    }

    // Columns are kept across the rows of a table, so each is looked up by name once.
    const csTablecell& Cell(const csTablerow& r, const csTablecolumn& column) const {
        const csTablecell* cell = r.Find(column);
        if (!cell) Fail("no column " + column.name());
        return *cell;
    }
    // Asks about the column, not its content: an empty cell still counts. Filled looks at the
    // content and fails if the column is absent, and HasFilled treats an absent column like an
    // empty cell.
    static bool Has(const csTablerow& r, const csTablecolumn& column) { return r.Find(column) != nullptr; }
    // The column must exist; filled means its cell is not empty.
    bool Filled(const csTablerow& r, const csTablecolumn& column) const { return !Cell(r, column).empty(); }
    // For columns a table may leave out.
    static bool HasFilled(const csTablerow& r, const csTablecolumn& column) {
        const csTablecell* cell = r.Find(column);
        return cell && !cell->empty();
    }

    // A 32-bit decimal integer, signed, blanks around it allowed.
    int32_t Num(const csTablerow& r, const csTablecolumn& column) const {
        // An empty cell is an error here. Columns that may stay blank go through NumIfFilled.
        return NumOf(Cell(r, column), column);
    }
    // Only a truly empty cell counts as 0. A cell of blanks goes on to NumOf and fails there, and
    // the column itself must exist.
    int32_t NumIfFilled(const csTablerow& r, const csTablecolumn& column) const {
        const csTablecell& cell = Cell(r, column);
        return cell.empty() ? 0 : NumOf(cell, column);
    }
    int32_t NumOf(const csTablecell& cell, const csTablecolumn& column) const {
        // from_chars accepts neither leading blanks nor a plus sign, so both are taken off first;
        // a minus sign it reads itself.
        std::string_view s = TrimSpace(cell);
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        int32_t v = 0;
        // The whole text must be used up. "12a" stops at the letter and "3.5" at the point, so
        // both fail although a number was read, and 2147483648 fails because it does not fit.
        const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || res.ec != std::errc{} || res.ptr != s.data() + s.size())
            Fail(column.name() + " \"" + cell + "\" is not a 32-bit decimal integer");
        return v;
    }

    // A finite 32-bit float in plain or exponent notation.
    float Float(const csTablerow& r, const csTablecolumn& column) const {
        const csTablecell& cell = Cell(r, column);
        std::string_view s = TrimSpace(cell);
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        float v = 0;
        // from_chars also reads "inf" and "nan", which is why the test below asks for a finite
        // value in addition to a complete parse.
        const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || res.ec != std::errc{} || res.ptr != s.data() + s.size() || !std::isfinite(v))
            Fail(column.name() + " \"" + cell + "\" is not a number");
        return v;
    }

    // An index into a fixed array of tables.
    int32_t Slot(int32_t v, int32_t lo, int32_t hi, const std::string& what) const {
        // Both ends are allowed values. The number is handed back unchanged so that a call can
        // stand where the index is needed.
        if (v < lo || v > hi)
            Fail(what + " " + std::to_string(v) + " is outside " + std::to_string(lo) + ".." +
                 std::to_string(hi));
        return v;
    }

    // Refuses a key that is already filed instead of replacing its value, so a table with a
    // repeated key stops the load. Loaders where repeats are expected use try_emplace or push_back
    // directly.
    template <class Map, class Value>
    void Add(Map& map, int32_t key, Value&& value) const {
        if (!csEmplaceNew(map, key, std::forward<Value>(value)))
            Fail("key " + std::to_string(key) + " occurs twice");
    }
    template <class Map, class Value>
    void Add(Map& map, const std::string& key, Value&& value) const {
        if (!csEmplaceNew(map, key, std::forward<Value>(value))) Fail("key \"" + key + "\" occurs twice");
    }
};

// A table's rows held once for all the containers that file them: each
// shared row keeps the whole list, so filing a row allocates nothing.
using csSharedrows = std::shared_ptr<std::vector<csTablerow>>;
// Takes the list over by move. Rows may still get new cells afterwards, but the list must not grow
// or shrink once Share has handed out pointers into it.
csSharedrows ShareAll(std::vector<csTablerow>&& rows) {
    return std::make_shared<std::vector<csTablerow>>(std::move(rows));
}
// Uses shared_ptr's aliasing constructor: the result points at row i but counts as an owner of the
// whole list. One filed row is therefore enough to keep every row of its table in memory.
csRow Share(const csSharedrows& rows, size_t i) { return csRow(rows, &(*rows)[i]); }

// Rank costs: slot k - 1 from "DATA" + k and "DATA" + k + "1". The record keeps a fixed-length
// list; a slot whose DATA cell is empty stays absent.
struct csRankColumns {
    // Built once per load, outside the row loop, so the names are resolved once. For k = 2 the
    // pair is "DATA2" for the item and "DATA21" for its count.
    csTablecolumn uniqindex{"UNIQINDEX"}, ranks{"RANKS"};
    csTablecolumn data[7] = {csTablecolumn("DATA1"), csTablecolumn("DATA2"), csTablecolumn("DATA3"),
                             csTablecolumn("DATA4"), csTablecolumn("DATA5"), csTablecolumn("DATA6"),
                             csTablecolumn("DATA7")};
    csTablecolumn count[7] = {csTablecolumn("DATA11"), csTablecolumn("DATA21"), csTablecolumn("DATA31"),
                              csTablecolumn("DATA41"), csTablecolumn("DATA51"), csTablecolumn("DATA61"),
                              csTablecolumn("DATA71")};
};

// Reads six of the seven pairs; only the spaceship loader uses the seventh. A filled item cell
// needs a filled count, because Num rejects an empty one. The list is six long whatever is filled,
// so a cost keeps its position: with only DATA3 filled, slot 2 is set and the others are absent.
jsNeedslots OperatorRankNeeds(const csPipeCells& c, const csRankColumns& col, const csTablerow& r) {
    jsNeedslots need(6);
    for (size_t k = 0; k < 6; ++k) {
        if (!c.Filled(r, col.data[k])) continue;
        need[k] = jsNeeditem{c.Num(r, col.data[k]), c.Num(r, col.count[k])};
    }
    return need;
}

// Rank rows of one unit follow one another; a new UNIQINDEX starts the next
// unit, which `make` fills from that first row and files.
template <class Unit, class Rank, class Make>
void LoadRankRows(std::vector<csTablerow>& rows, const csPipeCells& c, int32_t& rowIndex, Make&& make) {
    const csRankColumns col;
    // Starts at 0, so a first row with UNIQINDEX 0 looks like a continuation, finds no unit to
    // continue and fails below.
    int32_t last = 0;
    csShared<Unit> current;
    for (size_t i = 0; i < rows.size(); ++i) {
        rowIndex = static_cast<int32_t>(i);
        const csTablerow& r = rows[i];
        const int32_t id = c.Num(r, col.uniqindex);
        // Only the previous row's number is compared. For the numbers 5, 5, 6, 5 the fourth row
        // starts a second unit 5, and `make`, which files units with Add in both callers, then
        // fails on the repeated key.
        if (id != last) {
            current = std::make_shared<Unit>();
            // The unit is filed before it has any rank. The store shares the same record, so the
            // ranks pushed below still reach it.
            make(r, current, id);
            last = id;
        }
        if (!current) c.Fail("UNIQINDEX 0 before any other");
        current->UNIQINDEX = id;
        Rank rank;
        rank.RANKING = c.Cell(r, col.ranks);
        rank.NEEDITEM = OperatorRankNeeds(c, col, r);
        current->RANK.push_back(std::move(rank));
    }
    // Errors raised after the rows, for instance while stats are derived, must not name the last
    // row.
    rowIndex = -1;
}

// Stat tables built while filing: the loading sequence times the whole filing
// as pipe work, so the derived part is moved from that phase to its own.
struct csDerivedPhase {
    csLoadphaseTimes* times;
    // Declared after `times` because members are set in that order and this one reads it. With
    // null times no clock is read.
    Clock::time_point t0 = times ? Clock::now() : Clock::time_point{};
    // Runs when the loader leaves its scope, also by an exception. The pipe time may drop below
    // zero here for a moment, since the caller adds the whole filing to it: 5 ms filing with 2 ms
    // of stats ends as 3 and 2.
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
    // Nine is a minimum: further tiers are ignored, while an absent or shorter list stops the load
    // instead of giving a shorter stat table.
    if (!tiers || tiers->size() < 9)
        c.Fail("TIERINFO of " + std::string(owner) + " has fewer than 9 entries");
    // The pointers lead into the caller's tier list, so that list must stay loaded and unchanged
    // while they are used.
    std::vector<const jsTierinfo*> out;
    for (size_t i = 0; i < 9; ++i) out.push_back(&(*tiers)[i]);
    return out;
}

}  // namespace

// Splits the table by TYPE. "SCENE" rows become a map from LOCATE to the ENG text, and the others
// are kept as rows, in file order, under their type.
void csJsondatas::LoadMenunames(std::vector<csTablerow> read) {
    const csSharedrows shared = ShareAll(std::move(read));
    std::vector<csTablerow>& rows = *shared;
    const csPipeCells c{"menunames_eng", m_iLoadingRow};
    const csTablecolumn kType("TYPE"), kLocate("LOCATE"), kEng("ENG");
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        const csTablerow& r = rows[i];
        const csTablecell& type = c.Cell(r, kType);
        if (type == "SCENE") {
            // A scene row that lacks one of the columns is passed over, not reported. With
            // try_emplace the first text for a LOCATE stays and later ones are dropped.
            if (c.Has(r, kLocate) && c.Has(r, kEng))
                m_hashEngmenus.try_emplace(c.Cell(r, kLocate), c.Cell(r, kEng));
        } else {
            m_hashEngprefabs[type].push_back(Share(shared, i));
        }
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadPopupmessages(std::vector<csTablerow> read) {
    const csSharedrows shared = ShareAll(std::move(read));
    std::vector<csTablerow>& rows = *shared;
    const csPipeCells c{"popupmessage_eng", m_iLoadingRow};
    const csTablecolumn kEng("ENG"), kId("ID"), kContent("CONTENT");
    // CONTENT texts already in m_lstEngpopups, viewed in those rows
    std::unordered_set<std::string_view> listed;
    // Rows filed by an earlier load count too, so the list does not take the same CONTENT twice
    // across calls. The views hold because the rows are kept alive by their shared pointers, and
    // the sort at the end moves pointers, not rows.
    for (const csRow& r : m_lstEngpopups)
        if (const csTablecell* content = r->Find(kContent)) listed.insert(*content);
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        csRow r = Share(shared, i);
        if (const csTablecell* content = r->Find(kContent)) {
            // Screens look texts up with their line feeds written as "<BR>".
            std::string key = *content;
            // A content "Not enough\ngold" is filed under "Not enough<BR>gold". Only the key
            // changes; the row keeps its line feed.
            ReplaceAll(key, "\n", "<BR>");
            // The first row with a given key provides the text. Checking before reading also means
            // that a repeated content does not need an ENG column.
            if (!m_hashEngpopups.count(key)) m_hashEngpopups.emplace(std::move(key), c.Cell(*r, kEng));
        }
        const csTablecell& id = c.Cell(*r, kId);
        // Only an ID with exactly two dashes, such as "a-b-c", goes on the list. The dash test
        // must come first: the insert marks the content as listed, and a row that is not taken
        // would otherwise block a later one with the same text.
        if (std::count(id.begin(), id.end(), '-') == 2 && listed.insert(c.Cell(*r, kContent)).second)
            m_lstEngpopups.push_back(std::move(r));
    }
    m_iLoadingRow = -1;
    // Runs over the whole list, earlier loads included. Being stable, it leaves entries that
    // compare equal in the order they were filed.
    std::stable_sort(m_lstEngpopups.begin(), m_lstEngpopups.end(), &CompareContentLength);
}

// The describing columns are read from the first row of each operator only; the rows after it with
// the same UNIQINDEX add a rank each. LoadTavikExcept later removes some of the records filed
// here.
void csJsondatas::LoadOperatorrankup(std::vector<csTablerow> rows) {
    const csPipeCells c{"operatorrankup", m_iLoadingRow};
    const csTablecolumn kElement("ELEMENT"), kName("NAME"), kIcon("ICON"), kPrefab("PREFAB");
    LoadRankRows<jsOperatordata, jsOperatorrank>(
        rows, c, m_iLoadingRow, [&](const csTablerow& r, const csShared<jsOperatordata>& op, int32_t id) {
            op->ELEMENT = c.Num(r, kElement);
            op->NAME = c.Cell(r, kName);
            op->ICON = c.Cell(r, kIcon);
            op->PREFAB = c.Cell(r, kPrefab);
            c.Add(m_hashOperators, id, op);
        });
}

// Works in two stages: the rows become strikers with their ranks, then a stat table is built for
// each from its own values, its weapon and the tiers. The second stage needs "Striker_weapons" to
// have been loaded before.
void csJsondatas::LoadStrikerrankup(std::vector<csTablerow> rows) {
    const csPipeCells c{"strikerrankup", m_iLoadingRow};
    const csTablecolumn kElement("ELEMENT"), kNameEng("NAME_ENG"), kIcon("ICON"), kPrefab("PREFAB"),
        kStar("STAR"), kLongarmor("LONGARMOR"), kCrasharmor("CRASHARMOR"), kHp("HP"),
        kDamagereduce("DAMAGEREDUCE");
    LoadRankRows<jsStrikerdata, jsStrikerrank>(
        rows, c, m_iLoadingRow, [&](const csTablerow& r, const csShared<jsStrikerdata>& d, int32_t id) {
            d->ELEMENT = c.Num(r, kElement);
            d->NAME = c.Cell(r, kNameEng);
            d->ICON = c.Cell(r, kIcon);
            d->PREFAB = c.Cell(r, kPrefab);
            d->STAR = c.Num(r, kStar);
            // The numbers below are set after filing. They still arrive, because the map and `d`
            // share one record.
            c.Add(m_hashStrikers, id, d);
            d->LONGARMOR = c.Num(r, kLongarmor);
            d->CRASHARMOR = c.Num(r, kCrasharmor);
            d->HP = c.Num(r, kHp);
            d->DAMAGEREDUCE = c.Num(r, kDamagereduce);
        });

    // Starts after the rows are filed and ends with the function, so that only the stat building
    // counts as derived time.
    csDerivedPhase phase{m_pPhaseTimes};
    if (!m_StrikerWeapondata) c.Fail("\"Striker_weapons\" is not loaded");
    const std::vector<const jsTierinfo*> tiers =
        NineTiers(m_StrikerWeapondata->TIERINFO, c, "Striker_weapons");
    // Goes over every striker in the store, and each must have a weapon under its own UNIQINDEX;
    // one without stops the load.
    for (const auto& [index, d] : m_hashStrikers) {
        const auto w = m_hashStrikerWeapons.find(d->UNIQINDEX);
        if (w == m_hashStrikerWeapons.end())
            c.Fail("striker " + std::to_string(d->UNIQINDEX) + " has no weapon in \"Striker_weapons\"");
        // The values carry no names from here on, so their order tells them apart: the four
        // striker numbers first, then attack and AFTERPHS of the weapon. Whoever reads the stats
        // depends on it.
        const std::vector<float> bases = {static_cast<float>(d->LONGARMOR),
                                          static_cast<float>(d->CRASHARMOR),
                                          static_cast<float>(d->HP),
                                          static_cast<float>(d->DAMAGEREDUCE),
                                          w->second->ATTACK,
                                          w->second->AFTERPHS};
        c.Add(m_hashStrikerstats, d->UNIQINDEX, BuildTieredStats(bases, tiers));
    }
}

// Has its own loop instead of LoadRankRows because a ship keeps nine fixed rank slots, seven cost
// slots and part slots for each rank. The rule for the rows is the same: the rows of one ship
// follow one another, and a number that returns later fails as a repeated key.
void csJsondatas::LoadSpaceshiprankup(std::vector<csTablerow> rows) {
    const csPipeCells c{"spaceshiprankup", m_iLoadingRow};
    const csRankColumns needs;
    const csTablecolumn kSlots[] = {csTablecolumn("PARTSSLOT1"), csTablecolumn("PARTSSLOT2"),
                                    csTablecolumn("PARTSSLOT3"), csTablecolumn("PARTSSLOT4")};
    const csTablecolumn kUniqindex("UNIQINDEX"), kName("NAME"), kTagimg("TAGIMG"), kPrefab("PREFAB"),
        kDieexplsion("DIEEXPLSION"), kElemental("ELEMENTAL"), kLongarmor("LONGARMOR"),
        kCrasharmor("CRASHARMOR"), kHp("HP"), kDamagereduce("DAMAGEREDUCE"), kSpeed("SPEED"),
        kDashcooltime("DASHCOOLTIME"), kCriticalrate("CRITICALRATE"), kPrice("PRICE"),
        kMoneytype("MONEYTYPE"), kUidescEng("UIDESC_ENG"), kAp("AP"), kRank("RANK"), kIcon("ICON"),
        kStrikershowtime("STRIKERSHOWTIME"), kStrikercooltime("STRIKERCOOLTIME");
    int32_t last = 0;
    csShared<jsSpaceship> ship;
    size_t filled = 0;  // RANK slots of the current ship taken so far
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        const csTablerow& r = rows[i];
        const int32_t id = c.Num(r, kUniqindex);
        if (id != last) {
            ship = std::make_shared<jsSpaceship>();
            ship->UNIQINDEX = id;
            // All nine slots exist from the start. A ship with four rank rows leaves the other
            // five at their defaults, so the length of RANK does not tell how many ranks were
            // read.
            ship->RANK.emplace(9);
            c.Add(m_hashSpaceships, id, ship);
            ship->NAME = c.Cell(r, kName);
            ship->TAGIMG = c.Cell(r, kTagimg);
            ship->PREFAB = c.Cell(r, kPrefab);
            ship->DIEEXPLSION = c.Cell(r, kDieexplsion);
            ship->ELEMENTAL = c.Num(r, kElemental);
            ship->LONGARMOR = c.Float(r, kLongarmor);
            ship->CRASHARMOR = c.Float(r, kCrasharmor);
            ship->HP = c.Float(r, kHp);
            ship->DAMAGEREDUCE = c.Float(r, kDamagereduce);
            ship->SPEED = c.Float(r, kSpeed);
            ship->DASHCOOLTIME = c.Float(r, kDashcooltime);
            ship->CRITICALRATE = c.Float(r, kCriticalrate);
            // An empty cell leaves the record's default in place, but the column must be there.
            // The numbers above have no such exception and fail when empty.
            if (c.Filled(r, kPrice)) ship->PRICE = c.Num(r, kPrice);
            if (c.Filled(r, kMoneytype)) ship->MONEYTYPE = c.Num(r, kMoneytype);
            ship->UIDESC = c.Cell(r, kUidescEng);
            ship->AP = c.Num(r, kAp);
            last = id;
            filled = 0;
        }
        if (!ship) c.Fail("UNIQINDEX 0 before any other");
        // The check comes before the slot is taken. After nine rows `filled` is 9, and a tenth row
        // for the same ship fails instead of writing past the end.
        if (filled >= ship->RANK->size())
            c.Fail("ship " + std::to_string(id) + " has more than " + std::to_string(ship->RANK->size()) +
                   " ranks");
        // The reference stays good while the row is read because RANK is not resized after its
        // creation. `filled` goes up here, so the next row takes the next slot.
        jsSpaceshiprank& rank = (*ship->RANK)[filled++];
        rank.RANKING = c.Cell(r, kRank);
        rank.ICON = c.Cell(r, kIcon);
        // Member pointers let one loop fill the four named fields; entry k must match column k of
        // kSlots.
        int32_t jsSpaceshiprank::*const slots[] = {&jsSpaceshiprank::PARTSSLOT1, &jsSpaceshiprank::PARTSSLOT2,
                                                   &jsSpaceshiprank::PARTSSLOT3,
                                                   &jsSpaceshiprank::PARTSSLOT4};
        for (size_t k = 0; k < 4; ++k)
            if (c.Filled(r, kSlots[k])) rank.*slots[k] = c.Num(r, kSlots[k]);
        jsNeedslots need(7);
        // Unlike OperatorRankNeeds, a filled item with an empty count is accepted here and keeps
        // the default COUNT of the record.
        for (size_t k = 0; k < 7; ++k) {
            if (!c.Filled(r, needs.data[k])) continue;
            jsNeeditem& slot = need[k].emplace();
            slot.ITEMINDEX = c.Num(r, needs.data[k]);
            if (c.Filled(r, needs.count[k])) slot.COUNT = c.Num(r, needs.count[k]);
        }
        rank.NEEDITEM = std::move(need);
        // These two columns may be absent from the table altogether, hence HasFilled in place of
        // Filled.
        if (c.HasFilled(r, kStrikershowtime)) rank.STRIKERSHOWTIME = c.Num(r, kStrikershowtime);
        if (c.HasFilled(r, kStrikercooltime)) rank.STRIKERCOOLTIME = c.Num(r, kStrikercooltime);
    }
    m_iLoadingRow = -1;

    csDerivedPhase phase{m_pPhaseTimes};
    // The tiers come from the "spaceships" table, which therefore has to be loaded before this
    // one.
    if (!m_pSpaceshipsTable) c.Fail("\"spaceships\" is not loaded");
    const std::vector<const jsTierinfo*> tiers = NineTiers(m_pSpaceshipsTable->TIERINFO, c, "spaceships");
    // As with the strikers, the order of the values is their only label: the two armours, hit
    // points, damage reduction.
    for (const auto& [index, s] : m_hashSpaceships)
        c.Add(m_hashSpaceshipstats, s->UNIQINDEX,
              BuildTieredStats({s->LONGARMOR, s->CRASHARMOR, s->HP, s->DAMAGEREDUCE}, tiers));
}

void csJsondatas::LoadMissions(std::vector<csTablerow> read) {
    const csSharedrows shared = ShareAll(std::move(read));
    std::vector<csTablerow>& rows = *shared;
    const csPipeCells c{"missions_mode", m_iLoadingRow};
    const csTablecolumn kIndex("INDEX"), kMode("MODE"), kBossindex("BOSSINDEX"), kCuttype("CUTTYPE");
    // Every slot gets an empty map, also those no boss will use, so a slot without bosses reads as
    // empty and not as unset.
    for (auto& slot : m_hashMissionBossses) slot.emplace();
    const int32_t lastSlot = static_cast<int32_t>(m_hashMissionBossses.size()) - 1;
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        csRow r = Share(shared, i);
        const int32_t idx = c.Num(*r, kIndex);
        // Rows with the same INDEX form one mission and keep their file order. MODE is taken from
        // the first of them; later rows are appended without a look at theirs.
        if (const auto it = m_hashMissionCsvs.find(idx); it != m_hashMissionCsvs.end()) {
            it->second.push_back(r);
        } else {
            c.Add(m_dicMissiontypes, idx, c.Num(*r, kMode));
            m_hashMissionCsvs.emplace(idx, csRowlist{r});
        }
        // A row without a boss is filed as part of its mission but needs no valid CUTTYPE.
        if (!c.Filled(*r, kBossindex)) continue;
        const int32_t boss = c.Num(*r, kBossindex);
        // Traced: 3 stays 3, 4 becomes 7 and 5 becomes 8, so this column does not reach slots 4 to
        // 6.
        int32_t cut = c.Num(*r, kCuttype);
        // Cut types 1 to 3 keep their slots; 4 and up skip three slots.
        if (cut >= 4) cut += 3;
        // Negative types all fall into slot 0, while a type above the last slot is reported as an
        // error.
        if (cut < 0) cut = 0;
        if (cut > lastSlot)
            c.Fail("CUTTYPE " + c.Cell(*r, kCuttype) + " gives boss slot " + std::to_string(cut) +
                   ", outside 0.." + std::to_string(lastSlot));
        // When several missions share a boss within one slot, the first in the file stays; a
        // repeat is normal here and not an error.
        m_hashMissionBossses[static_cast<size_t>(cut)]->try_emplace(boss, idx);
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadResearches(std::vector<csTablerow> read) {
    const csSharedrows shared = ShareAll(std::move(read));
    std::vector<csTablerow>& rows = *shared;
    const csPipeCells c{"researches", m_iLoadingRow};
    const csTablecolumn kAbilityindex("ABILITYINDEX"), kLevel("LEVEL");
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        csRow r = Share(shared, i);
        // Level numbers need to be unique only within one ability. CheckResearchLevelup later asks
        // for the row one above the current level.
        const int32_t a = c.Num(*r, kAbilityindex);
        const int32_t l = c.Num(*r, kLevel);
        // The row is moved into the table, so both keys have to be read before this line.
        c.Add(m_hashResearchCsvs[a], l, std::move(r));
    }
    m_iLoadingRow = -1;
}

namespace {

// Tables that map one column to the row.
void FileByKey(std::vector<csTablerow>&& read, const csPipeCells& c, int32_t& rowIndex, std::string_view name,
               csIntTable<csRow>& out) {
    const csSharedrows shared = ShareAll(std::move(read));
    std::vector<csTablerow>& rows = *shared;
    // Resolved once for the table, since the name does not change from row to row.
    const csTablecolumn column{std::string(name)};
    for (size_t i = 0; i < rows.size(); ++i) {
        // `c` must have been built over this same counter; otherwise its errors would name another
        // row or none.
        rowIndex = static_cast<int32_t>(i);
        const int32_t key = c.Num(rows[i], column);
        // Each key may occur once. FileListsByKey is the variant for keys that repeat.
        c.Add(out, key, Share(shared, i));
    }
    rowIndex = -1;
}

// Tables that map one column to the list of its rows, in file order.
void FileListsByKey(std::vector<csTablerow>&& read, const csPipeCells& c, int32_t& rowIndex,
                    std::string_view name, csIntTable<csRowlist>& out) {
    const csSharedrows shared = ShareAll(std::move(read));
    std::vector<csTablerow>& rows = *shared;
    const csTablecolumn column{std::string(name)};
    for (size_t i = 0; i < rows.size(); ++i) {
        rowIndex = static_cast<int32_t>(i);
        const int32_t key = c.Num(rows[i], column);
        // The first row of a key creates its list and later ones join it, whether or not they are
        // neighbours in the file.
        out[key].push_back(Share(shared, i));
    }
    rowIndex = -1;
}

}  // namespace

void csJsondatas::LoadMilestoneskin(std::vector<csTablerow> rows) {
    // The counter is passed twice on purpose: the reader in the braces refers to it for its
    // messages, and the helper moves it from row to row. The loaders built on FileByKey and
    // FileListsByKey all do this.
    FileByKey(std::move(rows), {"milestoneskin", m_iLoadingRow}, m_iLoadingRow, "UNIQINDEX",
              m_hashMilestoneskinCsvs);
}

void csJsondatas::LoadMoiwars(std::vector<csTablerow> rows) {
    // Many rows may share an INDEX, so the value is a list; the same holds for the decoy table
    // below.
    FileListsByKey(std::move(rows), {"moiwars", m_iLoadingRow}, m_iLoadingRow, "INDEX", m_hashMoiwarCsvs);
}

void csJsondatas::LoadDecoycsv(std::vector<csTablerow> rows) {
    FileListsByKey(std::move(rows), {"decoycsv", m_iLoadingRow}, m_iLoadingRow, "INDEX", m_hashDecoyCsvs);
}

void csJsondatas::LoadPvpreward(std::vector<csTablerow> rows) {
    // Keyed by RANKING, where the store table next to it goes by UNIQINDEX; a ranking that occurs
    // twice stops the load.
    FileByKey(std::move(rows), {"pvpreward", m_iLoadingRow}, m_iLoadingRow, "RANKING",
              m_hashRankingrewardCsvs);
}

void csJsondatas::LoadPvpstore(std::vector<csTablerow> rows) {
    FileByKey(std::move(rows), {"pvpstore", m_iLoadingRow}, m_iLoadingRow, "UNIQINDEX",
              m_hashArenastoreitemCsvs);
}

void csJsondatas::LoadOperatorskilltexts(std::vector<csTablerow> rows) {
    // One UNIQINDEX may own several text rows, and their file order is kept.
    FileListsByKey(std::move(rows), {"operatorskilluitext_eng", m_iLoadingRow}, m_iLoadingRow, "UNIQINDEX",
                   m_dicOperatorskilltexts);
}

// Adds a NEXTINDEX cell to each row, holding the key of the row that follows it in the file, not
// the next higher number. Keys 10, 30, 20 give "30", "20" and, for the last row, "1000000".
void csJsondatas::LoadTutorialtexts(std::vector<csTablerow> read) {
    const csSharedrows shared = ShareAll(std::move(read));
    std::vector<csTablerow>& rows = *shared;
    const csPipeCells c{"tutorialtext_eng", m_iLoadingRow};
    const csTablecolumn kUniqindex("UNIQINDEX"), kNextindex("NEXTINDEX");
    // Keys are collected in a pass of their own, because row i needs the key of row i + 1. A bad
    // key anywhere thus fails before any row is filed.
    std::vector<int32_t> keys(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        keys[i] = c.Num(rows[i], kUniqindex);
        // emplace would keep an existing cell and drop the computed one without a word, so a table
        // that brings its own column is refused.
        if (c.Has(rows[i], kNextindex)) c.Fail("the table already has a NEXTINDEX column");
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        // The cell is added while the row is still reached through `rows`; once filed, it is seen
        // through the const pointer of csRow.
        rows[i].emplace("NEXTINDEX",
                        i + 1 < rows.size() ? std::to_string(keys[i + 1]) : std::string("1000000"));
        c.Add(m_hashTutorialtextCsvs, keys[i], Share(shared, i));
    }
    m_iLoadingRow = -1;
}

// Turns one row into one item record. It is a callable with its own row count, so that rows can
// come from a list in memory or one at a time from a reader that gives no index.
struct csJsondatas::ItemFiler {
    csJsondatas& db;
    // Refers to the store's counter through `db`, so `db` has to stay declared before it.
    const csPipeCells c{"itemscsv", db.m_iLoadingRow};
    const csTablecolumn kIndex{"INDEX"}, kNameEng{"NAME_ENG"}, kInfoEng{"INFO_ENG"}, kIcon{"ICON"},
        kPackage{"PACKAGE"}, kRefund{"REFUND"}, kIsselectpackage{"ISSELECTPACKAGE"};
    // Entry k goes into entry k of `nums`, and kTexts into `texts` in the same way. The text
    // columns start at "data21"; there is none for the first number.
    const csTablecolumn kNums[9] = {csTablecolumn("data1"), csTablecolumn("data2"), csTablecolumn("data3"),
                                    csTablecolumn("data4"), csTablecolumn("data5"), csTablecolumn("data6"),
                                    csTablecolumn("data7"), csTablecolumn("data8"), csTablecolumn("data9")};
    const csTablecolumn kTexts[8] = {
        csTablecolumn("data21"), csTablecolumn("data31"), csTablecolumn("data41"), csTablecolumn("data51"),
        csTablecolumn("data61"), csTablecolumn("data71"), csTablecolumn("data81"), csTablecolumn("data91")};
    int32_t next = 0;  // the data row's index
    // The records live in blocks of a thousand rows, each row's pointer sharing its block's: one
    // allocation for a thousand rows rather than one a row.
    static constexpr size_t kBlock = 1024;
    csShared<std::vector<jsIteminfo>> block = nullptr;

    csShared<jsIteminfo> NewItem() {
        // A block must not outgrow its reserved space: growing would move the records and leave
        // the pointers already handed out dangling. So a full block is left to its items and a
        // fresh one begins.
        if (!block || block->size() == block->capacity()) {
            block = std::make_shared<std::vector<jsIteminfo>>();
            block->reserve(kBlock);
        }
        // Points at the record but owns a share of the block, so a single item in use keeps its
        // whole block in memory.
        return csShared<jsIteminfo>(block, &block->emplace_back());
    }

    void operator()(const csTablerow& r) {
        static constexpr int32_t jsIteminfo::*nums[] = {
            &jsIteminfo::DATA1, &jsIteminfo::DATA2, &jsIteminfo::DATA3,
            &jsIteminfo::DATA4, &jsIteminfo::DATA5, &jsIteminfo::DATA6,
            &jsIteminfo::DATA7, &jsIteminfo::DATA8, &jsIteminfo::DATA9};
        static constexpr jsText jsIteminfo::*texts[] = {
            &jsIteminfo::DATA21, &jsIteminfo::DATA31, &jsIteminfo::DATA41, &jsIteminfo::DATA51,
            &jsIteminfo::DATA61, &jsIteminfo::DATA71, &jsIteminfo::DATA81, &jsIteminfo::DATA91};
        // The store's counter is set before the first cell is read, so a bad cell is reported
        // under its own row. The first row is 0.
        db.m_iLoadingRow = next++;
        csShared<jsIteminfo> item = NewItem();
        item->INDEX = c.Num(r, kIndex);
        item->NAME = c.Cell(r, kNameEng);
        item->INFO = c.Cell(r, kInfoEng);
        item->ICON = c.Cell(r, kIcon);
        item->PACKAGE = c.NumIfFilled(r, kPackage);
        // Empty number cells count as 0. The text cells below may be empty too, but in both groups
        // the columns have to exist.
        for (size_t k = 0; k < 9; ++k) (*item).*nums[k] = c.NumIfFilled(r, kNums[k]);
        for (size_t k = 0; k < 8; ++k) (*item).*texts[k] = c.Cell(r, kTexts[k]);
        item->REFUND = c.NumIfFilled(r, kRefund);
        item->ISSELECTPACKAGE = c.NumIfFilled(r, kIsselectpackage);
        // Add takes the key by value and the record by reference, so INDEX is read before the
        // pointer is moved from, in whatever order the arguments are evaluated.
        c.Add(db.m_hashIteminfo, item->INDEX, std::move(item));
    }
};

void csJsondatas::LoadItemscsv(std::vector<csTablerow> rows) {
    // Lives for this one call, so its row count starts at 0 and its last block is then held by the
    // items alone.
    ItemFiler file{*this};
    for (const csTablerow& r : rows) file(r);
    m_iLoadingRow = -1;
}

void csJsondatas::ReadItemscsv(std::string_view bundle) {
    ItemFiler file{*this};
    // Passes each row on as it is read, so the table is not gathered into a list first. Using the
    // same filer as LoadItemscsv keeps the records of both ways alike.
    ReadPipeRows(bundle, "itemscsv", [&](const csTablerow& r) { file(r); });
    m_iLoadingRow = -1;
}

namespace {

// A speech cell: "<BR>" splits lines, "<KR>" breaks inside a line, blanks at
// the ends go, empty lines are dropped.
std::vector<std::string> SpeechLines(std::string text) {
    // Traced on "Hi<KR>there<BR> <BR> Bye ": the splits give "Hi<KR>there", a blank and " Bye ",
    // and the result is "Hi\nthere" and "Bye".
    ReplaceAll(text, "<BR>", "\n");
    std::vector<std::string> lines;
    size_t start = 0;
    // The comparison includes the end so that a last piece without a line feed after it is taken.
    // When the text ends in a line feed, this gives one empty piece, which is dropped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Must come after the split, or these breaks would cut the speech into separate lines.
        ReplaceAll(line, "<KR>", "\n");
        // Only spaces are trimmed. A piece with nothing but spaces has no first character to find
        // and is left out.
        const size_t b = line.find_first_not_of(' ');
        if (b != std::string::npos) lines.push_back(line.substr(b, line.find_last_not_of(' ') - b + 1));
        start = end + 1;
    }
    return lines;
}

}  // namespace

// The table is read by position: each 25 rows are one operator. Row 0 of a block names the
// operator, rows 1 to 3 are passed over, and rows 4 to 24 are speeches 0 to 20. A row added or
// removed in the middle shifts all that follow.
void csJsondatas::LoadSpeeches(std::vector<csTablerow> rows) {
    const csPipeCells c{"speeches2", m_iLoadingRow};
    const csTablecolumn kOperatorindex("OPERATORINDEX"), kSpeechEng("SPEECH_ENG");
    for (auto& slot : m_hashOperatorspeeches2) slot.emplace();
    const int32_t lastSlot = static_cast<int32_t>(m_hashOperatorspeeches2.size()) - 1;
    constexpr size_t kBlock = 25, kFirstSpeech = 4;
    size_t slot = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        const size_t r = i % kBlock;
        if (r == 0) {
            // Kept for the rest of the block; the OPERATORINDEX cells of the other rows are not
            // read.
            slot = static_cast<size_t>(c.Slot(c.Num(rows[i], kOperatorindex), 0, lastSlot, "OPERATORINDEX"));
        } else if (r >= kFirstSpeech) {
            // Row 29 of the table has r = 4 and is speech 0 of the second block. A second block
            // for the same operator fails here on the repeated speech number.
            c.Add(*m_hashOperatorspeeches2[slot], static_cast<int32_t>(r - kFirstSpeech),
                  SpeechLines(c.Cell(rows[i], kSpeechEng)));
        }
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadExtrastorecsv(std::vector<csTablerow> rows) {
    const csPipeCells c{"extrastorecsv", m_iLoadingRow};
    const csTablecolumn kUniqindex("UNIQINDEX"), kIscrystal("ISCRYSTAL"), kItemcount("ITEMCOUNT"),
        kBuylimitcount("BUYLIMITCOUNT"), kItemindex("ITEMINDEX"), kPrice("PRICE"), kGrade("GRADE"),
        kDescEng("DESC_ENG"), kSalemax("SALEMAX"), kSalemin("SALEMIN");
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        const csTablerow& r = rows[i];
        auto d = std::make_shared<jsExtrastoreItemsDetail>();
        d->UNIQINDEX = c.Num(r, kUniqindex);
        d->ISCRYSTAL = c.Num(r, kIscrystal);
        d->ITEMCOUNT = c.Num(r, kItemcount);
        d->BUYLIMITCOUNT = c.Num(r, kBuylimitcount);
        d->ITEMINDEX = c.Num(r, kItemindex);
        d->PRICE = c.Num(r, kPrice);
        d->GRADE = c.Cell(r, kGrade);
        d->NAME = c.Cell(r, kDescEng);
        // The sale bounds may be blank and are then 0, whereas the numbers above must be filled.
        d->SALEMAX = c.NumIfFilled(r, kSalemax);
        d->SALEMIN = c.NumIfFilled(r, kSalemin);
        c.Add(m_hashExtrastoreItems, d->UNIQINDEX, std::move(d));
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadMarketplanetcsvs(std::vector<csTablerow> read) {
    const csSharedrows shared = ShareAll(std::move(read));
    std::vector<csTablerow>& rows = *shared;
    const csPipeCells c{"marketplanetcsvs", m_iLoadingRow};
    const csTablecolumn kType("TYPE"), kIndex("INDEX");
    // Each type has its own map, created even if no row uses it. An INDEX has to be unique within
    // its type only.
    for (auto& slot : m_hashMarketplanetcsvs) slot.emplace();
    const int32_t lastSlot = static_cast<int32_t>(m_hashMarketplanetcsvs.size()) - 1;
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        const auto type = static_cast<size_t>(c.Slot(c.Num(rows[i], kType), 0, lastSlot, "TYPE"));
        const int32_t index = c.Num(rows[i], kIndex);
        c.Add(*m_hashMarketplanetcsvs[type], index, Share(shared, i));
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadQuestcsv(std::vector<csTablerow> read) {
    const csSharedrows shared = ShareAll(std::move(read));
    std::vector<csTablerow>& rows = *shared;
    const csPipeCells c{"questcsv", m_iLoadingRow};
    const csTablecolumn kQuesttype("QUESTTYPE"), kUniqindex("UNIQINDEX");
    for (auto& slot : m_hashQuestCsvs) slot.emplace();
    const int32_t lastSlot = static_cast<int32_t>(m_hashQuestCsvs.size()) - 1;
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        const int32_t type = c.Num(rows[i], kQuesttype);
        // A type without a rule below is its own slot, so type 2 shares slot 2 with type 21.
        int32_t slot = type;
        if (type == 1 || type == 11)
            slot = 1;
        else if (type == 21)
            slot = 2;
        else if (type == 3 || type == 31)
            slot = 3;
        // Called for its check alone; the slot is already known. The error shows the slot after
        // mapping, under the column's name.
        c.Slot(slot, 0, lastSlot, "QUESTTYPE");
        const int32_t key = c.Num(rows[i], kUniqindex);
        // Types that share a slot share its keys as well: a row of type 1 and one of type 11 with
        // the same UNIQINDEX count as a repeat.
        c.Add(*m_hashQuestCsvs[static_cast<size_t>(slot)], key, Share(shared, i));
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadPvpcsv(std::vector<csTablerow> read) {
    const csSharedrows shared = ShareAll(std::move(read));
    std::vector<csTablerow>& rows = *shared;
    const csPipeCells c{"pvpcsv", m_iLoadingRow};
    const csTablecolumn kMode("MODE"), kUniqindex("UNIQINDEX");
    for (auto& slot : m_hashPvpCsvs) slot.emplace();
    const int32_t lastSlot = static_cast<int32_t>(m_hashPvpCsvs.size()) - 1;
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        // MODE becomes the table number that GetPvpLeagueLevel takes, and a mode outside the array
        // stops the load.
        const auto mode = static_cast<size_t>(c.Slot(c.Num(rows[i], kMode), 0, lastSlot, "MODE"));
        const int32_t key = c.Num(rows[i], kUniqindex);
        c.Add(*m_hashPvpCsvs[mode], key, Share(shared, i));
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadUiupgradesound(std::vector<csTablerow> read) {
    const csSharedrows shared = ShareAll(std::move(read));
    std::vector<csTablerow>& rows = *shared;
    const csPipeCells c{"uiupgradesound", m_iLoadingRow};
    const csTablecolumn kScenecheck("SCENECHECK"), kActivecheck("ACTIVECHECK"), kType("TYPE"),
        kPopupname("POPUPNAME");
    // Numbers run from 1 to 5 as in ACTIVECHECK, so slot 0 is not touched here.
    for (size_t k = 1; k <= 5; ++k) {
        m_hashUpgradeSoundCsvs[k].emplace();
        m_hashUpgradeSoundPrefabCsvs[k].emplace();
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        csRow r = Share(shared, i);
        // The result is dropped on purpose: the call makes sure that the column exists even for
        // rows skipped by the next line.
        c.Cell(*r, kScenecheck);
        if (!c.Filled(*r, kActivecheck)) continue;
        c.Num(*r, kScenecheck);  // the sound manager matches it as a number
        const auto a = static_cast<size_t>(c.Slot(c.Num(*r, kActivecheck), 1, 5, "ACTIVECHECK"));
        const std::string& type = c.Cell(*r, kType);
        const std::string& path = c.Cell(*r, kPopupname);
        if (type.empty()) {
            // `path` is a reference into the row, and the row's pointer is moved in the same call.
            // It stays valid because `shared` still owns the rows.
            c.Add(*m_hashUpgradeSoundCsvs[a], path, std::move(r));
            continue;
        }
        // Rows of a screen template are keyed by their path inside it.
        std::string key = path;
        // The longer form goes first. For type "Shop", "Canvas (Environment)/Shop/Panel" becomes
        // "Panel", and the template's own path becomes an empty key. In the other order the first
        // would end as "/Panel". A key met again keeps its first row, unlike the untyped rows
        // above.
        ReplaceAll(key, "Canvas (Environment)/" + type + "/", "");
        ReplaceAll(key, "Canvas (Environment)/" + type, "");
        (*m_hashUpgradeSoundPrefabCsvs[a])[type].try_emplace(std::move(key), std::move(r));
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadEvents(std::vector<csTablerow> rows) {
    FileByKey(std::move(rows), {"events", m_iLoadingRow}, m_iLoadingRow, "UNIQINDEX", m_hashEvents);
}

void csJsondatas::LoadEventquest(std::vector<csTablerow> read) {
    const csSharedrows shared = ShareAll(std::move(read));
    std::vector<csTablerow>& rows = *shared;
    const csPipeCells c{"eventquest", m_iLoadingRow};
    const csTablecolumn kQuesttype("QUESTTYPE"), kUniqindex("UNIQINDEX");
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        csRow r = Share(shared, i);
        // Every row is filed twice, by quest type as a list and by UNIQINDEX alone, so that number
        // must be unique across all types. The copy goes first because the next line moves the
        // pointer.
        m_hashEventquestcsvs[c.Num(*r, kQuesttype)].push_back(r);
        c.Add(m_hashEventquestcsvsindexes, c.Num(*r, kUniqindex), std::move(r));
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadTavikExcept(std::vector<csTablerow> rows) {
    const csPipeCells c{"tavik_except", m_iLoadingRow};
    const csTablecolumn kExceptOp("except_OP"), kNonepickup("nonepickup");
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        const csTablerow& r = rows[i];
        // Takes out operators that LoadOperatorrankup filed, so it has to run after that loader.
        // The two columns are independent: a row may fill one, both or neither.
        if (c.Filled(r, kExceptOp)) m_hashOperators.erase(c.Num(r, kExceptOp));
        if (c.Filled(r, kNonepickup)) m_arrNonepickupoperators.push_back(c.Num(r, kNonepickup));
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadAbyssrank(std::vector<csTablerow> rows) {
    FileByKey(std::move(rows), {"abyssrank", m_iLoadingRow}, m_iLoadingRow, "RANKING", m_hashAybssrankCsvs);
}

void csJsondatas::LoadAbyssmission(std::vector<csTablerow> rows) {
    FileByKey(std::move(rows), {"abyssmission", m_iLoadingRow}, m_iLoadingRow, "INDEX",
              m_hashAybssmissionCsvs);
}

void csJsondatas::LoadPaidmissions(std::vector<csTablerow> read) {
    const csSharedrows shared = ShareAll(std::move(read));
    std::vector<csTablerow>& rows = *shared;
    const csPipeCells c{"paidmissionquestcsv", m_iLoadingRow};
    const csTablecolumn kUniqindex("UNIQINDEX"), kQuesttype("QUESTTYPE");
    // The chapters follow the rows' order in the file, which is the order
    // they were filed in.
    csRowlist order;
    // The rows are kept in a list of their own because the chapters depend on file order, which
    // the map by UNIQINDEX is not asked to provide.
    order.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        csRow r = Share(shared, i);
        c.Add(m_dicPaidmissions, c.Num(*r, kUniqindex), r);
        order.push_back(std::move(r));
    }
    // Chapters are counted from 1. If the first row belongs to another chapter, or there are no
    // rows, chapter 1 is filed with an empty list.
    int32_t chapter = 1;
    csRowlist current;
    for (size_t i = 0; i < order.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        const int32_t type = c.Num(*order[i], kQuesttype);
        if (type == chapter) {
            current.push_back(order[i]);
            continue;
        }
        // Files the chapter that has just ended. For types 1, 1, 2 this happens at the third row
        // with two rows; for 1, 2, 1 it files chapter 2 at the third row, and the check below then
        // finds chapter 1 already there and fails.
        c.Add(m_dicPaidmissions_chapter, chapter, std::move(current));
        // A chapter met again would replace its first rows.
        if (m_dicPaidmissions_chapter.count(type))
            c.Fail("chapter " + std::to_string(type) +
                   " occurs again (rows of a chapter must be consecutive)");
        current = csRowlist{order[i]};
        chapter = type;
    }
    m_iLoadingRow = -1;
    // The loop files a chapter only when the next one begins, so the last one is still open here.
    c.Add(m_dicPaidmissions_chapter, chapter, std::move(current));
}

void csJsondatas::LoadPopupcodes(std::vector<csTablerow> rows) {
    const csPipeCells c{"popupcodes", m_iLoadingRow};
    const csTablecolumn kUniqcode("UNIQCODE"), kEng("ENG");
    m_Popupcodes.m_dicTexts.reserve(m_Popupcodes.m_dicTexts.size() + rows.size());  // no rehash while filing
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        const csTablerow& r = rows[i];
        std::string code = c.Cell(r, kUniqcode);
        std::string text = c.Cell(r, kEng);
        // An error from AddText does not pass through `c`, so it is caught and raised again with
        // the table and row in front.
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
    // Slot 0 holds the relationships and slot 1 the awakening rewards. No cell is read, so no row
    // counter is needed, and each slot is replaced as a whole rather than added to.
    for (size_t k = 0; k < 2; ++k) {
        const csSharedrows shared = ShareAll(std::move(*tables[k]));
        csRowlist list;
        list.reserve(shared->size());
        for (size_t i = 0; i < shared->size(); ++i) list.push_back(Share(shared, i));
        m_lstRelationships[k] = std::move(list);
    }
}

void csJsondatas::LoadInvasion(std::vector<csTablerow> read) {
    const csSharedrows shared = ShareAll(std::move(read));
    std::vector<csTablerow>& rows = *shared;
    const csPipeCells c{"invasion", m_iLoadingRow};
    const csTablecolumn kGroupindex("GROUPINDEX"), kUniqindex("UNIQINDEX");
    // Slot 0 exists before the loop and `group` starts at 0, so rows of group 0 at the top of the
    // file are filed without opening a group.
    m_dicInvasioncsvs[0].emplace();
    const int32_t lastSlot = static_cast<int32_t>(m_dicInvasioncsvs.size()) - 1;
    int32_t group = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        const int32_t g = c.Slot(c.Num(rows[i], kGroupindex), 0, lastSlot, "GROUPINDEX");
        const int32_t u = c.Num(rows[i], kUniqindex);
        // A used slot marks a group as seen. For groups 1, 2, 1 the third row finds slot 1 in use
        // and fails; group 0 after any other group fails too, since its slot is there from the
        // start.
        if (g != group) {
            // A group met again would replace the rows filed for it.
            if (m_dicInvasioncsvs[static_cast<size_t>(g)])
                c.Fail("group " + std::to_string(g) + " occurs again (rows of a group must be consecutive)");
            m_dicInvasioncsvs[static_cast<size_t>(g)].emplace();
            group = g;
        }
        csRow r = Share(shared, i);
        // Group 1 is filed in slot 0 as well as in its own. Rows of group 0 and group 1 therefore
        // must not share a UNIQINDEX.
        if (g == 1) c.Add(*m_dicInvasioncsvs[0], u, r);
        c.Add(*m_dicInvasioncsvs[static_cast<size_t>(g)], u, std::move(r));
    }
    m_iLoadingRow = -1;
}

void csJsondatas::LoadTooltips(std::vector<csTablerow> rows) {
    const csPipeCells c{"tooltip", m_iLoadingRow};
    const csTablecolumn kEng("ENG");
    for (size_t i = 0; i < rows.size(); ++i) {
        m_iLoadingRow = static_cast<int32_t>(i);
        // Added behind what is already there, in file order; empty and repeated texts are kept.
        m_arrTooltips.push_back(c.Cell(rows[i], kEng));
    }
    m_iLoadingRow = -1;
}
