/*
 * Takes one reply of the login batch at a time, decodes its payload and passes the record to the
 * method that files it in the user's state. The opcode picks the record type, DecodeOrLog fills
 * it, and only a complete decode reaches the matching Apply call. No reply is checked here against
 * another, so records that name each other wait for FinishFleetLogin, which the test's ApplyAll
 * calls after the last reply.
 */
#include <algorithm>

#include "engine/debug/Debug.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsParts.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/protocol/zgsSpaceshipequip.h"
#include "game/protocol/zgsStriker.h"
#include "game/protocol/zgsTeam.h"
#include "game/data/csJsondatas.h"
// After the records, which the declarations of the message groups name.
#include "game/state/csUserManager.h"

namespace {

// T comes from both the decoder and the record, so pairing a decoder with another group's record
// does not compile.
template <class T>
bool DecodeOrLog(bool (*decode)(proto::Payload, T&), const PacketEntry& reply, T& rec) {
    if (decode(reply.m_arrPayload, rec)) return true;
    eng::Debug::LogWarning("login batch: reply 0x{:08X} of {} bytes does not decode; skipped",
                           static_cast<uint32_t>(reply.m_iOpcode), reply.m_arrPayload.size());
    return false;
}

}  // namespace

bool csUserManager::ApplyFleetLoginReply(const PacketEntry& reply) {
    using namespace csREAD_ZGSProtocol;
    switch (static_cast<ZGSProtocol>(reply.m_iOpcode)) {
        case ZGSProtocol::ZGS_GET_MYSTRIKERS_U: {
            ZGS_GET_MYSTRIKERS_U rec;
            // Leaving before the Apply call keeps a refused chunk from filing even part of its
            // records.
            if (!DecodeOrLog(csREAD_ZGS_GET_MYSTRIKERS_U, reply, rec)) return false;
            ApplyGetMystrikersChunk(rec);
            return true;
        }
        case ZGSProtocol::ZGS_GET_MYSPACESHIPS_SUCC_U: {
            ZGS_GET_MYSPACESHIPS_SUCC_U rec;
            if (!DecodeOrLog(csREAD_ZGS_GET_MYSPACESHIPS_SUCC_U, reply, rec)) return false;
            ApplyGetMyspaceshipsSucc(rec);
            return true;
        }
        case ZGSProtocol::ZGS_GET_MYSPACESHIPEQUIP_U: {
            ZGS_GET_MYSPACESHIPEQUIP_U rec;
            if (!DecodeOrLog(csREAD_ZGS_GET_MYSPACESHIPEQUIP_U, reply, rec)) return false;
            ApplyGetMyspaceshipequipChunk(rec);
            return true;
        }
        case ZGSProtocol::ZGS_GET_MYPARTS_U: {
            ZGS_GET_MYPARTS_U rec;
            if (!DecodeOrLog(csREAD_ZGS_GET_MYPARTS_U, reply, rec)) return false;
            ApplyGetMypartsChunk(rec);
            return true;
        }
        case ZGSProtocol::ZGS_GET_MYTEAMS_SUCC_U: {
            ZGS_GET_MYTEAMS_SUCC_U rec;
            if (!DecodeOrLog(csREAD_ZGS_GET_MYTEAMS_SUCC_U, reply, rec)) return false;
            ApplyGetMyteamsSucc(rec);
            return true;
        }
        // Stream marks, failure replies and other groups' opcodes end here. True therefore means
        // that nothing failed to decode, not that something was filed.
        default:
            return true;
    }
}
