// Sign-in, registration and account deletion (the keep-alive ping lives with the batch messages).
#pragma once

#include <cstdint>
#include <string>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsShapes.h"

// No request prefix: the player has no user number yet.
struct ZGS_LOGIN {
    static constexpr int32_t kMaxIdlength = 512;
    static constexpr int32_t kMaxTokenlength = 1024;
    int32_t m_iIdlength = 0;
    std::u16string m_strID;
    int32_t m_iGuestidlength = 0;
    std::u16string m_strGuestId;  // empty in the sign-in right after a registration
    int32_t m_iAppversion = 0;
    int32_t m_iAccounttype = 0;
    int32_t m_iLanguage = 0;  // the "LANGUAGE" preference, 0 when never chosen
    int32_t m_iTokenlength = 0;
    std::u16string m_strToken;  // push token, empty when the device has none
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedText("ID", m.m_iIdlength, m.m_strID, kMaxIdlength);
        v.CountedText("GUESTID", m.m_iGuestidlength, m.m_strGuestId, kMaxIdlength);
        v.I32("APPVERSION", m.m_iAppversion);
        v.I32("ACCOUNTTYPE", m.m_iAccounttype);
        v.I32("LANGUAGE", m.m_iLanguage);
        v.CountedText("TOKEN", m.m_iTokenlength, m.m_strToken, kMaxTokenlength);
    }
};

// 2: update the application; 3: suspended; other: no player for these ids.
struct ZGS_LOGIN_FAIL_U {
    int32_t m_iResult = 0;
    std::u16string m_strNickname;  // adopted when the client starts over as a new player
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
        v.Text("NICKNAME", m.m_strNickname, 64);
    }
};

struct ZGS_REGIST_ACCOUNT {
    std::u16string m_strID;
    std::u16string m_strNickname;
    int32_t m_iAccounttype = 0;
    int32_t m_iLanguage = 0;   // the device's system language, not the preference
    int32_t m_iEventpush = 0;  // 1 when event notices are on
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Text("ID", m.m_strID, 256);
        v.Text("NICKNAME", m.m_strNickname, 64);
        v.I32("ACCOUNTTYPE", m.m_iAccounttype);
        v.I32("LANGUAGE", m.m_iLanguage);
        v.I32("EVENTPUSH", m.m_iEventpush);
    }
};

struct ZGS_REGIST_ACCOUNT_SUCC_U {
    std::u16string m_strID;
    std::u16string m_strNickname;
    int32_t m_iUserindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Text("ID", m.m_strID, 256);
        v.Text("NICKNAME", m.m_strNickname, 64);
        v.I32("USERINDEX", m.m_iUserindex);
    }
};

// 1: nickname taken; 3: suspended; other: system error.
WEX_ZGS_RESULT_REPLY(ZGS_REGIST_ACCOUNT_FAIL_U)

struct ZGS_ACCOUNT_WIDTHDRAWAL {
    static constexpr int32_t kMaxIdlength = 512;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iAccounttype = 0;
    int32_t m_iIdlength = 0;
    std::u16string m_strID;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("ACCOUNTTYPE", m.m_iAccounttype);
        v.CountedText("ID", m.m_iIdlength, m.m_strID, kMaxIdlength);
    }
};

WEX_ZGS_EMPTY_MESSAGE(ZGS_ACCOUNT_WIDTHDRAWAL_SUCC_U)
// 2: contact customer support; other: system error.
WEX_ZGS_RESULT_REPLY(ZGS_ACCOUNT_WIDTHDRAWAL_FAIL_U)

namespace csWRITE_ZGSProtocol {
int64_t WRITE_ZGS_LOGIN(proto::Writer& stream, int32_t idlength, const std::u16string& id,
                        int32_t guestidlength, const std::u16string& guestid, int32_t appversion,
                        int32_t accounttype, int32_t language, int32_t tokenlength,
                        const std::u16string& token);
int64_t WRITE_ZGS_LOGIN_FAIL_U(proto::Writer& stream, int32_t result, const std::u16string& nickname);
int64_t WRITE_ZGS_REGIST_ACCOUNT(proto::Writer& stream, const std::u16string& id,
                                 const std::u16string& nickname, int32_t accounttype, int32_t language,
                                 int32_t eventpush);
int64_t WRITE_ZGS_REGIST_ACCOUNT_SUCC_U(proto::Writer& stream, const std::u16string& id,
                                        const std::u16string& nickname, int32_t userindex);
int64_t WRITE_ZGS_ACCOUNT_WIDTHDRAWAL(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                      int32_t accounttype, int32_t idlength, const std::u16string& id);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
bool csREAD_ZGS_LOGIN(proto::Payload payload, ZGS_LOGIN& rec);
bool csREAD_ZGS_LOGIN_FAIL_U(proto::Payload payload, ZGS_LOGIN_FAIL_U& rec);
bool csREAD_ZGS_REGIST_ACCOUNT(proto::Payload payload, ZGS_REGIST_ACCOUNT& rec);
bool csREAD_ZGS_REGIST_ACCOUNT_SUCC_U(proto::Payload payload, ZGS_REGIST_ACCOUNT_SUCC_U& rec);
bool csREAD_ZGS_ACCOUNT_WIDTHDRAWAL(proto::Payload payload, ZGS_ACCOUNT_WIDTHDRAWAL& rec);
}  // namespace csREAD_ZGSProtocol
