/*
 * Counts the enemy missiles that touch the drone and breaks it at m_iBreakhits. While broken it
 * ignores contacts, until CoRecover has waited, cleared the count and put the idle animation back.
 */
#include "game/battle/skills/csShielddron.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SkeletonAnimation.h"
#include "game/battle/csMissile.h"

void csShielddron::InitDron(int32_t breakhits, float recovertime, std::string idle, std::string broken) {
    m_iBreakhits = breakhits;
    m_fRecovertime = recovertime;
    m_strIdle = std::move(idle);
    m_strBroken = std::move(broken);
}

void csShielddron::Play(const std::string& animation, bool loop) {
    if (eng::GameObject* axis = gameObject()->FindChild("Axis"))
        if (auto* anim = axis->GetComponent<eng::SkeletonAnimation>()) anim->SetAnimation(0, animation, loop);
}

void csShielddron::OnTriggerEnter2D(eng::Collider2D* other) {
    if (m_bBroken || !other || !other->CompareTag("MISSILE")) return;
    csMissile* missile = other->GetComponent<csMissile>();
    if (!missile) missile = other->GetComponentInParent<csMissile>();
    if (!missile || missile->ISHEROMISSILE()) return;
    const int32_t type = missile->MISSILETYPE();
    // Other types are not destroyed here but still count as a hit.
    if (type == 0 || type == 8) missile->DestroyMissile(false, false);
    // With 3 the first two hits return here and the third breaks the drone; with 0 the first one
    // does.
    if (++m_iHits < m_iBreakhits) return;
    m_bBroken = true;
    Play(m_strBroken, false);
    StartCoroutine(CoRecover(), "CoRecover");
}

eng::Task csShielddron::CoRecover() {
    co_await eng::WaitSeconds(m_fRecovertime);
    m_iHits = 0;
    m_bBroken = false;
    Play(m_strIdle, true);
}
