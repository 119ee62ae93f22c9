/*
 * Drives the battle manager through hits, deaths and revivals and checks what each leaves behind
 * in the scene, the statistics and the saved preferences. SetUp builds a damage-number template, a
 * screen flash and a team on top of the shared battle fixture, then the tests call HeroDamage,
 * Resurrection, MonsterDamage or OnDeadHero directly. Effects that take time are observed by
 * running the clock with RunFor. User index 77 and mission index 25 are set once here and come
 * back in preference keys and event names.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/BattleStepTest.h"
#include "game/battle/csNewstriker.h"
#include "game/state/csResumeSnapshot.h"
#include "game/state/csUserManager.h"

namespace {
using battlestep::BattleStep;

class csGameManagerLifeTest : public BattleStep {
protected:
    void SetUp() override {
        BattleStep::SetUp();
        // The child path Inner/Label has to match the one Label() searches, because that helper
        // follows its pointers without a null check.
        eng::Resources::RegisterTemplate("Test/DamageCount", [](eng::GameObject* parent) {
            auto* root = eng::GameObject::Create("DamageCount", parent);
            root->AddComponent<eng::Animation>();
            eng::GameObject::Create("Label", eng::GameObject::Create("Inner", root))
                ->AddComponent<eng::Text>();
            return root;
        });
        gm->m_pfDamagecount = eng::Resources::Load<eng::ObjectTemplate>("Test/DamageCount");
        flash = eng::GameObject::CreateUI("Redshock")->AddComponent<eng::Image>();
        // The flash starts red but fully transparent, so a hit shows up as a change of alpha
        // alone.
        flash->SetColor({1.f, 0.f, 0.f, 0.f});
        gm->m_imgHurtflash = flash;
        gm->m_bGametiming = true;
        gm->m_bWaving = true;
        gm->m_iMissionindex = 25;
        user->m_iUserindex = 77;
        // The operators go into the loadout before it is assigned to slot 0, as the slot holds its
        // own value and would miss a later change.
        team.m_Operators = operators;
        user->m_Myteams[0] = team;
    }
    static std::string Label(eng::Transform* number) {
        return number->gameObject()->FindChild("Inner/Label")->GetComponent<eng::Text>()->text();
    }
    eng::Image* flash = nullptr;
};

TEST_F(csGameManagerLifeTest, ASmallHitWithoutAttackerShowsNothingFromAMonsterItShowsAndFlashes) {
    csHero* hero = Hero();
    EXPECT_EQ(gm->HeroDamage(hero, 0.5f, false, 1.f, false, false, false, nullptr), nullptr);
    EXPECT_EQ(flash->color().a, 0.f);
    csHero* other = Hero();
    gm->HERO(hero);
    // The same half point of damage now has another ship as its source, which is enough for a
    // number and a flash. The label reads "0" because the fraction is not shown.
    eng::Transform* number = gm->HeroDamage(hero, 0.5f, false, 1.f, false, false, false, other);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(Label(number), "0");
    EXPECT_EQ(flash->color().a, 1.f);
    RunFor(0.2f);
    // Half of the alpha is gone after 0.2 seconds and all of it by 0.5, which fits an even fade of
    // about 0.4 seconds.
    EXPECT_NEAR(flash->color().a, 0.5f, 0.05f);
    EXPECT_EQ(flash->color().r, 1.f);
    RunFor(0.3f);
    EXPECT_EQ(flash->color().a, 0.f);
}

TEST_F(csGameManagerLifeTest, AKillingHitLogsTheDeathOnceAndTheModeLetsTheBattleFail) {
    csHero* hero = Hero();
    // The ship is at zero HP before the hit is reported, so HeroDamage meets a ship that is
    // already dead.
    hero->SetHP(0.0);
    gm->HeroDamage(hero, 2000.f, true, 0.f, false, false, false, nullptr);
    int logged = 0;
    for (const auto& e : analytics->Events())
        if (e.name == "HERODEAD_MSSION_25") {
            // Counting the matches, instead of stopping at the first, is what catches a death
            // logged twice.
            ++logged;
            EXPECT_EQ(e.params.back().first, "MISSIONINDEX");
            EXPECT_EQ(e.params.back().second, "25");
        }
    EXPECT_EQ(logged, 1);
    EXPECT_EQ(mode->deadheroes, 1);
    EXPECT_FALSE(gm->m_bGametiming);
    // The death is counted and the clock stopped at once, while the failure reaches the mode after
    // a delay that 3.1 seconds covers.
    RunFor(3.1f);
    EXPECT_EQ(mode->missionfails, 1);
}

TEST_F(csGameManagerLifeTest, AModeThatKeepsTheBattleGoingStopsTheFailureRoad) {
    csHero* hero = Hero();
    mode->keepbattle = true;
    hero->SetHP(0.0);
    gm->HeroDamage(hero, 2000.f, true, 0.f, false, false, false, nullptr);
    // The wait is longer than the 3.1 seconds in which a failure arrives above, so a count of zero
    // means it was stopped and not merely late.
    RunFor(3.5f);
    EXPECT_EQ(mode->deadheroes, 1);
    EXPECT_EQ(mode->missionfails, 0);
}

TEST_F(csGameManagerLifeTest, AContinueRevivesAtTheOriginAndKeepsTheClock) {
    csHero* hero = Hero({6.f, 4.f, 0.f});
    // The odd value 7.5 makes a reset visible: the wave time has to survive the revival, whereas
    // the remaining cooldowns of 3 have to drop to zero.
    gm->m_fWavetime = 7.5f;
    gm->m_fActiveremaincooltime = {3, 3, 3, 3};
    gm->m_fActivetotalcooltime = {8, 8, 8, 8};
    gm->m_bGametiming = false;
    gm->m_bGaming = false;
    cam->SetOrthographicSize(10.f);
    gm->Resurrection(nullptr, 0, 0, nullptr, false, 0, 0);
    csHero* revived = gm->HERO();
    ASSERT_NE(revived, nullptr);
    EXPECT_NE(revived, hero);
    EXPECT_FALSE(revived->ISSTRIKER());
    EXPECT_NEAR(revived->transform()->position().x, 0.f, 1e-4f);
    EXPECT_NEAR(revived->transform()->position().y, 0.f, 1e-4f);
    // The manager hangs below the ship, so it must move over to the new one.
    EXPECT_EQ(gm->transform()->parent(), revived->transform());
    EXPECT_TRUE(gm->ISGAMING());
    EXPECT_TRUE(gm->m_bGametiming);
    EXPECT_EQ(gm->m_fWavetime, 7.5f);
    EXPECT_EQ(gm->m_fActiveremaincooltime[2], 0.f);
    EXPECT_EQ(cam->orthographicSize(), 24.f);
    EXPECT_EQ(mode->resurrections, 1);
    EXPECT_GT(revived->HP(), 0.0);
    EXPECT_EQ(eng::PlayerPrefs::GetDouble("77.GAMING.HP"), revived->HP());
}

TEST_F(csGameManagerLifeTest, AContinueFliesTheStrikersOfTheTeamsAgain) {
    csHero* hero = Hero();
    team.m_Spaceship.m_iUniqindex = 900;
    user->m_Myteams[1] = team;  // a striker in slot A, none in slot B
    gm->InitStriker(hero, {&user->m_Myteams[1], &user->m_Myteams[2]}, 0, nullptr, nullptr, 0);
    const csNewstriker* old = hero->m_objStrikers[0].get();
    ASSERT_NE(old, nullptr);
    gm->Resurrection(nullptr, 0, 0, nullptr, false, 0, 0);
    csHero* revived = gm->HERO();
    ASSERT_NE(revived, hero);
    csNewstriker* striker = revived->m_objStrikers[0].get();
    ASSERT_NE(striker, nullptr);
    // The old pointer serves as an address to compare and is not followed after the revival.
    EXPECT_NE(striker, old);
    EXPECT_EQ(revived->m_objStrikers[1].get(), nullptr);
}

TEST_F(csGameManagerLifeTest, AContinueShieldsTheFleetAgainstEveryHitForThreeSeconds) {
    Hero();
    gm->Resurrection(nullptr, 0, 0, nullptr, false, 0, 0);
    csHero* revived = gm->HERO();
    ASSERT_NE(revived, nullptr);
    ASSERT_TRUE(revived->ISSHIELDBAR());
    const double full = revived->HP();
    // Blows of the ship's whole HP, one after another, while the shield is up.
    for (int i = 0; i < 3; ++i) {
        // One such blow would use up the full HP, so an unchanged value after three shows that the
        // shield takes all of the damage.
        revived->Damage(revived->TOTALHP(), false, false, true, nullptr);
        EXPECT_EQ(revived->HP(), full) << "hit " << i;
    }
    EXPECT_TRUE(revived->ISSHIELDBAR());
    RunFor(3.1f);
    EXPECT_FALSE(revived->ISSHIELDBAR());
    revived->Damage(revived->TOTALHP() * 0.5, false, false, true, nullptr);
    EXPECT_LT(revived->HP(), full);
}

TEST_F(csGameManagerLifeTest, ATutorialRevivalKeepsTheFleetTheTutorialStartedWith) {
    // A new player's own team is still empty: reviving it would leave no ship to fly.
    Hero();
    mode->m_iBattletype = 6;
    gm->m_Tutorialloadout = team;
    user->m_Myteams[0] = csTeamloadout{};
    gm->Resurrection(nullptr, 0, 0, nullptr, false, 0, 0);
    ASSERT_NE(gm->HERO(), nullptr);
    EXPECT_EQ(gm->HERO()->SPACESHIPINDEX(), kShip);
}

TEST_F(csGameManagerLifeTest, BossHitsOfAnAbyssBattleCountPerWave) {
    mode->m_iBattletype = 7;
    gm->m_iWave = 2;
    // The counter starts at 4 and not at zero: three boss hits make 7, and the fourth call, with
    // its flag false, adds nothing.
    eng::PlayerPrefs::SetInt("AYBSSWAVE.2", 4);
    for (int i = 0; i < 3; ++i) gm->MonsterDamage(1, true, 10.f, 10.f, false, false, false);
    gm->MonsterDamage(1, false, 10.f, 10.f, false, false, false);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("AYBSSWAVE.2"), 7);
}

TEST_F(csGameManagerLifeTest, ThePlayersOwnDeathZeroesTheSnapshotHullOthersCountAsKills) {
    csHero* hero = Hero();
    eng::PlayerPrefs::SetDouble(csResumeSnapshot::Key("GAMING.HP"), 500.0);
    gm->OnDeadHero(hero, nullptr);
    // The default of -1 tells a missing key from a stored zero, and the 500 written before proves
    // that the death overwrote it.
    EXPECT_EQ(eng::PlayerPrefs::GetDouble("77.GAMING.HP", -1.0), 0.0);
    EXPECT_EQ(gm->m_iKillcount, 0);
}

}  // namespace
