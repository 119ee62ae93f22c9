/*
 * Copies tutorial, story-event and attendance progress out of server replies into one small state
 * object. The sign-in reply fills every field, and the later replies then overwrite just the part
 * they concern. Effects outside this state go through parameters: item totals to the collection
 * and the new-mail count to the wallet.
 */
#include "game/state/csUserEvents.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "game/protocol/zgsAttendance.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/protocol/zgsQuest.h"
#include "game/state/Saturating.h"
#include "game/state/csUserCollection.h"
#include "game/state/csUserWallet.h"

void csUserEvents::ApplyLoginSucc(const ZGS_LOGIN_SUCC_U& rec) {
    m_strTutoexdatas = rec.m_strTutoexdatas;
    m_iAttendancedate = rec.m_iAttendancedate;
    m_bytRecveddailys = rec.m_arrRecveddailys;
    m_bytRecvedcumuls = rec.m_arrRecvedcumuls;
    m_bLongtimenosee = rec.m_iLongtimenosee == 1;
    m_strEventcompletes = rec.m_strEventcompletes;
}

void csUserEvents::ApplyTutoexCompleteSucc(const ZGS_TUTOEX_COMPLETE_SUCC_U& rec) {
    m_strTutoexdatas = rec.m_strTutoexdatas;
}

// Each count is a new total, not a gain, so applying the same reply twice leaves the same stock;
// if an item is listed twice, the later entry stands.
void csUserEvents::ApplyEventCompleteSucc(const ZGS_EVENT_COMPLETE_SUCC_U& rec,
                                          csUserCollection& collection) {
    for (const ZGS_MYITEM& item : rec.m_arrItems) collection.SetItem(item);
    m_strEventcompletes = rec.m_strEventcompletes;
}

void csUserEvents::ApplyCheckAttendanceSucc(const ZGS_CHECK_ATTENDANCE_SUCC_U& rec, csUserWallet& wallet) {
    m_iAttendancedate = rec.m_iAttendancedate;
    std::copy(rec.m_arrRecveddailys.begin(), rec.m_arrRecveddailys.end(), std::begin(m_bytRecveddailys));
    std::copy(rec.m_arrRecvedcumuls.begin(), rec.m_arrRecvedcumuls.end(), std::begin(m_bytRecvedcumuls));
    m_bLongtimenosee = rec.m_iLongtimenosee == 1;
    wallet.m_iNewmailcount = rec.m_iNewmailcount;
}

// Index 2 marks entry 2 as received. The mail count is raised locally by one, so a reply applied
// twice counts two mails; widening to 64 bits before the addition keeps a full counter from
// overflowing.
void csUserEvents::ApplyRecvCumulattendanceSucc(const ZGS_RECV_CUMULATTENDANCE_SUCC_U& rec,
                                                csUserWallet& wallet) {
    // An index outside 0..3 names no reward: nothing was granted.
    if (rec.m_iCumulindex < 0 || rec.m_iCumulindex >= 4) {
        eng::Debug::LogWarning("cumulative attendance reward {} out of range", rec.m_iCumulindex);
        return;
    }
    m_bytRecvedcumuls[static_cast<size_t>(rec.m_iCumulindex)] = 1;
    // The reward itself comes by mail.
    wallet.m_iNewmailcount = sat::ToInt32(int64_t{wallet.m_iNewmailcount} + 1);
}
