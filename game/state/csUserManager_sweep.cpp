#include "game/protocol/zgsMissioninfo.h"
#include "game/state/csUserManager.h"

void csUserManager::ApplySweepMissionSucc(const ZGS_SWEEP_MISSION_SUCC_U& rec) {
    m_iHeartcount = rec.m_iHeartcount;
    m_iHeartremaintime = rec.m_iHeartremaintime;
    // The ticket stack takes the reply's count: the server spent the tickets.
    const ZGS_MYITEM& ticket = rec.m_arrTicket[0];
    m_hashMyitems[ticket.m_iItemindex] = ticket;
    m_lGold = rec.m_lGold;
}

void csUserManager::ApplyMypaidmissionsCompleteSucc(const ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U& rec) {
    ApplyPaidmissionReward(rec, *this);
    m_arrPaidindexes.push_back(rec.m_iPaidindex);
}
