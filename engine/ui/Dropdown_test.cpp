/*
 * Walks one dropdown through clamping, choosing and clearing, checking the caption and the
 * notifications along the way.
 */
#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Text.h"
#include "testkit/EngineUiTest.h"

namespace {

using eng::Dropdown;
using eng::GameObject;

class DropdownTest : public eng::testing::UiTest {};

TEST_F(DropdownTest, ValueStaysWithinOptionsAndCaptionFollows) {
    GameObject* g = GameObject::CreateUI("Dropdown", MakeCanvas());
    auto* d = g->AddComponent<Dropdown>();
    auto* caption = GameObject::CreateUI("Label", g)->AddComponent<eng::Text>();
    d->SetCaptionText(caption);
    std::vector<int> seen;
    d->onValueChanged.AddListener([&](int v) { seen.push_back(v); });

    d->SetValue(3);  // no options: stays 0
    EXPECT_EQ(d->value(), 0);
    d->AddOptions(std::vector<std::string>{"Korean", "English", "Japanese"});
    EXPECT_EQ(caption->text(), "Korean");
    // Clamped to the last of three, index 2.
    d->SetValue(7);
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(caption->text(), "Japanese");
    d->SetValue(-1);
    EXPECT_EQ(d->value(), 0);
    EXPECT_FALSE(d->Choose(5));
    EXPECT_TRUE(d->Choose(1));
    // Listeners get the clamped values, 2 for 7 and 0 for -1; SetValue(3) on the empty list
    // changed nothing and Choose(5) was refused, so neither appears.
    EXPECT_EQ(seen, (std::vector<int>{2, 0, 1}));
    d->ClearOptions();
    EXPECT_EQ(d->value(), 0);
    EXPECT_EQ(caption->text(), "");
}

}  // namespace
