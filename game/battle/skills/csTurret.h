#pragma once
// A summoned turret of the player's side: it picks the closest enemy in its
// range, turns its pivot toward it and fires volleys from its barrels until
// its life runs out.
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"
#include "engine/render/SkeletonAnimation.h"
#include "game/battle/csCharacter.h"
#include "game/data/jsUnitrecords.h"

class csHero;

class csTurret : public csCharacter {
public:
    eng::Ref<csHero> m_lpOwner;
    jsAttackMissile m_Missile;
    int32_t m_iMissileindex = 0;
    float m_fRange = 0, m_fTurnspeed = 0;
    float m_fCoefficient = 0, m_fPower = 0, m_fAddpower = 0;
    bool m_bOwnerrange = false;
    float m_fShotinterval = 0;
    int32_t m_iAttackkind = 0;
    eng::Ref<eng::Transform> m_tfAxis;
    eng::Ref<eng::SkeletonAnimation> m_lpSpine;
    eng::Ref<csCharacter> m_lpTarget;
    bool m_bFiring = false;

    void InitTurret(csHero* owner, eng::Vector3 rotation, int32_t missileindex,
                    const jsAttackMissile& missile, float life, float turnspeed, float coefficient,
                    float power, float addpower, bool ownerrange, float shotinterval, int32_t attackkind);
    void Start() override;
    void FixedUpdate() override;

private:
    eng::Task CoFire();
    eng::Task CoLife(float life);
};
