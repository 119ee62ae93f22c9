/*
 * Exercises GameObject, Component and Ref through real frames. Recorder components append each
 * lifecycle hook they receive to the shared g_log, and many tests step the loop and compare that
 * log with an exact sequence, so a missing, extra or reordered hook fails. The fixture empties the
 * log before each test, and tests empty it again after their set-up to drop the hooks which that
 * caused. Tests that want no FixedUpdate set Time::fixedDeltaTime far longer than the time they
 * step. The remaining tests check the tree, lookups, tags and handles directly.
 */
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "testkit/EngineTest.h"

namespace {

using eng::Component;
using eng::GameObject;
using eng::Ref;

// Shared by every Recorder, so entries from different objects interleave in the order their hooks
// really ran.
std::vector<std::string> g_log;

// Logs every hook as "<tag>.<Hook>".
class Recorder : public Component {
public:
    explicit Recorder(std::string i = "r") : id(std::move(i)) {}
    std::string id;
    void Awake() override { g_log.push_back(id + ".Awake"); }
    void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
    void Start() override { g_log.push_back(id + ".Start"); }
    void FixedUpdate() override { g_log.push_back(id + ".FixedUpdate"); }
    void Update() override { g_log.push_back(id + ".Update"); }
    void LateUpdate() override { g_log.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
};

// Adds a Recorder from inside Update, once: later frames find the handle set. If that Recorder
// were destroyed, the handle would read none and the next Update would add another.
class Spawner : public Component {
public:
    Ref<Recorder> spawned;
    void Update() override {
        if (!spawned) {
            spawned = gameObject()->AddComponent<Recorder>("late");
        }
    }
};

// Hookless types for the lookup and handle tests: a Derived must also be found when Base is asked
// for.
struct Base : Component {};
struct Derived : Base {};

class ObjectTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base set-up, so nothing logged there can leak into a test's expected
        // sequence.
        g_log.clear();
    }
    Recorder* Add(GameObject* g, const std::string& id) { return g->AddComponent<Recorder>(id); }
};

TEST_F(ObjectTest, AwakeAndOnEnableRunInsideAddComponentStartWaitsForTheFrame) {
    GameObject* g = GameObject::Create("A");
    g_log.clear();
    g->AddComponent<Recorder>();
    // The id is set after AddComponent returns, as game code does its set-up.
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_log.clear();
    // Tick runs a fixed step only once the accumulated scaled time reaches this length, so one
    // short frame against a whole second owes none.
    eng::Time::fixedDeltaTime = 1.f;  // no fixed step this frame
    stepper.Step(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(ObjectTest, ComponentAddedMidFrameGetsStartBeforeItsFirstUpdateAndFixedUpdate) {
    GameObject* g = GameObject::Create("A");
    g->AddComponent<Spawner>();
    eng::Time::fixedDeltaTime = 1.f / 60.f;
    stepper.Step(1);  // Spawner adds "late" during Update
    // The Update pass comes after the start pass, so "late" has missed its chance to start and
    // gets no LateUpdate in this frame either.
    EXPECT_EQ(g_log, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    g_log.clear();
    stepper.Step(1);  // the fixed step comes before the start pass: not started yet, no FixedUpdate
    EXPECT_EQ(g_log, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
    g_log.clear();
    // Now that it has started, "late" takes part in the fixed pass, which Tick runs ahead of
    // Update.
    stepper.Step(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

TEST_F(ObjectTest, StartIsDeferredWhileInactiveAndRunsOnce) {
    GameObject* g = GameObject::Create("A");
    g->SetActive(false);
    Add(g, "x");
    // Awake does not depend on the object being active; OnEnable and Start do.
    EXPECT_EQ(g_log, (std::vector<std::string>{"x.Awake"}));
    eng::Time::fixedDeltaTime = 10.f;
    stepper.Step(2);
    EXPECT_EQ(g_log.size(), 1u);
    g->SetActive(true);
    stepper.Step(1);
    // Switching off and on between frames calls OnDisable and OnEnable at once, but the component
    // has already started, so the next frame goes straight to Update.
    g->SetActive(false);
    g->SetActive(true);
    stepper.Step(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"x.Awake", "x.OnEnable", "x.Start", "x.Update", "x.LateUpdate",
                                               "x.OnDisable", "x.OnEnable", "x.Update", "x.LateUpdate"}));
}

// A Start that shows an object whose component waits in the start queue ahead of it (the pass
// has gone by it): that component starts on the next frame, and once only.
class Shower : public Component {
public:
    // A plain pointer, so the target must still exist when Start runs.
    GameObject* target = nullptr;
    void Start() override { target->SetActive(true); }
};

TEST_F(ObjectTest, AComponentShownByAnotherStartStartsOnTheNextFrame) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    // Must be added before the Shower: the test needs "x" to come earlier in the start queue than
    // the component that shows it.
    Add(hidden, "x");
    GameObject* g = GameObject::Create("A");
    g->AddComponent<Shower>()->target = hidden;
    g_log.clear();
    eng::Time::fixedDeltaTime = 10.f;
    stepper.Step(1);
    // OnEnable comes from SetActive inside the Shower's Start. Without a Start of its own, "x"
    // gets neither Update nor LateUpdate this frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"x.OnEnable"}));
    g_log.clear();
    // Three frames give one Start and three Update and LateUpdate pairs, which shows that "x" was
    // not queued twice.
    stepper.Step(3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"x.Start", "x.Update", "x.LateUpdate", "x.Update",
                                               "x.LateUpdate", "x.Update", "x.LateUpdate"}));
}

TEST_F(ObjectTest, DestroyIsDeferredToFrameEndWithOnDisableThenOnDestroy) {
    GameObject* g = GameObject::Create("A");
    GameObject* child = GameObject::Create("B", g);
    Add(g, "p");
    Add(child, "c");
    // The child has its own handle because destroying the parent must also clear handles to
    // objects below it.
    Ref<GameObject> ref(g), childRef(child);
    g_log.clear();
    eng::Destroy(g);
    EXPECT_TRUE(ref) << "destroy waits for the end of the frame";
    EXPECT_TRUE(g_log.empty());
    eng::Time::fixedDeltaTime = 10.f;
    stepper.Step(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(ref.get(), nullptr);
    // Components still ran this frame, then were disabled and destroyed.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate",
                                               "c.LateUpdate", "p.OnDisable", "c.OnDisable", "p.OnDestroy",
                                               "c.OnDestroy"}));
    // The count covers the child too: only the parent was passed to Destroy, yet both are gone.
    EXPECT_EQ(eng::World::objectCount(), 0u);
}

TEST_F(ObjectTest, InactiveComponentGetsOnlyOnDestroy) {
    GameObject* g = GameObject::Create("A");
    auto* r = Add(g, "x");
    // Disabling logs its own OnDisable, which the clear below drops. The object stays active, so
    // the test shows that a disabled component alone is enough to skip OnDisable at destruction.
    r->SetEnabled(false);
    g_log.clear();
    eng::DestroyImmediate(g);
    EXPECT_EQ(g_log, (std::vector<std::string>{"x.OnDestroy"}));
}

TEST_F(ObjectTest, DelayedDestroyCountsScaledSeconds) {
    GameObject* g = GameObject::Create("A");
    Ref<GameObject> ref(g);
    eng::Destroy(g, 0.5f);
    testkit::Stepper s(0.1f);
    // Four frames of 0.1 make 0.4 scaled seconds, short of the 0.5 delay. The ten frames at time
    // scale 0 add nothing, and the single frame after them brings the total to 0.5.
    s.Step(4);
    EXPECT_TRUE(ref);
    eng::Time::timeScale = 0.f;
    s.Step(10);
    EXPECT_TRUE(ref) << "scaled delay does not run while time is stopped";
    eng::Time::timeScale = 1.f;
    s.Step(1);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectTest, DestroyComponentDuringUpdateStopsItsHooksAndReadsNone) {
    struct Killer : Component {
        Ref<Component> victim;
        // From the second frame on the victim reads none, so this passes nullptr, and the expected
        // log relies on that having no effect.
        void Update() override { eng::Destroy(victim.get()); }
    };
    GameObject* g = GameObject::Create("A");
    auto* killer = g->AddComponent<Killer>();
    auto* r = Add(g, "v");
    killer->victim = r;
    Ref<Recorder> ref(r);
    g_log.clear();
    eng::Time::fixedDeltaTime = 10.f;
    stepper.Step(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
    stepper.Step(1);
    // The victim still gets LateUpdate in the frame that destroys it, since removal waits for the
    // frame's end. The second frame adds nothing.
    EXPECT_EQ(g_log, (std::vector<std::string>{"v.Start", "v.Update", "v.LateUpdate", "v.OnDisable",
                                               "v.OnDestroy"}));
}

TEST_F(ObjectTest, DestroyImmediateFromAnotherObjectsOnDestroyIsSafe) {
    struct Chain : Component {
        Ref<GameObject> other;
        void OnDestroy() override { eng::DestroyImmediate(other.get()); }
    };
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a);
    // The child destroys its own parent while the parent's tree is being torn down.
    b->AddComponent<Chain>()->other = a;
    // With links both ways, each OnDestroy may name an object whose teardown has already begun.
    // The nested calls must neither recurse without end nor free anything twice.
    a->AddComponent<Chain>()->other = b;
    eng::DestroyImmediate(a);
    EXPECT_EQ(eng::World::objectCount(), 0u);
}

TEST_F(ObjectTest, SetActiveFollowsTheHierarchy) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", root);
    GameObject* leaf = GameObject::Create("Leaf", mid);
    Add(leaf, "leaf");
    g_log.clear();
    mid->SetActive(false);
    // activeSelf is the object's own switch and stays true; only the state derived from its
    // ancestors changes.
    EXPECT_TRUE(leaf->activeSelf());
    EXPECT_FALSE(leaf->activeInHierarchy());
    root->SetActive(false);
    mid->SetActive(true);  // still under an inactive root
    EXPECT_FALSE(leaf->activeInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(leaf->activeInHierarchy());
    // Four SetActive calls, but the leaf's state in the hierarchy changed only twice: off with
    // mid, on again with root. Hooks follow that state, not the calls.
    EXPECT_EQ(g_log, (std::vector<std::string>{"leaf.OnDisable", "leaf.OnEnable"}));
    // Moving under an inactive parent deactivates too.
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    leaf->SetParent(off);
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_EQ(g_log.back(), "leaf.OnDisable");
}

TEST_F(ObjectTest, ChildrenKeepOrderAndSiblingIndexMoves) {
    GameObject* p = GameObject::Create("P");
    for (const char* n : {"a", "b", "c", "d"}) GameObject::Create(n, p);
    // Joins the child names in index order, so a whole ordering compares as one short string.
    auto names = [&] {
        std::string s;
        for (int i = 0; i < p->childCount(); ++i) s += p->GetChild(i)->name();
        return s;
    };
    EXPECT_EQ(names(), "abcd");
    p->GetChild(3)->SetAsFirstSibling();
    EXPECT_EQ(names(), "dabc");
    p->GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(names(), "abcd");
    // The index counts positions after the object is taken out: "abcd" without "a" is "bcd", and
    // inserting at 2 gives "bcad".
    p->GetChild(0)->SetSiblingIndex(2);
    EXPECT_EQ(names(), "bcad");
    EXPECT_EQ(p->FindChild("a")->GetSiblingIndex(), 2);
    // 99 is clamped to the last place, 3, where "d" already stands, so the order is unchanged.
    p->GetChild(3)->SetSiblingIndex(99);
    EXPECT_EQ(names(), "bcad");
    EXPECT_EQ(p->GetChild(4), nullptr);
    EXPECT_EQ(p->GetChild(-1), nullptr);
    // Reparenting appends last.
    GameObject* q = GameObject::Create("Q");
    GameObject::Create("z", q);
    p->GetChild(0)->SetParent(q);
    // "z" holds index 0 in the new parent, so "b" lands at 1.
    EXPECT_EQ(q->GetChild(1)->name(), "b");
    EXPECT_EQ(names(), "cad");
}

TEST_F(ObjectTest, FindByChildPathAndGlobalFindOfActiveObjects) {
    GameObject* body = GameObject::Create("Body");
    GameObject* axis = GameObject::Create("Axis", body);
    GameObject* spine = GameObject::Create("Spine", axis);
    GameObject::Create("Spine", body);  // same name, other branch
    axis->SetActive(false);

    struct Case {
        const char* path;
        GameObject* want;
    };
    // Paths are relative to body and follow parent to child, so "Spine/Axis" finds nothing
    // although both names exist. Axis is inactive here, yet FindChild still goes through it.
    for (const Case& c : {Case{"Axis", axis}, Case{"Axis/Spine", spine}, Case{"Axis/Nope", nullptr},
                          Case{"", nullptr}, Case{"Spine/Axis", nullptr}, Case{"Axis/", nullptr}}) {
        EXPECT_EQ(body->FindChild(c.path), c.want) << c.path;
        EXPECT_EQ(body->transform()->Find(c.path), c.want ? c.want->transform() : nullptr) << c.path;
    }
    // The global find skips inactive objects: the inactive branch's Spine is not found.
    EXPECT_EQ(GameObject::Find("Spine"), body->GetChild(1));
    EXPECT_EQ(GameObject::Find("Axis"), nullptr);
    EXPECT_EQ(GameObject::Find("Body/Spine"), body->GetChild(1));
    EXPECT_EQ(GameObject::Find("Body/Axis/Spine"), nullptr);
    axis->SetActive(true);
    // The spine was never switched off itself, so activating its parent is enough for the search
    // to reach it.
    EXPECT_EQ(GameObject::Find("Body/Axis/Spine"), spine);
    EXPECT_EQ(GameObject::Find("Missing"), nullptr);
}

TEST_F(ObjectTest, TagsCompareByTextAndByInternedId) {
    GameObject* g = GameObject::Create("Ship");
    const eng::Tag untagged, enemy("ENEMY"), hero("HERO");
    EXPECT_EQ(untagged.text(), "Untagged");
    EXPECT_TRUE(g->CompareTag(untagged));
    EXPECT_TRUE(g->CompareTag("Untagged"));
    g->SetTag("ENEMY");
    EXPECT_EQ(g->tagId(), enemy);
    // The text is joined at run time, so the match must come from its characters, not from sharing
    // a literal's address.
    EXPECT_EQ(eng::Tag(std::string("EN") + "EMY"), enemy);  // one text, one id
    EXPECT_FALSE(enemy == hero);
    EXPECT_TRUE(g->CompareTag(enemy));
    EXPECT_FALSE(g->CompareTag(hero));
    EXPECT_FALSE(g->CompareTag(untagged));
    auto* c = g->AddComponent<eng::Component>();
    EXPECT_TRUE(c->CompareTag(enemy));
    // A tag first met in SetTag gets its id there; a later Tag of that text finds it.
    g->SetTag("Boss Wave 3");
    EXPECT_TRUE(g->CompareTag(eng::Tag("Boss Wave 3")));
    EXPECT_EQ(g->tagId().text(), "Boss Wave 3");
}

TEST_F(ObjectTest, ComponentLookupsByBaseTypeAndThroughTheTree) {
    GameObject* root = GameObject::Create("R");
    GameObject* child = GameObject::Create("C", root);
    GameObject* grand = GameObject::Create("G", child);
    auto* d = grand->AddComponent<Derived>();
    auto* b = root->AddComponent<Base>();
    EXPECT_EQ(grand->GetComponent<Base>(), d);
    EXPECT_EQ(grand->GetComponent<Derived>(), d);
    EXPECT_EQ(root->GetComponent<Derived>(), nullptr);
    // The search starts at the object itself, so grand finds its own component and never climbs to
    // the root's. The child has none and takes the root's.
    EXPECT_EQ(grand->GetComponentInParent<Base>(), d);
    EXPECT_EQ(child->GetComponentInParent<Base>(), b);
    EXPECT_EQ(child->GetComponentInChildren<Derived>(), d);
    EXPECT_EQ(root->GetComponentsInChildren<Base>().size(), 2u);
    // The transform is held in the component list, so the ordinary lookup finds it.
    EXPECT_EQ(grand->GetComponent<eng::Transform>(), grand->transform());
    child->SetActive(false);
    // An inactive object hides its whole branch from the search, even though grand's own switch is
    // still on.
    EXPECT_EQ(root->GetComponentInChildren<Derived>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Derived>(true), d);
}

TEST_F(ObjectTest, RefsCompareAndConvert) {
    GameObject* g = GameObject::Create("A");
    Derived* d = g->AddComponent<Derived>();
    Ref<Derived> rd(d);
    // Handles convert from derived to base implicitly; going back takes RefCast, which reads none
    // when the object is of another type.
    Ref<Base> rb = rd;
    Ref<Component> rc = rb;
    EXPECT_TRUE(rb == rd);
    EXPECT_EQ(eng::RefCast<Derived>(rc).get(), d);
    EXPECT_FALSE(eng::RefCast<Recorder>(rc));
    Ref<Base> copy = rb;
    eng::DestroyImmediate(d);
    // The converted and copied handles follow the object's life as well, not just the one first
    // made from the pointer.
    EXPECT_FALSE(rb);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(rb == nullptr);
    EXPECT_EQ(rc.get(), nullptr);
    // Handles outlive the world reset without touching freed memory.
    Ref<GameObject> rg(g);
    eng::World::Reset();
    EXPECT_FALSE(rg);
}

TEST_F(ObjectTest, UiObjectsCarryARectTransform) {
    GameObject* plain = GameObject::Create("P");
    EXPECT_EQ(plain->rectTransform(), nullptr);
    // Set before the swap, to show that the replacement transform takes over the local values. The
    // old transform is replaced, so transform() has to be asked again afterwards.
    plain->transform()->SetLocalPosition({3, 4, 5});
    eng::RectTransform* rt = plain->AddComponent<eng::RectTransform>();
    EXPECT_EQ(plain->transform(), rt);
    EXPECT_EQ(rt->localPosition(), eng::Vector3(3, 4, 5));
    EXPECT_NE(GameObject::CreateUI("U")->rectTransform(), nullptr);
}

}  // namespace
