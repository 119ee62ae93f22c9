/*
 * The reply step records the picked id and returns mended copies of the arrangements; the filing
 * step stores them and looks that id up, so it must run second.
 */
#include "game/state/csUserLobby.h"

#include <algorithm>

#include "engine/util/Random.h"

std::vector<NetLobbyeditset> csUserLobby::ApplyGetLobbyoperatoreditU(const ZGS_GET_LOBBYOPERATOREDIT_U& rec) {
    m_iSelectededitorindex = rec.m_iEditindex;
    std::vector<NetLobbyeditset> sets = rec.m_arrDatas;
    for (NetLobbyeditset& set : sets) FixLobbyDelegate(set);
    return sets;
}

void csUserLobby::ApplyLobbyeditsets(const std::vector<NetLobbyeditset>& sets) {
    for (const NetLobbyeditset& set : sets) m_hashMylobbyeditors[set.m_iUniqindex] = set;
    // Searches the whole table, so a selected set filed by an earlier call counts too.
    if (const auto it = m_hashMylobbyeditors.find(m_iSelectededitorindex); it != m_hashMylobbyeditors.end()) {
        m_lpLobbyeditset = it->second;
    } else if (!sets.empty()) {
        m_lpLobbyeditset = sets[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(sets.size())))];
    }
}

void csUserLobby::FixLobbyDelegate(NetLobbyeditset& set) {
    const size_t delegate = static_cast<size_t>(std::clamp(set.m_iDelegateslot, 0, 3));
    if (set.m_arrEditdatas[delegate].m_iMyoperator != 0) return;
    // With delegate 2 empty and operators {0, 15, 0, 9}, the delegate becomes slot 1.
    for (size_t k = 0; k < set.m_arrEditdatas.size(); ++k) {
        if (set.m_arrEditdatas[k].m_iMyoperator >= 1) {
            set.m_iDelegateslot = static_cast<int32_t>(k);
            return;
        }
    }
}
