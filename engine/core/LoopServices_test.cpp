// The loop's duties towards the device services and the preference store.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "testkit/EngineTest.h"
#include "testkit/TempAppData.h"

namespace {

class LoopServicesTest : public testkit::EngineTest {
protected:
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
    EXPECT_EQ(eng::PlayerPrefs::GetInt("LANGUAGE", 0), 2);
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
    eng::Application::SetFocus(false);
    EXPECT_FALSE(eng::PlayerPrefs::IsDirty());
    EXPECT_FALSE(eng::Device::HasFocus());
    eng::Application::SetFocus(true);

    EXPECT_FALSE(eng::Application::quitRequested());
    eng::Device::Quit();
    EXPECT_TRUE(eng::Application::quitRequested());
}

}  // namespace
