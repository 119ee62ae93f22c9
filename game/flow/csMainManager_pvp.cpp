// The controller's arena entries and the moi war: in-game root on, lobby root off, notice
// moved, then the mode layer's start with the opponent handed over.
#include <algorithm>
#include <vector>

#include "engine/text/Utf.h"
#include "game/battle/csWaveManager.h"
#include "game/flow/csMainManager.h"
#include "game/protocol/zgsPvp3on3.h"
#include "game/protocol/zgsPvpinfo.h"
#include "game/protocol/zgsUserteam.h"

void csMainManager::Pvp3on3start(const PvpOpponentBlock& opponent, int32_t battlekey) {
    EnterIngame();
    m_iBattletype = 5;
    if (csWaveManager* mode = ModeManager())
        mode->Start3on3pvp(opponent.USERINDEX, eng::Utf16ToUtf8(opponent.NICKNAME), opponent.LEVEL,
                           opponent.SCORE, opponent.OPERATORINDEX,
                           std::vector<PvpTeamBlock>(opponent.TEAMS.begin(), opponent.TEAMS.end()),
                           battlekey);
}

void csMainManager::Pvpsolostart(const PvpEnemyBlock& opponent, int32_t battlekey) {
    EnterIngame();
    m_iBattletype = 4;
    // The solo battle flies the opponent's one team as its lead ship, without strikers; the
    // opponent's number stands in the first key the report echoes.
    ZGS_WAR_GETUSERINFO_SUCC_U record;
    record.m_iGroupindex = opponent.USERINDEX;
    const PvpTeamBlock& team = opponent.TEAM[0];
    WarUserteamRecord& lead = record.m_arrTeams[0];
    lead.m_arrSpaceship = team.SPACESHIP;
    lead.m_arrOperators = team.OPERATORS;
    for (const ZGS_MYPART& part : team.PARTS)
        if (part.m_iUniqindex > 0) lead.m_arrParts.push_back(part);
    lead.m_iPartscount = static_cast<int32_t>(lead.m_arrParts.size());
    // The collection holds the operators the team flies; an empty slot (operator index 0) is none.
    for (const ZGS_MYOPERATOR& op : team.OPERATORS)
        if (op.m_iOperatorindex != 0) record.m_arrOperators.push_back(op);
    record.m_iOperatorcount = static_cast<int32_t>(record.m_arrOperators.size());
    if (csWaveManager* mode = ModeManager())
        mode->StartArenasolo(record, battlekey, eng::Utf16ToUtf8(opponent.NICKNAME), opponent.OPERATORINDEX);
}

void csMainManager::Pvpsolostart(const ZGS_WAR_GETUSERINFO_SUCC_U& holder, int32_t battleserial,
                                 const std::string& name, int32_t icon, int32_t stars) {
    EnterIngame();
    m_iBattletype = 4;
    if (csWaveManager* mode = ModeManager()) mode->Startpvp(holder, battleserial, name, icon, stars);
}

void csMainManager::MoiwarStart(int32_t stageindex) {
    EnterIngame();
    m_iMissionindex = stageindex;
    m_iBattletype = 2;
    if (csWaveManager* mode = ModeManager()) {
        mode->m_iMission = stageindex;
        mode->StartMoiwar(stageindex);
    }
}
