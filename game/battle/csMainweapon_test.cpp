/*
 * Exercises an added weapon from mounting to reloading on a simulated battle that is stepped frame
 * by frame. The base fixture registers a ship with a copyable turret body and offers two ways to
 * get a weapon: Add goes through the hero and its mounting slots, while Bare calls InitWeapon
 * directly to look at power alone. The fire fixture builds on it with a loaded weapon already
 * aimed at an enemy. Checks made right after a call rely on coroutines running up to their first
 * wait at once; the later ones count frames.
 */
#include "game/battle/csMainweapon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/resources/Resources.h"
#include "game/battle/HeroMoveTest.h"
#include "game/battle/csSkillStandins.h"
#include "game/battle/skills/SkillTestkit.h"
#include "game/battle/skills/csPassiveskills.h"

namespace {

using herobattle::Hero;
using herobattle::kStep;
using herobattle::Unit;

class MainweaponTest : public herobattle::HeroBattle {
public:
    void SetUp() override {
        HeroBattle::SetUp();
        // A ship whose turret body ("Axis/Weapon") is a template copy, so added weapons can copy it.
        eng::Resources::RegisterTemplate("Prefabs/Char/Turretbody", [](eng::GameObject* parent) {
            return eng::GameObject::Create("Turretbody", parent);
        });
        // Built by hand apart from the turret body, which is instantiated from its own template.
        // InitWeapon copies a body only if sourceTemplate finds one, so a plain object here would
        // leave the weapons without turrets.
        eng::Resources::RegisterTemplate("Prefabs/Char/Ship02", [](eng::GameObject* parent) {
            auto* root = eng::GameObject::Create("Ship02", parent);
            auto* axis = eng::GameObject::Create("Axis", root);
            eng::GameObject::Create("Spine", axis)->AddComponent<eng::SkeletonAnimation>();
            eng::GameObject* body =
                eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Char/Turretbody"), axis);
            // The copy would otherwise keep its clone name and not be found under "Axis/Weapon".
            body->SetName("Weapon");
            // Axes for slots 0 and 1 only; a higher slot has no axis of its own, which the
            // mounting test makes use of.
            eng::GameObject::Create("Turret_Axis1", axis);
            eng::GameObject::Create("Turret_Axis2", axis);
            return root;
        });
        user->m_strAbilitylevels = u"0000000000";  // no ability bonuses unless a case sets them
        basic = std::make_shared<jsOperatorskill>(Skill("WEAPON", "BASIC", {}, kWeapon, 0));
    }

    // Registers the new hero with the battle as well, because StartMissile asks the battle's hero,
    // not the weapon's owner, whether it is a preview.
    Hero* Turreted() {
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Char/Ship02");
        Hero* h = eng::Instantiate(tmpl, nullptr)->AddComponent<Hero>();
        std::array<float, 6> extra{};
        h->InitHero(&team, battle->gameObject(), false, 1, {}, extra, "", false);
        h->InitEnergyUI(1000, 30, 2);
        battle->HERO(h);
        Quiet(h);
        Frames(1);
        return h;
    }

    // Slot numbers start at 0 while axis names start at 1, so slot 0 mounts at "Turret_Axis1".
    csMainweapon* Add(csHero* h, int32_t slot, std::shared_ptr<const jsWeapondata> w = nullptr) {
        return h->AddMainweapon(slot, 100, basic, w ? w : weapon, data->m_hashOperators[2], operators[1], {},
                                {}, {}, 0);
    }

    // A weapon on a bare object, set up with the power terms of a case.
    csMainweapon* Bare(const csEquipeffects& effects = {}, const ZGS_MYOPERATOREQUIP& equip = {},
                       const csShipequips* ships = nullptr, float multiplier = 0, int32_t cards = 0,
                       const csTeamloadout* withteam = nullptr, int32_t op = 2) {
        auto* w = eng::GameObject::Create("Added")->AddComponent<csMainweapon>();
        // Operator numbers start at 1 and the list at 0. The record is copied, so the awakening
        // set below doesn't reach the saved operator.
        ZGS_MYOPERATOR owned = operators[static_cast<size_t>(op - 1)];
        owned.m_iAwaken = awaken;
        // With a factor of 100 the plain result is 200, the base from which the expected values of
        // the power cases follow. There is no owner, so no power-down applies.
        w->InitWeapon(100, nullptr, nullptr, nullptr, withteam, basic, weapon, data->m_hashOperators[op],
                      owned, effects, equip, ships, multiplier, cards);
        return w;
    }

    std::shared_ptr<jsOperatorskill> basic;
    int32_t awaken = 0;
    // Kept in the fixture because InitWeapon takes the ship equipment by pointer; a case fills it
    // and passes its address.
    csShipequips ships;
};

// ---- mounting ----

TEST_F(MainweaponTest, AnAddedWeaponSitsOnACopyOfTheTurretBodyAtItsAxis) {
    Hero* h = Turreted();
    csMainweapon* w = Add(h, 0);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(h->m_lpMainweapons.size(), 1u);
    EXPECT_EQ(h->m_lpMainweapons[0].get(), w);
    eng::GameObject* turret = w->m_objTurret.get();
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->name(), "Turretbody(Clone)");
    EXPECT_TRUE(turret->activeSelf());
    EXPECT_EQ(turret->parent(), h->gameObject()->FindChild("Axis/Turret_Axis1"));
    EXPECT_EQ(w->gameObject()->parent(), turret);
    EXPECT_EQ(w->m_tfWeapon.get(), w->transform());
    EXPECT_NEAR(w->transform()->localPosition().magnitude(), 0, 1e-6f);
    EXPECT_EQ(w->m_lpHero.get(), h);
    EXPECT_EQ(w->m_lpMuzzles.size(), 1u);  // "Atk"
    EXPECT_FLOAT_EQ(w->m_fTurnspeed, 300);
    EXPECT_FLOAT_EQ(w->SHOOTDELTA1TIME(), 0.1f);
    // The weapon shares the table's record and doesn't copy it, so the pointers themselves are
    // compared.
    EXPECT_EQ(w->m_lpMissiledata, data->m_hashMissiles[kBolt]);
    EXPECT_EQ(endeffects, 1);  // the battle manager preloaded its projectile

    csMainweapon* second = Add(h, 1);
    EXPECT_EQ(second->m_objTurret->parent(), h->gameObject()->FindChild("Axis/Turret_Axis2"));
    EXPECT_EQ(h->m_lpMainweapons.size(), 2u);
}

TEST_F(MainweaponTest, WithoutATurretBodyOrAxisTheWeaponStillMounts) {
    // The fleet team's ship builds its turret body by hand: nothing to copy.
    Hero* plain = MakeBattleHero();
    csMainweapon* w = Add(plain, 0);
    EXPECT_EQ(w->m_objTurret.get(), nullptr);
    EXPECT_EQ(w->gameObject()->parent(), plain->gameObject()->FindChild("Axis/Turret_Axis1"));

    Hero* h = Turreted();
    csMainweapon* far = Add(h, 5);  // no "Turret_Axis6"
    ASSERT_NE(far, nullptr);
    // Without an axis the turret goes under the parent the weapon was created with, here the
    // hero's rotating part.
    EXPECT_EQ(far->m_objTurret->parent(), h->ROTPARENT()->gameObject());
}

TEST_F(MainweaponTest, TheRangeSensorGrowsToTheLongestReachNeverShrinks) {
    auto* circle = battle->gameObject()->AddComponent<eng::CircleCollider2D>();
    circle->SetRadius(5);
    Hero* h = Turreted();
    auto longer = std::make_shared<jsWeapondata>(*weapon);
    longer->DIST = 8;
    auto shorter = std::make_shared<jsWeapondata>(*weapon);
    shorter->DIST = 3;
    // A reach of 8 exceeds the radius of 5 and raises it; the reach of 3 added afterwards leaves
    // it at 8.
    Add(h, 0, longer);
    EXPECT_FLOAT_EQ(circle->radius(), 8);
    Add(h, 1, shorter);
    EXPECT_FLOAT_EQ(circle->radius(), 8);
}

// ---- power ----

TEST_F(MainweaponTest, PowerTerms) {
    // Each case changes the tables or saved data through the fixture, builds a bare weapon and
    // names the power expected from the base of 200.
    struct Case {
        const char* name;
        std::function<csMainweapon*(MainweaponTest*)> make;
        float power;
    };
    auto act = [](const char* object, float value, int32_t applytype) {
        jsOperatorequipSkillAct a;
        a.OBJECT = object;
        a.ATTACKDATA1 = value;
        a.APPLYTYPE = applytype;
        return a;
    };
    const Case cases[] = {
        {"attack times factor", [](MainweaponTest* t) { return t->Bare(); }, 200},
        {"final multiplier", [](MainweaponTest* t) { return t->Bare({}, {}, nullptr, 1.5f); }, 300},
        {"awakening steps at the operator's element",
         [](MainweaponTest* t) {
             // Index 3 is the operator's element. Step 3 is in the table but lies above the
             // awakening of 2, so its 0.3 must not count: 200 + 200 * 0.3 = 260, where including
             // it would give 320.
             for (int32_t step = 1; step <= 3; ++step) {
                 auto a = std::make_shared<jsOperatorawaken>();
                 a->STEP = step;
                 a->ATTACKDATA = std::vector<float>{0, 0, 0, 0.1f * static_cast<float>(step), 0, 0};
                 t->data->m_hashOperatorAwakens[step] = a;
             }
             t->awaken = 2;  // steps 1 and 2: 0.1 + 0.2
             return t->Bare();
         },
         260},
        {"attack equipment skills",
         [act](MainweaponTest* t) {
             // Only the attack entry of the first list may count: 200 + 200 * 0.25 = 250. The
             // value 9 on the other entries is large enough to show up clearly if one slipped in.
             csEquipeffects e;
             e[0] = std::vector<jsOperatorequipSkillAct>{act("ATTACK.CHANGE", 0.25f, 5),
                                                         act("HP1.CHANGE", 9, 5)};
             e[1] = std::vector<jsOperatorequipSkillAct>{act("ATTACK.CHANGE", 9, 5)};  // only the first list
             return t->Bare(e);
         },
         250},
        {"equipment level",
         [](MainweaponTest* t) {
             (*t->data->m_hashOperatorequipNeedexp["B"]->LEVELINFO)[0].ATTACK = 10;
             return t->Bare({}, t->user->m_hashMyoperatorequips[kOperatorequip]);
         },
         220},
        {"ship equipment of the attack stat",
         [](MainweaponTest* t) {
             // The outer index 2 is the attack stat, then come rank and level. One matching option
             // slot at 15 percent adds 30.
             t->data->m_hashSpaceshipequipdatas[2].emplace();
             (*t->data->m_hashSpaceshipequipdatas[2])["A"][1] = 15;
             ZGS_MYSPACESHIPEQUIP equip;
             equip.m_arrOptions = {2, 0, 0, 0};
             equip.m_strRank = u"A";
             t->ships = {equip};
             return t->Bare({}, {}, &t->ships);
         },
         230},
        {"team parts",
         [](MainweaponTest* t) {
             // The two options act differently: the 10 is a percentage and adds 20, the 7 is a
             // flat amount, which makes 227. Swapped roles would give 224.
             ZGS_MYPART& part = t->team.m_Parts[1];
             part.m_iUniqindex = 2;
             part.m_arrOptionkinds = {14, 17, 0, 0, 0};
             part.m_arrOptionvalues = {10, 7, 0, 0, 0};
             return t->Bare({}, {}, nullptr, 0, 0, &t->team);
         },
         227},
        {"saved bonus-card steps",
         [](MainweaponTest* t) {
             // One saved step with a share of 0.5 for operator 2's weapon adds 100. The case
             // passes a card count of 1, while the others leave it at 0, so no step applies to
             // them.
             auto up = std::make_shared<jsBuffupgrades>();
             up->STEP = 1;
             jsBuffskill s;
             s.OPERATORINDEX = 2;
             s.SKILLTYPE = "WEAPON";
             jsBuffWeapondata w;
             w.APPLYTYPE = 5;
             w.ATTACK = 0.5f;
             s.WEAPONDATAS = std::vector<jsBuffWeapondata>{w};
             up->SKILLDATA = std::vector<jsBuffskill>{s};
             t->data->m_hashBuffupgrades[1] = up;
             return t->Bare({}, {}, nullptr, 0, 1);
         },
         300},
        {"element 1 against a battle of element 4",
         [](MainweaponTest* t) {
             // The element bonus of 10 and the ability value of 5 are summed before use, giving 15
             // percent and not two separate factors.
             t->manager->m_iElement = 4;
             t->user->m_strAbilitylevels = u"0001000000";  // ability value 5
             return t->Bare({}, {}, nullptr, 0, 0, nullptr, 3);
         },
         200 * 1.15f},
        {"element 5 always",
         [](MainweaponTest* t) {
             t->data->m_hashOperators[2] = t->AddOperator(2, 5, {});
             return t->Bare();
         },
         240},
        {"the advantage equipment raises the element bonus",
         [act](MainweaponTest* t) {
             t->data->m_hashOperators[2] = t->AddOperator(2, 5, {});
             csEquipeffects e;
             // The element bonus of 20 percent rises by 5 to 25, so 200 becomes 250 where the case
             // before it gets 240.
             e[0] = std::vector<jsOperatorequipSkillAct>{act("ADVANTAGE.CHANGE", 5, 1)};
             return t->Bare(e);
         },
         250},
        {"but gives none without an advantage",
         [act](MainweaponTest* t) {
             // Operator 2 is back to its usual element here, so InitWeapon returns before it reads
             // the advantage entry.
             csEquipeffects e;
             e[0] = std::vector<jsOperatorequipSkillAct>{act("ADVANTAGE.CHANGE", 5, 1)};
             return t->Bare(e);
         },
         200},
    };
    // Saved because some cases replace operator 2 with one of another element.
    const auto op2 = data->m_hashOperators[2];
    for (const Case& c : cases) {
        // Undoes what earlier cases left behind, so their order doesn't matter. The equipment and
        // ship tables aren't reset, since they count only for a case that passes the matching
        // argument.
        awaken = 0;
        data->m_hashOperatorAwakens.clear();
        data->m_hashBuffupgrades.clear();
        data->m_hashOperators[2] = op2;
        user->m_strAbilitylevels = u"0000000000";
        manager->m_iElement = 1;
        team.m_Parts[1] = {};
        csMainweapon* w = c.make(this);
        EXPECT_NEAR(w->WEAPONPOWER(), c.power, 1e-3f) << c.name;
    }
}

TEST_F(MainweaponTest, ThePowerDownOfTheOwnerCounts) {
    Hero* h = Turreted();
    csMainweapon* w = Add(h, 0);
    EXPECT_FLOAT_EQ(w->WEAPONPOWER(), 200);
    // The weapon was set up before the power-down, so this shows that the reduction is applied on
    // reading. A power set later is reduced as well: 400 * 0.75 = 300.
    h->POWERDOWN(0.25f);
    EXPECT_FLOAT_EQ(w->WEAPONPOWER(), 150);
    w->WEAPONPOWER(400);
    EXPECT_FLOAT_EQ(w->WEAPONPOWER(), 300);
}

// ---- aiming and fire ----

class MainweaponFireTest : public MainweaponTest {
public:
    void SetUp() override {
        MainweaponTest::SetUp();
        h = Turreted();
        w = Add(h, 0);
        // Five bullets and bursts of three make the second burst a short one, and the reload time
        // is 0.5 s.
        w->InitBulletinfo(5, 0.5f);
        // An unturned turret looks along -x.
        target = MakeEnemy({-10, 0, 0});
        w->TARGETMONSTER(target);
        Frames(1);  // the weapon's first frame: its physics steps follow from the next
    }
    // Counts projectiles made since the set-up; tests compare it before and after, or with a
    // running total.
    int Shots() const { return boltsMade; }

    Hero* h = nullptr;
    csMainweapon* w = nullptr;
    Unit* target = nullptr;
};

// Each case spoils one condition of a weapon that is otherwise ready. The forced rows separate the
// checks that forcing skips from those that hold regardless.
TEST_F(MainweaponFireTest, StartMissileRefusals) {
    struct Case {
        const char* name;
        std::function<void(MainweaponFireTest*)> setup;
        bool force;
        bool fires;
    };
    const Case cases[] = {
        {"ready", [](MainweaponFireTest*) {}, false, true},
        {"a burst runs", [](MainweaponFireTest* t) { t->w->m_bIsshootmissile = true; }, true, false},
        {"no weapon record", [](MainweaponFireTest* t) { t->w->m_lpWeapondata = nullptr; }, true, false},
        {"no target", [](MainweaponFireTest* t) { t->w->TARGETMONSTER(nullptr); }, false, false},
        {"no target, forced", [](MainweaponFireTest* t) { t->w->TARGETMONSTER(nullptr); }, true, true},
        {"the battle's hero is a preview", [](MainweaponFireTest* t) { t->h->ISPREVIEW(true); }, false,
         false},
        {"the battle's hero is a preview, forced", [](MainweaponFireTest* t) { t->h->ISPREVIEW(true); }, true,
         true},
        {"the turret looks away",
         [](MainweaponFireTest* t) {
             // Straight behind the turret, 180 degrees off its heading, which is outside the
             // lock-on angle even for a forced shot.
             t->target->transform()->SetPosition({10, 0, 0});
         },
         true, false},
        {"an empty magazine", [](MainweaponFireTest* t) { t->w->BULLETCOUNT(0); }, true, false},
    };
    for (const Case& c : cases) {
        // Cleared by hand because the burst of the previous case was stopped before it reached the
        // line that clears the flag.
        w->m_bIsshootmissile = false;
        w->m_lpWeapondata = weapon;
        w->TARGETMONSTER(target);
        w->BULLETCOUNT(5);
        h->ISPREVIEW(false);
        target->transform()->SetPosition({-10, 0, 0});
        c.setup(this);
        // No frame passes between the two counts: the first shot of a burst leaves within
        // StartMissile itself.
        const int before = Shots();
        w->StartMissile(h, false, c.force);
        EXPECT_EQ(Shots() > before, c.fires) << c.name;
        // Without this a burst from one case would go on waiting in the background and could fire
        // or change the magazine later.
        w->StopAllCoroutines();
    }
}

TEST_F(MainweaponFireTest, BurstsEmptyTheOwnMagazineWhichReloadsByItself) {
    w->StartMissile(h, false, false);
    // All three bullets are gone at once although only the first shot has been fired.
    EXPECT_EQ(w->BULLETCOUNT(), 2);
    EXPECT_EQ(h->ENERGYUI()->BULLETCOUNT(), 30);  // the hero's magazine is not touched
    Frames(14);
    EXPECT_EQ(Shots(), 3);
    Frames(38);  // 0.1 s after the last shot, then the 0.5 s pause
    EXPECT_TRUE(w->ISSHOOTMISSILE());
    Frames(2);
    EXPECT_FALSE(w->ISSHOOTMISSILE());

    w->StartMissile(h, false, false);  // the last two bullets
    EXPECT_EQ(w->BULLETCOUNT(), 0);
    Frames(14);
    EXPECT_EQ(Shots(), 5);
    // Unlike after the first burst, there is no 0.5 s pause: an empty magazine ends the burst
    // straight after the last shot's wait and sets the reload flag.
    EXPECT_FALSE(w->ISSHOOTMISSILE());
    EXPECT_TRUE(w->ISRELOADING());
    // Forced, and with no burst running, so the empty magazine alone is what refuses it.
    w->StartMissile(h, false, true);
    EXPECT_EQ(Shots(), 5);  // no bullets while reloading
    Frames(31);
    EXPECT_TRUE(w->ISRELOADING());
    Frames(2);
    EXPECT_FALSE(w->ISRELOADING());
    EXPECT_EQ(w->BULLETCOUNT(), 5);
}

TEST_F(MainweaponFireTest, ARefillDoesNotStopARunningReload) {
    // One bullet makes a burst of a single shot that empties the magazine and starts the reload.
    w->BULLETCOUNT(1);
    w->StartMissile(h, false, false);
    Frames(7);
    ASSERT_TRUE(w->ISRELOADING());
    h->RefillBullet();
    EXPECT_EQ(w->BULLETCOUNT(), 5);
    EXPECT_TRUE(w->ISRELOADING());
    // Longer than the 0.5 s reload, which runs to its end and sets the count to the full five
    // again rather than adding to it.
    RunFor(0.6f);
    EXPECT_FALSE(w->ISRELOADING());
    EXPECT_EQ(w->BULLETCOUNT(), 5);
}

// The reload stays inside the burst coroutine: the reload flag is never raised, and the burst flag
// holds until the magazine is full again.
TEST_F(MainweaponFireTest, APreviewReloadsInsideTheBurst) {
    w->BULLETCOUNT(1);
    w->StartMissile(h, true, false);
    Frames(7);
    EXPECT_FALSE(w->ISRELOADING());
    EXPECT_TRUE(w->ISSHOOTMISSILE());
    Frames(33);
    EXPECT_EQ(w->BULLETCOUNT(), 5);
    EXPECT_FALSE(w->ISSHOOTMISSILE());
}

TEST_F(MainweaponFireTest, AHomeGroundSkillSparesItsBulletsToo) {
    h->skills = true;
    skilltest::StandOnHomeground(AddSlot(h, 0));
    w->StartMissile(h, false, false);
    // The burst starts but takes nothing off the count, which would otherwise be 2 at this point.
    EXPECT_EQ(w->BULLETCOUNT(), 5);
}

TEST_F(MainweaponFireTest, ItsShotsAreNoWeaponShotsAndCarryNoBonus) {
    auto k = std::make_shared<jsOperatorskill>();
    k->ATTACKDATA2 = 20;
    auto* relaunch = AddPassive<csRelaunch>(h, k);
    auto* plus = AddPassive<csKillplusattack>(h);
    // Would add its 50 to a main shot; the projectile's added power staying 0 shows that the bonus
    // isn't passed on.
    plus->m_fAdddamage = 50;
    plus->m_iStack = 1;
    // Called directly with a power of 120, so the value must arrive unchanged, without the stored
    // weapon power or the power-down coming in.
    const csMissile* m = w->CreateMissile(120, h);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->m_bMainmissile);
    EXPECT_FLOAT_EQ(m->m_fAddpower, 0);
    EXPECT_FLOAT_EQ(m->MISSILEPOWER(), 120);
    EXPECT_EQ(m->m_lpShootcharacter.get(), h);
    EXPECT_EQ(m->m_tfParent.get(), w->transform());
    // The hit it reports does not relaunch.
    h->OnHitMonster(const_cast<csMissile*>(m), nullptr, {}, {}, target, m->m_bMainmissile, m->m_bSecondary);
    EXPECT_TRUE(relaunch->m_hashRelaunch.empty());
}

TEST_F(MainweaponFireTest, TheTurretTracksItsTargetAtItsOwnRateEvenWhileReloading) {
    struct Case {
        float rotatedown;
        float firstStep;
    };
    // At 300 degrees per second the three values leave full speed, half speed and, for 2, a
    // standstill instead of a backward turn.
    for (const Case& c : {Case{0, 300 * kStep}, Case{0.5f, 150 * kStep}, Case{2, 0}}) {
        w->m_objTurret->transform()->SetLocalEulerAngles({});
        h->ROTATEDOWN(c.rotatedown);
        // Set by hand with the clock at 0, so the reload begins with the first step and the
        // turning has to happen alongside it.
        w->m_bIsreloading = true;
        w->m_fReloadclock = 0;
        target->transform()->SetPosition({0, -10, 0});  // 90 degrees round from the turret's -x
        Frames(1);
        EXPECT_NEAR(herobattle::Heading(w->m_objTurret->transform()), c.firstStep, 1e-3f) << c.rotatedown;
        if (c.firstStep > 0) {
            // More steps than the quarter turn needs even at half speed, so this also checks that
            // the turret stops on its target and doesn't run past it.
            Frames(80);
            EXPECT_NEAR(herobattle::Heading(w->m_objTurret->transform()), 90, 1e-2f) << c.rotatedown;
        }
    }
    // The hero's own turning leaves the turret where it is.
    h->ROTATEDOWN(0);
    const float before = herobattle::Heading(w->m_objTurret->transform());
    h->Rotate(30);
    EXPECT_NEAR(herobattle::Heading(w->m_objTurret->transform()), before, 1e-3f);
}

TEST_F(MainweaponFireTest, ItsTargetingLoopPicksLocksAndFires) {
    Unit* nearer = MakeEnemy({-5, 0, 0});
    // The hero's call also starts the weapon's search loop, whose first pass runs at once. The
    // target and the lock-on can therefore be checked without a frame.
    h->InitBulletinfo(5, 0.5f, w, false);
    EXPECT_EQ(w->TARGETMONSTER(), nearer);
    EXPECT_EQ(battle->m_lpLockontarget.get(), nearer);
    EXPECT_EQ(Shots(), 0);  // not in the hero's range yet
    // The loop fires only at a target the range sensor has listed, so adding the unit is what lets
    // the next frame shoot.
    battle->m_listInrange.emplace_back(nearer->m_tfBody);
    Frames(1);
    EXPECT_EQ(Shots(), 1);

    // The loop notices the end on its next pass and returns. The closer enemy made afterwards
    // would be picked if it were still running.
    battle->m_bGaming = false;
    Frames(1);
    MakeEnemy({-2, 0, 0});
    Frames(2);
    EXPECT_EQ(w->TARGETMONSTER(), nearer);  // the loop ended with the battle
}

TEST_F(MainweaponFireTest, ACopysWeaponLocksNothingOn) {
    h->ISCOPY(true);
    h->InitBulletinfo(5, 0.5f, w, false);
    // A copy still picks a target for its own fire; only the battle's lock-on is left alone.
    EXPECT_EQ(w->TARGETMONSTER(), target);
    EXPECT_EQ(battle->m_lpLockontarget.get(), nullptr);
}

}  // namespace
