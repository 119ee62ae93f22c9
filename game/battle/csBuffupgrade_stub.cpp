// Stand-in for the bonus-card upgrades until they are on this branch: the records unchanged.
#include "game/battle/csHeroManager.h"

jsWeapondata csHeroManager::WeaponBuffupgrade(int32_t /*operatorIndex*/, const jsWeapondata& weapon,
                                              int32_t /*n*/) {
    return weapon;
}

jsOperatorskill csHeroManager::SkillBuffupgrade(std::string_view /*kind*/, int32_t /*operatorIndex*/,
                                                const jsOperatorskill& skill, int32_t /*n*/) {
    return skill;
}
