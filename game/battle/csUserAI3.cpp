/*
 * Drives a ship from two sides: contact and hit callbacks plan swerves as events arrive, and
 * AIUpdate turns the resulting state into commands. The callbacks keep the lists of close units
 * and touching missiles, store a swerve direction and start point, and set m_bAvoid or m_bEvade.
 * AIUpdate then works by priority: a running swerve first, close units next, then a missing
 * target, and last the distance to the target. Reactions also fill m_fAitime so that the next step
 * is not held back. The skill tasks run beside this as coroutines and pause while a swerve or dash
 * is on.
 */
#include "game/battle/csUserAI3.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/csAiDirManager.h"
#include "game/battle/csAiDirection.h"
#include "game/battle/csCollisionManager.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/battle/csMonster.h"

namespace {

constexpr float kAiStep = 0.1f;        // seconds between AI steps outside PvP
constexpr float kSwerveLength = 5.5f;  // a swerve ends beyond this distance from its start
constexpr float kInnerCircle = 0.7f;   // share of the arena radius the unit keeps to
constexpr size_t kListReserve = 16;    // so a crowded sensor adds without allocating

// Depth is dropped before dividing, so the result has length 1 whatever the z difference. Dir3 cut
// down to two axes would come out shorter when the depths differ.
eng::Vector2 Dir2(eng::Vector3 from, eng::Vector3 to) {
    const eng::Vector2 d(to.x - from.x, to.y - from.y);
    const float len = d.magnitude();
    return len > 0.00001f ? d / len : eng::Vector2::zero();
}

// Coinciding points give zero, so a ship standing on its goal gets a zero move instead of a
// division by zero.
eng::Vector3 Dir3(eng::Vector3 from, eng::Vector3 to) {
    const eng::Vector3 d = to - from;
    const float len = d.magnitude();
    return len > 0.00001f ? d / len : eng::Vector3::zero();
}

// Can be null, so callers test it before use.
csGameManager* Battle() { return csGameManager::INSTANCE.get(); }

// The monster a zone belongs to: on its grandparent, else on its parent.
csMonster* MonsterOfZone(const eng::Collider2D* zone) {
    eng::GameObject* p = zone->gameObject()->parent();
    eng::GameObject* gp = p ? p->parent() : nullptr;
    csMonster* m = gp ? gp->GetComponent<csMonster>() : nullptr;
    return m ? m : (p ? p->GetComponent<csMonster>() : nullptr);
}

// Unlike MonsterOfZone this looks at the grandparent alone; a hero on the direct parent is not
// found.
csHero* HeroOfZone(const eng::Collider2D* zone) {
    eng::GameObject* p = zone->gameObject()->parent();
    eng::GameObject* gp = p ? p->parent() : nullptr;
    return gp ? gp->GetComponent<csHero>() : nullptr;
}

// The zone's own object comes first, then its parent. Null means that neither carries a missile.
csMissile* MissileOfZone(const eng::Collider2D* zone) {
    csMissile* m = zone->GetComponent<csMissile>();
    if (m) return m;
    eng::GameObject* p = zone->gameObject()->parent();
    return p ? p->GetComponent<csMissile>() : nullptr;
}

// A reference reads as null once its object is destroyed; such entries go and the others keep
// their order.
template <class T>
void DropDead(std::vector<eng::Ref<T>>& list) {
    std::erase_if(list, [](const eng::Ref<T>& r) { return !r; });
}

}  // namespace

csUserAI3::csUserAI3() {
    m_arrSensortargets.reserve(kListReserve);
    m_arrZonemissiles.reserve(kListReserve);
}

// Auto-pilot needs a running battle, while m_bAicontrol works without one.
bool csUserAI3::AiDriven() const {
    const csGameManager* gm = Battle();
    return (gm && gm->ISAUTOPILOT()) || m_bAicontrol;
}

csCollisionManager* csUserAI3::MYGAMEMANAGER() {
    if (!m_lpMygamemanager) {
        if (eng::GameObject* child = gameObject()->FindChild("GameManager"))
            m_lpMygamemanager = child->GetComponent<csCollisionManager>();
    }
    return m_lpMygamemanager.get();
}

// Zero stands for a missing sensor, a missing circle or a circle shrunk to nothing. SetAvoid and
// SetEvade refuse to start on it.
float csUserAI3::RangeRadius() {
    const csCollisionManager* sensor = MYGAMEMANAGER();
    const auto* circle = sensor ? sensor->GetComponent<eng::CircleCollider2D>() : nullptr;
    return circle ? circle->radius() : 0.f;
}

bool csUserAI3::InSensor(const eng::Transform* tf) const {
    return tf && std::any_of(m_arrSensortargets.begin(), m_arrSensortargets.end(),
                             [tf](const eng::Ref<eng::Transform>& r) { return r == tf; });
}

void csUserAI3::RemoveSensortarget(const eng::Transform* tf) {
    if (!tf) return;
    // Removes the first match only. OnAxisEnter can list a hero twice, and each exit then takes
    // away one entry.
    auto it = std::find_if(m_arrSensortargets.begin(), m_arrSensortargets.end(),
                           [tf](const eng::Ref<eng::Transform>& r) { return r == tf; });
    if (it != m_arrSensortargets.end()) m_arrSensortargets.erase(it);
}

// A score of -1 means that the ring gave no answer. It stays below the stopping score of 30 in
// AIUpdate, so the ship then moves toward the fallback.
eng::Vector3 csUserAI3::GoodPoint(eng::Vector3 goal, const csCharacter* skipunit, const csCharacter* target,
                                  eng::Vector3 fallback, int32_t* score) {
    if (score) *score = -1;
    csAiDirManager* ring = m_lpAiDirManager.get();
    if (!ring) return fallback;
    const auto& answer = ring->GetGoodDirection(goal, skipunit, nullptr, target);
    if (answer.empty()) return fallback;
    if (score) *score = answer.front().first;
    return answer.front().second->CheckPosition();
}

// The way to the centre at length 10: from (3, 4) with the centre at the origin it is (-6, -8). On
// the centre it is zero.
eng::Vector3 csUserAI3::GetEscapeVector() const {
    eng::Vector3 centre;
    float radius = 0;
    csAiDirManager::GetArena(centre, radius);
    return Dir3(transform()->position(), centre) * 10.f;
}

void csUserAI3::StartMov(eng::Vector2 dir, bool /*flag*/) {
    const csGameManager* gm = Battle();
    // In PvP a ship of range type 1 dashes with every move command, a zero direction included.
    if (gm && gm->ISPVPGAME() && m_iRangetype == 1) Dash();
    m_vMovedir = {dir.x, dir.y, 0.f};
}

void csUserAI3::StartWave() {
    m_arrSensortargets.clear();
    m_arrZonemissiles.clear();
}

void csUserAI3::DestroyMissile(csMissile* missile) {
    // OnTriggerExit2D passes on whatever MissileOfZone found, which may be null. A missile that is
    // not listed is ignored.
    if (!missile) return;
    auto it = std::find_if(m_arrZonemissiles.begin(), m_arrZonemissiles.end(),
                           [missile](const eng::Ref<csMissile>& r) { return r == missile; });
    if (it != m_arrZonemissiles.end()) m_arrZonemissiles.erase(it);
}

void csUserAI3::AIUpdate(bool steer) {
    const csGameManager* gm = Battle();
    const bool pvp = gm && gm->ISPVPGAME();
    // Outside PvP a ship with range thinks once per 0.1 s: at 0.05 s a frame, every second call
    // gets through. In PvP or without range each call runs. The surplus time is dropped on reset,
    // not carried over.
    if (m_bRange && !pvp) {
        m_fAitime += eng::Time::deltaTime;
        if (m_fAitime < kAiStep) return;
        m_fAitime = 0;
    }
    // A unit or missile destroyed inside a zone never reports its leaving.
    DropDead(m_arrSensortargets);
    // Has to come before the emptiness tests below: a stale missile would keep an avoidance alive,
    // and a stale unit would hold the ship in the close-unit branch.
    DropDead(m_arrZonemissiles);

    const eng::Vector3 p = transform()->position();
    eng::Vector3 centre;
    float arena = 0;
    csAiDirManager::GetArena(centre, arena);
    const float inner = kInnerCircle * arena;
    csCharacter* target = m_lpAitargetmonster.get();

    // A swerve outranks everything else and does not fire. The direction is sent before the end is
    // tested, so the last step still moves. From x = 20 it goes on at 14.5, which is exactly 5.5
    // away, and ends at 14.4. An evasion ends by distance alone; an avoidance also ends when no
    // missile touches the ship.
    if (steer && (m_bAvoid || m_bEvade)) {
        StartMov(m_vAvoiddir, false);
        if (eng::Vector3::Distance({m_vAvoidstart.x, m_vAvoidstart.y, 0.f}, p) > kSwerveLength) {
            m_bAvoid = m_bEvade = false;
        } else if (m_arrZonemissiles.empty() && m_bAvoid) {
            m_bAvoid = m_bEvade = false;
        }
        return;
    }

    if (steer && !m_arrSensortargets.empty()) {
        eng::Vector3 goal = centre;
        const csCharacter* goalunit = nullptr;
        // A target outside the close sensor is worth flying to. One that is already close is not,
        // so the goal stays the centre.
        if (target && !InSensor(target->transform())) {
            goal = target->transform()->position();
            goalunit = target;
        }
        int32_t score = -1;
        // The goal is its own fallback here, so a ship without a ring flies straight at it.
        goal = GoodPoint(goal, nullptr, goalunit, goal, &score);
        if (score >= 30) {
            EndMov(false);
            return;
        }
        StartMov(eng::Vector2(Dir3(p, goal)), false);
        return;
    }

    // A dead target is treated like none but stays assigned.
    if (!target || target->DEAD()) {
        if (m_bIsredzone)
            StartMov(eng::Vector2(GetEscapeVector()), false);
        else
            EndMov(false);
        return;
    }

    const eng::Vector3 tpos = target->transform()->position();
    // Without steering the ship only turns toward the target, ignoring range and reloading.
    if (!steer) {
        StartMov(Dir2(p, tpos), false);
        return;
    }

    const float d = eng::Vector3::Distance(centre, p);
    const csCollisionManager* sensor = MYGAMEMANAGER();
    const bool inRange = sensor && sensor->IsShootingRange(target);
    const bool reloading = IsReloading();

    // Firing comes before any movement choice and does not wait for the reload check.
    if (inRange) {
        StartMissile(false);
        // Strictly inside the circle. A ship exactly on it falls through to the last test, which
        // also stops it.
        if (!reloading && d < inner) {
            EndMov(false);
            if (!InSensor(target->transform())) {
                EndMov(false);
                return;
            }
            const eng::Vector3 goal = GoodPoint(centre, nullptr, nullptr, centre, nullptr);
            StartMov(Dir2(p, goal), false);
            return;
        }
    }

    bool remembered = false;
    eng::Vector2 holddir{};
    if (reloading && (!m_arrSensortargets.empty() || (pvp && m_iRangetype == 1))) {
        // In PvP a reloading ship of range type 1 backs straight away from its target: at (0, 0)
        // with the target at (3, 0) it moves along (-1, 0).
        if (pvp) {
            StartMov(Dir2(tpos, p), false);
            return;
        }
        int32_t score = -1;
        const eng::Vector3 goal = GoodPoint(centre, nullptr, nullptr, centre, &score);
        if (score == 0) {
            holddir = Dir2(p, goal);
            remembered = true;
        }
    } else if (!inRange) {
        bool hold = false;
        if (target->ISMOVINGTYPE() && !pvp) {
            const eng::Transform* theirs = target->ROTPARENT();
            const eng::Transform* mine = ROTPARENT();
            const float a = std::fabs((theirs ? theirs : target->transform())->eulerAngles().z -
                                      (mine ? mine : transform())->eulerAngles().z);
            // The target faces roughly the opposite way, so it is awaited instead of chased. The
            // raw difference needs no wrapping, because a and 360 - a lie both inside or both
            // outside this window: 200 and 160 hold, 340 and 20 do not.
            hold = 135.f < a && a < 225.f;
        }
        if (!hold) {
            // The target is passed as the unit to skip as well as the one to reach. Without a ring
            // the ship heads for the centre, not for the target.
            const eng::Vector3 goal = GoodPoint(tpos, target, target, centre, nullptr);
            StartMov(Dir2(p, goal), false);
            return;
        }
    }

    // Reached when the ship is in range and reloading, in range at or beyond the inner circle, or
    // awaiting an oncoming target. It stops up to the circle and heads back from outside it.
    if (remembered)
        StartMov(holddir, false);
    else if (d <= inner)
        EndMov(false);
    else
        StartMov(eng::Vector2(GetEscapeVector()), false);
}

// Callers set m_vAvoiddir first, because the move is sent from here. An evasion has precedence.
// During a dash the flag is still set, but neither move nor dash is sent.
void csUserAI3::SetAvoid(bool on) {
    if (on) {
        if (RangeRadius() == 0.f || m_bEvade) return;
        if (!m_bDash) {
            StartMov(m_vAvoiddir, false);
            Dash();
        }
    }
    m_bAvoid = on;
}

// Replaces an avoidance and sends its move even during a dash; only a second dash is held back.
void csUserAI3::SetEvade(bool on) {
    if (on) {
        if (RangeRadius() == 0.f) return;
        m_bAvoid = false;
        StartMov(m_vAvoiddir, false);
        if (!m_bDash) Dash();
    }
    m_bEvade = on;
}

// The direction and start point are written even when SetAvoid refuses, so a running evasion
// continues with the new values.
void csUserAI3::AvoidTarget(eng::Vector3 point) {
    const eng::Vector3 p = transform()->position();
    m_vAvoiddir = Dir2(point, p);
    SetAvoid(true);
    m_vAvoidstart = {p.x, p.y};
}

void csUserAI3::Crash(csCharacter* other) {
    if (!AiDriven() || m_bIspreview || !m_bRange) return;
    m_fAitime = kAiStep;
    eng::Vector3 centre;
    float arena = 0;
    csAiDirManager::GetArena(centre, arena);
    const eng::Vector3 p = transform()->position();
    // The unit collided with is passed as the one to skip, and the search aims at the centre.
    const eng::Vector3 goal = GoodPoint(centre, other, nullptr, centre, nullptr);
    m_vAvoiddir = Dir2(p, goal);
    SetEvade(true);
    m_vAvoidstart = {p.x, p.y};
}

void csUserAI3::EvadeOnHit(int32_t hitkind, eng::Transform* /*source*/) {
    if (!AiDriven() || !m_bRange) return;
    // Set before the kind is tested, so a hit that starts no avoidance still brings the next step
    // forward.
    m_fAitime = kAiStep;
    if (hitkind != 1 && hitkind != 3 && hitkind != 4 && hitkind != 9) return;
    eng::Vector3 centre;
    float arena = 0;
    csAiDirManager::GetArena(centre, arena);
    const eng::Vector3 p = transform()->position();
    const eng::Vector3 goal = GoodPoint(centre, m_lpAitargetmonster.get(), nullptr, centre, nullptr);
    m_vAvoiddir = Dir2(p, goal);
    SetAvoid(true);
    m_vAvoidstart = {p.x, p.y};
}

// Null changes nothing: there is no target to clear and no transform to remove.
void csUserAI3::ForgetTarget(csCharacter* unit) {
    if (m_lpAitargetmonster == unit) m_lpAitargetmonster = nullptr;
    if (unit) RemoveSensortarget(unit->transform());
}

// With m_bRange off, contacts, crashes and hits no longer start swerves, and AIUpdate skips its
// clock.
void csUserAI3::ZeroRange() {
    m_bRange = false;
    m_arrSensortargets.clear();
}

// The close list stays empty until the sensor reports new entries.
void csUserAI3::RollbackRange(float /*value*/, bool /*flag*/) { m_bRange = true; }

void csUserAI3::OnAxisEnter(eng::Collider2D* zone) {
    const csGameManager* gm = Battle();
    if (!zone || !gm || !gm->ISGAMETIMING() || !AiDriven() || m_bIspreview || gm->ISWARPMOVE()) return;
    if (const eng::Transform* figure = m_tfFigure.get(); figure && zone->gameObject() == figure->gameObject())
        return;
    if (!m_bRange) return;

    csCharacter* target = m_lpAitargetmonster.get();
    bool ofTarget = false;
    bool noMove = false;
    if (zone->CompareTag("ENEMY")) {
        // A decoy outside team 1 does not react to monsters at all.
        if (m_bIsdecoy && TEAMNUMBER() != 1) return;
        csMonster* enemy = MonsterOfZone(zone);
        // A dead or departed monster is not listed, but the contact still goes on to the planning
        // below.
        if (enemy && !InSensor(enemy->transform()) && !enemy->DEAD() && !enemy->OUT()) {
            DropDead(m_arrSensortargets);
            m_arrSensortargets.emplace_back(enemy->transform());
            m_fAitime = kAiStep;
        }
        // When the target itself comes close, the plan below aims at the centre instead of at the
        // target.
        ofTarget = enemy && enemy == target;
    } else if (zone->CompareTag("MISSILE")) {
        const csMissile* missile = MissileOfZone(zone);
        if (missile && missile->SHOOTCHARACTERTEAMNUMBER() == TEAMNUMBER()) return;
        // Missiles of a type other than 0 update the planned direction without starting an
        // evasion. A zone with no missile found counts as a plain shot.
        noMove = missile && missile->MISSILETYPE() != 0;
    } else if (zone->CompareTag("HERO")) {
        csHero* hero = HeroOfZone(zone);
        // An AI-controlled ship ignores heroes unless it is a decoy.
        if (!hero || (m_bAicontrol && !m_bIsdecoy) || hero->TEAMNUMBER() == TEAMNUMBER()) return;
        const eng::Vector3 p = transform()->position();
        if (m_iRangetype == 0) {
            m_vAvoiddir = Dir2(hero->transform()->position(), p);
            SetAvoid(true);
            m_vAvoidstart = {p.x, p.y};
        }
        DropDead(m_arrSensortargets);
        m_arrSensortargets.emplace_back(hero->transform());
        m_fAitime = kAiStep;
        // Hero contacts end here, so they start an avoidance at most, never an evasion.
        return;
    }

    eng::Vector3 centre;
    float arena = 0;
    csAiDirManager::GetArena(centre, arena);
    eng::Vector3 goal = centre;
    const csCharacter* goalunit = nullptr;
    if (target && !ofTarget) {
        goal = target->transform()->position();
        goalunit = target;
    }
    const eng::Vector3 point = GoodPoint(goal, nullptr, goalunit, centre, nullptr);
    const eng::Vector3 p = transform()->position();
    // Rewritten on each contact, even in mid-evasion, so the 5.5 units are measured again from
    // here.
    m_vAvoiddir = eng::Vector2(Dir3(p, point));
    m_vAvoidstart = {p.x, p.y};
    if (!noMove && !m_bEvade) {
        StartMov(m_vAvoiddir, false);
        // Set directly rather than through SetEvade, so a close contact brings no dash.
        m_bEvade = true;
    }
}

// Tests neither the game clock nor m_bRange, so a unit that leaves while either is off is still
// removed.
void csUserAI3::OnAxisExit(eng::Collider2D* zone) {
    if (!zone || !AiDriven() || m_bIspreview) return;
    if (zone->CompareTag("ENEMY")) {
        if (const csMonster* enemy = MonsterOfZone(zone)) RemoveSensortarget(enemy->transform());
    } else if (zone->CompareTag("HERO")) {
        if (const csHero* hero = HeroOfZone(zone)) RemoveSensortarget(hero->transform());
    }
}

void csUserAI3::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other || !AiDriven() || !other->CompareTag("MISSILE")) return;
    csMissile* missile = MissileOfZone(other);
    if (!missile || missile->SHOOTCHARACTERTEAMNUMBER() == TEAMNUMBER()) return;
    // Several zones of the ship can report the same missile, so it is listed once.
    if (std::any_of(m_arrZonemissiles.begin(), m_arrZonemissiles.end(),
                    [missile](const eng::Ref<csMissile>& r) { return r == missile; }))
        return;
    DropDead(m_arrZonemissiles);
    m_arrZonemissiles.emplace_back(missile);
}

void csUserAI3::OnTriggerExit2D(eng::Collider2D* other) {
    if (!other || !AiDriven() || !other->CompareTag("MISSILE")) return;
    DestroyMissile(MissileOfZone(other));
}

void csUserAI3::InitPvpautoActive() {
    // Stopping by name first makes a repeated call replace the running task instead of adding a
    // second one.
    StopCoroutine("CoPvpautoActive");
    StartCoroutine(CoPvpautoActive(), "CoPvpautoActive");
}

void csUserAI3::InitDecoyautoActive() {
    StopCoroutine("CoDecoyautoActive");
    StartCoroutine(CoDecoyautoActive(), "CoDecoyautoActive");
}

eng::Task csUserAI3::CoPvpautoActive() {
    for (;;) {
        // For a ship outside team 1 that has lost HP, has a target and is not busy. While a
        // condition fails, it is tested again every frame.
        if (m_bDash || m_bAvoid || m_bEvade || m_bAicontrol || TEAMNUMBER() == 1 || !m_lpAitargetmonster ||
            !(HP() < TOTALHP())) {
            co_await eng::NextFrame();
            continue;
        }
        const jsOperatorskill* skill = ActiveSkill(false, 3);
        // When no skill was used there is no cooldown to wait for, and the next try comes one
        // frame later.
        if (skill) co_await eng::WaitSeconds(skill->COOLTIME);
        co_await eng::NextFrame();
    }
}

eng::Task csUserAI3::CoDecoyautoActive() {
    for (;;) {
        // Fetched anew in each round, because the battle may have gone during a wait.
        csGameManager* gm = Battle();
        if (m_bDash || m_bAvoid || m_bEvade || !gm || !gm->ISGAMETIMING() || m_bAicontrol ||
            TEAMNUMBER() != 1 || !m_lpAitargetmonster) {
            co_await eng::NextFrame();
            continue;
        }
        const jsOperatorskill* skill = ActiveSkill(false, 3);
        if (skill) {
            const float cooltime = skill->COOLTIME;
            gm->SetActiveskilbutton(3, *skill);
            // Started but not awaited, so the button check runs alongside the cooldown.
            StartCoroutine(gm->CoCheckActiveButton(3));
            co_await eng::WaitSeconds(cooltime);
        }
        co_await eng::NextFrame();
    }
}
