// The loop's duties towards the device services and the preference store.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "testkit/EngineTest.h"
#include "testkit/TempAppData.h"

namespace {

class LoopServicesTest : public testkit::EngineTest {
protected:
    // A member, so it lasts for the whole test: a second OpenPrefs goes through the same object
    // and finds the file the first session wrote.
    testkit::TempAppData dir;
};

TEST_F(LoopServicesTest, ChangedPreferencesReachTheFileAtTheEndOfTheFrame) {
    ASSERT_TRUE(dir.OpenPrefs());
    eng::PlayerPrefs::SetInt("LANGUAGE", 2);
    EXPECT_TRUE(eng::PlayerPrefs::IsDirty());
    eng::Loop::Tick(1.f / 60.f);
    EXPECT_FALSE(eng::PlayerPrefs::IsDirty());
    EXPECT_TRUE(std::filesystem::exists(eng::PlayerPrefs::FilePath()));

    // What landed on disk is what a fresh process reads.
    eng::PlayerPrefs::Close();
    ASSERT_TRUE(dir.OpenPrefs());
    // The default of 0 would show here if the value had not been saved.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("LANGUAGE", 0), 2);
}

TEST_F(LoopServicesTest, FrameEndRunsTheHooksThenDeviceCallbacksThenThePreferenceFlush) {
    ASSERT_TRUE(dir.OpenPrefs());
    std::vector<std::string> log;
    eng::Loop::AddFrameEndHook([&] {
        log.push_back("hook");
        // The callback posted below is still queued at this point, because device callbacks run
        // after the rank 0 hooks.
        EXPECT_EQ(eng::Device::PendingForTests(), 1u);
        eng::PlayerPrefs::SetInt("FROM_HOOK", 1);
    });
    eng::Device::Post([&] {
        log.push_back("device");
        // Set in the last stage before the flush; a flush placed ahead of the device callbacks
        // would leave this change dirty for another frame.
        eng::PlayerPrefs::SetInt("FROM_DEVICE", 2);
    });
    eng::Loop::Tick(1.f / 60.f);
    EXPECT_EQ(log, (std::vector<std::string>{"hook", "device"}));
    // Both changes were made before the flush, so both reached the file.
    EXPECT_FALSE(eng::PlayerPrefs::IsDirty());
    eng::PlayerPrefs::AbandonForTests();
    ASSERT_TRUE(dir.OpenPrefs());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("FROM_HOOK"), 1);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("FROM_DEVICE"), 2);
}

TEST_F(LoopServicesTest, ServicesOutliveAHookReset) {
    ASSERT_TRUE(dir.OpenPrefs());
    // Reset before anything is queued, so the Tick below depends on the services' kept hooks
    // alone.
    eng::Loop::ResetHooks();
    int runs = 0;
    eng::Device::Post([&] { ++runs; });
    eng::PlayerPrefs::SetInt("A", 1);
    eng::Loop::Tick(1.f / 60.f);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(eng::PlayerPrefs::IsDirty());
}

TEST_F(LoopServicesTest, AFailedFlushIsTriedAgainOnceSixtyFramesHavePassed) {
    ASSERT_TRUE(dir.OpenPrefs());
    eng::PlayerPrefs::SetInt("A", 1);
    // Returning 0 makes the flush in the next Tick fail, which leaves the preferences dirty. The
    // hook is removed straight after, so from then on the back-off alone delays the write.
    eng::PlayerPrefs::SetFlushHookForTests([](std::size_t) { return std::size_t{0}; });
    eng::Loop::Tick(1.f / 60.f);
    eng::PlayerPrefs::SetFlushHookForTests(nullptr);
    EXPECT_TRUE(eng::PlayerPrefs::IsDirty());

    // One try a frame: the back-off counts frames, not flush calls.
    for (int frame = 0; frame < 60; ++frame) eng::Loop::Tick(1.f / 60.f);
    // The failure was on tick 1, and ticks 2 to 61 fall inside the back-off. Tick 62 is the first
    // to write.
    EXPECT_TRUE(eng::PlayerPrefs::IsDirty());
    eng::Loop::Tick(1.f / 60.f);
    EXPECT_FALSE(eng::PlayerPrefs::IsDirty());
}

TEST_F(LoopServicesTest, DeviceCallbacksRunOnTheNextFrame) {
    int runs = 0;
    eng::Device::Post([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    eng::Loop::Tick(1.f / 60.f);
    EXPECT_EQ(runs, 1);
}

TEST_F(LoopServicesTest, FocusLossSavesAndDeviceQuitEndsTheRun) {
    ASSERT_TRUE(dir.OpenPrefs());
    eng::PlayerPrefs::SetString("K", "v");
    // No Tick runs between the change and the check, so the save happens within SetFocus itself.
    eng::Application::SetFocus(false);
    EXPECT_FALSE(eng::PlayerPrefs::IsDirty());
    EXPECT_FALSE(eng::Device::HasFocus());
    eng::Application::SetFocus(true);

    EXPECT_FALSE(eng::Application::quitRequested());
    // A quit asked for through Device is read back through Application.
    eng::Device::Quit();
    EXPECT_TRUE(eng::Application::quitRequested());

    // The run's end saves at once, without waiting for a frame.
    eng::PlayerPrefs::SetString("K", "w");
    eng::Application::NotifyQuit();
    EXPECT_FALSE(eng::PlayerPrefs::IsDirty());
}

}  // namespace
