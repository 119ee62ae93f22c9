/*
 * Clicks buttons in small canvas trees and counts how often their listeners run. The tests cover
 * the switches that block a click, a canvas group that lifts a block from above, and a listener
 * that destroys its own button.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "testkit/EngineUiTest.h"

namespace {

using eng::Button;
using eng::CanvasGroup;
using eng::GameObject;

class ButtonTest : public eng::testing::UiTest {};

// Each row: what is switched off before the click, and whether it reaches the listeners.
struct ClickCase {
    // The rows fill these fields by position, so a new or moved field means changing each row.
    const char* what;
    bool interactable, enabled, selfActive, parentActive, groupInteractable, groupIgnoresParents;
    bool reaches;
};

TEST_F(ButtonTest, ClickReachesListenersOnlyWhenInteractableAndActive) {
    const ClickCase cases[] = {
        {"all on", true, true, true, true, true, false, true},
        {"not interactable", false, true, true, true, true, false, false},
        {"component disabled", true, false, true, true, true, false, false},
        {"object inactive", true, true, false, true, true, false, false},
        {"parent inactive", true, true, true, false, true, false, false},
        {"group above not interactable", true, true, true, true, false, false, false},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row builds its own tree and destroys it at the end, so no switch carries over to
        // the next.
        GameObject* root = MakeCanvas();
        GameObject* panel = GameObject::CreateUI("Panel", root);
        // The group sits on the button's parent, so a blocked row shows that the button looks
        // above its own object.
        CanvasGroup* g = panel->AddComponent<CanvasGroup>();
        g->SetInteractable(c.groupInteractable);
        GameObject* obj = GameObject::CreateUI("OK", panel);
        auto* b = obj->AddComponent<Button>();
        int clicks = 0;
        // Captures the row's local counter by reference; the tree is destroyed before that counter
        // goes out of scope.
        b->onClick.AddListener([&] { ++clicks; });
        b->SetInteractable(c.interactable);
        b->SetEnabled(c.enabled);
        obj->SetActive(c.selfActive);
        panel->SetActive(c.parentActive);
        // The return value and the count are checked apart, so a click that reports success
        // without running the listener, or the reverse, fails.
        EXPECT_EQ(b->Click(), c.reaches);
        EXPECT_EQ(clicks, c.reaches ? 1 : 0);
        eng::DestroyImmediate(root);
    }
}

TEST_F(ButtonTest, GroupThatIgnoresParentsLiftsTheParentsBlock) {
    GameObject* root = MakeCanvas();
    // This group alone would block every button below it that has no group in between.
    root->AddComponent<CanvasGroup>()->SetInteractable(false);
    GameObject* inner = GameObject::CreateUI("Inner", root);
    // Ignoring parent groups ends the upward check here, and this group is itself left
    // interactable, so the click gets through.
    inner->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    auto* b = GameObject::CreateUI("B", inner)->AddComponent<Button>();
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    EXPECT_TRUE(b->Click());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ListenerThatDestroysTheButtonIsSafe) {
    GameObject* root = MakeCanvas();
    GameObject* obj = GameObject::CreateUI("Close", root);
    auto* b = obj->AddComponent<Button>();
    int later = 0;
    // Destroys the object that owns the signal while that signal is still calling its listeners;
    // the second listener must then not run.
    b->onClick.AddListener([&] { eng::DestroyImmediate(obj); });
    b->onClick.AddListener([&] { ++later; });
    b->Click();
    // From here `b` and `obj` dangle, so the checks use only the counter and the root.
    EXPECT_EQ(later, 0);
    EXPECT_EQ(root->childCount(), 0);
}

}  // namespace
