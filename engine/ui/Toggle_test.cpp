/*
 * Exercises toggles alone, in a group and with a graphic; where events matter, a shared log of
 * name plus "+" or "-" shows both how many were raised and in which order across toggles.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "testkit/EngineUiTest.h"

namespace {

using eng::GameObject;
using eng::Toggle;
using eng::ToggleGroup;

class ToggleTest : public eng::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root = MakeCanvas();
    }
    // The listener stores the name pointer, not a copy of the text, so the name must outlive the
    // toggle; the tests pass string literals.
    Toggle* Make(const char* name) {
        auto* t = GameObject::CreateUI(name, root)->AddComponent<Toggle>();
        t->onValueChanged.AddListener(
            [this, name](bool on) { log.push_back(std::string(name) + (on ? "+" : "-")); });
        return t;
    }
    GameObject* root = nullptr;
    std::vector<std::string> log;
};

TEST_F(ToggleTest, ChangeNotifiesOnceAndWithoutNotifyStaysQuiet) {
    Toggle* t = Make("a");
    t->SetIsOn(true);
    t->SetIsOn(true);  // same value: no event
    t->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(t->isOn());
    // The silent change left the toggle off, so this click switches it on and logs the second
    // "a+".
    EXPECT_TRUE(t->Click());
    EXPECT_EQ(log, (std::vector<std::string>{"a+", "a+"}));
}

TEST_F(ToggleTest, NotInteractableClickChangesNothing) {
    Toggle* t = Make("a");
    t->SetInteractable(false);
    EXPECT_FALSE(t->Click());
    EXPECT_FALSE(t->isOn());
    EXPECT_TRUE(log.empty());
}

TEST_F(ToggleTest, GroupKeepsOneOnAndOthersReportOffFirst) {
    auto* g = root->AddComponent<ToggleGroup>();
    Toggle* a = Make("a");
    Toggle* b = Make("b");
    a->SetGroup(g);
    b->SetGroup(g);
    a->SetIsOn(true);
    // Clicking b switches a off inside b's own change, before b notifies, hence "a-" ahead of "b+"
    // in the log.
    b->Click();
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    // Clicking the one that is on cannot switch the group off.
    EXPECT_FALSE(b->Click());
    EXPECT_TRUE(b->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"a+", "a-", "b+"}));
    ASSERT_EQ(g->ActiveToggles().size(), 1u);
    EXPECT_EQ(g->ActiveToggles()[0], b);
}

TEST_F(ToggleTest, GroupAllowingSwitchOff) {
    auto* g = root->AddComponent<ToggleGroup>();
    g->SetAllowSwitchOff(true);
    Toggle* a = Make("a");
    a->SetGroup(g);
    // The first click switches a on and the second switches it off, which the group would refuse
    // without allowSwitchOff.
    a->Click();
    a->Click();
    EXPECT_FALSE(g->AnyTogglesOn());
    a->SetIsOn(true);
    g->SetAllTogglesOff();
    EXPECT_FALSE(a->isOn());
}

TEST_F(ToggleTest, DestroyedMemberLeavesTheGroup) {
    auto* g = root->AddComponent<ToggleGroup>();
    Toggle* a = Make("a");
    Toggle* b = Make("b");
    a->SetGroup(g);
    b->SetGroup(g);
    a->SetIsOn(true);
    // Destroying a while it is on shows that switching b on afterwards works without it and leaves
    // b as the one active member.
    eng::DestroyImmediate(a->gameObject());
    b->SetIsOn(true);
    EXPECT_EQ(g->ActiveToggles().size(), 1u);
}

TEST_F(ToggleTest, GraphicShowsTheState) {
    Toggle* t = Make("a");
    auto* check = GameObject::CreateUI("Checkmark", t->gameObject())->AddComponent<eng::Image>();
    // The toggle is still off, so assigning the graphic must set its alpha to 0 at once, without
    // waiting for a change.
    t->SetGraphic(check);
    EXPECT_EQ(check->color().a, 0.f);
    t->SetIsOn(true);
    EXPECT_EQ(check->color().a, 1.f);
}

}  // namespace
