/*
 * Publishes the instance on Awake and stamps network answers with the current frame. The chat
 * handlers are empty defaults that a derived class can override; notifications reaching this class
 * itself change nothing.
 */
#include "game/core/csMainManager.h"

#include "engine/core/Time.h"
#include "game/protocol/chsProtocol.h"

eng::Ref<csMainManager> csMainManager::INSTANCE;

void csMainManager::Awake() { INSTANCE = this; }

void csMainManager::OkForNetwork() {
    m_bOkForNetwork = true;
    m_iOkForNetworkFrame = static_cast<int32_t>(eng::Time::frameCount);
}

void csMainManager::OnChatserverLoginSuccU(const CHS_LOGIN_SUCC_U&) {}
void csMainManager::OnGetChathistorySuccU(const CHS_GET_CHAT_HISTORY_SUCC_U&) {}
void csMainManager::OnChatM(const CHS_CHAT_M&) {}
void csMainManager::OnChatFailU(const CHS_CHAT_FAIL_U&) {}
void csMainManager::OnDeleteChatM(const CHS_DELETE_CHAT_M&) {}
