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

int32_t csUserManager::OperatorLevelFor(const csJsondatas& data, const std::u16string& rank, int64_t exp) {
    int32_t maxlevel = 0;
    const auto info = data.m_hashOperatorlevelupinfo.find(eng::Utf16ToUtf8(rank));
    if (info != data.m_hashOperatorlevelupinfo.end() && info->second) maxlevel = info->second->MAXLEVEL;
    const auto rows = static_cast<int64_t>(data.m_hashOperatorexpinfo.size());
    int32_t level = 1;
    while (level < rows && level < maxlevel) {
        const auto next = data.m_hashOperatorexpinfo.find(level + 1);
        if (next == data.m_hashOperatorexpinfo.end() || exp < next->second) break;
        ++level;
    }
    return level;
}

void csUserManager::ApplyGetMyoperatorsSucc(const ZGS_GET_MYOPERATORS_SUCC_U& rec, const csJsondatas& data) {
    for (const ZGS_MYOPERATOR& received : rec.m_arrDatas) {
        if (data.m_hashOperators.find(received.m_iOperatorindex) == data.m_hashOperators.end()) continue;
        ZGS_MYOPERATOR op = received;
        op.m_iLevel = OperatorLevelFor(data, op.m_strRank, op.m_lExp);
        if (m_hashMyoperators.count(op.m_iUniqindex) != 0) {
            eng::Debug::LogWarning("login batch: operator {} arrived twice; the later record is kept", op.m_iUniqindex);
        }
        m_hashMyoperators[op.m_iUniqindex] = std::move(op);
    }
}

void csUserManager::ApplyGetMyoperatorequipChunk(const ZGS_GET_MYOPERATOREQUIP_U& rec) {
    for (const ZGS_MYOPERATOREQUIP& piece : rec.m_arrDatas) {
        if (m_hashMyoperatorequips.count(piece.m_iUniqindex) != 0) {
            eng::Debug::LogWarning("login batch: operator equipment {} arrived twice; the later record is kept",
                                   piece.m_iUniqindex);
        }
        m_hashMyoperatorequips[piece.m_iUniqindex] = piece;
    }
}

void csUserManager::ApplyGetMyrelationshipsSucc(const ZGS_GET_MYRELATIONSHIPS_SUCC_U& rec) {
    if (rec.m_iRewardtype < 0 || rec.m_iRewardtype >= static_cast<int32_t>(m_arrRelationCompleteindexes.size())) {
        eng::Debug::LogWarning("relationships of an unknown reward track {} ignored", rec.m_iRewardtype);
        return;
    }
    m_arrRelationCompleteindexes[static_cast<size_t>(rec.m_iRewardtype)] = rec.m_iCompleteindexes;
}

void csUserManager::FixLobbyDelegate(NetLobbyeditset& set) {
    const size_t delegate = static_cast<size_t>(std::clamp(set.m_iDelegateslot, 0, 3));
    if (set.m_arrEditdatas[delegate].m_iMyoperator != 0) return;
    for (size_t k = 0; k < set.m_arrEditdatas.size(); ++k) {
        if (set.m_arrEditdatas[k].m_iMyoperator >= 1) {
            set.m_iDelegateslot = static_cast<int32_t>(k);
            return;
        }
    }
}

std::vector<NetLobbyeditset> csUserManager::ApplyGetLobbyoperatoreditU(const ZGS_GET_LOBBYOPERATOREDIT_U& rec) {
    m_iSelectededitorindex = rec.m_iEditindex;
    std::vector<NetLobbyeditset> sets = rec.m_arrDatas;
    for (NetLobbyeditset& set : sets) FixLobbyDelegate(set);
    return sets;
}

void csUserManager::FinishCollectionLogin() {
    for (auto& [uniq, op] : m_hashMyoperators) {
        if (op.m_iEquipuniqindex > 0 && m_hashMyoperatorequips.count(op.m_iEquipuniqindex) == 0) {
            op.m_iEquipuniqindex = 0;
        }
    }
}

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
            auto sets = ApplyGetLobbyoperatoreditU(rec);
            if (lobbyedits != nullptr) lobbyedits->insert(lobbyedits->end(), sets.begin(), sets.end());
            return true;
        }
        default:
            return true;
    }
}
