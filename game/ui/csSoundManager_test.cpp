/*
 * Drives the sound manager through its public calls and reads the results from its sources,
 * indices and mixer. The first fixture builds a new sound object for each test, and rows or clips
 * are then fed in by name. Battle sounds start at once, while interface sounds need one step for
 * the manager's task to begin and another after queueing. The second fixture adds a data store
 * with empty tables, so that LoadViews can be tried on buttons, toggles and plain objects.
 */
#include "game/ui/csSoundManager.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/AudioMixer.h"
#include "engine/render/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csUISound.h"
#include "testkit/EngineTest.h"

namespace {

class csSoundManagerTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sound = csSoundManager::CreateSoundObject();
    }

    // Registers the clip under the "Sound/" prefix that PlayUISounds puts before a row's clip
    // name. The local shared_ptr ends here, so the returned pointer relies on the registration to
    // keep the clip alive. Calling it twice with one name makes two clip objects, which the repeat
    // guard still treats as one, as it goes by name.
    eng::AudioClip* Clip(const std::string& name, float length = 2.f) {
        auto clip = std::make_shared<eng::AudioClip>(name, length);
        eng::Resources::Register("Sound/" + name, clip);
        return clip.get();
    }

    // Numbers are passed as text, as the tables hold them, so a test can also hand in an empty or
    // unreadable value. The manager does not read the SOUNDMANAGER column.
    static csSoundrow Row(std::string clip, std::string level, std::string scene = "1") {
        return std::make_shared<const csTablerow>(csTablerow{{"SCENECHECK", std::move(scene)},
                                                             {"LEVEL", std::move(level)},
                                                             {"AUDIOCLIP", std::move(clip)},
                                                             {"SOUNDMANAGER", "0"}});
    }

    // Names of the clips the interface sources were given, in source order.
    std::vector<std::string> UIClips() const {
        std::vector<std::string> names;
        // A stopped source still has its last clip, so the playing check is what keeps earlier
        // sounds out of the list.
        for (const auto& s : sound->m_UISources)
            if (s->clip() && s->isPlaying()) names.push_back(s->clip()->name);
        return names;
    }

    csSoundManager* sound = nullptr;
};

TEST_F(csSoundManagerTest, TheSoundObjectIsTheSingletonAndSurvivesSceneChanges) {
    eng::SceneManager::Register("Loading", [] { eng::GameObject::Create("Title"); });
    EXPECT_EQ(csSoundManager::INSTANCE.get(), sound);
    stepper.Step(1);  // first active: kept across loads
    ASSERT_TRUE(eng::SceneManager::LoadScene("Loading"));
    EXPECT_EQ(csSoundManager::INSTANCE.get(), sound);
    for (const auto& s : sound->m_ShootSources) EXPECT_TRUE(s);
    for (const auto& s : sound->m_ActiveSources) EXPECT_TRUE(s);
    EXPECT_TRUE(sound->m_BgmSource && sound->m_ActorSource && sound->m_ItemSource);
}

TEST_F(csSoundManagerTest, OneClipNameStartsAtMostOnceATenthOfASecondAcrossRings) {
    using Play = void (*)(csSoundManager*, eng::AudioClip*);
    // One entry for each method that goes through PlayRing, so that the shared guard can be tried
    // from one ring to another.
    const Play rings[] = {
        [](csSoundManager* s, eng::AudioClip* c) { s->Shootsound(c); },
        [](csSoundManager* s, eng::AudioClip* c) { s->PShootsound(c); },
        [](csSoundManager* s, eng::AudioClip* c) { s->MShootsound(c); },
        [](csSoundManager* s, eng::AudioClip* c) { s->AShootsound(c, false); },
        [](csSoundManager* s, eng::AudioClip* c) { s->Deadsound(c); },
        [](csSoundManager* s, eng::AudioClip* c) { s->Explosionsound(c); },
        [](csSoundManager* s, eng::AudioClip* c) { s->Activesound(c, false); },
    };
    auto started = [&] {
        int n = 0;
        auto add = [&](const auto& ring) {
            for (const auto& src : ring) n += src->playCount();
        };
        add(sound->m_ShootSources);
        add(sound->m_PShootSources);
        add(sound->m_MShootSources);
        add(sound->m_AShootSources);
        add(sound->m_HitSources);
        add(sound->m_ExplosionSources);
        add(sound->m_ActiveSources);
        return n;
    };
    // Steps of 0.04 s fall on both sides of the 0.1 s guard: two make 0.08 and three make 0.12.
    testkit::Stepper slow(0.04f);
    eng::AudioClip* boom = Clip("boom");
    eng::AudioClip* zap = Clip("zap");
    for (size_t first = 0; first < std::size(rings); ++first) {
        // An offset of 3 among seven entries never gives the same ring; 5 is paired with 1, for
        // example.
        const size_t second = (first + 3) % std::size(rings);
        SCOPED_TRACE(first);
        // Five steps are 0.2 s, enough for the starts of the previous round to stop counting.
        slow.Step(5);  // well past the last start of either name
        const int before = started();
        rings[first](sound, boom);
        rings[second](sound, boom);  // same name, other ring, same frame: refused
        rings[second](sound, zap);   // another name is not held back
        EXPECT_EQ(started(), before + 2);
        slow.Step(2);  // 0.08 s later: still refused
        rings[first](sound, boom);
        EXPECT_EQ(started(), before + 2);
        slow.Step(1);  // 0.12 s after the first start
        // Passes only because the refusal at 0.08 s did not renew the stamp; otherwise just 0.04 s
        // would have gone by. It also shows that the guard is lifted for another ring than the one
        // that started the clip.
        rings[second](sound, boom);
        EXPECT_EQ(started(), before + 3);
    }
}

TEST_F(csSoundManagerTest, RingsTurnOverAndRestartTheirOldestSource) {
    std::vector<eng::AudioClip*> clips;
    // Six different names, because one name repeated in the same frame would be refused after its
    // first start.
    for (int i = 0; i < 6; ++i) clips.push_back(Clip("shot" + std::to_string(i), 5.f));
    for (eng::AudioClip* c : clips) sound->Shootsound(c);
    // The sixth started the first source again, although it still played.
    EXPECT_EQ(sound->m_ShootSources[0]->clip(), clips[5]);
    EXPECT_EQ(sound->m_ShootSources[0]->playCount(), 2);
    EXPECT_EQ(sound->m_ShootSources[4]->clip(), clips[4]);
    // Five starts bring the index back to 0, and the sixth moves it to 1.
    EXPECT_EQ(sound->m_iShootIndex, 1);

    // Three-source rings turn after the third.
    for (int i = 0; i < 4; ++i) sound->Deadsound(Clip("hit" + std::to_string(i)));
    // The fourth hit wraps round to source 0, while sources 1 and 2 keep "hit1" and "hit2".
    EXPECT_EQ(sound->m_HitSources[0]->clip()->name, "hit3");
    EXPECT_EQ(sound->m_HitSources[2]->clip()->name, "hit2");
    EXPECT_EQ(sound->m_iHitIndex, 1);
}

TEST_F(csSoundManagerTest, AShotAndActiveReturnTheSourceAndOnlyTheAShotTakesTheLoopFlag) {
    eng::AudioSource* a = sound->AShootsound(Clip("beam"), true);
    ASSERT_EQ(a, sound->m_AShootSources[0].get());
    EXPECT_TRUE(a->loop);
    EXPECT_TRUE(a->isPlaying());
    eng::AudioSource* b = sound->AShootsound(Clip("beam2"), false);
    EXPECT_EQ(b, sound->m_AShootSources[1].get());
    EXPECT_FALSE(b->loop);

    eng::AudioSource* act = sound->Activesound(Clip("skill"), true);
    ASSERT_EQ(act, sound->m_ActiveSources[0].get());
    // True was passed, but Activesound hands PlayRing no flag, so the source keeps its own
    // setting.
    EXPECT_FALSE(act->loop);

    // Refused or missing: none, and the ring does not move.
    EXPECT_EQ(sound->AShootsound(Clip("beam"), true), nullptr);
    EXPECT_EQ(sound->Activesound(nullptr, false), nullptr);
    // Two A-shots started, so the index stands at 2; the refused repeat of "beam" did not move it.
    EXPECT_EQ(sound->m_iAShootIndex, 2);
    EXPECT_EQ(sound->m_iActiveIndex, 1);
    // A null clip is turned away before CanPlay is asked, so it leaves no stamp behind.
    EXPECT_FALSE(sound->m_hashLastplay.contains(""));
}

TEST_F(csSoundManagerTest, StopAllSoundLeavesInterfaceActiveAndSingleSources) {
    sound->Shootsound(Clip("a"));
    sound->PShootsound(Clip("b"));
    sound->MShootsound(Clip("c"));
    sound->AShootsound(Clip("d"), true);
    sound->Deadsound(Clip("e"));
    sound->Explosionsound(Clip("f"));
    sound->Activesound(Clip("g"), false);
    // The music source has no play method on the manager, so it is driven directly. The interface
    // source below is too, which saves going through the queue.
    sound->m_BgmSource->SetClip(Clip("bgm"));
    sound->m_BgmSource->Play();
    sound->m_UISources[0]->SetClip(Clip("ui"));
    sound->m_UISources[0]->Play();

    sound->StopAllSound();
    // These five rings hold three sources each and so share a type that one list can hold; the
    // shoot ring has five and needs its own loop.
    for (auto* ring : {&sound->m_PShootSources, &sound->m_MShootSources, &sound->m_AShootSources,
                       &sound->m_HitSources, &sound->m_ExplosionSources})
        for (const auto& s : *ring) EXPECT_FALSE(s->isPlaying());
    for (const auto& s : sound->m_ShootSources) EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(sound->m_ActiveSources[0]->isPlaying());
    EXPECT_TRUE(sound->m_BgmSource->isPlaying());
    EXPECT_TRUE(sound->m_UISources[0]->isPlaying());
}

TEST_F(csSoundManagerTest, InterfaceRowsOfOneFrameBelowAnEarlierPickAreDropped) {
    struct Case {
        std::vector<std::string> levels;
        std::vector<size_t> played;  // positions in the queue
    } cases[] = {
        {{"1", "3", "2", "3"}, {0, 1, 3}},
        {{"", "0", ""}, {0, 1, 2}},  // empty counts as 0
        {{"5", "1"}, {0}},
        {{"2", "2", "1", "4"}, {0, 1, 3}},
        {{"-1", "x", "0"}, {1, 2}},  // below the start; unreadable as 0
    };
    stepper.Step(1);  // the queue task starts
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels.size());
        // With the index back at 0 and every source stopped, the order of the sources is the order
        // of the queue, and UIClips shows this case alone.
        sound->m_iUIIndex = 0;
        for (const auto& s : sound->m_UISources) s->Stop();
        std::vector<std::string> expected;
        for (size_t i = 0; i < c.levels.size(); ++i) {
            const std::string name = "ui" + std::to_string(i);
            Clip(name);
            sound->UISound(Row(name, c.levels[i]), 5);
        }
        // For levels 2, 2, 1, 4 the second row equals the top and stays, the 1 falls below it, and
        // the 4 raises it, which leaves positions 0, 1 and 3.
        for (size_t i : c.played) expected.push_back("ui" + std::to_string(i));
        EXPECT_TRUE(UIClips().empty());  // nothing before the frame
        stepper.Step(1);
        EXPECT_EQ(UIClips(), expected);
        EXPECT_TRUE(sound->m_arrUISounds.empty());
    }
}

TEST_F(csSoundManagerTest, InterfaceSoundsHaveNoRateLimitAndTurnOverFiveSources) {
    stepper.Step(1);
    Clip("tick");
    // All six rows have the same level and clip, so neither the level rule nor a repeat guard may
    // thin them out.
    for (int i = 0; i < 6; ++i) sound->UISound(Row("tick", ""), 5);
    stepper.Step(1);
    // The sixth start goes back to the first source, which is why that one counts two and the
    // index ends at 1.
    EXPECT_EQ(sound->m_UISources[0]->playCount(), 2);
    EXPECT_EQ(sound->m_UISources[4]->playCount(), 1);
    EXPECT_EQ(sound->m_iUIIndex, 1);

    // Levels are compared within one frame only.
    Clip("low");
    sound->UISound(Row("low", "0"), 5);
    stepper.Step(1);
    EXPECT_EQ(sound->m_UISources[1]->clip()->name, "low");
}

TEST_F(csSoundManagerTest, InterfaceRowsAreIgnoredWhenSwitchedOffAndMissingClipsUseNoSource) {
    stepper.Step(1);
    Clip("ok");
    sound->m_bUISound = false;
    sound->UISound(Row("ok", ""), 1);
    // The switch is read when a row is queued, so a row sent while it is off is lost and does not
    // play later.
    EXPECT_TRUE(sound->m_arrUISounds.empty());

    sound->m_bUISound = true;
    sound->UISound(Row("nothing-here", ""), 1);
    sound->UISound(Row("../../etc/passwd", ""), 1);
    sound->UISound(Row("ok", ""), 1);
    // Has to be refused on entry, as the queue is read without a null check.
    sound->UISound(nullptr, 1);
    stepper.Step(1);
    EXPECT_EQ(sound->m_UISources[0]->clip()->name, "ok");
    // Only "ok" found a clip. The rows before it were passed over without moving the index, so it
    // got source 0.
    EXPECT_EQ(sound->m_iUIIndex, 1);
}

TEST_F(csSoundManagerTest, VolumesBecomeMixerDecibels) {
    struct Case {
        float volume;
        float db;
    } cases[] = {
        {1.f, 0.f},
        {0.f, -80.f},
        {2.f, 0.f},
        {-1.f, -80.f},
        {0.1f, -20.f},
        {0.5f, -6.0206f},
        {0.0001f, -80.f},
        {std::numeric_limits<float>::quiet_NaN(), -80.f},
        {std::numeric_limits<float>::infinity(), 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        EXPECT_NEAR(csSoundManager::VolumeToDecibel(c.volume), c.db, 1e-3f);
        sound->EffectVolume(c.volume);
        // Starts at a value that no case expects, so a read that wrote nothing would be noticed.
        float fx = 1.f;
        ASSERT_TRUE(sound->m_AudioMixer->GetFloat("FxVol", fx));
        EXPECT_NEAR(fx, c.db, 1e-3f);
    }
    // Goes through the other parameter name, to show that the music level reaches "BGMVol".
    sound->BgmVolume(0.f);
    float bgm = 1.f;
    ASSERT_TRUE(sound->m_AudioMixer->GetFloat("BGMVol", bgm));
    EXPECT_EQ(bgm, -80.f);
}

// ---- binding the scene's controls ----

class csSoundManagerViewsTest : public csSoundManagerTest {
protected:
    void SetUp() override {
        csSoundManagerTest::SetUp();
        store = eng::GameObject::Create("Data")->AddComponent<csJsondatas>();
        // LoadViews passes over a table that is not there, so all five are created empty for File
        // to fill.
        for (size_t t = 1; t <= 5; ++t) store->m_hashUpgradeSoundCsvs[t].emplace();
        // Lets the manager's queue task begin, so that a test needs just one more step to hear
        // what it queues.
        stepper.Step(1);
    }
    // The table must be one of 1 to 5, created in SetUp. Rows are keyed by path, so a second row
    // for the same path in the same table replaces the first.
    void File(size_t table, const std::string& path, const csSoundrow& row) {
        (*store->m_hashUpgradeSoundCsvs[table])[path] = row;
    }
    csJsondatas* store = nullptr;
};

TEST_F(csSoundManagerViewsTest, ControlsNamedForTheSceneGetTheirHooks) {
    eng::GameObject* canvas = eng::GameObject::CreateUI("Canvas");
    eng::Button* start = eng::GameObject::CreateUI("BtnStart", canvas)->AddComponent<eng::Button>();
    eng::Toggle* tab = eng::GameObject::CreateUI("TglTab", canvas)->AddComponent<eng::Toggle>();
    eng::GameObject* panel = eng::GameObject::CreateUI("Panel", canvas);
    Clip("click");
    Clip("on");
    Clip("off");
    File(5, "Canvas/BtnStart", Row("click", "", "1"));
    // The toggle is filed in table 3 and table 4 to see that both rows end up on a single hook.
    File(3, "Canvas/TglTab", Row("on", "", "1"));
    File(4, "Canvas/TglTab", Row("off", "", "1"));
    File(1, "Canvas/Panel", Row("click", "", "1"));
    File(2, "Canvas/Panel", Row("click", "", "1"));

    sound->LoadViews(1);
    ASSERT_NE(start->GetComponent<csUISound>(), nullptr);
    // The flags are indexed by table number, so a row from table 5 sets flag 5.
    EXPECT_TRUE(start->GetComponent<csUISound>()->m_bSoundtypes[5]);
    const csUISound* tabHook = tab->GetComponent<csUISound>();
    ASSERT_NE(tabHook, nullptr);
    EXPECT_TRUE(tabHook->m_bSoundtypes[3] && tabHook->m_bSoundtypes[4]);
    EXPECT_EQ(tab->GetComponents<csUISound>().size(), 1u);  // both rows on one hook
    const csUISound* panelHook = panel->GetComponent<csUISound>();
    ASSERT_NE(panelHook, nullptr);
    EXPECT_TRUE(panelHook->m_bSoundtypes[1] && panelHook->m_bSoundtypes[2]);
    EXPECT_EQ(sound->m_arrLoadViewsCalls, std::vector<int32_t>{1});

    start->Click();
    // The click only queues the row; the sound starts when the queue is played in this step.
    stepper.Step(1);
    EXPECT_EQ(UIClips(), std::vector<std::string>{"click"});

    // Listed in both toggle tables: two listeners, so each change queues its
    // row twice (same level, both play).
    EXPECT_EQ(tab->onValueChanged.listenerCount(), 2u);
    tab->SetIsOn(true);
    stepper.Step(1);
    // The click took source 0, so the doubled "on" fills sources 1 and 2 and the doubled "off"
    // fills 3 and 4. Both copies are heard because interface sounds have no repeat guard.
    EXPECT_EQ(sound->m_UISources[1]->clip()->name, "on");
    EXPECT_EQ(sound->m_UISources[2]->clip()->name, "on");
    tab->SetIsOn(false);
    stepper.Step(1);
    EXPECT_EQ(sound->m_UISources[3]->clip()->name, "off");
    EXPECT_EQ(sound->m_UISources[4]->clip()->name, "off");
}

TEST_F(csSoundManagerViewsTest, RowsOfOtherScenesMissingObjectsAndWrongControlsBindNothing) {
    eng::GameObject* plain = eng::GameObject::CreateUI("Plain");
    eng::GameObject* button = eng::GameObject::CreateUI("Btn");
    button->AddComponent<eng::Button>();
    eng::GameObject* hidden = eng::GameObject::CreateUI("Hidden");
    hidden->AddComponent<eng::Button>();
    hidden->SetActive(false);
    File(5, "Plain", Row("click", "", "2"));    // a click row on an object without a button
    File(3, "Btn", Row("on", "", "2"));         // a toggle row on a button
    // The object does have a button, so the scene number alone keeps this row from binding when
    // scene 2 is loaded.
    File(5, "Btn", Row("click", "", "1"));      // another scene
    File(5, "Btn ", Row("click", "", "2"));     // names nothing
    File(5, "Hidden", Row("click", "", "2"));   // not active
    File(1, "Plain", Row("click", "", "two"));  // unreadable scene number

    sound->LoadViews(2);
    sound->LoadViews(7);  // no row names this scene
    EXPECT_EQ(plain->GetComponent<csUISound>(), nullptr);
    EXPECT_EQ(button->GetComponent<csUISound>(), nullptr);
    EXPECT_EQ(hidden->GetComponent<csUISound>(), nullptr);
    // Both calls are listed although neither bound anything, since the number is recorded first.
    EXPECT_EQ(sound->m_arrLoadViewsCalls, (std::vector<int32_t>{2, 7}));
}

TEST_F(csSoundManagerViewsTest, AHookDestroyedBeforeItsButtonIsNotCalled) {
    eng::Button* btn = eng::GameObject::CreateUI("Btn")->AddComponent<eng::Button>();
    Clip("click");
    File(5, "Btn", Row("click", "", "3"));
    sound->LoadViews(3);
    // Only the hook goes; the button keeps its listener, whose handle now leads nowhere.
    eng::DestroyImmediate(btn->GetComponent<csUISound>());
    // The click itself still succeeds, and the check further down shows that it queued no sound.
    EXPECT_TRUE(btn->Click());
    stepper.Step(1);
    EXPECT_TRUE(UIClips().empty());
}

TEST_F(csSoundManagerViewsTest, TheTableLoadsRequestForViewsReachesTheLiveManagerOnly) {
    // Raises the event directly, without a table load, so what is tested is the subscription made
    // in Awake.
    csJsondatas::onLoadViews.Invoke(3);
    EXPECT_EQ(sound->m_arrLoadViewsCalls, std::vector<int32_t>{3});
    // Destroying the object runs OnDestroy, which drops the subscription. `sound` dangles from
    // here on and must not be used in the lines that follow.
    eng::DestroyImmediate(sound->gameObject());
    EXPECT_EQ(csJsondatas::onLoadViews.listenerCount(), 0u);
    csJsondatas::onLoadViews.Invoke(3);  // nobody listens: nothing happens
}

}  // namespace
