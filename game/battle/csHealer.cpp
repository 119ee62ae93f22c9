/*
 * Flies a non-fighting ship along its heading and ends it in one of two ways. InitHealer derives
 * speed, distance and HP and starts the flight coroutine, which hands the ship to the battle
 * manager when the distance is used up. Damage and REGEN(true) instead go through Dead, which
 * reports the death once and drops the HP pickup.
 */
#include "game/battle/csHealer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "game/battle/csGameManager.h"
#include "game/data/csJsondatas.h"

void csHealer::Start() {
    if (eng::GameObject* spine = gameObject()->FindChild("Axis/Spine")) m_tfFigure = spine->transform();
    m_iTeamnumber = 0;
}

// Overrides the knock-back with a single idle frame, so a push never shifts the ship off its way.
eng::Task csHealer::CoKnockback(eng::Vector2 /*direction*/, float /*distance*/) { co_await eng::NextFrame(); }

void csHealer::InitHealer(int32_t traveltime, const eng::GameObject* way, int32_t level) {
    m_bDrophp = false;
    const float span = way ? way->transform()->localScale().x : 0.f;
    // The speed lives in the current-speed field, the way left in the distance field.
    if (traveltime > 0 && span > 0) {
        // A way scale of 10 and a travel time of 5 give 8 units a second over 60 units, a flight
        // of 7.5 s after the hold.
        m_fCurspeed = span * 4.f / static_cast<float>(traveltime);
        m_fShowdist = span * 6.f;
    } else {
        // Nowhere to fly: it would hover on the spot for good.
        eng::Debug::LogError("healer ship with travel time {} on a way of {}: it leaves after its hold",
                             traveltime, span);
        m_fCurspeed = 0;
        // Being below zero already, the distance ends the flight on the first pass after the hold,
        // even at speed 0.
        m_fShowdist = -1.f;
    }
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    const float rate = data ? data->m_fMonsterhprate : 0.f;
    const int32_t hits = data && data->m_Services ? data->m_Services->HPHEALERHITCOUNT : 0;
    // A rate of 0.5, level 2 and a hit count of 4 give (1 + 1) x 4 = 8 HP. Without tables or
    // services the hit count, and so the HP, is 0.
    const double hp = (1.0 + static_cast<double>(rate) * level) * hits;
    InitCharacter(2, 0, hp, 0.f, 0.f, false);
    StartCoroutine(CoHealermove());
}

eng::Task csHealer::CoHealermove() {
    co_await eng::WaitSeconds(kHoldtime);
    while (true) {
        const float step = eng::Time::deltaTime * m_fCurspeed;
        transform()->Translate(0.f, step, 0.f, eng::Space::Self);
        m_fShowdist -= step;
        if (m_fShowdist < 0) {
            if (csGameManager* gm = csGameManager::INSTANCE.get()) gm->FinishHealer(0, this);
            co_return;
        }
        co_await eng::NextFrame();
    }
}

bool csHealer::Damage(int32_t /*kind*/, eng::Transform* /*source*/, csCharacter* attacker, float power,
                      bool /*body*/, float /*gloveIgnore*/, float /*longIgnore*/, float /*crashIgnore*/,
                      bool /*critical*/, int32_t /*flag*/, bool /*altNumber*/) {
    if (DEAD()) return false;  // a healer is shot down once
    ApplyDamage(power, false);
    if (!DEAD()) return false;
    // The way is released while the ship still exists, because it is looked up by the ship's
    // pointer.
    if (csGameManager* gm = csGameManager::INSTANCE.get()) gm->DropHealerway(this);
    Dead(true, attacker);
    return true;
}

void csHealer::REGEN(bool value) {
    if (value) {
        Dead(true, nullptr);
        return;
    }
    csMonster::REGEN(false);
}

void csHealer::Dead(bool killed, csCharacter* killer) {
    csGameManager* gm = csGameManager::INSTANCE.get();
    // A call while the battle clock is stopped returns before the flag is set, so a later call can
    // still report the death.
    if (!gm || !gm->ISGAMETIMING() || m_bDeadreported) return;
    m_bDeadreported = true;
    HP(0);
    gm->DeadMonsterforCheckcollision(this, SPINE(), false, true, killer);
    // Read before the object is destroyed, since the explosion and the pickup both need the place.
    const eng::Vector3 pos = transform()->position();
    eng::Destroy(gameObject());
    gm->CreateEffect("Fx_Explosion_04", pos, 2.f);
    if (killed && !m_bDrophp) {
        m_bDrophp = true;
        const csJsondatas* data = csJsondatas::INSTANCE.get();
        gm->CreateHP(data && data->m_Services ? data->m_Services->HPHEALERPER : 0, pos);
    }
}
