#pragma once
// The player as a game server holds it, answered to a login: what a client that reads its state
// again (a purchase whose answer was lost) is given.
//
//   ZGS_LOGIN_SUCC_U held = testkit::Holding(*um);
//   held.m_iCrystal = 60;   // the price was taken
//   Script(ZGSProtocol::ZGS_LOGIN, {testkit::Reply(ZGSProtocol::ZGS_LOGIN_SUCC_U, held)});

#include <vector>

#include "game/protocol/zgsLoginreply.h"
#include "game/state/csUserManager.h"
#include "testkit/Frames.h"

namespace testkit {

// The sign-in record of the player as the state holds it now (its wallet, items, progress, mails).
inline ZGS_LOGIN_SUCC_U Holding(const csUserManager& um) {
    ZGS_LOGIN_SUCC_U rec;
    rec.m_strNickname = u"pilot";
    rec.m_iUserindex = um.m_iUserindex;
    rec.m_iCrystal = um.m_iCrystal;
    rec.m_lExp = um.m_lExp;
    rec.m_lGold = um.m_lGold;
    for (const auto& [index, item] : um.m_hashMyitems) rec.m_arrItems.push_back(item);
    rec.m_iItemcount = static_cast<int32_t>(rec.m_arrItems.size());
    rec.m_arrMylastmission = um.m_iMylastmission;
    rec.m_iNewmailcount = um.m_iNewmailcount;
    rec.m_arrNewquestcount = um.m_iNewquestcount;
    return rec;
}

}  // namespace testkit
