/*
 * Keeps a row count in step with chat messages: new lines add, deletions subtract, and a history
 * reply replaces the count.
 */
#include "game/screens/lobby/csChatView.h"

#include <algorithm>

#include "game/net/csStreamingNetwork.h"
#include "game/protocol/chsProtocol.h"
#include "game/state/csUserManager.h"

void csChatView::OnChatM(const CHS_CHAT_M& rec) {
    m_iRowcount += static_cast<int32_t>(rec.m_arrLines.size());
}

void csChatView::OnDeleteChatM(const CHS_DELETE_CHAT_M& rec) {
    // Clamped because a deletion may name lines not counted here: 2 rows less 5 deletions gives 0.
    m_iRowcount = std::max(0, m_iRowcount - static_cast<int32_t>(rec.m_arrChatindexes.size()));
}

void csChatView::OnGetChathistorySuccU(const CHS_GET_CHAT_HISTORY_SUCC_U& rec) {
    m_iRowcount = static_cast<int32_t>(rec.m_arrLines.size());
}

void csChatView::RequestChathistory() {
    // Counted before the checks, so requests without a user or connection count too.
    ++m_iHistoryrequests;
    csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr) return;
    if (csStreamingNetwork* chat = user->m_ChatNetwork.get()) chat->GetChathistory(user->m_iLastchatindex);
}

void csChatView::ClearAllChats() {
    ++m_iClears;
    m_iRowcount = 0;
}
