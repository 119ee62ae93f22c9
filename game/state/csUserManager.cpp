#include "game/state/csUserManager.h"

#include "engine/core/GameObject.h"
#include "game/flow/csMainManager.h"
#include "game/net/csTeagongji.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/net/csStreamingNetwork.h"
#include "game/protocol/zgsOwned.h"

#include <stdexcept>

eng::Ref<csUserManager> csUserManager::INSTANCE;

namespace {
constexpr const char* kChatConnectTask = "CoChatConnect";
}

csUserManager::csUserManager() : m_Teagongji(std::make_shared<csTeagongji>()) { RegisterReplies(m_Replies); }

csUserManager::~csUserManager() = default;

void csUserManager::Awake() {
    m_NetworkManager = std::make_unique<csNetworkManager>();
    m_ChatNetwork = gameObject()->AddComponent<csStreamingNetwork>();
    INSTANCE = this;
}

void csUserManager::Update() { SyncTeaGongji(); }

void csUserManager::OnDestroy() {
    // Ends a pending reply thread before the state it writes goes away.
    m_NetworkManager.reset();
}

bool csUserManager::ShowTeaGongji(bool batchFlag) { return m_Teagongji->Differs(batchFlag); }

bool csUserManager::SetTeaGongji() { return m_Teagongji->Flip(); }

bool csUserManager::ShowTeaGongji(const std::string& text) {
    m_Teagongji->SetText(text);
    return true;
}

float csUserManager::GetPartsAddpower(const jsOperatordata* /*data*/, const jsOperatorskill* /*skill*/,
                                      std::span<const ZGS_MYPART> parts, float& extra) {
    if (parts.size() < 4) throw std::invalid_argument("GetPartsAddpower: a fleet team has four parts");
    constexpr uint8_t kRateOption = 14;  // percent of the operators' power
    constexpr uint8_t kFlatOption = 17;  // flat power
    extra = 0.f;
    float rate = 0.f;
    for (size_t i = 0; i < 4; ++i) {
        const ZGS_MYPART& part = parts[i];
        if (part.m_iUniqindex == 0) continue;
        for (size_t k = 0; k < part.m_arrOptionkinds.size(); ++k) {
            if (part.m_arrOptionkinds[k] == kRateOption) rate += part.m_arrOptionvalues[k] * 0.01f;
            else if (part.m_arrOptionkinds[k] == kFlatOption) extra += part.m_arrOptionvalues[k];
        }
    }
    return rate;
}

void csUserManager::ChatServerLogin() {
    if (m_iUserindex <= 0) return;
    StopCoroutine(kChatConnectTask);
    StartCoroutine(CoChatConnect(), kChatConnectTask);
}

eng::Task csUserManager::CoChatConnect() {
    for (;;) {
        csStreamingNetwork* chat = m_ChatNetwork.get();
        if (chat != nullptr && chat->ConnectToServer(csNetworkManager::m_strChathost, csNetworkManager::m_iChatport)) {
            chat->LoginChatserver();
            co_return;
        }
        co_await eng::WaitSeconds(1.f);
    }
}

void csUserManager::OnChatserverLoginSuccU(const csMessageRecord<CHS_LOGIN_SUCC_U>* rec) {
    if (rec == nullptr) return;
    m_iLastchatindex = rec->m_Record.m_iLastchatindex;
    if (csMainManager* mm = csMainManager::INSTANCE.get()) mm->OnChatserverLoginSuccU(rec->m_Record);
}

void csUserManager::OnGetChathistorySuccU(const csMessageRecord<CHS_GET_CHAT_HISTORY_SUCC_U>* rec) {
    if (csMainManager* mm = csMainManager::INSTANCE.get(); mm != nullptr && rec != nullptr) {
        mm->OnGetChathistorySuccU(rec->m_Record);
    }
}

void csUserManager::OnChatM(const csMessageRecord<CHS_CHAT_M>* rec) {
    if (csMainManager* mm = csMainManager::INSTANCE.get(); mm != nullptr && rec != nullptr) mm->OnChatM(rec->m_Record);
}

void csUserManager::OnChatFailU(const csMessageRecord<CHS_CHAT_FAIL_U>* rec) {
    if (csMainManager* mm = csMainManager::INSTANCE.get(); mm != nullptr && rec != nullptr) {
        mm->OnChatFailU(rec->m_Record);
    }
}

void csUserManager::OnDeleteChatM(const csMessageRecord<CHS_DELETE_CHAT_M>* rec) {
    if (csMainManager* mm = csMainManager::INSTANCE.get(); mm != nullptr && rec != nullptr) {
        mm->OnDeleteChatM(rec->m_Record);
    }
}
