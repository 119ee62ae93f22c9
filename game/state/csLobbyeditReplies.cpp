#include "game/state/csLobbyeditReplies.h"

#include <vector>

#include "game/protocol/zgsLobbyedit.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"

namespace lobbyedit {

namespace {

// The one in use picked again among the saved arrangements, as the lobby's data picks it.
void Repick(csUserManager& um) {
    std::vector<NetLobbyeditset> saved;
    saved.reserve(um.m_hashMylobbyeditors.size());
    for (const auto& [number, set] : um.m_hashMylobbyeditors) saved.push_back(set);
    um.ApplyLobbyeditsets(saved);
}

}  // namespace

void ApplyChangeSucc(csUserManager& um, const ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U& rec) {
    NetLobbyeditset set{rec.m_iEditindex, rec.m_iDelegate, rec.m_arrList};
    // The login's delegate rule applied now, so the set in use never stands for an empty slot.
    csUserLobby::FixLobbyDelegate(set);
    const bool inuse =
        um.m_lpLobbyeditset.m_iUniqindex == rec.m_iEditindex || um.m_hashMylobbyeditors.empty();
    um.m_hashMylobbyeditors[rec.m_iEditindex] = set;
    if (inuse) um.m_lpLobbyeditset = set;
}

void ApplySelectSucc(csUserManager& um, const ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U& rec) {
    um.m_iSelectededitorindex = rec.m_iEditindex;
    Repick(um);
}

void ApplyDeleteSucc(csUserManager& um, const ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U& rec) {
    um.m_hashMylobbyeditors.erase(rec.m_iEditindex);
    if (um.m_iSelectededitorindex == rec.m_iEditindex) um.m_iSelectededitorindex = 0;
    if (um.m_lpLobbyeditset.m_iUniqindex != rec.m_iEditindex) return;
    // The one in use is gone: back to random, and none in use when none is left.
    um.m_iSelectededitorindex = 0;
    um.m_lpLobbyeditset = {};
    Repick(um);
}

void RegisterReplies(csReplyTable& t) {
    using namespace csREAD_ZGSProtocol;
    using P = ZGSProtocol;
    // The lobby's own settings, with the account's.
    constexpr csReplyGroup kGroup = csReplyGroup::Account;
    t.Register(P::ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U, kGroup, csREAD_ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U,
               ApplyChangeSucc);
    t.Register(P::ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U, kGroup, csREAD_ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U,
               ApplySelectSucc);
    t.Register(P::ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U, kGroup, csREAD_ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U,
               ApplyDeleteSucc);
    t.RegisterRefusal(P::ZGS_CHANGE_LOBBYOPERATOREDIT_FAIL_U, kGroup,
                      csREAD_ZGS_CHANGE_LOBBYOPERATOREDIT_FAIL_U);
    t.RegisterRefusal(P::ZGS_SELECT_LOBBYOPERATOREDIT_FAIL_U, kGroup,
                      csREAD_ZGS_SELECT_LOBBYOPERATOREDIT_FAIL_U);
    t.RegisterRefusal(P::ZGS_DELETE_LOBBYOPERATOREDIT_FAIL_U, kGroup,
                      csREAD_ZGS_DELETE_LOBBYOPERATOREDIT_FAIL_U);
}

}  // namespace lobbyedit
