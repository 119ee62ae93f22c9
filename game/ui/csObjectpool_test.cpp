/*
 * Checks the pool's queue order, growth and trimming against a template that records each copy it
 * builds, then runs the pool together with the touch effect. The fixture gives each test a
 * template and a holder, and the list of built copies lets a test say exactly which one was handed
 * out or destroyed. Tests that look for destroyed copies after a trim or a shrink advance the
 * stepper first.
 */
#include "game/ui/csObjectpool.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/ui/csTouchEffect.h"
#include "testkit/EngineTest.h"

namespace {

class csObjectpoolTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Resources::RegisterTemplate("Prefabs/UI/Touch", [this](eng::GameObject* parent) {
            eng::GameObject* root = eng::GameObject::CreateUI("Touch", parent);
            root->AddComponent<csTouchEffect>();
            // The ref reads as empty once its object is destroyed, so the tests can count what the
            // pool destroyed without touching a dead pointer.
            made.emplace_back(root);
            return root;
        });
        tmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/UI/Touch");
        holder = eng::GameObject::Create("Holder");
    }

    // Every idle copy is inactive and under the holder.
    void ExpectIdle(const csObjectpool& pool) const {
        for (const auto& r : pool.m_queFree) {
            ASSERT_TRUE(r);
            EXPECT_FALSE(r->activeSelf());
            EXPECT_EQ(r->parent(), holder);
        }
    }

    std::vector<eng::Ref<eng::GameObject>> made;  // in creation order
    const eng::ObjectTemplate* tmpl = nullptr;
    eng::GameObject* holder = nullptr;
};

TEST_F(csObjectpoolTest, TakeGrowsByABatchAndHandsOutTheOldest) {
    csObjectpool pool("Touch", tmpl, holder, 5, true);
    EXPECT_EQ(pool.m_strName, "Touch");
    EXPECT_EQ(pool.FreeCount(), 5);
    ExpectIdle(pool);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pool.Take(), made[static_cast<size_t>(i)].get());
    EXPECT_EQ(pool.FreeCount(), 0);

    // Empty: five new ones, the oldest of them handed out, four left.
    eng::GameObject* sixth = pool.Take();
    ASSERT_EQ(made.size(), 10u);
    // The first batch is made[0] to made[4], so the second growth starts at made[5].
    EXPECT_EQ(sixth, made[5].get());
    EXPECT_EQ(pool.FreeCount(), 4);
    EXPECT_FALSE(sixth->activeSelf());
    EXPECT_EQ(sixth->parent(), holder);
    EXPECT_EQ(sixth->name(), "Touch(Clone)");
    ExpectIdle(pool);
}

TEST_F(csObjectpoolTest, ReleaseTrimsBackToOneBatch) {
    struct Case {
        int batch;
        bool trim;
        int taken;     // handed out before the returns
        int returned;  // of those, given back with Release
        int idleAfter;
        int destroyed;
    } cases[] = {
        {5, true, 7, 7, 5, 5},  // burst: the surplus made by the second growth goes
        {5, true, 7, 2, 5, 0},  // three idle + two back
        {5, true, 3, 3, 5, 0}, {5, false, 7, 7, 10, 0},
        {1, true, 3, 3, 1, 2}, {0, true, 1, 1, 1, 0},  // a batch below one counts as one
    };
    // Trace of the batch of 1: the constructor makes one copy, and the second and third Take each
    // grow by one. The first return leaves one idle, and the next two each push out the oldest,
    // which ends with 1 idle and 2 destroyed.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.batch << " " << c.trim << " " << c.taken << " " << c.returned);
        // The holder is shared by all cases, so the count of destroyed copies must start from this
        // case's pool alone.
        made.clear();
        csObjectpool pool("P", tmpl, holder, c.batch, c.trim);
        std::vector<eng::GameObject*> out;
        for (int i = 0; i < c.taken; ++i) {
            out.push_back(pool.Take());
            // Moved away and activated as a real caller would do, so that ExpectIdle proves
            // Release undoes both.
            out.back()->SetParent(nullptr);
            out.back()->SetActive(true);
        }
        for (int i = 0; i < c.returned; ++i) pool.Release(out[static_cast<size_t>(i)]);
        EXPECT_EQ(pool.FreeCount(), c.idleAfter);
        ExpectIdle(pool);
        // eng::Destroy has to take effect before the refs in made are counted.
        stepper.Step(1);
        int gone = 0;
        for (const auto& r : made) gone += r ? 0 : 1;
        EXPECT_EQ(gone, c.destroyed);
        // Objects still handed out are never touched.
        for (int i = c.returned; i < c.taken; ++i) EXPECT_TRUE(out[static_cast<size_t>(i)]->activeSelf());
    }
}

TEST_F(csObjectpoolTest, ReleaseAtAFullQueueDestroysTheOldestIdle) {
    csObjectpool pool("Touch", tmpl, holder, 5, true);
    std::vector<eng::GameObject*> out;
    for (int i = 0; i < 6; ++i) out.push_back(pool.Take());  // the sixth grew the pool: made[6..9] idle
    pool.Release(out[1]);
    ASSERT_EQ(pool.FreeCount(), 5);
    // The queue is made[6] to made[9], then out[1]. This return makes six, so made[6] leaves and
    // out[0] ends at the back.
    pool.Release(out[0]);
    EXPECT_EQ(pool.FreeCount(), 5);
    stepper.Step(1);
    EXPECT_FALSE(made[6]);  // the oldest idle one went
    EXPECT_EQ(pool.m_queFree.front().get(), made[7].get());
    EXPECT_EQ(pool.m_queFree.back().get(), out[0]);
    EXPECT_TRUE(made[0] && made[1]);
}

TEST_F(csObjectpoolTest, ShrinkAndReturnsOfNothing) {
    csObjectpool pool("Touch", tmpl, holder, 3, true);
    pool.PutBack(nullptr);
    pool.Release(nullptr);
    EXPECT_EQ(pool.FreeCount(), 3);
    // Zero or a negative count runs no pass of the loop.
    pool.Shrink(-1);
    pool.Shrink(0);
    EXPECT_EQ(pool.FreeCount(), 3);
    // More than the three idle copies: the count is cut to what the queue holds.
    pool.Shrink(10);
    EXPECT_EQ(pool.FreeCount(), 0);
    stepper.Step(1);
    EXPECT_EQ(holder->childCount(), 0);
}

TEST_F(csObjectpoolTest, AnObjectPutBackTwiceIsHandedOutOnce) {
    csObjectpool pool("Touch", tmpl, holder, 2, false);
    eng::GameObject* a = pool.Take();
    pool.PutBack(a);
    pool.PutBack(a);
    EXPECT_EQ(pool.FreeCount(), 2);
    // The queue holds the other copy and then a, once each, so two takes give two different
    // objects.
    EXPECT_NE(pool.Take(), pool.Take());
}

TEST_F(csObjectpoolTest, IdleCopiesDestroyedElsewhereAreNotHandedOut) {
    csObjectpool pool("Touch", tmpl, holder, 2, true);
    eng::DestroyImmediate(made[0].get());
    EXPECT_EQ(pool.Take(), made[1].get());
    // made[1] was the last live copy, so this Take grows by two, made[2] and made[3], and gives
    // the older.
    eng::GameObject* fresh = pool.Take();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh, made[2].get());

    // The holder itself gone: copies are made at the root instead.
    eng::DestroyImmediate(holder);
    holder = nullptr;
    // made[3] was idle under the holder and went with it, so Take drops its ref and grows again,
    // this time with no parent.
    EXPECT_NE(pool.Take(), nullptr);
}

TEST_F(csObjectpoolTest, WithoutATemplateTakeGivesNone) {
    // The cast picks the constructor: a bare nullptr would fit both the template and the model
    // overload.
    csObjectpool pool("Empty", static_cast<const eng::ObjectTemplate*>(nullptr), holder, 5, true);
    EXPECT_EQ(pool.FreeCount(), 0);
    EXPECT_EQ(pool.Take(), nullptr);

    // A model object not made from a template gives nothing to copy either.
    eng::GameObject* loose = eng::GameObject::Create("Loose");
    csObjectpool fromLoose("Loose", loose, holder, 2, true);
    EXPECT_EQ(fromLoose.Take(), nullptr);
}

TEST_F(csObjectpoolTest, AModelObjectLendsItsTemplate) {
    eng::GameObject* model = eng::Instantiate(tmpl, holder);
    model->SetActive(false);
    csObjectpool pool("Touch", model, holder, 2, true);
    EXPECT_EQ(pool.FreeCount(), 2);
    eng::GameObject* copy = pool.Take();
    ASSERT_NE(copy, nullptr);
    // The model only lends its template and is never queued itself.
    EXPECT_NE(copy, model);
    EXPECT_NE(copy->GetComponent<csTouchEffect>(), nullptr);
}

// ---- the touch effect in its pool ----

TEST_F(csObjectpoolTest, TouchEffectsReturnAfterTheirDurationAndRestartWhenShownAgain) {
    // Ten steps make one second, the duration given to each effect below.
    testkit::Stepper tenth(0.1f);
    csObjectpool pool("Touch", tmpl, holder, 5, true);
    eng::GameObject* canvas = eng::GameObject::CreateUI("Canvas");
    std::vector<csTouchEffect*> finished;
    auto show = [&] {
        eng::GameObject* obj = pool.Take();
        obj->SetParent(canvas);
        auto* fx = obj->GetComponent<csTouchEffect>();
        // The callback holds references to finished and pool, so both must outlive every effect
        // still running.
        fx->Activate(1.f, [&](csTouchEffect* e) {
            finished.push_back(e);
            pool.Release(e->gameObject());
        });
        obj->SetActive(true);
        return fx;
    };

    csTouchEffect* first = show();
    EXPECT_EQ(pool.FreeCount(), 4);
    tenth.Step(5);
    // Shown again half-way: the full second counts from now.
    first->gameObject()->SetActive(false);
    first->gameObject()->SetActive(true);
    // Nine steps are 0.9 s since the restart, though 1.4 s since the first showing: a timer that
    // had not restarted would have fired by now.
    tenth.Step(9);
    EXPECT_TRUE(finished.empty());
    // Two steps rather than one, so that rounding in the summed tenths cannot leave the effect
    // just short of its second.
    tenth.Step(2);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], first);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->gameObject()->parent(), holder);
    EXPECT_EQ(pool.FreeCount(), 5);

    // A burst of seven: the pool grows, and keeps five once they are back.
    for (int i = 0; i < 7; ++i) show();
    // Five idle copies serve five of the seven, a growth adds five and two of those go out,
    // leaving three. The seven returns then bring the queue to five and push out five.
    tenth.Step(11);
    EXPECT_EQ(finished.size(), 8u);
    EXPECT_EQ(pool.FreeCount(), 5);
    // One more step lets the trimmed copies leave the holder before its children are counted.
    tenth.Step(1);
    EXPECT_EQ(holder->childCount(), 5);
}

TEST_F(csObjectpoolTest, ATouchEffectWithoutCallbackJustWaits) {
    eng::GameObject* obj = eng::Instantiate(tmpl, holder);
    auto* fx = obj->GetComponent<csTouchEffect>();
    obj->SetActive(false);
    fx->Activate(0.5f, nullptr);
    EXPECT_EQ(fx->m_fDuration, 0.5f);
    obj->SetActive(true);
    // Twice the duration passes and the object stays active: hiding it is the work of the
    // callback's Release, not of the effect.
    stepper.RunFor(1.f);
    EXPECT_TRUE(obj->activeSelf());
}

}  // namespace
