/*
 * Runs the six striker movers in a small test world and compares positions, parents and the hero's
 * table of out-objects with values worked out by hand. A typical test builds an owner and a body,
 * calls InitMove with a record from Row, advances the world with step.Step and reads the
 * transforms. A mover's first frame only starts it, so tests that need one movement either step
 * twice or spend one step before arranging positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/StrikerTestWorld.h"
#include "game/battle/csHero.h"
#include "game/battle/csStrikermoveDangle.h"
#include "game/battle/csStrikermoveFree.h"
#include "game/battle/csStrikermoveIncircle.h"
#include "game/battle/csStrikermovePoint.h"
#include "game/battle/csStrikermoveSatellite.h"
#include "game/battle/csStrikermoveTurret.h"

namespace {

using strikertest::kStrikerStep;

// Adds records, bare bodies and owners to the world; step, battle, MakeHero and MakeStriker are
// inherited.
class StrikermoveTest : public strikertest::StrikerWorld {
protected:
    // Arguments left out are 0, which matters for the dangle mover: a speed of 0 selects its
    // fixed-distance branch.
    std::shared_ptr<jsStrikermovedata> Row(const char* type, float dist, float angle = 0.f, float speed = 0.f,
                                           float radius = 0.f) {
        auto r = std::make_shared<jsStrikermovedata>();
        r->MOVETYPE = type;
        r->DIST = dist;
        r->ANGLE = angle;
        r->SPEED = speed;
        r->RADIUS = radius;
        return r;
    }
    // A plain mover carrier; the movers read nothing of a unit but the point's HUD anchor.
    eng::GameObject* Body(eng::Vector3 pos) {
        auto* o = eng::GameObject::Create("Body");
        o->transform()->SetPosition(pos);
        return o;
    }
    // An owner with an aim node, carrying a hero so its table of out-objects can be read.
    csHero* Owner(eng::Vector3 pos) {
        csHero* h = MakeHero(pos);
        // InitPoint looks this child up by name and makes no point without it.
        eng::GameObject::Create("Axis", h->gameObject());
        return h;
    }
    // Compares by the length of the difference, so one eps covers the three axes together. Tests
    // that add up many rotation steps pass a wider one.
    static bool Near(eng::Vector3 a, eng::Vector3 b, float eps = 1e-4f) { return (a - b).magnitude() < eps; }
};

// ---- leash ----

struct LeashCase {
    // Names the test instance and appears in the failure message, so it must be unique and made of
    // characters that gtest accepts in a test name.
    const char* name;
    // World position before the steps, with the owner at (1, 1, 0).
    eng::Vector3 start;
    // Expected world position after them; equal to start where the leash must not act.
    eng::Vector3 after;
};

class StrikerLeashTest : public StrikermoveTest, public ::testing::WithParamInterface<LeashCase> {};

TEST_P(StrikerLeashTest, PullsBackToFifteenOnTheSameLine) {
    const LeashCase& c = GetParam();
    eng::GameObject* owner = Body({1.f, 1.f, 0.f});
    eng::GameObject* body = Body(c.start);
    // A null record is enough, as the leash distance is a constant.
    body->AddComponent<csStrikermoveIncircle>()->InitMove(owner, nullptr);
    step.Step(2);
    EXPECT_TRUE(Near(body->transform()->position(), c.after)) << c.name;
}

// The diagonal case starts (12, 16) from the owner, a length of 20; scaling by 15/20 gives (9, 12)
// and so (10, 13). In insideWithDepth the planar distance is 14 but the full one is about 17.2, so
// a test that counted z would move the body.
INSTANTIATE_TEST_SUITE_P(Cases, StrikerLeashTest,
                         ::testing::Values(LeashCase{"far", {21.f, 1.f, 0.f}, {16.f, 1.f, 0.f}},
                                           LeashCase{"inside", {15.f, 1.f, 0.f}, {15.f, 1.f, 0.f}},
                                           LeashCase{"diagonal", {13.f, 17.f, 0.f}, {10.f, 13.f, 0.f}},
                                           // the z difference does not count toward the 15
                                           LeashCase{
                                               "insideWithDepth", {15.f, 1.f, 10.f}, {15.f, 1.f, 10.f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StrikermoveTest, LeashPlacesTheStrikerAlongTheHerosAim) {
    csHero* hero = MakeHero({2.f, 3.f, 0.f});
    hero->transform()->SetEulerAngles({0.f, 0.f, 90.f});  // aims along -x
    eng::GameObject* body = Body({});
    auto* leash = body->AddComponent<csStrikermoveIncircle>();
    leash->InitMove(hero->gameObject(), nullptr);
    leash->InitPosition();
    const eng::Vector3 p = body->transform()->position();
    // The distance is random, so x is checked against its range: 2 - 10 = -8 to 2 - 5 = -3.
    EXPECT_GE(p.x, 2.f - 10.f);
    EXPECT_LE(p.x, 2.f - 5.f);
    // The sine of 180 degrees is not exactly 0 in float, hence the tolerance.
    EXPECT_NEAR(p.y, 3.f, 1e-3f);
    EXPECT_FLOAT_EQ(p.z, 0.f);

    // Only a hero owner places it.
    eng::GameObject* plain = Body({4.f, 4.f, 4.f});
    auto* other = plain->AddComponent<csStrikermoveIncircle>();
    // This owner is a bare body without a csHero, so InitPosition returns before it moves
    // anything.
    other->InitMove(Body({}), nullptr);
    other->InitPosition();
    EXPECT_TRUE(Near(plain->transform()->position(), {4.f, 4.f, 4.f}));
}

TEST_F(StrikermoveTest, LeashWithoutOwnerStaysPut) {
    eng::GameObject* body = Body({40.f, 0.f, 0.f});
    // InitMove is left out on purpose of the case: the owner is null, and at 40 units a clamp
    // about the origin would show.
    body->AddComponent<csStrikermoveIncircle>();
    step.Step(2);
    EXPECT_TRUE(Near(body->transform()->position(), {40.f, 0.f, 0.f}));
}

// ---- point ----

TEST_F(StrikermoveTest, PointHoldsTheStrikerOnTheOwnersAxis) {
    csHero* owner = Owner({1.f, 2.f, 0.f});
    csStriker* s = MakeStriker({9.f, 9.f, 0.f});
    auto* point = s->gameObject()->AddComponent<csStrikermovePoint>();
    // ANGLE 90 and DIST 2 put the point at (0, 2) on the axis, which is (1, 4) in the world for an
    // owner at (1, 2).
    point->InitMove(owner->gameObject(), Row("POINT", 2.f, 90.f));
    eng::GameObject* p = point->m_objPoint.get();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name(), "strikerpoint");
    EXPECT_EQ(p->parent(), owner->gameObject()->FindChild("Axis"));
    EXPECT_TRUE(Near(p->transform()->localPosition(), {0.f, 2.f, 0.f}));
    EXPECT_EQ(s->transform()->parent(), p->transform());
    EXPECT_TRUE(Near(s->transform()->position(), {1.f, 4.f, 0.f}));
    EXPECT_EQ(point->m_tfFigure.get(), s->SPINE());
    EXPECT_EQ(point->m_tfParentUI.get(), s->m_tfParentUI.get());

    // The owner turns; the point, the figure and the HUD anchor do not.
    owner->gameObject()->FindChild("Axis")->transform()->SetEulerAngles({0.f, 0.f, 90.f});
    // Moves the anchor away from its set-up place, so that the step has something to restore.
    s->m_tfParentUI->SetLocalPosition({5.f, 5.f, 5.f});
    step.Step(2);
    EXPECT_NEAR(p->transform()->eulerAngles().z, 0.f, 1e-3f);
    EXPECT_NEAR(s->SPINE()->eulerAngles().z, 0.f, 1e-3f);
    EXPECT_NEAR(s->m_tfParentUI->eulerAngles().z, 0.f, 1e-3f);
    // The local position that InitPoint stored, not the (5, 5, 5) set above.
    EXPECT_TRUE(Near(s->m_tfParentUI->localPosition(), {0.f, 1.f, 0.f}));
    // The quarter turn of the axis carries (0, 2) to (-2, 0), so the striker moves to (-1, 2)
    // although its rotation is held.
    EXPECT_TRUE(Near(s->transform()->position(), {-1.f, 2.f, 0.f}));
}

TEST_F(StrikermoveTest, PointInitialisedTwiceKeepsItsFirstPoint) {
    csHero* owner = Owner({});
    csStriker* s = MakeStriker({});
    auto* point = s->gameObject()->AddComponent<csStrikermovePoint>();
    point->InitMove(owner->gameObject(), Row("POINT", 2.f));
    eng::GameObject* first = point->m_objPoint.get();
    // The different DIST would show in the local position if the point were made anew or moved.
    point->InitMove(owner->gameObject(), Row("POINT", 5.f));
    EXPECT_EQ(point->m_objPoint.get(), first);
    EXPECT_EQ(owner->gameObject()->FindChild("Axis")->childCount(), 1);
    EXPECT_TRUE(Near(first->transform()->localPosition(), {2.f, 0.f, 0.f}));
}

TEST_F(StrikermoveTest, PointListsTheHudAnchorWhileShownAndLeavesWithItsPoint) {
    csHero* owner = Owner({});
    csStriker* s = MakeStriker({});
    auto* point = s->gameObject()->AddComponent<csStrikermovePoint>();
    point->InitMove(owner->gameObject(), Row("POINT", 2.f));
    point->ShowStrker();
    // Repeated to show that the anchor is listed once.
    point->ShowStrker();
    ASSERT_EQ(owner->m_hashOutobjects.size(), 1u);
    EXPECT_EQ(owner->m_hashOutobjects[0].first.get(), s->m_tfParentUI->gameObject());
    EXPECT_EQ(owner->m_hashOutobjects[0].second.get(), point->m_objPoint->transform());
    point->HideStriker();
    EXPECT_TRUE(owner->m_hashOutobjects.empty());

    point->ShowStrker();
    // OnDestroy clears the component's own reference, so a separate one is needed to see whether
    // the object itself is gone.
    eng::Ref<eng::GameObject> p = point->m_objPoint;
    eng::Destroy(point);
    step.Step(1);
    // The anchor was still listed when the mover was destroyed, so this entry was removed by
    // OnDestroy and not by HideStriker.
    EXPECT_TRUE(owner->m_hashOutobjects.empty());
    EXPECT_FALSE(p);
}

TEST_F(StrikermoveTest, PointWithoutAnOwnerAxisMakesNoPoint) {
    eng::GameObject* owner = Body({});
    csStriker* s = MakeStriker({3.f, 0.f, 0.f});
    auto* point = s->gameObject()->AddComponent<csStrikermovePoint>();
    // A bare body has no "Axis" child, so InitPoint returns before it reparents the striker.
    point->InitMove(owner, Row("POINT", 2.f));
    EXPECT_EQ(point->m_objPoint.get(), nullptr);
    EXPECT_EQ(s->transform()->parent(), nullptr);
    // Without a point this call and the steps below must change nothing.
    point->ShowStrker();
    step.Step(2);
    EXPECT_TRUE(Near(s->transform()->position(), {3.f, 0.f, 0.f}));
}

// ---- turret ----

TEST_F(StrikermoveTest, TurretStandsDistRightOfItsOwnerOnZeroDepth) {
    eng::GameObject* owner = Body({1.f, 2.f, 5.f});
    eng::GameObject* body = Body({});
    auto* turret = body->AddComponent<csStrikermoveTurret>();
    turret->InitMove(owner, Row("TURRET", 3.f));
    // 1 + 3 on x, with the owner's depth of 5 replaced by 0.
    EXPECT_TRUE(Near(body->transform()->position(), {4.f, 2.f, 0.f}));
    owner->transform()->SetPosition({10.f, 10.f, 0.f});
    step.Step(3);
    EXPECT_TRUE(Near(body->transform()->position(), {4.f, 2.f, 0.f}));  // it does not follow
    // Reads the owner's present position again: 10 + 3 = 13.
    turret->InitPosition();
    EXPECT_TRUE(Near(body->transform()->position(), {13.f, 10.f, 0.f}));
}

TEST_F(StrikermoveTest, TurretWithoutRecordStaysPut) {
    eng::GameObject* body = Body({7.f, 0.f, 0.f});
    // The owner is valid here, so it is the missing record alone that stops the placement.
    body->AddComponent<csStrikermoveTurret>()->InitMove(Body({}), nullptr);
    EXPECT_TRUE(Near(body->transform()->position(), {7.f, 0.f, 0.f}));
}

// ---- dangle ----

TEST_F(StrikermoveTest, DangleStartsBehindAndWithSpeedZeroKeepsExactlyDistOnTheLine) {
    eng::GameObject* owner = Body({10.f, 0.f, 1.f});
    eng::GameObject* body = Body({});
    body->AddComponent<csStrikermoveDangle>()->InitMove(owner, Row("DANGLE", 4.f));
    // 10 - 4 on x; unlike the turret and free movers, this one takes over the owner's depth.
    EXPECT_TRUE(Near(body->transform()->position(), {6.f, 0.f, 1.f}));
    owner->transform()->SetPosition({6.f, 10.f, 1.f});
    step.Step(2);
    // The owner is now 10 units above the striker, and stopping 4 short of it gives y = 6.
    EXPECT_TRUE(Near(body->transform()->position(), {6.f, 6.f, 1.f}));
    owner->transform()->SetPosition({6.f, 8.f, 1.f});  // closer than DIST: pushed out to DIST again
    step.Step(1);
    // The line still runs upwards, from y 6 to y 8, so the striker ends 4 below the owner at y =
    // 4.
    EXPECT_TRUE(Near(body->transform()->position(), {6.f, 4.f, 1.f}));
}

TEST_F(StrikermoveTest, DanglePullGrowsWithTheDistance) {
    // SPEED 1 makes the expected step simply distance times step length. Both movers share the one
    // record, which they only read.
    auto row = Row("DANGLE", 2.f, 0.f, 1.f);
    eng::GameObject* nearOwner = Body({});
    eng::GameObject* farOwner = Body({0.f, 50.f, 0.f});
    eng::GameObject* nearBody = Body({});
    eng::GameObject* farBody = Body({});
    nearBody->AddComponent<csStrikermoveDangle>()->InitMove(nearOwner, row);
    farBody->AddComponent<csStrikermoveDangle>()->InitMove(farOwner, row);
    step.Step(1);  // the movers take their first step in the next frame
    // InitMove left the bodies at x = -2, 2 to the left of their owners, so these places lie
    // straight above them and the distances are plain differences in y.
    nearOwner->transform()->SetPosition({-2.f, 4.f, 0.f});  // 4 units away
    farOwner->transform()->SetPosition({-2.f, 58.f, 0.f});  // 8 units away
    const eng::Vector3 n0 = nearBody->transform()->position();
    const eng::Vector3 f0 = farBody->transform()->position();
    step.Step(1);
    const float nearMove = (nearBody->transform()->position() - n0).magnitude();
    const float farMove = (farBody->transform()->position() - f0).magnitude();
    // The whole distance of 4 counts, not just the part beyond DIST.
    EXPECT_NEAR(nearMove, 4.f * kStrikerStep, 1e-4f);
    EXPECT_NEAR(farMove, 8.f * kStrikerStep, 1e-4f);
}

TEST_F(StrikermoveTest, DanglePullIsAppliedInTheStrikersFrame) {
    eng::GameObject* owner = Body({-2.f, 0.f, 0.f});
    eng::GameObject* body = Body({});
    body->AddComponent<csStrikermoveDangle>()->InitMove(owner, Row("DANGLE", 2.f, 0.f, 1.f));
    // InitMove put the body exactly DIST from its owner, which is not more than DIST, so this step
    // starts the mover without a pull.
    step.Step(1);
    body->transform()->SetPosition({});
    // Translate works in the body's own axes; the quarter turn makes that visible, since an
    // unturned body would move along +y.
    body->transform()->SetEulerAngles({0.f, 0.f, 90.f});
    owner->transform()->SetPosition({0.f, 4.f, 0.f});
    step.Step(1);
    // (0, 4) in the striker's own axes is (-4, 0) in the world.
    EXPECT_TRUE(Near(body->transform()->position(), {-4.f * kStrikerStep, 0.f, 0.f}));
}

TEST_F(StrikermoveTest, DangleWithinDistOrWithDepthOnlyIsLeftAlone) {
    eng::GameObject* owner = Body({});
    eng::GameObject* body = Body({});
    body->AddComponent<csStrikermoveDangle>()->InitMove(owner, Row("DANGLE", 3.f, 0.f, 1.f));
    step.Step(1);
    // 2 away in the plane is within DIST 3, while the depth of 10 alone would exceed it. The
    // non-zero SPEED matters, because the other branch moves the striker whatever the distance.
    body->transform()->SetPosition({2.f, 0.f, 10.f});
    step.Step(2);
    EXPECT_TRUE(Near(body->transform()->position(), {2.f, 0.f, 10.f}));
}

// ---- free ----

TEST_F(StrikermoveTest, FreeStartsAtItsAngleAndIsKeptWithinDist) {
    eng::GameObject* owner = Body({1.f, 1.f, 3.f});
    eng::GameObject* body = Body({});
    body->AddComponent<csStrikermoveFree>()->InitMove(owner, Row("FREE", 5.f, 90.f));
    // 1 + 5 on y, and z is 0 although the owner stands at depth 3.
    EXPECT_TRUE(Near(body->transform()->position(), {1.f, 6.f, 0.f}));
    body->transform()->SetPosition({1.f, 4.f, 0.f});  // inside: free
    step.Step(2);
    EXPECT_TRUE(Near(body->transform()->position(), {1.f, 4.f, 0.f}));
    // Given the owner's depth, so the line between them lies in the plane: 10 away is cut to 5,
    // which gives x = 6.
    body->transform()->SetPosition({11.f, 1.f, 3.f});
    step.Step(1);
    EXPECT_TRUE(Near(body->transform()->position(), {6.f, 1.f, 3.f}));
    body->transform()->SetPosition({5.f, 1.f, 20.f});  // 4 away in the plane: depth does not count
    step.Step(1);
    EXPECT_TRUE(Near(body->transform()->position(), {5.f, 1.f, 20.f}));
}

// ---- satellite ----

TEST_F(StrikermoveTest, SatelliteCirclesItsPivotWithoutSpinningWhileAWaveRuns) {
    csHero* owner = Owner({1.f, 0.f, 0.f});
    eng::GameObject* body = Body({});
    auto* sat = body->AddComponent<csStrikermoveSatellite>();
    // The pivot stands 2 above the owner and the striker 3 to the right of the pivot: (1 + 3, 2) =
    // (4, 2).
    sat->InitMove(owner->gameObject(), Row("SATELLITE", 2.f, 90.f, 32.f, 3.f));  // 1 degree a step
    eng::GameObject* pivot = sat->m_objPivot.get();
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot->name(), "satellite");
    EXPECT_EQ(pivot->parent(), owner->gameObject());
    EXPECT_TRUE(Near(pivot->transform()->localPosition(), {0.f, 2.f, 0.f}));
    EXPECT_EQ(body->transform()->parent(), pivot->transform());
    EXPECT_TRUE(Near(body->transform()->position(), {4.f, 2.f, 0.f}));
    ASSERT_EQ(owner->m_hashOutobjects.size(), 1u);
    EXPECT_EQ(owner->m_hashOutobjects[0].first.get(), pivot);
    // The pivot is paired with the owner's transform here, whereas the point mover pairs its HUD
    // anchor with the point.
    EXPECT_EQ(owner->m_hashOutobjects[0].second.get(), owner->transform());

    step.Step(91);  // the first frame starts the mover; then 90 steps of 1 degree
    // After 90 degrees the offset (3, 0) from the pivot at (1, 2) has become (0, 3). The wider eps
    // allows for rounding over 90 rotations.
    EXPECT_TRUE(Near(body->transform()->position(), {1.f, 5.f, 0.f}, 1e-3f));
    // The pivot has turned by 90 degrees, so 0 here shows that the striker's rotation was put
    // back.
    EXPECT_NEAR(body->transform()->eulerAngles().z, 0.f, 1e-3f);

    // With the wave over, FixedUpdate returns early and the striker must stay where the circling
    // left it.
    battle->m_bWaving = false;
    step.Step(10);
    EXPECT_TRUE(Near(body->transform()->position(), {1.f, 5.f, 0.f}, 1e-3f));
}

TEST_F(StrikermoveTest, SatelliteTakesItsPivotAlongWhenDestroyed) {
    csHero* owner = Owner({});
    eng::GameObject* body = Body({});
    auto* sat = body->AddComponent<csStrikermoveSatellite>();
    sat->InitMove(owner->gameObject(), Row("SATELLITE", 2.f, 0.f, 10.f, 1.f));
    // Kept apart from the mover, which is destroyed below, to see that the pivot goes too.
    eng::Ref<eng::GameObject> pivot = sat->m_objPivot;
    owner->m_hashOutobjects.emplace_back(owner->gameObject(), owner->transform());  // someone else's entry
    eng::Destroy(body);
    step.Step(1);
    EXPECT_FALSE(pivot);
    // DropPivot erases by pivot, so the foreign entry has to survive.
    ASSERT_EQ(owner->m_hashOutobjects.size(), 1u);
    EXPECT_EQ(owner->m_hashOutobjects[0].first.get(), owner->gameObject());
}

TEST_F(StrikermoveTest, SatelliteSetUpTwiceKeepsOnePivot) {
    csHero* owner = Owner({});
    eng::GameObject* body = Body({});
    auto* sat = body->AddComponent<csStrikermoveSatellite>();
    sat->InitMove(owner->gameObject(), Row("SATELLITE", 2.f, 0.f, 10.f, 1.f));
    eng::Ref<eng::GameObject> first = sat->m_objPivot;
    // The first pivot is dropped with the body detached from it, so the body lives on to be hung
    // on the second.
    sat->InitMove(owner->gameObject(), Row("SATELLITE", 4.f, 0.f, 10.f, 1.f));
    step.Step(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(owner->m_hashOutobjects.size(), 1u);
    // 4 for the new pivot plus a RADIUS of 1. The single step only starts the mover, so no turn
    // has been added.
    EXPECT_TRUE(Near(body->transform()->position(), {5.f, 0.f, 0.f}));
}

}  // namespace
