/*
 * Applies the login batch's operator, equipment, relationship and lobby-arrangement replies to the
 * player's state, one reply per call. Each payload is decoded into a local record first, and a
 * reply that fails to decode is logged and skipped without changing anything. The roster may
 * arrive before the equipment its operators refer to, so FinishCollectionLogin is called once the
 * whole batch has been applied.
 */
#include <algorithm>

#include "engine/debug/Debug.h"
#include "engine/text/Utf.h"
#include "game/data/csJsondatas.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsOperatorequip.h"
// After the records, which the declarations of the message groups name.
#include "game/state/csUserManager.h"

namespace {
template <class T>
bool DecodeOrLog(bool (*decode)(proto::Payload, T&), const PacketEntry& reply, T& rec) {
    if (decode(reply.m_arrPayload, rec)) return true;
    eng::Debug::LogWarning("login batch: reply 0x{:08X} of {} bytes does not decode; skipped",
                           static_cast<uint32_t>(reply.m_iOpcode), reply.m_arrPayload.size());
    return false;
}
}  // namespace

bool csUserManager::ApplyCollectionLoginReply(const PacketEntry& reply, const csJsondatas& data,
                                              std::vector<NetLobbyeditset>* lobbyedits) {
    using namespace csREAD_ZGSProtocol;
    switch (static_cast<ZGSProtocol>(reply.m_iOpcode)) {
        case ZGSProtocol::ZGS_GET_MYOPERATORS_SUCC_U: {
            ZGS_GET_MYOPERATORS_SUCC_U rec;
            if (!DecodeOrLog(csREAD_ZGS_GET_MYOPERATORS_SUCC_U, reply, rec)) return false;
            ApplyGetMyoperatorsSucc(rec, data);
            return true;
        }
        case ZGSProtocol::ZGS_GET_MYOPERATOREQUIP_U: {
            ZGS_GET_MYOPERATOREQUIP_U rec;
            if (!DecodeOrLog(csREAD_ZGS_GET_MYOPERATOREQUIP_U, reply, rec)) return false;
            // Equipment comes in several chunks that add up, such as 200 and 37 pieces giving 237,
            // so a chunk must not clear the earlier ones.
            ApplyGetMyoperatorequipChunk(rec);
            return true;
        }
        case ZGSProtocol::ZGS_GET_MYRELATIONSHIPS_SUCC_U: {
            ZGS_GET_MYRELATIONSHIPS_SUCC_U rec;
            if (!DecodeOrLog(csREAD_ZGS_GET_MYRELATIONSHIPS_SUCC_U, reply, rec)) return false;
            ApplyGetMyrelationshipsSucc(rec);
            return true;
        }
        case ZGSProtocol::ZGS_GET_LOBBYOPERATOREDIT_U: {
            ZGS_GET_LOBBYOPERATOREDIT_U rec;
            if (!DecodeOrLog(csREAD_ZGS_GET_LOBBYOPERATOREDIT_U, reply, rec)) return false;
            // The state is updated even when the caller passes no list. With a list, the sets are
            // appended, so one vector can collect them over a whole batch.
            auto sets = ApplyGetLobbyoperatoreditU(rec);
            if (lobbyedits != nullptr) lobbyedits->insert(lobbyedits->end(), sets.begin(), sets.end());
            return true;
        }
        // Frames of other groups return true, which lets a caller pass the entire batch through
        // and treat false as a decoding failure.
        default:
            return true;
    }
}
