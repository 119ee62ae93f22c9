/*
 * Draws the three-on-three team chosen by SetSELETEDTEAM on an arena panel: a loadout passed in
 * wins, otherwise the working copy while EDITING is set, otherwise the team held by the user
 * manager.
 */
#include "game/ui/cs3on3teamsetting.h"

#include "engine/debug/Debug.h"
#include "game/state/csTeamloadout.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csPvpteamsetting.h"

void cs3on3teamsetting::SetSELETEDTEAM(int32_t team) {
    if (team < 1 || team > 3) {
        eng::Debug::LogError("cs3on3teamsetting: team {} is not one of the three", team);
        return;
    }
    m_iSeletedteam = team;
}

void cs3on3teamsetting::SetTeamsetting(const csTeamloadout* loadout) {
    if (loadout != nullptr) {
        DrawArenaTeam(*this, *loadout, false);
        return;
    }
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    // Teams 1..3 become indexes 0..2; SetSELETEDTEAM refuses other numbers, which keeps k in that
    // range.
    const auto k = static_cast<size_t>(m_iSeletedteam - 1);
    if (EDITING) {
        const csTeamloadout team = um->ChangeMyteam(um->m_Myteamtemp[k]);
        DrawArenaTeam(*this, team, false);
    } else {
        DrawArenaTeam(*this, um->m_Pvp3on3team[k], false);
    }
}

eng::GameObject* cs3on3teamsetting::Build(eng::GameObject* parent) {
    return BuildArenaPanel<cs3on3teamsetting>(parent, "3on3teamsetting");
}
