/*
 * Drives the relay with real trigger contacts: a zone is moved over it and away while an owner
 * records the tags that its bound handlers receive. The cases cover the two tag lists, an owner
 * destroyed before its relay, and handlers left empty.
 */
#include "game/battle/csHeroCollision.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "testkit/EngineTest.h"

namespace {

// An owner whose handlers record the zones they were given.
class Owner : public eng::Component {
public:
    std::vector<std::string> entered, left;
    void OnEnter(eng::Collider2D* zone) { entered.push_back(zone->tag()); }
    void OnExit(eng::Collider2D* zone) { left.push_back(zone->tag()); }
};

class RelayTest : public testkit::EngineTest {
protected:
    // The relay sits on a child of the unit, as in play, and needs a trigger collider of its own
    // beside it. Both handlers are made with Bind, so the tests also cover its check for a lost
    // owner.
    void SetUp() override {
        EngineTest::SetUp();
        eng::Time::fixedDeltaTime = 1.f / 64.f;
        owner = eng::GameObject::Create("Unit")->AddComponent<Owner>();
        eng::GameObject* axis = eng::GameObject::Create("Axis", owner->gameObject());
        axis->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
        relay = axis->AddComponent<csHeroCollision>();
        relay->InitCollision(owner->transform(), csHeroCollision::Bind(owner, &Owner::OnEnter),
                             csHeroCollision::Bind(owner, &Owner::OnExit));
    }

    // A zone far away that passes over the relay's zone and back out.
    void PassOver(const std::string& tag) {
        // One step is run after each placement, so the physics sees the zone apart, touching and
        // apart again. Without the first step there would be no earlier state outside the relay.
        // The zone stays behind at x = 10.
        eng::GameObject* zone = eng::GameObject::Create("Zone");
        zone->SetTag(tag);
        zone->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
        zone->transform()->SetPosition({10.f, 0.f, 0.f});
        steps.Step(1);
        zone->transform()->SetPosition({0.f, 0.f, 0.f});
        steps.Step(1);
        zone->transform()->SetPosition({10.f, 0.f, 0.f});
        steps.Step(1);
    }

    // Uses the same step length as fixedDeltaTime in SetUp; 1/64 is exact in binary floating
    // point.
    testkit::Stepper steps{1.f / 64.f};
    Owner* owner = nullptr;
    csHeroCollision* relay = nullptr;
};

TEST_F(RelayTest, PassesListedTagsOnly) {
    struct Case {
        const char* tag;
        bool enter, exit;
    };
    // BUFFICON is the one listed tag that enters without leaving. "Untagged" and the lower-case
    // "enemy" must be dropped both ways.
    const Case cases[] = {
        {"MISSILE", true, true},   {"HERO", true, true},       {"ENEMY", true, true},
        {"WARNING", true, true},   {"STRIKER", true, true},    {"REDZONE_WAY", true, true},
        {"BUFFICON", true, false}, {"Untagged", false, false}, {"enemy", false, false},
    };
    EXPECT_EQ(relay->m_tfOwner.get(), owner->transform());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // The records are emptied for each case, or earlier tags would spoil the comparison.
        owner->entered.clear();
        owner->left.clear();
        PassOver(c.tag);
        EXPECT_EQ(owner->entered, c.enter ? std::vector<std::string>{c.tag} : std::vector<std::string>{});
        EXPECT_EQ(owner->left, c.exit ? std::vector<std::string>{c.tag} : std::vector<std::string>{});
    }
}

TEST_F(RelayTest, GoneOwnerHearsNothing) {
    eng::GameObject* axis = relay->gameObject();
    axis->transform()->SetParent(nullptr, true);  // the relay outlives its owner
    // From here on the owner pointer dangles, so the test reads only the relay.
    eng::DestroyImmediate(owner->gameObject());
    PassOver("ENEMY");  // must not reach a freed owner
    EXPECT_EQ(relay->m_tfOwner.get(), nullptr);
}

TEST_F(RelayTest, UnsetHandlersAreSkipped) {
    // Empty handlers replace the bound ones from SetUp; a listed tag must then pass without a
    // call.
    relay->InitCollision(owner->transform(), {}, {});
    PassOver("HERO");
    EXPECT_TRUE(owner->entered.empty());
    EXPECT_TRUE(owner->left.empty());
}

}  // namespace
