/*
 * Drives a drop from its creation to its credit. InitDropitem sets the course, FixedUpdate flies
 * the drop out and then waits for m_bEat, which is set on landing, by a touch through Eat, or from
 * outside. StartPull then adds a csBeziermove, whose presence from there on means that the drop is
 * in flight. The mover's OnBezierEnd message pays the hero according to the tag. A gold balloon
 * skips the flight and pays on touch.
 */
#include "game/battle/csDroptiem.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/util/Random.h"
#include "game/battle/BattleGeometry.h"
#include "game/battle/csBeziermove.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csWaveManager.h"
#include "game/ui/csSoundManager.h"

namespace {

constexpr const char* kCoinLarge = "Prefabs/UI/Damage_Coin_L";
constexpr const char* kCoinSmall = "Prefabs/UI/Damage_Coin_S";
constexpr const char* kItemboxSound = "Sound/VUZA_SE_00_GAIN_ITEMBOX";

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// The live battle manager whose object is active, else none.
csGameManager* ActiveManager() {
    // Without an active manager FixedUpdate does nothing, so drops freeze in place and go on when
    // it is active again.
    csGameManager* gm = csGameManager::INSTANCE.get();
    return gm && gm->gameObject()->activeInHierarchy() ? gm : nullptr;
}

// Returns the hero only while m_bHold is set, so a non-null result means that gold and boxes must
// not be pulled.
csHero* ManualPickupHero(const csGameManager* gm) {
    csHero* hero = gm ? gm->m_lpHero.get() : nullptr;
    return hero && hero->m_bHold ? hero : nullptr;
}

void Goldwayup(const csGameManager* gm, int32_t gold) {
    if (csWaveManager* wm = gm ? gm->MODEMANAGER() : nullptr) wm->Goldwayup(gold);
}

}  // namespace

// The start is read from the transform, so place the object first. A nonzero finished skips the
// fly-out.
void csDroptiem::InitDropitem(int32_t value, eng::Vector3 direction, eng::Vector3 target,
                              eng::GameObject* pulltarget, int32_t finished) {
    m_iValue = value;
    m_vStartpos = transform()->position();
    m_vTargetpos = target;
    m_vDirection = direction;
    m_objTarget = pulltarget;
    m_bFinish = finished != 0;
}

void csDroptiem::FixedUpdate() {
    csGameManager* gm = ActiveManager();
    if (!gm || m_bCollected) return;

    if (!m_bFinish) {
        // Half the remaining way each step, along the initial direction.
        const eng::Vector3 pos = transform()->position();
        // From 8 away the steps are 4, 2, 1, 0.5, 0.25, 0.125 and 0.0625; the seventh is below 0.1
        // and ends the fly-out, 0.0625 short of the target.
        const float h = 0.5f * eng::Vector3::Distance(pos, m_vTargetpos);
        transform()->SetPosition(pos + m_vDirection * h);
        if (h < 0.1f) {
            m_bFinish = true;
            // Decided once, at landing. Eat refuses these two tags, so a piece that lands during a
            // hold stays unmarked even after the release.
            if ((CompareTag("GOLD") || CompareTag("ITEMBOX")) && !ManualPickupHero(gm)) m_bEat = true;
        }
        return;
    }

    if (m_bEat) {
        if (ManualPickupHero(gm)) return;
        StartPull();
        return;
    }

    // Leaves before the timer, so a balloon never ages out.
    if (CompareTag("GOLDBALLOON")) return;
    csBeziermove* mover = GetComponent<csBeziermove>();
    if (!mover) {
        m_fTime += eng::Time::deltaTime;
        if (m_fLimittime > 0.f && m_fTime >= m_fLimittime) eng::Destroy(gameObject());
        return;
    }
    if (eng::GameObject* target = m_objTarget.get())
        mover->SetFinishpos(target->transform()->position());  // home on the moving ship
    else if (!m_bFreeflight)
        eng::Destroy(gameObject());
}

void csDroptiem::StartPull() {
    eng::GameObject* target = m_objTarget.get();
    if (!target) {
        eng::Destroy(gameObject());
        return;
    }
    // Cleared as the mover is added, so the next step takes the homing branch and does not start a
    // second pull.
    m_bEat = false;
    auto* mover = AddComponent<csBeziermove>();
    const eng::Vector3 pos = transform()->position();
    const eng::Vector3 finish = target->transform()->position();
    // Each control point lies at most a tenth of the way from the one before: over a distance of
    // 40, up to 4.
    const float reach = 0.1f * eng::Vector3::Distance(pos, finish);
    const eng::Vector3 u1 = RandomDirection();
    const eng::Vector3 p1 = pos + u1 * eng::Random::Range(0.f, reach);
    const eng::Vector3 u2 = RandomDirection();
    const eng::Vector3 p2 = p1 + u2 * eng::Random::Range(0.f, reach);
    mover->InitBezier(pos, p1, p2, finish, 20.f, 1.5f);
}

void csDroptiem::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other || !other->CompareTag("HERO") || m_bCollected) return;
    eng::Debug::Log(other->tag());
    // The collider sits on the ship's grandchild (Axis/Body), hence two parents up.
    eng::GameObject* p = other->gameObject()->parent();
    eng::GameObject* gp = p ? p->parent() : nullptr;
    csHero* ship = gp ? gp->GetComponent<csHero>() : nullptr;
    csGameManager* gm = csGameManager::INSTANCE.get();
    const bool abyss = gm && gm->ISABYSSGAME();
    const bool pulled = GetComponent<csBeziermove>() != nullptr;

    if (CompareTag("GOLDBALLOON") && !pulled && !m_bEat && ship && (!ship->ISCOPY() || abyss)) {
        m_bCollected = true;
        if (csHero* hero = gm ? gm->m_lpHero.get() : nullptr) hero->GoldUp(m_iValue);
        Goldwayup(gm, m_iValue);
        eng::Destroy(gameObject());
        if (gm) gm->ShowCoineffect(kCoinLarge);
        return;
    }
    if (!pulled) Eat(ship);
    m_fTime = 1.f;
}

void csDroptiem::Eat(csHero* hero) {
    if (!hero) return;
    eng::Debug::Log(fmt::format("Eat {}! m_bEat = {}, hero.ISCOPY = {}", tag(), TrueFalse(m_bEat),
                                TrueFalse(hero->ISCOPY())));
    if (m_bEat || GetComponent<csBeziermove>()) return;
    if (!(CompareTag("AP") || CompareTag("HP") || CompareTag("GOLDWAY"))) return;
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (hero->ISCOPY() && !(gm && gm->ISABYSSGAME())) return;
    eng::Debug::Log(fmt::format("Eat! m_bEat = {}", TrueFalse(m_bEat)));
    // The pull goes to the ship that touched, which in the abyss may be a copy; the credit still
    // goes to the manager's m_lpHero.
    m_objTarget = hero->gameObject();
    m_bEat = true;
}

void csDroptiem::OnBezierEnd() {
    if (m_bCollected) return;
    // Set before any credit, because the object outlives eng::Destroy for a while and could get
    // the message again.
    m_bCollected = true;
    csGameManager* gm = csGameManager::INSTANCE.get();
    // The main-scene controller's hero during a battle is the battle manager's.
    csHero* hero = gm ? gm->m_lpHero.get() : nullptr;
    if (CompareTag("AP")) {
        if (hero) hero->ApUp(m_iValue);
    } else if (CompareTag("GOLD")) {
        if (hero) hero->GoldUp(m_iValue);
    } else if (CompareTag("GOLDWAY")) {
        if (hero) hero->GoldUp(m_iValue);
        Goldwayup(gm, m_iValue);
        if (gm) gm->ShowCoineffect(kCoinSmall);
    } else if (CompareTag("HP")) {
        // The value is a percent: 10 with a total of 1000 heals 100.
        if (hero) hero->Heal(static_cast<float>(hero->TOTALHP() * m_iValue * 0.01));
    } else if (CompareTag("ITEMBOX")) {
        csSoundManager* sm = csSoundManager::INSTANCE.get();
        if (eng::AudioSource* source = sm ? sm->m_SpaceshipSource.get() : nullptr) {
            source->SetClip(eng::Resources::Load<eng::AudioClip>(kItemboxSound));
            source->Play();
        }
    }
    eng::Destroy(gameObject());
}
