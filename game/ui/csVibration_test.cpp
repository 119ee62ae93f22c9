// Vibration requests are taken and change nothing.
#include "game/ui/csVibration.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "testkit/ScriptedDevices.h"

namespace {

// Tries ordinary durations along with zero, a negative and the largest value, then checks that the
// scripted device recorded no request.
TEST(csVibrationTest, AnyDurationIsTakenAndNothingShakes) {
    testkit::ScriptedDevices devices;
    for (const int64_t ms :
         {int64_t{10}, int64_t{500}, int64_t{1000}, int64_t{0}, int64_t{-1}, int64_t{LLONG_MAX}})
        csVibration::Vibrate(ms);
    EXPECT_TRUE(devices.Vibration().Requests().empty());
}

}  // namespace
