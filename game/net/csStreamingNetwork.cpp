/*
 * Encodes chat requests, sends them as counted questions over the csWexnet connection, and turns
 * the frames that come back into records for the components on the same object. Requests go from a
 * public method through SendChat to SendQuestion; received frames go from the base class's drain
 * through OnReceivePacket to Raise. The two directions meet in m_iChatsession: some replies store
 * it, and history, chat and ping requests send it back. Log in first, because until a reply has
 * stored a session those requests carry the initial 0.
 */
#include "game/net/csStreamingNetwork.h"

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/text/Utf.h"
#include "game/net/csMessageRecord.h"
#include "game/net/csNetContext.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/chsProtocol.h"

namespace {

constexpr size_t kMaxChatUnits = 64;

template <class Encode>
bool SendChat(csWexnet& conn, int32_t opcode, Encode encode) {
    if (!conn.IsConnected()) {
        eng::Debug::LogWarning("chat request 0x{:08X} dropped: not connected", static_cast<uint32_t>(opcode));
        return false;
    }
    proto::Writer stream(proto::kDefaultStreamCapacity);
    const int64_t n = encode(stream);
    // A negative length from the encoder ends up as false too: SendPacket refuses n < 0 and
    // SendQuestion takes its count back. True means only that the frame was written to the socket,
    // not that the server accepted the request.
    return conn.SendQuestion(opcode, stream.Data(), static_cast<int32_t>(n)) >= 0;
}

// Runs on the receive thread with the queue lock held (Enqueue calls it), so it must stay a plain
// test of the opcode. The failure replies belong here even where OnReceivePacket ignores them:
// they end a question too, and without them it could count as in flight until the connection ends.
bool IsAnswer(int32_t opcode) {
    switch (opcode) {
        case proto::Op(CHSProtocol::CHS_LOGIN_SUCC_U):
        case proto::Op(CHSProtocol::CHS_LOGIN_FAIL_U):
        case proto::Op(CHSProtocol::CHS_GET_CHAT_HISTORY_SUCC_U):
        case proto::Op(CHSProtocol::CHS_GET_CHAT_HISTORY_FAIL_U):
        case proto::Op(CHSProtocol::CHS_CHAT_SUCC_U):
        case proto::Op(CHSProtocol::CHS_CHAT_FAIL_U):
        case proto::Op(CHSProtocol::CHS_PING_SUCC_U):
        case proto::Op(CHSProtocol::CHS_PING_FAIL_U):
            return true;
        default:
            return false;  // what the server sends unasked
    }
}

}  // namespace

csStreamingNetwork::csStreamingNetwork() { SetAnswers(IsAnswer); }

void csStreamingNetwork::OnConnected() { eng::Debug::Log("[OnConnected....]"); }

void csStreamingNetwork::OnDisconnected() { eng::Debug::Log("OnDisconnected.."); }

// The record lives on this stack frame and handlers get a pointer to it, so one that needs the
// data later must copy it. A null name decodes and may take the session, but notifies no
// component.
template <class Rec, class Decode>
void csStreamingNetwork::Raise(const char* name, const PacketEntry& entry, Decode decode, bool takeSession) {
    csMessageRecord<Rec> rec;
    rec.m_bDecoded = decode(entry.m_arrPayload, rec.m_Record);
    // Lets record types without a session field compile. The session is stored before the message
    // goes out, so a handler that sends a request at once already uses the new one.
    if constexpr (requires { rec.m_Record.m_iChatsession; }) {
        if (takeSession) m_iChatsession = rec.m_Record.m_iChatsession;
    }
    // A refused record still reaches its handlers with what was read.
    if (name != nullptr && gameObject() != nullptr) {
        eng::SendMessage(gameObject(), name, eng::MessageArg(static_cast<eng::Object*>(&rec)));
    }
}

void csStreamingNetwork::OnReceivePacket(const PacketEntry& entry) {
    using namespace csREAD_CHSProtocol;
    switch (entry.m_iOpcode) {
        case proto::Op(CHSProtocol::CHS_LOGIN_SUCC_U):
            Raise<CHS_LOGIN_SUCC_U>("OnChatserverLoginSuccU", entry, csREAD_CHS_LOGIN_SUCC_U, true);
            break;
        case proto::Op(CHSProtocol::CHS_GET_CHAT_HISTORY_SUCC_U):
            Raise<CHS_GET_CHAT_HISTORY_SUCC_U>("OnGetChathistorySuccU", entry,
                                               csREAD_CHS_GET_CHAT_HISTORY_SUCC_U, false);
            break;
        case proto::Op(CHSProtocol::CHS_CHAT_SUCC_U):
            Raise<CHS_CHAT_SUCC_U>(nullptr, entry, csREAD_CHS_CHAT_SUCC_U, true);
            break;
        case proto::Op(CHSProtocol::CHS_CHAT_FAIL_U):
            Raise<CHS_CHAT_FAIL_U>("OnChatFailU", entry, csREAD_CHS_CHAT_FAIL_U, true);
            break;
        case proto::Op(CHSProtocol::CHS_CHAT_M):
            Raise<CHS_CHAT_M>("OnChatM", entry, csREAD_CHS_CHAT_M, false);
            break;
        case proto::Op(CHSProtocol::CHS_PING_SUCC_U): {
            Raise<CHS_PING_SUCC_U>(nullptr, entry, csREAD_CHS_PING_SUCC_U, true);
            onPingAnswered.Invoke();
            break;
        }
        case proto::Op(CHSProtocol::CHS_DELETE_CHAT_M):
            Raise<CHS_DELETE_CHAT_M>("OnDeleteChatM", entry, csREAD_CHS_DELETE_CHAT_M, false);
            break;
        default:
            break;  // failure replies of login, history and ping, delete and prohibit replies
    }
}

// Sends no session, since the successful reply is what supplies one. Without a current context
// nothing is sent.
bool csStreamingNetwork::LoginChatserver() {
    const csNetContext* ctx = csNetContext::CURRENT;
    if (ctx == nullptr) return false;
    const std::u16string nickname = eng::Utf8ToUtf16(ctx->NetNickname());
    const int32_t level = ctx->NetUserLevel();
    const int32_t user = ctx->NetUserindex();
    return SendChat(*this, proto::Op(CHSProtocol::CHS_LOGIN), [&](proto::Writer& s) {
        return csWRITE_CHSProtocol::WRITE_CHS_LOGIN(s, user, nickname, level);
    });
}

bool csStreamingNetwork::GetChathistory(int32_t chatindex) {
    return SendChat(*this, proto::Op(CHSProtocol::CHS_GET_CHAT_HISTORY), [&](proto::Writer& s) {
        return csWRITE_CHSProtocol::WRITE_CHS_GET_CHAT_HISTORY(s, m_iChatsession, chatindex);
    });
}

bool csStreamingNetwork::Chat(const std::string& text, int32_t operatorindex, int32_t param1,
                              int32_t param2) {
    // The server takes 64 code units at most; cut without splitting a pair.
    const std::u16string full = eng::Utf8ToUtf16(text);
    // The length sent counts UTF-16 units of the cut text, not bytes or characters: 70 ASCII
    // letters go out as 64 units, and 63 letters followed by a surrogate pair (65 units) go out as
    // 63.
    const std::u16string chat(proto::CutUnits(full, kMaxChatUnits));
    return SendChat(*this, proto::Op(CHSProtocol::CHS_CHAT), [&](proto::Writer& s) {
        return csWRITE_CHSProtocol::WRITE_CHS_CHAT(s, m_iChatsession, static_cast<int32_t>(chat.size()), chat,
                                                   operatorindex, param1, param2);
    });
}

bool csStreamingNetwork::Ping() {
    return SendChat(*this, proto::Op(CHSProtocol::CHS_PING),
                    [&](proto::Writer& s) { return csWRITE_CHSProtocol::WRITE_CHS_PING(s, m_iChatsession); });
}
