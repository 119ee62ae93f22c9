// The chat server: login, the history (ten lines at a time, older than the one asked for), lines
// sent (echoed to the sender as everyone's line) and pings.

#include <ctime>

#include "game/protocol/chsProtocol.h"
#include "tools/devserver/DevServe.h"

namespace devserver {

// Scripts a handler for each chat opcode. The handlers share one Room through a shared_ptr, which
// keeps it alive after this call returns. The player's history is copied in once, so lines sent
// later stay in the room and do not reach player->chathistory.
void ServeChat(testkit::FakeServer& chat, PlayerRef player) {
    using C = CHSProtocol;
    // The chat server's own state: who logged in, and the lines so far.
    struct Room {
        CHS_LOGIN who;
        std::vector<CHS_CHATLINE> lines;
        int32_t session = 1;
    };
    auto room = std::make_shared<Room>();
    room->lines = player->chathistory;
    chat.ScriptWith(proto::Op(C::CHS_LOGIN), [room](const testkit::FakeServer::Request& r) {
        testkit::FakeServer::Batch b;
        Read(r.m_arrPayload, room->who);
        const int32_t last = room->lines.empty() ? 0 : room->lines.back().m_iChatindex;
        b.frames.push_back(Reply(C::CHS_LOGIN_SUCC_U, CHS_LOGIN_SUCC_U{room->session, last}));
        return b;
    });
    chat.ScriptWith(proto::Op(C::CHS_GET_CHAT_HISTORY), [room](const testkit::FakeServer::Request& r) {
        testkit::FakeServer::Batch b;
        CHS_GET_CHAT_HISTORY ask;
        CHS_GET_CHAT_HISTORY_SUCC_U s;
        // An unreadable request still gets the success reply, with no lines in it.
        if (Read(r.m_arrPayload, ask)) {
            // The newest lines below the index asked for (0: the newest of all), oldest first.
            std::vector<CHS_CHATLINE> older;
            // The comparison is strict, so a client that passes the oldest index it holds does not
            // get that line twice.
            for (const CHS_CHATLINE& line : room->lines)
                if (ask.m_iChatindex <= 0 || line.m_iChatindex < ask.m_iChatindex) older.push_back(line);
            // The cap keeps the start iterator inside the vector: with a limit of 10, 25 matches
            // send positions 15 to 24, and 4 matches send all 4.
            const size_t n = std::min<size_t>(older.size(), CHS_GET_CHAT_HISTORY_SUCC_U::kMaxLines);
            s.m_arrLines.assign(older.end() - static_cast<std::ptrdiff_t>(n), older.end());
        }
        b.frames.push_back(Reply(C::CHS_GET_CHAT_HISTORY_SUCC_U, s));
        return b;
    });
    chat.ScriptWith(proto::Op(C::CHS_CHAT), [room](const testkit::FakeServer::Request& r) {
        testkit::FakeServer::Batch b;
        CHS_CHAT said;
        // Refused before anything is stored, so a rejected line uses up no chat index.
        if (!Read(r.m_arrPayload, said) || said.m_strChat.empty()) {
            CHS_CHAT_FAIL_U f;
            f.m_iChatsession = room->session;
            f.m_iResult = 1;
            b.frames.push_back(Reply(C::CHS_CHAT_FAIL_U, f));
            return b;
        }
        CHS_CHATLINE line;
        // The sender's identity comes from the stored login, as the chat request supplies only the
        // operator and the text.
        line.m_iUserindex = room->who.m_iUserindex;
        line.m_strNickname = room->who.m_strNickname;
        line.m_iLevel = room->who.m_iLevel;
        line.m_iOperatorindex = said.m_iOperatorindex;
        line.m_strChat = said.m_strChat;
        const std::time_t t = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&t, &utc);
        // Packs the UTC time as decimal HHMMSS: 14:05:09 becomes 140509, and 00:05:09 becomes 509.
        line.m_iTime = utc.tm_hour * 10000 + utc.tm_min * 100 + utc.tm_sec;
        // Numbering continues from the last line, so it must be read before the push_back. Login
        // also reports the last line's index as the newest.
        line.m_iChatindex = room->lines.empty() ? 1 : room->lines.back().m_iChatindex + 1;
        room->lines.push_back(line);
        CHS_CHAT_SUCC_U ok;
        ok.m_iChatsession = room->session;
        b.frames.push_back(Reply(C::CHS_CHAT_SUCC_U, ok));
        CHS_CHAT_M all;
        all.m_arrLines = {line};
        b.frames.push_back(Reply(C::CHS_CHAT_M, all));
        return b;
    });
    chat.ScriptWith(proto::Op(C::CHS_PING), [room](const testkit::FakeServer::Request&) {
        testkit::FakeServer::Batch b;
        CHS_PING_SUCC_U ok;
        ok.m_iChatsession = room->session;
        b.frames.push_back(Reply(C::CHS_PING_SUCC_U, ok));
        return b;
    });
}

}  // namespace devserver
