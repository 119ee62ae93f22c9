/*
 * Opens the pad editor from its template on a 1280 x 720 screen and plays touches through engine
 * steps, then checks where the pad sits and what was saved.
 */
#include "game/battle/csDPadposView.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "game/battle/csBattleTemplates.h"
#include "testkit/EngineTest.h"

namespace {

class DPadposViewTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Saved places outlive a single test, so they are wiped before and after each one to keep
        // the defaults predictable.
        eng::PlayerPrefs::DeleteAll();
        eng::Screen::SetResolution(1280, 720);
        RegisterBattleTemplates();
    }
    void TearDown() override {
        eng::PlayerPrefs::DeleteAll();
        EngineTest::TearDown();
    }
    void Open() {
        auto* obj =
            eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(std::string(kDPadposTemplate)));
        view = obj->GetComponent<csDPadposView>();
        pad = view->m_objDpad.get();
    }
    // Replaces the whole touch state with one finger, which stays down over later steps until Lift
    // clears it.
    static void TouchAt(float x, float y) {
        eng::Touch t;
        t.position = {x, y};
        t.phase = eng::TouchPhase::Moved;
        eng::Input::SetTouches(&t, 1);
    }
    static void Lift() { eng::Input::SetTouches(nullptr, 0); }
    eng::Vector3 PadAt() const { return pad->transform()->localPosition(); }

    // A Ref, not a raw pointer, so it reads as null once the editor has destroyed itself.
    eng::Ref<csDPadposView> view;
    eng::GameObject* pad = nullptr;
};

TEST_F(DPadposViewTest, ShowsThePadAtTheSavedPlace) {
    struct Case {
        const char* name;
        bool saved;
        float x, y;
    };
    const Case cases[] = {{"defaults", false, -576.f, -216.f}, {"saved", true, 100.f, -50.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::PlayerPrefs::DeleteAll();
        if (c.saved) {
            eng::PlayerPrefs::SetFloat("DPADPOSX", c.x);
            eng::PlayerPrefs::SetFloat("DPADPOSY", c.y);
        }
        Open();
        EXPECT_FALSE(view->m_bDragging);
        EXPECT_FLOAT_EQ(PadAt().x, c.x);
        EXPECT_FLOAT_EQ(PadAt().y, c.y);
        // Removes this row's editor at once so that the next row opens a fresh one.
        eng::DestroyImmediate(view->gameObject());
    }
}

TEST_F(DPadposViewTest, DragInTheLeftHalfThenLiftSavesAndCloses) {
    Open();
    TouchAt(320.f, 180.f);  // a quarter across and up: (-480, -270) on the canvas
    stepper.Step(1);
    EXPECT_TRUE(view->m_bDragging);
    EXPECT_FLOAT_EQ(PadAt().x, -480.f);
    EXPECT_FLOAT_EQ(PadAt().y, -270.f);

    // An eighth across gives 240 - 960 = -720, and half way up gives 540 - 540 = 0.
    TouchAt(160.f, 360.f);
    stepper.Step(1);
    EXPECT_FLOAT_EQ(PadAt().x, -720.f);
    EXPECT_FLOAT_EQ(PadAt().y, 0.f);

    Lift();
    stepper.Step(1);
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("DPADPOSX"), -720.f);
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("DPADPOSY"), 0.f);
    EXPECT_EQ(view.get(), nullptr) << "the editor closes itself";
}

TEST_F(DPadposViewTest, StrayingIntoTheRightHalfLeavesThePad) {
    Open();
    TouchAt(320.f, 180.f);
    stepper.Step(1);
    // Past the middle at x = 640, so the pad must stay at the last accepted place, which the lift
    // then saves.
    TouchAt(1000.f, 600.f);
    stepper.Step(2);
    EXPECT_TRUE(view->m_bDragging);
    EXPECT_FLOAT_EQ(PadAt().x, -480.f);
    EXPECT_FLOAT_EQ(PadAt().y, -270.f);
    Lift();
    stepper.Step(1);
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("DPADPOSX"), -480.f);
}

TEST_F(DPadposViewTest, ATouchStartingOnTheRightIsIgnored) {
    Open();
    // The middle is at 640, so this touch never starts a drag.
    TouchAt(900.f, 100.f);
    stepper.Step(2);
    EXPECT_FALSE(view->m_bDragging);
    EXPECT_FLOAT_EQ(PadAt().x, -576.f);
    Lift();
    stepper.Step(1);
    EXPECT_NE(view.get(), nullptr) << "no drag yet: nothing to save";
    // The key must be absent altogether: reading it would return a default and hide the
    // difference.
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("DPADPOSX"));
}

}  // namespace
