#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "game/protocol/zgsLobbyedit.h"

// The lobby arrangements: the operator placements of each set and the one in use.
struct csUserLobby {
    std::unordered_map<int32_t, NetLobbyeditset> m_hashMylobbyeditors;  // by set id
    NetLobbyeditset m_lpLobbyeditset;                                   // the arrangement in use
    // The arrangement picked for the lobby; 0 lets the lobby pick one at random.
    int32_t m_iSelectededitorindex = 0;

    // GET_LOBBYOPERATOREDIT_U: takes the picked arrangement and hands back the arrangements with
    // their delegate slots mended (see FixLobbyDelegate), in wire order, for the arrangement table.
    std::vector<NetLobbyeditset> ApplyGetLobbyoperatoreditU(const ZGS_GET_LOBBYOPERATOREDIT_U& rec);
    // Files the arrangements (delegates already mended) and picks the one in use: the selected
    // set, else one at random among those that arrived, else unchanged.
    void ApplyLobbyeditsets(const std::vector<NetLobbyeditset>& sets);
    // When the delegate slot (above 3 counts as 3) holds no operator, the first slot 0..3 with an
    // operator becomes the delegate; with none the slot stays as received.
    static void FixLobbyDelegate(NetLobbyeditset& set);
};
