// The team battle preview in the lobby: the team's ship on the stage with a dummy enemy, paused
// and restarted by the screens that cover it.
#include "game/battle/csPreviewmanager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/battle/csMonster.h"
#include "game/battle/csNewstriker.h"
#include "game/battle/csSkillRegistry.h"
#include "testkit/HeroTeam.h"

namespace {

// Adds to the shared hero team what the stage itself looks up: monster row 1, its template, and
// team 0 in the user state.
class csPreviewmanagerTest : public testkit::HeroTeam {
protected:
    void SetUp() override {
        // The base set-up comes first: the data, user, team and operators used below belong to it.
        HeroTeam::SetUp();
        csSkillRegistry::Reset();
        // The template makes a bare object, so these tests also cover StartPreview adding the
        // csMonster itself.
        eng::Resources::RegisterTemplate("Prefabs/Char/Dummy", [](eng::GameObject* parent) {
            return eng::GameObject::Create("Dummy", parent);
        });
        auto monster = std::make_shared<jsMonsterdata>();
        monster->UNIQINDEX = 1;
        monster->PREFAB = "Dummy";
        data->m_hashMonsters[1] = monster;
        user->m_Myteams[0] = team;
        user->m_Myteams[0].m_Operators = operators;
        user->m_Myteams[0].m_iOperatorids = {101, 102, 103, 104};
    }
    // The missile container is set by hand, so the stage does not depend on the search by name in
    // Start. As a child of the stage it also goes when the stage is destroyed.
    csPreviewmanager* Stage(const char* name = "Preview") {
        auto* stage = eng::GameObject::Create(name)->AddComponent<csPreviewmanager>();
        stage->m_SpeceshipManager = stage->transform();
        stage->m_MissileManager = eng::GameObject::Create("Missiles", stage->gameObject());
        return stage;
    }
};

TEST_F(csPreviewmanagerTest, PausingWithoutAShipReportsNothingToRestart) {
    // The handle is static and may carry over from another test, so it is compared with its
    // earlier value instead of null.
    const eng::Ref<csPreview> before = csPreview::INSTANCE;
    csPreviewmanager* stage = Stage();
    EXPECT_EQ(csPreview::INSTANCE.get(), before.get());  // made is not started
    ASSERT_TRUE(stage->m_Preview);
    EXPECT_FALSE(stage->m_Preview->PausePreview());
    EXPECT_FALSE(stage->m_Preview->IsRunning());
    // A team that cannot fly (no ship): the stage gets its enemy, the preview stays off.
    user->m_Myteams[0].m_Spaceship.m_iSpaceshipindex = 0;
    stage->RestartPreview();
    EXPECT_FALSE(stage->ISPREVIEW());
    EXPECT_TRUE(stage->m_Previewenemy);
    // False again although an enemy is on the stage: the answer depends on the ship alone.
    EXPECT_FALSE(stage->PausePreview());
}

TEST_F(csPreviewmanagerTest, RestartFliesTheTeamBesideTheEnemyAndPauseClearsTheStage) {
    csPreviewmanager* stage = Stage();
    // The restart without arguments takes its height from this field, so it is set directly here.
    stage->m_fPreviewheight = -100.f;
    stage->m_Preview->RestartPreview();  // the screens' call reaches the stage
    ASSERT_TRUE(stage->ISPREVIEW());
    EXPECT_EQ(csPreview::INSTANCE.get(), stage->m_Preview.get());
    EXPECT_EQ(csPreviewmanager::INSTANCE.get(), stage);
    csHero* hero = stage->m_lpHero.get();
    EXPECT_FLOAT_EQ(hero->transform()->localPosition().y, -100.f);
    csMonster* enemy = stage->m_Previewenemy.get();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(stage->GetEnemy(), enemy);
    EXPECT_EQ(hero->TARGETMONSTER(), enemy);
    // A ship of character type turns sideways: its enemy sits to its right.
    ASSERT_TRUE(hero->ISCHARACTERTYPE());
    EXPECT_FLOAT_EQ(enemy->transform()->localPosition().x, csPreviewmanager::kEnemyDistance);
    EXPECT_FLOAT_EQ(enemy->transform()->localPosition().y, 0.f);
    if (eng::Transform* model = hero->SPINE()) {
        EXPECT_FLOAT_EQ(model->localScale().x, -1.f);
    }

    eng::GameObject::Create("Shot", stage->m_MissileManager.get());
    // A Ref turns false once its object is destroyed, which the raw pointer could not show.
    const eng::Ref<csHero> was(hero);
    EXPECT_TRUE(stage->m_Preview->PausePreview());
    EXPECT_FALSE(stage->ISPREVIEW());
    EXPECT_FALSE(stage->m_Previewenemy);
    // Destroyed objects go with the next step, so the ship and the shot are checked only after it.
    stepper.Step();
    EXPECT_FALSE(was);
    EXPECT_EQ(stage->m_MissileManager->childCount(), 0);
    EXPECT_FALSE(stage->m_Preview->PausePreview());  // nothing left to stop
}

TEST_F(csPreviewmanagerTest, OnlyTheFourArgumentRestartFliesAStrikerTeam) {
    user->m_iMyteamindex = 1;
    // With team index 1 current, the plain restart reads team 1, so that team needs a ship too.
    user->m_Myteams[1] = user->m_Myteams[0];
    csPreviewmanager* stage = Stage();
    stage->RestartPreview();
    const double full = stage->m_lpHero->HP();
    ASSERT_GT(full, 0.0);
    stage->RestartPreview(kShip, kShiplevel, operators, user->m_Myteams[0]);
    // Both flights use the same loadout; the striker flag, true because the team index is 1,
    // leaves a quarter of the HP.
    EXPECT_DOUBLE_EQ(stage->m_lpHero->HP(), full * 0.25);
}

TEST_F(csPreviewmanagerTest, AScreensOwnTeamFliesInPlaceOfTheCurrentOne) {
    user->m_iMyteamindex = 1;
    user->m_Myteams[1] = user->m_Myteams[0];
    csPreviewmanager* stage = Stage();
    csTeamloadout grounded = user->m_Myteams[0];
    // Only the given team is grounded. If the stage used the current team by mistake, a ship would
    // fly and the next check would fail.
    grounded.m_Spaceship.m_iSpaceshipindex = 0;
    stage->m_Preview->StartPreview(grounded, -1.f);
    EXPECT_FALSE(stage->ISPREVIEW()) << "the given team has no ship, the current one has";
    EXPECT_TRUE(stage->m_Previewenemy);

    // an arena team never flies as a striker, whatever fleet team is current
    stage->m_Preview->StartPreview(user->m_Myteams[0], -1.f);
    ASSERT_TRUE(stage->ISPREVIEW());
    EXPECT_EQ(dynamic_cast<csNewstriker*>(stage->m_lpHero.get()), nullptr);
    EXPECT_FLOAT_EQ(stage->m_lpHero->transform()->localPosition().y, -1.f);
    const double full = stage->m_lpHero->HP();

    // a team screen's panel: the four-argument restart, a striker beside TEAM 1
    stage->m_Preview->RestartPreview(kShip, kShiplevel, operators, user->m_Myteams[0]);
    ASSERT_TRUE(stage->ISPREVIEW());
    EXPECT_DOUBLE_EQ(stage->m_lpHero->HP(), full * 0.25);
    // The four-argument restart takes no height and keeps the -1 of the start before it.
    EXPECT_FLOAT_EQ(stage->m_fPreviewheight, -1.f);
}

TEST_F(csPreviewmanagerTest, TheLastStartedOfTwoStagesIsTheOneThePopupsPause) {
    csPreviewmanager* hub = Stage("Hub");
    csPreviewmanager* teams = Stage("Teams");
    hub->RestartPreview();
    teams->RestartPreview();
    EXPECT_EQ(csPreview::INSTANCE.get(), teams->m_Preview.get());
    // Called through the static handle, as a popup does, so it must stop the second stage and
    // leave the first one flying.
    EXPECT_TRUE(csPreview::INSTANCE->PausePreview());
    EXPECT_TRUE(hub->ISPREVIEW());
    EXPECT_FALSE(teams->ISPREVIEW());
    hub->RestartPreview();
    EXPECT_EQ(csPreview::INSTANCE.get(), hub->m_Preview.get());
}

TEST_F(csPreviewmanagerTest, EnemyNamesThatLeaveTheFolderAreRefused) {
    // The length 6 is needed for the name with the NUL inside; without it the string would end at
    // "Dum".
    const std::string names[] = {"../Dummy", "/Dummy", "Char\\Dummy", std::string("Dum\0my", 6), ""};
    for (const std::string& name : names) {
        // A working template is registered under each joined path, so a missing enemy proves the
        // name was refused and not merely unknown.
        eng::Resources::RegisterTemplate("Prefabs/Char/" + name, [](eng::GameObject* parent) {
            return eng::GameObject::Create("Evil", parent);
        });
        data->m_hashMonsters[1]->PREFAB = name;
        csPreviewmanager* stage = Stage();
        stage->StartPreview(-1.f);
        EXPECT_FALSE(stage->m_Previewenemy) << name;
        // Destroyed at once, so that no stage of one name is still there for the next.
        eng::DestroyImmediate(stage->gameObject());
    }
}

TEST_F(csPreviewmanagerTest, ViewportFollowsTheCanvasHeight) {
    EXPECT_FLOAT_EQ(csPreviewmanager::Viewport(4693.f).y, 0.58f);
    // 4693 - 3556 is 1137, which puts the strip at about 0.651; the tolerance allows for float
    // rounding.
    EXPECT_NEAR(csPreviewmanager::Viewport(3556.f).y, 0.58f + 1137.f * 6.254887e-5f, 1e-6f);
    EXPECT_FLOAT_EQ(csPreviewmanager::Viewport(3556.f).height, 0.3f);
}

}  // namespace
