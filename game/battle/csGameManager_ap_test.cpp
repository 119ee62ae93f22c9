/*
 * Drives the way from AP to buff box to card through ApUp, GenerateBuffIcon and EatBuffIcon on the
 * manager that the BattleStep fixture provides. Set-up supplies a box template, a gauge and a
 * team, and new boxes are counted as children of m_WormManager. What a pickup gives is read from
 * mode->eaten. The tests write manager and box fields directly to reach the case they want.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/BattleStepTest.h"
#include "game/state/csResumeSnapshot.h"

namespace {
using battlestep::BattleStep;

class csGameManagerApTest : public BattleStep {
protected:
    void SetUp() override {
        BattleStep::SetUp();
        // GenerateBuffIcon gives up without this template and looks for csBuffIcon on the root
        // object, so both are needed here.
        eng::Resources::RegisterTemplate("Prefabs/Item/Buffbox", [](eng::GameObject* parent) {
            auto* root = eng::GameObject::Create("Buffbox", parent);
            root->AddComponent<csBuffIcon>();
            return root;
        });
        // Value equal to maximum means an empty gauge, as ApUp lowers the value while AP come in.
        gauge = eng::GameObject::CreateUI("TimeSlider")->AddComponent<eng::Slider>();
        gauge->SetMaxValue(10.f);
        gauge->SetValue(10.f);
        gm->m_sldTimegauge[0] = gauge;
        gm->m_bGametiming = true;
        team.m_Operators = operators;
        user->m_Myteams[0] = team;
    }
    int Boxes() const { return gm->m_WormManager->childCount(); }
    eng::Slider* gauge = nullptr;
};

TEST_F(csGameManagerApTest, AFullGaugeMakesABuffBoxAndGrowsByFive) {
    Hero();
    // 4 AP give 8.8, still above the limit of 7; the next 6 bring it to exactly 7, which counts as
    // full.
    gm->ApUp(4);
    EXPECT_EQ(Boxes(), 0);
    EXPECT_NEAR(gauge->value(), 10.f - 1.2f, 1e-4f);
    gm->ApUp(6);
    EXPECT_EQ(Boxes(), 1);
    EXPECT_EQ(gm->TOTALAP(), 0);
    EXPECT_EQ(gauge->maxValue(), 15.f);
    // On the maximum of 15 the limit is 10.5: 14 AP stop at 10.8, and one more reaches it.
    gm->ApUp(14);
    EXPECT_EQ(Boxes(), 1);
    gm->ApUp(1);
    EXPECT_EQ(Boxes(), 2);
    EXPECT_EQ(gauge->maxValue(), 20.f);
}

TEST_F(csGameManagerApTest, MoreThanAGaugeInOneGoMakesOneBoxAndKeepsTheRest) {
    Hero();
    gauge->SetMaxValue(20.f);
    gauge->SetValue(20.f);
    // 25 AP put the value at 12.5, below the limit of 14. One cost of 20 is taken and 5 remain.
    gm->ApUp(25);
    EXPECT_EQ(Boxes(), 1);
    EXPECT_EQ(gm->TOTALAP(), 5);
    EXPECT_EQ(gauge->maxValue(), 25.f);
}

TEST_F(csGameManagerApTest, NoBoxWhileTheClockIsStoppedAndWithoutAGaugeTheEngineReadsEmpty) {
    Hero();
    gm->m_bGametiming = false;
    // These 10 AP fill the gauge, so it is the stopped clock alone that holds the box back.
    gm->ApUp(10);
    EXPECT_EQ(Boxes(), 0);
    gm->m_bGametiming = true;

    // A gauge of maximum 0 and the engine animation: the ratio reads as empty.
    auto* engine = eng::GameObject::Create("Engine")->AddComponent<eng::Animation>();
    for (const char* clip : {"Ani_battle_timegauge_engine0", "Ani_battle_timegauge_engine1",
                             "Ani_battle_timegauge_engine2", "Ani_battle_timegauge_engine3"})
        engine->AddClip({.name = clip, .length = 1.f, .loop = true, .events = {}});
    gm->m_aniEngine = engine;
    gm->m_sldTimegauge[0] = nullptr;
    gm->m_iTotalap = 0;
    gm->ApUp(3);
    EXPECT_TRUE(engine->IsPlaying("Ani_battle_timegauge_engine0"));
    gm->m_sldTimegauge[0] = gauge;
    gauge->SetMaxValue(20.f);
    // One more AP makes 17 of 20, a ratio of 0.85. The value of 14.9 stays above the limit of 14,
    // so the full-gauge clip doesn't start.
    gm->m_iTotalap = 16;
    gm->ApUp(1);
    EXPECT_TRUE(engine->IsPlaying("Ani_battle_timegauge_engine2"));
}

TEST_F(csGameManagerApTest, AnOperatorCardBoxWhoseOperatorsAreAllMaxedGivesNoCard) {
    csHero* hero = Hero();
    // Four kind-12 cards already taken for every team operator.
    for (const ZGS_MYOPERATOR& o : operators)
        for (int i = 0; i < 4; ++i) csResumeSnapshot::AddBuffcard({12, 0, o.m_iOperatorindex, true});
    gm->GenerateBuffIcon({0.f, 0.f, 0.f}, true);
    ASSERT_EQ(Boxes(), 1);
    auto* box = gm->m_WormManager->GetChild(0)->GetComponent<csBuffIcon>();
    // Replaces whatever kind the box got on creation, so that EatBuffIcon takes the branch that
    // draws an operator. Each candidate is then turned down and the heal remains.
    box->m_iBufftype = csBuffIcon::kWeaponcard;
    gm->EatBuffIcon(hero, box);
    ASSERT_EQ(mode->eaten.size(), 1u);
    EXPECT_EQ(mode->eaten[0].operatorindex, 0);
    EXPECT_EQ(mode->eaten[0].cardtype, 0);
    EXPECT_EQ(mode->eaten[0].kind, csBuffIcon::kHeal);
}

TEST_F(csGameManagerApTest, TheTutorialTurnsAnOperatorBoxIntoAWeaponCardOfItsOperator) {
    csHero* hero = Hero();
    mode->m_iBattletype = 6;
    gm->GenerateBuffIcon({0.f, 0.f, 0.f}, true);
    ASSERT_EQ(Boxes(), 1);
    auto* box = gm->m_WormManager->GetChild(0)->GetComponent<csBuffIcon>();
    box->m_iBufftype = csBuffIcon::kOperatorkind;
    // The operator is set by hand, and the tutorial branch must pass it on unchanged.
    box->m_iOperatorindex = 1;
    gm->EatBuffIcon(hero, box);
    ASSERT_EQ(mode->eaten.size(), 1u);
    EXPECT_EQ(mode->eaten[0].operatorindex, 1);
    EXPECT_EQ(mode->eaten[0].kind, csBuffIcon::kWeaponcard);
}

}  // namespace
