// The explorer's navigator: a side tour a screen starts while every control is pressed is held,
// so that it still opens for its action afterwards; the main tutorial goes through.
#include "app/client/journey/csHoldingNavigator.h"

#include <gtest/gtest.h>

#include "testkit/StubNavigator.h"

namespace {

TEST(csHoldingNavigatorTest, SideToursAreHeldAndTheMainTutorialGoesThrough) {
    const struct {
        const char* name;
        int32_t step;
        bool side;
        bool started;
        std::vector<int32_t> passed;  // the steps the controller was asked for
        std::vector<std::string> held;
    } cases[] = {
        {"a main tutorial step", 50001, false, true, {50001}, {}},
        {"a screen's side tour", 2000003, true, false, {}, {"StartTutorial 2000003"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::StubNavigator inner;
        journey::csHoldingNavigator holding(inner);
        holding.SetTutorialplayex(c.side);
        EXPECT_EQ(holding.StartTutorial(c.step, nullptr, c.side), c.started);
        EXPECT_EQ(inner.tutorials, c.passed);
        EXPECT_FALSE(inner.tutorialplayex) << "no tour marked running for a held one";
        EXPECT_EQ(holding.TakeHeld(), c.held);
    }
}

}  // namespace
