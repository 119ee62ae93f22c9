/*
 * Checks how an audio source reports its playing state and how a mixer guards its parameters. The
 * source tests share a fixture that gives each one a fresh source and two clips, then move time on
 * through the stepper and ask isPlaying just before and just after an expected end. Frame counts
 * stand for seconds here, at 60 frames to the second. The mixer test needs no engine set-up and
 * runs on a local object.
 */
#include "engine/render/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/AudioMixer.h"
#include "engine/resources/Resources.h"
#include "testkit/EngineTest.h"

namespace {

using eng::AudioClip;
using eng::AudioSource;
using eng::GameObject;

class AudioSourceTest : public testkit::EngineTest {
protected:
    // The base set-up runs first, before any object is created. The pause flag is static and
    // outlives a test, so it is cleared here for each one.
    void SetUp() override {
        EngineTest::SetUp();
        eng::AudioListener::pause = false;
        src = GameObject::Create("Sound")->AddComponent<AudioSource>();
    }
    AudioClip click{"click", 0.5f};
    AudioClip bgm{"bgm", 2.f};
    AudioSource* src = nullptr;
};

TEST_F(AudioSourceTest, IsPlayingEndsAfterTheClipLengthInRealTime) {
    src->SetClip(&click);
    src->Play();
    eng::Time::timeScale = 0.f;  // a paused game still plays interface sounds
    // 29 frames are about 0.483 s and 31 are about 0.517 s, either side of the 0.5 s clip. The
    // time scale is 0, so only unscaled time can bring the end.
    stepper.Step(29);
    EXPECT_TRUE(src->isPlaying());
    stepper.Step(2);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->playCount(), 1);
}

TEST_F(AudioSourceTest, LoopPlaysOnAndPitchChangesTheRate) {
    src->SetClip(&bgm);
    src->loop = true;
    src->Play();
    // 300 frames are 5 s, more than two lengths of the 2 s clip.
    stepper.Step(300);
    EXPECT_TRUE(src->isPlaying());
    src->loop = false;
    src->pitch = 2.f;
    src->Play();
    // At pitch 2 the 2 s clip lasts 1 s, which 61 frames just pass.
    stepper.Step(61);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheMainClip) {
    src->PlayOneShot(&click, 0.7f);
    // No main clip is set, so the one-shot alone makes the source count as playing.
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(src->lastOneShotClip(), &click);
    EXPECT_FLOAT_EQ(src->lastOneShotVolume(), 0.7f);
    stepper.Step(31);
    EXPECT_FALSE(src->isPlaying());
    // A null one-shot is not counted: the count stays at 1.
    src->PlayOneShot(nullptr);
    EXPECT_EQ(src->oneShotCount(), 1);
}

TEST_F(AudioSourceTest, DisablingSilencesAndNoClipDoesNotPlay) {
    src->Play();
    EXPECT_FALSE(src->isPlaying());
    src->SetClip(&bgm);
    src->Play();
    src->PlayOneShot(&click);
    src->gameObject()->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, DestroyedClipReadsAsNone) {
    auto clip = std::make_unique<AudioClip>("voice", 3.f);
    src->SetClip(clip.get());
    src->Play();
    // The source still refers to the clip when it is destroyed, and must then read as having none
    // instead of keeping a dangling pointer.
    clip.reset();
    EXPECT_EQ(src->clip(), nullptr);
    stepper.Step();
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndDelayedPlayStartsLater) {
    struct Case {
        float set, expect;
    };
    // Volume is held to 0..1, and NaN, which compares false with both bounds, must come out as 0.
    for (const Case c : {Case{0.5f, 0.5f}, Case{2.f, 1.f}, Case{-1.f, 0.f}, Case{NAN, 0.f}}) {
        src->SetVolume(c.set);
        EXPECT_EQ(src->volume(), c.expect);
    }
    src->SetClip(&click);
    src->PlayDelayed(0.5f);
    stepper.Step(29);
    EXPECT_FALSE(src->isPlaying());
    stepper.Step(2);
    EXPECT_TRUE(src->isPlaying());
}

TEST(AudioMixer, ExposedParametersOnly) {
    eng::AudioMixer mixer("Master");
    mixer.ExposeParameter("BGMVol", 0.f);
    mixer.ExposeParameter("FxVol", 0.f);
    float v = 123.f;
    EXPECT_TRUE(mixer.SetFloat("BGMVol", -80.f));
    EXPECT_TRUE(mixer.GetFloat("BGMVol", v));
    EXPECT_EQ(v, -80.f);
    EXPECT_FALSE(mixer.SetFloat("Nope", 1.f));
    // A failed GetFloat must leave the caller's value alone, so v gets a value that a lookup would
    // not produce.
    v = 5.f;
    EXPECT_FALSE(mixer.GetFloat("Nope", v));
    EXPECT_EQ(v, 5.f);
    EXPECT_FALSE(mixer.SetFloat("FxVol", INFINITY));
    EXPECT_FALSE(mixer.SetFloat("FxVol", NAN));
    EXPECT_TRUE(mixer.GetFloat("FxVol", v));
    EXPECT_EQ(v, 0.f);
    EXPECT_TRUE(mixer.ClearFloat("BGMVol"));
    mixer.GetFloat("BGMVol", v);
    EXPECT_EQ(v, 0.f);
    eng::AudioMixerGroup* fx = mixer.AddGroup("Master/Fx");
    EXPECT_EQ(mixer.AddGroup("Master/Fx"), fx);
    mixer.AddGroup("Master/BGM");
    // The match is by the start of the path: "Master/F" finds "Master/Fx" but not "Master/BGM".
    EXPECT_EQ(mixer.FindMatchingGroups("Master/F").size(), 1u);
    EXPECT_EQ(fx->audioMixer, &mixer);
}

}  // namespace
