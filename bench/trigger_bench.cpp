// The trigger pass against a Box2D world stepping the same shapes as sensors:
// 300 circles on turning children of moving bodies plus 1,000 small
// projectiles, all moved every step by the same rule. Time per step covers
// what each side needs once the game has moved its objects: our pass (sync,
// pairs, callbacks) or Box2D's SetTransform for every body plus Step.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/util/Random.h"

namespace {

constexpr int kShips = 300;
constexpr int kShots = 1000;
constexpr float kArena = 60.f;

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

struct Stats {
    double mean = 0, p99 = 0;
};
Stats g_ours, g_box2d;

Stats Summarise(std::vector<double>& s) {
    Stats out;
    if (s.empty()) return out;
    for (double v : s) out.mean += v;
    out.mean /= static_cast<double>(s.size());
    std::sort(s.begin(), s.end());
    out.p99 = s[std::min(s.size() - 1, static_cast<std::size_t>(static_cast<double>(s.size()) * 0.99))];
    return out;
}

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
        arm->transform()->SetLocalPosition({1.f, 0.f, 0.f});
        auto* c = arm->AddComponent<eng::CircleCollider2D>();
        c->SetRadius(0.8f);
        c->SetIsTrigger(true);
        shipT.push_back(s->transform());
        armT.push_back(arm->transform());
    }
    for (int i = 0; i < kShots; ++i) {
        eng::GameObject* p = eng::GameObject::Create("Shot");
        p->AddComponent<eng::Rigidbody2D>();
        p->AddComponent<eng::CircleCollider2D>()->SetRadius(0.1f);
        shotT.push_back(p->transform());
    }
    std::vector<double> samples;
    samples.reserve(1 << 16);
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
        if (samples.size() < samples.capacity()) samples.push_back(dt * 1e6);
    }
    state.counters["pairs"] = static_cast<double>(eng::Physics2D::pairCount());
    g_ours = Summarise(samples);
    state.counters["mean_us"] = g_ours.mean;
    state.counters["p99_us"] = g_ours.p99;
    eng::World::Reset();
}
BENCHMARK(BM_TriggerPass)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

struct Counter : b2ContactListener {
    int touching = 0;
    void BeginContact(b2Contact*) override { ++touching; }
    void EndContact(b2Contact*) override { --touching; }
};

void BM_Box2DSensors(benchmark::State& state) {
    auto ships = MakeMovers(kShips, 0.2f);
    auto shots = MakeMovers(kShots, 0.6f);
    b2World world(b2Vec2(0.f, 0.f));
    Counter counter;
    world.SetContactListener(&counter);
    auto make = [&](float r) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;  // sensors only report when one side is dynamic
        bd.gravityScale = 0.f;
        b2Body* b = world.CreateBody(&bd);
        b2CircleShape cs;
        cs.m_radius = r;
        b2FixtureDef fd;
        fd.shape = &cs;
        fd.isSensor = true;
        b->CreateFixture(&fd);
        return b;
    };
    std::vector<b2Body*> shipB, shotB;
    for (int i = 0; i < kShips; ++i) shipB.push_back(make(0.8f));
    for (int i = 0; i < kShots; ++i) shotB.push_back(make(0.1f));
    std::vector<double> samples;
    samples.reserve(1 << 16);
    float angle = 0.f;
    std::vector<b2Vec2> shipPos(kShips);
    for (auto _ : state) {
        Advance(ships);
        Advance(shots);
        angle += 5.f;
        // The same world positions the engine derives from its transform chain.
        for (int i = 0; i < kShips; ++i) {
            const float a = (angle * 0.5f + angle * ships[i].spin) * b2_pi / 180.f;
            shipPos[i].Set(ships[i].x + std::cos(a), ships[i].y + std::sin(a));
        }
        const auto t0 = Clock::now();
        for (int i = 0; i < kShips; ++i) shipB[i]->SetTransform(shipPos[i], 0.f);
        for (int i = 0; i < kShots; ++i) shotB[i]->SetTransform(b2Vec2(shots[i].x, shots[i].y), 0.f);
        world.Step(0.02f, 1, 1);
        const double dt = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(dt);
        if (samples.size() < samples.capacity()) samples.push_back(dt * 1e6);
    }
    state.counters["pairs"] = counter.touching;
    g_box2d = Summarise(samples);
    state.counters["mean_us"] = g_box2d.mean;
    state.counters["p99_us"] = g_box2d.p99;
}
BENCHMARK(BM_Box2DSensors)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_ours.mean > 0 && g_box2d.mean > 0) {
        std::printf("trigger pass: mean %.1f us, p99 %.1f us per step\n", g_ours.mean, g_ours.p99);
        std::printf("box2d world:  mean %.1f us, p99 %.1f us per step\n", g_box2d.mean, g_box2d.p99);
        std::printf("ratio (box2d / ours): mean %.2fx, p99 %.2fx\n", g_box2d.mean / g_ours.mean,
                    g_box2d.p99 / g_ours.p99);
    }
    return 0;
}
