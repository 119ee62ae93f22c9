/*
 * Moves its object along a cubic curve in physics steps. Both InitBezier forms fill the four
 * points and pass on to Begin, whose coroutine switches the movement on; from then on FixedUpdate
 * advances m_fT, places the object and stops at 1.
 */
#include "game/battle/csBeziermove.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/util/Random.h"
#include "game/battle/BattleGeometry.h"

eng::Vector3 csBeziermove::Point(eng::Vector3 p0, eng::Vector3 p1, eng::Vector3 p2, eng::Vector3 p3,
                                 float t) {
    const float u = 1.f - t;
    return p0 * (u * u * u) + p1 * (3.f * u * u * t) + p2 * (3.f * u * t * t) + p3 * (t * t * t);
}

void csBeziermove::InitBezier(eng::Vector3 start, eng::Vector3 p1, eng::Vector3 p2, eng::Vector3 finish,
                              float cap, float rate) {
    m_vStartpos = eng::Vector3::zero();
    m_vP0 = start;
    m_vP1 = p1;
    m_vP2 = p2;
    m_vP3 = finish;
    Begin(cap, rate);
}

void csBeziermove::InitBezier(eng::Vector3 start, eng::Vector3 finish, float cap, float rate) {
    m_vStartpos = start;
    // For a distance of 50 the reach is 5, so p1 lies within 5 of the start and p2 within 5 of p1.
    // The start is added back only when the object is placed.
    const float reach = 0.1f * eng::Vector3::Distance(start, finish);
    m_vP0 = eng::Vector3::zero();
    const eng::Vector3 u1 = RandomDirection();
    m_vP1 = m_vP0 + u1 * eng::Random::Range(0.f, reach);
    const eng::Vector3 u2 = RandomDirection();
    m_vP2 = m_vP1 + u2 * eng::Random::Range(0.f, reach);
    m_vP3 = finish - start;
    Begin(cap, rate);
}

void csBeziermove::Begin(float cap, float rate) {
    m_fRampcap = cap;
    m_fRate = rate;
    m_fT = 0.f;
    StartCoroutine(CoStart());
}

eng::Task csBeziermove::CoStart() {
    co_await eng::WaitSeconds(0.f);
    m_bRunning = true;
}

void csBeziermove::FixedUpdate() {
    if (!m_bRunning) return;
    const float dt = eng::Time::deltaTime;
    m_fRamp = std::min(m_fRampcap, m_fRamp + 0.1f * dt);
    m_fT = std::min(1.f, (m_fT + dt * m_fRate) * m_fRamp);
    transform()->SetPosition(m_vStartpos + Point(m_vP0, m_vP1, m_vP2, m_vP3, m_fT));
    // The cap at 1 leaves only the p3 term in Point, so the object already stands exactly on the
    // finish when the message goes out.
    if (m_fT >= 1.f) {
        m_bRunning = false;
        SendMessage("OnBezierEnd");
    }
}
