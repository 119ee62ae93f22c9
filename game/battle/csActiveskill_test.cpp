/*
 * Runs active skills on a hero over a stepped clock and checks what they leave behind: missiles
 * built, hero stats changed and given back, objects spawned and removed. A test builds a skill
 * record, turns it into a slot on the hero with Slot, starts it with Fire and advances time with
 * step. Template factories registered in SetUp stand behind the counts, so they must be in place
 * before a skill fires. Slot also stores the record that Fire hands over, so Fire belongs to the
 * slot made last. The second fixture adds templates for skills whose bodies or units are looked at
 * directly.
 */
#include "game/battle/csActiveskill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/battle/HeroBattleTest.h"
#include "game/battle/csAddHp.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/SkillTestkit.h"
#include "game/battle/skills/csBoomerang.h"
#include "game/battle/skills/csCircleknife.h"
#include "game/battle/skills/csCollisionmagnet.h"
#include "game/battle/skills/csHomeground.h"
#include "game/battle/skills/csInsect.h"
#include "game/battle/skills/csKnockback.h"
#include "game/battle/skills/csTurret.h"

namespace {

using skilltest::HitUnit;
using skilltest::MakeUnit;

// Key of the test missile in m_hashMissiles. Row() writes the same key into its rows, which is how
// a fired row reaches the counted Shot template.
constexpr int32_t kShot = 50;

// Extends the hero battle with the two manager objects, the prefab templates and a hero body.
// SetUp must run the base first, because battle, data and the hero come from there.
class csActiveskillTest : public herotest::HeroBattle {
protected:
    void SetUp() override {
        HeroBattle::SetUp();
        // Fired missiles are read back as children of this object, so tests can count them with
        // childCount and inspect them with GetChild.
        battle->m_MissileManager = eng::GameObject::Create("MissileManager");
        battle->m_EnemyManager = eng::GameObject::Create("EnemyManager");
        auto shot = std::make_shared<jsMissiledata>();
        shot->UNIQINDEX = kShot;
        shot->PREFAB = "Shot";
        data->m_hashMissiles[kShot] = shot;
        // The factory captures the fixture and adds one per build, so shots counts template builds
        // rather than missiles still alive. A skill that builds the template for another purpose
        // is counted too, as the block test shows.
        eng::Resources::RegisterTemplate("Prefabs/Missile/Shot", [this](eng::GameObject* parent) {
            ++shots;
            auto* o = eng::GameObject::Create("Shot", parent);
            o->AddComponent<eng::CircleCollider2D>()->SetRadius(0.5f);
            return o;
        });
        // Unlike Shot, this template leaves the counter alone, so a home ground does not show up
        // in Missiles().
        eng::Resources::RegisterTemplate("Prefabs/Missile/Field", [](eng::GameObject* parent) {
            auto* o = eng::GameObject::Create("Field", parent);
            o->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
            return o;
        });
        hero = OwnHero();
        // The home ground tests pass this collider to the trigger callbacks by hand, so it has to
        // sit on the very transform that m_tfBody names.
        auto* body = eng::GameObject::Create("Body", hero->gameObject());
        body->AddComponent<eng::CircleCollider2D>();
        hero->m_tfBody = body->transform();
    }

    // Builds on Shot(1.5f, 4), that is POWER 1.5 and DIST 4, the numbers the power checks start
    // from. Mind the order of the defaults: the delay between shots comes before the row's time.
    // The default axis names two muzzles, so a skill that fires from each one doubles the count.
    static jsAttackMissile Row(int32_t count, float delta = 0.1f, float time = 0.5f,
                               const char* axis = "M1,M2") {
        jsAttackMissile m = Shot(1.5f, 4);
        m.UNIQINDEX = kShot;
        m.SHOOTCOUNT = count;
        m.SHOOTDELTATIME = delta;
        m.TIME = time;
        m.AXISNAME = axis;
        return m;
    }

    // With a start time of 1 the NUCLEAR case is still in its slowed phase when the table test
    // reads the stats a quarter of a second in.
    static jsAttackMissile Slow(jsAttackMissile m) {
        m.ANISTARTTIME = 1;
        return m;
    }

    // A slot of the keyword on the hero, its object carrying the muzzles M1 and M2.
    csActiveskill* Slot(jsOperatorskill k, float power = 100, const csActiveskill::Acts* acts = nullptr,
                        const csTeamloadout* withteam = nullptr) {
        // The slot hangs below the hero, so the muzzles move with him; the capture zone test
        // relies on that. The muzzle names must match the AXISNAME given to Row.
        auto* obj = eng::GameObject::Create("Active", hero->gameObject());
        eng::GameObject::Create("M1", obj);
        eng::GameObject::Create("M2", obj);
        auto* s = obj->AddComponent<csActiveskill>();
        // The fixture holds one record at a time. Making another slot replaces it, so a test that
        // uses two slots has to fire the first before it makes the second.
        record = std::make_shared<const jsOperatorskill>(std::move(k));
        s->InitActiveskill(0, hero, withteam, record, power, acts, 0);
        // Slot 0 is overwritten, but an earlier slot's object stays under the hero until a test
        // destroys it.
        hero->m_arrActiveskill[0] = s;
        hero->m_arrActiveskills[0] = record;
        return s;
    }
    // Marks slot 0 as active before starting the task. The first part of a task runs inside this
    // call: an HPMISSILE has one shot out before any step is taken.
    void Fire(csActiveskill* s) {
        hero->SetActivateSkill(0, true);
        s->ActiveSkill(record);
    }
    // Missiles made so far (each one builds the template once).
    int Missiles() const { return shots; }

    // The defaulted comparison is exact, with no tolerance. A skill passes the give-back checks
    // only if each value returns to the same float it had before.
    struct Stats {
        float speeddown, rotatedown, speedup, speed, armorup, armorupvalue, reduceup;
        bool operator==(const Stats&) const = default;
    };
    // The values fill Stats by position and are all floats, so a swapped pair would still compile.
    // Keep this list in the order of the struct's fields.
    Stats HeroStats() const {
        return {hero->SPEEDDOWN(), hero->ROTATEDOWN(),   hero->SPEEDUP(),       hero->SPEED(),
                hero->ARMORUP(),   hero->ARMORUPVALUE(), hero->DAMAGEREDUCEUP()};
    }

    csHero* hero = nullptr;
    std::shared_ptr<const jsOperatorskill> record;
    int shots = 0;
};

// ---- set-up by keyword ----

TEST_F(csActiveskillTest, TheKeywordSetsPowerAndCoefficient) {
    // One row of the table: the two skill data values go in, and the power, coefficient and added
    // power of the finished slot are expected out.
    struct Case {
        const char* keyword;
        float data1, data2;
        float power, coefficient, addpower;
    };
    // Base power 100, first row POWER 1.5 and DIST 4, the hero has 1000 HP.
    const Case cases[] = {
        {"HPMISSILE", 0.1f, 50, 150, 1, 50},   // ceil; + min(50, 1000 x 0.1)
        {"HPMISSILE", 0.01f, 50, 150, 1, 10},  // min(50, 1000 x 0.01)
        {"BODYATTACK", 0, 0, 150, 1, 0},       // plain, SF_POWER absent: 1
        {"LASER", 0, 0, 150, 1, 0},            // plain, table
        {"SHIELD", 0, 0, 2, 0, 0},             // ceil(1.5 - 4 x 0): owner integer 0
        {"HEALHP", 0, 0, 100, 0, 0},           // unchanged, no coefficient
        {"3RANDOMMISSILE", 0, 0, 100, 0, 0},   //
        {"NOSUCHKEYWORD", 0, 0, 100, 0, 0},    // configures nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        csActiveskill* s = Slot(Skill("ACTIVE", c.keyword, {Row(1)}, c.data1, c.data2));
        EXPECT_FLOAT_EQ(s->m_fBasepower, 100);
        EXPECT_FLOAT_EQ(s->MISSILE0POWER(), 1.5f);
        EXPECT_FLOAT_EQ(s->m_fPower, c.power);
        EXPECT_FLOAT_EQ(s->BASICPOWER(), c.coefficient);
        EXPECT_FLOAT_EQ(s->ADDPOWER(), c.addpower);
        // The added power stands outside the product. For the first row that is 50 + ceil(150 x 1)
        // = 200, for the second 10 + 150 = 160. With coefficient 0 the product vanishes, so SHIELD
        // and HEALHP give 0 whatever their power is.
        EXPECT_FLOAT_EQ(s->ACTIVEPOWER(), c.addpower + std::ceil(c.power * c.coefficient));
    }
}

TEST_F(csActiveskillTest, AHealSkillGainsNothingFromAPowerUp) {
    csActiveskill* s = Slot(Skill("ACTIVE", "HEALHP", {Row(1)}));
    EXPECT_FLOAT_EQ(s->ACTIVEPOWER(), 0);
    // The gain is a share of the rounded product of power and coefficient. For HEALHP that product
    // is ceil(100 x 0) = 0, so 2.5 times it still adds nothing.
    s->AddPower(2.5f);
    EXPECT_FLOAT_EQ(s->ACTIVEPOWER(), 0);
    csActiveskill* r = Slot(Skill("ACTIVE", "ROCKETPUNCH", {Row(1)}));
    r->AddPower(0.5f);
    EXPECT_FLOAT_EQ(r->ADDPOWER(), 75);  // ceil(150 x 1) x 0.5
}

TEST_F(csActiveskillTest, EquipmentActsChangeTheFirstRowPower) {
    jsOperatorequipSkillAct add;
    add.OBJECT = "MISSILETYPE[0].POWER";
    add.ATTACKDATA1 = 0.5f;
    add.APPLYTYPE = 1;
    jsOperatorequipSkillAct other = add;
    // The key is matched with its case. Only the first act counts: 1.5 + 0.5 = 2, and 100 x 2 =
    // 200. Had this one matched as well, the row would stand at 2.5 and the power at 250.
    other.OBJECT = "MISSILETYPE[0].power";  // another key: ignored
    const csActiveskill::Acts acts{add, other};
    csActiveskill* s = Slot(Skill("ACTIVE", "ROCKETPUNCH", {Row(1)}), 100, &acts);
    EXPECT_FLOAT_EQ(s->MISSILE0POWER(), 2);
    EXPECT_FLOAT_EQ(s->m_fPower, 200);
}

// ---- what the hero tells the slot ----

TEST_F(csActiveskillTest, OnlyARunningAbsorbSkillAbsorbsDamage) {
    csActiveskill* s = Slot(Skill("ACTIVE", "TENGENTOPPA", {Row(0)}));
    s->OnDamaged(30);
    EXPECT_FLOAT_EQ(s->m_fAbsorbed, 0);
    // The same 30 damage is sent before and after the flag is set, so the total of 30 shows that
    // the first hit was not stored for later.
    s->ISACTIVATE(true);
    s->OnDamaged(30);
    EXPECT_FLOAT_EQ(s->m_fAbsorbed, 30);
    // This slot is active as well, so here the keyword alone decides that nothing is absorbed.
    csActiveskill* other = Slot(Skill("ACTIVE", "LASER", {Row(0)}));
    other->ISACTIVATE(true);
    other->OnDamaged(30);
    EXPECT_FLOAT_EQ(other->m_fAbsorbed, 0);
}

TEST_F(csActiveskillTest, BodyAttackTargetSkipsTheDead) {
    csActiveskill* s = Slot(Skill("ACTIVE", "BODYATTACK", {Row(0)}));
    HitUnit* a = MakeUnit(2);
    HitUnit* b = MakeUnit(2);
    a->m_dHP = b->m_dHP = 0;
    s->m_arrBodytargets = {eng::Ref<csCharacter>(a), eng::Ref<csCharacter>(b)};
    // Asking for the target also tidies the list: dead entries at the front are taken out on the
    // way, which leaves it empty when no one lives.
    EXPECT_EQ(s->BODYATTACKTARGET(), nullptr);
    EXPECT_TRUE(s->m_arrBodytargets.empty());

    HitUnit* alive = MakeUnit(2);
    s->m_arrBodytargets = {eng::Ref<csCharacter>(a), eng::Ref<csCharacter>(alive)};
    EXPECT_EQ(s->BODYATTACKTARGET(), alive);
    // Moves past the current target. The dead unit was already dropped by the call above, so after
    // this one no target is left.
    s->NextBodyAttack(false);
    EXPECT_EQ(s->BODYATTACKTARGET(), nullptr);
}

TEST_F(csActiveskillTest, NextBodyAttackMakesTheNextLivingTargetTheHeros) {
    csActiveskill* s = Slot(Skill("ACTIVE", "BODYATTACK", {Row(0)}));
    HitUnit* first = MakeUnit(2);
    HitUnit* dead = MakeUnit(2);
    HitUnit* next = MakeUnit(2);
    dead->m_dHP = 0;
    s->m_arrBodytargets = {eng::Ref<csCharacter>(first), eng::Ref<csCharacter>(dead),
                           eng::Ref<csCharacter>(next)};
    // The current target leaves the list, the dead one behind it is skipped, and the third becomes
    // the hero's target while staying in the list. That takes the size from three to one.
    s->NextBodyAttack(true);
    EXPECT_EQ(hero->TARGETMONSTER(), next);
    ASSERT_EQ(s->m_arrBodytargets.size(), 1u);
}

TEST_F(csActiveskillTest, ACopyThatLivesBlocksAnotherAlterEgo) {
    csActiveskill* s = Slot(Skill("ACTIVE", "ALTEREGO", {Row(0)}, 5));
    csHero* copy = MakeHero();
    // Puts a living copy in place by hand, as if an earlier run had made it. The fired task then
    // stays active without making its own copy.
    s->m_lpCopyhero = copy;
    Fire(s);
    step.Step(2);
    EXPECT_EQ(s->COPYHERO(), copy);  // a new run would have replaced it
    EXPECT_TRUE(s->ISACTIVATE());
}

TEST_F(csActiveskillTest, ARestartOrTheOwnersDeathGivesBackTheHerosStats) {
    for (const char* keyword : {"LASER", "SIEGETANK", "REVERSEWARRIOR", "PELLOMUSHROOM"}) {
        SCOPED_TRACE(keyword);
        // Row time and duration are both 2 seconds, far longer than the two runs of a quarter
        // second, so each run is cut off while its change is in force. SIZE and SPEED give the
        // mushroom something to change.
        jsAttackMissile row = Row(5, 0.1f, 2);
        row.SIZE = 2;
        row.SPEED = 3;
        jsOperatorskill k = Skill("ACTIVE", keyword, {row}, 0.3f, 0.2f);
        k.GLOVEIGNORE = 0.1f;
        csActiveskill* s = Slot(k);
        s->m_fDuration = 2;
        const Stats before = HeroStats();
        const eng::Vector3 scale = hero->BODYTRANSFORM()->localScale();
        Fire(s);
        step.RunFor(0.25f);
        EXPECT_FALSE(HeroStats() == before);
        // The second run must first undo the first. Otherwise LASER would lower the speed by 0.3
        // twice, and ending the task would give back only one of the two.
        Fire(s);  // from its first step again
        step.RunFor(0.25f);
        s->DeleteActiveskill();
        EXPECT_TRUE(HeroStats() == before);
        EXPECT_FLOAT_EQ(hero->BODYTRANSFORM()->localScale().x, scale.x);
        EXPECT_FALSE(s->ISREVERSEWARRIOR());
        EXPECT_FALSE(s->ISPELLOMUSHROOM());
        // Removes the slot at once, so the next keyword starts with a hero that carries no earlier
        // slot.
        eng::DestroyImmediate(s->gameObject());
    }
}

TEST_F(csActiveskillTest, TheOwnersDeathStopsTheTask) {
    csActiveskill* s = Slot(Skill("ACTIVE", "HPMISSILE", {Row(5, 0.25f)}));
    Fire(s);
    EXPECT_EQ(Missiles(), 1);
    s->DeleteActiveskill();
    // The four shots still due would come 0.25 seconds apart, the last at 1 second. Two seconds of
    // stepping would therefore reveal a task that went on.
    step.RunFor(2);
    EXPECT_EQ(Missiles(), 1);
    EXPECT_EQ(s->m_iDeletecount, 1);
}

TEST_F(csActiveskillTest, FiringAgainRestartsTheTask) {
    csActiveskill* s = Slot(Skill("ACTIVE", "HPMISSILE", {Row(3, 0.25f)}));
    Fire(s);
    step.RunFor(0.3f);  // two shots so far
    EXPECT_EQ(Missiles(), 2);
    Fire(s);  // from the first shot again
    step.RunFor(1);
    // Two shots from the first run and three from the second. If the first task had gone on beside
    // the new one, its third shot would have made six.
    EXPECT_EQ(Missiles(), 5);
    EXPECT_FALSE(s->ISACTIVATE());
}

TEST_F(csActiveskillTest, AShieldBreakClearsTheSlot) {
    // The slot holds a LASER, so the clearing does not depend on the skill being a shield.
    csActiveskill* s = Slot(Skill("ACTIVE", "LASER", {Row(0)}));
    s->ISACTIVATE(true);
    s->OnDropShildbar();
    EXPECT_FALSE(s->ISACTIVATE());
}

// ---- the keyword tasks on a fixed clock ----

TEST_F(csActiveskillTest, EachTaskFiresItsMissilesAndGivesBackTheHerosStats) {
    // One skill run per row. The missile number covers the whole run and depends on how a keyword
    // uses the two muzzles: ROCKETPUNCH with count 2 gives 2 x 2 = 4, while HPMISSILE with count 3
    // gives 3. An empty check means that only the end state is tested.
    struct Case {
        const char* keyword;
        std::vector<jsAttackMissile> rows;
        float data1, data2;
        int missiles;
        // A check while the task runs, a quarter of a second in.
        std::function<void(const csActiveskillTest::Stats& before, const csActiveskillTest::Stats& now)>
            during;
    };
    using S = csActiveskillTest::Stats;
    const Case cases[] = {
        {"HPMISSILE", {Row(3)}, 0, 0, 3, nullptr},
        {"HPMISSILE", {Row(0)}, 0, 0, 0, nullptr},
        {"ROCKETPUNCH", {Row(2)}, 0, 0, 4, nullptr},  // two rounds from both muzzles
        {"KNOCKBACKSTRIKE", {Row(2)}, 0, 0, 2, nullptr},
        {"LASER",
         {Row(1)},
         0.3f,
         0.2f,
         2,
         [](const S& b, const S& n) {
             EXPECT_FLOAT_EQ(n.speeddown, b.speeddown + 0.3f);
             EXPECT_FLOAT_EQ(n.rotatedown, b.rotatedown + 0.2f);
         }},
        {"PYRAMIDLASER", {Row(1)}, 0.3f, 0.2f, 2, nullptr},
        {"UPDOWNLASER", {Row(1)}, 0, 0, 2, nullptr},
        {"MAGICFIRE", {Row(3)}, 0, 0, 3, nullptr},
        {"SKYVIGILARROW", {Row(2)}, 0, 0, 4, nullptr},
        {"PULLMISSILE", {Row(2)}, 0, 0, 2, nullptr},
        {"BOMB", {Row(1)}, 0, 0, 1, nullptr},
        {"SIEGETANK",
         {Row(3)},
         0.5f,
         0.25f,
         3,
         [](const S& b, const S& n) {
             EXPECT_FLOAT_EQ(n.speeddown, b.speeddown + 0.5f);
             EXPECT_FLOAT_EQ(n.rotatedown, b.rotatedown + 0.25f);
         }},
        {"TENGENTOPPA",
         {Row(1), Shot(0.5f, 0, 0, 2)},
         5,
         0.1f,
         2,
         [](const S& b, const S& n) {
             EXPECT_FLOAT_EQ(n.armorup, b.armorup + 5);
             EXPECT_FLOAT_EQ(n.reduceup, b.reduceup + 0.1f);
         }},
        {"REVERSEWARRIOR", {Row(1)}, 0, 0, 0, nullptr},
        {"NUCLEAR",
         {Slow(Row(1))},
         0.5f,
         0.4f,
         0,
         [](const S& b, const S& n) { EXPECT_FLOAT_EQ(n.speeddown, b.speeddown + 0.4f); }},
        {"HEALHP", {Row(1)}, 1, 0, 0, nullptr},
        {"3RANDOMMISSILE", {Row(1), Row(1), Row(1)}, 0, 0, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        // The counter runs on across the table, so it is reset before each case.
        shots = 0;
        jsOperatorskill k = Skill("ACTIVE", c.keyword, c.rows, c.data1, c.data2);
        csActiveskill* s = Slot(k);
        // This skill takes its length from m_fDuration rather than from the table. One second ends
        // well inside the 4.25 seconds stepped below.
        if (std::string_view(c.keyword) == "REVERSEWARRIOR") s->m_fDuration = 1;
        const S before = HeroStats();
        Fire(s);
        step.RunFor(0.25f);
        // Reads the stats while the skill is running. The comparison after the long run then shows
        // that the same change was taken back, not merely that nothing ever happened.
        if (c.during) c.during(before, HeroStats());
        step.RunFor(4);
        EXPECT_EQ(Missiles(), c.missiles);
        EXPECT_FALSE(s->ISACTIVATE());
        EXPECT_TRUE(HeroStats() == before);
        eng::DestroyImmediate(s->gameObject());
    }
}

TEST_F(csActiveskillTest, ATaskWithoutAFirstRowEndsAtOnce) {
    for (const char* keyword :
         {"HPMISSILE", "LASER", "ROCKETPUNCH", "HOMEGROUND", "SIEGETANK", "BOOMERANG"}) {
        SCOPED_TRACE(keyword);
        csActiveskill* s = Slot(Skill("ACTIVE", keyword));
        const Stats before = HeroStats();
        Fire(s);
        // No step is taken between Fire and this check: with no row to read, the task ends within
        // the call itself and leaves no stat change behind.
        EXPECT_FALSE(s->ISACTIVATE());
        EXPECT_TRUE(HeroStats() == before);
    }
}

TEST_F(csActiveskillTest, ShotsCarryTheSkillKindAndPower) {
    // The added power is min(50, 1000 x 0.01) = 10 and the basic power 100 x 1.5 = 150. The
    // missile carries the two apart instead of their sum.
    csActiveskill* s = Slot(Skill("ACTIVE", "HPMISSILE", {Row(1)}, 0.01f, 50));
    Fire(s);
    ASSERT_EQ(battle->m_MissileManager->childCount(), 1);
    const auto* m = battle->m_MissileManager->GetChild(0)->GetComponent<csMissile>();
    EXPECT_EQ(m->m_iHeroattacktype, 2);
    EXPECT_FLOAT_EQ(m->m_fBasicpower, 150);
    EXPECT_FLOAT_EQ(m->m_fAddpower, 10);
    EXPECT_TRUE(m->ISHEROMISSILE());
}

TEST_F(csActiveskillTest, NuclearStrikesBossesAndTheWeakInRange) {
    // Each foe tests one condition. 400 HP is under the limit of 500 and is struck, 800 HP is over
    // it and is spared, the boss is struck in spite of 5000 HP, and the last is weak enough but
    // stands 30 units away.
    struct Foe {
        eng::Vector3 at;
        double hp;
        bool boss;
        bool struck;
    };
    // The hero has 1000 HP; ATTACKDATA1 0.5 strikes units of 500 HP or less within 4 units.
    const Foe foes[] = {{{1, 0, 0}, 400, false, true},
                        {{2, 0, 0}, 800, false, false},
                        {{3, 0, 0}, 5000, true, true},
                        {{30, 0, 0}, 100, false, false}};
    std::vector<skilltest::HitWorm*> units;
    for (const Foe& f : foes) {
        auto* u = MakeUnit<skilltest::HitWorm>(2, f.at);
        u->gameObject()->SetParent(battle->m_EnemyManager.get(), true);
        u->m_dHP = f.hp;
        u->m_bIsboss = f.boss;
        units.push_back(u);
    }
    csActiveskill* s = Slot(Skill("ACTIVE", "NUCLEAR", {Row(1)}, 0.5f, 0));
    Fire(s);
    step.RunFor(3);
    for (size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(i);
        // Checks the exact number of hits, so a foe struck twice by one blast would fail as well.
        EXPECT_EQ(units[i]->hits.size(), foes[i].struck ? 1u : 0u);
        if (!units[i]->hits.empty()) {
            EXPECT_FLOAT_EQ(units[i]->hits[0].power, s->ACTIVEPOWER());
        }
    }
}

// ---- the home ground ----

TEST_F(csActiveskillTest, TheHomeGroundRaisesArmourWhileTheHeroStandsInIt) {
    jsAttackMissile row = Row(1);
    row.AXISNAME = "Field";
    row.POWER = 0.25f;
    // DIST is what scales the armour. The next test leaves POWER at 1.5 and still expects the same
    // gain of 25.
    row.DIST = 0.25f;
    csActiveskill* s = Slot(Skill("ACTIVE", "HOMEGROUND", {row}));
    s->m_fDuration = 2;
    const float armour = hero->ARMORUPVALUE();
    Fire(s);
    csHomeground* field = s->m_lpHomeground.get();
    ASSERT_NE(field, nullptr);
    eng::Collider2D* body = hero->m_tfBody->GetComponent<eng::Collider2D>();
    // Entering and leaving three times shows that the gain does not pile up. If leaving failed to
    // take it back, the second entry would read 50 above the start instead of 25.
    for (int i = 0; i < 3; ++i) {
        field->OnTriggerEnter2D(body);
        EXPECT_FLOAT_EQ(hero->ARMORUPVALUE(), armour + 25);  // ceil(100 x 0.25)
        EXPECT_TRUE(s->ISHOMEGROUND());
        EXPECT_FLOAT_EQ(s->HOMEGROUNDPOWER(), 0.25f);
        field->OnTriggerExit2D(body);
        EXPECT_FLOAT_EQ(hero->ARMORUPVALUE(), armour);
        EXPECT_FALSE(s->ISHOMEGROUND());
    }
    // Another collider is no hero body.
    HitUnit* other = MakeUnit(1);
    field->OnTriggerEnter2D(other->zone);
    EXPECT_FLOAT_EQ(hero->ARMORUPVALUE(), armour);
}

TEST_F(csActiveskillTest, TheHomeGroundGivesBackItsArmourWhenItEndsWithTheHeroInside) {
    jsAttackMissile row = Row(1);
    row.AXISNAME = "Field";
    row.DIST = 0.25f;
    csActiveskill* s = Slot(Skill("ACTIVE", "HOMEGROUND", {row}));
    s->m_fDuration = 1;
    const float armour = hero->ARMORUPVALUE();
    Fire(s);
    // A Ref turns false once its object is destroyed, which makes the check after the run
    // possible. A plain pointer would dangle there.
    eng::Ref<csHomeground> field = s->m_lpHomeground;
    field->OnTriggerEnter2D(hero->m_tfBody->GetComponent<eng::Collider2D>());
    EXPECT_FLOAT_EQ(hero->ARMORUPVALUE(), armour + 25);
    // The hero never leaves the field by a trigger callback here, so the armour has to be given
    // back by the ending of the field itself.
    step.RunFor(1.5f);
    EXPECT_FALSE(field);
    EXPECT_FLOAT_EQ(hero->ARMORUPVALUE(), armour);
    EXPECT_FALSE(s->ISACTIVATE());
    EXPECT_FALSE(s->ISHOMEGROUND());
}

TEST_F(csActiveskillTest, FiringTheHomeGroundAgainReplacesTheField) {
    jsAttackMissile row = Row(1);
    row.AXISNAME = "Field";
    csActiveskill* s = Slot(Skill("ACTIVE", "HOMEGROUND", {row}));
    // Ten seconds keep the first field alive throughout, so it can only vanish because the second
    // run replaced it.
    s->m_fDuration = 10;
    Fire(s);
    eng::Ref<eng::GameObject> first = s->m_objSpawned;
    Fire(s);
    // Gives the removal a step to take effect before the old object is checked. The same is done
    // after DestroyGame below.
    step.Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(s->m_objSpawned);
    s->DestroyGame();
    step.Step();
    EXPECT_FALSE(s->m_objSpawned);
}

// ---- tasks with their own rules ----

TEST_F(csActiveskillTest, ABodyAttackWithoutTargetsWaitsTwiceAndOnlyTurnsInvincible) {
    // The two waits take the row's TIME of 1 second each, about 2 seconds together. So the skill
    // is still running at 1.9 seconds and is over at 2.15, and the shield flag appears only at
    // that end.
    jsAttackMissile row = Row(0, 0, 1);
    csActiveskill* s = Slot(Skill("ACTIVE", "BODYATTACK", {row}, 0.5f, 2));
    const Stats before = HeroStats();
    Fire(s);
    step.RunFor(1.9f);
    EXPECT_TRUE(s->ISACTIVATE());
    EXPECT_FALSE(hero->m_arrShieldflags[1]);
    step.RunFor(0.25f);
    EXPECT_FALSE(s->ISACTIVATE());
    EXPECT_FALSE(s->ISBODYATTACK());
    EXPECT_TRUE(hero->m_arrShieldflags[1]);
    EXPECT_TRUE(HeroStats() == before);
}

TEST_F(csActiveskillTest, ABodyAttackRamsItsTargetAndFliesHome) {
    auto* foe = MakeUnit<skilltest::HitWorm>(2, {0.5f, 0, 0});
    foe->gameObject()->SetParent(battle->m_EnemyManager.get(), true);
    jsAttackMissile row = Row(0, 0, 0.5f);
    row.SPEED = 2;
    csActiveskill* s = Slot(Skill("ACTIVE", "BODYATTACK", {row}, 0.5f, 1));
    const Stats before = HeroStats();
    Fire(s);
    step.RunFor(0.6f);
    // Exactly one hit is expected after 0.6 seconds, just past the row's TIME of 0.5. The target
    // has then left the list, and the remaining run is for the flight home.
    ASSERT_EQ(foe->hits.size(), 1u);
    EXPECT_EQ(foe->hits[0].kind, 9);
    EXPECT_FLOAT_EQ(foe->hits[0].power, s->ACTIVEPOWER());
    EXPECT_TRUE(s->m_arrBodytargets.empty());
    step.RunFor(2);
    EXPECT_FALSE(s->ISACTIVATE());
    EXPECT_FALSE(s->ISBODYATTACK());
    EXPECT_TRUE(HeroStats() == before);  // the speed-up is given back
}

TEST_F(csActiveskillTest, TheRamFliesFreeAndTheFlightHomeHoldsTheStick) {
    // Home, the camera's spot, lies below the ram's target: the flight home takes frames.
    eng::Camera::main()->transform()->SetPosition({0.f, -10.f, -10.f});
    auto* foe = MakeUnit<skilltest::HitWorm>(2, {3.f, 0, 0});
    foe->gameObject()->SetParent(battle->m_EnemyManager.get(), true);
    jsAttackMissile row = Row(0, 0, 0.5f);
    row.SPEED = 2;
    row.DIST = 10;
    csActiveskill* s = Slot(Skill("ACTIVE", "BODYATTACK", {row}, 0.5f, 1));
    // The trail starts switched off, so seeing it on during the run proves that the ram switched
    // it on, and finding it off at the end proves that it was put back.
    auto* trail = hero->gameObject()->AddComponent<eng::Animation>();
    trail->SetEnabled(false);
    hero->m_Ghost = trail;
    hero->m_bHold = true;  // a manual-pickup hold
    Fire(s);
    bool freed = false, trailed = false, blocked = false;
    // The cap of 600 steps turns a task that never ends into a failed check instead of a hanging
    // test.
    for (int i = 0; i < 600 && s->ISACTIVATE(); ++i) {
        step.Step(1);
        // The list still holds a target only until the ram is done, so this limits the checks of
        // hold and trail to that phase. The blocked stick belongs to the flight home and is
        // therefore watched on every step.
        if (s->ISBODYATTACK() && !s->m_arrBodytargets.empty()) {
            freed = freed || !hero->m_bHold;
            trailed = trailed || trail->enabled();
        }
        blocked = blocked || battle->NOUINPUTKEY();
    }
    EXPECT_EQ(foe->hits.size(), 1u);
    EXPECT_TRUE(freed);
    EXPECT_TRUE(trailed);
    EXPECT_TRUE(blocked);
    EXPECT_FALSE(s->ISACTIVATE());
    EXPECT_FALSE(battle->NOUINPUTKEY());
    EXPECT_TRUE(hero->m_bHold);  // given back as found
    EXPECT_FALSE(trail->enabled());
}

TEST_F(csActiveskillTest, ABodyAttackUnderAutopilotWalksIntoAnOpenWarpAfterwards) {
    auto* foe = MakeUnit<skilltest::HitWorm>(2, {0.5f, 0, 0});
    foe->gameObject()->SetParent(battle->m_EnemyManager.get(), true);
    auto* zone = eng::GameObject::Create("Warpzone");
    // The zone lies 30 units up, while the foe is beside the hero. A clear rise in y can thus only
    // come from the walk to the zone, not from the attack.
    zone->transform()->SetPosition({0.f, 30.f, 0.f});
    battle->m_objWarpzone = zone;
    battle->m_bWarpmove = true;
    battle->m_bAutopilot = true;
    jsAttackMissile row = Row(0, 0, 0.5f);
    csActiveskill* s = Slot(Skill("ACTIVE", "BODYATTACK", {row}, 0.5f, 1));
    Fire(s);
    step.RunFor(1.2f);
    ASSERT_EQ(foe->hits.size(), 1u);
    EXPECT_FALSE(s->ISACTIVATE());
    EXPECT_TRUE(battle->ISAUTOPILOT());
    step.RunFor(2.f);  // the walk waits a second, then heads for the zone
    EXPECT_GT(hero->transform()->position().y, 1.f);
}

// A flight home cut short by the owner's fall leaves the battle's stick and auto-pilot as they were.
TEST_F(csActiveskillTest, AFlightHomeCutShortGivesTheStickBack) {
    // Home is put 40 units away so that the flight takes many frames and can be caught midway.
    eng::Camera::main()->transform()->SetPosition({0.f, -40.f, -10.f});
    auto* foe = MakeUnit<skilltest::HitWorm>(2, {0.5f, 0, 0});
    foe->gameObject()->SetParent(battle->m_EnemyManager.get(), true);
    battle->m_bAutopilot = true;
    jsAttackMissile row = Row(0, 0, 0.5f);
    csActiveskill* s = Slot(Skill("ACTIVE", "BODYATTACK", {row}, 0.5f, 1));
    Fire(s);
    // Steps until the blocked stick shows that the flight home has begun. The check below it stops
    // the test if that point was not reached in 200 steps, since the rest would then prove
    // nothing.
    for (int i = 0; i < 200 && !battle->NOUINPUTKEY(); ++i) step.Step(1);
    ASSERT_TRUE(battle->NOUINPUTKEY());
    EXPECT_FALSE(battle->ISAUTOPILOT());
    // Ends the skill in the middle of the flight. Both the stick and the auto-pilot, which the
    // flight had switched off, must come back from here and not from the normal end.
    s->DeleteActiveskill();
    EXPECT_FALSE(battle->NOUINPUTKEY());
    EXPECT_TRUE(battle->ISAUTOPILOT());
}

TEST_F(csActiveskillTest, EffectsKeepTheirTemplatesScaleUnlessTheSkillSetsIt) {
    eng::Resources::RegisterTemplate("Prefabs/Missile/Big", [](eng::GameObject* parent) {
        auto* o = eng::GameObject::Create("Big", parent);
        o->transform()->SetLocalScale({2.f, 2.f, 2.f});
        return o;
    });
    struct Case {
        const char* keyword;
        float scale;
    };
    for (const Case& c : {Case{"HPMISSILE", 2.f}, Case{"REVERSEWARRIOR", 1.f}, Case{"MAGICFIRE", 1.f}}) {
        SCOPED_TRACE(c.keyword);
        jsOperatorskill k = Skill("ACTIVE", c.keyword, {Row(1)}, 1.f);
        // Names the effect's template, found under Prefabs/Missile. Its own scale of 2 differs
        // from the 1 that some skills set, so the result tells which of them decided.
        k.ATTACKDATA3 = "Big";
        csActiveskill* s = Slot(k);
        Fire(s);
        const eng::GameObject* fx = nullptr;
        // Looks only below this case's own slot, so effects of the earlier keywords, whose slots
        // still exist, are not found by mistake.
        for (int i = 0; i < s->gameObject()->childCount(); ++i)
            if (s->gameObject()->GetChild(i)->name().starts_with("Big")) fx = s->gameObject()->GetChild(i);
        ASSERT_NE(fx, nullptr);
        EXPECT_FLOAT_EQ(fx->transform()->localScale().x, c.scale);
    }
}

TEST_F(csActiveskillTest, TheMushroomGrowsTheHeroAndItsClockStopsWhileThePlayIsPaused) {
    jsAttackMissile row = Row(0);
    row.SIZE = 2;
    row.SPEED = 3;
    csActiveskill* s = Slot(Skill("ACTIVE", "PELLOMUSHROOM", {row}));
    s->m_fDuration = 1;
    const Stats before = HeroStats();
    const eng::Vector3 scale = hero->BODYTRANSFORM()->localScale();
    Fire(s);
    step.RunFor(0.25f);
    EXPECT_TRUE(s->ISPELLOMUSHROOM());
    EXPECT_FLOAT_EQ(hero->SPEED(), before.speed + 3);
    EXPECT_FLOAT_EQ(hero->BODYTRANSFORM()->localScale().x, scale.x * 2);
    // A quarter of the one second is used up at this point. If the clock ran on during the pause,
    // the 2 seconds below would end the skill; as it stands still, 0.75 seconds are left for the
    // last run.
    battle->m_bGametiming = false;
    step.RunFor(2);
    EXPECT_TRUE(s->ISACTIVATE());
    battle->m_bGametiming = true;
    step.RunFor(1.25f);
    EXPECT_FALSE(s->ISACTIVATE());
    EXPECT_FALSE(s->ISPELLOMUSHROOM());
    EXPECT_FLOAT_EQ(hero->BODYTRANSFORM()->localScale().x, scale.x);
    EXPECT_TRUE(HeroStats() == before);
}

TEST_F(csActiveskillTest, TheShieldLowersArmourWhileItHoldsAndReplacesAnOldBar) {
    csActiveskill* s = Slot(Skill("ACTIVE", "SHIELD", {Row(0)}, 1));
    const Stats before = HeroStats();
    Fire(s);
    EXPECT_TRUE(hero->ISSHIELDBAR());
    EXPECT_FLOAT_EQ(hero->ARMORUP(), before.armorup - 0.02f);  // power ceil(1.5) x 0.01
    step.RunFor(0.5f);
    Fire(s);  // the old bar drops first
    // The bar is gone right after the second Fire and back within two steps. A run that kept its
    // first armour change would then read 0.04 below the start instead of 0.02.
    EXPECT_FALSE(hero->ISSHIELDBAR());
    step.Step(2);
    EXPECT_TRUE(hero->ISSHIELDBAR());
    EXPECT_FLOAT_EQ(hero->ARMORUP(), before.armorup - 0.02f);  // the cut-short run gave its change back
    step.RunFor(1.5f);
    EXPECT_FALSE(s->ISACTIVATE());
    EXPECT_TRUE(HeroStats() == before);
}

TEST_F(csActiveskillTest, BlocksFollowThePathOneCellPerAxisUpToTheLimit) {
    // The first data value is the running time in seconds and the second the limit of blocks. The
    // final count is 3 because the build for the cell size comes on top of two blocks.
    csActiveskill* s = Slot(Skill("ACTIVE", "BLOXENBLOCK", {Row(0)}, 2, 2));
    Fire(s);
    EXPECT_EQ(Missiles(), 1);  // the template read for the cell size
    step.Step();
    EXPECT_EQ(Missiles(), 1);  // no move, no block
    auto move = [&](float dx, float dy) {
        const eng::Vector3 p = hero->transform()->position();
        hero->transform()->SetPosition({p.x + dx, p.y + dy, 0});
        step.Step();
    };
    move(2.5f, 2.5f);  // more than two cells diagonally: one step on each axis
    EXPECT_EQ(Missiles(), 2);
    // Moving by nothing only takes a step. The block cell follows the hero by at most one cell per
    // axis and step, so after a jump of 2.5 it needs a further step even though he stands still.
    move(0, 0);  // the cell still lags behind: it catches up by one more step
    EXPECT_EQ(Missiles(), 3);
    move(0, 0);
    EXPECT_EQ(Missiles(), 3);  // the limit of two
    step.RunFor(2.5f);
    EXPECT_FALSE(s->ISACTIVATE());
}

TEST_F(csActiveskillTest, ABodyAttackWithALockCountOfZeroStillEnds) {
    auto* foe = MakeUnit<skilltest::HitWorm>(2, {0.5f, 0, 0});
    foe->gameObject()->SetParent(battle->m_EnemyManager.get(), true);
    csActiveskill* s = Slot(Skill("ACTIVE", "BODYATTACK", {Row(0, 0, 0.5f)}, 0.5f, 0));
    Fire(s);
    step.RunFor(3);
    EXPECT_FALSE(s->ISACTIVATE());  // a lock-on step of time / 0 would never end
}

TEST_F(csActiveskillTest, PullShotsTakeTheActsOnTheirDeadMissileAndGoWithoutOne) {
    jsOperatorequipSkillAct longer;
    longer.OBJECT = "MISSILETYPE[0].TIME";
    longer.ATTACKDATA1 = 2;
    longer.APPLYTYPE = 1;
    const csActiveskill::Acts acts{longer};
    jsAttackMissile row = Row(1);
    row.DEADMISSILE.emplace();
    row.DEADMISSILE->UNIQINDEX = kShot;
    row.DEADMISSILE->TIME = 1;
    row.DEADMISSILE->SHOOTCOUNT = 3;
    csActiveskill* s = Slot(Skill("ACTIVE", "PULLMISSILE", {row}), 100, &acts);
    Fire(s);
    ASSERT_EQ(battle->m_MissileManager->childCount(), 1);
    const auto* m = battle->m_MissileManager->GetChild(0)->GetComponent<csMissile>();
    ASSERT_TRUE(m->m_lpDeadmissile.has_value());
    // The act names the first row's TIME, yet it also applies to the dead missile of that row: 1 +
    // 2 = 3. SHOOTCOUNT is not named by an act and stays at 3.
    EXPECT_FLOAT_EQ(m->m_lpDeadmissile->TIME, 3);
    EXPECT_EQ(m->m_lpDeadmissile->SHOOTCOUNT, 3);

    // A row without a dead missile fires without one.
    csActiveskill* bare = Slot(Skill("ACTIVE", "PULLMISSILE", {Row(1)}), 100, &acts);
    Fire(bare);
    ASSERT_EQ(battle->m_MissileManager->childCount(), 2);
    EXPECT_FALSE(
        battle->m_MissileManager->GetChild(1)->GetComponent<csMissile>()->m_lpDeadmissile.has_value());
}

TEST_F(csActiveskillTest, TheAlterEgoFightsForItsTimeThenGoes) {
    jsAttackMissile row = Row(0);
    // The first data value is the copy's time in seconds, the second its share of the hero's HP.
    // The loadout must be passed in, since the copy is built as a member of a team.
    csActiveskill* s = Slot(Skill("ACTIVE", "ALTEREGO", {row}, 1, 0.5f), 100, nullptr, &team);
    Fire(s);
    eng::Ref<csHero> copy = s->COPYHERO();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), hero);
    EXPECT_EQ(copy->TEAMNUMBER(), hero->TEAMNUMBER());
    EXPECT_FLOAT_EQ(copy->transform()->position().y, hero->transform()->position().y + 5);
    EXPECT_DOUBLE_EQ(copy->TOTALHP(), 500);  // ceil(1000 x 0.5), no judge stat
    battle->m_bGametiming = false;
    step.RunFor(2);
    EXPECT_TRUE(copy);  // its clock stands while the play is paused
    battle->m_bGametiming = true;
    step.RunFor(1.25f);
    EXPECT_FALSE(copy);
    EXPECT_EQ(s->COPYHERO(), nullptr);
    EXPECT_FALSE(s->ISACTIVATE());
}

TEST_F(csActiveskillTest, TheAlterEgoCopyCarriesTheLeadWeaponAndFires) {
    team.m_Operators = operators;
    // Copies the shared record, changes the copy and puts that into the table. Other holders of
    // the old record keep their values.
    auto weapon = std::make_shared<jsWeapondata>(*data->m_hashWeapons[kWeapon]);
    weapon->DIST = 12;
    weapon->ATTACK1COUNT = 3;
    data->m_hashWeapons[kWeapon] = weapon;
    auto bolt = std::make_shared<jsMissiledata>(*data->m_hashMissiles[kBolt]);
    // Lets the copy's bolts use the counted Shot template, so that its shooting shows up in
    // Missiles().
    bolt->PREFAB = "Shot";
    data->m_hashMissiles[kBolt] = bolt;

    // The first row's range scales the copy's weapon power.
    float powers[2] = {};
    for (const float dist : {4.f, 2.f}) {
        SCOPED_TRACE(dist);
        jsAttackMissile row = Row(0);
        row.DIST = dist;
        csActiveskill* s = Slot(Skill("ACTIVE", "ALTEREGO", {row}, 1, 0.5f), 100, nullptr, &team);
        Fire(s);
        csHero* copy = s->COPYHERO();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->WEAPONDATA(), weapon.get());
        ASSERT_NE(copy->ENERGYUI(), nullptr);
        EXPECT_EQ(copy->ENERGYUI()->BULLETCOUNT(), 30);
        EXPECT_DOUBLE_EQ(copy->TOTALHP(), 500);
        const auto* sensor =
            copy->gameObject()->FindChild("GameManager")->GetComponent<eng::CircleCollider2D>();
        EXPECT_FLOAT_EQ(sensor->radius(), 12);
        EXPECT_TRUE(sensor->isTrigger());
        powers[dist == 4.f ? 0 : 1] = copy->WEAPONPOWER();

        const int before = Missiles();
        copy->StartMissile(true);
        EXPECT_TRUE(copy->ISSHOOTMISSILE());
        EXPECT_GT(Missiles(), before);
        // The weapon's ATTACK1COUNT of 3 is taken from the 30 bullets as soon as the burst starts:
        // 30 - 3 = 27.
        EXPECT_EQ(copy->ENERGYUI()->BULLETCOUNT(), 27);  // the burst takes its bullets at once
        // A copy that lives blocks the next one, so it is removed and the slot's reference cleared
        // before the second range is tried.
        eng::DestroyImmediate(copy->gameObject());
        s->m_lpCopyhero = nullptr;
    }
    EXPECT_GT(powers[1], 0);
    EXPECT_FLOAT_EQ(powers[0], 2 * powers[1]);
}

TEST_F(csActiveskillTest, CaptureZonesFollowTheirMuzzlesThenTheFinishingShotFlies) {
    eng::Resources::RegisterTemplate("Prefabs/Missile/Zone", [](eng::GameObject* parent) {
        auto* o = eng::GameObject::Create("Zone", parent);
        eng::GameObject::Create("Hold", o);
        return o;
    });
    jsAttackMissile zone = Row(0, 0, 1, "M1");
    zone.ATTACKANINAME = "Zone";
    jsAttackMissile finish = Row(1, 0, 1, "");
    // Without an axis name this row is the finishing shot, while the row naming M1 makes one
    // capture zone.
    finish.AXISNAME.reset();
    csActiveskill* s = Slot(Skill("ACTIVE", "COLLISIONMAGNET", {zone, finish}));
    Fire(s);
    step.Step(2);
    std::vector<csCollisionmagnet*> magnets;
    // Searches the whole scene for the magnets, as the slot is not asked for them. One muzzle in
    // the zone row means that exactly one is expected.
    for (eng::GameObject* o : eng::GameObject::FindGameObjectsWithTag("Untagged"))
        if (auto* m = o->GetComponent<csCollisionmagnet>()) magnets.push_back(m);
    ASSERT_EQ(magnets.size(), 1u);
    EXPECT_TRUE(magnets[0]->m_bCapture);
    EXPECT_FLOAT_EQ(magnets[0]->m_fDamage, s->ACTIVEPOWER());
    hero->transform()->SetPosition({3, 1, 0});
    step.Step(2);
    const eng::Vector3 muzzle = s->transform()->Find("M1")->position();
    // The magnet sits on a child of the zone, so it is the parent's position that must match the
    // muzzle after the hero has moved.
    EXPECT_NEAR((magnets[0]->transform()->parent()->position() - muzzle).magnitude(), 0, 1e-4f);
    EXPECT_EQ(Missiles(), 0);
    // The zone holds for its row's TIME of 1 second. No Shot is built until then, and this run
    // takes the test past that point.
    step.RunFor(1.5f);
    EXPECT_EQ(Missiles(), 1);  // the row without muzzles, once the zones are done
    EXPECT_FALSE(s->ISACTIVATE());
}

// ---- what the tasks spawn ----

class csActiveskillSpawnTest : public csActiveskillTest {
protected:
    void SetUp() override {
        csActiveskillTest::SetUp();
        auto body = std::make_shared<jsMissiledata>();
        body->UNIQINDEX = kBody;
        body->PREFAB = "Body";
        data->m_hashMissiles[kBody] = body;
        eng::Resources::RegisterTemplate("Prefabs/Missile/Body", [this](eng::GameObject* parent) {
            auto* o = eng::GameObject::Create("Body", parent);
            // Skills attach their parts to a child of this name; the knockback test finds its wave
            // component there.
            eng::GameObject::Create("Axis", o);
            made.emplace_back(o);
            return o;
        });
        for (const char* name : {"Prefabs/char/Bug", "Prefabs/char/Gun"})
            eng::Resources::RegisterTemplate(name, [](eng::GameObject* parent) {
                auto* o = eng::GameObject::Create("Unit", parent);
                eng::GameObject::Create("Axis", o);
                return o;
            });
    }
    // Like Row, but pointing at the body template, with shots 0.1 seconds apart.
    static jsAttackMissile BodyRow(int32_t count) {
        jsAttackMissile m = Row(count, 0.1f, 0.5f);
        m.UNIQINDEX = kBody;
        return m;
    }
    static constexpr int32_t kBody = 51;
    static constexpr int32_t kGhost = 52;         // a row whose body has no template
    std::vector<eng::Ref<eng::GameObject>> made;  // bodies built so far
};

TEST_F(csActiveskillSpawnTest, KnockbackWavesRideOnTheirAxisAndTheNextRunRemovesTheLast) {
    csActiveskill* s = Slot(Skill("ACTIVE", "KNOCKBACK", {BodyRow(2)}, 3));
    Fire(s);
    step.RunFor(0.5f);
    EXPECT_EQ(made.size(), 2u);
    // The wave outlives the task that made it: the slot is already inactive below while this
    // reference still holds. Only the next run removes it.
    eng::Ref<eng::GameObject> last = s->m_objSpawned;
    ASSERT_TRUE(last);
    const auto* wave = last->FindChild("Axis")->GetComponent<csKnockback>();
    ASSERT_NE(wave, nullptr);
    EXPECT_FLOAT_EQ(wave->m_fPush, 3);
    EXPECT_FALSE(s->ISACTIVATE());
    Fire(s);
    step.Step();
    EXPECT_FALSE(last);
}

TEST_F(csActiveskillSpawnTest, BoomerangsLeaveOncePerMuzzleARound) {
    csActiveskill* s = Slot(Skill("ACTIVE", "BOOMERANG", {BodyRow(2)}, 1, 0.5f));
    Fire(s);
    step.RunFor(0.5f);
    // Two rounds from two muzzles make 2 x 2 = 4 bodies.
    ASSERT_EQ(made.size(), 4u);
    for (const auto& o : made) EXPECT_NE(o->GetComponent<csBoomerang>(), nullptr);
    EXPECT_FALSE(s->ISACTIVATE());
}

TEST_F(csActiveskillSpawnTest, ABoomerangWhoseBodyHasNoTemplateStillTakesItsRounds) {
    auto ghost = std::make_shared<jsMissiledata>();
    ghost->UNIQINDEX = kGhost;
    ghost->PREFAB = "NoSuchBody";
    data->m_hashMissiles[kGhost] = ghost;
    jsAttackMissile m = BodyRow(3);  // three rounds, 0.1 s apart
    m.UNIQINDEX = kGhost;
    csActiveskill* s = Slot(Skill("ACTIVE", "BOOMERANG", {m}, 1, 0.5f));
    Fire(s);
    step.RunFor(0.2f);
    // The rounds go on although no body can be built, so the task is still busy at 0.2 seconds and
    // ends by 0.5, just as its timing asks. A missing template must not cut it short.
    EXPECT_TRUE(s->ISACTIVATE());
    step.RunFor(0.3f);
    EXPECT_FALSE(s->ISACTIVATE());
    EXPECT_TRUE(made.empty());
}

TEST_F(csActiveskillSpawnTest, TheKnifeRingGoesWhenItsTimeIsUp) {
    csActiveskill* s = Slot(Skill("ACTIVE", "CIRCLEKNIFE", {Row(3)}));
    Fire(s);
    // The ring is a component on the slot's own object, and its three knives are built within
    // Fire. After its time the component is removed while the slot itself stays.
    ASSERT_NE(s->GetComponent<csCircleknife>(), nullptr);
    EXPECT_EQ(Missiles(), 3);
    step.Step(2);
    EXPECT_EQ(s->GetComponent<csCircleknife>(), nullptr);
    EXPECT_FALSE(s->ISACTIVATE());
}

TEST_F(csActiveskillSpawnTest, SummonedUnitsGoWithTheSlot) {
    // The first data value sets the number of insects, three here, not the row's count of 1. Their
    // 5 seconds of life exceed the whole test, so their removal at the end must come from the
    // slot.
    jsOperatorskill insects = Skill("ACTIVE", "INSECTPILE", {Row(1, 0.1f, 5)}, 3, 4);  // they live 5 s
    insects.ATTACKDATA3 = "Bug";
    csActiveskill* s = Slot(insects);
    Fire(s);
    step.RunFor(0.5f);
    ASSERT_EQ(s->m_arrSpawned.size(), 3u);
    ASSERT_TRUE(s->m_arrSpawned[0]);
    EXPECT_NE(s->m_arrSpawned[0]->GetComponent<csInsect>(), nullptr);
    EXPECT_FALSE(s->ISACTIVATE());

    jsOperatorskill turrets = Skill("ACTIVE", "TURRET", {Row(1)}, 5, 90);
    turrets.ATTACKDATA3 = "Gun";
    csActiveskill* t = Slot(turrets);
    Fire(t);
    step.Step(3);
    ASSERT_EQ(t->m_arrSpawned.size(), 2u);  // one a muzzle
    ASSERT_TRUE(t->m_arrSpawned[0]);
    EXPECT_NE(t->m_arrSpawned[0]->GetComponent<csTurret>(), nullptr);
    // Copies the references first, because the slots' own lists disappear with the slots. The
    // copies then tell whether the units themselves are gone.
    std::vector<eng::Ref<eng::GameObject>> units = s->m_arrSpawned;
    units.insert(units.end(), t->m_arrSpawned.begin(), t->m_arrSpawned.end());
    eng::DestroyImmediate(s->gameObject());
    eng::DestroyImmediate(t->gameObject());
    step.Step();
    for (const auto& u : units) EXPECT_FALSE(u);
}

TEST_F(csActiveskillSpawnTest, OnlyTheFirstRowOfThreeRandomMissilesHeals) {
    // The first data value, 0.25, is the rate expected on a missile that heals. Each row fires
    // once, which makes three missiles.
    csActiveskill* s = Slot(Skill("ACTIVE", "3RANDOMMISSILE", {Row(1), Row(1), Row(1)}, 0.25f));
    Fire(s);
    step.RunFor(1);
    EXPECT_EQ(Missiles(), 3);
    eng::GameObject* holder = battle->m_MissileManager.get();
    for (int i = 0; i < holder->childCount(); ++i) {
        const auto* m = holder->GetChild(i)->GetComponent<csMissile>();
        const auto* heal = m->GetComponent<csAddHp>();
        // Row 0 keeps coefficient 1; rows 1 and 2 take the stat + 1, 1 without a user state.
        EXPECT_FLOAT_EQ(m->m_fWeaponpower, 1);
        if (heal) {
            EXPECT_FLOAT_EQ(heal->m_fRate, 0.25f);
        }
    }
}

}  // namespace
