#pragma once
// Stand-ins for the mine chaser and the turret unit until they are built: each
// keeps the set-up call it got, so the mines and the moving turret can be
// followed. The skills work replaces them with their own files.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/data/jsUnitrecords.h"

class csCharacter;
class csHero;

class csChase : public eng::Component {
public:
    float m_fArmtime = 0, m_fSpeed = 0, m_fRadius = 0;
    eng::Ref<csCharacter> m_lpOwner;
    int32_t m_iInits = 0;

    void InitChase(float armtime, float speed, float radius, csCharacter* owner) {
        m_fArmtime = armtime;
        m_fSpeed = speed;
        m_fRadius = radius;
        m_lpOwner = owner;
        ++m_iInits;
    }
};

class csTurret : public eng::Component {
public:
    eng::Ref<csHero> m_lpHero;
    eng::Vector3 m_vRotation;
    int32_t m_iMissileindex = 0;
    jsAttackMissile m_Attackmissile;
    float m_fLifetime = 0, m_fTurnspeed = 0, m_fCoefficient = 0, m_fPower = 0, m_fAddpower = 0;
    bool m_bOwnerrange = false;
    float m_fShootinterval = 0;
    int32_t m_iAttacktype = 0;

    void InitTurret(csHero* hero, eng::Vector3 rotation, int32_t index, const jsAttackMissile& missile,
                    float lifetime, float turnspeed, float coefficient, float power, float addpower,
                    bool ownerrange, float interval, int32_t attacktype) {
        m_lpHero = hero;
        m_vRotation = rotation;
        m_iMissileindex = index;
        m_Attackmissile = missile;
        m_fLifetime = lifetime;
        m_fTurnspeed = turnspeed;
        m_fCoefficient = coefficient;
        m_fPower = power;
        m_fAddpower = addpower;
        m_bOwnerrange = ownerrange;
        m_fShootinterval = interval;
        m_iAttacktype = attacktype;
    }
};
