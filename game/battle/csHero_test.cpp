/*
 * Drives csHero through its set-up calls and power queries, and compares the results with figures
 * worked out by hand. HeroTest loads coefficient records before a test; ReadyHero then gives a
 * hero with known HP and weapon power, AddPassive and PassiveAt set up a skill and read its
 * component back, and ShipTest adds the weapon and ship set-ups. The tests change the fixture's
 * data, user, team and manager records directly, so such changes come before the set-up call that
 * reads them. Passives likewise precede an active skill that they boost.
 */
#include "game/battle/csHero.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/util/Clock.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHeroCollision.h"
#include "game/battle/csMissile.h"
#include "game/battle/csNewstriker.h"
#include "game/battle/csSkillRegistry.h"
#include "game/battle/csSkillStandins.h"
#include "game/battle/results/csBattleresults.h"
#include "game/battle/skills/csPassiveskills.h"
#include "testkit/HeroTeam.h"

namespace {

// A hero whose active-skill state a test sets.
class ActiveHero : public csHero {
public:
    // Stands in for a running skill. While false, PASSIVEADDPOWER leaves out the reverse-warrior
    // share even when a slot is ready to give it.
    bool active = false;
    bool ISACTIVESKILL() const override { return active; }
};

// A slot that counts its clean-ups.
class CountingSlot : public csActiveskill {
public:
    // Static, so the count outlives the component and can be read after the hero is gone. Nothing
    // else clears it, so a test sets it to 0 first.
    inline static int destroyed = 0;
    void DestroyGame() override { ++destroyed; }
};

// The base set-up runs first because the loop writes into the fixture's data. Expected values rest
// on the records loaded here, so a changed coefficient or operator moves many of the numbers
// further down.
class HeroTest : public testkit::HeroTeam {
protected:
    void SetUp() override {
        HeroTeam::SetUp();
        // The registry is reached through static calls, so a factory outlives the test that
        // registered it. One of them captures a local counter by reference, which is why TearDown
        // clears the registry as well.
        csSkillRegistry::Reset();
        // Coefficients of the passive records below: B = 1.5, C = D = E = 0.5.
        for (const char* code :
             {"SF_POWER", "SF_POWERPERCENT", "SF_HP_HP", "SF_CRITICALDAMAGE", "SF_SPEED"}) {
            // One fresh record per code. Only the two SF_POWER codes get a B text, which decides
            // how the skill's coefficient becomes a factor: 0.2 gives 1.2 with MISSILETYPE.POWER
            // but 20 with MISSILETYPE.POWERPERCENT.
            auto info = std::make_shared<jsSkillname>();
            info->CODE = code;
            // A std::string makes the comparisons below compare text; two const char pointers
            // would compare addresses.
            const std::string c = code;
            if (c == "SF_POWER") info->B = "MISSILETYPE.POWER";
            if (c == "SF_POWERPERCENT") info->B = "MISSILETYPE.POWERPERCENT";
            data->m_hashSkillinfos[code] = info;
        }
        op = data->m_hashOperators[2];  // element 3: no element bonus in a battle of element 1
    }
    void TearDown() override {
        csSkillRegistry::Reset();
        HeroTeam::TearDown();
    }

    // A hero with a team, 1000 HP, a 0.1 s shot rhythm and 400 weapon power.
    template <class T = csHero>
    T* ReadyHero() {
        // The type parameter lets a test get a subclass, such as ActiveHero, with the same
        // starting figures.
        T* h = MakeHero<T>();
        // A named array is needed because InitHero takes it by reference and sets it to zeros.
        std::array<float, 6> extra{};
        h->InitHero(&team, manager->gameObject(), false, 1, {}, extra, "", false);
        // Sets both HP and TOTALHP to 1000; 30 is the bullet count and 2 the reload time.
        // Health-based passives are worked out from this 1000, for example the 800 limit of
        // MAINWEAPONUP11.
        h->InitEnergyUI(1000, 30, 2);
        // Written straight into the fields instead of through InitWeapon, so no element bonus or
        // upgrade step changes them. The passive table counts on exactly 400 and 0.1.
        h->m_fWeaponpower = 400;
        h->m_fShootdelta = 0.1f;
        // InitSpaceship is not called here, so the level it would store is set by hand.
        h->m_iSpaceshiplevel = kShiplevel;
        return h;
    }

    // A passive record with the coefficient rows and projectile types the keyword table uses.
    static std::shared_ptr<const jsOperatorskill> Passive(const char* keyword) {
        // The keyword table reads these numbers back: 2.5 is its f1, 0.2 the stun chance and the
        // DIST of ANGLESPECIAL, 0.25 the size, 0.3 the pull limit of CIRCLESHIELD, 0.8 ATTACKDATA1
        // and 4 ATTACKDATA2.
        jsOperatorskill k =
            Skill("PASSIVE", keyword, {Shot(2.5f, 0.2f, 3, 0.25f, 4, 0.3f), Shot(1.5f, 0, 0, 0, 6)}, 0.8f, 4);
        // The one 0.5 serves all four rows below. For PT_GUNNERY the B text of SF_POWER turns it
        // into 1 + 0.5 = 1.5; the other three codes have no such text and stay at 0.5.
        k.SKILLCOEFFICIENT = 0.5f;
        // The optional has to hold a value before the arrows below may reach into it.
        k.STATUSCOEFFICIENT_META.emplace();
        // A pair names the field that holds the number and then the code whose record in
        // m_hashSkillinfos says how to use it.
        k.STATUSCOEFFICIENT_META->PT_GUNNERY = std::vector<std::string>{"SKILLCOEFFICIENT", "SF_POWER"};
        k.STATUSCOEFFICIENT_META->PT_SPEED = std::vector<std::string>{"SKILLCOEFFICIENT", "SF_HP_HP"};
        k.STATUSCOEFFICIENT_META->PT_JUDGE =
            std::vector<std::string>{"SKILLCOEFFICIENT", "SF_CRITICALDAMAGE"};
        k.STATUSCOEFFICIENT_META->PT_TEMPER = std::vector<std::string>{"SKILLCOEFFICIENT", "SF_SPEED"};
        return std::make_shared<const jsOperatorskill>(std::move(k));
    }

    // Fills the next free passive slot, so the first call lands in slot 0 and the second in slot
    // 1. With the default power of 100, an operator without element bonus and f1 = 2.5, the
    // component gets 250. The tier says how many upgrade steps count.
    void AddPassive(csHero* h, std::shared_ptr<const jsOperatorskill> k, float power = 100, int32_t tier = 0,
                    std::shared_ptr<const jsOperatordata> who = nullptr) {
        // Without an operator of its own the call uses op, whose element gains nothing in the
        // fixture's battle, which keeps the expected powers free of a bonus.
        h->InitPassiveskill(power, tier, nullptr, std::move(k), who ? who : op, Owned(102, 2), false, {},
                            std::nullopt, {}, {});
    }

    // Gives null both for an empty slot and for a slot whose object lacks a T, so a null result
    // means "not attached". The index is not checked: a negative slot would turn into a huge
    // size_t.
    template <class T>
    static T* PassiveAt(const csHero* h, int32_t slot) {
        const eng::Transform* t = h->m_arrPassives[static_cast<size_t>(slot)].get();
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }

    // Adds one row to a step; further calls with the same step add to it. The value is a share, so
    // 0.1 means 10 percent. A set-up with tier 2 sums steps 1 and 2: shares 0.1 and 0.2 turn 200
    // into 260.
    void AddUpgrade(int32_t step, int32_t operatorindex, const char* kind, float value) {
        // The reference matters: the index operator creates an empty pointer for a new step, and
        // the assignment below must land in the map itself.
        auto& up = data->m_hashBuffupgrades[step];
        if (!up) {
            up = std::make_shared<jsBuffupgrades>();
            up->STEP = step;
            // Done once per step, since a second emplace would drop the rows already added.
            up->SKILLDATA.emplace();
        }
        jsBuffskill s;
        s.OPERATORINDEX = operatorindex;
        s.SKILLTYPE = kind;
        if (std::string(kind) == "WEAPON") {
            jsBuffWeapondata w;
            // Type 5 marks the row as a share of power. The weapon upgrade test switches a row to
            // type 1 to show that it then adds nothing.
            w.APPLYTYPE = 5;
            w.ATTACK = value;
            s.WEAPONDATAS = std::vector<jsBuffWeapondata>{w};
        } else {
            // Passive and active rows carry the share as the first number of their first
            // projectile type, whereas a weapon row has it in ATTACK.
            jsBuffjsOperatorskill k;
            k.APPLYTYPE = 5;
            k.MISSILETYPE = std::vector<jsAttackMissile>{Shot(value)};
            (std::string(kind) == "PASSIVE" ? s.PASSIVEDATAS : s.ACTIVEDATAS) =
                std::vector<jsBuffjsOperatorskill>{k};
        }
        up->SKILLDATA->push_back(s);
    }

    // Points at the fixture's own record, not at a copy. A test that needs another element copies
    // the record first and changes the copy.
    std::shared_ptr<jsOperatordata> op;
};

// ---- creation ----

TEST_F(HeroTest, CreationFindsTheAimNodeFigureWeaponAndTurrets) {
    csHero* h = MakeHero();
    eng::GameObject* axis = h->gameObject()->FindChild("Axis");
    EXPECT_EQ(h->ROTPARENT(), axis->transform());
    EXPECT_EQ(h->SPINE(), axis->FindChild("Spine")->transform());
    EXPECT_EQ(h->m_tfShipweapon.get(), axis->FindChild("Weapon")->transform());
    // The entries are pairs of an object and its parent. The two turrets take the first two
    // places, so a circle knife or circle shield set up later shows up as the third.
    ASSERT_EQ(h->m_hashOutobjects.size(), 2u);
    EXPECT_EQ(h->m_hashOutobjects[0].first.get(), axis->FindChild("Turret_Axis1"));
    EXPECT_EQ(h->m_hashOutobjects[1].first.get(), axis->FindChild("Turret_Axis2"));
    for (const auto& [object, parent] : h->m_hashOutobjects) EXPECT_EQ(parent.get(), axis->transform());
    EXPECT_TRUE(h->ISCHARACTERTYPE());
    // Starting values before any ship is set up. Later cases build on them: MOVEMINE raises the
    // speed from 10 to 13, ACTIVEPOWERUP the turning from 420 to 423, and equipment adds to the
    // critical damage of 1.5.
    EXPECT_FLOAT_EQ(h->SPEED(), 10);
    EXPECT_FLOAT_EQ(h->TURNING(), 420);
    EXPECT_FLOAT_EQ(h->m_fCriticaldamage, 1.5f);
}

TEST_F(HeroTest, FirstActivationPutsTheSteeringSensorsUnderTheAimNode) {
    // Registered before the hero takes its first step, because that step is when the sensors are
    // put in place.
    eng::Resources::RegisterTemplate("Prefabs/Char/UserAI", [](eng::GameObject* parent) {
        return eng::GameObject::Create("UserAI", parent);
    });
    csHero* h = MakeHero();
    // Moved away from the origin, so that the position checked below can only be right if the
    // sensors stand where the hero stands.
    h->gameObject()->transform()->SetPosition({2, 3, 0});
    stepper.Step();
    eng::GameObject* userai = h->gameObject()->FindChild("Axis/UserAI(Clone)");
    ASSERT_NE(userai, nullptr);
    EXPECT_FLOAT_EQ(userai->transform()->position().x, 2);
    EXPECT_FLOAT_EQ(userai->transform()->position().y, 3);
}

TEST_F(HeroTest, DestructionCleansTheSkillSlotsAndTheStrikers) {
    CountingSlot::destroyed = 0;
    // Has to be known before InitActiveskill runs, as the factory is looked up by the keyword
    // COUNTED while the slot is filled.
    csSkillRegistry::RegisterActive("COUNTED",
                                    [](eng::GameObject* o) { return o->AddComponent<CountingSlot>(); });
    csHero* h = ReadyHero();
    h->InitActiveskill(1, 100, 0, 0, std::make_shared<const jsOperatorskill>(Skill("ACTIVE", "COUNTED")), op,
                       Owned(102, 2), false, {}, {}, {}, {});
    csNewstriker* striker = MakeHero<csNewstriker>();
    h->m_objStrikers[1] = striker;
    // A Ref turns false once its object is destroyed; a raw pointer could not tell.
    eng::Ref<eng::GameObject> strikerobject = striker->gameObject();
    // Destroy takes effect during a step. The first step removes the hero and cleans its slot; the
    // striker is expected to be gone after one more, so the two checks stand after different
    // steps.
    eng::Destroy(h->gameObject());
    stepper.Step();
    EXPECT_EQ(CountingSlot::destroyed, 1);
    stepper.Step();
    EXPECT_FALSE(strikerobject);
}

// ---- InitHero, InitEnergyUI ----

TEST_F(HeroTest, InitHeroTakesTheTeamSideAndRangeSensor) {
    csHero* h = MakeHero();
    // Filled with 7 so that the zeros expected after the call prove that InitHero cleared the
    // array.
    std::array<float, 6> extra{7, 7, 7, 7, 7, 7};
    h->InitHero(&team, manager->gameObject(), true, 2, {}, extra, "", true);
    ASSERT_NE(h->m_lpTeamloadout, nullptr);
    EXPECT_NE(h->m_lpTeamloadout.get(), &team);  // its own copy
    // Although it is a copy, it holds the same contents as the fixture's team.
    EXPECT_EQ(h->m_lpTeamloadout->m_Parts[0].m_iUniqindex, 1);
    EXPECT_EQ(h->TEAMNUMBER(), 2);
    EXPECT_TRUE(h->ISCOPY());
    EXPECT_TRUE(h->ISPREVIEW());
    EXPECT_EQ(h->MYGAMEMANAGER(), manager);
    EXPECT_EQ(extra, (std::array<float, 6>{}));

    // Both the team and the manager may be null; the hero then keeps null for each instead of
    // failing.
    csHero* alone = MakeHero();
    alone->InitHero(nullptr, nullptr, false, 1, {}, extra, "", false);
    EXPECT_EQ(alone->m_lpTeamloadout, nullptr);
    EXPECT_EQ(alone->MYGAMEMANAGER(), nullptr);
    EXPECT_FALSE(alone->ISCOPY());
}

TEST_F(HeroTest, TheHudBarAndTheTwoRelaysAreWired) {
    // Comes before ReadyHero, because the bar is expected right after the set-up, with no step in
    // between.
    RegisterBattleTemplates();
    csHero* h = ReadyHero();
    csEnergyUI* bar = h->m_lpEnergyUI.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(h->m_objShieldbar.get(), nullptr);
    EXPECT_EQ(bar->TOTALBULLETCOUNT(), 30);
    EXPECT_FLOAT_EQ(bar->RELOATTIME(), 2);
    EXPECT_FALSE(h->IsReloading());
    // Nothing is called on the hero here: its IsReloading answer follows the state of the bar.
    bar->ReloadBullet();
    EXPECT_TRUE(h->IsReloading());
    eng::GameObject* axis = h->gameObject()->FindChild("Axis");
    EXPECT_NE(axis->GetComponent<csHeroCollision>(), nullptr);
    EXPECT_NE(axis->FindChild("Spine")->GetComponent<csHeroCollision>(), nullptr);
}

TEST_F(HeroTest, InitEnergyUIFillsTheHull) {
    csHero* h = MakeHero();
    // 1234.5 has an exact float value, so it survives the change to double and can be compared
    // exactly.
    h->InitEnergyUI(1234.5f, 30, 2);
    EXPECT_DOUBLE_EQ(h->HP(), 1234.5);
    EXPECT_DOUBLE_EQ(h->TOTALHP(), 1234.5);
}

// ---- InitWeapon ----

TEST_F(HeroTest, WeaponMuzzlesFollowTheSkillsSuffix) {
    struct Case {
        // The number is added to the node name "Atk": 2 looks for "Atk2", while 0 adds nothing and
        // looks for plain "Atk".
        float suffix;
        const char* name;
        // More than one node may carry the same name; both "Atk2" nodes become muzzles.
        size_t count;
    };
    for (const Case& c : {Case{2, "Atk2", 2}, Case{0, "Atk", 1}, Case{3, "Atk3", 1}}) {
        SCOPED_TRACE(c.name);
        csHero* h = MakeHero();
        auto skill = std::make_shared<const jsOperatorskill>(Skill("WEAPON", "BASIC", {}, kWeapon, c.suffix));
        h->InitWeapon(100, skill, data->m_hashWeapons[kWeapon], data->m_hashOperators[1], operators[0], {},
                      {}, {}, 0, 0);
        ASSERT_EQ(h->m_lpMuzzles.size(), c.count);
        for (const auto& m : h->m_lpMuzzles) {
            EXPECT_EQ(m->gameObject()->name(), c.name);
            // A muzzle sits two levels below m_tfWeapon, with one node in between.
            EXPECT_EQ(m->parent()->parent(), h->m_tfWeapon.get());
        }
        EXPECT_EQ(h->m_tfWeapon->parent(), h->ROTPARENT());
        EXPECT_EQ(h->m_lpBasicskill, skill);
    }
}

TEST_F(HeroTest, WeaponSetUpReadsTheRecordsAndReplacesTheOldWeapon) {
    csHero* h = MakeHero();
    auto skill = std::make_shared<const jsOperatorskill>(Skill("WEAPON", "BASIC", {}, kWeapon, 2));
    h->InitWeapon(100, skill, data->m_hashWeapons[kWeapon], data->m_hashOperators[3], operators[2], {}, {},
                  {}, 0, 0);
    // Held as a Ref to notice when the first weapon's object is destroyed.
    eng::Ref<eng::GameObject> first = h->m_tfWeapon->gameObject();
    EXPECT_FLOAT_EQ(h->m_fShootdelta, 0.1f);
    EXPECT_FLOAT_EQ(h->m_fNextdeltatime, 0.5f);
    EXPECT_EQ(h->m_lpMissiledata, data->m_hashMissiles[kBolt]);
    EXPECT_EQ(h->m_lpOperatordata, data->m_hashOperators[3]);

    // A changed copy, so the fixture's weapon record keeps its valid projectile.
    auto other = std::make_shared<jsWeapondata>(*data->m_hashWeapons[kWeapon]);
    other->MISSILEINDEX = 99;  // no such projectile
    h->InitWeapon(100, skill, other, data->m_hashOperators[3], operators[2], {}, {}, {}, 0, 0);
    // The old projectile record must not linger: an unknown index clears the pointer that held
    // kBolt.
    EXPECT_EQ(h->m_lpMissiledata, nullptr);
    // The replaced weapon disappears with the next step, not within the call, so the check has to
    // wait for it.
    stepper.Step();
    EXPECT_FALSE(first);
    EXPECT_NE(h->m_tfWeapon.get(), nullptr);
    // Still two, not four: the second set-up drops the first weapon's muzzles before it collects
    // its own.
    EXPECT_EQ(h->m_lpMuzzles.size(), 2u);
}

TEST_F(HeroTest, WeaponPowerTakesUpgradeStepsAndTheExtraFactor) {
    AddUpgrade(1, 3, "WEAPON", 0.1f);
    AddUpgrade(2, 3, "WEAPON", 0.2f);
    AddUpgrade(2, 2, "WEAPON", 5.f);   // another operator's
    AddUpgrade(3, 3, "PASSIVE", 5.f);  // another slot kind
    AddUpgrade(1, 3, "WEAPON", 7.f);   // not a power share
    // back() is the 7.f row added by the call just above. If it still counted, tier 1 would give
    // far more than the expected 200 x 1.1 = 220.
    data->m_hashBuffupgrades[1]->SKILLDATA->back().WEAPONDATAS->front().APPLYTYPE = 1;
    struct Case {
        // Steps from 1 up to the tier are summed, not multiplied: 200 x (1 + 0.1 + 0.2) = 260,
        // where compounding would give 264. Tier 9 goes past the last step and still gives 260;
        // tier -1 takes no step and stays at 200.
        int32_t tier;
        // Scales the finished power, so 0.5 makes 130 out of 260. Zero stands for "no factor" and
        // does not wipe out the power.
        float factor;
        float power;
    };
    // Operator 3 (element 1) has no element bonus in a battle of element 1: base 2 x 100.
    for (const Case& c : {Case{0, 0, 200}, Case{1, 0, 220}, Case{2, 0, 260}, Case{9, 0, 260},
                          Case{2, 0.5f, 130}, Case{-1, 0, 200}}) {
        SCOPED_TRACE(c.tier);
        csHero* h = MakeHero();
        h->InitWeapon(100, nullptr, data->m_hashWeapons[kWeapon], data->m_hashOperators[3], operators[2], {},
                      {}, {}, c.factor, c.tier);
        EXPECT_FLOAT_EQ(h->m_fWeaponpower, c.power);
        // The upgrade share goes into the weapon power itself; the separate add field stays empty.
        EXPECT_FLOAT_EQ(h->m_fAddweaponpower, 0);
    }
}

TEST_F(HeroTest, ElementAndAbilityBonus) {
    // The percentages are added before they are applied: 200 x (1 + 0.10 + 0.05) = 230 for a plain
    // advantage and 200 x (1 + 0.20 + 0.05) = 250 for the special element. A plain element depends
    // on the battle's element, the special one does not.
    struct Case {
        const char* what;
        int32_t element;
        int32_t battle;  // -1: no battle manager
        float power;
    };
    // Base 200; the element ability adds 5 percent points to the element bonus (10) or the special one (20).
    const Case cases[] = {
        {"one element above the battle's", 2, 1, 230},
        {"element 1 over element 4", 1, 4, 230},
        {"special, battle without element", 5, 0, 250},
        {"special in any battle", 5, 3, 250},
        {"no advantage", 3, 1, 200},
        {"battle without element", 2, 0, 200},
        {"same element", 1, 1, 200},
        {"special without a battle", 5, -1, 250},
        {"element without a battle", 2, -1, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows with a battle element write to the manager, so they must run before a -1 row
        // destroys it. The INSTANCE test keeps the second -1 row from destroying it again.
        if (c.battle >= 0)
            manager->m_iElement = c.battle;
        else if (csGameManager::INSTANCE)
            eng::DestroyImmediate(manager->gameObject());  // the no-manager rows come last
        // Copied because the row changes the element and the fixture's record is shared.
        auto who = std::make_shared<jsOperatordata>(*data->m_hashOperators[1]);
        who->ELEMENT = c.element;
        csHero* h = MakeHero();
        h->InitWeapon(100, nullptr, data->m_hashWeapons[kWeapon], who, operators[0], {}, {}, {}, 0, 0);
        EXPECT_FLOAT_EQ(h->m_fWeaponpower, c.power);
    }
}

TEST_F(HeroTest, ElementAbilityLevelsOutsideTheTableAddNothing) {
    // A level too high for the table, a string that is too short and a character that is no digit.
    // Operator 1 keeps its 10 percent element bonus, so 220 comes out where a valid level gave
    // 230.
    for (const std::u16string& levels :
         {std::u16string(u"0009"), std::u16string(u"000"), std::u16string(u"000z")}) {
        user->m_strAbilitylevels = levels;
        csHero* h = MakeHero();
        h->InitWeapon(100, nullptr, data->m_hashWeapons[kWeapon], data->m_hashOperators[1], operators[0], {},
                      {}, {}, 0, 0);
        EXPECT_FLOAT_EQ(h->m_fWeaponpower, 220);  // the element bonus alone
    }
}

// ---- InitSpaceship ----

class ShipTest : public HeroTest {
protected:
    // The hero after the weapon and ship set-ups with the fixture team's equipment.
    csHero* ShipHero(const csShipequips& shipequips, const csEquipeffects& effects = {},
                     const csOperatorequips& equips = {}, const std::array<float, 6>* extra = nullptr,
                     bool withteam = true) {
        csHero* h = MakeHero();
        // Receives the zeros that InitHero writes; the extra stats under test go to InitSpaceship
        // by pointer instead.
        std::array<float, 6> x{};
        h->InitHero(withteam ? &team : nullptr, manager->gameObject(), false, 1, shipequips, x, "", false);
        h->InitWeapon(100, nullptr, data->m_hashWeapons[kWeapon], data->m_hashOperators[1], operators[0], {},
                      {}, {}, 0, 0);
        // The result is kept for the test to check and is empty when the ship or its level has no
        // record. Of the last three arguments, the first makes a decoy, the second picks another
        // figure for the ship and the third marks a friend's ship.
        stats = h->InitSpaceship(kShip, kShiplevel, u"S", operators, effects, shipequips, equips, extra,
                                 false, 0, false);
        return h;
    }
    // Builds equipment of a rank the tables know. A kind of 0 is an unused option and adds
    // nothing.
    static ZGS_MYSPACESHIPEQUIP Equip(std::array<int32_t, 4> kinds) {
        ZGS_MYSPACESHIPEQUIP e;
        e.m_arrOptions = kinds;
        e.m_strRank = u"A";
        return e;
    }
    // Holds the result of the latest ShipHero call; a further call in the same test overwrites it.
    std::optional<std::array<float, 4>> stats;
};

TEST_F(ShipTest, FleetTeamShipStats) {
    ZGS_MYOPERATOREQUIP equip = user->m_hashMyoperatorequips[kOperatorequip];
    csEquipeffects effects;
    effects[0] = *data->m_hashOperatorequipSkillinfo[kEquipskill]->EQUIP;
    // Kinds 1 and 6 bring 1100 HP and a dash time of 4, against 1000 and 5 for a ship without
    // useful equipment.
    csHero* h = ShipHero({Equip({1, 6, 3, 5})}, effects, {equip});
    ASSERT_TRUE(stats);
    // The returned stats include the ship's equipment but not the team's parts: the first value is
    // 10 + 6 = 16, while m_arrArmor[0] below also gets the 4 from parts and reaches 20.
    EXPECT_EQ(*stats, (std::array<float, 4>{16, 20, 1100, 5}));
    EXPECT_EQ(h->m_arrShipstats, stats);
    EXPECT_EQ(h->m_lpSpaceship, data->m_hashSpaceships[kShip]);
    EXPECT_FLOAT_EQ(h->m_fDashcooltime, 4);
    // The charge starts at the full dash time, not at zero.
    EXPECT_FLOAT_EQ(h->DASHCHARGE(), 4);
    EXPECT_FLOAT_EQ(h->m_fCriticalrate, 7);       // (0.05 + 0.02) x 100
    EXPECT_FLOAT_EQ(h->m_fCriticaldamage, 2.3f);  // 1.5 + 0.3 equipment + 0.5 parts
    EXPECT_FLOAT_EQ(h->SPEED(), 12);
    EXPECT_FLOAT_EQ(h->TURNING(), 300);
    EXPECT_FLOAT_EQ(h->m_arrArmor[0], 20);  // 10 + 6 equipment + 4 parts
    EXPECT_FLOAT_EQ(h->m_arrArmor[1], 30);  // 20 x (1 + 0.5 short armour)
    // 5 + 2 (replacing effect) + 1.5 (equipment level) + 3 (the user's extra armour)
    EXPECT_FLOAT_EQ(h->m_fDamagereduce, 11.5f);
    EXPECT_FLOAT_EQ(h->m_fHealup, 0.3f);  // 0.2 effect + 10 percent from parts
    EXPECT_EQ(h->SPACESHIPINDEX(), kShip);
    EXPECT_EQ(h->m_iSpaceshiplevel, kShiplevel);
    EXPECT_FALSE(h->m_bNohpdown);
}

// Leaves out the team equipment effects of the test above, so the two options stand alone: 1000 HP
// gains 100, and 5 s x (1 - 0.2) = 4 s.
TEST_F(ShipTest, HpAndDashEquipment) {
    csHero* h = ShipHero({Equip({1, 6, 0, 0})});
    ASSERT_TRUE(stats);
    EXPECT_FLOAT_EQ((*stats)[2], 1100);
    EXPECT_FLOAT_EQ(h->m_fDashcooltime, 4);  // 5 s cut by 20 percent
}

TEST_F(ShipTest, EquipmentKindsWithoutEffectAndBrokenEntriesChangeNothing) {
    // Kind 1 would raise the HP, but its rank is not in the table. The HP staying at 1000 shows
    // that the entry is passed over as a whole.
    ZGS_MYSPACESHIPEQUIP unknownrank = Equip({1, 0, 0, 0});
    unknownrank.m_strRank = u"Z";
    ZGS_MYSPACESHIPEQUIP novalues = Equip({4, 0, 0, 0});  // kind 4 has no table
    csHero* h = ShipHero({Equip({2, 8, 0, -1}), unknownrank, novalues});
    ASSERT_TRUE(stats);
    EXPECT_EQ(*stats, (std::array<float, 4>{10, 20, 1000, 5}));
    EXPECT_FLOAT_EQ(h->m_fDashcooltime, 5);
}

TEST_F(ShipTest, CriticalDamageStopsAtTheCap) {
    // Uses a second part, so the fixture's first part stays as the other tests expect it.
    team.m_Parts[1].m_iUniqindex = 2;
    team.m_Parts[1].m_arrOptionkinds = {2, 0, 0, 0, 0};
    team.m_Parts[1].m_arrOptionvalues = {500, 0, 0, 0, 0};
    csHero* h = ShipHero({Equip({5, 0, 0, 0})});
    // The part's 500 pushes the sum far past the limit, so exactly 3.0, which is 300 percent, has
    // to come out.
    EXPECT_FLOAT_EQ(h->m_fCriticaldamage, 3.0f);
}

TEST_F(ShipTest, EqualDamageReductionEffectsTheLowerSlotCounts) {
    // Removes the user's 3 points, which leaves the ship's own 5 as the starting value.
    user->m_iAddarmor = 0;
    csEquipeffects effects;
    // Both effects carry the value 2 and differ in their last number. A result of 7 shows that one
    // of them counts; adding both would give 9.
    effects[1] = std::vector<jsOperatorequipSkillAct>{{"DAMAGEREDUCE.CHANGE", 2, std::nullopt, 3}};
    effects[2] = std::vector<jsOperatorequipSkillAct>{{"DAMAGEREDUCE.CHANGE", 2, std::nullopt, 1}};
    csHero* h = ShipHero({}, effects);
    EXPECT_FLOAT_EQ(h->m_fDamagereduce, 7);  // 5 + 2, not 5 + (5 + 2)
}

TEST_F(ShipTest, ExtraStatsRaiseArmourByTheirCeiling) {
    // Entries 0 and 1 go to the two armours and entry 3 to the damage reduction, each rounded up:
    // 1.2 counts as 2 and 2.5 as 3. The second armour gets its 3 after the factor, so it is 20 x
    // 1.5 + 3 = 33 and not 23 x 1.5.
    const std::array<float, 6> extra{1.2f, 2.5f, 0, 4, 0, 0};
    csHero* h = ShipHero({}, {}, {}, &extra);
    EXPECT_FLOAT_EQ(h->m_arrArmor[0], 16);    // 10 + 4 parts + 2
    EXPECT_FLOAT_EQ(h->m_arrArmor[1], 33);    // 30 + 3
    EXPECT_FLOAT_EQ(h->m_fDamagereduce, 12);  // 5 + 4 + 3
}

// A null team drops the bonuses from parts and abilities, so speed and critical values stay as the
// hero was created. The user's extra armour is not tied to the team and still counts.
TEST_F(ShipTest, WithoutATeamTheUserBonusesAreSkipped) {
    csHero* h = ShipHero({}, {}, {}, nullptr, false);
    EXPECT_FLOAT_EQ(h->SPEED(), 10);
    EXPECT_FLOAT_EQ(h->m_fCriticalrate, 0);
    EXPECT_FLOAT_EQ(h->m_fCriticaldamage, 1.5f);
    EXPECT_FLOAT_EQ(h->m_arrArmor[0], 10);
    EXPECT_FLOAT_EQ(h->m_fHealup, 0);
    EXPECT_FLOAT_EQ(h->m_fDamagereduce, 8);  // 5 + the user's extra armour
}

TEST_F(ShipTest, MissingShipRecordOrStatsGiveNone) {
    csHero* h = MakeHero();
    EXPECT_FALSE(h->InitSpaceship(99, 1, u"", operators, {}, {}, {}, nullptr, false, 0, false));
    EXPECT_EQ(h->m_lpSpaceship, nullptr);
    // Here the ship exists but has no stats for level 99. That also gives an empty result, and the
    // hero stores no stats.
    EXPECT_FALSE(h->InitSpaceship(kShip, 99, u"", operators, {}, {}, {}, nullptr, false, 0, false));
    EXPECT_FALSE(h->m_arrShipstats);
}

TEST_F(ShipTest, TheLeadOperatorsFigurePlaysIdle) {
    csHero* h = ShipHero({});
    EXPECT_EQ(h->m_lpSkeletonAnimation.get(), FigureOf(h));
    EXPECT_EQ(h->m_lpPlaneSkeleton.get(), HullOf(h));
    EXPECT_EQ(FigureOf(h)->skeletonDataPath(), "Spine/Plane/Operator_SD_001_SkeletonData");
    EXPECT_EQ(h->SDOPERATORINDEX(), 1);
    for (eng::SkeletonAnimation* s : {FigureOf(h), HullOf(h)}) {
        // Asserted, because the next lines read through the pointer.
        ASSERT_NE(s->GetCurrent(0), nullptr);
        EXPECT_EQ(s->GetCurrent(0)->animationName(), "idle");
        EXPECT_TRUE(s->GetCurrent(0)->loop());
    }

    csHero* skinned = MakeHero();
    // The figure number 3 goes before the lead operator. The path is built from it, padded to
    // three digits.
    skinned->InitSpaceship(kShip, kShiplevel, u"", operators, {}, {}, {}, nullptr, false, 3, false);
    EXPECT_EQ(skinned->SDOPERATORINDEX(), 3);
    EXPECT_EQ(FigureOf(skinned)->skeletonDataPath(), "Spine/Plane/Operator_SD_003_SkeletonData");
}

TEST_F(ShipTest, TheDecoysHullChangesDaily) {
    struct Case {
        // The date as a number is divided by 3, and the remainder plus 1 picks the hull: 20240101
        // leaves 1 and gives Plane_002, 20240102 leaves 2 and gives 003, 20240103 leaves 0 and
        // gives 001.
        int day;  // of January 2024: 20240101 leaves 1 when divided by 3
        const char* path;
    };
    for (const Case& c :
         {Case{1, "Spine/Plane/Plane_002_SkeletonData"}, Case{2, "Spine/Plane/Plane_003_SkeletonData"},
          Case{3, "Spine/Plane/Plane_001_SkeletonData"}}) {
        SCOPED_TRACE(c.day);
        // Set before InitSpaceship, which reads the date. One minute before midnight still counts
        // as the same day.
        eng::Clock::SetForTests(*eng::DateTime::FromParts(2024, 1, c.day, 23, 59));
        csHero* h = MakeHero();
        h->InitSpaceship(kShip, kShiplevel, u"", operators, {}, {}, {}, nullptr, true, 0, false);
        EXPECT_EQ(FigureOf(h)->skeletonDataPath(), c.path);
        // A decoy shows the plane in the place of the operator's figure. The separate hull is
        // switched off and no operator number is kept.
        EXPECT_EQ(h->m_lpPlaneSkeleton.get(), nullptr);
        EXPECT_FALSE(HullOf(h)->gameObject()->activeSelf());
        EXPECT_EQ(h->SDOPERATORINDEX(), 0);
    }
    // The clock is shared by the whole program, so later tests would otherwise run on a January
    // date. The loop has only EXPECT checks, which do not leave the test early, so this line is
    // reached.
    eng::Clock::Reset();
}

TEST_F(ShipTest, AFriendNeverLosesHpAndShowsNoHull) {
    csHero* h = MakeHero();
    h->InitSpaceship(kShip, kShiplevel, u"", operators, {}, {}, {}, nullptr, false, 0, true);
    EXPECT_TRUE(h->m_bNohpdown);
    EXPECT_EQ(h->m_lpPlaneSkeleton.get(), nullptr);
    EXPECT_FALSE(HullOf(h)->gameObject()->activeSelf());
}

TEST_F(ShipTest, AnimationReturnGoesBackToIdleUnlessDead) {
    csHero* h = ShipHero({});
    h->InitEnergyUI(100, 30, 2);
    // The same steps run once alive and once at 0 HP; the dead ship must stay in "hurt" instead of
    // jumping back to idle.
    for (double hp : {100.0, 0.0}) {
        FigureOf(h)->SetAnimation(0, "hurt", false);
        h->HP(hp);
        // Called by hand with the current track entry, so no animation time has to pass.
        h->OnCompleteAnimation(*FigureOf(h)->GetCurrent(0));
        EXPECT_EQ(FigureOf(h)->GetCurrent(0)->animationName(), hp > 0 ? "idle" : "hurt");
    }
}

TEST_F(ShipTest, LevelupSetsHp) {
    csHero* h = ShipHero({});
    // The first argument goes straight to HP, even though InitEnergyUI has not been called for
    // this hero.
    h->LevelupOperator(77.5, 10);
    EXPECT_DOUBLE_EQ(h->HP(), 77.5);
}

// In a PvP solo battle each side's ship drives its own energy bar of the header; other battles
// bind none.
TEST_F(HeroTest, APvpSoloShipDrivesItsSidesEnergyBarOfTheHeader) {
    struct Case {
        int32_t battletype, side;
        // In battle type 4 this is the side minus 1, so side 1 drives bar 0 and side 2 drives bar
        // 1.
        int bound;  // the header bar the ship drives, -1 for none
    };
    RegisterBattleTemplates();  // the status bar
    for (const Case c : {Case{4, 1, 0}, Case{4, 2, 1}, Case{3, 1, -1}, Case{5, 1, -1}}) {
        SCOPED_TRACE(testing::Message() << "battle type " << c.battletype << ", side " << c.side);
        eng::GameObject* back = eng::GameObject::CreateUI("Pvpsoloback", nullptr);
        csPvpsoloui* header = csPvpsoloui::Build(back);
        for (const auto& bar : header->m_sldEnergies) {
            // Both bars start at 10 of 10, a state the ship would not leave behind. A bound bar is
            // rescaled to a maximum of 1 and shows (1000 - 250) / 1000 = 0.75, so an untouched bar
            // is easy to tell.
            bar->SetMaxValue(10);
            bar->SetValue(10);
        }
        // The manager must know the header before AddPvphpbar looks for the bar.
        manager->m_objSingleback = back;
        csHero* h = MakeHero();
        std::array<float, 6> extra{};
        h->InitHero(&team, manager->gameObject(), false, c.side, {}, extra, "", false);
        h->InitEnergyUI(1000, 30, 2);
        h->AddPvphpbar(c.battletype, 0);
        h->ApplyDamage(250, false);
        for (int i = 0; i < 2; ++i) {
            const eng::Slider* bar = header->m_sldEnergies[static_cast<size_t>(i)].get();
            EXPECT_FLOAT_EQ(bar->maxValue(), i == c.bound ? 1.f : 10.f) << i;
            EXPECT_FLOAT_EQ(bar->value(), i == c.bound ? 0.75f : 10.f) << i;
        }
        // Destroyed at once because no step runs between the rows; otherwise this hero and header
        // would still be there in the next round.
        eng::DestroyImmediate(h->gameObject());
        eng::DestroyImmediate(back);
    }
}

// ---- passive set-up ----

struct KeywordCase {
    // The ATTACKTYPE text by which InitPassiveskill picks the component or the direct change to
    // the hero.
    const char* keyword;
    const char* call;  // the set-up call of a stand-in component, or none
    std::vector<float> values;
    // May be empty, as for the unknown keyword, so the loop tests it before the call; calling an
    // empty std::function throws.
    std::function<void(const csHero&)> check;
};

// A check that the first passive slot carries T, set up for the hero with the case's record, and
// that `f` holds for it.
template <class T, class F>
std::function<void(const csHero&)> Attached(F f) {
    // Takes f by copy, because the returned function runs long after Attached has ended.
    return [f](const csHero& h) {
        // T is a template parameter, so the word template is needed for the compiler to read the
        // angle brackets as type arguments. Slot 0 is read because the hero of a table row has a
        // single passive.
        const T* c = h.m_arrPassives[0]->gameObject()->template GetComponent<T>();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->m_lpSkill, h.m_arrPassiveskills[0]);
        EXPECT_EQ(c->m_tfAnchor.get(), h.m_arrPassives[0].get());
        f(h, *c);
    };
}

TEST_F(HeroTest, EachPassiveKeywordAttachesItsComponent) {
    // u = g = 100, f1 = 2.5, f2 = 1.5, power 250, B 1.5, C = D = E = 0.5, level 10,
    // ATTACKDATA1 0.8, ATTACKDATA2 4; the hero has 1000 HP and 400 weapon power.
    const KeywordCase cases[] = {
        {"MOVEMINE",
         nullptr,
         {},
         [](const csHero& h) {
             // This passive changes the hero as well as its own component: the speed goes up from
             // 10.
             EXPECT_FLOAT_EQ(h.SPEED(), 13);
             const auto* c = PassiveAt<csMoveMine>(&h, 0);
             ASSERT_NE(c, nullptr);
             EXPECT_FLOAT_EQ(c->m_fPower, 250);
             EXPECT_FLOAT_EQ(c->m_fCoefficient, 1.5f);
             EXPECT_FLOAT_EQ(c->m_fLaydist, 4);  // ATTACKDATA2, no act list
         }},
        {"BIGSTRIKEAREA",
         nullptr,
         {},
         Attached<csBigstrikearea>([](const csHero& h, const csBigstrikearea& c) {
             EXPECT_EQ(c.m_lpOwner.get(), &h);
             EXPECT_FLOAT_EQ(c.m_fPower, 250);
             EXPECT_FLOAT_EQ(c.m_fCoefficient, 1.5f);
         })},
        {"BODYSIGN", nullptr, {}, Attached<csBodysign>([](const csHero& h, const csBodysign& c) {
             EXPECT_EQ(c.m_lpOwner.get(), &h);
             EXPECT_FLOAT_EQ(c.m_fBodypower, 375);  // ceil(250 x 1.5)
             EXPECT_FLOAT_EQ(c.ADDBODYARMORUP(), 0.8f);
         })},
        {"LANDMINE",
         nullptr,
         {},
         [](const csHero& h) {
             const auto* c = PassiveAt<csLandmine>(&h, 0);
             ASSERT_NE(c, nullptr);
             EXPECT_FLOAT_EQ(c->m_fPower, 250);
             EXPECT_FLOAT_EQ(c->m_fCoefficient, 1.5f);
         }},
        {"MAINWEAPONUP11",
         nullptr,
         {},
         Attached<csMainweaponup>([](const csHero& h, const csMainweaponup& c) {
             // 1000 HP x 0.8 is the new limit, and the hero's HP is brought down to it. In return
             // the weapon gains (2.5 + 2.5) x 400 = 2000 on top of its 400.
             EXPECT_FLOAT_EQ(c.MAXENERGY(), 800);
             EXPECT_FLOAT_EQ(h.m_fWeaponpower, 2400);  // + ceil((10 / 4 + 2.5) x 400)
             EXPECT_DOUBLE_EQ(h.HP(), 800);
         })},
        {"GATLINGGUN", nullptr, {}, Attached<csGatlinggun>([](const csHero& h, const csGatlinggun& c) {
             EXPECT_EQ(c.m_lpOwner.get(), &h);
             EXPECT_FLOAT_EQ(c.m_fCoefficient, 1.5f);
             EXPECT_FLOAT_EQ(c.m_fPower, 250);
             EXPECT_TRUE(c.m_arrActs.empty());
         })},
        {"INVERSEHPATTACK",
         nullptr,
         {},
         Attached<csInverseHpattack>([](const csHero& h, const csInverseHpattack& c) {
             EXPECT_FLOAT_EQ(c.ADDDAMAGE(), 4);  // ceil(1.5 x 2.5)
             EXPECT_FLOAT_EQ(c.INCREASEPER(), 0.8f);
             EXPECT_FLOAT_EQ(h.ARMORUPVALUE(), 20);
         })},
        {"RELOADBUFF", nullptr, {}, Attached<csReloadbuff>([](const csHero& h, const csReloadbuff& c) {
             EXPECT_EQ(c.m_lpOwner.get(), &h);
             EXPECT_FLOAT_EQ(c.m_fPassiveadd, 2.515f);  // 2.5 + 1.5 x 0.01
             EXPECT_FLOAT_EQ(c.m_fDamagereduce, 400);   // 4 x 100
             EXPECT_FALSE(c.m_bActive);
         })},
        {"GREENMUSHROOM", nullptr, {}, Attached<csGreenmushroom>([](const csHero&, const csGreenmushroom& c) {
             EXPECT_FLOAT_EQ(c.HP(), 1.3f);  // 0.5 + 0.8
             EXPECT_FALSE(c.m_bUsed);
         })},
        {"PASSIVEPLUS", nullptr, {}, Attached<csPassiveplus>([](const csHero& h, const csPassiveplus& c) {
             EXPECT_FLOAT_EQ(c.PASSIVEPLUSPOWER(), 695);  // ceil(250 x 1.5) + ceil(400 x 0.8)
             // The hero takes over the component's sum, 375 + 320, as its flat passive bonus.
             EXPECT_FLOAT_EQ(h.SETPASSIVEADDPOWER(), 695);
         })},
        {"ADDMAINWEAPON", nullptr, {}, Attached<csAddweapon>([](const csHero& h, const csAddweapon& c) {
             EXPECT_EQ(c.m_lpOwner.get(), &h);
             EXPECT_FLOAT_EQ(c.m_fCoefficient, 1.5f);
             EXPECT_FLOAT_EQ(c.m_fPower, 250);
         })},
        {"ADDITIONALDAMAGE", nullptr, {}, Attached<csMainstun>([](const csHero&, const csMainstun& c) {
             // The same component and the same three values as for MAINSTUN below, so both
             // keywords share one set-up.
             EXPECT_FLOAT_EQ(c.m_fChance, 0.2f);
             EXPECT_FLOAT_EQ(c.m_fGuardtime, 4);
             EXPECT_FLOAT_EQ(c.ADDPOWER(), 375);
         })},
        {"MAINSTUN", nullptr, {}, Attached<csMainstun>([](const csHero&, const csMainstun& c) {
             EXPECT_FLOAT_EQ(c.m_fChance, 0.2f);
             EXPECT_FLOAT_EQ(c.m_fGuardtime, 4);
             EXPECT_FLOAT_EQ(c.ADDPOWER(), 375);
         })},
        {"RELOADWEAPON", nullptr, {}, Attached<csReloadweapon>([](const csHero&, const csReloadweapon& c) {
             EXPECT_FLOAT_EQ(c.m_fPower, 1500);  // 2.5 x 1.5 x 400
             EXPECT_EQ(c.SHOOTCOUNT(), 0);
         })},
        {"KILLTOHP", nullptr, {}, Attached<csKilltoHp>([](const csHero& h, const csKilltoHp& c) {
             EXPECT_EQ(c.m_lpOwner.get(), &h);
             EXPECT_FLOAT_EQ(c.m_fHealcap, 375);
             EXPECT_EQ(c.m_iNeedkill, 0);
         })},
        {"CIRCLEKNIFE",
         nullptr,
         {},
         [](const csHero& h) {
             const auto* ring = PassiveAt<csCircleknife>(&h, 0);
             ASSERT_NE(ring, nullptr);
             EXPECT_FLOAT_EQ(ring->m_fCoefficient, 1.5f);
             EXPECT_FLOAT_EQ(ring->m_fPower, 250);
             EXPECT_FLOAT_EQ(ring->m_fTurnspeed, 0.5f);
             EXPECT_FLOAT_EQ(ring->m_fAddpower, 0);
             EXPECT_FLOAT_EQ(ring->m_fSlow, 0);
             const eng::Transform* t = h.m_arrPassives[0].get();
             // Two turrets plus this ring. The entry holds the ring's object with its parent, in
             // the same form as the turrets.
             ASSERT_EQ(h.m_hashOutobjects.size(), 3u);
             EXPECT_EQ(h.m_hashOutobjects[2].first.get(), t->gameObject());
             EXPECT_EQ(h.m_hashOutobjects[2].second.get(), t->parent());
         }},
        {"ANGLESPECIAL", nullptr, {}, Attached<csAnglespcieal>([](const csHero&, const csAnglespcieal& c) {
             EXPECT_FLOAT_EQ(c.ADDCRITICALDAMAGE(), 0.75f);  // 0.5 + its SIZE
             EXPECT_FLOAT_EQ(c.DIST(), 0.2f);
             EXPECT_FLOAT_EQ(c.ANGLE(), 0.8f);
         })},
        {"COMBOPOWER", nullptr, {}, Attached<csCombopower>([](const csHero& h, const csCombopower& c) {
             // 1.5 x 2.5, kept as it is; INVERSEHPATTACK rounds the same product up to 4.
             EXPECT_FLOAT_EQ(c.m_fStackpower, 3.75f);
             EXPECT_EQ(c.m_iMaxstack, 4);
             EXPECT_FLOAT_EQ(h.ARMORUPVALUE(), 20);
         })},
        {"AUTORECOVERY", nullptr, {}, Attached<csAutoRecover>([](const csHero& h, const csAutoRecover& c) {
             // The first term is ceil(12.5) = 13 and the second 50, so the share of the hero's HP
             // does not limit the heal here.
             EXPECT_FLOAT_EQ(c.m_fHeal, 13);  // min(ceil(0.5 x 100 / 4), 1000 x 0.2 / 4)
             EXPECT_FLOAT_EQ(c.m_fWaittime, 0.8f);
             // The hero also keeps its own pointer to this component, next to the slot.
             EXPECT_EQ(h.m_AutoRecover.get(), &c);
         })},
        {"CRITICALDICE", nullptr, {}, Attached<csCriticaldice>([](const csHero&, const csCriticaldice& c) {
             EXPECT_FLOAT_EQ(c.ADDCRITICALDAMAGE(), 0.75f);
             EXPECT_FLOAT_EQ(c.CRITICALDICE0(), 2.5f);
         })},
        {"GUIDEDMISSILE",
         nullptr,
         {},
         Attached<csGuidedmissile>([](const csHero& h, const csGuidedmissile& c) {
             EXPECT_EQ(c.m_lpOwner.get(), &h);
             EXPECT_FLOAT_EQ(c.m_fPower, 250);
             EXPECT_FLOAT_EQ(c.m_fCoefficient, 1.5f);
             EXPECT_FLOAT_EQ(c.m_fAddpower, 0);
             EXPECT_EQ(c.m_iShootcount, 4);
             EXPECT_FLOAT_EQ(c.m_fInterval, 0.8f);
             EXPECT_FALSE(c.m_bPreview);
         })},
        {"TURRET",
         nullptr,
         {},
         [](const csHero& h) {
             const auto* c = PassiveAt<csMoveTurret>(&h, 0);
             ASSERT_NE(c, nullptr);
             EXPECT_FLOAT_EQ(c->m_fPower, 250);
             EXPECT_FLOAT_EQ(c->m_fCoefficient, 1.5f);
         }},
        {"KILLPLUSATTACK",
         nullptr,
         {},
         Attached<csKillplusattack>([](const csHero&, const csKillplusattack& c) {
             EXPECT_FLOAT_EQ(c.m_fAdddamage, 4);  // 1.5 + 2.5
         })},
        {"MAINWEAPONUP21",
         nullptr,
         {},
         Attached<csMainweaponup21>(
             [](const csHero&, const csMainweaponup21& c) { EXPECT_FLOAT_EQ(c.m_fAddpower, 4); })},
        {"ACTIVEPOWERUP",
         nullptr,
         {},
         [](const csHero& h) {
             const auto* up = PassiveAt<csActivepowerUp>(&h, 0);
             ASSERT_NE(up, nullptr);
             EXPECT_FLOAT_EQ(up->ADDPOWER(), 4);  // B 1.5 + f1 2.5
             // Both come out negative: the passive strengthens active skills but lowers the hero's
             // own armour and damage reduction.
             EXPECT_FLOAT_EQ(h.ARMORUP(), -0.8f);
             EXPECT_FLOAT_EQ(h.DAMAGEREDUCEUP(), -0.25f);
             EXPECT_FLOAT_EQ(h.TURNING(), 423);
         }},
        {"DISTCRITICAL", nullptr, {}, Attached<csDistcritical>([](const csHero&, const csDistcritical& c) {
             EXPECT_FLOAT_EQ(c.ADDDAMAGE(), 375);
         })},
        {"CIRCLESHIELD", nullptr, {}, Attached<csCircleshield>([](const csHero& h, const csCircleshield& c) {
             EXPECT_EQ(c.m_lpOwner.get(), &h);
             EXPECT_FLOAT_EQ(c.m_fTurnrate, 0.3f);  // min(E 0.5, MT0's PULLDATA)
             EXPECT_EQ(h.m_hashOutobjects.size(), 3u);
         })},
        {"RELAUNCH", nullptr, {}, Attached<csRelaunch>([](const csHero&, const csRelaunch& c) {
             EXPECT_FLOAT_EQ(c.ADDPOWER(), 375);
             EXPECT_FLOAT_EQ(c.ANGLE(), 4);
             EXPECT_EQ(c.m_iMaxrelaunch, 0);
         })},
        {"SPLASH", nullptr, {}, Attached<csSplash>([](const csHero& h, const csSplash& c) {
             EXPECT_EQ(c.m_lpOwner.get(), &h);
             EXPECT_FLOAT_EQ(c.m_fPower, 250);
             EXPECT_FLOAT_EQ(c.m_fCoefficient, 1.5f);
         })},
        {"MAINWEAPONUP10",
         nullptr,
         {},
         [](const csHero& h) {
             // No component is checked for this keyword and the next ones; they show in the hero's
             // own figures. 400 + 2.5 x 400 = 1400, and the shots come faster, every 0.08 s
             // instead of 0.1 s.
             EXPECT_FLOAT_EQ(h.m_fWeaponpower, 1400);  // + 2.5 x ceil(0 + 400)
             EXPECT_FLOAT_EQ(h.m_fShootdelta, 0.08f);
             EXPECT_FLOAT_EQ(h.DAMAGEREDUCEUPVALUE(), 20);
         }},
        {"WEAPONPLUS",
         nullptr,
         {},
         [](const csHero& h) {
             // ceil(100 x 1.5) = 150 is added to the total and to the current HP alike, so an
             // unhurt hero stays at full health.
             EXPECT_DOUBLE_EQ(h.TOTALHP(), 1150);  // + ceil(1 x ceil(100 x 1.5))
             EXPECT_DOUBLE_EQ(h.HP(), 1150);
             EXPECT_FLOAT_EQ(h.ARMORUPVALUE(), 375);  // ceil(1.5 x 250)
             // A longer gap than the 0.1 s at the start, so this passive slows the shots down
             // where MAINWEAPONUP10 speeds them up.
             EXPECT_FLOAT_EQ(h.m_fShootdelta, 0.125f);
         }},
        {"BASICSKILLUP", nullptr, {}, [](const csHero& h) { EXPECT_FLOAT_EQ(h.LONGARMORUPVALUE(), 250); }},
        {"MAINWEAPONUP20",
         nullptr,
         {},
         [](const csHero& h) {
             EXPECT_DOUBLE_EQ(h.TOTALHP(), 1500);  // + 0.5 x the ship's 1000 HP
             EXPECT_DOUBLE_EQ(h.HP(), 1500);
             // 2.5 + 8; the 10 is the skill level of the operator used here.
             EXPECT_FLOAT_EQ(h.m_fDamagereduce, 10.5f);  // 2.5 + 0.8 x 10
         }},
        {"NOSUCHKEYWORD", nullptr, {}, nullptr},
    };
    for (const KeywordCase& c : cases) {
        SCOPED_TRACE(c.keyword);
        // A new hero for each keyword, because many passives change HP, weapon power or shot
        // rhythm for good.
        csHero* h = ReadyHero();
        // The fixture's counter keeps growing from row to row, so the check compares it with its
        // value before the call.
        const int copies = weaponcopies;
        AddPassive(h, Passive(c.keyword));
        // Holds for the unknown keyword too: it uses up a slot, a weapon copy and a "Passive"
        // object, though no component follows from it.
        EXPECT_EQ(h->m_iPassivecount, 1);
        EXPECT_EQ(weaponcopies, copies + 1);
        ASSERT_NE(h->m_arrPassives[0].get(), nullptr);
        EXPECT_EQ(h->m_arrPassives[0]->gameObject()->name(), "Passive");
        EXPECT_EQ(h->m_arrPassives[0]->parent()->parent(), h->ROTPARENT());
        EXPECT_EQ(h->m_arrPassiveskills[0]->ATTACKTYPE, c.keyword);
        const auto* standin = PassiveAt<csSkillstandin>(h, 0);
        if (!c.call) {
            EXPECT_EQ(standin, nullptr);
        } else {
            ASSERT_NE(standin, nullptr);
            EXPECT_EQ(standin->m_strInit, c.call);
            ASSERT_EQ(standin->m_arrValues.size(), c.values.size());
            for (size_t i = 0; i < c.values.size(); ++i)
                EXPECT_FLOAT_EQ(standin->m_arrValues[i], c.values[i]) << i;
            EXPECT_EQ(standin->m_lpSkill, h->m_arrPassiveskills[0]);
            EXPECT_FALSE(standin->m_bEffects);
        }
        if (c.check) c.check(*h);
    }
}

TEST_F(HeroTest, PowerPercentCoefficientIsAPercentage) {
    struct Case {
        const char* code;
        // With a coefficient of 0.2, the percent code gives 0.2 x 100 = 20 and the plain code 1 +
        // 0.2 = 1.2.
        float factor;
    };
    for (const Case& c : {Case{"SF_POWERPERCENT", 20}, Case{"SF_POWER", 1.2f}}) {
        SCOPED_TRACE(c.code);
        jsOperatorskill k = Skill("PASSIVE", "BIGSTRIKEAREA", {Shot(1)});
        k.SKILLCOEFFICIENT = 0.2f;
        k.STATUSCOEFFICIENT_META.emplace();
        k.STATUSCOEFFICIENT_META->PT_GUNNERY = std::vector<std::string>{"SKILLCOEFFICIENT", c.code};
        csHero* h = ReadyHero();
        AddPassive(h, std::make_shared<const jsOperatorskill>(k));
        EXPECT_NEAR(PassiveAt<csBigstrikearea>(h, 0)->m_fCoefficient, c.factor, 1e-4f);
    }
}

TEST_F(HeroTest, PassiveUpgradeStepsRaiseThePower) {
    AddUpgrade(1, 2, "PASSIVE", 0.1f);
    AddUpgrade(2, 2, "PASSIVE", 0.2f);
    csHero* h = ReadyHero();
    AddPassive(h, Passive("BIGSTRIKEAREA"), 100, 1);
    // Tier 1 takes step 1 alone: 100 x 1.1 = 110.
    EXPECT_FLOAT_EQ(PassiveAt<csBigstrikearea>(h, 0)->m_fPower, 275);  // u 110 x f1 2.5
    AddPassive(h, Passive("RELOADBUFF"), 100, 2);
    // Tier 2 sums both steps to 100 x 1.3 = 130, so 4 x 130 = 520; multiplying them would give
    // 132. The second passive sits in slot 1.
    EXPECT_FLOAT_EQ(PassiveAt<csReloadbuff>(h, 1)->m_fDamagereduce, 4 * 130);  // ATTACKDATA2 x rate
}

TEST_F(HeroTest, ASpecialOperatorsPassiveGetsTheSpecialBonus) {
    // Raises the special bonus for this test; with the ability's 5 points it makes 15 percent, so
    // 4 x 115 = 460.
    data->m_fSpecialUp = 10;
    auto special = std::make_shared<jsOperatordata>(*op);
    special->ELEMENT = 5;
    csHero* h = ReadyHero();
    AddPassive(h, Passive("RELOADBUFF"), 100, 0, special);
    EXPECT_FLOAT_EQ(PassiveAt<csReloadbuff>(h, 0)->m_fDamagereduce,
                    4 * 115);  // rate u x (1 + (5 + 10) / 100)
}

TEST_F(HeroTest, RelaunchNeedsAProjectileMainWeapon) {
    for (int32_t type : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(type);
        auto shot = std::make_shared<jsMissiledata>();
        shot->TYPE = type;
        csHero* h = ReadyHero();
        // Set before the passive, because the projectile type is looked at during the set-up. For
        // types 1 to 3 the slot is still used up but gets no component.
        h->m_lpMissiledata = shot;
        AddPassive(h, Passive("RELAUNCH"));
        EXPECT_EQ(h->m_iPassivecount, 1);
        EXPECT_EQ(PassiveAt<csRelaunch>(h, 0) != nullptr, type == 0 || type == 4);
    }
}

TEST_F(HeroTest, ANinthPassiveHasNoSlot) {
    csHero* h = ReadyHero();
    for (int i = 0; i < 9; ++i) AddPassive(h, Passive("LANDMINE"));
    // A ninth call leaves the count and the eight filled slots as they were.
    EXPECT_EQ(h->m_iPassivecount, 8);
    for (int32_t j = 0; j < 8; ++j) EXPECT_NE(PassiveAt<csLandmine>(h, j), nullptr);
}

TEST_F(HeroTest, ARegisteredFactoryReplacesTheStandin) {
    int calls = 0;
    // The factory gets the finished power, 100 x 2.5, not the 100 passed in. It refers to the
    // local counter, so it may run only while this test does.
    csSkillRegistry::RegisterPassive("LANDMINE", [&calls](const csPassivesetup& s) {
        ++calls;
        EXPECT_FLOAT_EQ(s.power, 250);
        // An empty result attaches nothing, which is how the check below sees that the usual
        // component was not made as well.
        return csPassiveresult{};
    });
    csHero* h = ReadyHero();
    AddPassive(h, Passive("LANDMINE"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(PassiveAt<csLandmine>(h, 0), nullptr);
}

TEST_F(HeroTest, APassiveWithoutProjectileTypesStillSetsUp) {
    csHero* h = ReadyHero();
    for (const char* keyword :
         {"AUTORECOVERY", "CIRCLESHIELD", "MAINWEAPONUP10", "MAINWEAPONUP11", "WEAPONPLUS"}) {
        jsOperatorskill k = Skill("PASSIVE", keyword);  // no MISSILETYPE, divisors 0
        AddPassive(h, std::make_shared<const jsOperatorskill>(k));
    }
    EXPECT_EQ(h->m_iPassivecount, 5);
    // The heal is normally divided by ATTACKDATA2, which is 0 here. The result must be 0 and not
    // infinite or undefined.
    EXPECT_FLOAT_EQ(PassiveAt<csAutoRecover>(h, 0)->m_fHeal, 0);
    // All five passives are stacked on one hero, so an undefined value from one of them would
    // carry through to these last checks.
    EXPECT_TRUE(std::isfinite(h->m_fWeaponpower));
    EXPECT_TRUE(std::isfinite(h->m_fShootdelta));
}

// ---- active set-up ----

TEST_F(HeroTest, ActiveSetUpFillsTheSlot) {
    AddUpgrade(1, 1, "ACTIVE", 0.5f);
    AddUpgrade(1, 2, "ACTIVE", 9.f);  // another operator's
    csHero* h = ReadyHero();
    auto k = std::make_shared<const jsOperatorskill>(Skill("ACTIVE", "KNOCKBACKSTRIKE", {Shot(3)}));
    const ZGS_MYOPERATOR owned = Owned(101, 1);
    // Operator 1 (element 2) in a battle of element 1: 100 + 50 from the step, then 15 percent.
    EXPECT_EQ(h->InitActiveskill(2, 100, 1, 35, k, data->m_hashOperators[1], owned, false, {}, {}, {}, {}),
              35);
    EXPECT_EQ(h->m_arrActiveskills[2], k);
    ASSERT_EQ(h->ACTIVESKILLORDER().size(), 1u);
    // The order map is keyed by slot number, so the single entry stands under 2 and not under 0.
    EXPECT_EQ(h->ACTIVESKILLORDER().at(2), k);
    ASSERT_NE(h->m_arrActiveobjects[2].get(), nullptr);
    EXPECT_EQ(h->m_arrActiveobjects[2]->gameObject()->name(), "Active");
    csActiveskill* slot = h->ACTIVESKILL()[2].get();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->gameObject(), h->m_arrActiveobjects[2]->gameObject());
    EXPECT_EQ(slot->m_iSlot, 2);
    EXPECT_EQ(slot->m_lpOwner.get(), h);
    // The slot points at the hero's own copy of the team, not at the fixture's team.
    EXPECT_EQ(slot->m_lpTeam, h->m_lpTeamloadout.get());
    EXPECT_EQ(slot->m_Activeskill, k);
    // Step 1 adds 50 to the 100, and 15 percent on 150 makes 172.5. The other operator's row of 9
    // is left out.
    EXPECT_FLOAT_EQ(slot->m_fBasepower, 172.5f);
    EXPECT_FLOAT_EQ(slot->m_fPower, 518);  // the keyword's power: ceil(172.5 x 3)
    EXPECT_EQ(slot->m_iLevel, 10);
    // No ACTIVEPOWERUP passive is present, so nothing is added.
    EXPECT_FLOAT_EQ(slot->m_fAddpower, 0);
    for (size_t s : {0u, 1u, 3u}) EXPECT_EQ(h->ACTIVESKILL()[s].get(), nullptr);
}

TEST_F(HeroTest, TheFirstActivePowerUpPassiveBoostsTheSlot) {
    csHero* h = ReadyHero();
    // An unrelated passive in slot 0 shows that the search goes past passives of other kinds.
    AddPassive(h, Passive("LANDMINE"));
    AddPassive(h, std::make_shared<const jsOperatorskill>(Skill("PASSIVE", "ACTIVEPOWERUP", {Shot(2.5f)})));
    AddPassive(h, std::make_shared<const jsOperatorskill>(Skill("PASSIVE", "ACTIVEPOWERUP", {Shot(7)})));
    auto k = std::make_shared<const jsOperatorskill>(Skill("ACTIVE", "ROCKETPUNCH", {Shot(2)}));
    h->InitActiveskill(0, 100, 0, 0, k, op, Owned(102, 2), false, {}, {}, {}, {});
    const csActiveskill* slot = h->ACTIVESKILL()[0].get();
    const float rate = PassiveAt<csActivepowerUp>(h, 1)->ADDPOWER();
    // The two rates have to differ, or the last check could not tell which power-up was used.
    EXPECT_NE(rate, PassiveAt<csActivepowerUp>(h, 2)->ADDPOWER());
    EXPECT_GT(slot->m_fPower, 0);
    // The slot's hit value times the first power-up's rate.
    EXPECT_FLOAT_EQ(slot->m_fAddpower, std::ceil(slot->m_fPower * slot->m_fCoefficient) * rate);
}

TEST_F(HeroTest, ACircleKnifeActiveKeepsItsOrientation) {
    csHero* h = ReadyHero();
    h->InitActiveskill(1, 100, 0, 0, std::make_shared<const jsOperatorskill>(Skill("ACTIVE", "CIRCLEKNIFE")),
                       op, Owned(102, 2), false, {}, {}, {}, {});
    // The circle knife joins the two turrets in the list, just as its passive form does.
    ASSERT_EQ(h->m_hashOutobjects.size(), 3u);
    EXPECT_EQ(h->m_hashOutobjects[2].first.get(), h->m_arrActiveobjects[1]->gameObject());
    EXPECT_EQ(h->m_hashOutobjects[2].second.get(), h->m_arrActiveobjects[1]->parent());
}

TEST_F(HeroTest, ASlotIsSetUpOnceAndOnlyInRange) {
    csHero* h = ReadyHero();
    auto first = std::make_shared<const jsOperatorskill>(Skill("ACTIVE", "ONE"));
    auto second = std::make_shared<const jsOperatorskill>(Skill("ACTIVE", "TWO"));
    h->InitActiveskill(1, 100, 0, 5, first, op, Owned(102, 2), false, {}, {}, {}, {});
    // Taken after the first set-up, so the count below shows that the refused calls copy no
    // weapon.
    const int copies = weaponcopies;
    // The fourth argument comes back even when the call is refused, so the return value does not
    // tell whether the slot was filled.
    EXPECT_EQ(h->InitActiveskill(1, 100, 0, 5, second, op, Owned(102, 2), false, {}, {}, {}, {}), 5);
    // The nearest values outside the valid slots 0 to 3.
    for (int32_t slot : {-1, 4})
        EXPECT_EQ(h->InitActiveskill(slot, 100, 0, 5, second, op, Owned(102, 2), false, {}, {}, {}, {}), 5);
    EXPECT_EQ(weaponcopies, copies);
    EXPECT_EQ(h->ACTIVESKILLORDER().size(), 1u);
    EXPECT_EQ(h->ACTIVESKILL()[1]->m_Activeskill, first);
}

// ---- power bonuses ----

TEST_F(HeroTest, PassiveAddPower) {
    ActiveHero* h = ReadyHero<ActiveHero>();
    h->SETPASSIVEADDPOWER(5);
    h->PASSIVEADDPER(0.1f);
    // The flat 5 plus 50 x 0.1.
    EXPECT_FLOAT_EQ(h->PASSIVEADDPOWER(50), 10);

    auto* target = MakeHero();
    target->InitEnergyUI(100, 0, 0);
    h->TARGETMONSTER(target);
    // Put together by hand and placed in the slot array, which leaves out everything
    // InitActiveskill would add.
    auto* warrior = h->gameObject()->AddComponent<csActiveskill>();
    warrior->m_bActivate = true;
    warrior->m_bReversewarrior = true;
    warrior->m_fReversewarriorrate = 0.5f;
    h->m_arrActiveskill[1] = warrior;
    struct Case {
        const char* what;
        bool active;
        double herohp, targethp;
        float want;
    };
    // In the first row the hero has lost 80 percent and the target 10, so 50 x 0.5 = 25 joins the
    // usual 10. In the second the hero has lost 10 percent and the target 90, so nothing is added.
    const Case cases[] = {
        {"the hero is the more worn", true, 200, 90, 35},
        {"the target is the more worn", true, 900, 10, 10},
        {"no active skill running", false, 200, 90, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h->active = c.active;
        h->HP(c.herohp);
        target->HP(c.targethp);
        EXPECT_FLOAT_EQ(h->PASSIVEADDPOWER(50), c.want);
    }
    // Only the first matching slot is asked: a later, richer one does not count.
    h->active = true;
    h->HP(200);
    auto* later = h->gameObject()->AddComponent<csActiveskill>();
    later->m_bActivate = later->m_bReversewarrior = true;
    // If this slot counted, the result would be far higher: 50 x 9 alone is 450.
    later->m_fReversewarriorrate = 9;
    h->m_arrActiveskill[2] = later;
    EXPECT_FLOAT_EQ(h->PASSIVEADDPOWER(50), 35);
}

TEST_F(HeroTest, SkillAddPower) {
    csHero* h = ReadyHero();
    EXPECT_FLOAT_EQ(h->CheckSkillAddpower(100, 1, true, nullptr), 0);  // no passives
    AddPassive(h, Passive("DISTCRITICAL"));
    PassiveAt<csDistcritical>(h, 0)->m_fAdddamage = 10;
    // Each bonus passed through PASSIVEADDPOWER gains this 5 on its own.
    h->SETPASSIVEADDPOWER(5);
    // The second argument switches the distance bonus on; with 0 in the next line the same passive
    // gives nothing.
    EXPECT_FLOAT_EQ(h->CheckSkillAddpower(100, 1, false, nullptr), 15);  // 10 + PASSIVEADDPOWER(10)
    EXPECT_FLOAT_EQ(h->CheckSkillAddpower(100, 0, false, nullptr), 0);

    AddPassive(h, Passive("MAINSTUN"));
    auto* stun = PassiveAt<csMainstun>(h, 1);
    stun->m_fAddpower = 20;
    stun->m_fChance = -1;                                        // every roll misses
    EXPECT_FLOAT_EQ(h->CheckSkillAddpower(100, 0, true, h), 0);  // not stunned
    // Makes every roll hit, so the stun gives its 20 plus the flat 5.
    stun->m_fChance = 100;
    EXPECT_FLOAT_EQ(h->CheckSkillAddpower(100, 0, true, h), 25);
    stun->m_arrStunned.clear();  // may stun again
    // Both bonuses apply: 10 + 5 from the distance and 20 + 5 from the stun.
    EXPECT_FLOAT_EQ(h->CheckSkillAddpower(100, 1, true, h), 40);

    AddPassive(h, Passive("COMBOPOWER"));
    auto* combo = PassiveAt<csCombopower>(h, 2);
    combo->m_bActive = true;
    combo->m_fStackpower = 77;  // one stack: the combo stands at its threshold 0
    EXPECT_FLOAT_EQ(h->CheckSkillAddpower(1, 1, true, h), 82);  // the combo (77 + 5) replaces the sum
}

TEST_F(HeroTest, DistanceCriticalThenComboGivesTheComboOnly) {
    csHero* h = ReadyHero();
    AddPassive(h, Passive("DISTCRITICAL"));
    PassiveAt<csDistcritical>(h, 0)->m_fAdddamage = 10;
    AddPassive(h, Passive("COMBOPOWER"));
    auto* combo = PassiveAt<csCombopower>(h, 1);
    combo->m_bActive = true;
    combo->m_fStackpower = 33;
    // The distance bonus comes first and would make 43 in sum; the combo's value takes its place.
    EXPECT_FLOAT_EQ(h->CheckSkillAddpower(1, 1, false, nullptr), 33);
}

TEST_F(HeroTest, MainWeaponUp21NeedsATarget) {
    csHero* h = ReadyHero();
    AddPassive(h, Passive("MAINWEAPONUP21"));
    PassiveAt<csMainweaponup21>(h, 0)->m_fAddpower = 12;
    EXPECT_FLOAT_EQ(h->CheckSkillAddpower(100, 0, false, nullptr), 0);
    EXPECT_FLOAT_EQ(h->CheckSkillAddpower(100, 0, false, h), 0);  // the target's HP is above 0.8
    // Half of the 1000 HP, below the 0.8 limit, so the hero used as its own target now qualifies
    // for 4800.
    h->HP(500);
    EXPECT_FLOAT_EQ(h->CheckSkillAddpower(100, 0, false, h), 12 * 400);  // per weapon power
}

// ---- stats ----

TEST_F(HeroTest, WeaponPowerLessThePowerDown) {
    csHero* h = ReadyHero();
    // The share is taken off when the power is asked for: 400 x (1 - 0.25).
    h->POWERDOWN(0.25f);
    EXPECT_FLOAT_EQ(h->WEAPONPOWER(), 300);
}

TEST_F(HeroTest, CriticalRate) {
    csHero* h = ReadyHero();
    h->m_fCriticalrate = 10;
    // Within 8 of the target the rate rises by 10 % and then by 20 %.
    AddPassive(h,
               std::make_shared<const jsOperatorskill>(Skill("PASSIVE", "DISTCRITICAL", {Shot(1)}, 8, 0.1f)));
    AddPassive(h,
               std::make_shared<const jsOperatorskill>(Skill("PASSIVE", "DISTCRITICAL", {Shot(1)}, 8, 0.2f)));
    EXPECT_FLOAT_EQ(h->CRITICALRATE(9, true), 10);
    // The two passives act one after the other: 10 x 1.1 = 11, then 11 x 1.2 = 13.2. Adding the
    // shares first would give 13.
    EXPECT_FLOAT_EQ(h->CRITICALRATE(5, true), 13.2f);  // 10 -> 11 -> 13.2
    EXPECT_FALSE(h->ISCRITICALDICE());
    EXPECT_FLOAT_EQ(h->CRITICALDICE0({}), 0);

    AddPassive(h,
               std::make_shared<const jsOperatorskill>(Skill("PASSIVE", "CRITICALDICE", {Shot(1.5f)}, 25)));
    // With the flag true the dice rate of 25 replaces the distance result; with it false the dice
    // is ignored and 13.2 stays.
    EXPECT_FLOAT_EQ(h->CRITICALRATE(5, true), 25);
    EXPECT_FLOAT_EQ(h->CRITICALRATE(5, false), 13.2f);
    EXPECT_TRUE(h->ISCRITICALDICE());
    EXPECT_FLOAT_EQ(h->CRITICALDICE0({}), 1.5f);
}

TEST_F(HeroTest, CriticalDamageAddsTheBonusesUpToTheCap) {
    csHero* h = ReadyHero();
    EXPECT_FLOAT_EQ(h->CRITICADAMAGE(), 1.5f);
    AddPassive(h, Passive("CRITICALDICE"));
    PassiveAt<csCriticaldice>(h, 0)->m_fAddcriticaldamage = 2;
    EXPECT_FLOAT_EQ(h->CRITICADAMAGE(), 3.0f);  // 3.5 capped at 300 percent
    // The cap is read at each query, so raising it shows the full 1.5 + 2 at once, without a new
    // set-up.
    data->m_Services->CRITICALDAMAGECAP = 1000;
    EXPECT_FLOAT_EQ(h->CRITICADAMAGE(), 3.5f);
    AddPassive(h, Passive("ANGLESPECIAL"));
    EXPECT_FLOAT_EQ(h->CRITICADAMAGE(), 4.25f);  // + 0.75
}

TEST_F(HeroTest, AngleSpecialAsksEachPassive) {
    csHero* h = ReadyHero();
    EXPECT_FALSE(h->IsAnglespecial(nullptr, nullptr));
    AddPassive(h, Passive("ANGLESPECIAL"));
    AddPassive(h, Passive("ANGLESPECIAL"));
    EXPECT_FALSE(h->IsAnglespecial(nullptr, nullptr));
    auto* shot = eng::GameObject::Create("Shot")->AddComponent<csMissile>();
    csHero* other = MakeHero();
    // Only the second passive knows this shot and target, so a true answer proves that the search
    // does not stop at the first one.
    PassiveAt<csAnglespcieal>(h, 1)->AddMissile(shot, h);
    EXPECT_FALSE(h->IsAnglespecial(shot, other));
    EXPECT_TRUE(h->IsAnglespecial(shot, h));
    // A true answer uses up the entry, so the call changes state and the order of these checks
    // matters.
    EXPECT_FALSE(h->IsAnglespecial(shot, h));  // once
}

TEST_F(HeroTest, EnemiesAimAtTheCopyThenTheDecoyThenTheHero) {
    csHero* h = ReadyHero();
    // With no copy and no decoy the hero itself is the target.
    EXPECT_EQ(h->GETTARGETHERO(), h);
    csHero* decoy = MakeHero();
    manager->m_Decoyhero = decoy;
    EXPECT_EQ(h->GETTARGETHERO(), decoy);
    csHero* copy = MakeHero();
    auto* slot = h->gameObject()->AddComponent<csActiveskill>();
    slot->m_lpCopyhero = copy;
    // Slot 3 while the others are empty: the search covers all the slots, and a copy found there
    // goes before the manager's decoy.
    h->m_arrActiveskill[3] = slot;
    EXPECT_EQ(h->GETTARGETHERO(), copy);
}

}  // namespace
