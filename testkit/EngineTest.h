#pragma once
// GoogleTest fixture that starts and ends every test with an empty engine:
// no objects or tasks, default Time, no scenes, resources, or loop and
// application hooks.

#include <gtest/gtest.h>

#include "testkit/Stepper.h"

namespace testkit {

// Clears every engine-wide registry (usable outside the fixture too).
void ResetEngine();

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEngine(); }
    void TearDown() override { ResetEngine(); }

    Stepper stepper{1.f / 60.f};
};

}  // namespace testkit
