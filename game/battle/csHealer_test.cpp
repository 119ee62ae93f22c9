/*
 * Tests the healer ship on its own and through the battle manager that creates it. The fixture
 * registers stand-alone templates for the ship, its way markers and its explosion, then gives the
 * manager the objects it needs to spawn them. Single-ship tests build a healer with a direct
 * InitHealer call, while the arrival tests use MakeHealer and look the ships up among the enemies.
 * Results are read from the manager's recorded deaths and HP drops, and from references that turn
 * null once an object is destroyed.
 */
#include "game/battle/csHealer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/battle/MonsterTestFixture.h"
#include "game/battle/csDropTemplates.h"
#include "game/battle/csGameManager.h"

namespace {

using monstertest::kStep;

constexpr const char* kHealerTemplate = "Prefabs/Char/Healer";
constexpr const char* kWayTemplate = "Prefabs/Ingame/Healerway";

// The names must match the path \"Axis/Spine\", which csHealer::Start searches for its figure. The
// trigger collider sits on that same child.
eng::GameObject* BuildHealer(eng::GameObject* parent) {
    auto* root = eng::GameObject::Create("Healer", parent);
    auto* axis = eng::GameObject::Create("Axis", root);
    eng::GameObject::Create("Spine", axis)->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    return root;
}

class HealerTest : public monstertest::MonsterTest {
public:
    void SetUp() override {
        MonsterTest::SetUp();
        // With a hit count of 4, a level 2 ship gets (1 + 0.5 x 2) x 4 = 8 HP, the value the
        // damage tests count down from.
        store->m_fMonsterhprate = 0.5f;
        store->m_Services->HPHEALERHITCOUNT = 4;
        eng::Resources::RegisterTemplate(kHealerTemplate, BuildHealer);
        eng::Resources::RegisterTemplate(kWayTemplate, [](eng::GameObject* parent) {
            return eng::GameObject::Create("Healerway", parent);
        });
        eng::Resources::RegisterTemplate("Prefabs/Missile/Fx_Explosion_04", [](eng::GameObject* parent) {
            return eng::GameObject::Create("Fx_Explosion_04", parent);
        });
        RegisterDropTemplates();
        effects = eng::GameObject::Create("Effects");
        manager->m_EffectManager = effects;
        mask = eng::GameObject::Create("Redmask");
        // The mask doubles as the way of a directly built healer and as the zone that MakeHealer
        // crosses. Its x scale of 10 sets the flight distance in the first case and the starting
        // distance in the second.
        mask->transform()->SetLocalScale({10.f, 10.f, 1.f});
        manager->m_objRedmask = mask;
        manager->m_pfHealerway = eng::Resources::Load<eng::ObjectTemplate>(kWayTemplate);
        manager->m_pfHealerspaceship = eng::Resources::Load<eng::ObjectTemplate>(kHealerTemplate);
        manager->m_pfArrow = eng::Resources::Load<eng::ObjectTemplate>(std::string(kArrowTemplate));
        manager->m_objArrowmanager = eng::GameObject::CreateUI("ArrowManager");
    }

    // Calls InitHealer at once, so HP, speed and distance are ready on return. What Start sets,
    // such as the figure and the team number, needs a step first.
    csHealer* Healer(int32_t traveltime = 5, int32_t level = 2) {
        csHealer* h = Make<csHealer>(kHealerTemplate, {});
        h->InitHealer(traveltime, mask, level);
        return h;
    }

    // Passes critical as true on purpose: a healer ignores it, so the HP must fall by the plain
    // power.
    bool Hit(csHealer* h, float power) {
        return h->Damage(0, nullptr, hero, power, false, 0, 0, 0, true, 0, false);
    }

    // The healer ships the battle manager made, in child order.
    std::vector<csHealer*> Healers() const {
        std::vector<csHealer*> out;
        for (int i = 0; i < enemies->childCount(); ++i)
            if (auto* h = enemies->GetChild(i)->GetComponent<csHealer>()) out.push_back(h);
        return out;
    }

    eng::GameObject* effects = nullptr;
    eng::GameObject* mask = nullptr;
};

// Holds the inputs of one flight with the speed and distance worked out by hand. For travel time 5
// and scale 10 these are 10 x 4 / 5 = 8 units a second and 10 x 6 = 60 units. A speed of 0 marks a
// ship that has nowhere to fly.
struct FlightCase {
    const char* name;
    int32_t traveltime;
    float wayscale;
    float speed;     // units a second once under way
    float distance;  // how far it flies before it leaves
    friend void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }
};

class HealerFlightTest : public HealerTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(HealerFlightTest, HoldsThenFliesItsWayAndLeavesWithoutAPickup) {
    const FlightCase& c = GetParam();
    mask->transform()->SetLocalScale({c.wayscale, c.wayscale, 1.f});
    csHealer* h = Healer(c.traveltime);
    // The reference outlives the ship and turns null when it is destroyed, which is how the end of
    // the flight is seen.
    eng::Ref<eng::GameObject> obj(h->gameObject());
    h->transform()->SetEulerAngles({0.f, 0.f, 90.f});  // heading -x
    // Just short of the two-second hold, so the ship must not have moved yet.
    steps.RunFor(1.9f);
    EXPECT_EQ(h->transform()->position(), eng::Vector3::zero());
    const float flight = c.speed > 0 ? c.distance / c.speed : 0.f;
    // Finishes the hold and flies half the way: 3.75 s at 8 units a second puts the first case
    // near x = -30. The tolerance below allows two steps of movement.
    steps.RunFor(0.1f + flight * 0.5f);
    if (c.speed > 0) {
        EXPECT_NEAR(h->transform()->position().x, -c.distance * 0.5f, 2.f * c.speed * kStep);
    }
    // A healer with no way to fly may already be gone after its hold.
    if (obj) {
        EXPECT_NEAR(h->transform()->position().y, 0.f, 1e-4f);
    }
    // The step limit grows with the flight, 7.5 s giving 248 steps, and the extra 8 leave room for
    // the ships that go right after their hold.
    ASSERT_TRUE(steps.RunUntil([&] { return obj.get() == nullptr; }, static_cast<int>(flight * 32.f) + 8));
    // Reaching the end counts as a death without a killer and shows one explosion, but leaves no
    // pickup.
    EXPECT_TRUE(manager->hps.empty());
    ASSERT_EQ(manager->deaths.size(), 1u);
    EXPECT_TRUE(manager->deaths[0].summoned);
    EXPECT_EQ(manager->deaths[0].killer, nullptr);
    EXPECT_EQ(effects->childCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, HealerFlightTest,
                         ::testing::Values(FlightCase{"ScaleTenInFiveSeconds", 5, 10.f, 8.f, 60.f},
                                           FlightCase{"ScaleOneInTwoSeconds", 2, 1.f, 2.f, 6.f},
                                           // Nowhere to fly: it leaves as its hold ends.
                                           FlightCase{"NoTravelTime", 0, 10.f, 0.f, 0.f},
                                           FlightCase{"NoWay", 5, 0.f, 0.f, 0.f}),
                         [](const ::testing::TestParamInfo<FlightCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HealerTest, HpComesFromTheHitCountAndTheLevel) {
    csHealer* h = Healer(5, 2);
    EXPECT_DOUBLE_EQ(h->TOTALHP(), 8.0);  // (1 + 0.5 x 2) x 4
    EXPECT_TRUE(h->IsHealer());
    // Start has to run before the team number and the figure can be checked; the HP above comes
    // from InitHealer and needs no step.
    steps.Step(1);
    EXPECT_EQ(h->TEAMNUMBER(), 0);
    EXPECT_EQ(h->SPINE(), h->gameObject()->FindChild("Axis/Spine")->transform());
}

TEST_F(HealerTest, DamageLeavingAlmostNothingShootsItDownAndDropsThePickupOnce) {
    csHealer* h = Healer();
    steps.Step(1);
    eng::Ref<eng::GameObject> obj(h->gameObject());
    EXPECT_FALSE(Hit(h, 1.f));
    EXPECT_DOUBLE_EQ(h->HP(), 7.0);  // the amount alone: no armour, no critical
    // This hit leaves 0.0005 HP, and that remainder already counts as dead.
    EXPECT_TRUE(Hit(h, 6.9995f));
    EXPECT_EQ(manager->hps, std::vector<int32_t>{30});
    ASSERT_EQ(manager->deaths.size(), 1u);
    EXPECT_EQ(manager->deaths[0].killer, hero);
    // The object is still there in this frame, so these three calls reach a ship that is already
    // reported dead. None of them may add a second death or pickup.
    EXPECT_FALSE(Hit(h, 5.f));
    h->REGEN(true);
    h->Dead(true, nullptr);
    EXPECT_EQ(manager->hps.size(), 1u);
    EXPECT_EQ(manager->deaths.size(), 1u);
    steps.Step(1);
    EXPECT_EQ(obj.get(), nullptr);
}

TEST_F(HealerTest, KnockbackDoesNotMoveIt) {
    csHealer* h = Healer();
    steps.Step(1);
    h->StartKnockback({1.f, 0.f, 0.f}, 5.f);
    // These steps fall within the hold, so any change of position could come from the knock-back
    // alone.
    steps.Step(20);
    EXPECT_EQ(h->transform()->position(), eng::Vector3::zero());
}

TEST_F(HealerTest, ToldToReEnterItLeavesWithItsPickup) {
    csHealer* h = Healer();
    steps.Step(1);
    eng::Ref<eng::GameObject> obj(h->gameObject());
    // The refused call must leave no trace, or the second REGEN(true) would be ignored as a
    // repeated death.
    manager->m_bGametiming = false;
    h->REGEN(true);  // the battle clock is stopped: nothing yet
    EXPECT_TRUE(manager->hps.empty());
    manager->m_bGametiming = true;
    h->REGEN(true);
    EXPECT_EQ(manager->hps, std::vector<int32_t>{30});
    ASSERT_EQ(manager->deaths.size(), 1u);
    EXPECT_EQ(manager->deaths[0].killer, nullptr);
    steps.Step(1);
    EXPECT_EQ(obj.get(), nullptr);
}

// ---- the arrival and the way markers ----

TEST_F(HealerTest, ArrivesOnAWayAcrossTheZoneWithAGreenArrow) {
    mask->transform()->SetPosition({3.f, -2.f, 0.f});
    manager->MakeHealer(5, 1, 0.5f);
    // The third argument delays the arrival by 0.5 s: nothing is there after 0.4 s, and the ship
    // is there after 0.6 s.
    steps.RunFor(0.4f);
    EXPECT_TRUE(Healers().empty());
    steps.RunFor(0.2f);
    const std::vector<csHealer*> healers = Healers();
    ASSERT_EQ(healers.size(), 1u);
    csHealer* h = healers[0];
    const std::vector<eng::Ref<eng::GameObject>>* way = manager->HEALERWAY(h);
    ASSERT_NE(way, nullptr);
    // Markers every 8.04 up to the first beyond 5 x 10 from the start: 0 .. 7.
    ASSERT_EQ(way->size(), 8u);
    // The ship is still in its two-second hold, so its present position is the place where its way
    // starts.
    const eng::Vector3 start = h->transform()->position();
    EXPECT_NEAR(eng::Vector3::Distance(start, {3.f, -2.f, 0.f}), 30.f, 1e-3f);  // 3 x the zone's scale out
    const eng::Vector3 v = h->transform()->up();                                // it flies along its way
    for (size_t k = 0; k < way->size(); ++k) {
        const eng::Transform* m = (*way)[k]->transform();
        const eng::Vector3 expect = start + v * (8.04f * static_cast<float>(k));
        EXPECT_NEAR(m->position().x, expect.x, 1e-3f) << k;
        EXPECT_NEAR(m->position().y, expect.y, 1e-3f) << k;
        EXPECT_NEAR(std::fabs(eng::Mathf::DeltaAngle(m->eulerAngles().z, h->transform()->eulerAngles().z)),
                    0.f, 1e-2f);
        // The markers have no parent, so they stay in place when the ship flies on or is
        // destroyed.
        EXPECT_EQ((*way)[k]->parent(), nullptr);
    }
    // The way runs across the zone: from the start through the centre.
    const eng::Vector3 toCentre = (eng::Vector3{3.f, -2.f, 0.f} - start).normalized();
    EXPECT_NEAR(eng::Vector3::Dot(toCentre, v), 1.f, 1e-4f);
    EXPECT_EQ(h->gameObject()->FindChild("Axis/Spine")->tag(), "ENEMY");
    ASSERT_EQ(manager->m_hashMonsterarrows.size(), 1u);
    const eng::GameObject* arrow = manager->m_hashMonsterarrows.begin()->second.arrow.get();
    const eng::Color c = arrow->GetComponent<eng::Image>()->color();
    EXPECT_FLOAT_EQ(c.g, 0.9f);
    EXPECT_FLOAT_EQ(c.b, 0.3594906f);

    // Copied before the hit, because the manager drops its list together with the way and the test
    // still has to see the markers destroyed.
    std::vector<eng::Ref<eng::GameObject>> markers = *way;
    EXPECT_TRUE(Hit(h, 1000.f));
    EXPECT_EQ(manager->HEALERWAY(h), nullptr);
    steps.Step(1);
    for (const auto& m : markers) EXPECT_EQ(m.get(), nullptr);
}

TEST_F(HealerTest, DroppingWithoutAHealerClearsEveryWay) {
    manager->MakeHealer(5, 1, 0.f);
    manager->MakeHealer(6, 1, 0.f);
    steps.Step(2);
    ASSERT_EQ(manager->HealerwayCount(), 2u);
    std::vector<eng::Ref<eng::GameObject>> markers;
    for (csHealer* h : Healers())
        for (const auto& m : *manager->HEALERWAY(h)) markers.push_back(m);
    // Null stands for all ships: both ways and their markers go, while the two ships remain.
    manager->DropHealerway(nullptr);
    EXPECT_EQ(manager->HealerwayCount(), 0u);
    steps.Step(1);
    for (const auto& m : markers) EXPECT_EQ(m.get(), nullptr);
    EXPECT_EQ(Healers().size(), 2u);  // the ships fly on
}

// A way needs a direction: a zero draw is drawn again instead of laying
// markers on the spot for ever.
TEST(HealerDirection, ZeroDrawsAreDrawnAgain) {
    // The draw function is passed as a plain function pointer, so its lambda cannot capture
    // anything. The script and the counter are static for that reason and are reset for each case.
    static int draws;
    static std::vector<eng::Vector3> script;
    struct Case {
        std::vector<eng::Vector3> draws;
        eng::Vector3 result;
        int used;
    };
    for (const Case& c : {Case{{{0.6f, 0.8f, 0.f}}, {0.6f, 0.8f, 0.f}, 1},
                          Case{{{}, {}, {0.f, -1.f, 0.f}}, {0.f, -1.f, 0.f}, 3}}) {
        draws = 0;
        script = c.draws;
        const eng::Vector3 v =
            csGameManager::HealerDirection(+[] { return script[static_cast<size_t>(draws++)]; });
        // The second case feeds two zero vectors and then a usable one, so three draws must be
        // used and the third returned.
        EXPECT_EQ(v, c.result);
        EXPECT_EQ(draws, c.used);
    }
}

}  // namespace
