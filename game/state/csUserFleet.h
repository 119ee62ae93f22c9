#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/ui/Signal.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csTeamloadout.h"

struct ZGS_CHANGE_MYTEAMS_SUCC_U;
struct ZGS_CHANGE_PVPTEAM1_SUCC_U;
struct ZGS_CHANGE_PVPTEAM3_SUCC_U;
struct ZGS_GET_MYTEAMS_SUCC_U;
struct csUserCollection;
struct csUserWallet;

// The player's teams as loadouts: fleet teams 0..2, the solo arena team and the three-on-three
// teams. Each is resolved against the collection, which the steps take as a parameter. Server
// values used as indexes (team numbers) are range-checked: an entry out of range is skipped.
struct csUserFleet {
    static constexpr int32_t TEAMCOUNT = 3;  // mission teams

    // Fleet teams 0..2 as loadouts, and the team screen's snapshot of them.
    std::array<csTeamloadout, 3> m_Myteams{};
    std::array<ZGS_MYTEAM, 3> m_Myteamtemp{};
    // The fleet team chosen for missions (0..2) and its loadout; an index outside 0..2 reads team 0.
    int32_t m_iMyteamindex = 0;
    csTeamloadout& MYTEAM() {
        return m_Myteams[m_iMyteamindex >= 0 && m_iMyteamindex < 3 ? m_iMyteamindex : 0];
    }
    // The arena teams: the solo team and three-on-three teams 1 to 3 (entries 0 to 2).
    csTeamloadout m_Pvpsoloteam;
    std::array<csTeamloadout, 3> m_Pvp3on3team{};

    // GET_MYTEAMS_SUCC_U: fleet elements 0..2 become the fleet loadouts (element 3 is not used);
    // arena element 0 becomes the solo arena team and elements 1..3 the 3-on-3 teams 0..2.
    void ApplyGetMyteamsSucc(const ZGS_GET_MYTEAMS_SUCC_U& rec, const csUserCollection& collection);
    // After the whole login batch: a spaceship slot naming equipment the collection lacks is
    // emptied, and the teams are resolved again (they may have arrived before the records they name).
    void FinishFleetLogin(csUserCollection& collection);

    // CHANGE_MYTEAMS_SUCC_U on the team screen: the fleet team named by the first index byte is
    // rebuilt from the first returned team, and the positive new-quest counters are copied. False,
    // with nothing changed, when the reply names no team or a team index outside 0..2.
    bool ApplyChangeMyteamsSucc(const ZGS_CHANGE_MYTEAMS_SUCC_U& rec, const csUserCollection& collection,
                                csUserWallet& wallet);
    void ApplyChangePvpteam1Succ(const ZGS_CHANGE_PVPTEAM1_SUCC_U& rec, const csUserCollection& collection);
    // Team number k (1 to 3) replaces entry k - 1; 0 and numbers above 3 are skipped.
    void ApplyChangePvpteam3Succ(const ZGS_CHANGE_PVPTEAM3_SUCC_U& rec, const csUserCollection& collection);

    // ---- refresh after a server answer (the owned tables are updated by the callers) ----
    // In each of the seven teams (mission 0..2, solo arena, three-on-three 0..2), the first slot
    // holding the record's id takes the record and its table row again; then onOperatorRefreshed.
    void RefreshOperator(const ZGS_MYOPERATOR& rec);
    // Each team flying that spaceship takes the record and its table row again; then
    // onSpaceshipRefreshed.
    void RefreshSpaceship(const ZGS_MYSPACESHIP& rec);
    // The refreshed record once the teams hold it (the lobby redraws its views of it). A record
    // with id 0 names no unit: nothing changes and nothing is raised.
    inline static eng::Signal<const ZGS_MYOPERATOR&> onOperatorRefreshed;
    inline static eng::Signal<const ZGS_MYSPACESHIP&> onSpaceshipRefreshed;
    void RefreshParts(const ZGS_MYPART& rec);
    // Empties every parts slot of the seven teams that holds one of the numbers (number 0,
    // cleared record, empty row): the parts are gone.
    void ClearPartsSlots(std::span<const int32_t> uniqindexes);
    // Every team slot holding the striker (by its own number) takes the record and its row again.
    void RefreshStriker(const ZGS_MYSTRIKER& rec);
    // Every team slot holding one of the strikers is emptied: they were consumed.
    void ClearStrikerSlots(std::span<const int32_t> uniqindexes);
};
