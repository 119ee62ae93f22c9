#pragma once
// The skill-missile launch the firing skill components share, and the small
// look-ups around it: the record's missile rows, the missile-data table, the
// missile templates, the angle jitter and the battle's missile container.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/resources/Resources.h"
#include "game/battle/skills/csSkillvalues.h"
#include "game/data/jsBattlerecords.h"
#include "game/data/jsUnitrecords.h"

class csCharacter;
class csHero;
class csMissile;

namespace csSkillmissile {

// MISSILETYPE[i] of the record; none when it has fewer rows.
const jsAttackMissile* Missiletype(const jsOperatorskill* skill, size_t i = 0);
// The row of the missile-data table; none when the table or the row is missing.
std::shared_ptr<jsMissiledata> Missiledata(int32_t index);
// "Prefabs/Missile/" + name; none for no name or no such template.
const eng::ObjectTemplate* Template(const jsText& name);
// The jitter of the row's ANGLEMODE in degrees: none (0), +-ANGLE (1), or up to
// ANGLE either side (2).
float Jitter(const jsMissile& row);
// The battle manager's missile container when there is one and it is active.
eng::GameObject* Container();
// DEADMISSILE of the row, or none.
inline const jsDeadMissile* Deadmissile(const jsAttackMissile& row) {
    return row.DEADMISSILE ? &*row.DEADMISSILE : nullptr;
}
// The integer part of a record value, clamped so a broken row cannot overflow.
int32_t Trunc(float value);

// The values of one launch, in the order the missile takes them.
struct Shot {
    csCharacter* shooter = nullptr;
    std::shared_ptr<jsMissiledata> data;
    float speed = 0, dist = 0, time = 0, coefficient = 1, power = 0;
    int32_t pierce = 0;
    float interval = 0;
    eng::Transform* launcher = nullptr;
    const jsDeadMissile* dead = nullptr;
    int32_t rangetype = 0;
    float glove = 0, longarmor = 0, crasharmor = 0;
    int32_t kind = csSkillvalues::ATTACK_PASSIVE;
    float addpower = 0;
    int32_t pull = 0;
    float pulldata = 0;
};

// One missile from the template at the point with the rotation (Euler degrees),
// under `parent` (top level without one); none without a template.
csMissile* Launch(const eng::ObjectTemplate* tmpl, eng::GameObject* parent, eng::Vector3 position,
                  eng::Vector3 euler, const Shot& shot);

}  // namespace csSkillmissile

// The base of the operator passives: what every one keeps beside the skill
// component's values, the passive object it fires from. The skill record is
// the skill component's m_lpSkill, so the active effects, the passives and the
// mines all read it under one name.
class csPassivecomponent : public csSkillcomponent {
public:
    eng::Ref<eng::Transform> m_tfAnchor;

    // The owner as the hero ship; none when the owner is gone or is no hero.
    csHero* HERO() const;
    // The first missile row of the record, or none.
    const jsAttackMissile* MT0() const { return csSkillmissile::Missiletype(m_lpSkill.get(), 0); }
    float DATA1() const { return m_lpSkill ? m_lpSkill->ATTACKDATA1 : 0.f; }
    float DATA2() const { return m_lpSkill ? m_lpSkill->ATTACKDATA2 : 0.f; }
    // The owner's PASSIVEADDPOWER(x); 0 without an owner.
    float ADDPOWEROF(float x) const;

protected:
    void Keep(csCharacter* owner, std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor);
};
