/*
 * Works out the fleet team screen's slot, mark, save and sort answers from data the caller passes
 * in. A team keeps a unit both as an id and as a full record, and these functions read one or the
 * other, so the two must stay in step; ReleaseFromOtherTeams clears both. For saving, a
 * SnapshotTeams result is what ChangedTeams compares the live teams against, and SavedAsSent
 * judges a reply by the same TeamDiffers test. For sorting, records become plain numbers that
 * SortBefore compares. Element and shape numbers depend on the rotations csSortstate::Press turns,
 * so they must be rebuilt after a rotation.
 */
#include "game/ui/csTeamsettingRules.h"

#include <algorithm>

#include "game/data/jsGamesettings.h"
#include "game/data/jsShiprecords.h"
#include "game/data/jsUnitrecords.h"

namespace csTeamsettingRules {

// The three openings are tested independently, so slot 2 can be open while slot 1 is not if the
// service values are ordered that way. Reaching the value exactly already opens the slot.
std::array<bool, 4> OpenOperatorSlots(int32_t normallastmission, const jsServiceArray& services) {
    return {true, normallastmission >= services.PASSIVESLOT1OPEN,
            normallastmission >= services.PASSIVESLOT2OPEN, normallastmission >= services.ACTICESLOTOPEN};
}

// A slot past the fourth gives -1, the same value csTeammark uses for no check.
int32_t OperatorMarkKind(size_t slot) {
    static constexpr std::array<int32_t, 4> kKinds{0, 1, 1, 2};
    return slot < kKinds.size() ? kKinds[slot] : -1;
}

std::array<bool, 4> EligiblePartsSlots(const jsParts* part, const jsSpaceship* battleship,
                                       std::string_view ranking) {
    // Starts all false, so each early return means that the part fits nowhere.
    std::array<bool, 4> fits{};
    if (part == nullptr || battleship == nullptr || !battleship->RANK) return fits;
    const auto& ranks = *battleship->RANK;
    const auto row = std::find_if(ranks.begin(), ranks.end(), [&](const jsSpaceshiprank& r) {
        // RANKING may be unset and has to be tested before it is read. The first row with the rank
        // wins.
        return r.RANKING && *r.RANKING == ranking;
    });
    if (row == ranks.end()) return fits;
    const std::array<int32_t, 4> shapes{row->PARTSSLOT1, row->PARTSSLOT2, row->PARTSSLOT3, row->PARTSSLOT4};
    // With row shapes {1, 2, 1, 3} and a part of shape 1 the result is {true, false, true, false}.
    for (size_t j = 0; j < shapes.size(); ++j) fits[j] = shapes[j] == part->SLOTSHAPE;
    return fits;
}

namespace {

// The slot of team `team` holding the unit as the list build matches it, or -1.
int32_t RecordSlot(const csTeamloadout& team, csUnitKind kind, int32_t myindex) {
    switch (kind) {
        case csUnitKind::Operator:
            for (size_t j = 0; j < team.m_Operators.size(); ++j)
                if (team.m_Operators[j].m_iUniqindex == myindex) return static_cast<int32_t>(j);
            return -1;
        case csUnitKind::Spaceship:
            return team.m_Spaceship.m_iUniqindex == myindex ? 0 : -1;
        case csUnitKind::Parts:
            for (size_t j = 0; j < team.m_Parts.size(); ++j)
                if (team.m_Parts[j].m_iUniqindex == myindex) return static_cast<int32_t>(j);
            return -1;
        case csUnitKind::Striker:
            return -1;  // the fleet teams hold no striker record
    }
    return -1;
}

}  // namespace

// Matches on the stored records, through RecordSlot. An operator in slot 3 of team 0 and slot 1 of
// team 2 gets {2, 0}, since the first hit is kept; a part in those same places gets {0, 2}, since
// each later hit overwrites.
std::optional<csTeammark> BuildMark(const std::array<csTeamloadout, 3>& teams, csUnitKind kind,
                                    int32_t myindex) {
    if (myindex <= 0) return std::nullopt;
    std::optional<csTeammark> mark;
    for (int32_t t = 0; t < 3; ++t) {
        const int32_t slot = RecordSlot(teams[static_cast<size_t>(t)], kind, myindex);
        if (slot < 0) continue;
        if (kind == csUnitKind::Operator) {
            // applied from the highest team down: the lowest team's mark stays
            if (!mark) mark = csTeammark{OperatorMarkKind(static_cast<size_t>(slot)), t};
        } else {
            mark = csTeammark{0, t};  // applied upwards: the highest team's mark stays
        }
    }
    return mark;
}

// Unlike BuildMark, this stops at the lowest team for ships and parts too, and gives a part its
// slot number. Operators and ships are matched by id, parts by record.
csTeammark CurrentMark(const std::array<csTeamloadout, 3>& teams, csUnitKind kind, int32_t myindex) {
    // Id 0 stands for an emptied slot, so without this test a unit numbered 0 would match one.
    if (myindex <= 0) return {};
    for (int32_t t = 0; t < 3; ++t) {
        const csTeamloadout& team = teams[static_cast<size_t>(t)];
        switch (kind) {
            case csUnitKind::Operator:
                for (size_t j = 0; j < team.m_iOperatorids.size(); ++j)
                    if (team.m_iOperatorids[j] == myindex) return {OperatorMarkKind(j), t};
                // Leaves only the switch; the loop then goes on to the next team.
                break;
            case csUnitKind::Spaceship:
                if (team.m_iSpaceshipid == myindex) return {0, t};
                break;
            case csUnitKind::Parts:
                for (size_t j = 0; j < team.m_Parts.size(); ++j)
                    if (team.m_Parts[j].m_iUniqindex == myindex) return {static_cast<int32_t>(j), t};
                break;
            case csUnitKind::Striker:
                return {};
        }
    }
    return {};
}

// One call empties at most one slot, and the returned index tells the caller which team was
// altered. The selected team is skipped, so a unit moved within it is not touched here.
int32_t ReleaseFromOtherTeams(std::array<csTeamloadout, 3>& teams, int32_t selected, csUnitKind kind,
                              int32_t myindex) {
    if (myindex <= 0) return -1;
    for (int32_t k = 0; k < 3; ++k) {
        if (k == selected) continue;
        csTeamloadout& team = teams[static_cast<size_t>(k)];
        switch (kind) {
            case csUnitKind::Operator:
                for (size_t j = 0; j < team.m_iOperatorids.size(); ++j) {
                    if (team.m_iOperatorids[j] != myindex) continue;
                    // Id, record and table row are cleared together. A record left behind would
                    // still earn the unit a mark in BuildMark, which does not look at the ids.
                    team.m_iOperatorids[j] = 0;
                    team.m_Operators[j] = ZGS_MYOPERATOR{};
                    team.m_Operatordatas[j] = csTeamloadout::EmptyOperatordata();
                    return k;
                }
                break;
            case csUnitKind::Spaceship:
                if (team.m_iSpaceshipid == myindex) {
                    team.m_iSpaceshipid = 0;
                    team.m_Spaceship = ZGS_MYSPACESHIP{};
                    team.m_Spaceshipdata.reset();
                    return k;
                }
                break;
            case csUnitKind::Parts:
                for (size_t j = 0; j < team.m_iPartsids.size(); ++j) {
                    if (team.m_iPartsids[j] != myindex) continue;
                    team.m_iPartsids[j] = 0;
                    team.m_Parts[j] = ZGS_MYPART{};
                    team.m_Partsdatas[j] = csTeamloadout::EmptyParts();
                    return k;
                }
                break;
            case csUnitKind::Striker:
                return -1;
        }
    }
    return -1;
}

std::array<ZGS_MYTEAM, 3> SnapshotTeams(const std::array<csTeamloadout, 3>& teams) {
    std::array<ZGS_MYTEAM, 3> rows;
    for (size_t t = 0; t < teams.size(); ++t) rows[t] = teams[t].Team();
    return rows;
}

bool TeamDiffers(const ZGS_MYTEAM& now, const ZGS_MYTEAM& before) {
    return now.m_iBattleship != before.m_iBattleship || now.m_iShipskin != before.m_iShipskin ||
           now.m_strSkinrank != before.m_strSkinrank || now.m_iOperators != before.m_iOperators ||
           now.m_iParts != before.m_iParts || now.m_iStrikertype != before.m_iStrikertype;
}

// Entry i of indexes and entry i of rows describe the same team. If only teams 0 and 2 changed,
// indexes is {0, 2} and rows holds two entries. The row is moved out only after the comparison has
// used it.
csChangedTeams ChangedTeams(const std::array<csTeamloadout, 3>& teams,
                            const std::array<ZGS_MYTEAM, 3>& before) {
    csChangedTeams changed;
    for (size_t t = 0; t < teams.size(); ++t) {
        ZGS_MYTEAM now = teams[t].Team();
        if (!TeamDiffers(now, before[t])) continue;
        changed.indexes.push_back(static_cast<uint8_t>(t));
        changed.rows.push_back(std::move(now));
    }
    return changed;
}

bool SavedAsSent(std::span<const uint8_t> sentnumbers, std::span<const ZGS_MYTEAM> sentrows,
                 std::span<const uint8_t> numbers, std::span<const ZGS_MYTEAM> rows) {
    // All four lengths must agree before the loop indexes them side by side. Four empty lists
    // count as agreeing.
    if (numbers.size() != sentnumbers.size() || rows.size() != sentrows.size() ||
        rows.size() != numbers.size())
        return false;
    for (size_t i = 0; i < rows.size(); ++i)
        if (numbers[i] != sentnumbers[i] || TeamDiffers(rows[i], sentrows[i])) return false;
    return true;
}

// The ship is tested before the operator, so a team lacking both reports the ship. Only operator
// slot 0 counts; operators in the other slots do not satisfy the check.
const char* ExitRefusal(const csTeamloadout& team1) {
    if (team1.m_iSpaceshipid == 0) return kNoBattleshipText;
    if (team1.m_iOperatorids[0] == 0) return kNoOperatorText;
    return nullptr;
}

bool SortKeyApplies(int32_t tab, int32_t key) {
    // rows: operators, spaceships, parts, strikers; columns: the six keys
    static constexpr std::array<std::array<bool, kSortKeys>, kTabs> kApplies{{
        {true, true, true, true, false, false},
        {true, true, true, false, false, false},
        {true, false, true, false, true, false},
        {true, true, true, true, false, true},
    }};
    // SortBefore relies on this range test, since it indexes the key arrays right after
    // SortKeyApplies returns true.
    if (key < 0 || key >= kSortKeys) return false;
    // any other tab number sorts as parts
    const size_t row = tab >= 0 && tab < kTabs && tab != 2 ? static_cast<size_t>(tab) : 2;
    return kApplies[row][static_cast<size_t>(key)];
}

bool SortBefore(int32_t tab, int32_t key, bool descending, const csSortvalues& a, const csSortvalues& b) {
    if (!SortKeyApplies(tab, key)) return false;
    const int64_t x = a.key[static_cast<size_t>(key)];
    const int64_t y = b.key[static_cast<size_t>(key)];
    // Descending swaps the comparison instead of negating it. Negating would make equal values
    // come before each other, which breaks the strict ordering std::sort requires.
    return descending ? x > y : x < y;
}

int32_t RankOrder(const csRankorder& order, std::string_view rank, int32_t fallback) {
    const auto it = order.find(std::string(rank));
    return it != order.end() ? it->second : fallback;
}

// In the rotation {3, 4, 5, 1, 2} the value 1 gives 3. An absent value gives the distance to the
// end, 5.
int32_t RotationPosition(const std::array<int32_t, 5>& order, int32_t value) {
    const auto it = std::find(order.begin(), order.end(), value);
    return static_cast<int32_t>(it - order.begin());
}

namespace {
std::string Narrow(const std::u16string& s) {
    std::string out;
    out.reserve(s.size());
    // A non-ASCII character becomes '?', so such a rank normally misses the table and takes the
    // fallback order.
    for (char16_t c : s) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');  // rank texts are ASCII
    return out;
}
}  // namespace

csSortvalues OperatorSortvalues(const ZGS_MYOPERATOR& rec, const jsOperatordata* row,
                                const csRankorder& ranks, const std::array<int32_t, 5>& elementorder) {
    csSortvalues v;
    v.key[0] = rec.m_iOperatorindex;
    v.key[1] = rec.m_lExp;
    v.key[2] = RankOrder(ranks, Narrow(rec.m_strRank), 1);
    // Without a row the element is 0, which is not in the default rotation, so the icon gets
    // position 5 and follows the known elements when ascending.
    v.key[3] = RotationPosition(elementorder, row != nullptr ? row->ELEMENT : 0);
    return v;
}

csSortvalues SpaceshipSortvalues(const ZGS_MYSPACESHIP& rec, const csRankorder& ranks) {
    csSortvalues v;
    v.key[0] = rec.m_iSpaceshipindex;
    v.key[1] = rec.m_iLevel;
    v.key[2] = RankOrder(ranks, Narrow(rec.m_strRank), 1);
    return v;
}

// Keys 1, 3 and 5 stay 0, in line with the parts row of the table in SortKeyApplies. A missing row
// gives shape 0, handled like a missing element.
csSortvalues PartsSortvalues(const ZGS_MYPART& rec, const jsParts* row,
                             const std::array<int32_t, 5>& shapeorder) {
    csSortvalues v;
    v.key[0] = rec.m_iPartindex;
    v.key[2] = rec.m_arrTier[0];
    v.key[4] = RotationPosition(shapeorder, row != nullptr ? row->SLOTSHAPE : 0);
    return v;
}

csSortvalues StrikerSortvalues(const ZGS_MYSTRIKER& rec, const jsStrikerdata* row, const csRankorder& ranks,
                               const std::array<int32_t, 5>& elementorder) {
    csSortvalues v;
    v.key[0] = rec.m_iStrikerindex;
    v.key[1] = rec.m_lExp;
    v.key[2] = RankOrder(ranks, Narrow(rec.m_strRank), 1);
    v.key[3] = RotationPosition(elementorder, row != nullptr ? row->ELEMENT : 0);
    v.key[5] = row != nullptr ? row->STAR : 0;
    return v;
}

void csSortstate::Reset() {
    types.fill(0);
    for (auto& d : descending) d.fill(false);
}

// Direction is remembered per tab and key, so returning to a key after using another restores its
// last direction. The element rotation is shared between tabs: turning it on the operator tab also
// changes the striker order.
void csSortstate::Press(int32_t tab, int32_t key) {
    if (tab < 0 || tab >= kTabs || key < 0 || key >= kSortKeys) return;
    const size_t t = static_cast<size_t>(tab);
    // Only a repeat press changes anything besides the chosen key. Tabs start on key 0, so the
    // very first press of the number button already flips to descending.
    if (types[t] == key) {
        if (key == 3) {
            // {1, 2, 3, 4, 5} becomes {2, 3, 4, 5, 1}, and five presses bring the order back to
            // where it began.
            std::rotate(elementorder.begin(), elementorder.begin() + 1, elementorder.end());
        } else if (key == 4) {
            std::rotate(shapeorder.begin(), shapeorder.begin() + 1, shapeorder.end());
        } else {
            descending[t][static_cast<size_t>(key)] = !descending[t][static_cast<size_t>(key)];
        }
    }
    types[t] = key;
}

}  // namespace csTeamsettingRules
