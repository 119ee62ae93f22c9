/*
 * Builds small upgrade tables in memory, runs weapon and skill records through the two
 * csHeroManager upgrade functions, and compares the returned copies with hand-computed values. The
 * fixture's store component holds the table, which the functions look up through
 * csJsondatas::INSTANCE, so a test fills the table before the call and passes just the record, the
 * operator and a step count. Early tests cover copying, step order and entry matching; later ones
 * cover the arithmetic and its limits. The last group fills whole records with one number and one
 * text, then checks field by field which rules move what. Helpers for entries, records and field
 * lists keep the cases down to the values that differ.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/csHeroManager.h"
#include "game/data/csJsondatas.h"
#include "testkit/EngineTest.h"

namespace {

// Table entries and calls share this index so that they match; kOp + 1 serves as an operator that
// does not.
constexpr int32_t kOp = 101;

// Leaves the three data lists unset, so an entry straight from here can match but changes nothing
// until a test adds a list. With no attack type given, it matches a skill of its kind whatever
// that skill's attack type is.
jsBuffskill Entry(int32_t op, const char* type, std::optional<std::string> attacktype = std::nullopt) {
    jsBuffskill e;
    e.OPERATORINDEX = op;
    e.SKILLTYPE = type;
    e.ATTACKTYPE = std::move(attacktype);
    return e;
}

// COOLTIME belongs to the arithmetic fields but not to the set fields, so rules 1, 2, 4 and 5 can
// move it while rule 3 leaves it alone.
jsBuffjsOperatorskill Cool(int32_t rule, float cooltime) {
    jsBuffjsOperatorskill x;
    x.APPLYTYPE = rule;
    x.COOLTIME = cooltime;
    return x;
}

// The shortest route to a visible change: one entry, one list, one cooldown value. ActiveCool(kOp,
// 1, 2.f) turns a cooldown of 4 into 6.
jsBuffskill ActiveCool(int32_t op, int32_t rule, float cooltime,
                       std::optional<std::string> attacktype = std::nullopt) {
    jsBuffskill e = Entry(op, "ACTIVE", std::move(attacktype));
    e.ACTIVEDATAS.emplace().push_back(Cool(rule, cooltime));
    return e;
}

// The upgrade reads just ATTACKTYPE from this record when it looks for an entry. Kind and operator
// come from the call's arguments, so the SKILLTYPE and OPERATORINDEX set here do not influence the
// match.
jsOperatorskill Skill(float cooltime, std::optional<std::string> attacktype = "GUN") {
    jsOperatorskill s;
    s.OPERATORINDEX = kOp;
    s.SKILLTYPE = "ACTIVE";
    s.ATTACKTYPE = std::move(attacktype);
    s.COOLTIME = cooltime;
    return s;
}

// Gives each test its own table store. The tests write rows through the store pointer, while the
// code under test reaches the same rows through the csJsondatas singleton.
class BuffupgradeTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store = eng::GameObject::Create("Data")->AddComponent<csJsondatas>();
    }

    // Files the row under the map key, which is what the upgrade walks; it does not read STEP. A
    // second call with the same step replaces the row, so loops can reuse step 1 without earlier
    // cases leaking into later ones.
    void AddStep(int32_t step, std::vector<jsBuffskill> entries) {
        auto u = std::make_shared<jsBuffupgrades>();
        u->STEP = step;
        u->SKILLDATA = std::move(entries);
        store->m_hashBuffupgrades[step] = u;
    }

    csJsondatas* store = nullptr;
};

// ---- the copy ----

TEST_F(BuffupgradeTest, ACopyWithNoStepsIsEqualAndSharesNothingWithTheRecord) {
    // A real step that would add 5 is present, so a cooldown that stays 4 below is due to the
    // count being under 1 and not to an empty table.
    AddStep(1, {ActiveCool(kOp, 1, 5.f)});
    jsOperatorskill skill = Skill(4.f);
    skill.MISSILETYPE.emplace(1);
    (*skill.MISSILETYPE)[0].DEADMISSILE.emplace().POWER = 3.f;
    jsWeapondata weapon;
    weapon.RELOADTIME = 2.f;
    // Two levels of nesting, because a copy that shared the inner missile would still look right
    // at the first level.
    weapon.DEADMISSILE.emplace().DEADMISSILE.emplace().POWER = 7.f;

    // INT_MIN stands for the far end of the counts below 1, which return before the table is
    // looked at.
    for (int32_t n : {0, -1, INT_MIN}) {
        SCOPED_TRACE(n);
        jsOperatorskill s = csHeroManager::SkillBuffupgrade("ACTIVE", kOp, skill, n);
        EXPECT_FLOAT_EQ(s.COOLTIME, 4.f);
        ASSERT_TRUE(s.MISSILETYPE && s.MISSILETYPE->size() == 1);
        (*s.MISSILETYPE)[0].DEADMISSILE->POWER = 99.f;
        // The copy was just overwritten with 99; the source still holding 3 shows that the list
        // and the missile inside it were both duplicated.
        EXPECT_FLOAT_EQ((*skill.MISSILETYPE)[0].DEADMISSILE->POWER, 3.f);

        jsWeapondata w = csHeroManager::WeaponBuffupgrade(kOp, weapon, n);
        EXPECT_FLOAT_EQ(w.RELOADTIME, 2.f);
        w.DEADMISSILE->DEADMISSILE->POWER = 99.f;
        EXPECT_FLOAT_EQ(weapon.DEADMISSILE->DEADMISSILE->POWER, 7.f);
    }
}

// Addition makes any write to the wrong object visible: the result has 3 + 1 = 4 and 10 + 2 = 12,
// while the source keeps 3 and 10 and the row keeps 1 and 2.
TEST_F(BuffupgradeTest, UpgradingLeavesTheGivenRecordAndTheTableAsTheyWere) {
    jsBuffskill e = Entry(kOp, "WEAPON");
    jsBuffWeapondata x;
    x.APPLYTYPE = 1;
    x.RELOADTIME = 1.f;
    x.DEADMISSILE.emplace().POWER = 2.f;
    e.WEAPONDATAS.emplace().push_back(x);
    AddStep(1, {e});
    jsWeapondata weapon;
    weapon.RELOADTIME = 3.f;
    weapon.DEADMISSILE.emplace().POWER = 10.f;

    jsWeapondata w = csHeroManager::WeaponBuffupgrade(kOp, weapon, 1);
    EXPECT_FLOAT_EQ(w.RELOADTIME, 4.f);
    EXPECT_FLOAT_EQ(w.DEADMISSILE->POWER, 12.f);
    EXPECT_FLOAT_EQ(weapon.RELOADTIME, 3.f);
    EXPECT_FLOAT_EQ(weapon.DEADMISSILE->POWER, 10.f);
    // Goes back through the store because the local x was copied into the entry and the entry into
    // the row; checking x itself would not tell whether the table changed.
    const jsBuffWeapondata& row = (*(*store->m_hashBuffupgrades[1]->SKILLDATA)[0].WEAPONDATAS)[0];
    EXPECT_FLOAT_EQ(row.RELOADTIME, 1.f);
    EXPECT_FLOAT_EQ(row.DEADMISSILE->POWER, 2.f);

    // Twice gives the same: nothing accumulated anywhere.
    EXPECT_FLOAT_EQ(csHeroManager::WeaponBuffupgrade(kOp, weapon, 1).RELOADTIME, 4.f);
}

// A plain TEST, so the fixture's SetUp does not run and creates no store. With INSTANCE empty the
// step walk ends at once, and a count of 3 changes nothing.
TEST(BuffupgradeNoTable, WithoutTheTableStoreTheCopyIsUnchanged) {
    testkit::ResetEngine();
    jsWeapondata weapon;
    weapon.TOTALBULLET = 30;
    EXPECT_EQ(csHeroManager::WeaponBuffupgrade(kOp, weapon, 3).TOTALBULLET, 30);
    EXPECT_FLOAT_EQ(csHeroManager::SkillBuffupgrade("ACTIVE", kOp, Skill(4.f), 3).COOLTIME, 4.f);
}

// ---- steps and matching ----

TEST_F(BuffupgradeTest, StepsApplyInOrderAndMissingOrEmptyStepsAreSkipped) {
    // Steps 0 and -1 would each add 100. The walk starts at the lower bound of key 1, so neither
    // may show up in a result.
    AddStep(0, {ActiveCool(kOp, 1, 100.f)});  // steps count from 1
    AddStep(-1, {ActiveCool(kOp, 1, 100.f)});
    AddStep(1, {ActiveCool(kOp, 1, 2.f)});
    AddStep(3, {ActiveCool(kOp, 5, 3.f)});
    // Written to the map directly, since AddStep always makes a row. The key exists but its
    // pointer is null, which the walk has to test before it reads SKILLDATA.
    store->m_hashBuffupgrades[4] = nullptr;
    AddStep(5, {});
    // AddStep left an empty list here; the reset turns it into no list at all, which is a separate
    // check in the walk.
    store->m_hashBuffupgrades[5]->SKILLDATA.reset();
    AddStep(6, {ActiveCool(kOp, 2, 1.f)});

    // The start value is 4 throughout. Addition at step 1 and multiplication at step 3 make the
    // order visible: 18 in step order, 14 if reversed. Step 6 then subtracts 1, giving 17.
    const struct {
        int32_t n;
        float cooltime;
    } cases[] = {
        {1, 6.f},                    // 4 + 2
        {2, 6.f},                    // step 2 absent
        {3, 18.f},                   // (4 + 2) * 3, not 4 * 3 + 2
        {5, 18.f},                   // a null row and a row without SKILLDATA
        {6, 17.f}, {INT_MAX, 17.f},  // a huge count ends with the table
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_FLOAT_EQ(csHeroManager::SkillBuffupgrade("ACTIVE", kOp, Skill(4.f), c.n).COOLTIME, c.cooltime);
    }
}

TEST_F(BuffupgradeTest, ChangesOfOneListApplyInListOrder) {
    jsBuffskill e = Entry(kOp, "ACTIVE");
    // Within one entry the changes run on the same copy one after another: (4 + 2) * 3 = 18. Rules
    // 7 and 0 are neither arithmetic nor the set rule, so their 100 has no effect.
    e.ACTIVEDATAS.emplace() = {Cool(1, 2.f), Cool(5, 3.f), Cool(7, 100.f), Cool(0, 100.f)};
    AddStep(1, {e});
    EXPECT_FLOAT_EQ(csHeroManager::SkillBuffupgrade("ACTIVE", kOp, Skill(4.f), 1).COOLTIME, 18.f);
}

TEST_F(BuffupgradeTest, TheFirstMatchingEntryOfAStepCounts) {
    // Carries both lists with different amounts, so the result tells which one was read: 5 from
    // the passive list, 14 from the active one.
    jsBuffskill both = Entry(kOp, "PASSIVE");
    both.PASSIVEDATAS.emplace().push_back(Cool(1, 1.f));
    both.ACTIVEDATAS.emplace().push_back(Cool(1, 10.f));
    // Matches on operator and kind but has no ACTIVEDATAS. The search stops at the first match, so
    // the entry behind it is not tried and the cooldown stays 4.
    jsBuffskill noLists = Entry(kOp, "ACTIVE");

    // Start value is 4. A result of 5 means the entry adding 1 was used, 14 would mean the one
    // adding 10, and 4 means nothing matched. A skill without an attack type differs from an entry
    // that names one, so "LASER" does not apply to it.
    const struct {
        const char* name;
        std::vector<jsBuffskill> entries;
        const char* kind;
        std::optional<std::string> attacktype;
        float cooltime;
    } cases[] = {
        {"first of two", {ActiveCool(kOp, 1, 1.f), ActiveCool(kOp, 1, 10.f)}, "ACTIVE", "GUN", 5.f},
        {"other attack type", {ActiveCool(kOp, 1, 1.f, "LASER")}, "ACTIVE", "GUN", 4.f},
        {"other attack type, none on skill", {ActiveCool(kOp, 1, 1.f, "LASER")}, "ACTIVE", std::nullopt, 4.f},
        {"same attack type", {ActiveCool(kOp, 1, 1.f, "LASER")}, "ACTIVE", "LASER", 5.f},
        {"no attack type", {ActiveCool(kOp, 1, 1.f)}, "ACTIVE", "GUN", 5.f},
        {"empty attack type", {ActiveCool(kOp, 1, 1.f, "")}, "ACTIVE", "GUN", 5.f},
        {"skips a non-match",
         {ActiveCool(kOp, 1, 10.f, "LASER"), ActiveCool(kOp, 1, 1.f)},
         "ACTIVE",
         "GUN",
         5.f},
        {"other operator", {ActiveCool(kOp + 1, 1, 1.f)}, "ACTIVE", "GUN", 4.f},
        {"other kind", {ActiveCool(kOp, 1, 1.f)}, "PASSIVE", "GUN", 4.f},
        {"passive reads its own list", {both}, "PASSIVE", "GUN", 5.f},
        {"a match without lists ends the step", {noLists, ActiveCool(kOp, 1, 1.f)}, "ACTIVE", "GUN", 4.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AddStep(1, c.entries);
        EXPECT_FLOAT_EQ(csHeroManager::SkillBuffupgrade(c.kind, kOp, Skill(4.f, c.attacktype), 1).COOLTIME,
                        c.cooltime);
    }
}

// The three entries worth 1000 each fail in one way: other operator, other kind, or second in
// line. Just the 5 may arrive, giving 30 + 5 = 35.
TEST_F(BuffupgradeTest, AWeaponTakesOnlyTheFirstWeaponEntryOfItsOperator) {
    auto weaponEntry = [](int32_t op, const char* type, int32_t bullets) {
        jsBuffskill e = Entry(op, type);
        jsBuffWeapondata x;
        x.APPLYTYPE = 1;
        x.TOTALBULLET = bullets;
        e.WEAPONDATAS.emplace().push_back(x);
        return e;
    };
    AddStep(1, {weaponEntry(kOp + 1, "WEAPON", 1000), weaponEntry(kOp, "PASSIVE", 1000),
                weaponEntry(kOp, "WEAPON", 5), weaponEntry(kOp, "WEAPON", 1000)});
    jsWeapondata weapon;
    weapon.TOTALBULLET = 30;
    EXPECT_EQ(csHeroManager::WeaponBuffupgrade(kOp, weapon, 1).TOTALBULLET, 35);
}

// ---- the rules on one value ----

TEST_F(BuffupgradeTest, RulesAndTheirGuards) {
    // Add and subtract accept negative changes, while divide and multiply ignore a change that is
    // zero or below. That way a blank 0 in the table neither divides by zero nor wipes a value: 4
    // stays 4.
    const struct {
        int32_t rule;
        float change;
        float cooltime;  // from 4
    } floats[] = {
        {1, 2.f, 6.f}, {1, -2.f, 2.f}, {2, 1.f, 3.f},  {2, -1.f, 5.f}, {4, 2.f, 2.f},
        {4, 0.f, 4.f}, {4, -2.f, 4.f}, {5, 0.5f, 2.f}, {5, 0.f, 4.f},  {5, -2.f, 4.f},
        {0, 9.f, 4.f}, {6, 9.f, 4.f},  {3, 9.f, 4.f},  // COOLTIME is not a field of the set rule
    };
    for (const auto& c : floats) {
        SCOPED_TRACE(testing::Message() << "rule " << c.rule << " with " << c.change);
        AddStep(1, {ActiveCool(kOp, c.rule, c.change)});
        EXPECT_FLOAT_EQ(csHeroManager::SkillBuffupgrade("ACTIVE", kOp, Skill(4.f), 1).COOLTIME, c.cooltime);
    }

    // Division truncates toward zero, so 5 / 2 is 2 and -5 / 2 is -2. The last five rows leave the
    // int range: INT_MAX / 2 * 3 is 3221225469 and stops at INT_MAX, and 0 - INT_MIN is one more
    // than INT_MAX, so it stops there too.
    const struct {
        int32_t rule, from, change, result;
    } ints[] = {
        {4, 5, 2, 2},
        {4, -5, 2, -2},
        {4, 5, 0, 5},
        {4, 5, -1, 5},
        {5, 5, 3, 15},
        {5, 5, 0, 5},
        {1, 5, -7, -2},
        {2, 5, 7, -2},
        {3, 5, 9, 9},
        {3, 5, 0, 5},
        {3, 5, -1, 5},
        {1, INT_MAX, 1, INT_MAX},
        {2, INT_MIN, 1, INT_MIN},
        {5, INT_MAX / 2, 3, INT_MAX},
        {5, INT_MIN / 2, 3, INT_MIN},
        {2, 0, INT_MIN, INT_MAX},
    };
    // An int with arithmetic and an int with the set rule are needed, and no single one has both.
    // Each case therefore writes the same numbers into SHOOTCOUNT and UNIQINDEX and reads
    // whichever one the rule governs.
    for (const auto& c : ints) {
        SCOPED_TRACE(testing::Message() << "rule " << c.rule << ": " << c.from << " with " << c.change);
        jsBuffskill e = Entry(kOp, "ACTIVE");
        jsBuffjsOperatorskill x;
        x.APPLYTYPE = c.rule;
        x.MISSILETYPE.emplace(1);
        (*x.MISSILETYPE)[0].SHOOTCOUNT = c.change;  // rules 1, 2, 4, 5
        (*x.MISSILETYPE)[0].UNIQINDEX = c.change;   // rule 3
        e.ACTIVEDATAS.emplace().push_back(x);
        AddStep(1, {e});
        jsOperatorskill skill = Skill(4.f);
        skill.MISSILETYPE.emplace(1);
        (*skill.MISSILETYPE)[0].SHOOTCOUNT = c.from;
        (*skill.MISSILETYPE)[0].UNIQINDEX = c.from;
        // Taken by value on purpose: the returned skill is a temporary, and a reference to an
        // entry in its list would dangle after this statement.
        const jsAttackMissile m = (*csHeroManager::SkillBuffupgrade("ACTIVE", kOp, skill, 1).MISSILETYPE)[0];
        EXPECT_EQ(c.rule == 3 ? m.UNIQINDEX : m.SHOOTCOUNT, c.result);
        // The field outside the rule's group received the same change value, so it must still hold
        // its start value.
        EXPECT_EQ(c.rule == 3 ? m.SHOOTCOUNT : m.UNIQINDEX, c.from);
    }
}

TEST_F(BuffupgradeTest, TheSetRuleTakesOnlyValuesThatAreThere) {
    // A text counts as a value when it is present and not empty, an int when it is at least 1.
    // Anything else keeps the old "old" and 17.
    const struct {
        const char* name;
        std::optional<std::string> prefab;
        int32_t missileindex;
        std::string wantPrefab;
        int32_t wantMissileindex;
    } cases[] = {
        {"empty and zero", "", 0, "old", 17},
        {"none and negative", std::nullopt, -3, "old", 17},
        {"set", "new", 4, "new", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        jsBuffskill e = Entry(kOp, "WEAPON");
        jsBuffWeapondata x;
        x.APPLYTYPE = 3;
        x.PREFAB = c.prefab;
        x.MISSILEINDEX = c.missileindex;
        e.WEAPONDATAS.emplace().push_back(x);
        AddStep(1, {e});
        jsWeapondata weapon;
        weapon.PREFAB = "old";
        weapon.MISSILEINDEX = 17;
        const jsWeapondata w = csHeroManager::WeaponBuffupgrade(kOp, weapon, 1);
        EXPECT_EQ(w.PREFAB, c.wantPrefab);
        EXPECT_EQ(w.MISSILEINDEX, c.wantMissileindex);
    }

    // Start values are 2 and 6. The middle case shows that fields are decided one by one: the flag
    // becomes 1 while the negative float is refused. In the last case 0.5 is taken, because floats
    // need just to be above zero, not at least 1.
    const struct {
        uint8_t rangetype;
        float attackdata1;
        uint8_t wantRangetype;
        float wantAttackdata1;
    } skillCases[] = {{0, 0.f, 2, 6.f}, {1, -1.f, 1, 6.f}, {3, 0.5f, 3, 0.5f}};
    for (const auto& c : skillCases) {
        // The cast makes the trace print a number; a uint8_t would be streamed as a character.
        SCOPED_TRACE(static_cast<int>(c.rangetype));
        jsBuffskill e = Entry(kOp, "ACTIVE");
        jsBuffjsOperatorskill x;
        x.APPLYTYPE = 3;
        x.RANGETYPE = c.rangetype;
        x.ATTACKDATA1 = c.attackdata1;
        e.ACTIVEDATAS.emplace().push_back(x);
        AddStep(1, {e});
        jsOperatorskill skill = Skill(4.f);
        skill.RANGETYPE = 2;
        skill.ATTACKDATA1 = 6.f;
        const jsOperatorskill s = csHeroManager::SkillBuffupgrade("ACTIVE", kOp, skill, 1);
        EXPECT_EQ(s.RANGETYPE, c.wantRangetype);
        EXPECT_FLOAT_EQ(s.ATTACKDATA1, c.wantAttackdata1);
    }
}

// ---- which fields each rule touches ----

// Which rules move a field: A = 1, 2, 4, 5; S = 3; P = 4, 5 only.
enum : unsigned { A = 0b110110, S = 0b001000, P = 0b110000, N = 0 };

// From 8 with 2, by rule 1..5.
constexpr double kMoved[] = {0, 10, 6, 2, 4, 16};

// One numeric field of record type R, reached through a getter that returns double, so float,
// int32_t and uint8_t fields fit in one list. In the rules mask, bit k stands for rule k: P =
// 0b110000 has bits 4 and 5 set.
template <class R>
struct Field {
    const char* name;
    std::function<double(const R&)> get;
    unsigned rules;
};
// The text counterpart of Field. Arithmetic never touches texts, so a bool for the set rule is
// enough instead of a mask.
template <class R>
struct Text {
    const char* name;
    std::function<const jsText&(const R&)> get;
    bool set;
};

// C is deduced apart from R because a pointer to an inherited member has the base class in its
// type: &jsDeadMissile::SPEED is a member of jsMissile. Both int32_t and float convert to double
// without loss.
template <class R, class C, class T>
Field<R> Num(const char* name, T C::*m, unsigned rules) {
    return {name, [m](const R& r) { return static_cast<double>(r.*m); }, rules};
}
template <class R, class C>
Text<R> Txt(const char* name, jsText C::*m, bool set) {
    // The explicit return type matters. Without it the lambda would return a copy, and the
    // std::function would hand out a reference to a temporary.
    return {name, [m](const R& r) -> const jsText& { return r.*m; }, set};
}
// A macro because the member's name is needed twice, as a string for failure messages and as a
// member pointer.
#define NUM(R, X, rules) Num<R>(#X, &R::X, rules)
#define TXT(R, X, set) Txt<R>(#X, &R::X, set)

// Takes the shared base, so it fills attack missiles and dead missiles alike. Nested missiles are
// left to the caller, which decides how deep the chain goes.
void FillShot(jsMissile& m, float f, int32_t i, const char* s) {
    m.ATTACKANINAME = m.AXISNAME = s;
    m.ANISTARTTIME = m.POWER = m.SPEED = m.TIME = m.DIST = m.SHOOTDELTATIME = m.NDAMAGETIME = m.ANGLE =
        m.SIZE = m.PULLDATA = m.GLOVEIGNORE = m.LONGARMORIGNORE = m.CRASHARMORIGNORE = f;
    m.UNIQINDEX = m.SHOOTCOUNT = m.ISNDAMAGE = m.ANGLEMODE = m.ISPULL = i;
}

// Also fills ATTACK, UNIQINDEX and HEROCHILD, which no rule moves, so that one added to a rule's
// list by accident would show. The chain is two dead missiles deep to let the tests see where an
// upgrade stops.
void FillWeapon(jsWeapondata& w, float f, int32_t i, const char* s) {
    w.NAME = w.TYPE = w.PREFAB = w.SHOOTEFFECT = w.SKILLTYPE = s;
    w.ATTACK = w.DELTA1TIME = w.NEXTDELTATIME = w.RELOADTIME = w.AFTERPHS = w.TIME = w.SPEED = w.DIST =
        w.ROTATESPEED = w.ANGLE = w.NDAMAGETIME = w.SHORTARMOR = w.LOCKONANGLE = w.PULLDATA = f;
    w.UNIQINDEX = w.ATTACK1COUNT = w.TOTALBULLET = w.MISSILEINDEX = w.ANGLEMODE = w.ISNDAMAGE = w.PULLTYPE =
        w.HEROCHILD = i;
    FillShot(w.DEADMISSILE.emplace(), f, i, s);
    FillShot(w.DEADMISSILE->DEADMISSILE.emplace(), f, i, s);
}

// The kind and attack type are fixed so that the record still matches its table entry; the
// remaining fields take the given filler values. The entry count is a parameter because pairing is
// tested with lists of different length.
void FillSkill(jsOperatorskill& k, float f, int32_t i, const char* s, size_t entries) {
    k.OPERATORINDEX = kOp;
    k.SKILLTYPE = "ACTIVE";
    k.ATTACKTYPE = "GUN";
    k.ACTIVESOUND = k.ATTACKDATA3 = k.TYPETEXT_ENG = s;
    k.COOLTIME = k.ATTACKDATA1 = k.ATTACKDATA2 = k.GLOVEIGNORE = k.LONGARMORIGNORE = k.CRASHARMORIGNORE =
        k.SKILLCOEFFICIENT = f;
    k.AP = k.ISNOWEAPONSKILL = k.ISLOOP = k.ISACTIVEDASH = i;
    k.RANGETYPE = static_cast<uint8_t>(i);
    k.MISSILETYPE.emplace(entries);
    for (jsAttackMissile& m : *k.MISSILETYPE) {
        FillShot(m, f, i, s);
        FillShot(m.DEADMISSILE.emplace(), f, i, s);
        FillShot(m.DEADMISSILE->DEADMISSILE.emplace(), f, i, s);
    }
}

// Expects a record filled with 8 and "t" after a change filled with 2 and "x". Rule 0 can be
// passed for a part that must be untouched: no mask has bit 0 set, so each number is expected to
// be 8 and each text "t".
template <class R>
void ExpectFields(const R& r, int32_t rule, const std::vector<Field<R>>& numbers,
                  const std::vector<Text<R>>& texts) {
    for (const auto& f : numbers) {
        const bool moves = (f.rules >> rule) & 1u;
        EXPECT_DOUBLE_EQ(f.get(r), moves ? kMoved[rule] : 8.0) << f.name << " by rule " << rule;
    }
    for (const auto& t : texts)
        EXPECT_EQ(t.get(r), (t.set && rule == 3) ? "x" : "t") << t.name << " by rule " << rule;
}

// The missile types share their fields and differ just in how POWER behaves, so the caller passes
// that mask: A for a weapon's dead missile, P for a skill's dead missile, N for skill entries and
// for the deeper chain.
template <class M>
std::vector<Field<M>> ShotFields(unsigned power) {
    return {NUM(M, ANISTARTTIME, A),
            NUM(M, SHOOTCOUNT, A),
            NUM(M, POWER, power),
            NUM(M, SPEED, A),
            NUM(M, TIME, A),
            NUM(M, DIST, A),
            NUM(M, SHOOTDELTATIME, A),
            NUM(M, NDAMAGETIME, A),
            NUM(M, ANGLE, A),
            NUM(M, SIZE, A),
            NUM(M, PULLDATA, A),
            NUM(M, GLOVEIGNORE, A),
            NUM(M, LONGARMORIGNORE, A),
            NUM(M, CRASHARMORIGNORE, A),
            NUM(M, UNIQINDEX, S),
            NUM(M, ISNDAMAGE, S),
            NUM(M, ANGLEMODE, S),
            NUM(M, ISPULL, S)};
}
template <class M>
std::vector<Text<M>> ShotTexts() {
    return {TXT(M, ATTACKANINAME, true), TXT(M, AXISNAME, true)};
}

TEST_F(BuffupgradeTest, EachRuleMovesTheWeaponFieldsItLists) {
    const std::vector<Field<jsWeapondata>> weaponNumbers = {
        NUM(jsWeapondata, ATTACK1COUNT, A),  NUM(jsWeapondata, DELTA1TIME, A),
        NUM(jsWeapondata, NEXTDELTATIME, A), NUM(jsWeapondata, TOTALBULLET, A),
        NUM(jsWeapondata, RELOADTIME, A),    NUM(jsWeapondata, AFTERPHS, A),
        NUM(jsWeapondata, TIME, A),          NUM(jsWeapondata, SPEED, A),
        NUM(jsWeapondata, DIST, A),          NUM(jsWeapondata, ROTATESPEED, A),
        NUM(jsWeapondata, ANGLE, A),         NUM(jsWeapondata, NDAMAGETIME, A),
        NUM(jsWeapondata, SHORTARMOR, A),    NUM(jsWeapondata, LOCKONANGLE, A),
        NUM(jsWeapondata, PULLDATA, A),      NUM(jsWeapondata, MISSILEINDEX, S),
        NUM(jsWeapondata, ANGLEMODE, S),     NUM(jsWeapondata, ISNDAMAGE, S),
        NUM(jsWeapondata, PULLTYPE, S),      NUM(jsWeapondata, ATTACK, N),
        NUM(jsWeapondata, UNIQINDEX, N),     NUM(jsWeapondata, HEROCHILD, N)};
    const std::vector<Text<jsWeapondata>> weaponTexts = {
        TXT(jsWeapondata, NAME, true), TXT(jsWeapondata, TYPE, true), TXT(jsWeapondata, PREFAB, true),
        TXT(jsWeapondata, SHOOTEFFECT, true), TXT(jsWeapondata, SKILLTYPE, true)};
    const auto deadNumbers = ShotFields<jsDeadMissile>(A);
    const auto deadTexts = ShotTexts<jsDeadMissile>();
    // The change's nested missile is filled with 2 as well, so finding 8 there shows that the
    // upgrade does not descend, rather than that it had nothing to apply.
    const auto chainNumbers = ShotFields<jsDeadMissileCore>(N);

    for (int32_t rule = 1; rule <= 5; ++rule) {
        jsBuffskill e = Entry(kOp, "WEAPON");
        jsBuffWeapondata x;
        // Filling the change through the same helper gives every listed field a usable value,
        // above the guards of all five rules, so a field that stays at 8 is outside the rule.
        FillWeapon(x, 2.f, 2, "x");
        x.APPLYTYPE = rule;
        e.WEAPONDATAS.emplace().push_back(x);
        AddStep(1, {e});
        jsWeapondata weapon;
        FillWeapon(weapon, 8.f, 8, "t");

        const jsWeapondata w = csHeroManager::WeaponBuffupgrade(kOp, weapon, 1);
        ExpectFields(w, rule, weaponNumbers, weaponTexts);
        ExpectFields(*w.DEADMISSILE, rule, deadNumbers, deadTexts);
        // Only the first dead missile of the chain changes.
        for (const auto& f : chainNumbers)
            EXPECT_DOUBLE_EQ(f.get(*w.DEADMISSILE->DEADMISSILE), 8.0) << f.name;
    }
}

TEST_F(BuffupgradeTest, EachRuleMovesTheSkillFieldsItListsOnPairedEntries) {
    // ATTACKDATA1 and ATTACKDATA2 carry A | S because they are in both groups: rule 3 replaces
    // them with 2, and the other four rules compute on them.
    const std::vector<Field<jsOperatorskill>> skillNumbers = {NUM(jsOperatorskill, AP, A),
                                                              NUM(jsOperatorskill, COOLTIME, A),
                                                              NUM(jsOperatorskill, ATTACKDATA1, A | S),
                                                              NUM(jsOperatorskill, ATTACKDATA2, A | S),
                                                              NUM(jsOperatorskill, GLOVEIGNORE, A),
                                                              NUM(jsOperatorskill, LONGARMORIGNORE, A),
                                                              NUM(jsOperatorskill, CRASHARMORIGNORE, A),
                                                              NUM(jsOperatorskill, SKILLCOEFFICIENT, A),
                                                              NUM(jsOperatorskill, ISNOWEAPONSKILL, S),
                                                              NUM(jsOperatorskill, ISLOOP, S),
                                                              NUM(jsOperatorskill, ISACTIVEDASH, S),
                                                              NUM(jsOperatorskill, RANGETYPE, S),
                                                              NUM(jsOperatorskill, OPERATORINDEX, N)};
    const std::vector<Text<jsOperatorskill>> skillTexts = {TXT(jsOperatorskill, ACTIVESOUND, true),
                                                           TXT(jsOperatorskill, ATTACKDATA3, true),
                                                           TXT(jsOperatorskill, TYPETEXT_ENG, false)};
    const auto entryNumbers = ShotFields<jsAttackMissile>(N);
    const auto entryTexts = ShotTexts<jsAttackMissile>();
    // Mask P means that adding or subtracting leaves a skill's dead missile POWER at 8, while
    // dividing gives 4 and multiplying gives 16. A weapon's dead missile also follows rules 1 and
    // 2.
    const auto deadNumbers = ShotFields<jsDeadMissileCore>(P);
    const auto deadTexts = ShotTexts<jsDeadMissileCore>();

    for (int32_t rule = 1; rule <= 5; ++rule) {
        jsBuffskill e = Entry(kOp, "ACTIVE");
        jsBuffjsOperatorskill x;
        FillSkill(x, 2.f, 2, "x", 2);
        // Replaces the kOp that FillSkill wrote, so that this field follows the 8 and 2 pattern
        // too. Matching looks at the surrounding entry's index and the call's argument, so the
        // step still applies.
        x.OPERATORINDEX = 2;
        x.APPLYTYPE = rule;
        e.ACTIVEDATAS.emplace().push_back(x);
        AddStep(1, {e});
        jsOperatorskill skill;
        // Three entries against two in the change: the first two pair by position, and the third
        // must come through as it was.
        FillSkill(skill, 8.f, 8, "t", 3);
        skill.OPERATORINDEX = 8;

        const jsOperatorskill s = csHeroManager::SkillBuffupgrade("ACTIVE", kOp, skill, 1);
        ExpectFields(s, rule, skillNumbers, skillTexts);
        EXPECT_EQ(s.SKILLTYPE, "ACTIVE");
        EXPECT_EQ(s.ATTACKTYPE, "GUN");
        // An ASSERT, because the code below indexes entries up to 2 and must not run on a shorter
        // list.
        ASSERT_EQ(s.MISSILETYPE->size(), 3u);
        for (size_t k = 0; k < 2; ++k) {
            SCOPED_TRACE(k);
            const jsAttackMissile& m = (*s.MISSILETYPE)[k];
            ExpectFields(m, rule, entryNumbers, entryTexts);
            ExpectFields(*m.DEADMISSILE, rule, deadNumbers, deadTexts);
        }
        // The third entry has no partner.
        const jsAttackMissile& last = (*s.MISSILETYPE)[2];
        ExpectFields(last, 0, entryNumbers, entryTexts);
        ExpectFields(*last.DEADMISSILE, 0, deadNumbers, deadTexts);
    }
}

TEST_F(BuffupgradeTest, PartsMissingOnEitherSideAreSkipped) {
    auto weaponChange = [](bool dead) {
        jsBuffWeapondata x;
        x.APPLYTYPE = 1;
        x.RELOADTIME = 1.f;
        if (dead) x.DEADMISSILE.emplace().POWER = 1.f;
        return x;
    };
    // Runs the four combinations of weapon and change with or without a dead missile. RELOADTIME
    // goes from 0 to 1 in each, which shows that a missing part does not stop the rest of the
    // change.
    for (bool targetDead : {false, true})
        for (bool changeDead : {false, true}) {
            SCOPED_TRACE(testing::Message() << targetDead << changeDead);
            jsBuffskill e = Entry(kOp, "WEAPON");
            e.WEAPONDATAS.emplace().push_back(weaponChange(changeDead));
            AddStep(1, {e});
            jsWeapondata weapon;
            if (targetDead) weapon.DEADMISSILE.emplace().POWER = 5.f;
            const jsWeapondata w = csHeroManager::WeaponBuffupgrade(kOp, weapon, 1);
            EXPECT_FLOAT_EQ(w.RELOADTIME, 1.f);
            // A dead missile in the change is not given to a weapon that has none; the upgrade
            // alters parts but does not create them.
            EXPECT_EQ(w.DEADMISSILE.has_value(), targetDead);
            if (targetDead) {
                EXPECT_FLOAT_EQ(w.DEADMISSILE->POWER, changeDead ? 6.f : 5.f);
            }
        }

    // Multiplication is used because addition would not move a skill's dead missile POWER. When
    // both sides are there, 4 * 1.25 = 5 and 4 * 2 = 8. A 0 stands in a column that is not checked
    // because the part is absent.
    const struct {
        const char* name;
        bool targetList, changeList, targetDead, changeDead;
        float speed, power;  // of target entry 0 and its dead missile, from 4 and 4
    } cases[] = {
        {"no target list", false, true, true, true, 0.f, 0.f},
        {"no change list", true, false, true, true, 4.f, 4.f},
        {"no target dead missile", true, true, false, true, 5.f, 0.f},
        {"no change dead missile", true, true, true, false, 5.f, 4.f},
        {"both", true, true, true, true, 5.f, 8.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        jsBuffskill e = Entry(kOp, "ACTIVE");
        jsBuffjsOperatorskill x;
        x.APPLYTYPE = 5;
        if (c.changeList) {
            // emplace returns the new list, so m refers to an entry inside x. It is filled before
            // x is copied into the entry's list below; later writes would miss the table.
            jsAttackMissile& m = x.MISSILETYPE.emplace(1)[0];
            m.SPEED = 1.25f;
            if (c.changeDead) m.DEADMISSILE.emplace().POWER = 2.f;
        }
        e.ACTIVEDATAS.emplace().push_back(x);
        AddStep(1, {e});
        jsOperatorskill skill = Skill(4.f);
        if (c.targetList) {
            jsAttackMissile& m = skill.MISSILETYPE.emplace(1)[0];
            m.SPEED = 4.f;
            if (c.targetDead) m.DEADMISSILE.emplace().POWER = 4.f;
        }
        const jsOperatorskill s = csHeroManager::SkillBuffupgrade("ACTIVE", kOp, skill, 1);
        ASSERT_EQ(s.MISSILETYPE.has_value(), c.targetList);
        // Without a target list there is no entry to look at, and the line above has already
        // confirmed that none was added.
        if (!c.targetList) continue;
        const jsAttackMissile& m = (*s.MISSILETYPE)[0];
        EXPECT_FLOAT_EQ(m.SPEED, c.speed);
        ASSERT_EQ(m.DEADMISSILE.has_value(), c.targetDead);
        if (c.targetDead) {
            EXPECT_FLOAT_EQ(m.DEADMISSILE->POWER, c.power);
        }
    }
}

}  // namespace
