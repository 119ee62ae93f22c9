/*
 * Heals a hero shooter by a share of the amount; a null or other shooter is ignored.
 */
#include "game/battle/csAddHp.h"

#include "game/battle/csHero.h"

void csAddHp::AddHp(csCharacter* shooter, float amount) {
    if (auto* hero = dynamic_cast<csHero*>(shooter)) hero->Heal(m_fRate * amount);
}
