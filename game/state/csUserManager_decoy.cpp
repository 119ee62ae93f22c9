// The decoy battle's start reply: the decoy battle always flies team 1.
#include "game/protocol/zgsDecoy.h"
#include "game/state/csUserManager.h"

void csUserManager::ApplyDecoyStartSucc(const ZGS_DECOY_START_SUCC_U& rec, const csJsondatas& data) {
    csUserCollection::ApplyDecoyStartSucc(rec, data, *this);
    m_iMyteamindex = 0;
    csTeamloadout& team = m_Myteams[0];
    for (size_t i = 0; i < rec.OPERATORS.size() && i < team.m_Operators.size(); ++i) {
        // An owned operator's entry now holds the recomputed level.
        const auto it = m_hashMyoperators.find(rec.OPERATORS[i].m_iUniqindex);
        team.m_Operators[i] = it != m_hashMyoperators.end() ? it->second : rec.OPERATORS[i];
    }
}
