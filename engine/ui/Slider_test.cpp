/*
 * Drives a Slider through its setters and checks the stored value, the normalized value and, where
 * a listener records into a vector, the events raised.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/EngineUiTest.h"

namespace {

using eng::GameObject;
using eng::Slider;

class SliderTest : public eng::testing::UiTest {};

TEST_F(SliderTest, ValueIsClampedAndRoundedAndNotifiesOnChange) {
    struct Case {
        float min, max;
        bool whole;
        float set, expect;
    };
    const Case cases[] = {
        {0.f, 1.f, false, 0.25f, 0.25f}, {0.f, 1.f, false, 2.f, 1.f},    {0.f, 1.f, false, -1.f, 0.f},
        {0.f, 10.f, true, 3.6f, 4.f},    {-5.f, 5.f, false, -7.f, -5.f}, {0.f, 1.f, false, NAN, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        auto* s = GameObject::CreateUI("S")->AddComponent<Slider>();
        s->SetMinValue(c.min);
        s->SetMaxValue(c.max);
        s->SetWholeNumbers(c.whole);
        // Resting silently at min before the listener is attached fixes the expected event count:
        // 0 when the set value ends at min again, otherwise 1.
        s->SetValueWithoutNotify(c.min);
        std::vector<float> seen;
        s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
        s->SetValue(c.set);
        EXPECT_FLOAT_EQ(s->value(), c.expect);
        EXPECT_EQ(seen.size(), c.expect == c.min ? 0u : 1u);
    }
}

TEST_F(SliderTest, NarrowingTheRangeReclampsAndNotifies) {
    auto* s = GameObject::CreateUI("S")->AddComponent<Slider>();
    s->SetMaxValue(100.f);
    s->SetValue(80.f);
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // 80 lies above the new maximum, so the range setter itself moves the value to 50 and raises
    // one event.
    s->SetMaxValue(50.f);
    EXPECT_FLOAT_EQ(s->value(), 50.f);
    EXPECT_EQ(seen, std::vector<float>{50.f});
    EXPECT_FLOAT_EQ(s->normalizedValue(), 1.f);
    // Half of the range 0..50 gives 0 + 50 * 0.5 = 25.
    s->SetNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(s->value(), 25.f);
}

TEST_F(SliderTest, EmptyRangeHasNormalizedZero) {
    auto* s = GameObject::CreateUI("S")->AddComponent<Slider>();
    // Raising min to 1 lifts the default value 0 to 1. The range is then 1..1, where the plain
    // formula would divide 0 by 0.
    s->SetMinValue(1.f);
    s->SetMaxValue(1.f);
    EXPECT_FLOAT_EQ(s->value(), 1.f);
    EXPECT_EQ(s->normalizedValue(), 0.f);
}

}  // namespace
