// Chat-server messages. They carry no game-server request prefix; most carry the chat session
// value instead.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"

// One chat line, 196 bytes: the element of the history reply and the content of CHS_CHAT_M.
struct CHS_CHATLINE {
    int32_t m_iUserindex = 0;
    std::u16string m_strNickname;  // 32 bytes
    int32_t m_iExtra1 = 0;
    int32_t m_iTime = 0;  // HHMMSS
    int32_t m_iOperatorindex = 0;
    int32_t m_iFullawaken = 0;  // 1: fully awakened
    int32_t m_iExtra2 = 0;
    std::u16string m_strChat;  // 128 bytes
    int32_t m_iChatindex = 0;
    int32_t m_iLevel = 0;
    int32_t m_iArenarank = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("USERINDEX", m.m_iUserindex);
        v.Text("NICKNAME", m.m_strNickname, 32);
        v.I32("EXTRA1", m.m_iExtra1);
        v.I32("TIME", m.m_iTime);
        v.I32("OPERATORINDEX", m.m_iOperatorindex);
        v.I32("FULLAWAKEN", m.m_iFullawaken);
        v.I32("EXTRA2", m.m_iExtra2);
        v.Text("CHAT", m.m_strChat, 128);
        v.I32("CHATINDEX", m.m_iChatindex);
        v.I32("LEVEL", m.m_iLevel);
        v.I32("ARENARANK", m.m_iArenarank);
    }
};

struct CHS_LOGIN {
    int32_t m_iUserindex = 0;
    std::u16string m_strNickname;  // 32 bytes
    int32_t m_iLevel = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("USERINDEX", m.m_iUserindex);
        v.Text("NICKNAME", m.m_strNickname, 32);
        v.I32("LEVEL", m.m_iLevel);
    }
};

struct CHS_LOGIN_SUCC_U {
    int32_t m_iChatsession = 0;
    int32_t m_iLastchatindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("CHATSESSION", m.m_iChatsession);
        v.I32("LASTCHATINDEX", m.m_iLastchatindex);
    }
};

// Layout of the replies that carry the result alone.
struct CHS_RESULT_ONLY {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};
struct CHS_LOGIN_FAIL_U : CHS_RESULT_ONLY {};
struct CHS_DELETE_CHAT_FAIL_U : CHS_RESULT_ONLY {};
struct CHS_PROHIBIT_USER_FAIL_U : CHS_RESULT_ONLY {};

// Layout of the replies that carry the chat session value and a result.
struct CHS_SESSION_RESULT {
    int32_t m_iChatsession = 0;
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("CHATSESSION", m.m_iChatsession);
        v.I32("RESULT", m.m_iResult);
    }
};
struct CHS_GET_CHAT_HISTORY_FAIL_U : CHS_SESSION_RESULT {};
struct CHS_CHAT_FAIL_U : CHS_SESSION_RESULT {};  // result 1: forbidden word, 5: barred
struct CHS_PING_FAIL_U : CHS_SESSION_RESULT {};

// Layout of the messages that carry the chat session value alone.
struct CHS_SESSION_ONLY {
    int32_t m_iChatsession = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("CHATSESSION", m.m_iChatsession);
    }
};
struct CHS_CHAT_SUCC_U : CHS_SESSION_ONLY {};
struct CHS_PING : CHS_SESSION_ONLY {};
struct CHS_PING_SUCC_U : CHS_SESSION_ONLY {};

struct CHS_GET_CHAT_HISTORY {
    int32_t m_iChatsession = 0;
    int32_t m_iChatindex = 0;  // lines older than this one are wanted
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("CHATSESSION", m.m_iChatsession);
        v.I32("CHATINDEX", m.m_iChatindex);
    }
};

struct CHS_GET_CHAT_HISTORY_SUCC_U {
    static constexpr int32_t kMaxLines = 10;
    int32_t m_iCount = 0;
    std::vector<CHS_CHATLINE> m_arrLines;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("LINES", m.m_iCount, m.m_arrLines, kMaxLines);
    }
};

struct CHS_CHAT {
    static constexpr int32_t kMaxChat = 64;
    int32_t m_iChatsession = 0;
    int32_t m_iChatlength = 0;
    std::u16string m_strChat;
    int32_t m_iOperatorindex = 0;
    int32_t m_iParam1 = 0;
    int32_t m_iParam2 = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("CHATSESSION", m.m_iChatsession);
        v.CountedText("CHAT", m.m_iChatlength, m.m_strChat, kMaxChat);
        v.I32("OPERATORINDEX", m.m_iOperatorindex);
        v.I32("PARAM1", m.m_iParam1);
        v.I32("PARAM2", m.m_iParam2);
    }
};

// One line with no count on the wire; decoded as a list of exactly one line.
struct CHS_CHAT_M {
    std::vector<CHS_CHATLINE> m_arrLines;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("LINES", m.m_arrLines, 1);
    }
};

// Layout of the chat-index lists.
struct CHS_CHATINDEXES {
    static constexpr int32_t kMaxIndexes = 1000;
    int32_t m_iCount = 0;
    std::vector<int32_t> m_arrChatindexes;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("CHATINDEXES", m.m_iCount, m.m_arrChatindexes, kMaxIndexes);
    }
};
struct CHS_DELETE_CHAT : CHS_CHATINDEXES {};
struct CHS_DELETE_CHAT_SUCC_U : CHS_CHATINDEXES {};
struct CHS_DELETE_CHAT_M : CHS_CHATINDEXES {};

struct CHS_PROHIBIT_USER_PAIR {
    int32_t m_iUserindex = 0;
    int32_t m_iTarget = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("USERINDEX", m.m_iUserindex);
        v.I32("TARGET", m.m_iTarget);
    }
};
struct CHS_PROHIBIT_USER : CHS_PROHIBIT_USER_PAIR {};
struct CHS_PROHIBIT_USER_SUCC_U : CHS_PROHIBIT_USER_PAIR {};

namespace csWRITE_CHSProtocol {
int64_t WRITE_CHS_LOGIN(proto::Writer& stream, int32_t userindex, const std::u16string& nickname,
                        int32_t level);
int64_t WRITE_CHS_LOGIN_SUCC_U(proto::Writer& stream, int32_t chatsession, int32_t lastchatindex);
int64_t WRITE_CHS_LOGIN_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_CHS_GET_CHAT_HISTORY(proto::Writer& stream, int32_t chatsession, int32_t chatindex);
int64_t WRITE_CHS_GET_CHAT_HISTORY_SUCC_U(proto::Writer& stream, int32_t count,
                                          const std::vector<CHS_CHATLINE>& lines);
int64_t WRITE_CHS_GET_CHAT_HISTORY_FAIL_U(proto::Writer& stream, int32_t chatsession, int32_t result);
int64_t WRITE_CHS_CHAT(proto::Writer& stream, int32_t chatsession, int32_t chatlength,
                       const std::u16string& chat, int32_t operatorindex, int32_t param1, int32_t param2);
int64_t WRITE_CHS_CHAT_SUCC_U(proto::Writer& stream, int32_t chatsession);
int64_t WRITE_CHS_CHAT_FAIL_U(proto::Writer& stream, int32_t chatsession, int32_t result);
int64_t WRITE_CHS_CHAT_M(proto::Writer& stream, const CHS_CHATLINE& line);
int64_t WRITE_CHS_PING(proto::Writer& stream, int32_t chatsession);
int64_t WRITE_CHS_PING_SUCC_U(proto::Writer& stream, int32_t chatsession);
int64_t WRITE_CHS_PING_FAIL_U(proto::Writer& stream, int32_t chatsession, int32_t result);
int64_t WRITE_CHS_DELETE_CHAT(proto::Writer& stream, int32_t count, const std::vector<int32_t>& chatindexes);
int64_t WRITE_CHS_DELETE_CHAT_SUCC_U(proto::Writer& stream, int32_t count,
                                     const std::vector<int32_t>& chatindexes);
int64_t WRITE_CHS_DELETE_CHAT_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_CHS_DELETE_CHAT_M(proto::Writer& stream, int32_t count,
                                const std::vector<int32_t>& chatindexes);
int64_t WRITE_CHS_PROHIBIT_USER(proto::Writer& stream, int32_t userindex, int32_t target);
int64_t WRITE_CHS_PROHIBIT_USER_SUCC_U(proto::Writer& stream, int32_t userindex, int32_t target);
int64_t WRITE_CHS_PROHIBIT_USER_FAIL_U(proto::Writer& stream, int32_t result);
}  // namespace csWRITE_CHSProtocol

namespace csREAD_CHSProtocol {
bool csREAD_CHS_LOGIN(proto::Payload payload, CHS_LOGIN& rec);
bool csREAD_CHS_LOGIN_SUCC_U(proto::Payload payload, CHS_LOGIN_SUCC_U& rec);
bool csREAD_CHS_LOGIN_FAIL_U(proto::Payload payload, CHS_LOGIN_FAIL_U& rec);
bool csREAD_CHS_GET_CHAT_HISTORY(proto::Payload payload, CHS_GET_CHAT_HISTORY& rec);
bool csREAD_CHS_GET_CHAT_HISTORY_SUCC_U(proto::Payload payload, CHS_GET_CHAT_HISTORY_SUCC_U& rec);
bool csREAD_CHS_GET_CHAT_HISTORY_FAIL_U(proto::Payload payload, CHS_GET_CHAT_HISTORY_FAIL_U& rec);
bool csREAD_CHS_CHAT(proto::Payload payload, CHS_CHAT& rec);
bool csREAD_CHS_CHAT_SUCC_U(proto::Payload payload, CHS_CHAT_SUCC_U& rec);
bool csREAD_CHS_CHAT_FAIL_U(proto::Payload payload, CHS_CHAT_FAIL_U& rec);
bool csREAD_CHS_CHAT_M(proto::Payload payload, CHS_CHAT_M& rec);
bool csREAD_CHS_PING(proto::Payload payload, CHS_PING& rec);
bool csREAD_CHS_PING_SUCC_U(proto::Payload payload, CHS_PING_SUCC_U& rec);
bool csREAD_CHS_PING_FAIL_U(proto::Payload payload, CHS_PING_FAIL_U& rec);
bool csREAD_CHS_DELETE_CHAT(proto::Payload payload, CHS_DELETE_CHAT& rec);
bool csREAD_CHS_DELETE_CHAT_SUCC_U(proto::Payload payload, CHS_DELETE_CHAT_SUCC_U& rec);
bool csREAD_CHS_DELETE_CHAT_FAIL_U(proto::Payload payload, CHS_DELETE_CHAT_FAIL_U& rec);
bool csREAD_CHS_DELETE_CHAT_M(proto::Payload payload, CHS_DELETE_CHAT_M& rec);
bool csREAD_CHS_PROHIBIT_USER(proto::Payload payload, CHS_PROHIBIT_USER& rec);
bool csREAD_CHS_PROHIBIT_USER_SUCC_U(proto::Payload payload, CHS_PROHIBIT_USER_SUCC_U& rec);
bool csREAD_CHS_PROHIBIT_USER_FAIL_U(proto::Payload payload, CHS_PROHIBIT_USER_FAIL_U& rec);
}  // namespace csREAD_CHSProtocol
