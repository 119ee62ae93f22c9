/*
 * Runs the loader against three small registered scenes and checks the bar, the lobby wait and the
 * unloading of the title scene. OpenTitle builds the title state, a test then steps once so Start
 * runs, and StartLoading begins the task. The lobby is played by the lobbyReady flag, read through
 * the installed callback. The loader's static members outlive a test's objects, so they are
 * cleared on both sides of each test.
 */
#include "game/ui/csSceneManager.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/VideoPlayer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "game/data/csJsondatas.h"
#include "game/state/csUserManager.h"
#include "testkit/EngineTest.h"

namespace {

class csSceneManagerTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Without this, an m_bCompleteLoad left true by an earlier test would make the completion
        // checks pass at once.
        Forget();
        eng::PlayerPrefs::DeleteAll();
        eng::SceneManager::Register("Splash", [] { eng::GameObject::Create("SplashRoot"); });
        eng::SceneManager::Register("Loading", [] { eng::GameObject::Create("LoadingRoot"); });
        eng::SceneManager::Register("Main", [] { eng::GameObject::Create("MainRoot"); });
        // Reads the flag on each call, so a test can turn the lobby ready midway. It captures the
        // fixture, which is why TearDown has to drop it through Forget.
        csSceneManager::m_fnLobbyready = [this] { return lobbyReady; };
    }
    void TearDown() override {
        Forget();
        EngineTest::TearDown();
    }
    static void Forget() {
        csSceneManager::m_strNextScene.clear();
        csSceneManager::m_strLoadingScene.clear();
        csSceneManager::m_bCompleteLoad = false;
        csSceneManager::m_fnLobbyready = nullptr;
    }

    // The title scene: the user manager's object with the loader and the bar.
    void OpenTitle() {
        // Comes first because the bar created below is parented to LoadingRoot, which exists only
        // once this scene is loaded.
        csSceneManager::LoadScene("Main", "Loading");
        eng::GameObject* managers = eng::GameObject::Create("UserManager");
        // The loader's task runs on this object, so it must not belong to the scene that the task
        // unloads.
        eng::DontDestroyOnLoad(managers);
        user = managers->AddComponent<csUserManager>();
        loader = managers->AddComponent<csSceneManager>();
        eng::GameObject* bar = eng::GameObject::CreateUI("ProgressBar", eng::GameObject::Find("LoadingRoot"));
        loader->m_ProgressBarImage = bar->AddComponent<eng::Slider>();
        // Hidden so that the test of StartLogin can see it being shown.
        bar->SetActive(false);
    }

    bool MainLoaded() const { return eng::SceneManager::GetSceneByName("Main").isLoaded; }
    bool LoadingLoaded() const { return eng::SceneManager::GetSceneByName("Loading").isLoaded; }

    bool lobbyReady = false;
    csUserManager* user = nullptr;
    csSceneManager* loader = nullptr;
};

TEST_F(csSceneManagerTest, TheFirstSceneIsReplacedByTheTitleScene) {
    ASSERT_TRUE(eng::SceneManager::LoadScene("Splash"));
    eng::Ref<eng::GameObject> splash(eng::GameObject::Find("SplashRoot"));
    csSceneManager::LoadScene("Main", "Loading");
    EXPECT_EQ(csSceneManager::m_strNextScene, "Main");
    EXPECT_EQ(csSceneManager::m_strLoadingScene, "Loading");
    // The single-mode load destroyed the old scene's objects, which empties the Ref.
    EXPECT_FALSE(splash);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "Loading");
    EXPECT_FALSE(MainLoaded());
}

TEST_F(csSceneManagerTest, FirstActivityShowsTheInterfaceAndLoginShowsTheBarAtZero) {
    eng::PlayerPrefs::SetBool("ISVIEWUI", false);
    OpenTitle();
    // A value other than 0, so the reset by StartLogin is visible.
    loader->m_ProgressBarImage->SetValue(0.6f);
    // The preference is written in Start, which needs a frame to run.
    stepper.Step(1);
    EXPECT_TRUE(eng::PlayerPrefs::GetBool("ISVIEWUI", false));
    loader->StartLogin();
    EXPECT_TRUE(loader->m_ProgressBarImage->gameObject()->activeSelf());
    EXPECT_EQ(loader->m_ProgressBarImage->value(), 0.f);
}

TEST_F(csSceneManagerTest, TheLoadingLineIsThePopupCodeTextWhenTheTableHasOne) {
    OpenTitle();
    csJsondatas* store = eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatas>();
    store->m_Popupcodes.AddText("csSceneManager1-1", "게임 리소스를 불러옵니다.");
    stepper.Step(1);
    loader->StartLoading();
    // No step is needed after StartLoading, because the text is set before the task's first wait.
    EXPECT_EQ(user->m_TestText, "게임 리소스를 불러옵니다.");
}

TEST_F(csSceneManagerTest, TheBarEasesForwardAndTheTitleSceneGoesOnceTheLobbyIsReady) {
    OpenTitle();
    stepper.Step(1);
    loader->StartLogin();
    loader->StartLoading();
    EXPECT_EQ(user->m_TestText, "Load the game resources.");
    ASSERT_TRUE(loader->Asyncmap);

    std::vector<float> values{loader->m_ProgressBarImage->value()};
    // The condition is evaluated as the frames pass and doubles as the sampler, so values records
    // the bar's course up to activation. The limit of 600 ends the run if the scene does not come.
    const bool activated = stepper.RunUntil(
        [&] {
            values.push_back(loader->m_ProgressBarImage->value());
            return MainLoaded();
        },
        600);
    ASSERT_TRUE(activated);
    for (size_t i = 1; i < values.size(); ++i) {
        EXPECT_GE(values[i], values[i - 1]) << i;
        EXPECT_LE(values[i], 1.f);
    }
    // Exactly 1, because the loader writes 1 to the bar before it allows the activation.
    EXPECT_EQ(values.back(), 1.f);
    // Held at 0.9 until the bar is full: the bar rose past 0.9 before the scene came.
    EXPECT_GT(values.size(), 10u);

    // Waits without limit for the lobby.
    stepper.Step(30);
    EXPECT_FALSE(csSceneManager::m_bCompleteLoad);
    EXPECT_TRUE(LoadingLoaded());

    lobbyReady = true;
    stepper.Step(1);
    EXPECT_TRUE(csSceneManager::m_bCompleteLoad);
    // The step before asked for the unload in the same frame that found the lobby ready; after
    // this one the scene must be gone.
    stepper.Step(1);
    EXPECT_FALSE(LoadingLoaded());
    EXPECT_TRUE(MainLoaded());
    EXPECT_NE(csUserManager::INSTANCE.get(), nullptr);  // kept across the unload
}

TEST_F(csSceneManagerTest, TheTitleVideoDelaysTheUnloadByOneFrame) {
    struct Case {
        bool video;
        int framesToUnload;
    } cases[] = {{false, 0}, {true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.video);
        // Both cases share one test body, so the engine and the fixture are rebuilt by hand for
        // each. The fixture's own SetUp ran only before the first.
        testkit::ResetEngine();
        Forget();
        SetUp();
        OpenTitle();
        eng::Ref<eng::VideoPlayer> video;
        if (c.video) {
            video = eng::GameObject::Create("TitleVideo", eng::GameObject::Find("LoadingRoot"))
                        ->AddComponent<eng::VideoPlayer>();
            video->SetLength(30.f);
            video->Play();
            // The loader finds the video through the user manager and does not search the scene
            // for it.
            user->m_Videoplayer = video;
        }
        stepper.Step(1);
        loader->StartLoading();
        // Ready before the scene is in, so no frames are spent waiting for the lobby and the count
        // below covers the unload alone.
        lobbyReady = true;
        ASSERT_TRUE(stepper.RunUntil([&] { return csSceneManager::m_bCompleteLoad; }));
        // The frame that found the lobby ready asked for the unload (done at its
        // end) unless a video had to go first.
        int frames = 0;
        while (LoadingLoaded() && frames < 5) {
            if (c.video) {
                // Stop is called in the same frame that sets m_bCompleteLoad, so the video must
                // already be silent on the first pass of this loop.
                EXPECT_FALSE(video && video->isPlaying());
            }
            stepper.Step(1);
            ++frames;
        }
        // One step without a video. With one, the loader waits a frame between stopping the video
        // and destroying its object, which makes two.
        EXPECT_EQ(frames, c.framesToUnload + 1);
        // Empty in both cases: either it was not assigned, or the loader destroyed the object.
        EXPECT_FALSE(video);
    }
}

TEST_F(csSceneManagerTest, AMissingGameSceneEndsTheTaskWithoutCompleting) {
    OpenTitle();
    // Has to follow OpenTitle, which stores "Main" as the next scene. No scene is registered under
    // this name, so the load returns nothing and the task ends there.
    csSceneManager::m_strNextScene = "Nowhere";
    // With the lobby ready, only the missing scene can be what prevents completion.
    lobbyReady = true;
    stepper.Step(1);
    loader->StartLoading();
    stepper.Step(5);
    EXPECT_FALSE(csSceneManager::m_bCompleteLoad);
    EXPECT_TRUE(LoadingLoaded());
}

TEST_F(csSceneManagerTest, WithoutALobbyTheLoaderWaits) {
    OpenTitle();
    // An empty callback counts as not ready; the loader tests it before calling, since calling an
    // empty std::function throws.
    csSceneManager::m_fnLobbyready = nullptr;
    stepper.Step(1);
    loader->StartLoading();
    // Long enough for the bar to fill and the scene to activate, which shows that the lobby holds
    // back the completion and not the load.
    stepper.Step(200);
    EXPECT_TRUE(MainLoaded());
    EXPECT_FALSE(csSceneManager::m_bCompleteLoad);
    EXPECT_TRUE(LoadingLoaded());
}

TEST_F(csSceneManagerTest, ABarAlreadyAheadOfTheLoadDoesNotMoveBack) {
    OpenTitle();
    stepper.Step(1);
    // Set after the first step and without StartLogin, which would put the bar back to 0.
    loader->m_ProgressBarImage->SetValue(0.7f);  // left by an earlier progress display
    loader->StartLoading();
    float last = 0.7f;
    for (int i = 0; i < 120 && !MainLoaded(); ++i) {
        stepper.Step(1);
        const float v = loader->m_ProgressBarImage->value();
        // While the load's progress is below 0.7, plain easing would pull the bar down toward it;
        // the loader has to hold the value instead.
        EXPECT_GE(v, last);
        last = v;
    }
    // Also proves that the loop ended by activation and not by running out of its 120 frames.
    EXPECT_TRUE(MainLoaded());
}

}  // namespace
