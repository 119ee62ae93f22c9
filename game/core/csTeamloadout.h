#pragma once

#include <array>

#include "game/protocol/zgsOwned.h"

// One team as the battle and the team screens use it: the numbers as saved, and the owned
// records they name, copied out of the player's tables. A number the player does not own leaves
// its record empty (all zero), so an empty slot and an unknown one look the same.
struct csTeamloadout {
    ZGS_MYTEAM m_Team;                       // battleship, look, slots and striker type as saved
    ZGS_MYSPACESHIP m_Battleship;            // the battleship's record
    std::array<ZGS_MYOPERATOR, 4> m_arrOperators{};
    std::array<ZGS_MYPART, 4> m_arrParts{};
};
