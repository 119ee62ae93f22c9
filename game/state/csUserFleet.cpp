/*
 * Keeps the player's seven team loadouts in step with the server and with the owned records they
 * copy. Team replies are turned into loadouts by the collection's ChangeMyteam, and once the login
 * batch is complete the loadouts are resolved a second time from their own numbers. After that, a
 * changed record is not looked up again: the Refresh methods write it over each matching copy, and
 * the Clear methods empty the slots of units that are gone. Both work across all seven teams
 * through one helper.
 */
#include "game/state/csUserFleet.h"

#include <algorithm>
#include <memory>

#include "engine/debug/Debug.h"
#include "game/data/csJsondatas.h"
#include "game/data/csRowOf.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/protocol/zgsTeam.h"
#include "game/state/csUserCollection.h"
#include "game/state/csUserWallet.h"

namespace {

// The seven teams a record can sit in.
template <class F>
void ForEachTeam(csUserFleet& fleet, F&& f) {
    // Teams are passed by reference, so the callback edits them in place. A return inside a
    // callback ends the work on that team only; the walk goes on to the next.
    for (csTeamloadout& t : fleet.m_Myteams) f(t);
    f(fleet.m_Pvpsoloteam);
    for (csTeamloadout& t : fleet.m_Pvp3on3team) f(t);
}

using tables::RowOf;

}  // namespace

void csUserFleet::ApplyGetMyteamsSucc(const ZGS_GET_MYTEAMS_SUCC_U& rec, const csUserCollection& collection) {
    for (size_t k = 0; k < m_Myteams.size(); ++k) m_Myteams[k] = collection.ChangeMyteam(rec.m_arrDatas[k]);
    m_Pvpsoloteam = collection.ChangeMyteam(rec.m_arrPvpteams[0]);
    for (size_t k = 0; k < m_Pvp3on3team.size(); ++k) {
        m_Pvp3on3team[k] = collection.ChangeMyteam(rec.m_arrPvpteams[k + 1]);
    }
}

// The ships are cleaned before the teams are rebuilt, because a loadout holds its own copy of the
// ship record: in the other order the teams would keep the equipment numbers just removed. Team()
// gives back the numbers a loadout was built from, and these are resolved against the now complete
// tables.
void csUserFleet::FinishFleetLogin(csUserCollection& collection) {
    for (auto& [uniq, ship] : collection.m_hashMyspaceships) {
        for (int32_t& slot : ship.m_arrEquipuniqindexes) {
            if (slot > 0 && collection.m_hashMyspaceshipquips.count(slot) == 0) slot = 0;
        }
    }
    for (csTeamloadout& loadout : m_Myteams) loadout = collection.ChangeMyteam(loadout.Team());
    m_Pvpsoloteam = collection.ChangeMyteam(m_Pvpsoloteam.Team());
    for (csTeamloadout& loadout : m_Pvp3on3team) loadout = collection.ChangeMyteam(loadout.Team());
}

bool csUserFleet::ApplyChangeMyteamsSucc(const ZGS_CHANGE_MYTEAMS_SUCC_U& rec,
                                         const csUserCollection& collection, csUserWallet& wallet) {
    // Both checks come before any write, so a refused reply leaves the teams and the quest
    // counters as they were.
    if (rec.m_iTeamindex.empty() || rec.m_arrDatas.empty()) {
        eng::Debug::LogWarning("saved teams reply names no team; nothing applied");
        return false;
    }
    const int32_t index = rec.m_iTeamindex[0];
    if (index >= static_cast<int32_t>(m_Myteams.size())) {
        eng::Debug::LogWarning("saved teams reply names fleet team {}; nothing applied", index);
        return false;
    }
    m_Myteams[static_cast<size_t>(index)] = collection.ChangeMyteam(rec.m_arrDatas[0]);
    wallet.ApplyNewquestcounts(rec.m_iNewquestcount);
    return true;
}

void csUserFleet::ApplyChangePvpteam1Succ(const ZGS_CHANGE_PVPTEAM1_SUCC_U& rec,
                                          const csUserCollection& collection) {
    m_Pvpsoloteam = collection.ChangeMyteam(rec.TEAMSLOTS[0]);
}

void csUserFleet::ApplyChangePvpteam3Succ(const ZGS_CHANGE_PVPTEAM3_SUCC_U& rec,
                                          const csUserCollection& collection) {
    // The loop is bounded by the shortest of the stated count and the two lists. A negative count
    // is turned into 0 before the cast, since as a size_t it would become a huge number.
    const size_t n = std::min({static_cast<size_t>(rec.TEAMCOUNT < 0 ? 0 : rec.TEAMCOUNT),
                               rec.TEAMINDEXES.size(), rec.TEAMSLOTS.size()});
    for (size_t i = 0; i < n; ++i) {
        // Team numbers 2, 0, 5 give: entry 1 rebuilt from slot 0, the 0 passed over silently, the
        // 5 logged and skipped. If a number is repeated, the later slot wins.
        const int32_t team = rec.TEAMINDEXES[i];
        if (team < 1 || team > static_cast<int32_t>(m_Pvp3on3team.size())) {
            if (team != 0)
                eng::Debug::LogWarning("three-on-three team number {} is out of range; skipped", team);
            continue;
        }
        m_Pvp3on3team[static_cast<size_t>(team - 1)] = collection.ChangeMyteam(rec.TEAMSLOTS[i]);
    }
}

// Slots are matched by the operator's unique number, while the table row is found by its kind
// index. Record and row are replaced together so that a slot never pairs a new record with an old
// row.
void csUserFleet::RefreshOperator(const ZGS_MYOPERATOR& rec) {
    if (rec.m_iUniqindex <= 0) return;  // an empty record names no slot
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    ForEachTeam(*this, [&](csTeamloadout& team) {
        for (size_t k = 0; k < team.m_iOperatorids.size(); ++k) {
            if (team.m_iOperatorids[k] != rec.m_iUniqindex) continue;
            team.m_Operators[k] = rec;
            // With no tables loaded, or no row for this kind, the slot gets the empty row instead
            // of a null pointer.
            auto row = data != nullptr ? RowOf(data->m_hashOperators, rec.m_iOperatorindex) : nullptr;
            team.m_Operatordatas[k] = row ? std::move(row) : csTeamloadout::EmptyOperatordata();
            break;  // the first slot only
        }
    });
    // Raised once per call, after all teams are updated, and also when no team holds the operator.
    onOperatorRefreshed.Invoke(rec);
}

void csUserFleet::RefreshSpaceship(const ZGS_MYSPACESHIP& rec) {
    if (rec.m_iUniqindex <= 0) return;  // an empty record names no slot
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    ForEachTeam(*this, [&](csTeamloadout& team) {
        // A team has a single ship, so there are no slots to search. Here a missing table or row
        // leaves the ship's row null; no empty row is substituted as it is for operators.
        if (team.m_iSpaceshipid != rec.m_iUniqindex) return;
        team.m_Spaceship = rec;
        team.m_Spaceshipdata =
            data != nullptr ? RowOf(data->m_hashSpaceships, rec.m_iSpaceshipindex) : nullptr;
    });
    onSpaceshipRefreshed.Invoke(rec);
}

// Works like RefreshOperator, with the first matching slot of each team updated, but raises no
// signal.
void csUserFleet::RefreshParts(const ZGS_MYPART& rec) {
    if (rec.m_iUniqindex <= 0) return;  // an empty record names no slot
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    ForEachTeam(*this, [&](csTeamloadout& team) {
        for (size_t k = 0; k < team.m_iPartsids.size(); ++k) {
            if (team.m_iPartsids[k] != rec.m_iUniqindex) continue;
            team.m_Parts[k] = rec;
            auto row = data != nullptr ? RowOf(data->m_hashPartses, rec.m_iPartindex) : nullptr;
            team.m_Partsdatas[k] = row ? std::move(row) : csTeamloadout::EmptyParts();
            break;
        }
    });
}

void csUserFleet::ClearPartsSlots(std::span<const int32_t> uniqindexes) {
    ForEachTeam(*this, [&](csTeamloadout& team) {
        for (size_t k = 0; k < team.m_iPartsids.size(); ++k) {
            const int32_t id = team.m_iPartsids[k];
            // A slot numbered 0 is already empty and is left alone even if the list contains 0.
            if (id == 0 || std::find(uniqindexes.begin(), uniqindexes.end(), id) == uniqindexes.end())
                continue;
            // Number, record and row are cleared together; a leftover number would let a later
            // RefreshParts match the slot again.
            team.m_iPartsids[k] = 0;
            team.m_Parts[k] = ZGS_MYPART{};
            team.m_Partsdatas[k] = csTeamloadout::EmptyParts();
        }
    });
}

// The teams' striker copies follow the grown striker, as RefreshOperator does for operators: a
// team left with the older copy would fly the striker as it was before its level-up or awakening.
void csUserFleet::RefreshStriker(const ZGS_MYSTRIKER& rec) {
    if (rec.m_iUniqindex <= 0) return;  // an empty record names no slot
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    ForEachTeam(*this, [&](csTeamloadout& team) {
        for (size_t k = 0; k < team.m_Strikers.size(); ++k) {
            // The match uses the number inside the striker record, not m_iStrikerids, which may
            // hold a striker type in mission teams. There is no break, so every matching slot is
            // updated.
            if (team.m_Strikers[k].m_iUniqindex != rec.m_iUniqindex) continue;
            team.m_Strikers[k] = rec;
            auto row = data != nullptr ? RowOf(data->m_hashStrikers, rec.m_iStrikerindex) : nullptr;
            team.m_Strikerdatas[k] = row ? std::move(row) : csTeamloadout::EmptyStrikerdata();
        }
    });
}

// For example, a mission slot with type 12 in its number slot and a record numbered 4501 loses the
// record and row when 4501 is listed, but keeps the 12. The id is read before the record is reset,
// as the comparisons need it.
void csUserFleet::ClearStrikerSlots(std::span<const int32_t> uniqindexes) {
    ForEachTeam(*this, [&](csTeamloadout& team) {
        for (size_t k = 0; k < team.m_Strikers.size(); ++k) {
            const int32_t id = team.m_Strikers[k].m_iUniqindex;
            if (id <= 0 || std::find(uniqindexes.begin(), uniqindexes.end(), id) == uniqindexes.end())
                continue;
            // Mission teams keep their striker type in the number slot; only a slot naming the
            // striker itself loses its number.
            if (team.m_iStrikerids[k] == id) team.m_iStrikerids[k] = 0;
            team.m_Strikers[k] = ZGS_MYSTRIKER{};
            team.m_Strikerdatas[k] = csTeamloadout::EmptyStrikerdata();
        }
    });
}
