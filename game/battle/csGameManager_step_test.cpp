/*
 * The tests drive the battle manager one step at a time through the BattleStep fixture and check
 * the stick, the camera, the warp zone and the wave clock. A test sets up touches, mode fields or
 * manager fields, lets steps pass with Frames or RunFor, and reads the outcome from the scene, the
 * saved preferences or the counters on the mode. Those counters add up over a whole test, so later
 * checks build on earlier ones. The warp and clock groups extend SetUp with the templates or flags
 * their steps need.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/EventSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleStepTest.h"
#include "game/state/csResumeSnapshot.h"

namespace {
using battlestep::BattleStep;

class csGameManagerStickTest : public BattleStep {};

TEST_F(csGameManagerStickTest, ATouchDragSteersTheHeroAndTheKnobStopsAtTheRim) {
    csHero* hero = Hero();
    // Taken before the touch, so the check on x further down measures how far the drag moved the
    // hero, wherever it was placed.
    const eng::Vector3 start = hero->transform()->position();
    eng::Input::BeginTouch(0, {540.f, 960.f});
    Frames();
    EXPECT_TRUE(pad->activeSelf());
    EXPECT_TRUE(gm->m_bStickheld);
    // The pad jumps under the finger: half the screen is the canvas middle.
    EXPECT_NEAR(pad->transform()->localPosition().x, 0.f, 0.01f);
    EXPECT_NEAR(pad->transform()->localPosition().y, 0.f, 0.01f);

    eng::Input::MoveTouch(0, {740.f, 960.f});  // 200 pixels to the right
    RunFor(0.5f);
    // The finger went 200 pixels but the knob must rest at 150, and y must stay 0: holding the
    // knob at the rim shortens the offset without turning it.
    EXPECT_NEAR(knob->transform()->localPosition().x, 150.f, 0.01f);
    EXPECT_NEAR(knob->transform()->localPosition().y, 0.f, 0.01f);
    EXPECT_TRUE(hero->m_bIsmov);
    EXPECT_GT(hero->transform()->position().x, start.x + 0.5f);

    // Within a pixel of the origin the ship stops.
    eng::Input::MoveTouch(0, {540.5f, 960.f});
    Frames();
    EXPECT_FALSE(hero->m_bIsmov);

    // No step runs between ending the touch and removing it, so the release has to be noticed in
    // the single Frames() that follows.
    eng::Input::EndTouch(0);
    eng::Input::RemoveEndedTouches();
    Frames();
    EXPECT_FALSE(gm->m_bStickheld);
    // Pad and knob are reset in the same step as the release. The later run of 3.1 s leaves a
    // tenth of a second beyond the wait, so the result does not hang on how the steps round.
    EXPECT_FALSE(pad->activeSelf());
    EXPECT_EQ(knob->transform()->localPosition().x, 0.f);
    // The pad comes back 3 s after the finger lifted.
    RunFor(3.1f);
    EXPECT_TRUE(pad->activeSelf());
}

// A tap on a HUD control is the control's: the stick stays down, so its knob does not come under
// the finger and take the release (the tap on the battle's settings was lost so).
TEST_F(csGameManagerStickTest, ATouchThatBeginsOnAHudControlLeavesTheStickAlone) {
    Hero();
    auto* hud = eng::GameObject::CreateUI("Hud");
    auto* hudcanvas = hud->AddComponent<eng::Canvas>();
    auto* control = eng::GameObject::CreateUI("OptionButton", hud);
    control->rectTransform()->SetSizeDelta({300.f, 300.f});
    control->AddComponent<eng::Image>();
    control->AddComponent<eng::Button>();
    // Where the control shows on the screen.
    const eng::Vector2 at = hudcanvas->WorldToScreen(control->transform()->position());
    // Proves that the point really hits the control. Without it a tap that missed would make the
    // checks below say nothing about touches on the HUD.
    ASSERT_EQ(eng::EventSystem::RaycastAt(at), control);
    eng::Input::BeginTouch(0, at);
    Frames();
    EXPECT_FALSE(gm->m_bStickheld);
    EXPECT_FALSE(pad->activeSelf());
    eng::Input::MoveTouch(0, at + eng::Vector2{400.f, 0.f});  // dragged off it: still the control's
    Frames();
    EXPECT_FALSE(gm->m_bStickheld);
    eng::Input::EndTouch(0);
    eng::Input::RemoveEndedTouches();
    Frames();
    // The next touch, off the control, steers.
    eng::Input::BeginTouch(0, at + eng::Vector2{400.f, 400.f});
    // Finger 0 is used again on purpose: the control's claim belongs to the earlier touch and ends
    // with it, not with the finger's number.
    Frames();
    EXPECT_TRUE(gm->m_bStickheld);
}

TEST_F(csGameManagerStickTest, AFixedPadStaysWhereItWasAndNoInputOrAutopilotIgnoresTheStick) {
    csHero* hero = Hero();
    gm->m_bFixedpad = true;
    // Placed far from the touch at (100, 100), so a pad that still jumped under the finger would
    // show up as a changed x.
    pad->transform()->SetLocalPosition({-576.f, -216.f, 0.f});
    eng::Input::BeginTouch(0, {100.f, 100.f});
    Frames();
    EXPECT_EQ(pad->transform()->localPosition().x, -576.f);
    EXPECT_TRUE(gm->m_bStickheld);
    eng::Input::EndTouch(0);
    eng::Input::RemoveEndedTouches();
    Frames();

    gm->NOUINPUTKEY(true);
    // This finger is never lifted in the test. It is still down when autopilot comes on, so the
    // last checks cover a held touch as well.
    eng::Input::BeginTouch(1, {300.f, 300.f});
    Frames();
    EXPECT_FALSE(gm->m_bStickheld);
    gm->NOUINPUTKEY(false);
    // Follows the release of the input lock with no step between, so the waiting finger gets no
    // chance to take the stick. The pad is checked before the next step too: it must be hidden by
    // the time the setter returns.
    gm->ISAUTOPILOT(true);
    EXPECT_FALSE(pad->activeSelf());
    Frames();
    EXPECT_FALSE(gm->m_bStickheld);
    EXPECT_FALSE(hero->m_bIsmov);
}

class csGameManagerCameraTest : public BattleStep {};

TEST_F(csGameManagerCameraTest, TheCameraFollowsTheHeroAndStopsAtElevenUnlessTheRedMaskShows) {
    csHero* hero = Hero({5.f, 3.f, 0.f});
    Frames();
    EXPECT_NEAR(Camera().x, 5.f, 1e-4f);
    EXPECT_NEAR(Camera().y, 3.f, 1e-4f);
    EXPECT_EQ(Camera().z, -10.f);

    // Past the limit on x, within reach on y: the camera stops at 11 while y goes on to -4, so the
    // two axes are held separately.
    hero->transform()->SetPosition({20.f, -4.f, 0.f});
    Frames();
    EXPECT_NEAR(Camera().x, 11.f, 1e-4f);
    EXPECT_NEAR(Camera().y, -4.f, 1e-4f);
    hero->transform()->SetPosition({-30.f, 0.f, 0.f});
    Frames();
    EXPECT_NEAR(Camera().x, -11.f, 1e-4f);

    // With the mask set, the same x of 20 that was cut to 11 above must be followed all the way.
    auto* mask = eng::GameObject::Create("Redmask");
    gm->m_objRedmask = mask;
    hero->transform()->SetPosition({20.f, 0.f, 0.f});
    Frames();
    EXPECT_NEAR(Camera().x, 20.f, 1e-4f);
}

TEST_F(csGameManagerCameraTest, ADebrisBattleHoldsTheHeroInItsBandAndLeadsTheCamera) {
    mode->m_iBattletype = 8;
    // Starts above the band: y 10 has to come down to about 7 within one step, while the camera's
    // y stays at 0 instead of following.
    csHero* hero = Hero({2.f, 10.f, 0.f});
    Frames();
    EXPECT_NEAR(hero->transform()->position().y, 7.f, 0.2f);
    // Compared with the hero's x after the step, not with the 2 it was placed at, so movement
    // during the step does not upset the check of the 16 units of lead.
    EXPECT_NEAR(Camera().x, hero->transform()->position().x + 16.f, 1e-3f);
    EXPECT_EQ(Camera().y, 0.f);
    hero->transform()->SetPosition({0.f, -9.f, 0.f});
    Frames();
    EXPECT_GE(hero->transform()->position().y, -7.2f);
}

// Each stage leaves one reason for the camera to stay: no hero, then no running battle, then
// battle type 5, then completedisplay. A hero at x 5 would otherwise pull the camera to 5, as the
// follow test shows.
TEST_F(csGameManagerCameraTest, NothingMovesWithoutAHeroOrOutsideABattleOrInThreeOnThree) {
    Frames();
    EXPECT_EQ(Camera().x, 0.f);
    // Switched off before the hero exists, so no step ever sees a hero in a running battle of the
    // default type.
    gm->m_bGaming = false;
    csHero* hero = Hero({5.f, 5.f, 0.f});
    Frames();
    EXPECT_EQ(Camera().x, 0.f);
    gm->m_bGaming = true;
    mode->m_iBattletype = 5;
    Frames();
    EXPECT_EQ(Camera().x, 0.f);
    mode->m_iBattletype = 1;
    mode->completedisplay = true;
    Frames();
    EXPECT_EQ(Camera().x, 0.f);
    (void)hero;
}

class csGameManagerWarpTest : public BattleStep {
protected:
    void SetUp() override {
        // Must come first: the lines below already write to gm.
        BattleStep::SetUp();
        eng::Resources::RegisterTemplate("Test/Warpzone", [](eng::GameObject* parent) {
            auto* root = eng::GameObject::Create("Warpzone", parent);
            root->AddComponent<eng::Animation>()->AddClip(
                {.name = "Ani_UI_WarpZone_End", .length = 0.5f, .loop = false, .events = {}});
            // The names and nesting form the path icon-warpzone2/Inner/Label, by which the label
            // is looked up, so they have to stay as they are.
            auto* icon = eng::GameObject::Create("icon-warpzone2", root);
            eng::GameObject::Create("Label", eng::GameObject::Create("Inner", icon))
                ->AddComponent<eng::Text>();
            return root;
        });
        eng::Resources::RegisterTemplate("Test/Warpway", [](eng::GameObject* parent) {
            auto* root = eng::GameObject::Create("Warpway", parent);
            root->AddComponent<eng::LineRenderer>();
            return root;
        });
        // Both slots get the same template, so the tests do not depend on which of the two is
        // picked.
        for (size_t i = 0; i < 2; ++i) {
            gm->m_pfWarpzone[i] = eng::Resources::Load<eng::ObjectTemplate>("Test/Warpzone");
            gm->m_pfWarpway[i] = eng::Resources::Load<eng::ObjectTemplate>("Test/Warpway");
        }
    }
};

TEST_F(csGameManagerWarpTest, AZoneOpensTowardsTheOriginAndFiresWhenTheHeroReachesIt) {
    // Type 2 is what makes a zone appear; with the default type the warp completes at once, as the
    // mission test shows.
    mode->m_iBattletype = 2;
    csHero* hero = Hero({20.f, 0.f, 0.f});
    gm->m_iWave = 3;
    gm->m_fActiveremaincooltime[1] = 4.5f;
    gm->m_fActivetotalcooltime[1] = 8.f;
    gm->ISWARPMOVE(true);
    eng::GameObject* zone = gm->m_objWarpzone.get();
    ASSERT_NE(zone, nullptr);
    // The hero stands at x 20 and the zone opens at 11, nine units nearer the origin.
    EXPECT_NEAR(zone->transform()->position().x, 11.f, 1e-4f);
    EXPECT_EQ(zone->FindChild("icon-warpzone2/Inner/Label")->GetComponent<eng::Text>()->text(), "WAVE 3");
    ASSERT_EQ(gm->m_listWarpguidelines.size(), 1u);
    EXPECT_EQ(gm->m_listWarpguidelines[0]->positionCount(), 2);
    // At nine units away the zone must not fire, however many steps pass.
    Frames(2);
    EXPECT_EQ(mode->warpcompletes, 0);

    // One unit from the zone's x of 11, which counts as reaching it.
    hero->transform()->SetPosition({12.f, 0.5f, 0.f});
    Frames();
    EXPECT_EQ(mode->warpcompletes, 1);
    EXPECT_FALSE(gm->ISWARPMOVE());
    EXPECT_TRUE(gm->m_listWarpguidelines.empty());
    // Exactly the 4.5 set before the warp began: the steps in between must take nothing off the
    // cool-down that is saved.
    EXPECT_EQ(eng::PlayerPrefs::GetFloat(csResumeSnapshot::Key("ACTIVE.REMAINCOOLTIME", 1)), 4.5f);
    EXPECT_EQ(eng::PlayerPrefs::GetFloat(csResumeSnapshot::Key("ACTIVE.TOTALCOOLTIME", 1)), 8.f);
    // The hero still stands at the spot, so this shows that the zone fires once and not in every
    // step.
    Frames(3);
    EXPECT_EQ(mode->warpcompletes, 1);
}

TEST_F(csGameManagerWarpTest, AMissionPlacesNoZoneAndStartsTheNextWaveAtOnce) {
    Hero({20.f, 0.f, 0.f});
    gm->ISWARPMOVE(true);
    // No step has run yet: the completion must happen inside ISWARPMOVE(true), which also leaves
    // the flag down again.
    EXPECT_EQ(mode->warpcompletes, 1);
    EXPECT_EQ(gm->m_objWarpzone.get(), nullptr);
    EXPECT_FALSE(gm->ISWARPMOVE());
}

TEST_F(csGameManagerWarpTest, UnderAutopilotTheHeroWalksIntoTheZone) {
    mode->m_iBattletype = 2;
    Hero({20.f, 0.f, 0.f});
    gm->ISAUTOPILOT(true);
    gm->ISWARPMOVE(true);
    // Nothing in the test moves the hero after this point; six seconds is the time autopilot has
    // to bring it in.
    RunFor(6.f);
    EXPECT_EQ(mode->warpcompletes, 1);
}

class csGameManagerClockTest : public BattleStep {
protected:
    void SetUp() override {
        BattleStep::SetUp();
        // The clock runs down with both flags up; the fever test later lowers one at a time to
        // hold it.
        gm->m_bGametiming = true;
        gm->m_bWaving = true;
    }
};

TEST_F(csGameManagerClockTest, AnUntimedWaveGetsTwentySecondsAndFailsWhenTheyRunOut) {
    Hero();
    auto* label = eng::GameObject::CreateUI("Time")->AddComponent<eng::Text>();
    // Has to be set before ResetWaveTime, which writes the first reading to the label.
    gm->m_strWavetime = label;
    gm->ResetWaveTime();
    EXPECT_EQ(gm->m_fWavetime, 20.f);
    EXPECT_FALSE(mode->ISFEVERWAVE());
    // The HUD shows the time left, to a tenth.
    EXPECT_EQ(label->text(), "20.0");
    RunFor(1.f);
    // Rounded up to a tenth: 18.93 s left reads 19.0, so the label does not show 0.0 while time
    // remains.
    EXPECT_EQ(label->text(), eng::Format("{0:N1}", std::ceil(gm->m_fWavetime * 10.f) / 10.f));
    EXPECT_NE(label->text(), "20.0");
    // Jumps close to the end instead of running the full twenty seconds; five steps are enough to
    // pass it.
    gm->m_fWavetime = 0.05f;
    Frames(5);
    EXPECT_FALSE(gm->ISGAMING());
    EXPECT_FALSE(gm->m_bGametiming);
    // The battle stops at once, but the mode hears of the failure about three seconds later.
    EXPECT_EQ(mode->missionfails, 0);
    RunFor(3.1f);
    EXPECT_EQ(mode->missionfails, 1);
}

TEST_F(csGameManagerClockTest, ATimedWaveIsAFeverWaveClearedByTimeOverOnce) {
    csHero* hero = Hero();
    auto* slider = eng::GameObject::CreateUI("Waving")->AddComponent<eng::Slider>();
    // Widens the slider's range so that the expected 24 and 29 fit in it.
    slider->SetMaxValue(100.f);
    gm->m_sldWaving = slider;
    gm->m_iWave = 3;
    mode->wavetime = 2;
    gm->ResetWaveTime();
    EXPECT_TRUE(mode->ISFEVERWAVE());
    // Wave 3 starts at 4 + 2 * 10 = 24. A wave of 2 s moves the slider 10 / 2 = 5 a second, hence
    // 29 after one second.
    EXPECT_EQ(slider->value(), 24.f);
    RunFor(1.f);
    EXPECT_NEAR(slider->value(), 29.f, 0.1f);
    // The wave ends as any wave does: the ship stops, its wave ends (its striker cool-downs stop
    // counting) and the healers' ways are dropped.
    hero->StartMov({1.f, 0.f}, 0);
    ASSERT_TRUE(hero->ISMOV());
    // Long enough not to run out during the test, so an unchanged value later means that counting
    // has stopped.
    hero->m_fStrikercooltime[0] = 30.f;
    hero->RestartStrikerCooltime();
    eng::Resources::RegisterTemplate("Test/Healer",
                                     [](eng::GameObject* p) { return eng::GameObject::Create("Healer", p); });
    eng::Resources::RegisterTemplate(
        "Test/Healerway", [](eng::GameObject* p) { return eng::GameObject::Create("Healerway", p); });
    auto* mask = eng::GameObject::Create("Redmask");
    mask->transform()->SetLocalScale({4.f, 4.f, 1.f});
    gm->m_objRedmask = mask;
    gm->m_pfHealerspaceship = eng::Resources::Load<eng::ObjectTemplate>("Test/Healer");
    gm->m_pfHealerway = eng::Resources::Load<eng::ObjectTemplate>("Test/Healerway");
    gm->MakeHealer(60, 1, 0.f);
    Frames(2);
    ASSERT_EQ(gm->HealerwayCount(), 1u);
    // One second and two steps of the 2 s wave are gone, so this passes its end with time to
    // spare.
    RunFor(1.5f);
    EXPECT_EQ(mode->timeoverclears, 1);
    EXPECT_FALSE(gm->ISWAVING());
    // Unlike an untimed wave that runs out, a cleared one leaves the battle running.
    EXPECT_TRUE(gm->ISGAMING());
    EXPECT_FALSE(hero->ISMOV());
    EXPECT_EQ(gm->HealerwayCount(), 0u);
    const float cooltime = hero->m_fStrikercooltime[0];
    gm->m_bGametiming = false;  // a wave on again, with the clock held
    // The wave flag is raised again so that a cool-down which still counted would show it.
    gm->m_bWaving = true;
    Frames(10);
    EXPECT_EQ(hero->m_fStrikercooltime[0], cooltime);
    // The reverse case: clock on and wave off. The used-up clock must not clear the wave a second
    // time.
    gm->m_bWaving = false;
    gm->m_bGametiming = true;
    Frames(10);
    EXPECT_EQ(mode->timeoverclears, 1);
}

TEST_F(csGameManagerClockTest,
       BossWavesWarpsTheTutorialDecoysAndDebrisWarsStopTheClockAbyssAndPvpRepeatTimeOutDamage) {
    Hero();
    // The clock is already out, so without the boss wave these steps would fail the mission.
    gm->m_fWavetime = 0.f;
    mode->bosswave = true;
    Frames(3);
    EXPECT_TRUE(gm->ISGAMING());
    mode->bosswave = false;

    // A debris war lasts until the fleet falls: no wave clock cuts it short.
    for (int32_t type : {3, 6, 8}) {
        mode->m_iBattletype = type;
        // Set anew for every type and compared exactly, so even one step's worth of counting is
        // caught.
        gm->m_fWavetime = 5.f;
        Frames(10);
        EXPECT_EQ(gm->m_fWavetime, 5.f) << type;
    }
    mode->m_iBattletype = 1;
    gm->m_bWarpmove = true;
    Frames(10);
    EXPECT_EQ(gm->m_fWavetime, 5.f);
    gm->m_bWarpmove = false;

    // Once the clock is out the time-out damage comes every step, until the mode ends the battle;
    // the clock's end itself neither fails nor clears anything.
    int32_t expected = 0;
    for (int32_t type : {7, 4, 5}) {
        mode->m_iBattletype = type;
        gm->m_fWavetime = 0.f;
        Frames(4);
        // The mode's counter is not reset between types, so the totals expected are 4, 8 and 12.
        expected += 4;
        EXPECT_EQ(mode->timeoutdamages, expected) << type;
        EXPECT_TRUE(gm->ISGAMING()) << type;
    }
    // Neither counter goes below zero, so a sum of zero means that both stayed at zero throughout
    // the test.
    EXPECT_EQ(mode->missionfails + mode->timeoverclears, 0);
}

}  // namespace
