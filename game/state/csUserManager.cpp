/*
 * Ties the player's state to the running game: waking publishes this object as the instance, the
 * table loader's player and the network context, and destruction withdraws the last two. Each
 * frame copies the notice state, then runs the reply batches that ended late through the reply
 * table. Chat login runs as a coroutine, and the chat records that arrive are passed on as
 * signals. Awake must come first, since it creates the network manager and chat client these steps
 * use.
 */
#include "game/state/csUserManager.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/net/csStreamingNetwork.h"
#include "game/net/csTeagongji.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csPushNotification.h"

eng::Ref<csUserManager> csUserManager::INSTANCE;

namespace {
constexpr const char* kChatConnectTask = "CoChatConnect";
}

csUserManager::csUserManager() : m_Teagongji(std::make_shared<csTeagongji>()) { RegisterReplies(m_Replies); }

// Defined here because the header only forward-declares the types its unique_ptr members own, and
// deleting them needs the full types.
csUserManager::~csUserManager() = default;

void csUserManager::Awake() {
    // The game runs at 60 frames a second without vertical sync and the screen stays on, from
    // the title on.
    eng::Screen::sleepTimeout = -1;
    eng::Application::vSyncCount = 0;
    eng::Application::targetFrameRate = 60;
    m_NetworkManager = std::make_unique<csNetworkManager>();
    m_ChatNetwork = gameObject()->AddComponent<csStreamingNetwork>();
    INSTANCE = this;
    csJsondatas::PLAYER = this;
    csNetContext::CURRENT = this;
    m_LoadStatus =
        eng::Subscription(csJsondatas::onLoadStatus, [this](const std::string& text) { m_TestText = text; });
    m_EventFound = eng::Subscription(csJsondatas::onEventFound, [this](const csEventNews& event) {
        m_iEventenddate = event.enddate;
        m_strEventname = event.name;
        m_strEventtype = event.type;
    });
}

const ZGS_MYITEM* csUserManager::QueryItem(int32_t item) const {
    const auto it = m_hashMyitems.find(item);
    return it == m_hashMyitems.end() ? nullptr : &it->second;
}

void csUserManager::Update() {
    SyncTeaGongji();
    ApplyLateReplies();
}

void csUserManager::ApplyLateReplies() {
    // Also covers a frame in which the network manager is not made yet or already released.
    if (!m_NetworkManager || !m_NetworkManager->HasLateBatches()) return;
    for (const csReplyBatch& batch : m_NetworkManager->TakeLateBatches()) m_Replies.ApplyLate(batch);
}

void csUserManager::OnDestroy() {
    // The handlers capture this, so they are detached before the object goes away.
    m_LoadStatus.Reset();
    m_EventFound.Reset();
    // Cleared only while they still point here, so a manager that woke later keeps its
    // registration.
    if (csJsondatas::PLAYER == this) csJsondatas::PLAYER = nullptr;
    if (csNetContext::CURRENT == this) csNetContext::CURRENT = nullptr;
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
    return csJsondatas::PartsAddpower(parts, extra);
}

void csUserManager::ChatServerLogin() {
    if (m_iUserindex <= 0) return;
    // A repeated login replaces the running attempt, so two retry loops do not connect side by
    // side.
    StopCoroutine(kChatConnectTask);
    StartCoroutine(CoChatConnect(), kChatConnectTask);
}

eng::Task csUserManager::CoChatConnect() {
    for (;;) {
        // Fetched anew on each pass, because the component may go away during the one-second wait;
        // a null counts as a failed try.
        csStreamingNetwork* chat = m_ChatNetwork.get();
        if (chat != nullptr &&
            chat->ConnectToServer(csNetworkManager::m_strChathost, csNetworkManager::m_iChatport)) {
            chat->LoginChatserver();
            co_return;
        }
        co_await eng::WaitSeconds(1.f);
    }
}

void csUserManager::OnChatserverLoginSuccU(const csMessageRecord<CHS_LOGIN_SUCC_U>* rec) {
    if (rec == nullptr) return;
    // Stored before the signal, so listeners already find the new index here.
    m_iLastchatindex = rec->m_Record.m_iLastchatindex;
    onChatLogin.Invoke(rec->m_Record);
}

void csUserManager::OnGetChathistorySuccU(const csMessageRecord<CHS_GET_CHAT_HISTORY_SUCC_U>* rec) {
    if (rec != nullptr) onChatHistory.Invoke(rec->m_Record);
}

void csUserManager::OnChatM(const csMessageRecord<CHS_CHAT_M>* rec) {
    if (rec != nullptr) onChat.Invoke(rec->m_Record);
}

void csUserManager::OnChatFailU(const csMessageRecord<CHS_CHAT_FAIL_U>* rec) {
    if (rec != nullptr) onChatFail.Invoke(rec->m_Record);
}

void csUserManager::OnDeleteChatM(const csMessageRecord<CHS_DELETE_CHAT_M>* rec) {
    if (rec != nullptr) onDeleteChat.Invoke(rec->m_Record);
}
