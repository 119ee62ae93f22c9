// One physics step of a wave of enemies: 20 chains of an image-worm head
// and four segments cruising after the hero with the AI pattern, and 20
// skeletal monsters running a manoeuvre with an attack cadence; and of a boss
// wave: raging bosses with their operator figures, and healer ships crossing
// the field. Reports the time per frame and the allocations of a
// steady-state frame (counted by the replaced global operator new below, in
// this program only).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "bench/AllocCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animation.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SkeletonAnimationData.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Slider.h"
#include "engine/util/Random.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csBossgauge.h"
#include "game/battle/csBossmonster.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHealer.h"
#include "game/battle/csHero.h"
#include "game/battle/csMonster.h"
#include "game/data/csJsondatas.h"
#include "testkit/EngineTest.h"

namespace {

// Template builder for both heads and segments: Worm holds Axis with the looping clip, and Axis
// holds Image with the tag and the trigger collider. The csWorm component is added later, on the
// instantiated root.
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

// Template builder for a skeletal figure, nested as Mon, Axis, Spine. The data path has to match
// the key under which the benchmarks register their skeleton data. The healers use this builder
// too, and BuildBoss extends it.
eng::GameObject* BuildMonster(eng::GameObject* parent) {
    auto* root = eng::GameObject::Create("Mon", parent);
    auto* axis = eng::GameObject::Create("Axis", root);
    auto* spine = eng::GameObject::Create("Spine", axis);
    auto* figure = spine->AddComponent<eng::SkeletonAnimation>();
    figure->SetSkeletonDataPath("Spine/Mon");
    figure->Initialize(true);
    return root;
}

// Sets up resources, then the manager and hero, then the shared monster record and AI set, and
// only then the monsters, since their Init calls take all of these. Warm-up ticks follow before
// anything is measured.
void BM_MonsterStep(benchmark::State& state) {
    testkit::ResetEngine();
    // A fixed seed gives eng::Random the same starting state in every run, so that results can be
    // compared.
    eng::Random::InitState(5);
    // Equal to the step passed to Loop::Tick below, so a frame and a physics step cover the same
    // time.
    eng::Time::fixedDeltaTime = 1.f / 60.f;
    auto* store = eng::GameObject::Create("Data")->AddComponent<csJsondatas>();
    // The pointer is not used again; the component is created for its presence in the scene.
    benchmark::DoNotOptimize(store);
    auto data = std::make_shared<eng::SkeletonAnimationData>("Mon");
    data->animations = {{"idle", 1.f, {}}, {"appear", 0.1f, {}}};
    // The key is the path that BuildMonster sets on its figure.
    eng::Resources::Register("Spine/Mon", data);
    eng::Resources::RegisterTemplate("Prefabs/Char/Worm", BuildWorm);
    eng::Resources::RegisterTemplate("Prefabs/Char/Mon", BuildMonster);

    auto* manager = eng::GameObject::Create("GameManager")->AddComponent<csGameManager>();
    manager->m_bGametiming = true;
    auto* hero = eng::GameObject::Create("Hero")->AddComponent<csHero>();
    hero->m_dHP = 100;
    manager->m_lpHero = hero;

    auto record = std::make_shared<jsMonsterdata>();
    jsMonsterBase row;
    row.HP = 100;
    record->BASEDATAS = std::vector<jsMonsterBase>{row};

    // Cruise with a pulse; every two seconds a manoeuvre that turns aside and attacks.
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
    jsAction2 when;
    when.TIME = 2.f;
    when.ISRANDOMACTION = 1;
    // These numbers match the ACTION3INDEX values of side and hold below; changing one side means
    // changing the other.
    when.ACTION3RANDOMS = std::vector<int32_t>{1, 2};
    ai.ACTION2 = std::vector<jsAction2>{when};
    jsAction3 side;
    side.ACTION3INDEX = 1;
    side.ACTIONTYPEINDEX = 3;
    side.TIME = 1.f;
    side.SPEED = 2.f;
    side.ROTSPEED = 180.f;
    side.ANGLE = 60.f;
    // Copied once side is completely filled in, so hold shares its time, speeds and angle and
    // differs only in index and action type.
    jsAction3 hold = side;
    hold.ACTION3INDEX = 2;
    hold.ACTIONTYPEINDEX = 5;
    ai.ACTION3 = std::vector<jsAction3>{side, hold};
    jsAttacktype attack;
    attack.ATTACKDELTATIME = 0.25f;
    ai.ATTACKTYPE = std::vector<jsAttacktype>{attack};
    ai.AFTERMOVE = "RANDOM";

    const auto* worm = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Char/Worm");
    const auto* mon = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Char/Mon");
    for (int c = 0; c < 20; ++c) {
        // Lays the chains out in five columns and four rows, 6 units apart. For c = 7 the
        // remainder 2 gives x = 0 and the integer quotient 1 gives y = -24.
        const eng::Vector3 at{static_cast<float>(c % 5) * 6.f - 12.f, static_cast<float>(c / 5) * 6.f - 30.f,
                              0.f};
        // record and set are shared pointers handed to every head and monster, so all of them work
        // from the same data objects.
        auto* head = eng::Instantiate(worm, nullptr, at)->AddComponent<csWorm>();
        head->InitMonsterHead(0, c, 0, record, set, hero->gameObject(), {}, 10, 0, 0, 1, 1, false, false,
                              true, false, 0, false, 0);
        // front is the link that the next segment is attached to. Segment 1 receives the head,
        // segment 2 receives segment 1, and so on, so it must advance after each Init. The
        // segments get the same number c as their head.
        csWorm* front = head;
        for (int s = 1; s < 5; ++s) {
            auto* seg = eng::Instantiate(worm, nullptr, at)->AddComponent<csWorm>();
            seg->InitMonsterTail(c, 0, record, 0, 1.f, front, 1, false, true, 0);
            front = seg;
        }
        // Placed 3 units to the right of the worm's start, so for c = 0 at x = -9. The offset of
        // 100 gives these monsters the numbers 100 to 119, apart from the worms' 0 to 19.
        auto* m = eng::Instantiate(mon, nullptr, at + eng::Vector3{3.f, 0.f, 0.f})->AddComponent<csMonster>();
        m->InitMonsterHead(0, 100 + c, 0, record, set, hero->gameObject(), {}, 10, 0, 0, 1, 1, true, false,
                           false, false, 0, false, 0);
    }
    // 120 ticks of 1/60 s make two seconds, the TIME set for the ACTION2 entry above.
    for (int i = 0; i < 120; ++i) eng::Loop::Tick(1.f / 60.f);  // past start-up and the first manoeuvres

    long long allocs = 0;
    long long frames = 0;
    for (auto _ : state) {
        // The counter is read right before and after the tick, so only allocations made inside it
        // are added up.
        const long long before = g_allocs.load(std::memory_order_relaxed);
        eng::Loop::Tick(1.f / 60.f);
        allocs += g_allocs.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    // An average over all measured frames, divided as doubles so that rare allocations still show:
    // 30 allocations in 120 frames give 0.25.
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.SetLabel("time per frame");
    testkit::ResetEngine();
}
BENCHMARK(BM_MonsterStep)->Unit(benchmark::kMicrosecond);

// Extends the BuildMonster hierarchy with an Axis_SD child. It looks up Axis by name, so renaming
// that object in BuildMonster would break this builder.
eng::GameObject* BuildBoss(eng::GameObject* parent) {
    eng::GameObject* root = BuildMonster(parent);
    eng::GameObject::Create("Axis_SD", root->FindChild("Axis"));
    return root;
}

// Same measuring scheme as BM_MonsterStep, with ten bosses and ten healers, and with battle
// templates, a service table and gauges set up beforehand.
void BM_BossStep(benchmark::State& state) {
    testkit::ResetEngine();
    eng::Random::InitState(5);
    eng::Time::fixedDeltaTime = 1.f / 60.f;
    auto* store = eng::GameObject::Create("Data")->AddComponent<csJsondatas>();
    // The service table has to be allocated before the hit count can be written through it.
    store->m_Services = std::make_shared<jsServiceArray>();
    store->m_Services->HPHEALERHITCOUNT = 10;
    auto data = std::make_shared<eng::SkeletonAnimationData>("Mon");
    data->animations = {{"idle", 1.f, {}}, {"appear", 0.1f, {}}};
    eng::Resources::Register("Spine/Mon", data);
    auto sd = std::make_shared<eng::SkeletonAnimationData>("SD");
    sd->animations = {{"wavestart_enemy", 0.1f, {}}, {"idle_enemy", 1.f, {}}};
    eng::Resources::Register("Spine/Plane/Operator_SD_001_SkeletonData", sd);
    RegisterBattleTemplates();
    eng::Resources::RegisterTemplate("Prefabs/Char/Boss", BuildBoss);
    eng::Resources::RegisterTemplate("Prefabs/Char/Healer", BuildMonster);

    auto* manager = eng::GameObject::Create("GameManager")->AddComponent<csGameManager>();
    manager->m_bGametiming = true;
    auto* hero = eng::GameObject::Create("Hero")->AddComponent<csHero>();
    hero->m_dHP = 100;
    manager->m_lpHero = hero;
    auto* way = eng::GameObject::Create("Way");
    way->transform()->SetLocalScale({1000.f, 1000.f, 1.f});  // the healers never arrive

    auto record = std::make_shared<jsMonsterdata>();
    jsMonsterBase row;
    row.HP = 100;
    record->BASEDATAS = std::vector<jsMonsterBase>{row};

    const auto* boss = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Char/Boss");
    const auto* healer = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Char/Healer");
    for (int c = 0; c < 10; ++c) {
        // Bosses stand in one row at y = 10, from x = -20 to x = 16 in steps of 4. Each healer
        // starts 20 units below its boss, at y = -10.
        const eng::Vector3 at{static_cast<float>(c) * 4.f - 20.f, 10.f, 0.f};
        auto* gauge = eng::GameObject::Create("Bossgauge")->AddComponent<csBossgauge>();
        // The inner Create runs first, giving the nesting Bossgauge, Rage, Ragebar, with the
        // slider on the innermost object.
        gauge->m_sldRage =
            eng::GameObject::Create("Ragebar", eng::GameObject::Create("Rage", gauge->gameObject()))
                ->AddComponent<eng::Slider>();
        // Stored under the same number c that the boss receives, and before its InitMonsterHead
        // call, so the gauge is already in place by then.
        manager->m_dicBossgauge[c] = gauge;
        auto* b = eng::Instantiate(boss, nullptr, at)->AddComponent<csBossmonster>();
        // A null pointer is passed where BM_MonsterStep passes its AI set, so no action pattern is
        // supplied to the bosses.
        b->InitMonsterHead(1, c, 0, record, nullptr, hero->gameObject(), {}, 10, 0, 0, 1, 1, false, true,
                           false, false, 0, true, 0);
        auto* h =
            eng::Instantiate(healer, nullptr, at - eng::Vector3{0.f, 20.f, 0.f})->AddComponent<csHealer>();
        // All healers share the one way object, whose large scale was set before this call.
        h->InitHealer(600, way, 1);
    }
    // 180 ticks of 1/60 s let three seconds of game time pass before measuring.
    for (int i = 0; i < 180; ++i) eng::Loop::Tick(1.f / 60.f);  // figures in, healers under way

    long long allocs = 0;
    long long frames = 0;
    for (auto _ : state) {
        // Taken inside the loop, so allocations from set-up and warm-up are excluded.
        const long long before = g_allocs.load(std::memory_order_relaxed);
        eng::Loop::Tick(1.f / 60.f);
        allocs += g_allocs.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.SetLabel("time per frame");
    // Clears the scene only after the counters are stored, leaving none of these objects to a
    // benchmark that runs later in this program.
    testkit::ResetEngine();
}
BENCHMARK(BM_BossStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
