// A heavy battle, seeded: the development fleet's hero ship (built from the
// fixture tables with its stand-in parts) on auto-pilot with two strikers on
// auto, 100 chained monsters (an image-worm head and two segments each)
// cruising after it with the AI pattern, and 500 of the hero's projectiles in
// flight, for 60 s of battle at 60 frames a second with one physics step a
// frame, in the battle scene the client builds. Reports the mean and
// 99th-percentile time of the physics step (every FixedUpdate, the trigger
// pass and the fixed-step tasks) and of the whole frame, and the allocations
// of a steady-state frame (counted by the replaced global operator new below,
// in this program only).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "BuildSettings.h"
#include "bench/AllocCounter.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/resources/Resources.h"
#include "engine/util/Random.h"
#include "game/battle/csBattleScene.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/battle/csStriker.h"
#include "game/battle/csUnitStandins.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/csWorm.h"
#include "game/data/csBundleentry.h"
#include "game/data/csJsondatas.h"
#include "game/state/csUserManager.h"
#include "testkit/EngineTest.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kStep = 1.f / 60.f;
constexpr int kFrames = 60 * 60;

// Marks where the physics step begins (the first FixedUpdate of the frame) and
// ends (the first Update after it: the trigger pass and the fixed-step tasks lie between).
struct StepMarks {
    Clock::time_point first, last;
};
StepMarks g_marks;

class StepMark : public eng::Component {
public:
    void FixedUpdate() override { g_marks.first = Clock::now(); }
    void Update() override { g_marks.last = Clock::now(); }
};

eng::GameObject* BuildWorm(eng::GameObject* parent) {
    auto* root = eng::GameObject::Create("Worm", parent);
    auto* axis = eng::GameObject::Create("Axis", root);
    axis->AddComponent<eng::Animation>()->AddClip(
        {.name = "Ani_Goldmonster_Idle", .length = 0.5f, .loop = true, .events = {}});
    auto* image = eng::GameObject::Create("Image", axis);
    image->SetTag("ENEMY");
    image->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    return root;
}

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

eng::GameObject* BuildStrikerWeapon(eng::GameObject* parent) {
    auto* root = eng::GameObject::Create("Weapon", parent);
    eng::GameObject::Create("Atk", root);
    return root;
}

// The fixture tables, as the client loads them from its bundles.
bool LoadTables(csJsondatas& store) {
    for (const char* b : {"systemjsons", "mai", "wave", "scripts", "items"}) {
        auto load = eng::AssetBundle::LoadFromFile(std::string(build_settings::kFixtureDir) + "/" + b);
        if (!load) return false;
        csBundleentry entry(b, "1");
        entry.m_Bundle = load.bundle;
        store.m_assetDic.insert_or_assign(b, std::move(entry));
    }
    return store.LoadAllTables();
}

// The development player's first team: ship 1 with operators 5 and 7.
csTeamloadout Fleet(csUserManager& user) {
    ZGS_MYSPACESHIP ship;
    ship.m_iUniqindex = 101;
    ship.m_iSpaceshipindex = 1;
    ship.m_strRank = u"C";
    ship.m_iLevel = 1;
    user.m_hashMyspaceships[101] = ship;
    for (auto [uniq, index] : {std::pair{201, 5}, {202, 7}}) {
        ZGS_MYOPERATOR op;
        op.m_iUniqindex = uniq;
        op.m_iOperatorindex = index;
        op.m_strRank = u"C";
        op.m_iLevel = 1;
        user.m_hashMyoperators[uniq] = op;
    }
    ZGS_MYTEAM team;
    team.m_iBattleship = 101;
    team.m_iOperators = {201, 202, 0, 0};
    return user.ChangeMyteam(team);
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
    return v[i];
}

double Mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0.0 : s / static_cast<double>(v.size());
}

void BM_BattleStep(benchmark::State& state) {
    testkit::ResetEngine();
    eng::Random::InitState(25);
    eng::Time::fixedDeltaTime = kStep;
    eng::GameObject::Create("StepMark")->AddComponent<StepMark>();
    auto* store = eng::GameObject::Create("Data")->AddComponent<csJsondatas>();
    if (!LoadTables(*store)) {
        state.SkipWithError("the fixture tables do not load");
        return;
    }
    RegisterBattleTemplates();
    RegisterUnitStandins(*store);
    eng::Resources::RegisterTemplate("Prefabs/Char/Worm", BuildWorm);
    eng::Resources::RegisterTemplate("Prefabs/Char/Striker1", BuildStriker);
    eng::Resources::RegisterTemplate("Prefabs/Weapon/Weapon_ST1", BuildStrikerWeapon);
    auto* user = eng::GameObject::Create("User")->AddComponent<csUserManager>();
    const csTeamloadout team = Fleet(*user);

    eng::GameObject* ingame = eng::GameObject::Create("IngameScene");
    csGameManager* manager = BuildBattleScene(ingame);
    manager->m_bGaming = manager->m_bGametiming = manager->m_bWaving = true;
    manager->m_fWavetime = manager->m_fWavetimetotal = 1e9f;  // no time-over in this minute
    eng::GameObject* missiles = manager->m_MissileManager.get();
    eng::GameObject* enemies = manager->m_EnemyManager.get();
    manager->MODEMANAGER()->m_iBattletype = 1;
    manager->csHeroManager::InitGameManager(1, 1, team.m_Operators, &team, false, false, nullptr, false, 0, 0,
                                            false);
    csHero* hero = manager->m_lpHero.get();
    if (!hero) {
        state.SkipWithError("no hero ship");
        return;
    }
    hero->m_dHP = hero->m_dTotalHP = 1e9;
    if (auto* range = manager->gameObject()->GetComponent<eng::CircleCollider2D>()) range->SetRadius(9.f);
    manager->ISAUTOPILOT(true);

    // Two strikers on auto, each with a gun that turns after the nearest enemy.
    auto gun = std::make_shared<jsStrikerWeapondata>();
    gun->ATTACK1COUNT = 3;
    gun->TOTALBULLET = 30;
    gun->DIST = 10.f;
    gun->ROTATESPEED = 180.f;
    gun->LOCKONANGLE = 10.f;
    auto basic = std::make_shared<jsStrikerskill>();
    auto strikerrow = std::make_shared<jsStrikerdata>();
    strikerrow->UNIQINDEX = 1;
    const auto* strikertmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Char/Striker1");
    for (float x : {-3.f, 3.f}) {
        auto* s = eng::Instantiate(strikertmpl, nullptr, {x, -2.f, 0.f})->AddComponent<csStriker>();
        s->InitWeapon(hero, basic, gun, strikerrow, {0.f, 0.f, 100.f, 0.f, 10.f}, 10.f, 0.f, false, nullptr);
        s->ShowStriker(nullptr, false, nullptr);
        s->ISAUTOPILOT(true);
    }

    auto record = std::make_shared<jsMonsterdata>();
    jsMonsterBase row;
    row.HP = 1000000;  // nothing dies: the battle stays as heavy for its whole minute
    record->BASEDATAS = std::vector<jsMonsterBase>{row};
    store->m_hashMonsters[1] = record;

    auto set = std::make_shared<jsAidataArray>();
    jsAidata& ai = set->AI.emplace();
    jsAction1 cruise;
    cruise.ACTIONTYPEINDEX = 6;
    cruise.SPEED = 2.f;
    cruise.MAXSPEED = 4.f;
    cruise.ROTSPEED = 90.f;
    cruise.ACCEL = 1.f;
    cruise.TIME = 1.f;
    cruise.TIME2 = 1.f;
    ai.ACTION1 = std::vector<jsAction1>{cruise};

    const auto* worm = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Char/Worm");
    for (int c = 0; c < 100; ++c) {
        const eng::Vector3 at{static_cast<float>(c % 10) * 5.f - 25.f,
                              static_cast<float>(c / 10) * 5.f - 25.f, 0.f};
        auto* head = eng::Instantiate(worm, enemies, at)->AddComponent<csWorm>();
        head->InitMonsterHead(0, c, 0, record, set, hero->gameObject(), {}, 10, 0, 0, 1, 1, false, false,
                              true, false, 0, false, 0);
        csWorm* front = head;
        for (int s = 1; s < 3; ++s) {
            auto* seg = eng::Instantiate(worm, enemies, at)->AddComponent<csWorm>();
            seg->InitMonsterTail(c, 0, record, 0, 1.f, front, 1, false, true, 0);
            front = seg;
        }
    }
    auto look = std::make_shared<jsMissiledata>();
    for (int i = 0; i < 500; ++i) {
        auto* o = eng::GameObject::Create("Projectile", missiles);
        o->transform()->SetPosition({eng::Random::Range(-30.f, 30.f), eng::Random::Range(-30.f, 30.f), 0.f});
        o->transform()->SetEulerAngles({0.f, 0.f, eng::Random::Range(0.f, 360.f)});
        o->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
        o->AddComponent<csMissile>()->InitMissile(true, hero, look, 0.5f, 1e6f, 1e6f, 0.f, 0.f, 0, 0.f,
                                                  nullptr, nullptr, 0, 0.f, 0.f, 0.f, 0, 0.f, false, 0, 0.f,
                                                  false, nullptr);
    }
    for (int i = 0; i < 120; ++i) eng::Loop::Tick(kStep);  // past start-up

    std::vector<double> steps, frames;
    steps.reserve(kFrames);
    frames.reserve(kFrames);
    long long allocs = 0;
    eng::TriggerPhaseTimes phases;
    double pairs = 0;
    for (auto _ : state) {
        steps.clear();
        frames.clear();
        allocs = 0;
        phases = {};
        pairs = 0;
        for (int f = 0; f < kFrames; ++f) {
            const long long before = g_allocs.load(std::memory_order_relaxed);
            const Clock::time_point t0 = Clock::now();
            eng::Loop::Tick(kStep);
            const Clock::time_point t1 = Clock::now();
            allocs += g_allocs.load(std::memory_order_relaxed) - before;
            frames.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            steps.push_back(std::chrono::duration<double, std::micro>(g_marks.last - g_marks.first).count());
            const eng::TriggerPhaseTimes t = eng::Physics2D::lastStepTimes();
            phases.sync += t.sync;
            phases.pairs += t.pairs;
            phases.diff += t.diff;
            phases.dispatch += t.dispatch;
            pairs += static_cast<double>(eng::Physics2D::pairCount());
        }
    }
    state.counters["step_mean_us"] = Mean(steps);
    state.counters["step_p99_us"] = Percentile(steps, 0.99);
    state.counters["frame_mean_us"] = Mean(frames);
    state.counters["frame_p99_us"] = Percentile(frames, 0.99);
    // The hero flew: how far it is from where it started.
    state.counters["hero_moved"] = hero->transform()->position().magnitude();
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / kFrames;
    // The trigger pass's share of the step, phase by phase, and its pairs.
    state.counters["pass_sync_us"] = phases.sync * 1e6 / kFrames;
    state.counters["pass_pairs_us"] = phases.pairs * 1e6 / kFrames;
    state.counters["pass_diff_us"] = phases.diff * 1e6 / kFrames;
    state.counters["pass_dispatch_us"] = phases.dispatch * 1e6 / kFrames;
    state.counters["pairs"] = pairs / kFrames;
    state.SetLabel("60 s of battle, one physics step a frame");
    testkit::ResetEngine();
}
BENCHMARK(BM_BattleStep)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
