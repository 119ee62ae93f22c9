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

// Adds by unique number; a number already held is replaced and logged.
template <class T>
void AddUnique(std::unordered_map<int32_t, T>& table, const T& rec, const char* what) {
    if (table.count(rec.m_iUniqindex) != 0) {
        eng::Debug::LogWarning("login batch: {} {} arrived twice; the later record is kept", what, rec.m_iUniqindex);
    }
    table[rec.m_iUniqindex] = rec;
}

template <class T>
bool DecodeOrLog(bool (*decode)(proto::Payload, T&), const PacketEntry& reply, T& rec) {
    if (decode(reply.m_arrPayload, rec)) return true;
    eng::Debug::LogWarning("login batch: reply 0x{:08X} of {} bytes does not decode; skipped",
                           static_cast<uint32_t>(reply.m_iOpcode), reply.m_arrPayload.size());
    return false;
}

}  // namespace

void csUserManager::ApplyGetMystrikersChunk(const ZGS_GET_MYSTRIKERS_U& rec) {
    for (const ZGS_MYSTRIKER& s : rec.m_arrDatas) AddUnique(m_hashMystrikers, s, "striker");
}

void csUserManager::ApplyGetMyspaceshipsSucc(const ZGS_GET_MYSPACESHIPS_SUCC_U& rec) {
    for (const ZGS_MYSPACESHIP& s : rec.m_arrDatas) AddUnique(m_hashMyspaceships, s, "spaceship");
}

void csUserManager::ApplyGetMyspaceshipequipChunk(const ZGS_GET_MYSPACESHIPEQUIP_U& rec) {
    for (const ZGS_MYSPACESHIPEQUIP& e : rec.m_arrDatas) AddUnique(m_hashMyspaceshipquips, e, "spaceship equipment");
}

void csUserManager::ApplyGetMypartsChunk(const ZGS_GET_MYPARTS_U& rec) {
    for (const ZGS_MYPART& p : rec.m_arrDatas) {
        auto held = std::find_if(m_arrMyparts.begin(), m_arrMyparts.end(),
                                 [&](const ZGS_MYPART& q) { return q.m_iUniqindex == p.m_iUniqindex; });
        if (held != m_arrMyparts.end()) {
            eng::Debug::LogWarning("login batch: part {} arrived twice; the later record is kept", p.m_iUniqindex);
            *held = p;
        } else {
            m_arrMyparts.push_back(p);
        }
    }
}

void csUserManager::ApplyGetMyteamsSucc(const ZGS_GET_MYTEAMS_SUCC_U& rec) {
    for (size_t k = 0; k < m_Myteams.size(); ++k) m_Myteams[k] = ChangeMyteam(rec.m_arrDatas[k]);
    m_Pvpsoloteam = ChangeMyteam(rec.m_arrPvpteams[0]);
    for (size_t k = 0; k < m_Pvp3on3team.size(); ++k) m_Pvp3on3team[k] = ChangeMyteam(rec.m_arrPvpteams[k + 1]);
}

void csUserManager::FinishFleetLogin() {
    for (auto& [uniq, ship] : m_hashMyspaceships) {
        for (int32_t& slot : ship.m_arrEquipuniqindexes) {
            if (slot > 0 && m_hashMyspaceshipquips.count(slot) == 0) slot = 0;
        }
    }
    for (csTeamloadout& loadout : m_Myteams) loadout = ChangeMyteam(loadout.Team());
    m_Pvpsoloteam = ChangeMyteam(m_Pvpsoloteam.Team());
    for (csTeamloadout& loadout : m_Pvp3on3team) loadout = ChangeMyteam(loadout.Team());
}

bool csUserManager::ApplyFleetLoginReply(const PacketEntry& reply) {
    using namespace csREAD_ZGSProtocol;
    switch (static_cast<ZGSProtocol>(reply.m_iOpcode)) {
        case ZGSProtocol::ZGS_GET_MYSTRIKERS_U: {
            ZGS_GET_MYSTRIKERS_U rec;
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
        default:
            return true;
    }
}

csTeamloadout csUserManager::ChangeMyteam(int32_t battleship, const std::u16string& skinrank, int32_t shipskin,
                                          const std::array<int32_t, 4>& operators, const std::array<int32_t, 4>& parts,
                                          const std::array<int32_t, 2>& strikertype) const {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    csTeamloadout loadout;
    loadout.m_iSpaceshipid = battleship;
    if (auto s = m_hashMyspaceships.find(battleship); s != m_hashMyspaceships.end()) {
        loadout.m_Spaceship = s->second;
        if (data != nullptr) {
            if (auto row = data->m_hashSpaceships.find(s->second.m_iSpaceshipindex); row != data->m_hashSpaceships.end()) {
                loadout.m_Spaceshipdata = row->second;
            }
        }
    }
    loadout.m_strSkinrank = skinrank;
    loadout.m_iSkinindex = shipskin;
    for (size_t k = 0; k < operators.size(); ++k) {
        loadout.m_iOperatorids[k] = operators[k];
        if (operators[k] <= 0) continue;
        auto o = m_hashMyoperators.find(operators[k]);
        if (o == m_hashMyoperators.end()) continue;
        loadout.m_Operators[k] = o->second;
        if (data == nullptr || o->second.m_iOperatorindex <= 0) continue;
        if (auto row = data->m_hashOperators.find(o->second.m_iOperatorindex); row != data->m_hashOperators.end()) {
            loadout.m_Operatordatas[k] = row->second;
        }
    }
    for (size_t k = 0; k < parts.size(); ++k) {
        loadout.m_iPartsids[k] = parts[k];
        if (parts[k] == 0) continue;
        auto p = std::find_if(m_arrMyparts.begin(), m_arrMyparts.end(),
                              [&](const ZGS_MYPART& q) { return q.m_iUniqindex == parts[k]; });
        if (p == m_arrMyparts.end()) continue;
        loadout.m_Parts[k] = *p;
        if (data == nullptr) continue;
        if (auto row = data->m_hashPartses.find(p->m_iPartindex); row != data->m_hashPartses.end()) {
            loadout.m_Partsdatas[k] = row->second;
        }
    }
    // Strikers are not resolved here: element 0 carries the striker type in the mission teams.
    loadout.m_iStrikerids = strikertype;
    return loadout;
}

csTeamloadout csUserManager::ChangeMyteam(const ZGS_MYTEAM& team) const {
    return ChangeMyteam(team.m_iBattleship, team.m_strSkinrank, team.m_iShipskin, team.m_iOperators, team.m_iParts,
                        team.m_iStrikertype);
}

bool csUserManager::ApplyChangeMyteamsSucc(const ZGS_CHANGE_MYTEAMS_SUCC_U& rec) {
    if (rec.m_iTeamindex.empty() || rec.m_arrDatas.empty()) {
        eng::Debug::LogWarning("saved teams reply names no team; nothing applied");
        return false;
    }
    const int32_t index = rec.m_iTeamindex[0];
    if (index >= static_cast<int32_t>(m_Myteams.size())) {
        eng::Debug::LogWarning("saved teams reply names fleet team {}; nothing applied", index);
        return false;
    }
    m_Myteams[static_cast<size_t>(index)] = ChangeMyteam(rec.m_arrDatas[0]);
    ApplyNewquestcounts(rec.m_iNewquestcount);
    return true;
}
