// The moving mine, the land mine and the moving turret on the hero's passive anchor.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/resources/Resources.h"
#include "game/battle/HeroMoveTest.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/csChase.h"
#include "game/battle/skills/csLandmine.h"
#include "game/battle/skills/csMoveMine.h"
#include "game/battle/skills/csMoveTurret.h"
#include "game/battle/skills/csTurret.h"

namespace {

using herobattle::Hero;

// Gives each test a hero with an empty passive anchor and stand-alone templates for the chase and
// the turret. A test adds its launch points, puts the component on the anchor, sets it up with a
// Row and then counts what appears.
class csMinelayerTest : public herobattle::HeroBattle {
protected:
    void SetUp() override {
        HeroBattle::SetUp();
        eng::Resources::RegisterTemplate(csMinelayer::kChase, [](eng::GameObject* parent) {
            eng::GameObject* chase = eng::GameObject::Create("Chase", parent);
            // The chase template needs a circle collider, because the tests expect the chase row's
            // DIST to arrive as its radius.
            chase->AddComponent<eng::CircleCollider2D>();
            return chase;
        });
        // The factory runs once per turret made, so turretsMade counts deployments even after a
        // turret is gone, while the refs in turrets follow the objects themselves.
        eng::Resources::RegisterTemplate("Prefabs/char/Turret", [this](eng::GameObject* parent) {
            ++turretsMade;
            eng::GameObject* o = eng::GameObject::Create("Turret", parent);
            turrets.emplace_back(o);
            return o;
        });
        h = MakeBattleHero();
        Quiet(h);
        anchor = eng::GameObject::Create("Passive", h->gameObject());
        // Puts the anchor on the hero, so the local position given to Point() is an offset from
        // the hero.
        anchor->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    }

    // A passive row: MT0 lays `count` mines of the bolt, DIST 1 ahead, living 2 s;
    // MT1 is the chase; ATTACKDATA1 the fan, ATTACKDATA2 the distance between batches.
    std::shared_ptr<jsOperatorskill> Row(int32_t count, float fan, float laydist, bool deadrow = true,
                                         bool chase = true) {
        // The turret tests read the same fields differently: there ATTACKDATA1 is the seconds
        // between deployments and ATTACKDATA2 the turning speed, so `fan` and `laydist` carry
        // those values.
        auto k = std::make_shared<jsOperatorskill>();
        k->ATTACKDATA1 = fan;
        k->ATTACKDATA2 = laydist;
        k->ATTACKDATA3 = "Turret";
        k->RANGETYPE = 1;
        k->GLOVEIGNORE = 0.25f;
        jsAttackMissile m;
        m.UNIQINDEX = kBolt;
        m.SHOOTCOUNT = count;
        m.SPEED = 3.f;
        m.TIME = 2.f;
        m.DIST = 1.f;
        m.SHOOTDELTATIME = 0.5f;
        // Has to equal the name Point() gives its objects, or set-up finds no launch points.
        m.AXISNAME = "P";
        if (deadrow) {
            m.DEADMISSILE.emplace();
            m.DEADMISSILE->POWER = 0.5f;
        }
        std::vector<jsAttackMissile> types{m};
        // The chase is chosen by position in the list, so its row has to come second.
        if (chase) {
            jsAttackMissile c;
            c.TIME = 0.75f;
            c.SPEED = 6.f;
            c.DIST = 4.f;
            types.push_back(c);
        }
        k->MISSILETYPE = types;
        return k;
    }
    // Call it before the component's set-up: the launch points are gathered there once, and a
    // point added later is not seen.
    eng::Transform* Point(float angle, eng::Vector3 at = {}) {
        auto* p = eng::GameObject::Create("P", anchor)->transform();
        p->SetLocalPosition(at);
        p->SetEulerAngles({0.f, 0.f, angle});
        return p;
    }
    // Searches the missile holder, where laid mines are parented, and so returns every missile
    // under it, not just those of one component.
    std::vector<csMissile*> Mines() const {
        return battle->m_MissileManager->GetComponentsInChildren<csMissile>();
    }
    void MoveHero(eng::Vector3 by) { h->transform()->SetPosition(h->transform()->position() + by); }

    Hero* h = nullptr;
    eng::GameObject* anchor = nullptr;
    int turretsMade = 0;
    std::vector<eng::Ref<eng::GameObject>> turrets;  // every turret object made
};

// ---- moving mine ----

TEST_F(csMinelayerTest, MoveMineLaysAtMostOneBatchAStepAndOnlyWhileTheClockRuns) {
    Point(0.f);
    auto* k = anchor->AddComponent<csMoveMine>();
    // A batch is 2 mines and is due after each 2 units of the hero's way.
    k->InitMovemine(Row(2, 10.f, 2.f), h, anchor->transform(), 40.f, 1.5f, nullptr);
    EXPECT_FLOAT_EQ(k->m_fLaydist, 2.f);
    Frames(1);                  // its first frame: the steps start with the next
    MoveHero({0.f, 7.f, 0.f});  // three and a half batches' worth in one step
    Frames(1);
    EXPECT_EQ(Mines().size(), 2u);
    EXPECT_FLOAT_EQ(k->m_fMoved, 0.f);  // the surplus is dropped
    // 1.5 of the 2 units: nothing is laid yet, but the way is remembered for the next step.
    MoveHero({0.f, 1.5f, 0.f});
    Frames(1);
    EXPECT_EQ(Mines().size(), 2u);
    // 1.5 + 0.5 reaches the distance exactly, which is enough for a batch.
    MoveHero({0.f, 0.5f, 0.f});
    Frames(1);
    EXPECT_EQ(Mines().size(), 4u);
    battle->m_bGametiming = false;
    // 5 units would be more than two distances, yet with the game clock stopped none of it leads
    // to a batch.
    MoveHero({0.f, 5.f, 0.f});
    Frames(3);
    EXPECT_EQ(Mines().size(), 4u);
}

struct LayCase {
    const char* name;
    int32_t count;
    float fan;
    std::vector<float> angles;  // of the mines laid from one point turned 90 degrees
};

class csMinelayerLayTest : public csMinelayerTest, public ::testing::WithParamInterface<LayCase> {};

// Calls LayMines directly, so neither the hero's way nor the frame clock plays a part in the
// result.
TEST_P(csMinelayerLayTest, ABatchFansOutFromEachPoint) {
    const LayCase& c = GetParam();
    // Turned 90 degrees, so the first mine should lie 1 unit to the left of the point; a mix-up of
    // sine and cosine or of their signs would show here.
    eng::Transform* p = Point(90.f, {2.f, 0.f, 0.f});
    auto* k = anchor->AddComponent<csMoveMine>();
    k->InitMovemine(Row(c.count, c.fan, 5.f), h, anchor->transform(), 40.f, 1.5f, nullptr);
    k->LayMines();
    const auto mines = Mines();
    ASSERT_EQ(mines.size(), c.angles.size());
    for (size_t i = 0; i < mines.size(); ++i) {
        SCOPED_TRACE(i);
        const float a = c.angles[i] * 3.14159265f / 180.f;
        const eng::Vector3 at = mines[i]->transform()->position();
        EXPECT_NEAR(at.x, p->position().x - std::sin(a), 1e-4f);
        EXPECT_NEAR(at.y, p->position().y + std::cos(a), 1e-4f);
        // Brings the angle into 0 to 360 first, since the same rotation may be reported as a
        // negative angle.
        EXPECT_NEAR(std::fmod(mines[i]->transform()->eulerAngles().z + 360.f, 360.f), c.angles[i], 1e-3f);
    }
}

// The first mine takes the point's own angle and each next one adds the fan: 90, 90 + 30, 90 + 60.
// A fan of 0 stacks the mines on one spot, and a count of 0 makes an empty batch.
INSTANTIATE_TEST_SUITE_P(Cases, csMinelayerLayTest,
                         ::testing::Values(LayCase{"fan", 3, 30.f, {90.f, 120.f, 150.f}},
                                           LayCase{"sameSpot", 2, 0.f, {90.f, 90.f}},
                                           LayCase{"noShots", 0, 30.f, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(csMinelayerTest, MoveMineShotsCarryThePassiveValues) {
    Point(0.f);
    // Set before laying, because the added power asserted below depends on the hero's share.
    h->m_fPassiveaddper = 0.5f;
    auto* k = anchor->AddComponent<csMoveMine>();
    k->InitMovemine(Row(1, 0.f, 5.f), h, anchor->transform(), 40.f, 1.5f, nullptr);
    k->LayMines();
    auto mines = Mines();
    ASSERT_EQ(mines.size(), 1u);
    const csMissile* m = mines[0];
    EXPECT_FLOAT_EQ(m->m_fSpeedvalue, 3.f);  // the full speed of side 1
    EXPECT_FLOAT_EQ(m->m_fDist, 0.f);
    EXPECT_FLOAT_EQ(m->m_fTime, 2.f);
    EXPECT_FLOAT_EQ(m->m_fWeaponpower, 1.5f);
    EXPECT_FLOAT_EQ(m->MISSILEPOWER(), 40.f);
    EXPECT_EQ(m->m_iHeroattacktype, 1);
    EXPECT_EQ(m->m_iRangetype, 1);
    EXPECT_FLOAT_EQ(m->m_fGloveign, 0.25f);
    EXPECT_FLOAT_EQ(m->m_fAddpower, 10.f);  // PASSIVEADDPOWER(40 x 0.5) = 0.5 x 20
    // These three values come from the second missile row, not from the mine's own: its TIME is
    // the arming time, its SPEED the speed and its DIST the collider radius.
    const auto* chase = m->gameObject()->GetComponentInChildren<csChase>();
    ASSERT_NE(chase, nullptr);
    EXPECT_FLOAT_EQ(chase->m_fArmtime, 0.75f);
    EXPECT_FLOAT_EQ(chase->m_fSpeed, 6.f);
    EXPECT_FLOAT_EQ(chase->GetComponent<eng::CircleCollider2D>()->radius(), 4.f);
    EXPECT_EQ(chase->m_lpOwner.get(), h);
}

TEST_F(csMinelayerTest, MoveMineWithoutDeadMissileOrChaseStillLays) {
    Point(0.f);
    // The share is the same as in the test above, so the 0 below comes from the missing
    // dead-missile row and not from the hero.
    h->m_fPassiveaddper = 0.5f;
    auto* k = anchor->AddComponent<csMoveMine>();
    k->InitMovemine(Row(1, 0.f, 5.f, false, false), h, anchor->transform(), 40.f, 1.5f, nullptr);
    k->LayMines();
    auto mines = Mines();
    ASSERT_EQ(mines.size(), 1u);
    EXPECT_FLOAT_EQ(mines[0]->m_fAddpower, 0.f);  // no dead-missile row: no added power
    EXPECT_EQ(mines[0]->gameObject()->GetComponentInChildren<csChase>(), nullptr);
}

// No Point() is made here, so no child of the anchor bears the axis name and there is nowhere to
// lay from.
TEST_F(csMinelayerTest, AnAnchorWithoutPointsLaysNothingButStillCounts) {
    auto* k = anchor->AddComponent<csMoveMine>();
    k->InitMovemine(Row(2, 0.f, 1.f), h, anchor->transform(), 40.f, 1.5f, nullptr);
    MoveHero({0.f, 3.f, 0.f});
    Frames(1);
    EXPECT_TRUE(Mines().empty());
    EXPECT_FLOAT_EQ(k->m_fMoved, 0.f);
}

TEST_F(csMinelayerTest, ActsChangeTheValuesOnlyWhenACallerPassesThem) {
    jsOperatorequipSkillAct dist;
    dist.OBJECT = "SKILLDIST2.CHANGE";
    dist.ATTACKDATA1 = 3.f;
    // Type 1 adds to the row's value: the distance 2 becomes 2 + 3 = 5. The speed 3 becoming 6
    // would fit doubling as well; the distance and the life time settle it.
    dist.APPLYTYPE = 1;
    jsOperatorequipSkillAct speed = dist;
    speed.OBJECT = "MISSILETYPE[0].SPEED";
    jsOperatorequipSkillAct life = dist;
    life.OBJECT = "MISSILETYPE[0].TIME";
    const csSkillvalues::Acts acts{dist, speed, life};
    auto* mm = anchor->AddComponent<csMoveMine>();
    mm->InitMovemine(Row(1, 0.f, 2.f), h, anchor->transform(), 1.f, 1.f, &acts);
    EXPECT_FLOAT_EQ(mm->m_fLaydist, 5.f);
    auto* lm = anchor->AddComponent<csLandmine>();
    // First without acts, to show that the row's speed of 3 stands; the same component is then set
    // up again with them.
    lm->InitLandmine(Row(1, 0.f, 2.f), h, anchor->transform(), 1.f, 1.f, nullptr);
    EXPECT_FLOAT_EQ(lm->m_fSpeed, 3.f);
    lm->InitLandmine(Row(1, 0.f, 2.f), h, anchor->transform(), 1.f, 1.f, &acts);
    EXPECT_FLOAT_EQ(lm->m_fSpeed, 6.f);
    auto* mt = anchor->AddComponent<csMoveTurret>();
    mt->InitMoveturret(Row(1, 0.f, 2.f), h, anchor->transform(), 1.f, 1.f, &acts);
    EXPECT_FLOAT_EQ(mt->m_fLifetime, 5.f);
    // None of the acts names the shot interval, so the row's 0.5 comes through unchanged.
    EXPECT_FLOAT_EQ(mt->m_fShootinterval, 0.5f);
}

// ---- land mine ----

TEST_F(csMinelayerTest, LandMinesAgeOutOrAreForgottenWhenTheyEnd) {
    // Two points with one mine each give the two entries expected after the dash.
    Point(0.f);
    Point(180.f);
    auto* k = anchor->AddComponent<csLandmine>();
    k->InitLandmine(Row(1, 0.f, 0.f), h, anchor->transform(), 40.f, 1.5f, nullptr);
    // Enters the anchor among the hero's passives before the dash that lays the mines; the index
    // is the old count, which then grows by one.
    h->m_arrPassives[static_cast<size_t>(h->m_iPassivecount++)] = anchor->transform();
    ASSERT_TRUE(h->Dash());
    ASSERT_EQ(k->m_hashMines.size(), 2u);
    EXPECT_FLOAT_EQ(Mines()[0]->m_fAddpower, 0.f);
    // One ends by a hit: the hero's clean-up forgets it with its object.
    csMissile* hit = k->m_hashMines[0].first.get();
    hit->DestroyMissile(false, false);
    Frames(1);  // its object goes at the end of the frame
    EXPECT_EQ(k->m_hashMines.size(), 1u);
    // A Ref turns false once its object is destroyed, so it can be asked after the mine's end
    // where a plain pointer could not.
    const eng::Ref<csMissile> old = k->m_hashMines[0].first;
    // The mine lives 2 s: 1.9 s stays short of that and a further 0.2 s goes past it.
    RunFor(1.9f);
    EXPECT_TRUE(old);
    RunFor(0.2f);
    EXPECT_FALSE(old);  // ended at its life time
    EXPECT_TRUE(k->m_hashMines.empty());
}

// ---- moving turret ----

TEST_F(csMinelayerTest, TurretDeploysAtTheAnchorWhileAWaveRuns) {
    // The wave has to run before set-up, because set-up then deploys at once, as the count of 2
    // right after it shows.
    battle->m_bWaving = true;
    anchor->transform()->SetLocalPosition({1.f, 2.f, 0.f});
    anchor->transform()->SetEulerAngles({0.f, 0.f, 45.f});
    // The points lie 3 to either side of the anchor to show that only their number matters here:
    // the turrets still stand on the anchor itself.
    Point(0.f, {3.f, 0.f, 0.f});
    Point(90.f, {-3.f, 0.f, 0.f});
    auto k = Row(1, 4.f, 30.f);  // every 4 s, turning at 30
    auto* t = anchor->AddComponent<csMoveTurret>();
    h->m_fPassiveaddper = 0.5f;
    t->InitMoveturret(k, h, anchor->transform(), 40.f, 1.5f, nullptr);
    EXPECT_EQ(turretsMade, 2);  // two points: two turrets, both at the anchor
    ASSERT_EQ(turrets.size(), 2u);
    for (const eng::Ref<eng::GameObject>& ref : turrets) {
        ASSERT_TRUE(ref);
        const auto* u = ref->GetComponent<csTurret>();
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->transform()->position(), anchor->transform()->position());
        // Without a parent the turret stays where it was set down when the hero moves on.
        EXPECT_EQ(u->gameObject()->parent(), nullptr);
        EXPECT_EQ(u->m_lpOwner.get(), h);
        EXPECT_EQ(u->m_iMissileindex, kBolt);
        EXPECT_FLOAT_EQ(u->m_fTurnspeed, 30.f);
        EXPECT_FLOAT_EQ(u->m_fCoefficient, 1.5f);
        EXPECT_FLOAT_EQ(u->m_fPower, 40.f);
        // The hero's share of 0.5 applies to 1.5 x 40 = 60.
        EXPECT_FLOAT_EQ(u->m_fAddpower, 30.f);  // PASSIVEADDPOWER(1.5 x 40)
        EXPECT_TRUE(u->m_bOwnerrange);
        EXPECT_FLOAT_EQ(u->m_fShotinterval, 0.5f);
        EXPECT_EQ(u->m_iAttackkind, 1);
    }
    // With an interval of 4 s, 3.9 s must bring nothing and 4.1 s the next pair.
    RunFor(3.9f);
    EXPECT_EQ(turretsMade, 2);
    RunFor(0.2f);
    EXPECT_EQ(turretsMade, 4);
    t->StartWave();  // deploys at once and starts counting again
    EXPECT_EQ(turretsMade, 6);
    // Had StartWave not restarted the count, the old one would have come due within this stretch.
    RunFor(3.9f);
    EXPECT_EQ(turretsMade, 6);
    battle->m_bWaving = false;
    // Together with the 3.9 s before, this is well past the interval, so only the ended wave holds
    // the turrets back.
    RunFor(4.f);
    EXPECT_EQ(turretsMade, 6);
}

TEST_F(csMinelayerTest, TurretOfAPreviewHeroNeverDeploys) {
    battle->m_bWaving = true;
    Point(0.f);
    // Marked as a preview before set-up, since set-up would otherwise deploy at once.
    h->ISPREVIEW(true);
    auto* t = anchor->AddComponent<csMoveTurret>();
    t->InitMoveturret(Row(1, 4.f, 30.f), h, anchor->transform(), 40.f, 1.5f, nullptr);
    t->StartWave();
    // More than two intervals of 4 s, so set-up, wave start and timer are all covered.
    RunFor(9.f);
    EXPECT_EQ(turretsMade, 0);
}

TEST_F(csMinelayerTest, TurretWithoutAnIntervalDeploysOncePerWaveStart) {
    battle->m_bWaving = true;
    Point(0.f);
    auto* t = anchor->AddComponent<csMoveTurret>();
    // The interval is 0 here. It means no repeat, not a deployment every frame: after a second
    // there is still just the one from set-up.
    t->InitMoveturret(Row(1, 0.f, 30.f), h, anchor->transform(), 40.f, 1.5f, nullptr);
    RunFor(1.f);
    EXPECT_EQ(turretsMade, 1);
    t->StartWave();
    RunFor(1.f);
    EXPECT_EQ(turretsMade, 2);
}

}  // namespace
