/*
 * Launches five copies of a gold template on curved flights that end at the origin. Each point of
 * the curve is a random offset from the one before, and a csBeziermove added to the copy does the
 * flying.
 */
#include "game/battle/csAITestManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/util/Random.h"
#include "game/battle/csBeziermove.h"

namespace {
// A random direction in the plane; zero when the draw is too short to turn into one.
eng::Vector3 PlaneDirection() {
    const float x = eng::Random::Range(-1.f, 1.f), y = eng::Random::Range(-1.f, 1.f);
    const float length = std::sqrt(x * x + y * y);
    if (length <= 0.00001f) return {};
    return {x / length, y / length, 0.f};
}
}  // namespace

void csAITestManager::OnClickedGoldtest() {
    const eng::ObjectTemplate* tmpl = m_objGold.get();
    if (!tmpl) return;
    const eng::Vector3 origin{};
    for (int i = 0; i < 5; ++i) {
        eng::GameObject* gold = eng::Instantiate(tmpl);
        if (!gold) continue;
        const eng::Vector3 u = PlaneDirection();
        const float r1 = eng::Random::Range(0.f, 20.f);
        // The start lies within 20 units of the origin, p1 within 5 of p0 and p2 within 5 of p1. A
        // zero direction just puts a point on top of the previous one.
        const eng::Vector3 p0 = origin + u * r1;
        gold->transform()->SetPosition(p0);
        const eng::Vector3 v = PlaneDirection();
        const eng::Vector3 p1 = p0 + v * eng::Random::Range(0.f, 5.f);
        const eng::Vector3 w = PlaneDirection();
        const eng::Vector3 p2 = p1 + w * eng::Random::Range(0.f, 5.f);
        gold->AddComponent<csBeziermove>()->InitBezier(p0, p1, p2, origin, 20.f, 1.5f);
    }
}
