// One frame of a squad of strikers: each picks its target through the battle
// manager every frame, turns its gun after an enemy circling out of its range
// and, under PELLOMUSHROOM, re-hits the enemy that touches its figure.
// Reports the time per frame and the allocations of a steady-state frame
// (counted by the replaced global operator new below, in this program only).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "bench/AllocCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/resources/Resources.h"
#include "engine/util/Random.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMonster.h"
#include "game/battle/csStriker.h"
#include "game/data/csJsondatas.h"
#include "testkit/EngineTest.h"

namespace {

constexpr int kStrikers = 10;
constexpr float kStep = 1.f / 60.f;

eng::GameObject* BuildStriker(eng::GameObject* parent) {
    auto* root = eng::GameObject::Create("Striker", parent);
    root->AddComponent<eng::Rigidbody2D>();
    auto* axis = eng::GameObject::Create("Axis", root);
    axis->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    auto* spine = eng::GameObject::Create("Spine", root);
    spine->SetTag("STRIKER");
    spine->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    spine->AddComponent<eng::SkeletonAnimation>();
    eng::GameObject::Create("IN", eng::GameObject::Create("UI", root));
    return root;
}

eng::GameObject* BuildWeapon(eng::GameObject* parent) {
    auto* root = eng::GameObject::Create("Weapon", parent);
    eng::GameObject::Create("Atk", root);
    return root;
}

// An enemy that takes hits without reacting, so the frame measures the strikers alone;
// the one on a striker's figure is left out of the target search.
class QuietEnemy : public csMonster {
public:
    bool untargeted = false;
    long long hits = 0;
    bool ISNOCOLLISION() const override { return untargeted; }
    bool Damage(int32_t, eng::Transform*, csCharacter*, float, bool, float, float, float, bool, int32_t,
                bool) override {
        ++hits;
        return false;
    }
};

// An enemy with its zone two levels down, as the unit templates build it.
QuietEnemy* MakeEnemy(csGameManager* battle, eng::Vector3 pos, bool untargeted) {
    auto* root = eng::GameObject::Create("Enemy", battle->m_EnemyManager.get());
    root->transform()->SetPosition(pos);
    root->AddComponent<eng::Rigidbody2D>();
    auto* unit = root->AddComponent<QuietEnemy>();
    unit->untargeted = untargeted;
    unit->m_iTeamnumber = 2;
    unit->m_dTotalHP = unit->m_dHP = 1e9;
    auto* body = eng::GameObject::Create("Body", eng::GameObject::Create("Axis", root));
    body->SetTag("ENEMY");
    body->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    unit->m_tfBody = body->transform();
    unit->SetEnabled(false);
    return unit;
}

void BM_StrikerStep(benchmark::State& state) {
    testkit::ResetEngine();
    eng::Time::fixedDeltaTime = kStep;
    eng::Random::InitState(7);
    RegisterBattleTemplates();
    eng::Resources::RegisterTemplate("Prefabs/Char/Striker1", BuildStriker);
    eng::Resources::RegisterTemplate("Prefabs/Weapon/Weapon_ST1", BuildWeapon);
    eng::GameObject::Create("Data")->AddComponent<csJsondatas>();

    auto* battle = eng::GameObject::Create("Battle")->AddComponent<csGameManager>();
    battle->m_bGaming = battle->m_bGametiming = battle->m_bWaving = true;
    battle->m_EnemyManager = eng::GameObject::Create("Enemies");
    battle->m_SpaceshipManager = eng::GameObject::Create("Ships");
    battle->m_MissileManager = eng::GameObject::Create("Missiles");
    auto* hero = eng::GameObject::Create("Hero")->AddComponent<csHero>();
    hero->m_dHP = hero->m_dTotalHP = 1000;
    hero->SetEnabled(false);
    battle->m_lpHero = hero;

    auto weapon = std::make_shared<jsStrikerWeapondata>();
    weapon->ATTACK1COUNT = 3;
    weapon->TOTALBULLET = 30;
    weapon->DIST = 10.f;
    weapon->ROTATESPEED = 180.f;
    weapon->LOCKONANGLE = 10.f;
    auto basic = std::make_shared<jsStrikerskill>();
    auto striker = std::make_shared<jsStrikerdata>();
    striker->UNIQINDEX = 1;
    auto mushroom = std::make_shared<jsStrikerskill>();
    mushroom->ATTACKTYPE = "PELLOMUSHROOM";
    mushroom->ATTACKDATA1 = 1e6f;
    mushroom->ATTACKDATA2 = 1.f;
    mushroom->MISSILETYPE.emplace(1);
    mushroom->MISSILETYPE->front().SIZE = 1.f;
    mushroom->MISSILETYPE->front().POWER = 0.1f;

    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Char/Striker1");
    std::vector<QuietEnemy*> circling;
    std::vector<QuietEnemy*> touching;
    for (int i = 0; i < kStrikers; ++i) {
        const eng::Vector3 at{static_cast<float>(i) * 200.f, 0.f, 0.f};
        auto* s = eng::Instantiate(tmpl, nullptr, at)->AddComponent<csStriker>();
        s->InitWeapon(hero, basic, weapon, striker, {0.f, 0.f, 100.f, 0.f, 10.f}, 10.f, 0.f, false, nullptr);
        s->InitActiveskill(mushroom, striker, {}, 1.f);
        s->ShowStriker(nullptr, false, nullptr);
        s->ActiveSkill(false);
        touching.push_back(MakeEnemy(battle, at, true));                                  // on the figure
        circling.push_back(MakeEnemy(battle, at + eng::Vector3{0.f, 15.f, 0.f}, false));  // out of range
    }

    float angle = 0.f;
    auto frame = [&] {
        // The far enemies circle, so the guns never settle.
        angle += 0.05f;
        for (int i = 0; i < kStrikers; ++i)
            circling[static_cast<size_t>(i)]->transform()->SetPosition(
                {static_cast<float>(i) * 200.f + 15.f * std::cos(angle), 15.f * std::sin(angle), 0.f});
        eng::Loop::Tick(kStep);
    };
    for (int i = 0; i < 120; ++i) frame();  // past the call-out delay and the first contacts

    long long allocs = 0;
    long long frames = 0;
    for (auto _ : state) {
        const long long before = g_allocs.load(std::memory_order_relaxed);
        frame();
        allocs += g_allocs.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    long long hits = 0;
    for (const QuietEnemy* e : touching) hits += e->hits;
    // Two contact hits a second per striker, to show the re-hits were running.
    state.counters["contact_hits"] = static_cast<double>(hits);
    testkit::ResetEngine();
}
BENCHMARK(BM_StrikerStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
