/*
 * Runs a summoned unit from two coroutines and the physics step. InitTurret copies the settings
 * and starts CoLife, which later destroys the object. FixedUpdate finds a target, turns the pivot
 * and starts CoFire, with m_bFiring shared between them so that volleys do not overlap.
 */
#include "game/battle/skills/csTurret.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/csGuide.h"

void csTurret::InitTurret(csHero* owner, eng::Vector3 rotation, int32_t missileindex,
                          const jsAttackMissile& missile, float life, float turnspeed, float coefficient,
                          float power, float addpower, bool ownerrange, float shotinterval,
                          int32_t attackkind) {
    m_lpOwner = owner;
    m_iMissileindex = missileindex;
    // Held by value because CoFire reads it long after the caller's reference may have ended.
    m_Missile = missile;
    m_fRange = missile.DIST;
    m_fTurnspeed = turnspeed;
    m_fCoefficient = coefficient;
    m_fPower = power;
    m_fAddpower = addpower;
    m_bOwnerrange = ownerrange;
    m_fShotinterval = shotinterval;
    m_iAttackkind = attackkind;
    if (owner) m_iTeamnumber = owner->TEAMNUMBER();
    m_tfAxis = transform()->Find("Axis");
    if (eng::Transform* axis = m_tfAxis.get()) {
        axis->SetEulerAngles(rotation);
        if (eng::Transform* spine = axis->Find("Spine"))
            m_lpSpine = spine->GetComponent<eng::SkeletonAnimation>();
    }
    APPEAR(true);
    StartCoroutine(CoLife(life), "CoLife");
}

void csTurret::Start() {
    if (csEnergyUI* bar = ENERGYUI()) bar->transform()->SetLocalScale({0.f, 0.f, 0.f});
}

void csTurret::FixedUpdate() {
    csCharacter::FixedUpdate();
    // A target is kept until it dies or its reference empties; distance is not checked again here.
    if (csCharacter* t = m_lpTarget.get(); t && t->DEAD()) m_lpTarget = nullptr;
    csCharacter* target = m_lpTarget.get();
    csHero* owner = m_lpOwner.get();
    if (!target) {
        if (csGameManager* gm = csGameManager::INSTANCE.get())
            m_lpTarget =
                gm->GetCloseEnemy(transform(), m_fRange, owner ? owner->TEAMNUMBER() : TEAMNUMBER(), 0);
        // Aiming and firing begin on the next physics step, even when the search has just found
        // someone.
        return;
    }
    if (!m_bFiring) {
        // With m_bOwnerrange set, the owner must exist and stand within m_fRange: at range 5, an
        // owner 6 away holds fire while the pivot still turns.
        const bool near =
            !m_bOwnerrange ||
            (owner && (owner->transform()->position() - transform()->position()).magnitude() <= m_fRange);
        if (near) {
            // Stays set until CoFire finishes, so later steps cannot start a second volley.
            m_bFiring = true;
            StartCoroutine(CoFire(), "CoFire");
        }
    }
    if (eng::Transform* axis = m_tfAxis.get())
        axis->Rotate(0.f, 0.f,
                     csGuide::Turn(axis, target->transform(), m_fTurnspeed, eng::Time::fixedDeltaTime));
}

eng::Task csTurret::CoFire() {
    for (int32_t round = 0; round < m_Missile.SHOOTCOUNT; ++round) {
        // Read again each round, since the pivot may have gone during the wait.
        eng::Transform* axis = m_tfAxis.get();
        for (int i = 0; axis && i < axis->childCount(); ++i) {
            eng::Transform* barrel = axis->GetChild(i);
            if (!barrel || barrel->gameObject()->name() != "Axis_Turret") continue;
            if (eng::SkeletonAnimation* spine = m_lpSpine.get(); spine && m_Missile.ATTACKANINAME) {
                spine->SetAnimation(0, *m_Missile.ATTACKANINAME, false);
                spine->AddAnimation(0, "idle", true);
            }
            if (csGameManager* gm = csGameManager::INSTANCE.get())
                if (csMissile* m = gm->CreateMissile(
                        true, m_lpOwner.get(), m_iMissileindex, m_Missile, m_fCoefficient, m_fPower,
                        m_Missile.TIME, barrel, barrel->position(), barrel->eulerAngles(), nullptr, 0, 0.f,
                        0.f, 0.f, m_iAttackkind, m_fAddpower, false, false, nullptr))
                    m->AddIngnoreCharacter(this);
        }
        // Also runs after the last round, spacing volleys: 3 rounds at 0.2 s fire at about 0, 0.2
        // and 0.4, and the flag clears near 0.6.
        co_await eng::WaitSeconds(m_fShotinterval);
    }
    m_bFiring = false;
}

eng::Task csTurret::CoLife(float life) {
    co_await eng::WaitSeconds(life);
    if (eng::SkeletonAnimation* spine = m_lpSpine.get()) spine->SetAnimation(0, "die", false);
    // Leaves half a second for the die animation before the object goes.
    co_await eng::WaitSeconds(0.5f);
    eng::Destroy(gameObject());
}
