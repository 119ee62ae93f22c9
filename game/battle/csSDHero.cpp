/*
 * Loads an operator's skeleton into the player found two levels below this object and drives it
 * through idle, random one-shots and a touch flinch. One-shots and the flinch hand a completion
 * handler to OnComplete, which brings the figure back to looping idle. m_bMov is the shared gate:
 * a touch clears it, which halts the idle timer, and the end of the flinch sets it again. InitHero
 * has to run first, since it finds the player.
 */
#include "game/battle/csSDHero.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/text/Format.h"
#include "engine/util/Random.h"

std::string csSDHero::SkeletonPath(int32_t operatorindex) {
    return "Spine/Plane/" + eng::Format("Operator_SD_{0:D3}_SkeletonData", operatorindex);
}

void csSDHero::InitHero(int32_t operatorindex) {
    m_bMov = true;
    eng::GameObject* first = gameObject()->GetChild(0);
    eng::GameObject* holder = first ? first->GetChild(0) : nullptr;
    eng::SkeletonAnimation* figure = holder ? holder->GetComponent<eng::SkeletonAnimation>() : nullptr;
    m_lpSkeleton = figure;
    if (figure == nullptr) {
        eng::Debug::LogWarning("csSDHero: the figure has no animation player");
        return;
    }
    figure->ClearTracks();
    figure->SetSkeletonDataPath(SkeletonPath(operatorindex));
    figure->initialSkinName = "default";
    figure->Initialize(true);
    PlayIdle();
    // The template's placeholder under the player goes once the real skeleton is in.
    if (eng::GameObject* extra = holder->GetChild(0)) eng::Destroy(extra);
}

void csSDHero::PlayIdle() {
    if (eng::SkeletonAnimation* figure = m_lpSkeleton.get()) figure->SetAnimation(0, "idle", true);
}

void csSDHero::OnComplete(eng::TrackEntry* entry, void (csSDHero::*handler)()) {
    if (entry == nullptr) {
        // No player to wait for: a figure left waiting would never take a touch again.
        (this->*handler)();
        return;
    }
    entry->Complete.AddListener([self = eng::Ref<csSDHero>(this), handler](eng::TrackEntry&) {
        if (csSDHero* hero = self.get()) (hero->*handler)();
    });
}

void csSDHero::FixedUpdate() {
    if (!m_bMov) return;
    m_fIdletime += eng::Time::fixedDeltaTime;
    if (!(m_fIdletime > kIdleInterval) || !m_bMov) return;
    // The count restarts as the one-shot begins, so its playing time is part of the next 3
    // seconds.
    m_fIdletime = 0;
    const int pick = eng::Random::Range(0, static_cast<int>(kOneshots.size()));
    if (eng::SkeletonAnimation* figure = m_lpSkeleton.get())
        OnComplete(figure->SetAnimation(0, kOneshots[static_cast<size_t>(pick)], false),
                   &csSDHero::OnCompleteOneshot);
}

void csSDHero::OnCompleteOneshot() { PlayIdle(); }

void csSDHero::TouchCharacter(float x, float y) {
    eng::Transform* t = transform();
    t->SetPosition({x, y + 0.5f, t->position().z});
    m_bMov = false;
    eng::SkeletonAnimation* figure = m_lpSkeleton.get();
    OnComplete(figure ? figure->SetAnimation(0, "hurt", false) : nullptr, &csSDHero::OnCompleteHurt);
}

void csSDHero::OnCompleteHurt() {
    eng::Transform* t = transform();
    const eng::Vector3 p = t->position();
    // Undoes the lift from TouchCharacter by landing on world y 0, not on the earlier height.
    t->SetPosition({p.x, 0.f, p.z});
    m_bMov = true;
    PlayIdle();
}
