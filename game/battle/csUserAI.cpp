/*
 * Steers a ship by adding weighted direction vectors and sending the sum as a move command.
 * AIUpdate chooses the target, then continues a running swerve, handles a missing target, or fires
 * and moves along the sum from GetEscapeVector. Crash starts a swerve by storing its direction and
 * start point, which later steering steps read until the ship has gone far enough. The missile and
 * warning lists are inputs to that sum, and StartWave empties them.
 */
#include "game/battle/csUserAI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/csAiDirManager.h"
#include "game/battle/csCollisionManager.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csMissile.h"

namespace {

constexpr float kSwerveLength = 3.f;  // a swerve ends beyond this distance from its start
constexpr float kInnerCircle = 0.7f;
constexpr float kMinEscape = 2.f;  // a shorter escape vector is no reason to move
constexpr float kSidestep = 5.f;
constexpr float kTargetPull = 5.f;
// The largest weight, so the centre wins over one opposing contact: a pull of 10 against a
// side-step of 5 leaves 5, still above kMinEscape.
constexpr float kCentrePull = 10.f;
constexpr float kAnyRange = 10000000.f;
constexpr size_t kListReserve = 16;

// Points closer than 0.00001 give the zero vector, which avoids a division by almost nothing and
// adds nothing to a sum.
eng::Vector3 Dir3(eng::Vector3 from, eng::Vector3 to) {
    const eng::Vector3 d = to - from;
    const float len = d.magnitude();
    return len > 0.00001f ? d / len : eng::Vector3::zero();
}

// Unit vector across a missile's flight line, on the side the point is on.
eng::Vector3 Sidestep(const eng::Transform* missile, eng::Vector3 point) {
    eng::Vector3 side = missile->right();
    side.z = 0.f;
    const eng::Vector3 off = point - missile->position();
    // A negative dot product means the point is on the left. With right at (1, 0) and the point at
    // (-2, 3) from the missile, the dot is -2 and the side becomes (-1, 0). A point on the line
    // keeps the right side.
    return eng::Vector3::Dot(off, side) < 0.f ? -side : side;
}

}  // namespace

csUserAI::csUserAI() {
    m_arrZonemonsters.reserve(kListReserve);
    m_arrSensortargets.reserve(kListReserve);
    m_arrZonemissiles.reserve(kListReserve);
    m_arrWarningzones.reserve(kListReserve);
}

csCollisionManager* csUserAI::MYGAMEMANAGER() {
    if (!m_lpMygamemanager) {
        if (eng::GameObject* child = gameObject()->FindChild("GameManager"))
            m_lpMygamemanager = child->GetComponent<csCollisionManager>();
    }
    return m_lpMygamemanager.get();
}

float csUserAI::RangeRadius() {
    const csCollisionManager* sensor = MYGAMEMANAGER();
    const auto* circle = sensor ? sensor->GetComponent<eng::CircleCollider2D>() : nullptr;
    return circle ? circle->radius() : 0.f;
}

void csUserAI::StartWave() {
    m_arrZonemonsters.clear();
    m_arrSensortargets.clear();
    m_arrZonemissiles.clear();
    m_arrWarningzones.clear();
}

void csUserAI::StartMov(eng::Vector3 dir, bool /*flag*/) { m_vMovedir = dir; }

void csUserAI::DestroyMissile(csMissile* missile) {
    if (!missile) return;
    auto it = std::find_if(m_arrZonemissiles.begin(), m_arrZonemissiles.end(),
                           [missile](const eng::Ref<csMissile>& r) { return r == missile; });
    if (it != m_arrZonemissiles.end()) m_arrZonemissiles.erase(it);
}

bool csUserAI::ShotReady(const csCharacter* target) {
    const csCollisionManager* sensor = MYGAMEMANAGER();
    return target && !target->DEAD() && sensor && sensor->IsShootingRange(target) && !IsReloading();
}

eng::Vector3 csUserAI::GetEscapeVector() {
    const eng::Vector3 p = transform()->position();
    eng::Vector3 v = eng::Vector3::zero();
    // Entries whose missile is gone are skipped. Distance plays no part: every listed missile
    // weighs 5, and opposite sides cancel out.
    for (const auto& ref : m_arrZonemissiles)
        if (const csMissile* m = ref.get()) v += Sidestep(m->transform(), p) * kSidestep;
    for (const auto& ref : m_arrWarningzones)
        if (const eng::Collider2D* zone = ref.get()) v += Dir3(zone->transform()->position(), p) * kSidestep;
    const csCharacter* target = m_lpAitargetmonster.get();
    const csCollisionManager* sensor = MYGAMEMANAGER();
    // Without a range sensor the target counts as out of range, so the pull still applies.
    if (target && !target->DEAD() && !(sensor && sensor->IsShootingRange(target)))
        v += Dir3(p, target->transform()->position()) * kTargetPull;
    eng::Vector3 centre;
    float arena = 0;
    csAiDirManager::GetArena(centre, arena);
    if (eng::Vector3::Distance(centre, p) > kInnerCircle * arena) v += Dir3(p, centre) * kCentrePull;
    v.z = 0.f;
    return v;
}

void csUserAI::AIUpdate(bool steer) {
    csCharacter* target = m_lpAitargetmonster.get();
    if (steer) {
        const csCollisionManager* sensor = MYGAMEMANAGER();
        // A living target that has merely left the shooting range is replaced too, so target must
        // be read again after the search.
        if (!target || target->OUT() || target->REGEN() || target->APPEAR() || target->DEAD() ||
            target->ISREDZONE() || !(sensor && sensor->IsShootingRange(target))) {
            m_lpAitargetmonster = GetCloseEnemy(kAnyRange);
            target = m_lpAitargetmonster.get();
        }
    }
    const eng::Vector3 p = transform()->position();

    // A swerve keeps its stored direction but may still fire. Distance ends either kind; an empty
    // missile list ends it only while m_bAvoid is set.
    if (steer && (m_bAvoid || m_bEvade)) {
        StartMov(m_vAvoiddir, false);
        if (ShotReady(target)) StartMissile(false);
        if (eng::Vector3::Distance(m_vAvoidstart, p) > kSwerveLength) {
            m_bAvoid = m_bEvade = false;
        } else if (m_bAvoid && m_arrZonemissiles.empty()) {
            m_bAvoid = m_bEvade = false;
        }
        return;
    }

    eng::Vector3 centre;
    float arena = 0;
    csAiDirManager::GetArena(centre, arena);
    if (!target || target->DEAD()) {
        if (m_bIsredzone)
            StartMov(Dir3(p, centre) * 10.f, false);
        else
            EndMov(false);
        return;
    }
    if (!steer) {
        StartMov(Dir3(p, target->transform()->position()), false);
        return;
    }
    if (ShotReady(target)) StartMissile(false);
    const eng::Vector3 escape = GetEscapeVector();
    // A shorter sum sends no command at all, so the last movement stays in force.
    if (escape.magnitude() > kMinEscape) StartMov(escape, false);
}

void csUserAI::Crash(csCharacter* /*other*/) {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    if (!((gm && gm->ISAUTOPILOT()) || m_bAicontrol) || m_bIspreview) return;
    const eng::Vector3 p = transform()->position();
    m_vAvoiddir = GetEscapeVector().normalized();
    // With no range there is no move, dash or flag, yet the direction and start point are stored.
    if (RangeRadius() != 0.f) {
        m_bAvoid = false;
        StartMov(m_vAvoiddir, false);
        if (!m_bDash) Dash();
        m_bEvade = true;
    }
    m_vAvoidstart = p;
}
