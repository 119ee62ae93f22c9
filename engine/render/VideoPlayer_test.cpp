/*
 * Steps a VideoPlayer frame by frame and counts its signals, once with a clip of known length and
 * once with a url that has none.
 */
#include "engine/render/VideoPlayer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "testkit/EngineTest.h"

namespace {

using eng::GameObject;
using eng::VideoPlayer;

class VideoPlayerTest : public testkit::EngineTest {};

TEST_F(VideoPlayerTest, EndFiresAfterTheLengthAndLoopingStartsOver) {
    eng::VideoClip intro("intro", 1.f);
    auto* v = GameObject::Create("Video")->AddComponent<VideoPlayer>();
    int ends = 0;
    v->loopPointReached.AddListener([&](VideoPlayer*) { ++ends; });
    v->SetClip(&intro);
    v->Play();
    eng::Time::timeScale = 0.f;  // plays in real time
    // 59 steps fall just short of the 1 s clip; two more carry it past the end.
    stepper.Step(59);
    EXPECT_EQ(ends, 0);
    stepper.Step(2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(v->isPlaying());
    v->isLooping = true;
    v->Play();
    // 125 steps are about 2.08 s, so the looping video adds two ends to the first one.
    stepper.Step(125);
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(v->isPlaying());
}

TEST_F(VideoPlayerTest, UrlWithoutALengthEndsOnTheFirstFrameAndPrepareCompletes) {
    GameObject* g = GameObject::Create("Video");
    // Kept inactive so that the url and listeners are in place before enabling starts playback.
    g->SetActive(false);
    auto* v = g->AddComponent<VideoPlayer>();
    v->SetUrl("https://cdn.example/intro.mp4");
    int prepared = 0, ends = 0;
    v->prepareCompleted.AddListener([&](VideoPlayer*) { ++prepared; });
    v->loopPointReached.AddListener([&](VideoPlayer*) { ++ends; });
    g->SetActive(true);  // plays on awake
    EXPECT_TRUE(v->isPlaying());
    stepper.Step();
    EXPECT_EQ(ends, 1);
    // Play has already marked the video prepared, and Prepare does nothing in that state; Stop
    // clears the mark.
    v->Stop();
    v->Prepare();
    stepper.Step();
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(v->isPrepared());
}

}  // namespace
