/*
 * Drives a summoned unit from launch to expiry. InitInsect copies the shot data and starts the
 * life timer, and FixedUpdate then chooses a target, flies to a point beside it and starts CoFire
 * once that point is near. m_bFiring is shared between FixedUpdate and CoFire, so one volley runs
 * at a time. CoLife destroys the object whatever it is doing.
 */
#include "game/battle/skills/csInsect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/util/Random.h"
#include "game/battle/BattleGeometry.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/csSkillvalues.h"

void csInsect::InitInsect(csHero* owner, const jsAttackMissile& missile, float life, float speed,
                          float coefficient, float power, float addpower) {
    m_lpOwner = owner;
    m_Missile = missile;
    // Kept below DIST so that the goal point lies inside shooting distance of the target: a DIST
    // of 5 puts it 4.5 away.
    m_fRadius = 0.9f * missile.DIST;
    m_fSpeed = speed;
    m_fCoefficient = coefficient;
    m_fPower = power;
    m_fAddpower = addpower;
    if (owner) m_iTeamnumber = owner->TEAMNUMBER();
    StartCoroutine(CoLife(life), "CoLife");
}

void csInsect::FixedUpdate() {
    csCharacter::FixedUpdate();
    csHero* owner = m_lpOwner.get();
    if (csCharacter* t = m_lpTarget.get(); t && t->DEAD()) m_lpTarget = nullptr;
    // A living foe is kept even if another comes closer. The owner is only a stand-by, so while it
    // is the target the search runs again on each step. With no owner there is no search, and the
    // insect stays idle.
    if (!m_lpTarget || m_lpTarget.get() == owner) {
        csGameManager* gm = csGameManager::INSTANCE.get();
        csCharacter* close =
            gm && owner ? gm->GetCloseEnemy(transform(), 10000000.f, owner->TEAMNUMBER(), 0) : nullptr;
        if (close)
            m_lpTarget = close;
        else if (!m_lpTarget)
            m_lpTarget = owner;
        if (m_lpTarget) {
            const float x = eng::Random::Range(-1.f, 1.f);
            const float y = eng::Random::Range(-1.f, 1.f);
            m_vOffset = eng::Vector3{x, y, 0.f}.normalized();
        }
    }
    csCharacter* target = m_lpTarget.get();
    if (!target) return;
    const eng::Vector3 pos = transform()->position();
    const eng::Vector3 goal = target->transform()->position() + m_vOffset * m_fRadius;
    const float d = (goal - pos).magnitude();
    // The distance is taken to the offset point, not to the target itself. Inside DIST the insect
    // stops moving and fires.
    if (d < m_Missile.DIST) {
        if (!m_bFiring) {
            m_bFiring = true;
            StartCoroutine(CoFire(), "CoFire");
        }
    } else if (d >= 0.1f) {
        const eng::Vector3 e = transform()->eulerAngles();
        const float z = Reduce360(csGameManager::GetAngle(pos - target->transform()->position()) + 90.f);
        transform()->SetEulerAngles({e.x, e.y, z});
        transform()->SetPosition(pos + (goal - pos).normalized() * (m_fSpeed * eng::Time::fixedDeltaTime));
    }
}

eng::Task csInsect::CoFire() {
    for (int32_t i = 0; i < m_Missile.SHOOTCOUNT; ++i) {
        if (csGameManager* gm = csGameManager::INSTANCE.get())
            if (csMissile* m = gm->CreateMissile(
                    true, this, m_Missile, m_fCoefficient, m_fPower, 0.f, transform(),
                    transform()->position(), transform()->eulerAngles(), nullptr, 0, 0.f, 0.f, 0.f,
                    csSkillvalues::ATTACK_SKILL, m_fAddpower, false, false, nullptr))
                m->AddIngnoreCharacter(this);
        // The wait also follows the last shot, so it spaces volleys too: 3 shots at 0.2 s hold
        // m_bFiring for about 0.6 s.
        co_await eng::WaitSeconds(m_Missile.SHOOTDELTATIME);
    }
    m_bFiring = false;
}

eng::Task csInsect::CoLife(float life) {
    co_await eng::WaitSeconds(life);
    eng::Destroy(gameObject());
}
