/*
 * Answers questions about arena teams from plain values alone, without changing its arguments. The
 * mark search and the striker check stop at the first match, while the comparison visits all three
 * teams and collects copies of those that differ.
 */
#include "game/screens/teamsetting/csArenaTeamRules.h"

namespace csArenaTeamRules {

using csTeamsettingRules::csUnitKind;

int32_t ArenaMark(std::span<const ZGS_MYTEAM> teams, csUnitKind kind, int32_t myindex) {
    // Empty slots hold 0, so without this check a number of 0 would match the first empty slot.
    if (myindex <= 0) return -1;
    for (const ZGS_MYTEAM& team : teams) {
        switch (kind) {
            case csUnitKind::Operator:
                for (size_t k = 0; k < team.m_iOperators.size(); ++k)
                    if (team.m_iOperators[k] == myindex) return csTeamsettingRules::OperatorMarkKind(k);
                // Leaves only the switch; the search goes on with the next team.
                break;
            case csUnitKind::Spaceship:
                if (team.m_iBattleship == myindex) return 0;
                break;
            case csUnitKind::Parts:
                for (size_t k = 0; k < team.m_iParts.size(); ++k)
                    if (team.m_iParts[k] == myindex) return static_cast<int32_t>(k);
                break;
            case csUnitKind::Striker:
                for (size_t k = 0; k < team.m_iStrikertype.size(); ++k)
                    if (team.m_iStrikertype[k] == myindex) return static_cast<int32_t>(k);
                break;
        }
    }
    return -1;
}

bool StrikerRefused(const std::array<int32_t, 2>& strikerids,
                    const std::unordered_map<int32_t, ZGS_MYSTRIKER>& owned, const ZGS_MYSTRIKER& picked) {
    for (int32_t id : strikerids) {
        // The picked striker itself is no duplicate, so it can be placed again in a team that
        // holds it. With 31 and 32 both of kind 7, a team holding 31 refuses 32 but not 31.
        if (id <= 0 || id == picked.m_iUniqindex) continue;
        const auto it = owned.find(id);
        if (it != owned.end() && it->second.m_iStrikerindex == picked.m_iStrikerindex) return true;
    }
    return false;
}

csChangedArenaTeams ChangedTeams(const std::array<ZGS_MYTEAM, 3>& working,
                                 const std::array<ZGS_MYTEAM, 3>& saved) {
    csChangedArenaTeams changed;
    for (size_t t = 0; t < working.size(); ++t) {
        if (!csTeamsettingRules::TeamDiffers(working[t], saved[t])) continue;
        // Numbers and rows grow together, so numbers[i] names the team in rows[i]. Changes at
        // indexes 0 and 2 give numbers {1, 3}.
        changed.numbers.push_back(static_cast<uint8_t>(t + 1));
        changed.rows.push_back(working[t]);
    }
    return changed;
}

}  // namespace csArenaTeamRules
