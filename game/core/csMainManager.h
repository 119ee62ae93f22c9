#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

struct CHS_LOGIN_SUCC_U;
struct CHS_GET_CHAT_HISTORY_SUCC_U;
struct CHS_CHAT_M;
struct CHS_CHAT_FAIL_U;
struct CHS_DELETE_CHAT_M;

// The main-scene controller. So far only what the network layer reaches:
// the chat notifications the user manager forwards, and the note that the
// network answers. Lobby and battle control grow here.
class csMainManager : public eng::Component {
public:
    static eng::Ref<csMainManager> INSTANCE;

    void Awake() override;

    // The network answered (a chat ping came back).
    virtual void OkForNetwork();
    bool m_bOkForNetwork = false;
    int32_t m_iOkForNetworkFrame = -1;  // frame of the last answer

    // Chat notifications from the user manager; the lobby and the chat view
    // take them from here.
    virtual void OnChatserverLoginSuccU(const CHS_LOGIN_SUCC_U& rec);
    virtual void OnGetChathistorySuccU(const CHS_GET_CHAT_HISTORY_SUCC_U& rec);
    virtual void OnChatM(const CHS_CHAT_M& rec);
    virtual void OnChatFailU(const CHS_CHAT_FAIL_U& rec);
    virtual void OnDeleteChatM(const CHS_DELETE_CHAT_M& rec);
};
