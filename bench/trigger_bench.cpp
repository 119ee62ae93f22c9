// The trigger pass against a Box2D world finding the same pairs: 300 circles
// on turning children of moving bodies plus 1,000 small projectiles, all moved
// every step by the same rule. Time per step covers what each side needs once
// the game has moved its objects: our pass (sync, pairs, diff, callbacks) or
// Box2D's SetTransform for every body plus Step.
//
// The Box2D side is set up at its cheapest for these events, so the ratio is a
// fair one: the projectiles are static bodies (only the ships need to be
// dynamic for sensors to report), sleeping and continuous physics are off (a
// body without velocity would fall asleep and stop updating its contacts),
// projectile pairs are filtered out (the pass never tests two non-triggers),
// and each ship's circle sits where the engine puts it: on the arm, which the
// ship's turn carries round while the arm's own spin turns it about its centre.
// Both sides record their pair count at every step; the summary says whether
// they agree.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/util/Random.h"

namespace {

constexpr int kShips = 300;
constexpr int kShots = 1000;
constexpr float kArena = 60.f;
constexpr float kShipRadius = 0.8f, kShotRadius = 0.1f;
constexpr float kArm = 1.f;  // the arm's local x on its ship

struct Mover {
    float x, y, vx, vy, spin;
};

std::vector<Mover> MakeMovers(int n, float speed) {
    eng::RandomSource rng(99);
    std::vector<Mover> out;
    for (int i = 0; i < n; ++i)
        out.push_back({rng.Range(-kArena, kArena), rng.Range(-kArena, kArena), rng.Range(-speed, speed),
                       rng.Range(-speed, speed), rng.Range(-8.f, 8.f)});
    return out;
}

float Wrap(float v) { return v > kArena ? v - 2 * kArena : (v < -kArena ? v + 2 * kArena : v); }

void Advance(std::vector<Mover>& ms) {
    for (auto& m : ms) {
        m.x = Wrap(m.x + m.vx);
        m.y = Wrap(m.y + m.vy);
    }
}

// Where the engine puts the arm's circle: the ship's turn applied to the arm's
// offset, in the same float steps as its plane map (the arm's own spin leaves
// its centre where it is).
b2Vec2 ArmCentre(const Mover& ship, float shipDegrees) {
    const eng::Quaternion q = eng::Quaternion::Euler({0.f, 0.f, shipDegrees});
    const float r00 = 1.f - 2.f * (q.y * q.y + q.z * q.z);
    const float r10 = 2.f * (q.x * q.y + q.w * q.z);
    return {r00 * kArm + ship.x, r10 * kArm + ship.y};
}

struct Stats {
    double mean = 0, p99 = 0;
};

Stats Summarise(std::vector<double>& s) {
    Stats out;
    if (s.empty()) return out;
    for (double v : s) out.mean += v;
    out.mean /= static_cast<double>(s.size());
    std::sort(s.begin(), s.end());
    out.p99 = s[std::min(s.size() - 1, static_cast<std::size_t>(static_cast<double>(s.size()) * 0.99))];
    return out;
}

// Each side's timings and its pair count after every step of its last run.
struct Side {
    Stats step;
    std::vector<int> pairs;
};
Side g_ours, g_box2d;
eng::TriggerPhaseTimes g_phases;  // means over our last run, seconds
// Steps at which Box2D's count differs from ours by no more than its pairs within
// 4e-6 of touching: Box2D counts a gap below 1.2e-6 as touching, we count none.
int g_borderSteps = 0;

using Clock = std::chrono::steady_clock;

void BM_TriggerPass(benchmark::State& state) {
    eng::World::Reset();
    auto ships = MakeMovers(kShips, 0.2f);
    auto shots = MakeMovers(kShots, 0.6f);
    std::vector<eng::Transform*> shipT, armT, shotT;
    for (int i = 0; i < kShips; ++i) {
        eng::GameObject* s = eng::GameObject::Create("Ship");
        s->AddComponent<eng::Rigidbody2D>();
        eng::GameObject* arm = eng::GameObject::Create("Arm", s);
        arm->transform()->SetLocalPosition({kArm, 0.f, 0.f});
        auto* c = arm->AddComponent<eng::CircleCollider2D>();
        c->SetRadius(kShipRadius);
        c->SetIsTrigger(true);
        shipT.push_back(s->transform());
        armT.push_back(arm->transform());
    }
    for (int i = 0; i < kShots; ++i) {
        eng::GameObject* p = eng::GameObject::Create("Shot");
        p->AddComponent<eng::Rigidbody2D>();
        p->AddComponent<eng::CircleCollider2D>()->SetRadius(kShotRadius);
        shotT.push_back(p->transform());
    }
    std::vector<double> samples;
    samples.reserve(1 << 16);
    std::vector<int> pairs;
    pairs.reserve(1 << 16);
    eng::TriggerPhaseTimes sum;
    float angle = 0.f;
    for (auto _ : state) {
        Advance(ships);
        Advance(shots);
        angle += 5.f;
        for (int i = 0; i < kShips; ++i) {
            shipT[i]->SetLocalPosition({ships[i].x, ships[i].y, 0.f});
            shipT[i]->SetLocalEulerAngles({0.f, 0.f, angle * 0.5f});
            armT[i]->SetLocalEulerAngles({0.f, 0.f, angle * ships[i].spin});
        }
        for (int i = 0; i < kShots; ++i) shotT[i]->SetLocalPosition({shots[i].x, shots[i].y, 0.f});
        const auto t0 = Clock::now();
        eng::Physics2D::Step();
        const double dt = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(dt);
        if (samples.size() < samples.capacity()) {
            samples.push_back(dt * 1e6);
            pairs.push_back(static_cast<int>(eng::Physics2D::pairCount()));
            const eng::TriggerPhaseTimes t = eng::Physics2D::lastStepTimes();
            sum.sync += t.sync;
            sum.pairs += t.pairs;
            sum.diff += t.diff;
            sum.dispatch += t.dispatch;
        }
    }
    const float n = samples.empty() ? 1.f : static_cast<float>(samples.size());
    g_phases = {sum.sync / n, sum.pairs / n, sum.diff / n, sum.dispatch / n};
    state.counters["pairs"] = static_cast<double>(eng::Physics2D::pairCount());
    g_ours.step = Summarise(samples);
    g_ours.pairs = std::move(pairs);
    state.counters["mean_us"] = g_ours.step.mean;
    state.counters["p99_us"] = g_ours.step.p99;
    eng::World::Reset();
}
BENCHMARK(BM_TriggerPass)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

struct Counter : b2ContactListener {
    int touching = 0;
    void BeginContact(b2Contact*) override { ++touching; }
    void EndContact(b2Contact*) override { --touching; }
};

constexpr uint16 kShipBit = 1, kShotBit = 2;

// Box2D's pairs within `margin` of touching, either side of it.
int NearTouching(b2World& world, float margin) {
    int n = 0;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        const b2Vec2 a = c->GetFixtureA()->GetBody()->GetPosition(),
                     b = c->GetFixtureB()->GetBody()->GetPosition();
        const double r = c->GetFixtureA()->GetShape()->m_radius + c->GetFixtureB()->GetShape()->m_radius;
        const double d = std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
        n += std::fabs(d - r) < margin;
    }
    return n;
}

void BM_Box2DFair(benchmark::State& state) {
    auto ships = MakeMovers(kShips, 0.2f);
    auto shots = MakeMovers(kShots, 0.6f);
    b2World world(b2Vec2(0.f, 0.f));
    world.SetAllowSleeping(false);
    world.SetContinuousPhysics(false);
    Counter counter;
    world.SetContactListener(&counter);
    auto make = [&](float r, b2BodyType type, uint16 category, uint16 mask) {
        b2BodyDef bd;
        bd.type = type;
        bd.gravityScale = 0.f;
        b2Body* b = world.CreateBody(&bd);
        b2CircleShape cs;
        cs.m_radius = r;
        b2FixtureDef fd;
        fd.shape = &cs;
        fd.isSensor = true;
        fd.filter.categoryBits = category;
        fd.filter.maskBits = mask;
        b->CreateFixture(&fd);
        return b;
    };
    std::vector<b2Body*> shipB, shotB;
    // Sensors report only where one side is dynamic: the ships.
    for (int i = 0; i < kShips; ++i)
        shipB.push_back(make(kShipRadius, b2_dynamicBody, kShipBit, kShipBit | kShotBit));
    for (int i = 0; i < kShots; ++i) shotB.push_back(make(kShotRadius, b2_staticBody, kShotBit, kShipBit));
    std::vector<double> samples;
    samples.reserve(1 << 16);
    std::vector<int> pairs;
    pairs.reserve(1 << 16);
    int border = 0;
    float angle = 0.f;
    std::vector<b2Vec2> shipPos(kShips);
    for (auto _ : state) {
        Advance(ships);
        Advance(shots);
        angle += 5.f;
        for (int i = 0; i < kShips; ++i) shipPos[i] = ArmCentre(ships[i], angle * 0.5f);
        const auto t0 = Clock::now();
        for (int i = 0; i < kShips; ++i) shipB[i]->SetTransform(shipPos[i], 0.f);
        for (int i = 0; i < kShots; ++i) shotB[i]->SetTransform(b2Vec2(shots[i].x, shots[i].y), 0.f);
        world.Step(0.02f, 1, 1);
        const double dt = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(dt);
        if (samples.size() < samples.capacity()) {
            const std::size_t k = samples.size();
            samples.push_back(dt * 1e6);
            pairs.push_back(counter.touching);
            if (k < g_ours.pairs.size() && g_ours.pairs[k] != counter.touching &&
                std::abs(g_ours.pairs[k] - counter.touching) <= NearTouching(world, 4e-6f))
                ++border;
        }
    }
    state.counters["pairs"] = counter.touching;
    g_box2d.step = Summarise(samples);
    g_box2d.pairs = std::move(pairs);
    g_borderSteps = border;
    state.counters["mean_us"] = g_box2d.step.mean;
    state.counters["p99_us"] = g_box2d.step.p99;
}
BENCHMARK(BM_Box2DFair)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_ours.step.mean <= 0 || g_box2d.step.mean <= 0) return 0;
    std::printf(
        "trigger pass: mean %.1f us, p99 %.1f us per step (sync %.1f, pairs %.1f, diff %.1f, dispatch "
        "%.1f)\n",
        g_ours.step.mean, g_ours.step.p99, g_phases.sync * 1e6, g_phases.pairs * 1e6, g_phases.diff * 1e6,
        g_phases.dispatch * 1e6);
    std::printf("box2d world:  mean %.1f us, p99 %.1f us per step\n", g_box2d.step.mean, g_box2d.step.p99);
    const std::size_t steps = std::min(g_ours.pairs.size(), g_box2d.pairs.size());
    std::size_t same = 0;
    for (std::size_t k = 0; k < steps; ++k) same += g_ours.pairs[k] == g_box2d.pairs[k];
    std::printf("pair counts: the same at %zu of %zu steps", same, steps);
    if (same + static_cast<std::size_t>(g_borderSteps) == steps && same != steps)
        std::printf(" (the other %d differ only by pairs within 4e-6 of touching)", g_borderSteps);
    std::printf("\n");
    std::printf("fair ratio (box2d / ours): mean %.2f, p99 %.2f\n", g_box2d.step.mean / g_ours.step.mean,
                g_box2d.step.p99 / g_ours.step.p99);
    return same + static_cast<std::size_t>(g_borderSteps) == steps ? 0 : 1;
}
