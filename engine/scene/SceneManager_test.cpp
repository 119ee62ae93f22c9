/*
 * Drives SceneManager through loads at once, loads asked during a frame and async loads. The
 * fixture registers two small scenes, "Loading" and "Main", and a hook that records the name of
 * each scene as it finishes loading. Calls made between steps act at once, while queued work needs
 * stepper.Step to reach a frame end.
 */
#include "engine/scene/SceneManager.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "testkit/EngineTest.h"

namespace {

using eng::GameObject;
using eng::Ref;
using eng::SceneManager;

class SceneTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::Register("Loading", [] { GameObject::Create("LoadingRoot"); });
        SceneManager::Register("Main", [] {
            GameObject* r = GameObject::Create("MainRoot");
            GameObject::Create("Title", r);
        });
        SceneManager::AddSceneLoadedHook(
            [this](const eng::Scene& s, eng::LoadSceneMode) { loaded.push_back(s.name); });
    }
    // Names in the order the loaded hook saw them, used to check activation order.
    std::vector<std::string> loaded;
};

TEST_F(SceneTest, SingleLoadReplacesOtherScenesButKeepsDontDestroyOnLoad) {
    ASSERT_TRUE(SceneManager::LoadScene("Loading"));
    GameObject* kept = GameObject::Create("Manager");
    GameObject::Create("Child", kept);
    eng::DontDestroyOnLoad(kept->GetChild(0));  // applies to its root
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    Ref<GameObject> loadingRoot(GameObject::Find("LoadingRoot"));
    ASSERT_TRUE(loadingRoot);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Loading");

    ASSERT_TRUE(SceneManager::LoadScene("Main"));
    EXPECT_FALSE(loadingRoot);
    EXPECT_NE(GameObject::Find("Manager"), nullptr);
    EXPECT_NE(GameObject::Find("MainRoot/Title"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Main");
    EXPECT_EQ(SceneManager::SceneOf(GameObject::Find("MainRoot")).name, "Main");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Loading", "Main"}));
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
}

TEST_F(SceneTest, LoadAskedDuringAFrameWaitsForTheFrameEnd) {
    struct Switcher : eng::Component {
        // Update runs inside the tick, so the load is queued; the component's own scene is
        // destroyed after Update has returned.
        void Update() override { SceneManager::LoadScene("Main"); }
    };
    SceneManager::LoadScene("Loading");
    GameObject::Find("LoadingRoot")->AddComponent<Switcher>();
    stepper.Step(1);
    EXPECT_EQ(GameObject::Find("LoadingRoot"), nullptr);
    EXPECT_NE(GameObject::Find("MainRoot"), nullptr);
}

TEST_F(SceneTest, AsyncAdditiveLoadHoldsAtNinetyPercentUntilAllowed) {
    SceneManager::LoadScene("Loading");
    auto op = SceneManager::LoadSceneAsync("Main", true);
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        stepper.Step(1);
        progress.push_back(op->progress);
    }
    // Exact comparison works here: 0.45f doubled is 0.9f, and the pump stops adding there.
    EXPECT_EQ(progress, (std::vector<float>{0.45f, 0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(GameObject::Find("MainRoot"), nullptr);
    op->allowSceneActivation = true;
    // Progress already stands at 0.9, so a single frame end is enough to activate.
    stepper.Step(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.f);
    // Additive: both scenes' objects live; the active scene stays.
    EXPECT_NE(GameObject::Find("MainRoot"), nullptr);
    EXPECT_NE(GameObject::Find("LoadingRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Loading");
    // The start scene is not counted: the single load of "Loading" dropped it.
    EXPECT_EQ(SceneManager::sceneCount(), 2);

    // Outside a frame the unload happens at once, and the active role passes to the remaining
    // scene.
    ASSERT_TRUE(SceneManager::UnloadScene("Loading"));
    EXPECT_EQ(GameObject::Find("LoadingRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Main");
}

TEST_F(SceneTest, AHeldLoadHoldsTheLoadsQueuedAfterIt) {
    auto first = SceneManager::LoadSceneAsync("Loading", true);
    first->allowSceneActivation = false;
    auto second = SceneManager::LoadSceneAsync("Main", true);
    // Four frames take both loads to 0.9, but the second stays queued behind the first. Once that
    // is allowed, one frame completes both in order.
    stepper.Step(4);
    EXPECT_FALSE(second->isDone);
    first->allowSceneActivation = true;
    stepper.Step(1);
    EXPECT_TRUE(first->isDone);
    EXPECT_TRUE(second->isDone);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Loading", "Main"}));
}

}  // namespace
