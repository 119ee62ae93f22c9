/*
 * Runs the hero's coroutines frame by frame at 1/64 s and pins down the exact frame in which each
 * targets, fires, reloads, uses a skill or animates. Enemies are picked by distance, but firing
 * also needs the target's body in the battle's in-range list, so tests add it there when they want
 * shots. Missiles are counted in boltsMade and skill uses in usedSlots. Expected frame counts come
 * from seconds times 64, rounded up to whole frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonAnimation.h"
#include "game/battle/HeroMoveTest.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csHero.h"
#include "game/battle/csHeroManager.h"
#include "game/battle/skills/SkillTestkit.h"

namespace {

using herobattle::Hero;
using herobattle::kStep;
using herobattle::Slot;
using herobattle::Unit;

// A preview stage: the range sensor of a preview hero names the enemy on show.
class Stage : public csHeroManager {
public:
    // A weak handle, so the stage answers null once the enemy is destroyed.
    eng::Ref<csCharacter> enemy;
    csCharacter* GetEnemy() override { return enemy.get(); }
};

class HeroTasksTest : public herobattle::HeroBattle {
public:
    // An enemy ship under the ship holder: the battle's search does not pass over appearing ships.
    Unit* EnemyShip(eng::Vector3 pos) {
        // Made on first use and shared by later ships of the same battle.
        if (!battle->m_SpaceshipManager) battle->m_SpaceshipManager = eng::GameObject::Create("Ships");
        Unit* u = MakeEnemy(pos);
        u->gameObject()->SetParent(battle->m_SpaceshipManager.get(), true);
        return u;
    }
    static const std::string& Playing(const eng::SkeletonAnimation* s) {
        // The function returns a reference, so the empty answer needs a string that outlives the
        // call.
        static const std::string none;
        const eng::TrackEntry* e = s ? s->GetCurrent(0) : nullptr;
        return e ? e->animationName() : none;
    }
};

// ---- the targeting loop ----

TEST_F(HeroTasksTest, TheLoopTakesTheNearestEnemyFromItsSecondFrame) {
    Hero* h = MakeBattleHero();
    Unit* far = MakeEnemy({0, 20, 0});
    Unit* near = MakeEnemy({0, 8, 0});
    // Starts without a target, so the check before the first frame can only pass if the loop has
    // not searched yet.
    h->TARGETMONSTER(nullptr);
    h->StartTargeting(false);
    EXPECT_EQ(h->TARGETMONSTER(), nullptr);  // the loop starts on the next frame
    Frames(1);
    EXPECT_EQ(h->TARGETMONSTER(), near);
    EXPECT_EQ(battle->m_lpLockontarget.get(), near);
    // Moves the near enemy from 8 to 30, behind the other at 20, so the next search must switch.
    near->transform()->SetPosition({0, 30, 0});
    Frames(1);
    EXPECT_EQ(h->TARGETMONSTER(), far);
    EXPECT_EQ(battle->m_lpLockontarget.get(), far);
    // With both gone the search finds nobody, and the loop must clear the target and the lock-on
    // marker rather than keep the old ones.
    eng::DestroyImmediate(far->gameObject());
    eng::DestroyImmediate(near->gameObject());
    Frames(1);
    EXPECT_EQ(h->TARGETMONSTER(), nullptr);
    EXPECT_EQ(battle->m_lpLockontarget.get(), nullptr);
}

TEST_F(HeroTasksTest, AnAppearingNewcomerNeitherTakesOverNorIsFiredAt) {
    Hero* h = MakeBattleHero();
    Unit* old = MakeEnemy({0, 10, 0});
    Frames(1);
    ASSERT_EQ(h->TARGETMONSTER(), old);
    Unit* newcomer = EnemyShip({0, 5, 0});
    newcomer->m_bAppear = true;
    // The newcomer is nearer than the current target, 5 against 10, and in range, so only its
    // entrance holds back the switch and the shot. The old target is not in the list and draws no
    // fire either.
    battle->m_listInrange.emplace_back(newcomer->m_tfBody);
    Frames(1);
    EXPECT_EQ(h->TARGETMONSTER(), old);
    EXPECT_EQ(boltsMade, 0);
    newcomer->m_bAppear = false;
    Frames(1);
    EXPECT_EQ(h->TARGETMONSTER(), newcomer);
    EXPECT_EQ(boltsMade, 1);  // in range, facing it, not appearing: fire
}

TEST_F(HeroTasksTest, AnAppearingTargetWithoutAnotherIsTakenButNotFiredAt) {
    Hero* h = MakeBattleHero();
    Unit* ship = EnemyShip({0, 5, 0});
    ship->m_bAppear = true;
    battle->m_listInrange.emplace_back(ship->m_tfBody);
    // Covers both branches: the first frame takes it because there is no current target, the
    // second keeps it because current and nearest are the same.
    Frames(2);
    EXPECT_EQ(h->TARGETMONSTER(), ship);
    EXPECT_EQ(boltsMade, 0);
}

TEST_F(HeroTasksTest, TheLoopFiresOnlyAtTargetsInRange) {
    Hero* h = MakeBattleHero();
    Unit* u = MakeEnemy({0, 10, 0});
    // The enemy is targeted during these frames but is not yet in the in-range list, so no burst
    // begins.
    Frames(3);
    EXPECT_EQ(boltsMade, 0);
    EXPECT_FALSE(h->ISSHOOTMISSILE());
    battle->m_listInrange.emplace_back(u->m_tfBody);
    Frames(1);
    EXPECT_EQ(boltsMade, 1);
    EXPECT_TRUE(h->ISSHOOTMISSILE());
}

TEST_F(HeroTasksTest, ABodyAttackHoldsTheTargetAndTheCopyLocksNothingOn) {
    Hero* h = MakeBattleHero();
    Unit* a = MakeEnemy({0, 10, 0});
    Frames(1);
    ASSERT_EQ(h->TARGETMONSTER(), a);
    h->skills = true;
    // The activated body attack must keep the target on a although b, at 3, is much nearer than
    // 10.
    AddSlot(h, 1)->m_bBodyattack = true;
    Unit* b = MakeEnemy({0, 3, 0});
    Frames(2);
    EXPECT_EQ(h->TARGETMONSTER(), a);

    Hero* copy = MakeBattleHero(true, false);
    battle->m_lpLockontarget = nullptr;
    battle->LockOn(nullptr);
    // With the original's loop stopped only the copy still searches, so an empty marker proves
    // that the copy does not lock on.
    h->StopCoroutine("CoFindEnemy");
    Frames(1);
    EXPECT_EQ(copy->TARGETMONSTER(), b);
    EXPECT_EQ(battle->m_lpLockontarget.get(), nullptr);
}

TEST_F(HeroTasksTest, TheLoopEndsWithTheBattleAndARestartRunsOneLoop) {
    Hero* h = MakeBattleHero();
    Unit* u = MakeEnemy({0, 10, 0});
    // One frame without gaming is enough to end the loop; switching the flag back on does not
    // revive it.
    battle->m_bGaming = false;
    Frames(1);
    battle->m_bGaming = true;
    Frames(1);
    EXPECT_EQ(h->TARGETMONSTER(), nullptr);  // ended; nothing picks targets now
    h->StartTargeting(false);
    // The second start replaces the first loop; targeting and a single shot must work as after one
    // start.
    h->StartTargeting(false);
    Frames(1);
    EXPECT_EQ(h->TARGETMONSTER(), u);
    battle->m_listInrange.emplace_back(u->m_tfBody);
    Frames(1);
    EXPECT_EQ(boltsMade, 1);
}

TEST_F(HeroTasksTest, APreviewTakesTheStagesEnemyAfterASecondAndAHalfAndReloadsItself) {
    auto* stage = eng::GameObject::Create("Stage")->AddComponent<Stage>();
    battle->HERO(nullptr);
    Hero* h = MakeHero<Hero>();
    Unit* shown = MakeEnemy({0, 10, 0});
    stage->enemy = shown;
    std::array<float, 6> extra{};
    // The stage's object is passed as the range sensor; the preview loop finds the Stage component
    // on it and asks it for the enemy.
    h->InitHero(&team, stage->gameObject(), true, 1, {}, extra, "", false);
    h->InitWeapon(100, std::make_shared<jsOperatorskill>(Skill("WEAPON", "BASIC", {}, kWeapon, 0)), weapon,
                  data->m_hashOperators[1], operators[0], {}, {}, {}, 0, 0);
    // Three bullets and a reload of 2 s, the source of the frame counts below.
    h->InitEnergyUI(1000, 3, 2);
    // 1.5 s is 96 frames at 1/64 s, so after 95 the preview has not chosen yet.
    Frames(95);
    EXPECT_EQ(h->TARGETMONSTER(), nullptr);
    Frames(1);  // 1.5 s
    EXPECT_EQ(h->TARGETMONSTER(), shown);
    EXPECT_EQ(boltsMade, 1);
    Frames(21);  // three shots and the beat after the last: the magazine is empty
    EXPECT_EQ(boltsMade, 3);
    EXPECT_EQ(h->ENERGYUI()->BULLETCOUNT(), 0);
    EXPECT_FALSE(h->ENERGYUI()->ISRELOADING());  // the preview waits inside its burst
    // The 2 s reload is 128 frames: one short of it the magazine is still empty.
    Frames(127);
    EXPECT_EQ(h->ENERGYUI()->BULLETCOUNT(), 0);
    Frames(1);  // RELOATTIME later
    EXPECT_EQ(h->ENERGYUI()->BULLETCOUNT(), 3);
    Frames(1);  // and fires again at once: the preview loop asks every frame
    EXPECT_EQ(boltsMade, 4);
}

// ---- the burst task ----

TEST_F(HeroTasksTest, BurstShapes) {
    struct Case {
        const char* name;
        int32_t bullets, perBurst;
        float pause;
        bool homeground;
        int32_t shots, left;
        // Shots times 7 plus the pause: 4 shots and 0.25 s give 28 + 16 = 44. An emptied magazine
        // has no pause, so 3 shots give 21. A pause of 0 still costs one frame, hence 2 * 7 + 1 =
        // 15. Home ground keeps its 3 bullets, so it pauses instead of reloading.
        int framesToClear;  // from the pull of the trigger
        bool reloads;
    };
    // 0.1 s between shots is 7 frames at 1/64 s; a 0.25 s pause 16, a 0.5 s pause 32.
    const Case cases[] = {
        {"a full burst and its pause", 30, 4, 0.25f, false, 4, 26, 28 + 16, false},
        {"the magazine runs out", 3, 4, 0.25f, false, 3, 0, 21, true},
        {"a single shot", 30, 1, 0.5f, false, 1, 29, 7 + 32, false},
        {"no pause", 30, 2, 0, false, 2, 28, 15, false},
        {"home ground takes nothing", 3, 4, 0.25f, true, 3, 3, 21 + 16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The weapon data is shared between cases, so both values are set before the hero takes
        // the weapon.
        weapon->ATTACK1COUNT = c.perBurst;
        weapon->NEXTDELTATIME = c.pause;
        Hero* h = MakeBattleHero();
        Quiet(h);
        Unit* u = MakeEnemy({0, 10, 0});
        h->TARGETMONSTER(u);
        h->InitWeapon(100, std::make_shared<jsOperatorskill>(Skill("WEAPON", "BASIC", {}, kWeapon, 0)),
                      weapon, data->m_hashOperators[1], operators[0], {}, {}, {}, 0, 0);
        h->ENERGYUI()->BULLETCOUNT(c.bullets);
        if (c.homeground) {
            h->skills = true;
            skilltest::StandOnHomeground(AddSlot(h, 0));
        }
        // The counter carries over between cases and has to start from zero for each burst.
        boltsMade = 0;
        h->StartMissile(false);
        int frames = 0;
        // The cap ends the loop if the flag never clears; the frame check then fails instead of
        // the test hanging.
        while (h->ISSHOOTMISSILE() && frames < 200) {
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToClear);
        EXPECT_EQ(boltsMade, c.shots);
        EXPECT_EQ(h->ENERGYUI()->BULLETCOUNT(), c.left);
        EXPECT_EQ(h->ENERGYUI()->ISRELOADING(), c.reloads);
        // Hero and enemy are removed so that neither takes part in the next case.
        eng::DestroyImmediate(h->gameObject());
        eng::DestroyImmediate(u->gameObject());
    }
}

// ---- the friend's automatic active skill ----

TEST_F(HeroTasksTest, AFriendUsesItsFourthSkillAfterSixSecondsThenByItsCooldown) {
    struct Case {
        const char* name;
        float cooltime;  // below 0: the skill gives no record
        int uses[3];     // frames of the first three uses
    };
    // 6 s is frame 384. With a 2 s cooldown each round takes 2 + 1 = 3 s or 192 frames, giving 576
    // and 768; without a record the loop asks again every 64 frames, giving 448 and 512.
    const Case cases[] = {
        {"a record with a 2 s cooldown", 2, {384, 576, 768}},
        {"no record", -1, {384, 448, 512}},
    };
    for (const Case& c : cases) {
        Hero* h = MakeBattleHero();
        AddSlot(h, 3, false);
        jsOperatorskill skill;
        skill.COOLTIME = c.cooltime;
        // The hero only borrows this local record, so it is destroyed at the end of the pass,
        // before the record goes out of scope.
        h->answer = c.cooltime >= 0 ? &skill : nullptr;
        h->StartFriendAutoskill();
        std::vector<int> at;
        // Counts from 1, so f is the number of frames run when the use shows up; 800 leaves room
        // beyond the last expected use at 768.
        for (int f = 1; f <= 800 && at.size() < 3; ++f) {
            const size_t before = h->usedSlots.size();
            Frames(1);
            if (h->usedSlots.size() > before) at.push_back(f);
        }
        ASSERT_EQ(at.size(), 3u) << c.name;
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(at[i], c.uses[i]) << c.name << " use " << i;
        for (int32_t slot : h->usedSlots) EXPECT_EQ(slot, 3);
        eng::DestroyImmediate(h->gameObject());
    }
}

TEST_F(HeroTasksTest, TheFriendWaitsWhileItsSkillRunsOrTheBattleClockStops) {
    Hero* h = MakeBattleHero();
    Slot* slot = AddSlot(h, 3, true);
    h->StartFriendAutoskill();
    // Past the first attempt at 6 s, which finds the slot activated and so makes no call.
    RunFor(7);
    EXPECT_TRUE(h->usedSlots.empty());
    slot->ISACTIVATE(false);
    // The slot is free now, so the stopped battle clock alone has to hold the skill back.
    battle->m_bGametiming = false;
    RunFor(2);
    EXPECT_TRUE(h->usedSlots.empty());
    battle->m_bGametiming = true;
    // The loop looks once a second, at 9 s and then at 10 s. Running from 9 to 10.1 s holds just
    // one look with the clock on, so exactly one use.
    RunFor(1.1f);
    EXPECT_EQ(h->usedSlots.size(), 1u);
}

TEST_F(HeroTasksTest, AFriendsShipSetUpStartsTheAutomaticSkill) {
    Hero* h = MakeBattleHero();
    AddSlot(h, 3, false);
    ASSERT_TRUE(h->InitSpaceship(kShip, kShiplevel, u"", operators, {}, {}, {}, nullptr, false, 0, true));
    // The test never starts the loop itself, so a use just after 6 s shows that the ship's set-up
    // did.
    RunFor(6.1f);
    EXPECT_EQ(h->usedSlots.size(), 1u);
}

// ---- the start animation ----

TEST_F(HeroTasksTest, TheStartAnimationPlaysAfterTheBonusEffectGoes) {
    Hero* h = MakeBattleHero();
    h->m_lpSkeletonAnimation = testkit::HeroTeam::FigureOf(h);
    h->m_lpPlaneSkeleton = testkit::HeroTeam::HullOf(h);
    h->ChangeOperatorSkin(1, true);
    auto* bonus = eng::GameObject::Create("Bonuseffect");
    battle->m_Bonuseffect = bonus;
    h->StartCoroutine(h->CoGamestart());
    // One second is 64 frames; one short of it the effect must still be there.
    Frames(63);
    EXPECT_TRUE(battle->m_Bonuseffect);
    Frames(1);
    EXPECT_FALSE(battle->m_Bonuseffect);  // destroyed after a second
    // 0.2 s is 12.8 frames and so ends on the 13th; after 12 the figure is still idle.
    Frames(12);
    EXPECT_EQ(Playing(h->m_lpSkeletonAnimation.get()), "idle");
    Frames(1);  // 0.2 s later
    EXPECT_EQ(Playing(h->m_lpSkeletonAnimation.get()), "gamestart");
    EXPECT_EQ(Playing(h->m_lpPlaneSkeleton.get()), "gamestart");
    Frames(2);  // a clip without a length ends at once: back to idle
    EXPECT_EQ(Playing(h->m_lpSkeletonAnimation.get()), "idle");
    // The task listens only to the figure's track, so the hull's return to idle shows that the
    // completion handler resets both.
    EXPECT_EQ(Playing(h->m_lpPlaneSkeleton.get()), "idle");
}

}  // namespace
