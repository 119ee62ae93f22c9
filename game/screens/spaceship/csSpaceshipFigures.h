#pragma once
// The figures of the status panels: one owned ship (with the current team's operators) and a
// whole team. Pure functions over the tables and the player's state.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/data/csJsondatas.h"
#include "game/protocol/zgsOwned.h"

class csUserManager;
class csTeamloadout;

namespace spaceship {

// The four level-table stats of a kind at a level: long-range armour, crash armour, HP, damage
// reduction; zeros when the table lacks the kind or the level.
std::array<float, 4> TableStats(const csJsondatas& db, int32_t kind, int32_t level);
// Level of an equipment piece; 0 when its rank has no thresholds.
int32_t PieceLevel(const csJsondatas& db, const ZGS_MYSPACESHIPEQUIP& piece);
// Value of an equipment stat kind at the piece's rank and level; none when the tables lack it.
std::optional<float> PieceStat(const csJsondatas& db, int32_t kind, const ZGS_MYSPACESHIPEQUIP& piece,
                               int32_t level);

struct ShipFigures {
    std::array<float, 4> table{};  // after equipment (entry 2 is the table HP)
    float hp = 0, reduce = 0, speed = 0, dash = 0, critical = 0;
};
// One owned ship: its equipment and the current team's operators (slots 2 and 3 for passives).
ShipFigures ShipStatus(const ZGS_MYSPACESHIP& ship, const jsSpaceship& row, const csJsondatas& db,
                       csUserManager& um);

struct TeamInput {
    std::optional<float> heroShortarmor;  // the hero's main-weapon SHORTARMOR, when there is one
    ZGS_MYSPACESHIP ship;
    const jsSpaceship* row = nullptr;
    std::array<ZGS_MYOPERATOR, 4> operators{};
    std::array<ZGS_MYPART, 4> parts{};
    std::array<ZGS_MYSTRIKER, 2> strikers{};
    bool strikerteam = false;
};
struct TeamFigures {
    std::array<std::string, 8> status;  // the panel's figure texts 0 to 7
    std::array<std::string, 6> ex;      // 0 power, 1 striker show, 2 striker cool, 5 healing
    std::string criticalcap;            // empty when the cap does not apply
    bool strikertimes = false;          // texts 1 and 2 of `ex` hold the striker times
    int32_t totalhp = 0;
};
TeamFigures TeamStatus(const TeamInput& in, const csJsondatas& db, const csUserManager& um);

// The general number form of a float ("1.5", "20").
std::string Number(float v);

}  // namespace spaceship
