// The moving effects, fields and summoned units of the active skills.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/resources/Resources.h"
#include "game/battle/HeroBattleTest.h"
#include "game/battle/csAddHp.h"
#include "game/battle/csKnockbackStrike.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/SkillTestkit.h"
#include "game/battle/skills/csBoomerang.h"
#include "game/battle/skills/csChase.h"
#include "game/battle/skills/csCircleknife.h"
#include "game/battle/skills/csCollisionmagnet.h"
#include "game/battle/skills/csFrozen.h"
#include "game/battle/skills/csGuide.h"
#include "game/battle/skills/csInsect.h"
#include "game/battle/skills/csKnockback.h"
#include "game/battle/skills/csPullmissile.h"
#include "game/battle/skills/csShielddron.h"
#include "game/battle/skills/csTurret.h"

namespace {

using skilltest::HitUnit;
using skilltest::MakeUnit;

constexpr int32_t kKnife = 60;

// Sets up a hero battle with the two manager objects and one missile record whose prefab is a
// plain registered object. Each knife made from that template adds to shots, which lets a test
// tell firing from holding fire.
class csSkilleffectsTest : public herotest::HeroBattle {
protected:
    void SetUp() override {
        HeroBattle::SetUp();
        battle->m_MissileManager = eng::GameObject::Create("MissileManager");
        battle->m_EnemyManager = eng::GameObject::Create("EnemyManager");
        auto knife = std::make_shared<jsMissiledata>();
        knife->UNIQINDEX = kKnife;
        knife->PREFAB = "Knife";
        data->m_hashMissiles[kKnife] = knife;
        eng::Resources::RegisterTemplate("Prefabs/Missile/Knife", [this](eng::GameObject* parent) {
            ++shots;
            return eng::GameObject::Create("Knife", parent);
        });
    }
    // Makes a parentless object at the given place and puts a T on it. The raw pointer dangles
    // once the effect destroys its object, so the tests that wait for that end keep it in an
    // eng::Ref, which then reads as false.
    template <class T>
    T* On(eng::Vector3 at = {}, const char* name = "Effect") {
        auto* o = eng::GameObject::Create(name);
        o->transform()->SetPosition(at);
        return o->AddComponent<T>();
    }
    int shots = 0;
};

// ---- the returning blade ----

TEST_F(csSkilleffectsTest, csBoomerangWithoutBrakeNeverTurnsBack) {
    HitUnit* owner = MakeUnit(1);
    auto* blade = On<csBoomerang>();
    // The 0 after the speed of 10 is the brake. At 10 units a second the blade gets about 20 units
    // out in 2 s, so the bound of 15 leaves room for the step size.
    blade->InitBoomerang(owner, nullptr, 10, 0, 2, 1, 10, 0, 0, 0, 0, nullptr);
    step.RunFor(2);
    EXPECT_EQ(blade->m_iPhase, 1);
    EXPECT_GT(blade->transform()->position().y, 15.f);  // still flying out at full speed
}

TEST_F(csSkilleffectsTest, csBoomerangFliesOutBrakesAndComesHome) {
    HitUnit* owner = MakeUnit(1);
    eng::Ref<csBoomerang> blade = On<csBoomerang>();
    // With a brake of 1 in place of 0, the blade leaves phase 1 between 0.3 s and 0.4 s, which the
    // two checks below bracket.
    blade->InitBoomerang(owner, nullptr, 10, 1, 2, 1, 10, 0, 0, 0, 0, nullptr);
    step.RunFor(0.3f);
    ASSERT_TRUE(blade);
    EXPECT_EQ(blade->m_iPhase, 1);
    step.RunFor(0.1f);
    ASSERT_TRUE(blade);
    EXPECT_EQ(blade->m_iPhase, 2);
    step.RunFor(3);
    EXPECT_FALSE(blade);  // back at its owner
}

TEST_F(csSkilleffectsTest, csBoomerangVanishesWithItsOwner) {
    HitUnit* owner = MakeUnit(1);
    eng::Ref<csBoomerang> blade = On<csBoomerang>();
    blade->InitBoomerang(owner, nullptr, 10, 0, 2, 1, 10, 0, 0, 0, 0, nullptr);
    eng::DestroyImmediate(owner->gameObject());
    step.Step(2);
    EXPECT_FALSE(blade);
}

TEST_F(csSkilleffectsTest, csBoomerangHitsSlowedFoesHarder) {
    HitUnit* owner = MakeUnit(1);
    auto* blade = On<csBoomerang>();
    // Speed and brake are 0 and no step is run, so the trigger calls below are the only contacts.
    blade->InitBoomerang(owner, nullptr, 0, 0, 2, 1.5f, 10, 0.3f, 1, 0.5f, 2, nullptr);
    HitUnit* fresh = MakeUnit(2);
    HitUnit* slowed = MakeUnit(2);
    slowed->SPEEDDOWN(0.2f);
    HitUnit* friendly = MakeUnit(1);
    for (HitUnit* u : {fresh, slowed, friendly}) blade->OnTriggerEnter2D(u->zone);
    ASSERT_EQ(fresh->hits.size(), 1u);
    EXPECT_FLOAT_EQ(fresh->hits[0].power, 17);  // 2 + ceil(10 x 1.5)
    EXPECT_EQ(fresh->hits[0].attackkind, 2);
    // This hit slows the fresh foe too, yet its power stayed 17: the bonus for slowed foes is
    // judged before the blade's own slow goes on.
    EXPECT_FLOAT_EQ(fresh->SPEEDDOWN(), 0.3f);
    ASSERT_EQ(slowed->hits.size(), 1u);
    EXPECT_FLOAT_EQ(slowed->hits[0].power, 25.5f);  // 17 + 17 x 0.5
    EXPECT_TRUE(friendly->hits.empty());
}

// ---- the push wave ----

TEST_F(csSkilleffectsTest, csKnockbackHurtsSlowsAndEndsAtItsReach) {
    HitUnit* owner = MakeUnit(1);
    auto* root = eng::GameObject::Create("Wave");
    auto* axis = eng::GameObject::Create("Axis", root);
    eng::Ref<csKnockback> wave = axis->AddComponent<csKnockback>();
    wave->InitKnockback(owner, nullptr, 10, 3, 2, 1, 10, 0.4f, 0.2f, 1, 0);
    HitUnit* foe = MakeUnit(2, {0, 1, 0});
    wave->OnTriggerEnter2D(foe->zone);
    ASSERT_EQ(foe->hits.size(), 1u);
    EXPECT_EQ(foe->hits[0].kind, -1);
    EXPECT_FLOAT_EQ(foe->hits[0].power, 10);
    EXPECT_FLOAT_EQ(foe->SPEEDDOWN(), 0.4f);
    EXPECT_FLOAT_EQ(foe->ROTATEDOWN(), 0.2f);
    step.RunFor(0.5f);
    EXPECT_FALSE(wave);
}

TEST_F(csSkilleffectsTest, csKnockbackStrikeSlowsOnlyWithItsAmounts) {
    struct Case {
        float slow, turn;
    };
    // Covers neither amount, each alone and both: an amount of 0 must leave its stat at 0 whatever
    // the other is, and the strike itself deals no hit.
    for (const Case c : {Case{0, 0}, Case{0.3f, 0}, Case{0, 0.2f}, Case{0.3f, 0.2f}}) {
        auto* strike = On<csKnockbackStrike>();
        strike->InitSpeeddown(c.slow, 1);
        strike->InitRotatedown(c.turn, 1);
        HitUnit* foe = MakeUnit(2);
        strike->OnTriggerEnter2D(foe->zone);
        EXPECT_FLOAT_EQ(foe->SPEEDDOWN(), c.slow);
        EXPECT_FLOAT_EQ(foe->ROTATEDOWN(), c.turn);
        EXPECT_TRUE(foe->hits.empty());
    }
}

// ---- the pull field ----

TEST_F(csSkilleffectsTest, csPullmissileHoldsAMonsterUntilTheFieldGoes) {
    HitUnit* foe = MakeUnit(2, {1, 0, 0});
    auto* first = On<csPullmissile>();
    auto* second = On<csPullmissile>();
    first->OnTriggerEnter2D(foe->zone);
    first->OnTriggerEnter2D(foe->zone);  // already held: once
    const eng::Vector3 anchor = first->m_hashPulled[0].second;
    const float away = (foe->transform()->position() - anchor).magnitude();
    step.RunFor(1);
    EXPECT_LT((foe->transform()->position() - anchor).magnitude(), away * 0.5f);
    second->OnTriggerEnter2D(foe->zone);
    // Each field adds 1 to SPEEDDOWN: 1 + 1 = 2, although the first was entered twice. Each then
    // takes back its own 1, so the foe stays held until the second field goes as well.
    EXPECT_FLOAT_EQ(foe->SPEEDDOWN(), 2);
    eng::DestroyImmediate(first->gameObject());
    EXPECT_FLOAT_EQ(foe->SPEEDDOWN(), 1);
    eng::DestroyImmediate(second->gameObject());
    EXPECT_FLOAT_EQ(foe->SPEEDDOWN(), 0);
}

// ---- the turning aid ----

TEST_F(csSkilleffectsTest, csGuideTurnsTheShortWayRound) {
    struct Case {
        float own;        // rotation z
        eng::Vector3 at;  // target position
        float direction;  // sign of the turn
    };
    // Rotation z 0 faces 90 degrees (up).
    const Case cases[] = {
        {0, {1, 0.2f, 0}, -1}, {0, {-1, 0.2f, 0}, 1}, {170, {0.1f, 1, 0}, -1}, {-80, {0, -1, 0}, -1}};
    // The third case faces 260 degrees with its target at about 84, so it turns by -176 rather
    // than +184; the fourth faces 10 with its target at -90, which is 100 degrees clockwise.
    for (const Case& c : cases) {
        auto* guide = On<csGuide>();
        guide->transform()->SetEulerAngles({0, 0, c.own});
        auto* target = eng::GameObject::Create("Target");
        target->transform()->SetPosition(c.at);
        // 30 degrees a second over 0.1 s is a turn of 3, far less than the gap in each case, so
        // none reaches its target early.
        const float turn = csGuide::Turn(guide->transform(), target->transform(), 30, 0.1f);
        EXPECT_FLOAT_EQ(turn, 3 * c.direction) << c.own;
    }
}

// ---- the mine chaser ----

TEST_F(csSkilleffectsTest, csChaseSendsTheMineAfterItsTargetsOnceArmed) {
    HitUnit* owner = MakeUnit(1);
    auto* mine = eng::GameObject::Create("Mine");
    // The chaser sits on a child of the mine, yet the mine itself must move; the checks therefore
    // read the parent's position.
    auto* sensor = eng::GameObject::Create("Sensor", mine);
    sensor->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    auto* chase = sensor->AddComponent<csChase>();
    chase->InitChase(0.5f, 4, 3, owner);
    EXPECT_FLOAT_EQ(sensor->GetComponent<eng::CircleCollider2D>()->radius(), 3);
    HitUnit* foe = MakeUnit(2, {10, 0, 0});
    HitUnit* friendly = MakeUnit(1, {-10, 0, 0});
    chase->OnTriggerEnter2D(foe->zone);
    chase->OnTriggerEnter2D(friendly->zone);
    EXPECT_EQ(chase->m_arrUnits.size(), 1u);
    step.RunFor(0.25f);
    // 0.25 s is half the arming time of 0.5 s, so the target is known but the mine must not have
    // moved.
    EXPECT_FALSE(chase->m_bChasing);
    EXPECT_FLOAT_EQ(mine->transform()->position().x, 0);
    step.RunFor(1.25f);
    EXPECT_TRUE(chase->m_bChasing);
    // 1.5 s in all less 0.5 s of arming leaves about 1 s at speed 4, so the mine should be near x
    // = 4; the bounds allow for the step size.
    EXPECT_GT(mine->transform()->position().x, 2.f);
    EXPECT_LT(mine->transform()->position().x, 5.f);
}

// ---- the capture zone ----

TEST_F(csSkilleffectsTest, csCollisionmagnetCapturesSurvivorsAndReleasesThem) {
    HitUnit* owner = MakeUnit(1);
    auto* zone = eng::GameObject::Create("Zone");
    eng::GameObject::Create("Hold", zone);
    auto* magnet = zone->AddComponent<csCollisionmagnet>();
    auto k = std::make_shared<const jsOperatorskill>(Skill("ACTIVE", "COLLISIONMAGNET", {}, 0, 0.25f));
    magnet->InitCollisionmaget(k, owner, 40, true);
    step.Step();
    HitUnit* survivor = MakeUnit(2);
    // Starts under the enemy manager so the end of the test can tell that the release puts it back
    // there. The dying unit gets no parent, so a capture would show as one.
    survivor->gameObject()->SetParent(battle->m_EnemyManager.get(), true);
    HitUnit* dying = MakeUnit(2);
    dying->lethal = true;
    magnet->OnTriggerEnter2D(survivor->zone);
    magnet->OnTriggerEnter2D(survivor->zone);  // once
    magnet->OnTriggerEnter2D(dying->zone);
    EXPECT_EQ(survivor->hits.size(), 1u);
    EXPECT_FLOAT_EQ(survivor->hits[0].power, 40);
    ASSERT_EQ(magnet->m_arrCaptured.size(), 1u);
    EXPECT_FLOAT_EQ(survivor->SPEEDDOWN(), 1);
    // 0.75 is 1 - 0.25, with 0.25 from the skill made above; the second trigger call must not add
    // to it.
    EXPECT_FLOAT_EQ(survivor->ROTATEDOWN(), 0.75f);
    EXPECT_EQ(survivor->gameObject()->parent(), zone->GetChild(0));
    EXPECT_EQ(dying->gameObject()->parent(), nullptr);
    // The survivor is a child of the zone's Hold object by now, so it has to be moved out before
    // the zone is destroyed or it would go with it.
    eng::DestroyImmediate(zone);
    EXPECT_FLOAT_EQ(survivor->SPEEDDOWN(), 0);
    EXPECT_FLOAT_EQ(survivor->ROTATEDOWN(), 0);
    EXPECT_EQ(survivor->gameObject()->parent(), battle->m_EnemyManager.get());
}

// ---- the knife ring ----

TEST_F(csSkilleffectsTest, csCircleknifePlacesItsKnivesRoundTheRing) {
    csHero* hero = OwnHero();
    jsAttackMissile row = Shot(1, 2);
    row.UNIQINDEX = kKnife;
    row.SHOOTCOUNT = 4;
    row.TIME = 1;
    auto k = std::make_shared<const jsOperatorskill>(Skill("ACTIVE", "CIRCLEKNIFE", {row}));
    auto* ring = On<csCircleknife>();
    ring->InitCircleknife(k, hero, 1, 10, 90, 0, nullptr, 2, 0);
    ASSERT_EQ(ring->m_arrKnives.size(), 4u);
    // Four knives stand 90 degrees apart at radius 2, from the x axis on and counterclockwise.
    const eng::Vector3 at[] = {{2, 0, 0}, {0, 2, 0}, {-2, 0, 0}, {0, -2, 0}};
    for (size_t i = 0; i < 4; ++i) {
        const eng::Transform* t = ring->m_arrKnives[i]->transform();
        EXPECT_NEAR(t->position().x, at[i].x, 1e-4f) << i;
        EXPECT_NEAR(t->position().y, at[i].y, 1e-4f) << i;
        // Knife i is turned to 90 x i - 90, which points it away from the centre: knife 1, at the
        // top, has 0, which faces up. std::remainder folds full turns away, so -90 and 270 both
        // pass for knife 0.
        EXPECT_NEAR(std::remainder(t->eulerAngles().z - (90.f * static_cast<float>(i) - 90.f), 360.f), 0,
                    1e-3f);
        EXPECT_EQ(ring->m_arrKnives[i]->m_iHeroattacktype, 2);
    }
    ring->DestoryCircleknife();
    EXPECT_TRUE(ring->m_arrKnives.empty());
}

TEST_F(csSkilleffectsTest, csCircleknifeKeepsOneSlowPerUnitAndGivesItBack) {
    csHero* hero = OwnHero();
    jsAttackMissile row = Shot(1, 2);
    row.TIME = 1;
    auto k = std::make_shared<const jsOperatorskill>(Skill("ACTIVE", "CIRCLEKNIFE", {row}));
    auto* ring = On<csCircleknife>();
    ring->InitCircleknife(k, hero, 1, 10, 90, 0, nullptr, 2, 20);
    HitUnit* foe = MakeUnit(2);
    ring->HitEnemy(foe);
    // The last argument, 20, acts as a percentage: 20 x 0.01 = 0.2.
    EXPECT_FLOAT_EQ(foe->SPEEDDOWN(), 0.2f);
    step.RunFor(0.75f);
    ring->HitEnemy(foe);  // the same slow, its timer started again
    EXPECT_FLOAT_EQ(foe->SPEEDDOWN(), 0.2f);
    // 1.5 s after the first hit and 0.75 s after the second. With a time of 1 s the slow would be
    // gone by now if the first timer had not been replaced.
    step.RunFor(0.75f);
    EXPECT_FLOAT_EQ(foe->SPEEDDOWN(), 0.2f);
    step.RunFor(0.5f);
    EXPECT_NEAR(foe->SPEEDDOWN(), 0, 1e-6f);
    EXPECT_NEAR(foe->ROTATEDOWN(), 0, 1e-6f);

    // A ring removed mid-slow gives the speed back too.
    ring->HitEnemy(foe);
    eng::DestroyImmediate(ring->gameObject());
    EXPECT_NEAR(foe->SPEEDDOWN(), 0, 1e-6f);
}

TEST_F(csSkilleffectsTest, csCircleknifeWithoutSlowSlowsNothing) {
    csHero* hero = OwnHero();
    auto k = std::make_shared<const jsOperatorskill>(Skill("PASSIVE", "CIRCLEKNIFE", {Shot(1, 2)}));
    auto* ring = On<csCircleknife>();
    ring->InitCircleknife(k, hero, 1, 10, 90, 0, nullptr, 1, 0);
    HitUnit* foe = MakeUnit(2);
    ring->HitEnemy(foe);
    EXPECT_FLOAT_EQ(foe->SPEEDDOWN(), 0);
}

// ---- the shield drone ----

TEST_F(csSkilleffectsTest, csShielddronBreaksOnItsThirdEnemyBulletAndRecovers) {
    auto* drone = On<csShielddron>();
    auto* axis = eng::GameObject::Create("Axis", drone->gameObject());
    auto* anim = axis->AddComponent<eng::SkeletonAnimation>();
    drone->InitDron(3, 1, "idle", "broken");
    // Side 1 makes a hero missile and side 2 an enemy one. The tag is needed because the drone
    // passes over colliders without it.
    auto bullet = [&](int32_t type, int32_t side) {
        auto record = std::make_shared<jsMissiledata>();
        record->TYPE = type;
        auto* o = eng::GameObject::Create("Bullet");
        o->SetTag("MISSILE");
        auto* c = o->AddComponent<eng::CircleCollider2D>();
        o->AddComponent<csMissile>()->InitMissile(record, side);
        return c;
    };
    drone->OnTriggerEnter2D(bullet(0, 1));  // a hero missile does not count
    drone->OnTriggerEnter2D(bullet(0, 2));
    // Type 3 is not destroyed on contact but still counts, so this is the second hit and the next
    // one breaks the drone.
    drone->OnTriggerEnter2D(bullet(3, 2));
    EXPECT_FALSE(drone->m_bBroken);
    drone->OnTriggerEnter2D(bullet(8, 2));
    EXPECT_TRUE(drone->m_bBroken);
    EXPECT_EQ(anim->GetCurrent(0)->animationName(), "broken");
    // A broken drone returns before counting, so m_iHits stays at 3 until the recovery sets it to
    // 0.
    drone->OnTriggerEnter2D(bullet(0, 2));
    EXPECT_EQ(drone->m_iHits, 3);
    step.RunFor(1.25f);
    EXPECT_FALSE(drone->m_bBroken);
    EXPECT_EQ(drone->m_iHits, 0);
    EXPECT_EQ(anim->GetCurrent(0)->animationName(), "idle");
}

// ---- heal on hit ----

TEST_F(csSkilleffectsTest, csAddHpHealsOnlyAHeroShip) {
    csHero* hero = OwnHero();
    hero->HP(500);
    auto* heal = On<csAddHp>();
    // Half of the 40 dealt comes back: 500 + 40 x 0.5 = 520.
    heal->InitAddHp(0.5f);
    heal->AddHp(hero, 40);
    EXPECT_DOUBLE_EQ(hero->HP(), 520);
    // On side 1 as well, but no hero ship, so its 50 HP must stay.
    HitUnit* other = MakeUnit(1);
    other->m_dHP = 50;
    heal->AddHp(other, 40);
    EXPECT_DOUBLE_EQ(other->HP(), 50);
}

// ---- summoned units ----

TEST_F(csSkilleffectsTest, csInsectHoversRoundItsOwnerWithoutEnemies) {
    csHero* hero = OwnHero();
    jsAttackMissile row = Shot(1, 2);
    row.UNIQINDEX = kKnife;
    row.SHOOTCOUNT = 1;
    row.SHOOTDELTATIME = 0.5f;
    auto* insect = On<csInsect>({20, 0, 0});
    insect->InitInsect(hero, row, 10, 5, 1, 10, 0);
    step.Step(2);
    EXPECT_EQ(insect->m_lpTarget.get(), hero);
    const eng::Vector3 first = insect->m_vOffset;
    step.Step();
    EXPECT_NE(insect->m_vOffset.x, first.x);  // a new offset every step
    step.RunFor(5);
    // It started 20 units away, so it must have flown to the hero to be within 4.
    EXPECT_LT((insect->transform()->position() - hero->transform()->position()).magnitude(), 4.f);
    EXPECT_GT(shots, 0);  // it fires near its target, whoever that is
}

TEST_F(csSkilleffectsTest, csInsectEndsWithItsLife) {
    csHero* hero = OwnHero();
    eng::Ref<csInsect> insect = On<csInsect>();
    insect->InitInsect(hero, Shot(1, 2), 1, 5, 1, 10, 0);
    step.RunFor(1.25f);
    EXPECT_FALSE(insect);
}

TEST_F(csSkilleffectsTest, csTurretHoldsFireWhileItsOwnerIsOutOfRange) {
    csHero* hero = OwnHero();
    jsAttackMissile row = Shot(1, 5);
    row.UNIQINDEX = kKnife;
    row.SHOOTCOUNT = 1;
    row.TIME = 1;
    // Stands 2 units from the turret at x = 20, while the owner is still far from both.
    auto foe = MakeUnit<skilltest::HitWorm>(2, {22, 0, 0});
    foe->gameObject()->SetParent(battle->m_EnemyManager.get(), true);
    auto* root = eng::GameObject::Create("Turret");
    root->transform()->SetPosition({20, 0, 0});
    auto* axis = eng::GameObject::Create("Axis", root);
    eng::GameObject::Create("Axis_Turret", axis);
    eng::GameObject::Create("Spine", axis)->AddComponent<eng::SkeletonAnimation>();
    auto* turret = root->AddComponent<csTurret>();
    turret->InitTurret(hero, {0, 0, 0}, kKnife, row, 3, 90, 1, 10, 0, true, 0.5f, 2);
    step.RunFor(1);
    // The target is taken even while the owner is away, so the lack of shots is due to held fire
    // and not to an empty target.
    EXPECT_EQ(turret->m_lpTarget.get(), foe);
    EXPECT_EQ(shots, 0);  // the owner is 20 units away
    // Brings the owner to 2 units from the turret. Nothing else changes, so a shot now must come
    // from that.
    hero->transform()->SetPosition({18, 0, 0});
    step.RunFor(1);
    EXPECT_GE(shots, 1);
}

TEST_F(csSkilleffectsTest, csTurretEndsWithItsLife) {
    csHero* hero = OwnHero();
    auto* root = eng::GameObject::Create("Turret");
    eng::Ref<csTurret> turret = root->AddComponent<csTurret>();
    // A life of 1 s and half a second of dying end at 1.5 s, between the checks at 1.25 s and 1.75
    // s.
    turret->InitTurret(hero, {0, 0, 0}, kKnife, Shot(1, 5), 1, 90, 1, 10, 0, false, 0.5f, 2);
    step.RunFor(1.25f);
    EXPECT_TRUE(turret);  // the die animation plays half a second
    step.RunFor(0.5f);
    EXPECT_FALSE(turret);
}

TEST_F(csSkilleffectsTest, csFrozenTakesTheFirstAilmentOfTheFirstRow) {
    HitUnit* source = MakeUnit(1);
    jsStrikerskill skill;
    auto* frozen = On<csFrozen>();
    frozen->InitWeird(skill, source, 7, 3);  // no row: nothing
    EXPECT_FALSE(frozen->WEIRDTAGEX().TYPE.has_value());
    jsAttackMissile row;
    // Two ailments, so that the check below can tell the first from the second: TYPE must be
    // FROZEN, not BURN.
    row.WEIRD = std::vector<jsWeirdtag>(2);
    (*row.WEIRD)[0].TYPE = "FROZEN";
    (*row.WEIRD)[1].TYPE = "BURN";
    skill.MISSILETYPE = std::vector<jsAttackMissile>{row};
    frozen->InitWeird(skill, source, 7, 3);
    EXPECT_EQ(frozen->WEIRDTAGEX().TYPE, "FROZEN");
    EXPECT_FLOAT_EQ(frozen->WEIRDTAGEX().m_fPower, 7);
    EXPECT_FLOAT_EQ(frozen->WEIRDTAGEX().m_fRate, 1);
    EXPECT_EQ(frozen->WEIRDTAGEX().m_lpAttacker.get(), source);
    EXPECT_EQ(frozen->m_iLevel, 3);
}

}  // namespace
