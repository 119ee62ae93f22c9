// The stand-ins' calls that keep handles to units, projectiles and transforms.
#include "game/battle/csStrikerStandins.h"

#include <utility>

#include "engine/core/Transform.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/battle/csSkillStandins.h"
#include "game/battle/csStriker.h"

void csAttackcountPowerup::OnHitMonster(csCharacter* unit) { m_arrHits.emplace_back(unit); }

void csTwiceWeird::CheckTarget(csCharacter* unit) { m_arrTargets.emplace_back(unit); }

// This overload does not call the base HideStriker, so it raises m_iHidecount itself. Plain hides
// raise the same count without adding to m_arrOthers, so the two can differ.
void csReduceCooltime::HideStriker(csStriker* other) {
    ++m_iHidecount;
    m_arrOthers.emplace_back(other);
}

void csBleeddead::OnDeadmonster(csCharacter* unit, csHero* /*hero*/) { m_arrDead.emplace_back(unit); }

// A missile added twice gives two entries, as nothing looks for an earlier one.
void csAnglespcieal::AddMissile(csMissile* missile, csCharacter* target) {
    ++m_iTracked;
    m_arrMissiles.emplace_back(missile, target);
}

void csGuidedmissile::ShootMissile(eng::Transform* from, int32_t /*slot*/) { m_arrShots.emplace_back(from); }
