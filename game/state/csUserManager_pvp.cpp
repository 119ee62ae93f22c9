// Decoding the arena and abyss frames of the login batch.
#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/debug/Debug.h"
#include "game/data/csJsondatas.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsAbyss.h"
#include "game/protocol/zgsDecoy.h"
#include "game/protocol/zgsPvp3on3.h"
#include "game/protocol/zgsPvpinfo.h"
#include "game/protocol/zgsPvpsolo.h"
#include "game/protocol/zgsPvpstore.h"
#include "game/protocol/zgsPvpteam.h"
// After the records, which the declarations of the message groups name.
#include "game/state/csUserManager.h"

namespace {

// Decodes into a fresh record and replaces the held one only when the payload decoded.
template <class T>
bool DecodeInto(proto::Payload payload, bool (*decode)(proto::Payload, T&), T& held, const char* what) {
    T rec;
    if (!decode(payload, rec)) {
        eng::Debug::LogWarning("login batch: {} does not decode; the held record is kept", what);
        return false;
    }
    held = std::move(rec);
    return true;
}

}  // namespace

bool csUserManager::ApplyPvpLoginReply(const PacketEntry& reply) {
    switch (static_cast<ZGSProtocol>(reply.m_iOpcode)) {
        case ZGSProtocol::ZGS_GET_PVPINFOS_SUCC_U:
            return DecodeInto(reply.m_arrPayload, &csREAD_ZGSProtocol::csREAD_ZGS_GET_PVPINFOS_SUCC_U, m_PvpInfos2,
                              "the arena standing");
        case ZGSProtocol::ZGS_RESET_PVPENEMYIES_SUCC_U:
            return DecodeInto(reply.m_arrPayload, &csREAD_ZGSProtocol::csREAD_ZGS_RESET_PVPENEMYIES_SUCC_U,
                              m_PvpInfos1, "the opponent list");
        case ZGSProtocol::ZGS_GET_ABYSSDATA_SUCC_U:
            return DecodeInto(reply.m_arrPayload, &csREAD_ZGSProtocol::csREAD_ZGS_GET_ABYSSDATA_SUCC_U, m_Abyssdata,
                              "the abyss standing");
        default:
            return true;
    }
}
