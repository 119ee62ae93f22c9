#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/net/csMessageRecord.h"
#include "game/protocol/chsProtocol.h"
#include "game/protocol/zgsOwned.h"  // the collection records the state keeps by value
#include "game/core/csTeamloadout.h"  // the fleet teams the state keeps
#include "game/protocol/zgsAbyss.h"    // the arena and abyss standing the state keeps by value
#include "game/protocol/zgsPvpinfo.h"
#include "game/protocol/zgsHealing.h"    // healing beds and lobby arrangements the state keeps
#include "game/protocol/zgsLobbyedit.h"

class csNetworkManager;
class csStreamingNetwork;
class csTeagongji;
struct jsOperatordata;
struct jsOperatorskill;
struct ZGS_MYPART;

// The player's state and the routines around login, ping and chat. It lives
// for the whole process; INSTANCE reads none before it wakes.
class csUserManager : public eng::Component {
    ENG_MESSAGES(csUserManager, ENG_MSG(OnChatserverLoginSuccU), ENG_MSG(OnGetChathistorySuccU), ENG_MSG(OnChatM),
                 ENG_MSG(OnChatFailU), ENG_MSG(OnDeleteChatM))

public:
    static eng::Ref<csUserManager> INSTANCE;

    csUserManager();
    ~csUserManager() override;

    void Awake() override;
    void OnDestroy() override;

    int32_t m_iUserindex = 0;   // 0 before login
    std::string m_strID;        // account id (never logged in the clear)
    std::string m_strGuestId;
    std::string m_strNickname;
    int64_t m_lExp = 0;

    // Status line of the loading screen (a text label stand-in).
    std::string m_TestText;
    // The running event, written by the table loader from the services table.
    int32_t m_iEventenddate = 0;  // yyyyMMdd
    std::string m_strEventname;
    std::string m_strEventtype;  // "ABYSS" or "QUEST"

    std::unique_ptr<csNetworkManager> m_NetworkManager;
    eng::Ref<csStreamingNetwork> m_ChatNetwork;
    int32_t m_iLastchatindex = 0;

    // Banner notice. The flag form: true when the batch's flag differs from
    // the state kept. SetTeaGongji flips it and says whether it is now on.
    // The text form keeps the fetched text for the screens; returns true.
    bool ShowTeaGongji(bool batchFlag);
    bool SetTeaGongji();
    bool ShowTeaGongji(const std::string& text);
    // A text literal would otherwise pick the bool form.
    bool ShowTeaGongji(const char*) = delete;
    // The state shared with reply threads (locked inside).
    const std::shared_ptr<csTeagongji>& Teagongji() const { return m_Teagongji; }

    // The player's level from the experience (the user table's bounds);
    // 0 while the data-table store is not there.
    int32_t GetUserLevel() const;

    // The parts bonus of a fleet team: returns the rate of its kind-14
    // options (value / 100 each) and sets `extra` to the sum of its kind-17
    // options; empty parts (number 0) add nothing. The operator and the skill
    // are not read. Fewer than four parts is a caller's error (throws).
    static float GetPartsAddpower(const jsOperatordata* data, const jsOperatorskill* skill,
                                  std::span<const ZGS_MYPART> parts, float& extra);

    // Connects the chat client (again), retrying every second until it
    // connects, then logs in. Nothing before login (user number 0).
    void ChatServerLogin();

    // Chat notifications, raised by name by the chat client on this object.
    void OnChatserverLoginSuccU(const csMessageRecord<CHS_LOGIN_SUCC_U>* rec);
    void OnGetChathistorySuccU(const csMessageRecord<CHS_GET_CHAT_HISTORY_SUCC_U>* rec);
    void OnChatM(const csMessageRecord<CHS_CHAT_M>* rec);
    void OnChatFailU(const csMessageRecord<CHS_CHAT_FAIL_U>* rec);
    void OnDeleteChatM(const csMessageRecord<CHS_DELETE_CHAT_M>* rec);

    // State and apply steps of the message groups.
#if __has_include("game/core/csUserManager_account.inc")
#include "game/core/csUserManager_account.inc"
#endif
#if __has_include("game/core/csUserManager_shop.inc")
#include "game/core/csUserManager_shop.inc"
#endif
#if __has_include("game/core/csUserManager_mission.inc")
#include "game/core/csUserManager_mission.inc"
#endif
#if __has_include("game/core/csUserManager_collection.inc")
#include "game/core/csUserManager_collection.inc"
#endif
#if __has_include("game/core/csUserManager_fleet.inc")
#include "game/core/csUserManager_fleet.inc"
#endif
#if __has_include("game/core/csUserManager_pvp.inc")
#include "game/core/csUserManager_pvp.inc"
#endif

private:
    eng::Task CoChatConnect();

    std::shared_ptr<csTeagongji> m_Teagongji;
};
