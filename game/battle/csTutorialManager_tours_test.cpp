// The tutorial's kill step branches stepped to their ends: the drop tour of the first battle,
// the skill tour of the skill lesson, and which steps let a wave end by its kills.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/TutorialBattleTest.h"
#include "game/battle/csActiveskill.h"
#include "game/battle/csMonster.h"

namespace {

class csTutorialManagerToursTest : public tutorialbattle::TutorialBattle {
protected:
    // A step shown with its wave loaded, the camera settled on the ship.
    void ShowStep(int32_t step) {
        chain->SetTutorial(step);
        Frames(3);
        home = Camera();
    }
    csMonster* Enemy(eng::Vector3 at) {
        auto* obj = eng::GameObject::Create("Enemy", gm->m_EnemyManager.get());
        obj->transform()->SetPosition(at);
        auto* monster = obj->AddComponent<csMonster>();
        monster->m_dHP = 100;
        return monster;
    }
    // Steps until the hold flag is cleared, noting the camera's farthest point from home.
    float PanUntilReleased() {
        float farthest = 0.f;
        for (int i = 0; i < 64 * 10 && hero->m_bHold; ++i) {
            Frames(1);
            if (const float d = eng::Vector3::Distance(Camera(), home); d > farthest) {
                farthest = d;
                far = Camera();
            }
        }
        return farthest;
    }
    eng::Vector3 Target(eng::Vector3 average) const { return {average.x - gm->CAMERAX(), average.y, 0.f}; }

    eng::Vector3 home{};
    eng::Vector3 far{};
};

}  // namespace

TEST_F(csTutorialManagerToursTest, TheFirstKillsKeepTheDropsAndHoldTheShip) {
    ShowStep(10006);
    csDroptiem* drops[] = {Drop({12.f, 3.f, 0.f}), Drop({16.f, 7.f, 0.f})};
    LastKill();
    EXPECT_EQ(Step(), 10006);
    for (const csDroptiem* d : drops) EXPECT_EQ(d->m_fLimittime, 0.f);
    EXPECT_TRUE(hero->m_bHold);
    ASSERT_NE(Balloon(), nullptr);
    EXPECT_TRUE(Balloon()->activeSelf());
    // The drops lie still on the ground: none is pulled to the held ship.
    RunFor(6.f);
    for (const csDroptiem* d : drops) EXPECT_FALSE(d->m_bEat);
    EXPECT_EQ(Children(gm->m_ItemManager), 2);
}

TEST_F(csTutorialManagerToursTest, TheDropTourShowsTheDropsThenLeadsIntoTheSecondWave) {
    data->m_hashTutorialtextCsvs[10008] = std::make_shared<const csTablerow>(
        csTablerow{{"NEXTINDEX", "10009"}, {"POSITION1", "-200"}, {"TIME", "0.2"}});
    ShowStep(10006);
    eng::Ref<csDroptiem> first = Drop({12.f, 3.f, 0.f});
    Drop({16.f, 7.f, 0.f});
    LastKill();

    // The camera goes out as far as it is from the drops' middle (depth included) and back.
    const eng::Vector3 target = Target({14.f, 5.f, 0.f});
    const float reach = PanUntilReleased();
    EXPECT_NEAR(reach, eng::Vector3::Distance(home, target), 1e-3f);
    const eng::Vector3 out = far - home;
    EXPECT_NEAR(out.z, 0.f, 1e-5f);
    EXPECT_NEAR(out.y * (target.x - home.x), out.x * (target.y - home.y), 1e-3f);  // along the line to them
    EXPECT_EQ(Camera(), home);
    EXPECT_FALSE(hero->m_bHold);
    EXPECT_EQ(Step(), 10007);
    EXPECT_FLOAT_EQ(SliderFraction(), 0.65f);

    // One drop picked up: the next step; a worm still out keeps the next wave back.
    auto* worm = eng::GameObject::Create("Worm", gm->m_WormManager.get());
    eng::Destroy(first->gameObject());
    Frames(2);
    EXPECT_EQ(Step(), 10008);
    RunFor(1.5f);
    EXPECT_FLOAT_EQ(SliderFraction(), 0.8f);
    EXPECT_TRUE(Balloon()->activeSelf());
    const int32_t loads = chain->startwhenloaded;
    RunFor(2.f);
    EXPECT_EQ(chain->startwhenloaded, loads);

    eng::Destroy(worm);
    Frames(2);
    EXPECT_FALSE(Balloon()->activeSelf());
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(SliderFraction(), 1.f);
    EXPECT_EQ(chain->m_iEventindex, 1);
    EXPECT_EQ(chain->WAVEFILENAME(), "tutorialwave2");
    EXPECT_EQ(chain->startwhenloaded, loads + 1);

    // The arrows come once more than two enemies are out, one on each.
    Enemy({20.f, 0.f, 0.f});
    Enemy({-20.f, 0.f, 0.f});
    Frames(2);
    EXPECT_TRUE(gm->m_hashMonsterarrows.empty());
    Enemy({0.f, 30.f, 0.f});
    Frames(2);
    EXPECT_EQ(gm->m_hashMonsterarrows.size(), 3u);
    EXPECT_EQ(Step(), 10008);
}

TEST_F(csTutorialManagerToursTest, TheSkillTourEndsWhenTheActiveSkillHasClearedTheEnemies) {
    ShowStep(70004);
    eng::Ref<csDroptiem> drop = Drop({10.f, -4.f, 0.f});
    const float slider = SliderFraction();
    LastKill();

    const eng::Vector3 target = Target({10.f, -4.f, 0.f});
    EXPECT_NEAR(PanUntilReleased(), eng::Vector3::Distance(home, target), 1e-3f);
    EXPECT_EQ(Camera(), home);
    // The look alone neither advances nor moves the slider.
    EXPECT_EQ(Step(), 70004);
    EXPECT_FLOAT_EQ(SliderFraction(), slider);
    RunFor(1.f);
    EXPECT_EQ(Step(), 70004);

    const int32_t ap = hero->AP();
    eng::Destroy(drop->gameObject());
    Frames(2);
    EXPECT_EQ(hero->AP(), ap + 100);
    EXPECT_EQ(Step(), 70005);
    csMonster* enemies[] = {Enemy({30.f, 0.f, 0.f}), Enemy({-30.f, 0.f, 0.f})};
    RunFor(2.1f);
    EXPECT_EQ(Step(), 70006);
    RunFor(1.1f);
    EXPECT_TRUE(hero->m_bHold);

    // The enemies stay until the active skill runs.
    RunFor(2.f);
    for (const csMonster* m : enemies) EXPECT_FALSE(m->DEAD());
    if (!hero->m_arrActiveskill[0])
        hero->m_arrActiveskill[0] =
            eng::GameObject::Create("Active", hero->gameObject())->AddComponent<csActiveskill>();
    hero->SetActivateSkill(0, true);
    Frames(3);
    EXPECT_EQ(Children(gm->m_EnemyManager), 0);
    EXPECT_EQ(Step(), 70007);
    EXPECT_FALSE(gm->ISWAVING());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("31_TUTORIALINDEX", 0), 60008);
    EXPECT_FALSE(hero->m_bHold);
}

TEST_F(csTutorialManagerToursTest, AWaveEndsByItsKillsOnlyUpToTheLastTutorialStepNumbers) {
    struct Case {
        int32_t step;
        bool ends;
    };
    const Case cases[] = {{0, true}, {10007, true}, {1099999, true}, {1100000, false}, {2500015, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        if (c.step > 0) {
            data->m_hashTutorialtextCsvs[c.step] = std::make_shared<const csTablerow>(
                csTablerow{{"NEXTINDEX", std::to_string(c.step + 1)}, {"POSITION1", "-200"}});
            chain->SetTutorial(c.step);
        }
        chain->StopAllCoroutines();
        chain->m_lpCurwavefile = nullptr;  // no further event
        LastKill();
        EXPECT_EQ(gm->ISWAVING(), !c.ends);
        RunFor(1.2f);
        // The wave's end advances the tutorial a second later.
        if (c.step > 0) {
            EXPECT_EQ(Step(), c.ends ? c.step + 1 : c.step);
        }
        chain->StopAllCoroutines();
        if (csTutorial* overlay = chain->m_lpTutorial.get()) {
            overlay->FinishTutorial();
            eng::DestroyImmediate(overlay->gameObject());
        }
        chain->m_lpTutorial = nullptr;
    }
}

// The battle step puts the camera back on the ship every physics step; the sweep still goes
// its whole way and comes back.
TEST_F(csTutorialManagerToursTest, TheCameraSweepGoesItsWholeWayWhileTheCameraFollowsTheShip) {
    ShowStep(10003);
    chain->SetTutorial(10004);
    float farthest = 0.f;
    for (int i = 0; i < 64 * 6 && Step() == 10004; ++i) {
        Frames(1);
        farthest = std::max(farthest, home.x - Camera().x);
    }
    EXPECT_NEAR(farthest, 25.f, 1e-3f);
    EXPECT_EQ(Step(), 10005);
}

// Nothing to look at: the camera stays, and with no drop to pick up the tour goes straight on.
TEST_F(csTutorialManagerToursTest, TheDropTourWithoutDropsGoesOnWithoutMovingTheCamera) {
    ShowStep(10006);
    LastKill();
    EXPECT_TRUE(hero->m_bHold);
    EXPECT_EQ(PanUntilReleased(), 0.f);
    EXPECT_EQ(Step(), 10008);
}

// A battle left in the middle of the skill tour: the next tutorial battle's steps are its own.
TEST_F(csTutorialManagerToursTest, ANewTutorialBattleStopsTheToursOfTheLastOne) {
    ShowStep(70004);
    eng::Ref<csDroptiem> drop = Drop({10.f, -4.f, 0.f});
    LastKill();
    RunFor(3.f);
    EXPECT_FALSE(hero->m_bHold);
    chain->StartTutorial(70004);
    RunFor(0.5f);
    const int32_t step = Step();
    eng::Destroy(drop->gameObject());
    RunFor(4.f);
    EXPECT_EQ(Step(), step);
}
