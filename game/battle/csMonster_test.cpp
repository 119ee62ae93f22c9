/*
 * Checks a monster's life outside its attacks: appearing, leaving and returning, dying, chains and
 * formations, stuns and holds, camera shake, and the figure and energy bar it shows. Tests spawn
 * through the fixture, step time by hand and read the monster's fields or what the manager
 * recorded. A formation is built leader first, then members that name it as their leader. The name
 * of the playing animation tells which stage of its life a monster is in. Templates for a striker
 * model must be registered before it is spawned.
 */
#include "game/battle/csMonster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "game/battle/MonsterTestFixture.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csIngameSetting.h"

namespace {

using monstertest::kMonsterTemplate;

// fmod keeps the sign of its input, so -90 stays -90 and is lifted to 270. The result runs from 0
// up to 360, and a heading a hair below 0 therefore reads as almost 360.
float Heading(const eng::Transform* t) {
    float z = std::fmod(t->eulerAngles().z, 360.f);
    return z < 0 ? z + 360.f : z;
}

// An empty string means no figure, as with a striker model, or nothing on track 0.
std::string Playing(const csMonster* m) {
    const eng::SkeletonAnimation* figure = m->m_lpSkeletonAnimation.get();
    const eng::TrackEntry* e = figure ? figure->GetCurrent(0) : nullptr;
    return e ? e->animationName() : "";
}

class MonsterLifeTest : public monstertest::MonsterTest {
public:
    void SetUp() override {
        MonsterTest::SetUp();
        // Straight above the origin, so a monster there facing up can chase without turning.
        hero->transform()->SetPosition({0.f, 20.f, 0.f});
    }

    // Passing h replaces the whole default, including the summoned flag that lets a monster skip
    // its appearance.
    csMonster* Summoned(eng::Vector3 at = {}, std::shared_ptr<const jsAidataArray> ai = nullptr,
                        monstertest::Head h = {.summoned = true}) {
        return SpawnHead<csMonster>(kMonsterTemplate, at, Record(100), std::move(ai), h);
    }

    // The leader must already be spawned, since the member joins it while initializing. Kind 1
    // follows the leader; kind 2 keeps the target given here.
    csMonster* Follower(csMonster* leader, eng::Vector3 at, int32_t kind, eng::GameObject* target = nullptr) {
        csMonster* m = Make<csMonster>(kMonsterTemplate, at);
        EXPECT_TRUE(m->InitMonsterFormation(0, Record(100), nullptr, target ? target : hero->gameObject(),
                                            leader->gameObject(), 0, 1, true, kind, 0));
        return m;
    }

    bool Kill(csCharacter* m) { return m->Damage(0, nullptr, hero, 100000, false, 0, 0, 0, false, 0, false); }
};

// The death is reported at once but the object stays until "die" has played, hence the Ref, which
// reads null once the object is destroyed.
TEST_F(MonsterLifeTest, SummonedMonsterStartsIdleAndLeavesNoTimelineBehind) {
    csMonster* m = Summoned();
    eng::Ref<eng::GameObject> obj(m->gameObject());
    steps.Step(1);
    EXPECT_FALSE(m->APPEAR());
    EXPECT_EQ(Playing(m), "idle");
    EXPECT_TRUE(m->m_lpSkeletonAnimation->GetCurrent(0)->loop());
    EXPECT_EQ(m->TEAMNUMBER(), 0);
    EXPECT_TRUE(Kill(m));
    EXPECT_EQ(Playing(m), "die");
    EXPECT_TRUE(manager->timelines.empty());
    ASSERT_EQ(manager->deaths.size(), 1u);
    EXPECT_TRUE(manager->deaths[0].summoned);
    EXPECT_EQ(manager->combos, 1);
    steps.RunFor(0.3f);
    EXPECT_EQ(obj.get(), nullptr);
}

// The hit during the appearance must leave HP at 100, and the chase at speed 2 may not move the
// monster. The same hit kills and the same chase moves once "idle" plays.
TEST_F(MonsterLifeTest, AppearingMonsterIgnoresHitsAndHoldsStillUntilIdle) {
    csMonster* m = SpawnHead<csMonster>(kMonsterTemplate, {}, Record(100), monstertest::Chase(2.f));
    steps.Step(1);
    EXPECT_TRUE(m->APPEAR());
    EXPECT_EQ(Playing(m), "appear");
    EXPECT_FALSE(Kill(m));
    EXPECT_DOUBLE_EQ(m->HP(), 100);
    steps.Step(10);
    EXPECT_EQ(m->transform()->position(), eng::Vector3::zero());
    steps.RunFor(0.25f);
    EXPECT_FALSE(m->APPEAR());
    EXPECT_EQ(Playing(m), "idle");
    steps.Step(2);
    EXPECT_GT(m->transform()->position().y, 0.f);
    EXPECT_TRUE(Kill(m));
}

// The first two kills leave the list empty; the third adds a single entry, so a chain counts as
// one row however many segments it has.
TEST_F(MonsterLifeTest, ChainAsksForTheNextTimelineRowOnlyWhenItsLastSegmentDies) {
    auto chain = SpawnChain<csMonster>(kMonsterTemplate, 3, 1.f, Record(100));
    steps.RunFor(0.3f);
    for (csMonster* m : chain) ASSERT_FALSE(m->APPEAR());
    EXPECT_TRUE(Kill(chain[0]));
    EXPECT_TRUE(Kill(chain[1]));
    EXPECT_TRUE(manager->timelines.empty());
    EXPECT_TRUE(Kill(chain[2]));
    EXPECT_EQ(manager->timelines, (std::vector<int32_t>{7}));
}

TEST_F(MonsterLifeTest, TailSegmentTakesTheRotationAndModelOfTheOneInFront) {
    csMonster* head = Summoned();
    // Turned and given its model before the tail exists, because the tail copies both while
    // initializing.
    head->Rotate(30.f);
    head->m_iStrikermodel = 2;
    csMonster* tail = Make<csMonster>(kMonsterTemplate, {0.f, -1.f, 0.f});
    ASSERT_TRUE(tail->InitMonsterTail(7, 0, Record(100), 0, 1.f, head, 1, true, false, 0));
    EXPECT_NEAR(Heading(tail->transform()), 30.f, 1e-3f);
    EXPECT_EQ(tail->m_iStrikermodel, 2);
}

TEST_F(MonsterLifeTest, FollowersCopyEveryTurnAndMoveOfTheirLeader) {
    // Off to the right, so the leader has to turn as it chases.
    hero->transform()->SetPosition({15.f, 10.f, 0.f});
    csMonster* leader = Summoned({}, monstertest::Chase(2.f, 90.f));
    std::vector<csMonster*> followers{Follower(leader, {2.f, 0.f, 0.f}, 1),
                                      Follower(leader, {-2.f, 0.f, 0.f}, 1),
                                      Follower(leader, {0.f, -2.f, 0.f}, 1)};
    std::vector<eng::Vector3> offsets;
    for (csMonster* f : followers) {
        EXPECT_EQ(f->m_iSegmentrole, 2);
        EXPECT_EQ(f->m_objAitarget.get(), leader->gameObject());
        offsets.push_back(f->transform()->position() - leader->transform()->position());
    }
    steps.Step(41);
    EXPECT_GT(Heading(leader->transform()), 1.f);  // it has turned
    for (size_t i = 0; i < followers.size(); ++i) {
        SCOPED_TRACE(i);
        // The offset is compared in world axes: the formation shifts with the leader but does not
        // swing around it when it turns.
        const eng::Vector3 off = followers[i]->transform()->position() - leader->transform()->position();
        EXPECT_NEAR(off.x, offsets[i].x, 1e-3f);
        EXPECT_NEAR(off.y, offsets[i].y, 1e-3f);
        EXPECT_NEAR(Heading(followers[i]->transform()), Heading(leader->transform()), 1e-2f);
    }
}

TEST_F(MonsterLifeTest, ReenteringLeaderPlacesItsFollowersBesideItInsideTheArena) {
    hero->transform()->SetPosition({0.f, 0.f, 0.f});
    auto* mask = eng::GameObject::Create("Redmask");
    mask->transform()->SetLocalScale({10.5f, 10.5f, 1.f});
    manager->m_objRedmask = mask;
    // Off screen no "out" is waited for, so REGEN(true) has already placed the monster when it
    // returns.
    manager->onScreen = false;
    manager->regenPoint = {0.f, 10.f, 0.f};
    csMonster* leader = Summoned({0.f, 0.f, 0.f});
    std::vector<csMonster*> f{Follower(leader, {0.f, -2.f, 0.f}, 1), Follower(leader, {0.f, -3.f, 0.f}, 1),
                              Follower(leader, {0.f, -4.f, 0.f}, 1)};
    steps.Step(1);
    leader->REGEN(true);
    EXPECT_FALSE(leader->REGEN());
    EXPECT_TRUE(leader->APPEAR());
    EXPECT_NEAR(Heading(leader->transform()), 180.f, 1e-3f);  // faces the hero below
    // The members stand beside the leader at their old distances 2, 3 and 4, on alternating sides.
    // (-3, 10) lies 10.44 from the centre, inside the mask's 10.5, and stays. The third would
    // stand at (4, 10), 10.77 out, and is drawn toward the centre to 0.8 x 10.5 = 8.4: x = 4 x 8.4
    // / 10.77 = 3.12 and y = 10 x 8.4 / 10.77 = 7.80.
    const eng::Vector3 expect[] = {{2.f, 10.f, 0.f}, {-3.f, 10.f, 0.f}, {3.11968f, 7.79920f, 0.f}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(f[i]->transform()->position().x, expect[i].x, 1e-3f);
        EXPECT_NEAR(f[i]->transform()->position().y, expect[i].y, 1e-3f);
        EXPECT_NEAR(Heading(f[i]->transform()), 180.f, 1e-2f);
    }
}

TEST_F(MonsterLifeTest, LeavingOnScreenPlaysOutThenReentersWithAppear) {
    csMonster* m = Summoned();
    steps.Step(1);
    m->REGEN(true);
    EXPECT_TRUE(m->REGEN());
    EXPECT_EQ(Playing(m), "out");
    // On screen the new place is asked for only after "out" has played, so the count is still 0
    // here and 1 after 0.3 seconds.
    EXPECT_EQ(manager->regenAsks, 0);
    steps.RunFor(0.3f);
    EXPECT_EQ(manager->regenAsks, 1);
    EXPECT_FALSE(m->REGEN());
    EXPECT_EQ(m->transform()->position(), manager->regenPoint);
    steps.RunFor(0.3f);
    EXPECT_FALSE(m->APPEAR());
    EXPECT_EQ(Playing(m), "idle");
}

TEST_F(MonsterLifeTest, LeaderDeathHandsTheFormationToTheFirstFollower) {
    auto ai = monstertest::Chase(0.f);
    jsAction3 run;
    run.ACTION3INDEX = 1;
    run.ACTIONTYPEINDEX = 1;  // a straight run: never ends by time
    ai->AI->ACTION3 = std::vector<jsAction3>{run};
    csMonster* leader = Summoned({}, ai);
    std::vector<csMonster*> f{Follower(leader, {1.f, 0.f, 0.f}, 1), Follower(leader, {2.f, 0.f, 0.f}, 1),
                              Follower(leader, {3.f, 0.f, 0.f}, 1)};
    steps.Step(1);
    // Values set by hand in the middle of an action, so the heir can be seen to carry on from
    // there and not start afresh.
    leader->m_iAistep = 3;
    leader->m_lpAction3 = &(*ai->AI->ACTION3)[0];
    leader->m_fAttacktime = 0.5f;
    leader->m_fActionvalue2 = 2.f;
    EXPECT_TRUE(Kill(leader));
    csMonster* next = f[0];
    EXPECT_EQ(next->m_iSegmentrole, 0);
    EXPECT_EQ(next->m_iAistep, 3);
    EXPECT_EQ(next->m_lpAction3, leader->m_lpAction3);
    EXPECT_FLOAT_EQ(next->m_fAttacktime, 0.5f);
    EXPECT_FLOAT_EQ(next->m_fActionvalue2, 2.f);
    EXPECT_EQ(next->m_lpAidata, ai);
    EXPECT_EQ(next->m_objAitarget.get(), hero->gameObject());
    ASSERT_TRUE(next->m_arrFormation.has_value());
    ASSERT_EQ(next->m_arrFormation->size(), 2u);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ((*next->m_arrFormation)[static_cast<size_t>(i - 1)].get(), f[i]);
        EXPECT_EQ(f[i]->m_objAitarget.get(), next->gameObject());
    }
    // The new leader drives them.
    steps.Step(1);
    EXPECT_EQ(next->m_iAistep, 3);
}

TEST_F(MonsterLifeTest, KindTwoMemberKeepsItsTargetAndNeverFiresWithTheLeader) {
    auto* elsewhere = eng::GameObject::Create("Elsewhere");
    csMonster* leader = Summoned();
    csMonster* follower = Follower(leader, {1.f, 0.f, 0.f}, 1);
    csMonster* own = Follower(leader, {2.f, 0.f, 0.f}, 2, elsewhere);
    // Role 0, against 2 for a kind 1 member: it acts on its own though it is in the leader's list.
    EXPECT_EQ(own->m_iSegmentrole, 0);
    EXPECT_EQ(own->m_objAitarget.get(), elsewhere);
    jsAttacktype t;
    leader->m_lpAttacktype = &t;
    // Hands the leader's current attack to the members; the pointer reaches the kind 1 member and
    // skips the other.
    leader->AttackFormation();
    EXPECT_EQ(follower->m_lpAttacktype, &t);
    EXPECT_EQ(own->m_lpAttacktype, nullptr);
    steps.Step(1);
    EXPECT_TRUE(Kill(leader));
    EXPECT_EQ(follower->m_iSegmentrole, 0);
    EXPECT_EQ(own->m_objAitarget.get(), elsewhere);
    ASSERT_TRUE(follower->m_arrFormation.has_value());
    // Membership passes on with the formation, even for the one that keeps its own target.
    EXPECT_EQ(follower->m_arrFormation->front().get(), own);
}

TEST_F(MonsterLifeTest, DeadFollowerLeavesItsLeadersList) {
    csMonster* leader = Summoned();
    csMonster* f = Follower(leader, {1.f, 0.f, 0.f}, 1);
    steps.Step(1);
    EXPECT_TRUE(Kill(f));
    ASSERT_TRUE(leader->m_arrFormation.has_value());
    // An empty list is not the same as none: the optional keeps its value, and ISFORMATION() still
    // holds.
    EXPECT_TRUE(leader->m_arrFormation->empty());
    EXPECT_TRUE(leader->ISFORMATION());  // once a leader, always
}

TEST_F(MonsterLifeTest, FormationHeadIgnoresContacts) {
    csMonster* leader = Summoned();
    Follower(leader, {1.f, 0.f, 0.f}, 1);
    csMonster* other = Summoned({0.f, 1.f, 0.f});
    leader->m_arrContacts.emplace_back(other);
    other->m_fCurspeed = 5.f;
    // Starts at 0 so that the 2 read afterwards shows the requested speed was written through
    // unchanged, despite a contact moving at 5.
    float s = 0;
    EXPECT_FALSE(leader->YieldToContacts(2.f, s));
    EXPECT_FLOAT_EQ(s, 2.f);
}

TEST_F(MonsterLifeTest, StunsAddUpAndEachTakesBackItsShare) {
    csMonster* m = Summoned({}, monstertest::Chase(2.f));
    m->SPEEDDOWN(0.2f);
    steps.Step(1);
    m->Stun(1.f);
    m->Stun(3.f);
    EXPECT_FLOAT_EQ(m->SPEEDDOWN(), 20.2f);
    EXPECT_FLOAT_EQ(m->ROTATEDOWN(), 20.f);
    steps.RunFor(1.05f);
    EXPECT_NEAR(m->SPEEDDOWN(), 10.2f, 1e-5f);
    EXPECT_EQ(m->transform()->position(), eng::Vector3::zero());
    steps.RunFor(2.f);
    EXPECT_NEAR(m->SPEEDDOWN(), 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(m->ROTATEDOWN(), 0.f);
    steps.Step(2);
    EXPECT_GT(m->transform()->position().y, 0.f);
}

TEST_F(MonsterLifeTest, FrozenMonsterSkipsItsStep) {
    csMonster* m = Summoned({}, monstertest::Chase(2.f));
    m->FREEZE(true);
    steps.Step(10);
    EXPECT_EQ(m->transform()->position(), eng::Vector3::zero());
    m->FREEZE(false);
    steps.Step(2);
    EXPECT_GT(m->transform()->position().y, 0.f);
}

TEST_F(MonsterLifeTest, AMonsterHoldsStillWhileTheHeroShowsACutInOrStandsOnAPreview) {
    struct Case {
        const char* name;
        bool cutin, preview;
    };
    for (const Case& c : {Case{"cut-in", true, false}, Case{"preview", false, true}}) {
        SCOPED_TRACE(c.name);
        csMonster* m = Summoned({}, monstertest::Chase(2.f));
        hero->m_bShowactive = c.cutin;
        hero->ISPREVIEW(c.preview);
        steps.Step(10);
        EXPECT_EQ(m->transform()->position(), eng::Vector3::zero());
        hero->m_bShowactive = false;
        hero->ISPREVIEW(false);
        steps.Step(2);
        EXPECT_GT(m->transform()->position().y, 0.f);
        // Destroyed before the next case, so that its monster is alone with the hero.
        eng::Destroy(m->gameObject());
        steps.Step(1);
    }
}

// The speed matters because a boss's killing hit picks its shake by how the monster was moving.
struct ShakeCase {
    const char* name;
    bool boss;
    float speed;  // of the running cruise
    bool killed;
    bool setting;
    const char* expect;  // the shake left playing, "" none
};

class ShakeTest : public MonsterLifeTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(ShakeTest, CameraShakeByKindOfHit) {
    const ShakeCase& c = GetParam();
    auto* rig = eng::GameObject::Create("Rig");
    auto* anim = rig->AddComponent<eng::Animation>();
    for (const char* clip :
         {"Ani_Camera_Shake_Onhit_s", "Ani_Camera_Shake_Onhit_l", "Ani_Camera_Shake_Onhit"})
        anim->AddClip({.name = clip, .length = 0.5f, .loop = false, .events = {}});
    auto* cam = eng::GameObject::Create("Camera", rig);
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>();
    csIngameSetting::m_bCamerashock = c.setting;

    auto ai = monstertest::Chase(c.speed);
    csMonster* m = Summoned({}, ai);
    m->m_bIsboss = c.boss;
    steps.Step(2);
    EXPECT_EQ(m->Damage(0, nullptr, hero, c.killed ? 100000.f : 10.f, false, 0, 0, 0, false, 0, false),
              c.killed);
    const std::string expect = c.expect;
    // The three clips are checked one by one, so a wrong shake playing beside the right one fails
    // too.
    for (const char* clip :
         {"Ani_Camera_Shake_Onhit_s", "Ani_Camera_Shake_Onhit_l", "Ani_Camera_Shake_Onhit"})
        EXPECT_EQ(anim->IsPlaying(clip), expect == clip) << clip;
    // The setting is static and would otherwise stay off for later tests.
    csIngameSetting::m_bCamerashock = true;
}

// A surviving boss gives the "_s" clip and a surviving plain monster none. A kill at speed 2 gives
// the clip without a suffix for both, and a boss killed standing gives the "_l" one. Case names
// become part of the test names, so they hold only letters.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShakeTest,
    ::testing::Values(ShakeCase{"bossHit", true, 0, false, true, "Ani_Camera_Shake_Onhit_s"},
                      ShakeCase{"plainHit", false, 0, false, true, ""},
                      ShakeCase{"bossKilledMovingFast", true, 2, true, true, "Ani_Camera_Shake_Onhit"},
                      ShakeCase{"bossKilledStanding", true, 0, true, true, "Ani_Camera_Shake_Onhit_l"},
                      ShakeCase{"killedMovingFast", false, 2, true, true, "Ani_Camera_Shake_Onhit"},
                      ShakeCase{"settingOff", true, 2, true, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonsterLifeTest, OneShotFlagAndBossHitCount) {
    struct Case {
        const char* name;
        float power;
        bool boss, lastWave;
        bool oneshot;
        int bossHits;
    };
    // Power 10 leaves 90 of 100 HP and clears the flag; 100000 kills and 0 removes nothing, and
    // both leave it set. The boss count needs both a boss and the last wave.
    const Case cases[] = {
        {"survived hit clears one-shot", 10, false, false, false, 0},
        {"killing hit keeps it", 100000, false, false, true, 0},
        {"no HP removed keeps it", 0, false, false, true, 0},
        {"boss hit on the last wave counts", 10, true, true, false, 1},
        {"boss hit before the last wave", 10, true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag starts set in each case, so a false afterwards comes from the hit.
        manager->m_bOneshot = true;
        manager->m_bLastwave = c.lastWave;
        manager->bossHits = 0;
        manager->numbers.clear();
        csMonster* m = Summoned();
        m->m_bIsboss = c.boss;
        steps.Step(1);
        m->Damage(0, nullptr, hero, c.power, false, 0, 0, 0, false, 0, false);
        EXPECT_EQ(manager->ISONESHOT(), c.oneshot);
        EXPECT_EQ(manager->bossHits, c.bossHits);
        if (!manager->numbers.empty()) {
            EXPECT_EQ(manager->numbers[0].boss, c.boss);
        }
    }
}

TEST_F(MonsterLifeTest, KillDropsItsPickupsAndItsMountedTurrets) {
    auto record = Record(100);
    record->HEALPACK = 1;
    csMonster* m = SpawnHead<csMonster>(kMonsterTemplate, {}, record, nullptr, {.ap = 5, .summoned = true});
    eng::GameObject* mount = m->gameObject()->FindChild("Axis/Muzzle1");
    // Both objects hang from the same mount and differ in name: the turret goes with the kill,
    // while the other child is still there one step later.
    eng::Ref<eng::GameObject> turret(eng::GameObject::Create("Turret_A", mount));
    eng::Ref<eng::GameObject> other(eng::GameObject::Create("Light", mount));
    steps.Step(1);
    EXPECT_TRUE(Kill(m));
    EXPECT_EQ(manager->aps, (std::vector<int32_t>{5}));
    EXPECT_EQ(manager->hps, (std::vector<int32_t>{30}));
    steps.Step(1);
    EXPECT_EQ(turret.get(), nullptr);
    EXPECT_NE(other.get(), nullptr);
}

TEST_F(MonsterLifeTest, LeavingForGoodPlaysOutThenReportsWithoutAKiller) {
    auto chain = SpawnChain<csMonster>(kMonsterTemplate, 2, 1.f, Record(100), nullptr, {.summoned = true});
    eng::Ref<eng::GameObject> obj(chain[0]->gameObject());
    steps.Step(1);
    chain[0]->OUT(true);
    // Leaving spreads from the head to the rest of the chain in the same call.
    EXPECT_TRUE(chain[1]->OUT());
    EXPECT_EQ(Playing(chain[0]), "out");
    EXPECT_TRUE(manager->deaths.empty());
    EXPECT_FALSE(Kill(chain[0]));  // out: hits are ignored
    steps.RunFor(0.3f);
    ASSERT_EQ(manager->deaths.size(), 2u);
    for (const auto& d : manager->deaths) EXPECT_EQ(d.killer, nullptr);
    EXPECT_EQ(obj.get(), nullptr);
}

TEST_F(MonsterLifeTest, DestroyRemovesWithoutAReport) {
    auto chain = SpawnChain<csMonster>(kMonsterTemplate, 2, 1.f, Record(100), nullptr, {.summoned = true});
    eng::Ref<eng::GameObject> head(chain[0]->gameObject()), tail(chain[1]->gameObject());
    steps.Step(1);
    // The "die" animation still plays, but neither a death nor a timeline request is recorded, and
    // the tail goes with the head.
    chain[0]->DestroyMonster(true);
    EXPECT_EQ(Playing(chain[0]), "die");
    steps.RunFor(0.3f);
    EXPECT_EQ(head.get(), nullptr);
    EXPECT_EQ(tail.get(), nullptr);
    EXPECT_TRUE(manager->deaths.empty());
    EXPECT_TRUE(manager->timelines.empty());
}

TEST_F(MonsterLifeTest, SpeedAndTurnFollowTheRunningAction) {
    auto ai = monstertest::Chase(3.f, 40.f);
    jsAction3 move;
    move.SPEED = 0.5f;
    move.ROTSPEED = 70.f;
    ai->AI->ACTION3 = std::vector<jsAction3>{move};
    csMonster* m = Summoned({}, ai);
    m->m_lpAction1 = &(*ai->AI->ACTION1)[0];
    m->m_lpAction3 = &(*ai->AI->ACTION3)[0];
    struct Case {
        int32_t step;
        float speed, turning;
        bool moving;
    };
    // Step 1 takes speed and turn from ACTION1 (3 and 40) and counts as moving. Step 3 takes them
    // from ACTION3 (0.5 and 70). Step 0 keeps the speed of 3 but does not turn.
    for (const Case& c : {Case{1, 3.f, 40.f, true}, Case{3, 0.5f, 70.f, false}, Case{0, 3.f, 0.f, false}}) {
        SCOPED_TRACE(c.step);
        m->m_iAistep = c.step;
        EXPECT_FLOAT_EQ(m->SPEED(), c.speed);
        EXPECT_FLOAT_EQ(m->TURNING(), c.turning);
        EXPECT_EQ(m->ISMOVINGTYPE(), c.moving);
    }
}

// A monster borrowing a striker's model: the turn sheet on "Spine", the
// striker's weapon mounts moved under "Axis".
eng::GameObject* BuildSheetMonster(eng::GameObject* parent) {
    auto* root = eng::GameObject::Create("StMon", parent);
    eng::GameObject::Create("Axis", root);
    auto* spine = eng::GameObject::Create("Spine", root);
    spine->AddComponent<eng::SkeletonAnimation>();
    eng::GameObject::Create("UI", spine);
    return root;
}

// Named for striker model 3. Its mounts must end up under the monster's "Axis" to be found when it
// fires.
eng::GameObject* BuildSheetWeapon(eng::GameObject* parent) {
    auto* root = eng::GameObject::Create("Weapon_ST3", parent);
    eng::GameObject::Create("Muzzle1", root)->transform()->SetLocalPosition({-1.f, 1.f, 0.f});
    eng::GameObject::Create("Muzzle2", root)->transform()->SetLocalPosition({1.f, 1.f, 0.f});
    return root;
}

TEST_F(MonsterLifeTest, StrikerModelWearsTheWeaponAndShowsItsHeadingOnTheSheet) {
    eng::Resources::RegisterTemplate("Prefabs/Char/StMon", BuildSheetMonster);
    eng::Resources::RegisterTemplate("Prefabs/Weapon/Weapon_ST3", BuildSheetWeapon);
    csMonster* m = SpawnHead<csMonster>("Prefabs/Char/StMon", {}, Record(100), monstertest::Chase(0.f),
                                        {.strikermodel = 3});
    steps.Step(2);
    EXPECT_FALSE(m->APPEAR());
    // Null although "Spine" has a player: the sheet only shows the heading and does not count as
    // the monster's own animation, so there is no "appear" to wait for.
    EXPECT_EQ(m->m_lpSkeletonAnimation.get(), nullptr);
    eng::GameObject* axis = m->gameObject()->FindChild("Axis");
    ASSERT_NE(axis->FindChild("Muzzle1"), nullptr);
    ASSERT_NE(axis->FindChild("Muzzle2"), nullptr);
    eng::GameObject* spine = axis->FindChild("Spine");
    ASSERT_NE(spine, nullptr);
    EXPECT_EQ(spine->tag(), "ENEMY");
    m->Rotate(90.f);
    steps.Step(1);
    const eng::TrackEntry* sheet = spine->GetComponent<eng::SkeletonAnimation>()->GetCurrent(0);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->animationName(), "Striker_idle");
    EXPECT_NEAR(sheet->trackTime(), 3.f, 1e-3f);           // a quarter of the 12-second sheet
    EXPECT_NEAR(Heading(spine->transform()), 0.f, 1e-2f);  // the sheet stays upright
    m->REGEN(true);                                        // no skeletal player: never leaves
    EXPECT_FALSE(m->REGEN());
    EXPECT_TRUE(Kill(m));
    steps.Step(1);
    EXPECT_EQ(manager->deaths.size(), 1u);
}

TEST_F(MonsterLifeTest, AStrikerModelsBarStaysUprightWhileTheMonsterIsFrozen) {
    RegisterBattleTemplates();
    eng::Resources::RegisterTemplate("Prefabs/Char/StMon", BuildSheetMonster);
    eng::Resources::RegisterTemplate("Prefabs/Weapon/Weapon_ST3", BuildSheetWeapon);
    auto record = Record(100);
    record->ISSHOWENERGY = 1;
    csMonster* m =
        SpawnHead<csMonster>("Prefabs/Char/StMon", {}, record, monstertest::Chase(0.f), {.strikermodel = 3});
    steps.Step(1);
    ASSERT_NE(m->ENERGYUI(), nullptr);
    eng::Transform* bar = m->ENERGYUI()->transform();
    m->FREEZE(true);
    // Tilted by hand while frozen; the next step must bring it back to 0, so keeping the bar
    // upright is not part of the work a freeze skips.
    bar->SetEulerAngles({0.f, 0.f, 40.f});
    steps.Step(1);
    EXPECT_NEAR(Heading(bar), 0.f, 1e-2f);
}

TEST_F(MonsterLifeTest, TheHudBarShowsOnceTheMonsterIsOnTheField) {
    RegisterBattleTemplates();
    eng::Resources::RegisterTemplate("Prefabs/Char/StMon", BuildSheetMonster);
    eng::Resources::RegisterTemplate("Prefabs/Weapon/Weapon_ST3", BuildSheetWeapon);
    struct Case {
        const char* name;
        const char* tmpl;
        monstertest::Head head;
        int32_t showenergy = 1;  // the row's ISSHOWENERGY
    };
    const Case cases[] = {
        {"summoned", kMonsterTemplate, {.summoned = true}},
        {"appearing", kMonsterTemplate, {}},
        {"striker model", "Prefabs/Char/StMon", {.strikermodel = 3}},
        {"a row that shows no bar", kMonsterTemplate, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = Record(100);
        record->ISSHOWENERGY = c.showenergy;
        csMonster* m = SpawnHead<csMonster>(c.tmpl, {}, record, monstertest::Chase(0.f), c.head);
        steps.Step(1);
        if (c.showenergy != 1) {
            // Such a row gets no bar at all, whatever the monster goes through.
            for (int i = 0; i < 200 && m->APPEAR(); ++i) steps.Step(1);
            EXPECT_EQ(m->ENERGYUI(), nullptr);
            continue;
        }
        ASSERT_NE(m->ENERGYUI(), nullptr);
        const eng::GameObject* bar = m->ENERGYUI()->gameObject();
        // Only a monster still appearing can show the hidden state; one that is already on the
        // field goes straight to the last checks.
        if (m->APPEAR()) {
            EXPECT_FALSE(bar->activeSelf());
            // Capped at 200 steps, so a monster that never finishes appearing fails the check
            // below instead of hanging the test.
            for (int i = 0; i < 200 && m->APPEAR(); ++i) steps.Step(1);
        }
        EXPECT_FALSE(m->APPEAR());
        EXPECT_TRUE(bar->activeSelf());
    }
}

}  // namespace
