#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerPass.h"
#include "engine/util/Random.h"
#include "testkit/EngineTest.h"

namespace {

using eng::BoxCollider2D;
using eng::CircleCollider2D;
using eng::Collider2D;
using eng::GameObject;
using eng::Physics2D;
using eng::Rigidbody2D;

std::vector<std::string>* g_triggerLog = nullptr;

// Logs "object>other+" for an enter and "object>other-" for an exit, then runs
// the test's reaction.
class TriggerRecorder : public eng::Component {
public:
    std::function<void(Collider2D*, bool)> react;
    void OnTriggerEnter2D(Collider2D* other) override { Note(other, true); }
    void OnTriggerExit2D(Collider2D* other) override { Note(other, false); }

private:
    void Note(Collider2D* other, bool enter) {
        if (g_triggerLog)
            g_triggerLog->push_back(gameObject()->name() + ">" + other->gameObject()->name() +
                                    (enter ? "+" : "-"));
        if (react) react(other, enter);
    }
};

class Physics2DTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_triggerLog = &log;
    }
    void TearDown() override {
        EngineTest::TearDown();
        g_triggerLog = nullptr;
    }
    // One frame of exactly one fixed step.
    void Step(int n = 1) { fixed.Step(n); }

    GameObject* Circle(const std::string& name, eng::Vector2 at, float r, bool trigger = true,
                       GameObject* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        g->transform()->SetLocalPosition({at.x, at.y, 0.f});
        auto* c = g->AddComponent<CircleCollider2D>();
        c->SetRadius(r);
        c->SetIsTrigger(trigger);
        g->AddComponent<TriggerRecorder>();
        return g;
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    testkit::Stepper fixed{0.02f};
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(Physics2DTest, EnterAndExitFollowAMovingTurningChild) {
    // A body turns an arm whose box reaches from the pivot out to x = 2.
    GameObject* body = GameObject::Create("Body");
    body->AddComponent<Rigidbody2D>();
    body->AddComponent<TriggerRecorder>();
    GameObject* arm = GameObject::Create("Arm", body);
    arm->transform()->SetLocalPosition({0.5f, 0.f, 0.f});
    auto* box = arm->AddComponent<BoxCollider2D>();
    box->SetSize({1.f, 0.2f});
    box->SetOffset({0.75f, 0.f});
    box->SetIsTrigger(true);
    arm->AddComponent<TriggerRecorder>();
    Circle("Target", {0.f, 1.5f}, 0.2f, false);

    Step();
    EXPECT_EQ(Take(), Log{});
    body->transform()->SetLocalEulerAngles({0.f, 0.f, 90.f});
    Step();
    // The arm's own object first, then its body's; then the other side.
    EXPECT_EQ(Take(), (Log{"Arm>Target+", "Body>Target+", "Target>Arm+"}));
    Step();
    EXPECT_EQ(Take(), Log{});
    // The arm itself turns away; the body stays.
    arm->transform()->SetLocalEulerAngles({0.f, 0.f, -90.f});
    Step();
    EXPECT_EQ(Take(), (Log{"Arm>Target-", "Body>Target-", "Target>Arm-"}));
    // Scaling the arm up brings it back.
    arm->transform()->SetLocalEulerAngles({0.f, 0.f, 0.f});
    body->transform()->SetLocalEulerAngles({0.f, 0.f, 0.f});
    Circle("Far", {3.1f, 0.f}, 0.2f, false);
    Step();
    EXPECT_EQ(Take(), Log{});
    arm->transform()->SetLocalScale({2.f, 1.f, 1.f});
    Step();
    EXPECT_EQ(Take(), (Log{"Arm>Far+", "Body>Far+", "Far>Arm+"}));
}

TEST_F(Physics2DTest, BoxAgainstCircleShapes) {
    struct Case {
        const char* name;
        eng::Vector2 boxAt, boxSize, boxOffset;
        float turn;
        eng::Vector3 scale;
        eng::Vector2 circleAt;
        float radius;
        bool overlaps;
    };
    const std::vector<Case> cases = {
        {"edge apart", {0, 0}, {2, 2}, {0, 0}, 0, {1, 1, 1}, {1.6f, 0}, 0.5f, false},
        {"edge touching inside", {0, 0}, {2, 2}, {0, 0}, 0, {1, 1, 1}, {1.4f, 0}, 0.5f, true},
        {"corner gap", {0, 0}, {2, 2}, {0, 0}, 0, {1, 1, 1}, {1.4f, 1.4f}, 0.5f, false},
        {"edge short of it", {0, 0}, {2, 2}, {0, 0}, 0, {1, 1, 1}, {1.7f, 0}, 0.5f, false},
        {"corner turned into it", {0, 0}, {2, 2}, {0, 0}, 45, {1, 1, 1}, {1.7f, 0}, 0.5f, true},
        {"offset reaches", {0, 0}, {1, 1}, {2, 0}, 0, {1, 1, 1}, {2.9f, 0}, 0.5f, true},
        {"offset turned away", {0, 0}, {1, 1}, {2, 0}, 180, {1, 1, 1}, {2.9f, 0}, 0.5f, false},
        {"scaled wide", {0, 0}, {1, 1}, {0, 0}, 0, {4, 1, 1}, {2.3f, 0}, 0.5f, true},
        {"mirrored offset", {0, 0}, {1, 1}, {2, 0}, 0, {-1, 1, 1}, {-2.9f, 0}, 0.5f, true},
        {"inside", {5, 5}, {4, 4}, {0, 0}, 30, {1, 1, 1}, {5, 5}, 0.1f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::ResetEngine();
        log.clear();
        GameObject* b = GameObject::Create("Box");
        b->transform()->SetLocalPosition({c.boxAt.x, c.boxAt.y, 0.f});
        b->transform()->SetLocalEulerAngles({0, 0, c.turn});
        b->transform()->SetLocalScale(c.scale);
        auto* box = b->AddComponent<BoxCollider2D>();
        box->SetSize(c.boxSize);
        box->SetOffset(c.boxOffset);
        box->SetIsTrigger(true);
        Circle("Ball", c.circleAt, c.radius, false);
        Step();
        EXPECT_EQ(Physics2D::pairCount(), c.overlaps ? 1u : 0u);
        EXPECT_EQ(Take(), c.overlaps ? Log{"Ball>Box+"} : Log{});
    }
}

TEST_F(Physics2DTest, PairsNeedATriggerAndTwoBodies) {
    GameObject* body = GameObject::Create("Body");
    body->AddComponent<Rigidbody2D>();
    Circle("A", {0, 0}, 1.f, true, body);
    Circle("B", {0.5f, 0}, 1.f, true, body);  // same body as A
    Circle("C", {0, 0.5f}, 1.f, false);
    Circle("D", {0.5f, 0.5f}, 1.f, false);  // solid with solid C: no pair
    auto* e = Circle("E", {0, 0}, 1.f, true)->GetComponent<CircleCollider2D>();
    e->gameObject()->AddComponent<BoxCollider2D>()->SetIsTrigger(true);  // same object as E's circle
    Step();
    // A-C, A-D, A-E(x2), B-C, B-D, B-E(x2), C-E(x2), D-E(x2)
    EXPECT_EQ(Physics2D::pairCount(), 12u);
}

TEST_F(Physics2DTest, OrderIsExitsThenEntersByCreationId) {
    GameObject* a = Circle("A", {0, 0}, 1.f);
    GameObject* b = Circle("B", {0.5f, 0}, 1.f);
    GameObject* c = Circle("C", {5, 0}, 1.f);
    Circle("D", {10, 0}, 1.f);
    Step();
    EXPECT_EQ(Take(), (Log{"A>B+", "B>A+"}));
    b->transform()->SetLocalPosition({20.f, 0, 0});
    c->transform()->SetLocalPosition({10.5f, 0, 0});
    a->transform()->SetLocalPosition({9.5f, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Log{"A>B-", "B>A-", "A>C+", "C>A+", "A>D+", "D>A+", "C>D+", "D>C+"}));
}

TEST_F(Physics2DTest, LeavingColliderTellsBothSidesAtOnce) {
    enum class How { DestroyObject, DestroyImmediate, Deactivate, DisableCollider, DestroyCollider };
    struct Case {
        const char* name;
        How how;
        Log atOnce;     // before the next frame runs
        Log nextFrame;  // after it
    };
    const std::vector<Case> cases = {
        {"deferred destroy", How::DestroyObject, {}, {"Keep>Gone-"}},  // at the frame's end
        {"immediate destroy", How::DestroyImmediate, {"Keep>Gone-"}, {}},
        {"deactivate", How::Deactivate, {"Keep>Gone-"}, {}},
        {"collider disabled", How::DisableCollider, {"Keep>Gone-", "Gone>Keep-"}, {}},
        {"collider destroyed", How::DestroyCollider, {}, {"Keep>Gone-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::ResetEngine();
        log.clear();
        Circle("Keep", {0, 0}, 1.f);
        GameObject* gone = Circle("Gone", {0.5f, 0}, 1.f);
        Step();
        ASSERT_EQ(Take(), (Log{"Keep>Gone+", "Gone>Keep+"}));
        auto* col = gone->GetComponent<CircleCollider2D>();
        switch (c.how) {
            case How::DestroyObject:
                eng::Destroy(gone);
                break;
            case How::DestroyImmediate:
                eng::DestroyImmediate(gone);
                break;
            case How::Deactivate:
                gone->SetActive(false);
                break;
            case How::DisableCollider:
                col->SetEnabled(false);
                break;
            case How::DestroyCollider:
                eng::Destroy(col);
                break;
        }
        EXPECT_EQ(Take(), c.atOnce);
        Step();
        EXPECT_EQ(Take(), c.nextFrame);
        EXPECT_EQ(Physics2D::pairCount(), 0u);
        Step(2);
        EXPECT_EQ(Take(), Log{});
    }
}

TEST_F(Physics2DTest, ReactivatedColliderEntersAgain) {
    Circle("A", {0, 0}, 1.f);
    GameObject* b = Circle("B", {0.5f, 0}, 1.f);
    Step();
    b->SetActive(false);
    Step();
    Take();
    b->SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Log{"A>B+", "B>A+"}));
}

TEST_F(Physics2DTest, CallbacksThatDestroyOrAddStaySafe) {
    // A's enter destroys B at once, before B has heard of A or C.
    GameObject* a = Circle("A", {0, 0}, 1.f);
    GameObject* b = Circle("B", {0.2f, 0}, 1.f);
    Circle("C", {0.4f, 0}, 1.f);
    eng::Ref<GameObject> bRef(b);
    a->GetComponent<TriggerRecorder>()->react = [&](Collider2D* other, bool enter) {
        if (enter && other->gameObject()->name() == "B") eng::DestroyImmediate(other->gameObject());
    };
    Step();
    EXPECT_FALSE(bRef);
    // A heard of B (and its exit, as B left); B-C was never told, so no exit for it.
    EXPECT_EQ(Take(), (Log{"A>B+", "A>B-", "A>C+", "C>A+"}));
    EXPECT_EQ(Physics2D::pairCount(), 1u);

    // An exit's callback destroys its own object; an enter adds a collider.
    GameObject* d = Circle("D", {0.3f, 0}, 1.f);
    d->GetComponent<TriggerRecorder>()->react = [&](Collider2D*, bool enter) {
        if (enter && d->GetComponent<BoxCollider2D>() == nullptr)
            d->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
        if (!enter) eng::DestroyImmediate(d);
    };
    Step();
    EXPECT_EQ(Take(), (Log{"A>D+", "D>A+", "C>D+", "D>C+"}));
    Step();  // the added box pairs from this step on: D has a second collider now
    EXPECT_EQ(Take(), (Log{"A>D+", "D>A+", "C>D+", "D>C+"}));
    a->transform()->SetLocalPosition({10, 0, 0});
    Step();
    // D destroys itself inside its first exit; each of its colliders then tells
    // its partners: C of both, A of the box (A already heard of the circle).
    EXPECT_EQ(Take(), (Log{"A>C-", "C>A-", "A>D-", "D>A-", "C>D-", "A>D-", "C>D-"}));
    Step();
    EXPECT_EQ(Take(), Log{});
}

TEST_F(Physics2DTest, OverlapQueriesByShapeAndTag) {
    GameObject* body = GameObject::Create("Ship");
    body->SetTag("Enemy");
    body->AddComponent<Rigidbody2D>();
    Circle("Hull", {0, 0}, 1.f, false, body);
    GameObject* w = GameObject::Create("Wall");
    w->transform()->SetLocalPosition({3, 0, 0});
    w->transform()->SetLocalEulerAngles({0, 0, 45});
    w->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    Step();
    struct Case {
        eng::Vector2 at;
        float radius;
        const char* tag;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {{0.5f, 0.5f}, 0.f, "", {"Hull"}},
        {{0.5f, 0.5f}, 0.f, "Enemy", {"Hull"}},  // by the body's tag
        {{0.5f, 0.5f}, 0.f, "Player", {}},
        {{3.f, 1.3f}, 0.f, "", {"Wall"}},  // a corner of the turned box
        {{2.f, 1.f}, 0.f, "", {}},         // inside its bounds, outside the box
        {{1.5f, 0.f}, 0.6f, "", {"Hull", "Wall"}},
        {{1.5f, 3.f}, 0.6f, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << " r" << c.radius << " " << c.tag);
        std::vector<std::string> names;
        for (Collider2D* col : Physics2D::OverlapCircleAll(c.at, c.radius, c.tag))
            names.push_back(col->gameObject()->name());
        EXPECT_EQ(names, c.names);
        Collider2D* first = c.radius == 0.f ? Physics2D::OverlapPoint(c.at, c.tag)
                                            : Physics2D::OverlapCircle(c.at, c.radius, c.tag);
        EXPECT_EQ(first ? first->gameObject()->name() : "", c.names.empty() ? "" : c.names.front());
    }
}

TEST_F(Physics2DTest, ResetLeavesNothingBehind) {
    Circle("A", {0, 0}, 1.f);
    Circle("B", {0.5f, 0}, 1.f);
    Step();
    ASSERT_EQ(Physics2D::pairCount(), 1u);
    eng::World::Reset();
    EXPECT_EQ(Physics2D::colliderCount(), 0u);
    EXPECT_EQ(Physics2D::pairCount(), 0u);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(Physics2DTest, AColliderMovedToAnotherParentTakesItsNewBody) {
    // Two colliders of one body never pair; once one moves out from under
    // the body it is a body of its own and pairs with its old sibling.
    GameObject* body = GameObject::Create("Body");
    body->AddComponent<Rigidbody2D>();
    Circle("Hull", {0, 0}, 1.f, true, body);
    GameObject* pod = Circle("Pod", {0.5f, 0}, 1.f, true, body);
    Step();
    EXPECT_EQ(Take(), Log{});
    pod->SetParent(nullptr);
    Step();
    EXPECT_EQ(Take(), (Log{"Hull>Pod+", "Pod>Hull+"}));
    // And back under it: the pair ends.
    pod->SetParent(body);
    Step();
    EXPECT_EQ(Take(), (Log{"Hull>Pod-", "Pod>Hull-"}));
}

TEST_F(Physics2DTest, AShapeGoneNanOverlapsNothingAndHidesNoPair) {
    Circle("A", {0, 0}, 1.f);
    GameObject* lost = Circle("Lost", {0.5f, 0}, 1.f);
    Circle("B", {1.f, 0}, 1.f);
    lost->transform()->SetLocalPosition({std::nanf(""), 0.f, 0.f});
    Step();
    EXPECT_EQ(Take(), (Log{"A>B+", "B>A+"}));
    EXPECT_EQ(Physics2D::pairCount(), 1u);
    std::vector<std::string> names;
    for (Collider2D* col : Physics2D::OverlapCircleAll({0.5f, 0.f}, 0.2f))
        names.push_back(col->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
}

// The pass's pair count against every pair of circles tried one by one (a pair needs a trigger
// and both colliders on); pairs too close to touching to call either way may go either way.
void ExpectBruteForcePairs(const std::vector<CircleCollider2D*>& cs, int step) {
    std::size_t sure = 0, unsure = 0;
    for (std::size_t i = 0; i < cs.size(); ++i) {
        for (std::size_t j = i + 1; j < cs.size(); ++j) {
            if (!cs[i]->isActiveAndEnabled() || !cs[j]->isActiveAndEnabled()) continue;
            if (!cs[i]->isTrigger() && !cs[j]->isTrigger()) continue;
            const eng::Vector3 a = cs[i]->transform()->position(), b = cs[j]->transform()->position();
            const float d = std::hypot(a.x - b.x, a.y - b.y), r = cs[i]->radius() + cs[j]->radius();
            if (std::fabs(d - r) < 1e-3f)
                ++unsure;
            else if (d < r)
                ++sure;
        }
    }
    ASSERT_GE(Physics2D::pairCount(), sure) << "step " << step;
    ASSERT_LE(Physics2D::pairCount(), sure + unsure) << "step " << step;
}

TEST_F(Physics2DTest, JumpsAndTogglesMatchBruteForce) {
    // Every collider jumps somewhere new each step and some switch off and on,
    // so the pass's order from the last step is no help and its entries come
    // and go in the middle.
    eng::RandomSource rng(777);
    std::vector<CircleCollider2D*> cs;
    for (int i = 0; i < 300; ++i) {
        GameObject* g = GameObject::Create("c" + std::to_string(i));
        auto* c = g->AddComponent<CircleCollider2D>();
        c->SetRadius(rng.Range(0.2f, 1.2f));
        c->SetIsTrigger(rng.Range(0, 2) == 0);
        cs.push_back(c);
    }
    for (int step = 0; step < 30; ++step) {
        for (CircleCollider2D* c : cs) {
            c->transform()->SetLocalPosition({rng.Range(-15.f, 15.f), rng.Range(-15.f, 15.f), 0.f});
            if (rng.Range(0, 10) == 0) c->gameObject()->SetActive(!c->gameObject()->activeSelf());
        }
        Step();
        ASSERT_NO_FATAL_FAILURE(ExpectBruteForcePairs(cs, step));
    }
}

// A 4 by 2 trigger box turned under a parent turned and scaled: a turned rectangle, or a
// parallelogram under a parent scaled unevenly.
struct Ring {
    eng::Vector2 at;
    float parentTurn, childTurn;
    eng::Vector3 parentScale;
};

BoxCollider2D* RingedBox(const Ring& ring) {
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetLocalPosition({ring.at.x, ring.at.y, 0});
    holder->transform()->SetLocalEulerAngles({0, 0, ring.parentTurn});
    holder->transform()->SetLocalScale(ring.parentScale);
    GameObject* b = GameObject::Create("Box", holder);
    b->transform()->SetLocalEulerAngles({0, 0, ring.childTurn});
    auto* box = b->AddComponent<BoxCollider2D>();
    box->SetSize({4, 2});
    box->SetIsTrigger(true);
    return box;
}

TEST_F(Physics2DTest, CirclesAroundTurnedAndShearedBoxesMatchTheGeometry) {
    // A turned rectangle, and a box turned under a parent scaled unevenly (a
    // parallelogram), each ringed by circles at every distance from its edges
    // and corners. Each circle is the only one of its kind near its box.
    eng::RandomSource rng(4242);
    for (const Ring& ring : {Ring{{0, 0}, 30, 0, {1, 1, 1}}, Ring{{40, 0}, 0, 30, {2, 1, 1}}}) {
        testkit::ResetEngine();
        BoxCollider2D* box = RingedBox(ring);
        std::vector<CircleCollider2D*> cs;
        for (int i = 0; i < 200; ++i) {
            GameObject* g = GameObject::Create("c");
            auto* c = g->AddComponent<CircleCollider2D>();
            c->SetRadius(rng.Range(0.05f, 1.f));
            cs.push_back(c);
        }
        for (int step = 0; step < 10; ++step) {
            for (CircleCollider2D* c : cs)
                c->transform()->SetLocalPosition(
                    {ring.at.x + rng.Range(-6.f, 6.f), ring.at.y + rng.Range(-6.f, 6.f), 0});
            Step();
            const eng::Shape2D s = box->WorldShape();
            std::size_t sure = 0, unsure = 0;
            for (CircleCollider2D* c : cs) {
                const eng::Vector2 p(c->transform()->position());
                // Distance to the quad: 0 inside, else to the nearest edge segment.
                bool inside = true;
                float dist = 1e9f;
                for (int i = 0; i < 4; ++i) {
                    const eng::Vector2 a = s.corners[i], e = s.corners[(i + 1) % 4] - a;
                    if (e.x * (p.y - a.y) - e.y * (p.x - a.x) < 0.f) inside = false;
                    const float t =
                        std::clamp(eng::Vector2::Dot(p - a, e) / eng::Vector2::Dot(e, e), 0.f, 1.f);
                    dist = std::min(dist, (p - (a + e * t)).magnitude());
                }
                if (inside) dist = 0.f;
                if (std::fabs(dist - c->radius()) < 1e-3f)
                    ++unsure;
                else if (dist < c->radius())
                    ++sure;
            }
            ASSERT_GE(Physics2D::pairCount(), sure) << "step " << step;
            ASSERT_LE(Physics2D::pairCount(), sure + unsure) << "step " << step;
        }
    }
}

// How far apart two convex quads are along the best of their edges' normals (counter-clockwise
// corners): above 0 apart, below 0 overlapping by that much at least. Edges of no length part
// nothing.
double QuadSeparation(const eng::Shape2D& p, const eng::Shape2D& q) {
    double most = -1e30;
    for (int i = 0; i < 4; ++i) {
        const double ex = double(p.corners[(i + 1) % 4].x) - p.corners[i].x;
        const double ey = double(p.corners[(i + 1) % 4].y) - p.corners[i].y;
        const double len = std::sqrt(ex * ex + ey * ey);
        if (len < 1e-9) continue;
        double least = 1e30;
        for (const eng::Vector2& v : q.corners)
            least = std::min(least, (ey * (v.x - p.corners[i].x) - ex * (v.y - p.corners[i].y)) / len);
        most = std::max(most, least);
    }
    return most;
}

TEST_F(Physics2DTest, BoxesAroundTurnedAndShearedBoxesMatchTheGeometry) {
    // A turned rectangle and a parallelogram (a box turned under a parent scaled unevenly), each
    // ringed by boxes of every size and turn, some of them flat (a side of no length), at every
    // distance. The ring's boxes are no triggers: each pairs with the middle one alone.
    eng::RandomSource rng(9191);
    for (const Ring& ring : {Ring{{0, 0}, 30, 0, {1, 1, 1}}, Ring{{40, -25}, 0, 30, {2, 1, 1}}}) {
        testkit::ResetEngine();
        BoxCollider2D* box = RingedBox(ring);
        std::vector<BoxCollider2D*> others;
        for (int i = 0; i < 200; ++i) {
            auto* c = GameObject::Create("b")->AddComponent<BoxCollider2D>();
            const bool flat = i % 10 == 0;
            c->SetSize({rng.Range(0.05f, 2.f), flat ? 0.f : rng.Range(0.05f, 2.f)});
            others.push_back(c);
        }
        for (int step = 0; step < 10; ++step) {
            for (BoxCollider2D* c : others) {
                c->transform()->SetLocalPosition(
                    {ring.at.x + rng.Range(-6.f, 6.f), ring.at.y + rng.Range(-6.f, 6.f), 0});
                c->transform()->SetLocalEulerAngles({0, 0, rng.Range(0.f, 360.f)});
            }
            Step();
            const eng::Shape2D s = box->WorldShape();
            std::size_t sure = 0, unsure = 0;
            for (BoxCollider2D* c : others) {
                const eng::Shape2D o = c->WorldShape();
                const double apart = std::max(QuadSeparation(s, o), QuadSeparation(o, s));
                if (std::fabs(apart) < 1e-3)
                    ++unsure;
                else if (apart < 0)
                    ++sure;
            }
            ASSERT_GT(sure, 0u) << "step " << step;
            ASSERT_GE(Physics2D::pairCount(), sure) << "step " << step;
            ASSERT_LE(Physics2D::pairCount(), sure + unsure) << "step " << step;
        }
    }
}

// A box as the colliders make one: a w by h box turned by `turn` degrees,
// under a parent stretched by `stretchX` along its x and turned by `parentTurn`.
eng::Shape2D BoxShape(eng::Vector2 at, float w, float h, float turn, float stretchX = 1.f,
                      float parentTurn = 0.f) {
    GameObject* parent = GameObject::Create("BoxParent");
    parent->transform()->SetLocalPosition({at.x, at.y, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, parentTurn});
    parent->transform()->SetLocalScale({stretchX, 1, 1});
    GameObject* g = GameObject::Create("Box", parent);
    g->transform()->SetLocalEulerAngles({0, 0, turn});
    auto* box = g->AddComponent<BoxCollider2D>();
    box->SetSize({w, h});
    const eng::Shape2D s = box->WorldShape();
    eng::DestroyImmediate(parent);
    return s;
}

TEST_F(Physics2DTest, BoxPairsAgreeWithTheGeneralTest) {
    using eng::detail::TriggerPass;
    // Two 2 by 2 boxes side by side along x, 2 + gap apart, the second turned:
    // each close to the line between apart and overlapping, on both sides of it.
    struct Case {
        const char* what;
        eng::Shape2D a, b;
        int expect;  // 1 overlap, 0 apart, -1 too close to say: only the agreement is checked
    };
    const eng::Shape2D unit = BoxShape({0, 0}, 2, 2, 0);
    const std::vector<Case> cases = {
        {"same box", unit, unit, 1},
        {"one inside the other", BoxShape({0, 0}, 8, 8, 0), BoxShape({1, 1}, 1, 1, 20), 1},
        {"far apart", unit, BoxShape({50, 50}, 2, 2, 10), 0},
        {"overlapping by 0.1", unit, BoxShape({1.9f, 0}, 2, 2, 0), 1},
        {"apart by 0.1", unit, BoxShape({2.1f, 0}, 2, 2, 0), 0},
        {"touching edges", unit, BoxShape({2, 0}, 2, 2, 0), -1},
        {"apart by 1e-5", unit, BoxShape({2.00001f, 0}, 2, 2, 0), -1},
        {"apart by 0.003", unit, BoxShape({2.003f, 0}, 2, 2, 0), 0},
        {"overlapping by 0.003", unit, BoxShape({1.997f, 0}, 2, 2, 0), 1},
        {"corner into a face", unit, BoxShape({1 + std::sqrt(2.f) - 0.01f, 0}, 2, 2, 45), 1},
        {"corner short of a face", unit, BoxShape({1 + std::sqrt(2.f) + 0.01f, 0}, 2, 2, 45), 0},
        {"corners touching", unit, BoxShape({2, 2}, 2, 2, 0), -1},
        {"corners apart diagonally", unit, BoxShape({2.01f, 2.01f}, 2, 2, 0), 0},
        // Apart along neither box's axis-aligned bounds, only along a turned side.
        {"turned boxes apart across a diagonal", BoxShape({0, 0}, 4, 1, 45),
         BoxShape({1.6f, -1.6f}, 4, 1, 45), 0},
        {"a cross: no corner inside the other", BoxShape({0, 0}, 10, 1, 0), BoxShape({0, 0}, 1, 10, 0), 1},
        {"long thin sensors crossing", BoxShape({0, 0}, 6, 16, 0), BoxShape({0, 0}, 6, 16, 45), 1},
        {"sheared boxes apart", BoxShape({0, 0}, 2, 2, 30, 3.f), BoxShape({4, 3}, 2, 2, 30, 3.f), 0},
        {"sheared boxes overlapping", BoxShape({0, 0}, 2, 2, 30, 3.f), BoxShape({2, 1}, 2, 2, 30, 3.f), 1},
        {"mirrored parent", BoxShape({0, 0}, 2, 2, 20, -2.f, 15), BoxShape({1.5f, 0}, 2, 2, 0), 1},
        {"far from the origin, apart by 0.01", BoxShape({5000, 5000}, 2, 2, 0),
         BoxShape({5002.01f, 5000}, 2, 2, 0), 0},
        {"far from the origin, overlapping", BoxShape({5000, 5000}, 2, 2, 0),
         BoxShape({5001.5f, 5000}, 2, 2, 0), 1},
        {"a box of no size", BoxShape({0, 0}, 0, 0, 0), BoxShape({0.5f, 0}, 2, 2, 0), 1},
        {"a line of no width", BoxShape({0, 0}, 0, 4, 0), BoxShape({3, 0}, 2, 2, 0), 0},
    };
    for (const Case& c : cases) {
        for (const bool swapped : {false, true}) {
            const eng::Shape2D& a = swapped ? c.b : c.a;
            const eng::Shape2D& b = swapped ? c.a : c.b;
            const bool general = TriggerPass::ShapesOverlapInBox2D(a, b);
            EXPECT_EQ(TriggerPass::ShapesOverlap(a, b), general) << c.what << (swapped ? ", swapped" : "");
            if (c.expect >= 0) {
                EXPECT_EQ(general, c.expect == 1) << c.what;
            }
        }
    }
    // Boxes of every shape and turn around one another, many near the line.
    eng::RandomSource rng(777);
    int overlaps = 0, aparts = 0;
    for (int i = 0; i < 4000; ++i) {
        const float size = rng.Range(0.1f, 8.f);
        const eng::Shape2D a = BoxShape({0, 0}, size, rng.Range(0.1f, 8.f), rng.Range(0.f, 360.f),
                                        rng.Range(0.5f, 2.f), rng.Range(0.f, 360.f));
        const float reach = rng.Range(0.f, 10.f), dir = rng.Range(0.f, 6.2831853f);
        const eng::Shape2D b = BoxShape({reach * std::cos(dir), reach * std::sin(dir)}, rng.Range(0.1f, 8.f),
                                        rng.Range(0.1f, 8.f), rng.Range(0.f, 360.f));
        const bool general = TriggerPass::ShapesOverlapInBox2D(a, b);
        ASSERT_EQ(TriggerPass::ShapesOverlap(a, b), general) << "pair " << i;
        ++(general ? overlaps : aparts);
    }
    EXPECT_GT(overlaps, 0);
    EXPECT_GT(aparts, 0);
}

TEST_F(Physics2DTest, CollidersOfOneGroupNeverPair) {
    // Two grouped sensors overlap each other and a plain circle: only the
    // circle pairs with each, and a sensor of another group still pairs.
    GameObject* a = Circle("a", {0, 0}, 1.f);
    GameObject* b = Circle("b", {0.5f, 0}, 1.f);
    GameObject* c = Circle("c", {-0.5f, 0}, 1.f);
    Circle("plain", {0, 0.5f}, 1.f);
    a->GetComponent<CircleCollider2D>()->SetPairGroup(3);
    b->GetComponent<CircleCollider2D>()->SetPairGroup(3);
    c->GetComponent<CircleCollider2D>()->SetPairGroup(4);
    Step();
    std::vector<std::string> got = Take();
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (Log{"a>c+", "a>plain+", "b>c+", "b>plain+", "c>a+", "c>b+", "c>plain+", "plain>a+",
                        "plain>b+", "plain>c+"}));
    // Put in one group later, the pair ends at the next step.
    c->GetComponent<CircleCollider2D>()->SetPairGroup(3);
    Step();
    got = Take();
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (Log{"a>c-", "b>c-", "c>a-", "c>b-"}));
}

TEST_F(Physics2DTest, ThousandCirclesMatchBruteForce) {
    eng::RandomSource rng(12345);
    std::vector<CircleCollider2D*> cs;
    std::vector<eng::Vector2> vel;
    for (int i = 0; i < 1000; ++i) {
        GameObject* g = GameObject::Create("c" + std::to_string(i));
        g->transform()->SetLocalPosition({rng.Range(-40.f, 40.f), rng.Range(-40.f, 40.f), 0.f});
        auto* c = g->AddComponent<CircleCollider2D>();
        c->SetRadius(rng.Range(0.1f, 1.5f));
        c->SetIsTrigger(rng.Range(0, 3) != 0);
        cs.push_back(c);
        vel.push_back({rng.Range(-1.f, 1.f), rng.Range(-1.f, 1.f)});
    }
    for (int step = 0; step < 40; ++step) {
        for (std::size_t i = 0; i < cs.size(); ++i) {
            eng::Transform* t = cs[i]->transform();
            t->SetLocalPosition(t->localPosition() + eng::Vector3(vel[i].x, vel[i].y, 0.f));
            if (step % 7 == 0) cs[i]->SetRadius(rng.Range(0.1f, 1.5f));
        }
        Step();
        ASSERT_NO_FATAL_FAILURE(ExpectBruteForcePairs(cs, step));
    }
}

}  // namespace
