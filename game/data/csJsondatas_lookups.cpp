// Lookups over the loaded tables: levels from experience, equipment skill
// changes, monster hit points, colours, leagues, elapsed time, and the two
// checks against the player's state.
#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/text/Utf.h"
#include "engine/util/Clock.h"
#include "game/data/csJsondatas.h"
#include "game/data/csTableError.h"
#include "game/protocol/zgsOwned.h"

namespace {

// A cell parsed as a 32-bit decimal integer: surrounding spaces and a
// leading '+' allowed, as the loader reads its cells.
int32_t ParseInt(std::string_view cell, std::string_view what) {
    // Only spaces and tabs are trimmed, so a line break left in the cell is refused below.
    std::string_view s = cell;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    // from_chars accepts a leading minus but not a plus, so one plus is dropped here: " +12 "
    // reads as 12, while "+ 12" fails because from_chars skips no spaces.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int32_t v = 0;
    const char* end = s.data() + s.size();
    const auto r = std::from_chars(s.data(), end, v);
    // The end pointer check turns away cells parsed only in part, such as "12a" or "1.5"; the
    // error code covers text without digits and values beyond 32 bits.
    if (s.empty() || r.ec != std::errc() || r.ptr != end)
        throw csTableError(std::string(what) + ": '" + std::string(cell) + "' is not a 32-bit whole number");
    return v;
}

// The reference points into the row, so it must not outlive the row's cell.
const csTablecell& Column(const csTablerow& row, const std::string& name, std::string_view table) {
    const csTablecell* cell = row.Find(name);
    if (!cell) throw csTableError(std::string(table) + ": a row has no column " + name);
    return *cell;
}

// Level L while the experience reached the bound of L + 1, up to the rank's
// cap and the table's size; both lookups share it.
template <class Info>
int32_t LevelFromExp(const csTextTable<csShared<Info>>& limits, const csIntTable<int64_t>& bounds,
                     std::string_view rank, int64_t exp, std::string_view what) {
    // Bounds are expected under keys 1 to n without gaps; key 1 is never read, since level 1 is
    // the floor even for an empty table. With bounds 2 at 100 and 3 at 250, 300 experience gives
    // level 3, or level 2 under a cap of 2.
    const auto limit = limits.find(rank);
    if (limit == limits.end()) csMissingEntry(what, rank);
    const int32_t cap = limit->second->MAXLEVEL;
    const auto n = static_cast<int64_t>(bounds.size());
    int32_t level = 1;
    while (level < n) {
        const auto next = bounds.find(level + 1);
        // This lookup comes before the cap test, so a gap just above the cap is reported too. The
        // next line dereferences the iterator and relies on csMissingEntry not returning.
        if (next == bounds.end()) csMissingEntry("the level table", level + 1);
        if (exp < next->second) return level;
        if (level >= cap) return level;
        ++level;
    }
    return level;
}

// Takes the last band whose MINPERCENT does not exceed the percentage, so the bands must be in
// ascending order. With bands from 0, 30 and 70, 45 percent picks the second. Below the first band
// the default stays; a band without a colour gives an empty string instead.
std::string ColorOf(const std::optional<std::vector<jsMentalcolor>>& bands, float percent) {
    std::string color = "000000";
    if (!bands) return color;
    for (const jsMentalcolor& band : *bands) {
        if (static_cast<float>(band.MINPERCENT) > percent) break;
        color = band.COLOR.value_or(std::string{});
    }
    return color;
}

// Gold travels as these item numbers in research costs.
bool IsGold(int32_t item) { return item == 7 || item == 9; }

// The parts are views into the text, which must outlive them. Empty fields are kept: "7,,3" gives
// three parts, and an empty text gives one empty part.
std::vector<std::string_view> SplitComma(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(',', start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

// Entry i is the experience needed to move on from i. With EXPS 0, 100, 300 and a start of 0, 150
// experience passes the first two entries and returns 2. Entries before the start are not looked
// at, and without a table the start comes back unchanged.
int32_t csJsondatas::GetUserLevel(int64_t exp, int32_t start) const {
    if (start < 0) throw std::out_of_range("GetUserLevel: a negative first level");
    int32_t i = start;
    if (!m_Userinfos || !m_Userinfos->EXPS) return i;
    const std::vector<int32_t>& exps = *m_Userinfos->EXPS;
    while (static_cast<size_t>(i) < exps.size() && exp >= static_cast<int64_t>(exps[static_cast<size_t>(i)]))
        ++i;
    return i;
}

int32_t csJsondatas::GetOperatorLevel(int32_t /*operatorindex*/, std::string_view rank, int64_t exp) const {
    return LevelFromExp(m_hashOperatorlevelupinfo, m_hashOperatorexpinfo, rank, exp,
                        "the operator level limits");
}

int32_t csJsondatas::GetStrikerLevel(int32_t /*strikerindex*/, std::string_view rank, int64_t exp) const {
    return LevelFromExp(m_hashStrikerlevelupinfo, m_hashStrikerexpinfo, rank, exp,
                        "the striker level limits");
}

// Here a bound closes its own level, unlike in LevelFromExp: with bounds 1 at 100 and 2 at 250, 99
// gives level 1 and 100 gives level 2. Experience past the last bound stays at the last level; an
// empty list gives 0. The walk needs ascending bounds.
int32_t csJsondatas::GetSpaceshipequipLevelinfo(std::string_view rank, int32_t exp) const {
    const auto it = m_hashSpaceshipequipLevelexps.find(rank);
    if (it == m_hashSpaceshipequipLevelexps.end()) csMissingEntry("the spaceship equipment levels", rank);
    int32_t level = 0;
    for (const auto& [lv, bound] : it->second) {
        level = lv;
        if (exp < bound) break;
    }
    return level;
}

int32_t csJsondatas::GetSpaceshipequipLevelinfo(const ZGS_MYSPACESHIPEQUIP& equip) const {
    return GetSpaceshipequipLevelinfo(eng::Utf16ToUtf8(equip.m_strRank), equip.m_iExp);
}

// Follows the same closing-bound rule as the spaceship levels. The pointer refers to a row inside
// the loaded table, so it is good only while that table is unchanged, and it is null when the rank
// has no rows.
const jsOperatorequipLevelinfo* csJsondatas::GetOperatorequipLevelinfo(
    const ZGS_MYOPERATOREQUIP& equip) const {
    const std::string rank = eng::Utf16ToUtf8(equip.m_strRank);
    const auto it = m_hashOperatorequipNeedexp.find(rank);
    if (it == m_hashOperatorequipNeedexp.end()) csMissingEntry("the operator equipment levels", rank);
    const jsOperatorequipLevelinfo* result = nullptr;
    if (!it->second->LEVELINFO) return result;
    for (const jsOperatorequipLevelinfo& row : *it->second->LEVELINFO) {
        result = &row;
        if (row.EXP > equip.m_iExp) break;
    }
    return result;
}

// With ATTACKDATA1 10, factor 0.5 and value 20, the amount is 5, and types 1 to 5 give 25, 15, 5,
// 4 and 100. Other types leave the value alone.
float csJsondatas::GetEquipsk8illAppltydata(const jsOperatorequipSkillAct& act, float value, float factor) {
    const float amount = act.ATTACKDATA1 * factor;
    switch (act.APPLYTYPE) {
        case 1:
            return value + amount;
        case 2:
            return value - amount;
        case 3:
            return amount;
        case 4:
            return value / amount;  // a zero amount gives infinity, as float division does
        case 5:
            return amount * value;
        default:
            return value;
    }
}

double csJsondatas::GetMonsterHp(const jsMonsterdata& monster, int32_t level, int32_t basedata,
                                 float extrarate) const {
    if (!monster.BASEDATAS || basedata < 0 || static_cast<size_t>(basedata) >= monster.BASEDATAS->size())
        csMissingEntry("monster " + std::to_string(monster.UNIQINDEX) + "'s base data", basedata);
    const jsMonsterBase& base = (*monster.BASEDATAS)[static_cast<size_t>(basedata)];
    // The level is not reduced by one, so level 1 already carries one step of the rate. With rate
    // 0.5, level 2, HP 100 and extrarate 0.25, h is 200 and the result 250. This product is
    // rounded as a float before widening; computing it in double could change large results.
    const float h = (1.0f + m_fMonsterhprate * static_cast<float>(level)) * static_cast<float>(base.HP);
    return static_cast<double>(h) + static_cast<double>(h) * static_cast<double>(extrarate);
}

double csJsondatas::GetMonsterHp(int32_t monsterindex, int32_t level, int32_t basedata,
                                 float extrarate) const {
    const auto it = m_hashMonsters.find(monsterindex);
    if (it == m_hashMonsters.end()) csMissingEntry("the monster table", monsterindex);
    return GetMonsterHp(*it->second, level, basedata, extrarate);
}

std::string csJsondatas::GetMentalColor(float percent) const {
    // A named empty list lets the conditional yield a reference, so the bands need not be copied.
    static const std::optional<std::vector<jsMentalcolor>> kNone;
    return ColorOf(m_Services && m_Services->HEALING ? m_Services->HEALING->MENTALCOLOR : kNone, percent);
}

std::string csJsondatas::GetStrikerMentalColor(float percent) const {
    static const std::optional<std::vector<jsMentalcolor>> kNone;
    return ColorOf(m_StrikerWeapondata ? m_StrikerWeapondata->MENTALCOLOR : kNone, percent);
}

csRow csJsondatas::GetPvpLeagueLevel(int32_t table, int32_t points) const {
    if (table < 0 || static_cast<size_t>(table) >= m_hashPvpCsvs.size() ||
        !m_hashPvpCsvs[static_cast<size_t>(table)])
        csMissingEntry("the arena tables", table);
    const csIntTable<csRow>& rows = *m_hashPvpCsvs[static_cast<size_t>(table)];
    csRow result;
    // Row 1 is the floor for points below every bound. With LEAGUEPOINT 100 and 200 in rows 1 and
    // 2, 50 points still give row 1 and 200 give row 2. The result stays null only if there is no
    // row 1 and no bound is reached.
    if (const auto first = rows.find(1); first != rows.end()) result = first->second;
    static const std::string kLeaguepoint = "LEAGUEPOINT";
    for (const auto& [key, row] : rows) {
        // Stopping at the first unreached bound requires ascending LEAGUEPOINT values; cells after
        // it are not parsed.
        if (points < ParseInt(Column(*row, kLeaguepoint, "pvpcsv"), "pvpcsv LEAGUEPOINT")) break;
        result = row;
    }
    return result;
}

std::optional<csJsondatas::csTimediff> csJsondatas::GetTimeDiff(int64_t stamp) const {
    const eng::DateTime now = eng::Clock::UtcNow();
    const auto then = eng::DateTime::ParseExact(std::to_string(stamp), "yyyyMMddHHmmss");
    if (!then) return std::nullopt;
    // The stamp is read as UTC; the difference is positive for a past stamp and negative for a
    // future one.
    return csTimediff{now.Ticks() - then->Ticks()};
}

bool csJsondatas::CheckResearchLevelup(int32_t research, int32_t level) const {
    const csPlayerQuery* user = PLAYER;
    if (user == nullptr) return false;
    return CheckResearchLevelup(research, level, user->QueryGold(),
                                [user](int32_t item) { return user->QueryItem(item); });
}

bool csJsondatas::CheckResearchLevelup(int32_t research, int32_t level, int64_t gold,
                                       const std::function<const ZGS_MYITEM*(int32_t)>& owned) const {
    const auto it = m_hashResearchCsvs.find(research);
    if (it == m_hashResearchCsvs.end()) csMissingEntry("the research table", research);
    const auto next = it->second.find(level + 1);
    // A missing next level means the research cannot go higher and is an ordinary false, whereas
    // an unknown research number is a table error.
    if (next == it->second.end()) return false;
    static const std::string kNeeditem = "NEEDITEM", kNeedcount = "NEEDCOUNT";
    const std::vector<std::string_view> items = SplitComma(Column(*next->second, kNeeditem, "researches"));
    const std::vector<std::string_view> counts = SplitComma(Column(*next->second, kNeedcount, "researches"));
    // Surplus counts are tolerated and ignored, but each item needs a count, because the loop
    // indexes both lists with k.
    if (items.size() > counts.size())
        throw csTableError("researches: research " + std::to_string(research) + " level " +
                           std::to_string(level + 1) + " names more items than counts");
    // Items "7,12" with counts "500,3" require 500 gold and three of item 12. The first shortfall
    // ends the check, leaving later cells unparsed.
    for (size_t k = 0; k < items.size(); ++k) {
        const int32_t item = ParseInt(items[k], "researches NEEDITEM");
        const int32_t count = ParseInt(counts[k], "researches NEEDCOUNT");
        if (IsGold(item)) {
            if (gold < count) return false;
        } else {
            // An empty lookup function counts as owning nothing, so only gold costs can then be
            // met.
            const ZGS_MYITEM* held = owned ? owned(item) : nullptr;
            if (held == nullptr || held->m_iCount < count) return false;
        }
    }
    return true;
}

bool csJsondatas::IsTutorialMissionResult(int32_t index) const {
    const csPlayerQuery* user = PLAYER;
    if (user == nullptr) return false;
    return IsTutorialMissionResult(index, user->QueryNormalLastMission());
}

bool csJsondatas::IsTutorialMissionResult(int32_t index, int32_t lastmission) const {
    const auto it = m_hashTutorialtextCsvs.find(index);
    if (it == m_hashTutorialtextCsvs.end()) return false;
    const auto cell = it->second->find("ISMISSIONRESULT");
    // A missing row, a missing column and an empty cell all mean no mission is tied to this text;
    // a filled cell that is not a number throws.
    if (cell == it->second->end() || cell->second.empty()) return false;
    const int32_t mission = ParseInt(cell->second, "tutorialtext_eng ISMISSIONRESULT");
    // With mission 5 in the cell, a last mission of 4 gives true and 5 gives false; cells of 2 or
    // less never give true.
    return mission > 2 && lastmission < mission;
}
