/*
 * Checks transforms, rotations and vector helpers against values worked out by hand, and the kept
 * world values against a freshly built copy of the same chain. Most hierarchy cases read a world
 * value, change something above it and read again, so a kept value that was not dropped shows up
 * as a mismatch. The objects are made through GameObject and changed through their transforms, so
 * reparenting and component replacement are exercised as well.
 */
#include "engine/core/Transform.h"

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "testkit/EngineTest.h"

namespace {

using eng::GameObject;
using eng::Quaternion;
using eng::Vector2;
using eng::Vector3;

using TransformTest = testkit::EngineTest;

// Compares by component with a tolerance of 1e-4, since sines and cosines in floats do not land
// exactly on 0 or 1; `what` names the step that failed.
void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST_F(TransformTest, WorldValuesThroughRotatedMirroredParents) {
    GameObject* p = GameObject::Create("P");
    GameObject* c = GameObject::Create("C", p);
    p->transform()->SetLocalPosition({10, 0, 0});
    p->transform()->SetLocalEulerAngles({0, 0, 90});
    c->transform()->SetLocalPosition({1, 0, 0});
    // The child's x axis points along world y after the quarter turn, so the offset (1, 0) becomes
    // (0, 1) and is added to (10, 0). The read also keeps the value, which the parent's later
    // changes must drop.
    ExpectNear(c->transform()->position(), {10, 1, 0}, "rotated parent");
    ExpectNear(c->transform()->up(), {-1, 0, 0}, "up turns with the parent");
    EXPECT_NEAR(c->transform()->eulerAngles().z, 90.f, 1e-3f);

    p->transform()->SetLocalEulerAngles({0, 0, 0});
    p->transform()->SetLocalScale({-2, 1, 1});  // mirrored
    // 10 + (-2 * 1) = 8.
    ExpectNear(c->transform()->position(), {8, 0, 0}, "mirrored parent");
    c->transform()->SetPosition({4, 3, 0});
    // x is (4 - 10) / -2 = 3; y is not mirrored and stays 3.
    ExpectNear(c->transform()->localPosition(), {3, 3, 0}, "inverse through the mirror");
}

TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeAbove) {
    // Each change is made after the child's world values were read (and so
    // kept); the next read must see it, as a fresh twin chain computes it.
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a);
    GameObject* c = GameObject::Create("C", b);
    GameObject* d = GameObject::Create("D");
    c->transform()->SetLocalPosition({1, 0, 0});
    // Copies only local values from the original, so building the twin neither fills nor depends
    // on the original's kept world values.
    const auto fresh = [](const GameObject* leaf) {
        // The same chain rebuilt, so nothing of it was read before.
        std::vector<const eng::Transform*> chain;
        // Collected from leaf to root, then walked in reverse below, because a twin needs its
        // parent to exist before it is created.
        for (const GameObject* g = leaf; g; g = g->parent()) chain.push_back(g->transform());
        GameObject* top = nullptr;
        GameObject* at = nullptr;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            // `at` is null on the first pass, which makes that twin a root; at the end it is the
            // twin of the leaf.
            at = GameObject::Create("twin", at);
            if (!top) top = at;
            at->transform()->SetLocalPosition((*it)->localPosition());
            at->transform()->SetLocalRotation((*it)->localRotation());
            at->transform()->SetLocalScale((*it)->localScale());
        }
        // Both results are copied out before the twins are destroyed.
        const Vector3 p = at->transform()->position();
        const Quaternion q = at->transform()->rotation();
        eng::DestroyImmediate(top);
        return std::pair{p, q};
    };
    // The entries run in order on the same objects and build on each other: the step back under
    // the middle needs the earlier move to the other root. Inserting or reordering entries changes
    // what the later ones test.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"root moves",
         [&] {
             a->transform()->SetLocalPosition({5, 2, 0});
         }},
        {"middle turns",
         [&] {
             b->transform()->SetLocalEulerAngles({0, 0, 30});
         }},
        {"root scales",
         [&] {
             a->transform()->SetLocalScale({2, -1, 1});
         }},
        {"middle set in world space",
         [&] {
             b->transform()->SetPosition({-3, 4, 0});
         }},
        {"root rotated in world space", [&] { a->transform()->Rotate(0, 0, 45, eng::Space::World); }},
        {"middle translated", [&] { b->transform()->Translate(1, 1, 0); }},
        {"leaf under another root", [&] { c->SetParent(d, false); }},
        {"that root turns",
         [&] {
             d->transform()->SetLocalEulerAngles({0, 0, 90});
         }},
        {"back under the middle, world kept", [&] { c->SetParent(b, true); }},
        {"middle becomes a screen object",
         [&] {
             // The transform is looked up again after the component is added, so the step does not
             // rely on an earlier pointer.
             b->AddComponent<eng::RectTransform>();
             b->transform()->SetLocalPosition({7, 7, 0});
         }},
    };
    for (const auto& [what, change] : changes) {
        (void)c->transform()->position();
        (void)c->transform()->rotation();
        // Must come after the two reads above; without them nothing would be kept and the check
        // would pass even if no value were dropped.
        change();
        const auto [p, q] = fresh(c);
        ExpectNear(c->transform()->position(), p, what);
        const Quaternion got = c->transform()->rotation();
        // The chain turns about z only, so x and y stay 0 and z and w describe the whole rotation.
        EXPECT_NEAR(got.z, q.z, 1e-5f) << what;
        EXPECT_NEAR(got.w, q.w, 1e-5f) << what;
    }
}

TEST_F(TransformTest, SetParentKeepWorldOrLocal) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    b->transform()->SetLocalPosition({5, 5, 0});
    b->transform()->SetLocalEulerAngles({0, 0, 90});
    b->transform()->SetLocalScale({2, 2, 1});
    a->transform()->SetLocalPosition({7, 5, 0});

    a->SetParent(b, true);
    ExpectNear(a->transform()->position(), {7, 5, 0}, "world position kept");
    // The world offset from b is (2, 0). Undoing the 90 degree turn gives (0, -2), and dividing by
    // the scale 2 gives (0, -1).
    ExpectNear(a->transform()->localPosition(), {0, -1, 0}, "local position recomputed");
    // The local scale has to become 0.5 in x and y to cancel the parent's 2.
    ExpectNear(a->transform()->lossyScale(), {1, 1, 1}, "world scale kept");
    EXPECT_NEAR(a->transform()->eulerAngles().z, 0.f, 1e-3f);

    GameObject* c = GameObject::Create("C");
    c->transform()->SetLocalPosition({1, 0, 0});
    c->transform()->SetParent(b->transform(), false);
    ExpectNear(c->transform()->localPosition(), {1, 0, 0}, "local kept");
    // The local (1, 0) is scaled to (2, 0), turned to (0, 2) and added to (5, 5).
    ExpectNear(c->transform()->position(), {5, 7, 0}, "moved with the parent");
    EXPECT_EQ(b->GetChild(1), c);

    // A parent cannot go under its own child.
    b->SetParent(c);
    // The call is refused and leaves b as a root; accepting it would close a loop that the walks
    // up the parent chain could not leave.
    EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(TransformTest, TranslateAndRotateInSelfAndWorldSpace) {
    GameObject* g = GameObject::Create("G");
    auto* t = g->transform();
    t->Rotate(0, 0, 90);
    t->Translate(1, 0);  // self: along the turned x axis
    ExpectNear(t->position(), {0, 1, 0}, "self translate");
    t->Translate(Vector3{1, 0, 0}, eng::Space::World);
    ExpectNear(t->position(), {1, 1, 0}, "world translate");
    // 90 - 450 = -360, a full turn, which has to read as 0 and not as 360.
    t->Rotate({0, 0, -450});
    EXPECT_NEAR(t->localEulerAngles().z, 0.f, 1e-3f);
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        float in, out;
    };
    // Covers negative input, exactly one turn and more than one turn: 540 - 360 = 180, and -1 +
    // 360 = 359.
    for (const Case& c :
         {Case{0, 0}, Case{-90, 270}, Case{45, 45}, Case{360, 0}, Case{540, 180}, Case{-1, 359}}) {
        EXPECT_NEAR(Quaternion::Euler(0, 0, c.in).eulerAngles().z, c.out, 1e-3f) << c.in;
    }
    // The x angle stays well inside 90 degrees, where the three angles can be recovered uniquely.
    const Vector3 e = Quaternion::Euler(10, 20, 30).eulerAngles();
    ExpectNear(e, {10, 20, 30}, "three axes round-trip");
}

TEST_F(TransformTest, FromToRotationTurnsOneDirectionOntoAnother) {
    struct Case {
        Vector3 from, to;
    };
    // A quarter turn, a half turn, no turn, a general pair and a half turn between vectors of
    // unequal length.
    for (const Case& c : {Case{{0, 1, 0}, {1, 0, 0}}, Case{{1, 0, 0}, {-1, 0, 0}}, Case{{0, 1, 0}, {0, 1, 0}},
                          Case{{1, 1, 0}, {-3, 2, 0}}, Case{{0, 2, 0}, {0, -5, 0}}}) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        // A rotation keeps length, so both sides are compared as unit vectors.
        ExpectNear(q * c.from.normalized(), c.to.normalized(), "from-to");
    }
    // Half turns of in-plane directions stay in the plane (turn about z).
    const Quaternion half = Quaternion::FromToRotation({1, 0, 0}, {-1, 0, 0});
    // A half turn about y would also take x onto -x, but its z angle would read as 0.
    EXPECT_NEAR(half.eulerAngles().z, 180.f, 1e-3f);
}

TEST_F(TransformTest, VectorHelpers) {
    EXPECT_FLOAT_EQ(Vector2::Distance({0, 0}, {3, 4}), 5.f);
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).magnitude(), 5.f);
    // A zero vector has no direction and must stay zero instead of turning into NaN.
    EXPECT_EQ(Vector3(0, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector2::Lerp({0, 0}, {10, 20}, 0.25f), Vector2(2.5f, 5.f));
    // t = 2 is clamped to 1, so the result stops at the end point.
    EXPECT_EQ(Vector2::Lerp({0, 0}, {10, 20}, 2.f), Vector2(10, 20));
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, -1}), -90.f, 1e-4f);
    // 10 - 350 = -340, which is the same turn as +20 across the 0 mark.
    EXPECT_NEAR(eng::Mathf::DeltaAngle(350, 10), 20.f, 1e-4f);
}

TEST_F(TransformTest, RectTransformAnchoredPositionAgainstTheParentRect) {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    auto* cr = canvas->rectTransform();
    // The canvas has no parent, so its rect is exactly its size delta, centred on the pivot: x
    // from -400 to 400, y from -300 to 300.
    cr->SetSizeDelta({800, 600});
    GameObject* panel = GameObject::CreateUI("Panel", canvas);
    auto* r = panel->rectTransform();
    // Stretched over the parent with a 20 px margin each side.
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
    r->SetSizeDelta({-40, -40});
    EXPECT_FLOAT_EQ(r->rect().width, 760.f);
    EXPECT_FLOAT_EQ(r->rect().height, 560.f);
    // Anchored to the top-left corner.
    GameObject* icon = GameObject::CreateUI("Icon", canvas);
    auto* ir = icon->rectTransform();
    ir->SetAnchorMin({0, 1});
    ir->SetAnchorMax({0, 1});
    // Has to follow the anchors: the setter converts to a local position with the anchors in force
    // at that moment.
    ir->SetAnchoredPosition({50, -50});
    // The reference point is (-400, 300), and adding (50, -50) gives (-350, 250).
    ExpectNear(ir->localPosition(), {-350, 250, 0}, "top-left anchor");
    EXPECT_EQ(ir->anchoredPosition(), Vector2(50, -50));
}

}  // namespace
