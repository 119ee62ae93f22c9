#pragma once
// A summoned insect of the player's side: it flies to a point near the enemy
// closest to it (its owner when there is none) and fires its volley there.
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"
#include "game/battle/csCharacter.h"
#include "game/data/jsUnitrecords.h"

class csHero;

class csInsect : public csCharacter {
public:
    eng::Ref<csHero> m_lpOwner;
    jsAttackMissile m_Missile;
    float m_fSpeed = 0, m_fRadius = 0;
    float m_fCoefficient = 0, m_fPower = 0, m_fAddpower = 0;
    eng::Ref<csCharacter> m_lpTarget;
    eng::Vector3 m_vOffset{};
    bool m_bFiring = false;

    void InitInsect(csHero* owner, const jsAttackMissile& missile, float life, float speed, float coefficient,
                    float power, float addpower);
    void FixedUpdate() override;

private:
    eng::Task CoFire();
    eng::Task CoLife(float life);
};
