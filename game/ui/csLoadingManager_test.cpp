/*
 * Drives the manager through shows and hides on a test canvas and counts the overlays left. Frames
 * are stepped between the actions so that destruction and the spin coroutine take effect before
 * anything is checked.
 */
#include "game/ui/csLoadingManager.h"

#include <gtest/gtest.h>

#include "game/ui/csLoadingView.h"
#include "testkit/UiTest.h"

namespace {

class csLoadingManagerTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        manager = eng::GameObject::Create("Loading")->AddComponent<csLoadingManager>();
    }
    // Looks only at direct children of the canvas, which is where the manager puts the overlay.
    int Overlays() const {
        int n = 0;
        for (int i = 0; i < canvas->childCount(); ++i)
            n += canvas->GetChild(i)->GetComponent<csLoadingView>() != nullptr;
        return n;
    }
    csLoadingManager* manager = nullptr;
};

TEST_F(csLoadingManagerTest, ShowsAndHidesLeaveNoOverlayBehind) {
    struct Case {
        const char* ops;  // 's' show, 'h' hide
        int overlays;     // overlays after the frame
    };
    // In "sshh" the count runs 1, 2, 1, 0 and the overlay goes; in "ssh" it stops at 1 and stays.
    // Extra hides, as in "shh", must not push it below 0.
    const Case cases[] = {
        {"sh", 0}, {"shh", 0}, {"h", 0}, {"s", 1}, {"ssh", 1}, {"sshh", 0}, {"sshhh", 0}, {"shs", 1},
    };
    for (const Case& c : cases) {
        for (const char* op = c.ops; *op; ++op) {
            if (*op == 's')
                manager->ShowLoadingView();
            else
                manager->HideLoadingView();
            stepper.Step();
        }
        EXPECT_EQ(Overlays(), c.overlays) << c.ops;
        while (manager->showCount() > 0) manager->HideLoadingView();
        // The remaining shows have been matched, and this frame removes their overlay before the
        // next case starts.
        stepper.Step();
    }
}

TEST_F(csLoadingManagerTest, OverlayGoesOnTopOfTheSceneCanvasAndSpins) {
    eng::GameObject::CreateUI("Screen", canvas);
    eng::GameObject* overlay = manager->ShowLoadingView();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->parent(), canvas);
    // Added after the overlay, so it lies on top until the next show.
    eng::GameObject* later = eng::GameObject::CreateUI("Later", canvas);
    EXPECT_EQ(manager->ShowLoadingView(), overlay) << "a nested show reuses the overlay";
    EXPECT_EQ(overlay->GetSiblingIndex(), later->GetSiblingIndex() + 1) << "and brings it to the front";

    auto* circle = overlay->GetComponent<csLoadingView>()->m_tfCircle.get();
    const float before = circle->localEulerAngles().z;
    stepper.Step(30);
    // One degree a frame over 30 frames makes 30.
    EXPECT_NEAR(circle->localEulerAngles().z - before, 30.f, 1e-3f);
}

TEST_F(csLoadingManagerTest, OverlayDestroyedWithItsSceneStartsTheCountAfresh) {
    manager->ShowLoadingView();
    manager->ShowLoadingView();
    eng::DestroyImmediate(manager->m_objLoadingview.get());
    // The count restarts at 1, so one hide is enough. Had the two earlier shows still counted, it
    // would drop from 3 to 2 and the overlay would stay.
    eng::GameObject* fresh = manager->ShowLoadingView();
    ASSERT_NE(fresh, nullptr);
    manager->HideLoadingView();
    stepper.Step();
    EXPECT_EQ(Overlays(), 0);
}

}  // namespace
