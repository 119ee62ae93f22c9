#pragma once
// Rules of the arena team screens that need no scene: the list marks the arena teams give a
// unit, the duplicate-striker refusal and the teams that changed since the screen opened.

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "game/protocol/zgsOwned.h"
#include "game/ui/csTeamsettingRules.h"

namespace csArenaTeamRules {

inline constexpr const char* kDuplicateStrikerText = "같은 스트라이커를 중복해서 장착할 수 없습니다.";

// The list mark of a unit held by the teams (first team first, then slot 1 first): operators the
// kind of their slot (0, 1, 1, 2), spaceships 0, parts and strikers their slot number from 0;
// -1 when no team holds it.
int32_t ArenaMark(std::span<const ZGS_MYTEAM> teams, csTeamsettingRules::csUnitKind kind, int32_t myindex);

// A team's striker entries hold another owned striker (a different number) of the picked one's
// kind. Entries of strikers the player no longer owns are not counted.
bool StrikerRefused(const std::array<int32_t, 2>& strikerids,
                    const std::unordered_map<int32_t, ZGS_MYSTRIKER>& owned, const ZGS_MYSTRIKER& picked);

// The teams whose working copy differs from the saved team, with their numbers 1..3 ascending.
struct csChangedArenaTeams {
    std::vector<uint8_t> numbers;
    std::vector<ZGS_MYTEAM> rows;
    int32_t Count() const { return static_cast<int32_t>(numbers.size()); }
};
csChangedArenaTeams ChangedTeams(const std::array<ZGS_MYTEAM, 3>& working,
                                 const std::array<ZGS_MYTEAM, 3>& saved);

}  // namespace csArenaTeamRules
