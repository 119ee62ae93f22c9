#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "game/protocol/zgsOwned.h"

struct ZGS_CHANGE_NICKNAME_SUCC_U;
struct ZGS_CHANGE_YAGANPUSH_SUCC_U;
struct ZGS_LOGIN_FAIL_U;
struct ZGS_LOGIN_SUCC_U;
struct ZGS_MYINFO_OPEN_SUCC_U;
struct csUserCollection;
struct csUserWallet;

// The signed-in player: who they are, their settings and the sign-in state the login reply
// stores (the login reply's other fields belong to the other groups).
struct csUserAccount {
    int32_t m_iUserindex = 0;  // 0 before login
    std::string m_strID;       // account id (never logged in the clear)
    std::string m_strGuestId;
    std::string m_strNickname;
    // Push token for the login; "DENY" where the service registers none at start. Never logged
    // in the clear.
    std::string m_FirebaseToken;
    int64_t m_lExp = 0;
    bool m_bTestserver = false;

    int32_t m_iAbilitypoint = 0;
    std::u16string m_strAbilitylevels;  // one digit per ability
    int32_t m_iSenioroperatorindex = 0;
    bool m_bPlaying = false;  // a mission is still open on the server
    int32_t m_iPlayingmission = 0;
    int32_t m_iPlayingteam = 0;
    std::array<int32_t, 4> m_arrPushsettings{};  // 0 all kinds, 1 event notices, 2 and 3 further kinds
    bool m_bChangename = true;                   // the one nickname change is used up
    std::array<uint8_t, 8> m_bytHelprecv{};
    std::array<uint8_t, 4> m_arrStatsettings{};  // profile visibility
    bool m_bYaganpush = false;
    int64_t m_lGongjilasttime = 0;
    int32_t m_iLastMilestoneskin = 0;
    // Healing-room slots by slot number, and the occupied ones by operator.
    std::unordered_map<int32_t, ZGS_MYHEALSLOT> m_hashMyhealtables;
    std::unordered_map<int32_t, ZGS_MYHEALSLOT> m_hashMyhealoperators;

    // What a sign-in failure means to the start-up.
    enum class LoginFailure { Update, Suspended, NewPlayer };

    // The player's level from the experience (the user table's bounds); 0 while the data-table
    // store is not there.
    int32_t GetUserLevel() const;

    // The account's share of the sign-in reply.
    void ApplyLoginSucc(const ZGS_LOGIN_SUCC_U& rec);
    // Results 2 and 3 change nothing; any other resets to an empty player named by the reply,
    // with no gold, crystals or items.
    LoginFailure ApplyLoginFail(const ZGS_LOGIN_FAIL_U& rec, csUserWallet& wallet,
                                csUserCollection& collection);

    void ApplyMyinfoOpenSucc(const ZGS_MYINFO_OPEN_SUCC_U& rec);
    void ApplyChangeNicknameSucc(const ZGS_CHANGE_NICKNAME_SUCC_U& rec);
    // Also stores "ISYAGANPUSH" and sets push flag 0 from the consent.
    void ApplyChangeYaganpushSucc(const ZGS_CHANGE_YAGANPUSH_SUCC_U& rec);
};
