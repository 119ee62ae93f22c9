// Access-server messages: the server list and the player's accounts, asked for before login.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"

struct ACS_SERVERINFO {
    static constexpr int32_t kMaxIdLength = 512;
    int32_t m_iIdlength = 0;
    std::u16string m_strID;
    int32_t m_iGuestidlength = 0;
    std::u16string m_strGuestId;
    int32_t m_iAccounttype = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedText("ID", m.m_iIdlength, m.m_strID, kMaxIdLength);
        v.CountedText("GUESTID", m.m_iGuestidlength, m.m_strGuestId, kMaxIdLength);
        v.I32("ACCOUNTTYPE", m.m_iAccounttype);
    }
};

// One game server of the list, 116 bytes.
struct ACS_SERVER {
    int32_t m_iServerindex = 0;
    std::u16string m_strName;      // 32 bytes
    std::u16string m_strGamehost;  // 32 bytes
    int32_t m_iGameport = 0;
    std::u16string m_strChathost;  // 32 bytes
    int32_t m_iChatport = 0;
    int32_t m_iState = 0;  // load state 0..3
    int32_t m_iExtra = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("SERVERINDEX", m.m_iServerindex);
        v.Text("NAME", m.m_strName, 32);
        v.Text("GAMEHOST", m.m_strGamehost, 32);
        v.I32("GAMEPORT", m.m_iGameport);
        v.Text("CHATHOST", m.m_strChathost, 32);
        v.I32("CHATPORT", m.m_iChatport);
        v.I32("STATE", m.m_iState);
        v.I32("EXTRA", m.m_iExtra);
    }
};

struct ACS_SERVERINFO_SUCC_U1 {
    static constexpr int32_t kMaxServers = 100;
    int32_t m_iCount = 0;
    std::vector<ACS_SERVER> m_arrServers;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("SERVERS", m.m_iCount, m.m_arrServers, kMaxServers);
    }
};

// One account of the player on one server, 84 bytes.
struct ACS_ACCOUNT {
    int32_t m_iServerindex = 0;
    std::u16string m_strNickname;  // 64 bytes
    int32_t m_iOperatorindex = 0;
    int32_t m_iSkinindex = 0;
    int64_t m_lExp = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("SERVERINDEX", m.m_iServerindex);
        v.Text("NICKNAME", m.m_strNickname, 64);
        v.I32("OPERATORINDEX", m.m_iOperatorindex);
        v.I32("SKININDEX", m.m_iSkinindex);
        v.I64("EXP", m.m_lExp);
    }
};

struct ACS_SERVERINFO_SUCC_U2 {
    static constexpr int32_t kMaxAccounts = 100;
    int32_t m_iCount = 0;
    std::vector<ACS_ACCOUNT> m_arrAccounts;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("ACCOUNTS", m.m_iCount, m.m_arrAccounts, kMaxAccounts);
    }
};

struct ACS_SERVERINFO_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

namespace csWRITE_ACSProtocol {
int64_t WRITE_ACS_SERVERINFO(proto::Writer& stream, int32_t idlength, const std::u16string& id,
                             int32_t guestidlength, const std::u16string& guestid, int32_t accounttype);
int64_t WRITE_ACS_SERVERINFO_SUCC_U1(proto::Writer& stream, int32_t count,
                                     const std::vector<ACS_SERVER>& servers);
int64_t WRITE_ACS_SERVERINFO_SUCC_U2(proto::Writer& stream, int32_t count,
                                     const std::vector<ACS_ACCOUNT>& accounts);
int64_t WRITE_ACS_SERVERINFO_FAIL_U(proto::Writer& stream, int32_t result);
}  // namespace csWRITE_ACSProtocol

namespace csREAD_ACSProtocol {
bool csREAD_ACS_SERVERINFO(proto::Payload payload, ACS_SERVERINFO& rec);
bool csREAD_ACS_SERVERINFO_SUCC_U1(proto::Payload payload, ACS_SERVERINFO_SUCC_U1& rec);
bool csREAD_ACS_SERVERINFO_SUCC_U2(proto::Payload payload, ACS_SERVERINFO_SUCC_U2& rec);
bool csREAD_ACS_SERVERINFO_FAIL_U(proto::Payload payload, ACS_SERVERINFO_FAIL_U& rec);
}  // namespace csREAD_ACSProtocol
