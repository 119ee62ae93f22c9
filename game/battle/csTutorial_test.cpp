// The scene pieces each tutorial step places, its balloon and what finishing a step removes.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/battle/TutorialBattleTest.h"
#include "game/ui/csSpeech.h"

namespace {

// Reads the pieces of the step now showing from the chain and the game manager, which are asked
// afresh on each call because a new step replaces its pieces.
class csTutorialStepTest : public tutorialbattle::TutorialBattle {
protected:
    const csTutorial* Overlay() const { return chain->m_lpTutorial.get(); }
    // Null both when no step is showing and when the step has no arrow.
    eng::GameObject* Arrow() const { return Overlay() ? Overlay()->m_objTutorialArrow.get() : nullptr; }
    // Gives an empty text when there is no zone or the zone has no label node, which is why the
    // check zone rows expect "".
    std::string ZoneLabel() const {
        eng::GameObject* zone = gm->m_objWarpzone.get();
        eng::GameObject* label = zone ? zone->FindChild("icon-warpzone2/Inner/Label") : nullptr;
        return label ? label->GetComponent<eng::Text>()->text() : std::string();
    }
};

}  // namespace

// The first battle's steps shown one after another, as the advance shows them.
TEST_F(csTutorialStepTest, EachStepPlacesItsPieces) {
    struct Case {
        int32_t step;
        const char* zone;  // the check point the player flies to
        eng::Vector3 zoneAt;
        const char* label;
        const char* arrowParent;  // none: no arrow
        float arrowScaleX;
        float mask;
        // When false, the mask's position is simply not checked; only its scale is.
        bool maskOnHero;
        bool hold;
        int missiles;  // the ship's burst: 1 running, 0 not, -1 either (an earlier one may go on)
    };
    // The rows run in order in one battle without a reset, so each also shows that the step before
    // left nothing wrong behind: 10003 must swap the check zone for a warp zone and drop the arrow
    // of 10002.
    const Case cases[] = {
        {10001, "checkzone(Clone)", {7.f, 17.f, 0.f}, "", "Canvaspad", 0.5f, 100000.f, false, false, 0},
        {10002, "checkzone(Clone)", {7.f, 17.f, 0.f}, "", "Dash", 1.f, 100000.f, false, false, 0},
        {10003, "warpzone(Clone)", {14.f, 3.f, 0.f}, "TUTORIAL", nullptr, 0.f, 100000.f, false, false, 0},
        {10004, "warpzone(Clone)", {14.f, 3.f, 0.f}, "TUTORIAL", nullptr, 0.f, 10.f, true, true, 0},
        {10005, "warpzone(Clone)", {14.f, 3.f, 0.f}, "TUTORIAL", nullptr, 0.f, 14.f, true, true, 1},
        {10006, "warpzone(Clone)", {14.f, 3.f, 0.f}, "TUTORIAL", nullptr, 0.f, 14.f, true, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        chain->SetTutorial(c.step);
        // Stops here if another step is showing, since the checks below would then compare the
        // wrong pieces.
        ASSERT_EQ(Step(), c.step);
        eng::GameObject* zone = gm->m_objWarpzone.get();
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->name(), c.zone);
        EXPECT_EQ(zone->transform()->position(), c.zoneAt);
        EXPECT_EQ(ZoneLabel(), c.label);
        EXPECT_TRUE(gm->ISWARPMOVE());
        eng::GameObject* arrow = Arrow();
        if (c.arrowParent) {
            ASSERT_NE(arrow, nullptr);
            EXPECT_EQ(arrow->parent()->name(), c.arrowParent);
            EXPECT_TRUE(arrow->activeSelf());
            EXPECT_EQ(arrow->transform()->localScale(), (eng::Vector3{c.arrowScaleX, 1.f, 1.f}));
            EXPECT_EQ(arrow->rectTransform()->anchoredPosition(), (eng::Vector2{0.f, 300.f}));
        } else {
            // The arrow belongs to the step's overlay, so a step without one must not inherit the
            // last one.
            EXPECT_EQ(arrow, nullptr);
        }
        const eng::GameObject* mask = gm->m_objRedmask.get();
        EXPECT_EQ(mask->transform()->localScale(), (eng::Vector3{c.mask, c.mask, 1.f}));
        // The mask closes in on the ship from 10004 on, at scale 10 and then 14; the earlier rows
        // leave it at 100000.
        if (c.maskOnHero) {
            EXPECT_EQ(mask->transform()->position(), kHeroAt);
        }
        EXPECT_EQ(hero->m_bHold, c.hold);
        if (c.missiles >= 0) {
            EXPECT_EQ(hero->ISSHOOTMISSILE(), c.missiles == 1);
        }
        // Gives the objects dropped by this step a frame to go before the next one is shown.
        Frames(1);
    }
}

TEST_F(csTutorialStepTest, TheDashStepHidesTheTouchHintAndShowsTheDashButton) {
    chain->SetTutorial(10001);
    // The touch hint is checked after the step has run for 3.5 seconds, not right after it is
    // shown.
    RunFor(3.5f);
    EXPECT_TRUE(pad->activeSelf());  // the touch hint, with the arrow under it
    // Goes through the advance instead of SetTutorial, so the hand-over from 10001 to 10002 is
    // tested too.
    chain->AdvanceTutorial(true);
    EXPECT_EQ(Step(), 10002);
    EXPECT_FALSE(pad->activeSelf());
    EXPECT_TRUE(dash->activeSelf());
    // The hint's arrow went with its step: only the dash button's is left.
    Frames(1);
    EXPECT_EQ(Children(pad), 1);  // the stick knob
    EXPECT_EQ(Children(dash), 1);
}

// Unlike the first battle's warp zone at x 14 labelled "TUTORIAL", this one lies at a negative x
// and carries a wave label.
TEST_F(csTutorialStepTest, TheSkillLessonsWarpZoneLiesBehindTheShip) {
    chain->SetTutorial(70007);
    eng::GameObject* zone = gm->m_objWarpzone.get();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->name(), "warpzone(Clone)");
    EXPECT_EQ(zone->transform()->position(), (eng::Vector3{-8.f, 8.f, 0.f}));
    EXPECT_EQ(ZoneLabel(), "WAVE 1");
}

// Shows the same step twice with a different POSITION1: -200 keeps the balloon as it is, 150 flips
// it.
TEST_F(csTutorialStepTest, TheBalloonSpeaksTheRowAndIsMirroredUnlessKeptOnItsSide) {
    struct Case {
        const char* position;
        float scale;
    };
    for (const Case& c : {Case{"-200", 1.f}, Case{"150", -1.f}}) {
        SCOPED_TRACE(c.position);
        // The row is replaced before the step is shown, because the step takes its position and
        // text from it. The <BR> in the text must come out as a line break.
        data->m_hashTutorialtextCsvs[10007] = std::make_shared<const csTablerow>(
            csTablerow{{"NEXTINDEX", "10008"}, {"POSITION1", c.position}, {"ENG", "Fly<BR>to the zone"}});
        eng::GameObject* balloon = chain->SetTutorial(10007);
        ASSERT_NE(balloon, nullptr);
        EXPECT_EQ(balloon->parent(), canvas);
        EXPECT_EQ(canvas->GetChild(0), balloon);
        // The balloon is already placed and filled, but still inactive when SetTutorial returns.
        EXPECT_FALSE(balloon->activeSelf());
        EXPECT_EQ(balloon->transform()->localScale().x, c.scale);
        // The text holder reads the right way round either way.
        EXPECT_EQ(balloon->GetChild(1)->GetChild(0)->transform()->localScale().x, c.scale);
        EXPECT_EQ(balloon->GetChild(1)->GetComponent<csSpeech>()->m_textSpeech, "Fly\nto the zone");
    }
}

TEST_F(csTutorialStepTest, AStepShownOverAnotherLeavesOneOverlayAndFinishingRemovesItsPieces) {
    // These references turn false once their object is destroyed, so they can be tested afterwards
    // where a raw pointer would dangle.
    eng::Ref<eng::GameObject> first = chain->SetTutorial(10001);
    eng::Ref<eng::GameObject> arrow = Arrow();
    ASSERT_TRUE(first && arrow);
    eng::Ref<eng::GameObject> second = chain->SetTutorial(10004);
    // The removal is checked after a frame has passed, here and again after FinishTutorial.
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(arrow);
    ASSERT_TRUE(second);
    // Only the second step's overlay may remain under the chain; the first must not pile up
    // beneath it.
    EXPECT_EQ(Children(chain->gameObject()), 1);
    chain->m_lpTutorial->FinishTutorial();
    Frames(1);
    EXPECT_FALSE(second);
}

TEST_F(csTutorialStepTest, FlyingIntoTheWarpZoneEndsTheStep) {
    chain->SetTutorial(10003);
    // Two seconds away from the zone must not finish the step, so the later advance is due to the
    // flight and not to time.
    RunFor(2.f);
    EXPECT_EQ(Step(), 10003);
    // Exactly where step 10003 places its warp zone.
    hero->transform()->SetPosition({14.f, 3.f, 0.f});
    Frames(2);
    EXPECT_FALSE(gm->ISWARPMOVE());
    // The warp state is off within two frames, while the next step is looked for 1.1 seconds
    // later.
    RunFor(1.1f);
    EXPECT_EQ(Step(), 10004);
}
