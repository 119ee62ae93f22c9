/*
 * Steps the engine frame by frame to check the preload order, delayed effect removal and the
 * filing of pooled objects. The fixture captures the log and builds a table store plus a hidden
 * battle root holding a StartProbe. Tests create the resource manager themselves after arranging
 * that state, because its preload begins on the first step. The removal tests use frames of 0.25
 * s, so each delay maps to a whole number of steps.
 */
#include "game/ui/csResourceManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csPrefabManager.h"
#include "game/ui/csPrefabinfo.h"
#include "testkit/EngineTest.h"
#include "testkit/StubNavigator.h"

namespace {

// Counts the creation steps of an object under the battle root.
struct StartProbe : eng::Component {
    int starts = 0;
    void Start() override { ++starts; }
};

class csResourceManagerTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The capture writes into a member of the fixture, so TearDown has to detach it before the
        // vector goes away.
        eng::Debug::SetCaptureForTests(&log);
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        store = managers->AddComponent<csJsondatas>();
        eng::GameObject* ingame = eng::GameObject::Create("IngameScene");
        probe = eng::GameObject::Create("Hud", ingame)->AddComponent<StartProbe>();
        // Hidden before the first frame, so the probe has not started yet. A later count of 1 can
        // then only come from the preload showing the root.
        ingame->SetActive(false);
        // The preload reaches this object through the current navigator's IngameRoot.
        main.ingame = ingame;
    }
    void TearDown() override {
        eng::Debug::SetCaptureForTests(nullptr);
        EngineTest::TearDown();
    }
    bool Logged(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }

    std::vector<std::string> log;
    csJsondatas* store = nullptr;
    testkit::StubNavigator main;
    StartProbe* probe = nullptr;
};

TEST_F(csResourceManagerTest, PreloadWritesTheMenuLabelsOnceAndWakesTheBattleRoot) {
    eng::GameObject* canvas = eng::GameObject::CreateUI("Canvas");
    eng::Text* shop = eng::GameObject::CreateUI("TxtShop", canvas)->AddComponent<eng::Text>();
    shop->SetText("상점");
    eng::GameObject::CreateUI("NoLabel", canvas);
    // One entry for each outcome: a label that gets its text, a name with no object, which is
    // logged, and an object without a Text, which is skipped with no log line.
    store->m_hashEngmenus = {{"TxtShop", "Shop"}, {"TxtGone", "Gone"}, {"NoLabel", "Nothing"}};

    csResourceManager* res = eng::GameObject::Create("Resources")->AddComponent<csResourceManager>();
    // Awake has already run when AddComponent returns, so INSTANCE is set before any step.
    EXPECT_EQ(csResourceManager::INSTANCE.get(), res);
    stepper.Step(1);  // first frame: labels
    EXPECT_EQ(shop->text(), "Shop");
    EXPECT_TRUE(Logged("[info] engmenu: TxtGone"));
    EXPECT_FALSE(Logged("[info] engmenu: NoLabel"));
    EXPECT_TRUE(store->m_hashEngmenus.empty());

    stepper.Step(1);  // battle root shown
    EXPECT_TRUE(main.ingame->activeSelf());
    stepper.Step(1);  // and hidden again
    EXPECT_FALSE(main.ingame->activeSelf());
    // The flag is still down here because the task waits one more frame after hiding the root. It
    // takes four steps in all: labels, show, hide, flag.
    EXPECT_FALSE(res->m_bResourceload);
    stepper.Step(1);
    EXPECT_TRUE(res->m_bResourceload);
    EXPECT_EQ(probe->starts, 1);  // ran its creation step before any battle

    // Showing the manager's object again runs nothing again.
    store->m_hashEngmenus = {{"TxtShop", "Again"}};
    res->gameObject()->SetActive(false);
    res->gameObject()->SetActive(true);
    // Four steps are as long as a whole preload, so a restarted one would have had time to write
    // "Again".
    stepper.Step(4);
    EXPECT_EQ(shop->text(), "Shop");
}

TEST_F(csResourceManagerTest, PreloadWithoutBattleRootOrTablesStillFinishes) {
    // Removed before the manager exists, so the preload finds no store and skips the labels. Its
    // frame waits do not depend on the store or the root, hence the same four steps.
    eng::DestroyImmediate(store);
    main.ingame = nullptr;
    csResourceManager* res = eng::GameObject::Create("Resources")->AddComponent<csResourceManager>();
    stepper.Step(4);
    EXPECT_TRUE(res->m_bResourceload);
}

TEST_F(csResourceManagerTest, DelayedEffectRemoval) {
    struct Case {
        float seconds;
        int aliveAfter;  // frames of 0.25 s after which it still exists
    } cases[] = {{0.f, 0}, {0.3f, 1}, {1.f, 3}, {-2.f, 0}};
    // With 0.25 s frames, a delay of 0.3 survives one frame (0.25) and ends in the second (0.5). A
    // delay of 1 survives three (0.75) and ends in the fourth. Zero and negative delays end in the
    // first.
    testkit::Stepper quarter(0.25f);
    eng::GameObject* caller = eng::GameObject::Create("Caller");
    csResourceManager* res = eng::GameObject::Create("Resources")->AddComponent<csResourceManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        eng::Ref<eng::GameObject> fx(eng::GameObject::Create("Effect"));
        res->StartCoroutine(csResourceManager::DestroyEffect(fx.get(), c.seconds));
        // For aliveAfter 0 this steps nothing, so the next check shows that starting the task
        // alone does not destroy the object.
        quarter.Step(c.aliveAfter);
        EXPECT_TRUE(fx);
        quarter.Step(1);
        EXPECT_FALSE(fx);
    }

    // Started on the caller: abandoned when the caller goes first.
    eng::Ref<eng::GameObject> kept(eng::GameObject::Create("Kept"));
    caller->AddComponent<StartProbe>()->StartCoroutine(csResourceManager::DestroyEffect(kept.get(), 0.5f));
    eng::Destroy(caller);
    // Four frames make 1 s, twice the delay, so a task that was still running would have removed
    // the object by now.
    quarter.Step(4);
    EXPECT_TRUE(kept);

    // Started on the resource manager: outlives the caller.
    eng::GameObject* caller2 = eng::GameObject::Create("Caller2");
    // Created beside the caller and not under it; as a child it would be destroyed together with
    // the caller and prove nothing about the task.
    eng::Ref<eng::GameObject> fx2(eng::GameObject::Create("Effect2", caller2->parent()));
    csResourceManager::DestroyEffect2(fx2.get(), 0.5f);
    eng::Destroy(caller2);
    quarter.Step(1);
    EXPECT_TRUE(fx2);
    // Three frames in total, 0.75 s, which is past the 0.5 s delay.
    quarter.Step(2);
    EXPECT_FALSE(fx2);

    // Destroyed meanwhile: nothing happens.
    eng::Ref<eng::GameObject> early(eng::GameObject::Create("Early"));
    res->StartCoroutine(csResourceManager::DestroyEffect(early.get(), 0.5f));
    // The pending task holds only a Ref, which reads null after this, so its wake-up has nothing
    // to destroy.
    eng::DestroyImmediate(early.get());
    quarter.Step(3);
    EXPECT_FALSE(early);
    EXPECT_TRUE(res->m_bResourceload);
}

TEST_F(csResourceManagerTest, DelayedRemovalWithoutTheManagerStillHappens) {
    testkit::Stepper quarter(0.25f);
    eng::Ref<eng::GameObject> fx(eng::GameObject::Create("Effect"));
    // No manager is created in this test, so the call takes the eng::Destroy path with the same
    // delay: alive at 0.25 s, gone at 0.5 s.
    csResourceManager::DestroyEffect2(fx.get(), 0.3f);
    // A null object returns at once, before INSTANCE is looked at.
    csResourceManager::DestroyEffect2(nullptr, 0.3f);
    quarter.Step(1);
    EXPECT_TRUE(fx);
    quarter.Step(1);
    EXPECT_FALSE(fx);
}

TEST_F(csResourceManagerTest, PrefabManagerFilesTaggedObjectsByKindAndIndex) {
    csPrefabManager* pools = eng::GameObject::Create("Prefabs")->AddComponent<csPrefabManager>();
    eng::GameObject* storage = eng::GameObject::Create("Storage");
    pools->m_objStorage = storage;
    stepper.Step(1);
    EXPECT_TRUE(pools->m_bLoadComplete);

    // Kinds 0 and 4 are accepted while -1 and 5 are refused, and an index of -1 is a valid key.
    // The untagged case uses kind 2, inside the accepted range, so only the missing csPrefabinfo
    // can cause its refusal.
    struct Case {
        int32_t type;
        int32_t index;
        bool tagged;
        bool filed;
    } cases[] = {{0, 7, true, true},
                 {4, -1, true, true},
                 {5, 1, true, false},
                 {-1, 1, true, false},
                 {2, 3, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        eng::GameObject* obj = eng::GameObject::Create("Pooled");
        if (c.tagged) {
            auto* info = obj->AddComponent<csPrefabinfo>();
            info->m_iPrefabtype = c.type;
            info->m_iObjectindex = c.index;
        }
        EXPECT_EQ(pools->DestroyObject(obj), c.filed);
        // A filed object moves under the storage and is hidden; a refused one stays where it was
        // and stays active.
        EXPECT_EQ(obj->parent() == storage, c.filed);
        EXPECT_EQ(obj->activeSelf(), !c.filed);
        if (c.filed) {
            // Reached only for filed cases, so the negative kind is not cast to an index. The kind
            // selects the pool and the object index is the key inside it.
            const auto& list = pools->m_hashPools[static_cast<size_t>(c.type)].at(c.index);
            ASSERT_EQ(list.size(), 1u);
            EXPECT_EQ(list[0].get(), obj);
            // Filed again after being shown: still one entry.
            obj->SetActive(true);
            // The second call must still hide the object, although it is already in the list.
            EXPECT_TRUE(pools->DestroyObject(obj));
            EXPECT_FALSE(obj->activeSelf());
            EXPECT_EQ(pools->m_hashPools[static_cast<size_t>(c.type)].at(c.index).size(), 1u);
        }
    }
    EXPECT_FALSE(pools->DestroyObject(nullptr));
}

}  // namespace
