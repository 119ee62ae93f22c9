#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

struct CHS_CHAT_M;
struct CHS_DELETE_CHAT_M;
struct CHS_GET_CHAT_HISTORY_SUCC_U;

// The lobby's chat list. So far it keeps the count of rows it holds; the
// rows themselves come with the chat screen.
class csChatView : public eng::Component {
public:
    virtual void OnChatM(const CHS_CHAT_M& rec);
    virtual void OnDeleteChatM(const CHS_DELETE_CHAT_M& rec);
    virtual void OnGetChathistorySuccU(const CHS_GET_CHAT_HISTORY_SUCC_U& rec);
    // Asks the chat server for the lines after the last one kept.
    virtual void RequestChathistory();
    virtual void ClearAllChats();

    int32_t m_iRowcount = 0;
    int32_t m_iHistoryrequests = 0;
    int32_t m_iClears = 0;
};
