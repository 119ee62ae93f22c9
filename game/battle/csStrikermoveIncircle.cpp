/*
 * Clamps the striker to kLeash from its owner on each fixed step, measuring in x and y and reading
 * no record. InitPosition is a separate call that has to follow InitMove, because it finds the
 * hero through the stored owner.
 */
#include "game/battle/csStrikermoveIncircle.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/util/Random.h"
#include "game/battle/csHero.h"

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kNearest = 5.f, kFarthest = 10.f;
}  // namespace

void csStrikermoveIncircle::InitMove(eng::GameObject* owner,
                                     std::shared_ptr<const jsStrikermovedata> record) {
    m_objOwner = owner;
    m_lpMovedata = std::move(record);
}

void csStrikermoveIncircle::FixedUpdate() {
    const eng::GameObject* owner = m_objOwner.get();
    if (!owner) return;
    const eng::Vector3 o = owner->transform()->position();
    const eng::Vector3 p = transform()->position();
    const float planar = eng::Vector2::Distance({o.x, o.y}, {p.x, p.y});
    // An owner at (1, 1) and a striker at (21, 1) give (16, 1).
    if (planar > kLeash) transform()->SetPosition(o + (p - o).normalized() * kLeash);
}

void csStrikermoveIncircle::InitPosition() {
    const csHero* hero = OwnerHero();
    if (!hero) return;
    const eng::Transform* aim = hero->ROTPARENT();
    const float heading = (aim ? aim : hero->transform())->eulerAngles().z;
    const float r1 = eng::Random::Range(kNearest, kFarthest);
    const float r2 = eng::Random::Range(kNearest, kFarthest);
    const eng::Vector3 o = hero->transform()->position();
    // A heading of 0 points along +y, hence the added 90: a heading of 90 becomes 180 degrees,
    // which is -x.
    const float a = (heading + 90.f) * kDegToRad;
    transform()->SetPosition({o.x + r1 * std::cos(a), o.y + r2 * std::sin(a), 0.f});
}
