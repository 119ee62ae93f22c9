// Skill values, operator powers and team powers over tables filled by hand.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/csJsondatas.h"
#include "game/data/csTableError.h"
#include "game/protocol/zgsOwned.h"
#include "testkit/EngineTest.h"

namespace {

// Builds a status pair in the order GetCoefficient reads it: coefficient name first, formula code
// second.
std::vector<std::string> Pair(const char* name, const char* code) { return {name, code}; }

// The amount goes into ATTACKDATA1. As the expected values below show, type 1 adds it, type 2
// subtracts it and type 5 multiplies by it.
jsOperatorequipSkillAct Act(const char* object, int32_t type, float a) {
    jsOperatorequipSkillAct act;
    act.OBJECT = object;
    act.APPLYTYPE = type;
    act.ATTACKDATA1 = a;
    return act;
}

// Gives each test a new store with one formula per kind of base, and a skill whose numbers are
// easy to trace by hand. The power tests derive from it and add their own tables.
class csJsondatasFormulasTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store = eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatas>();
        // Formula code and its B. SOMETHING matches no branch, which covers the base of 0.
        const std::pair<const char*, const char*> formulas[] = {
            {"SF_POWER", "MISSILETYPE.POWER"},
            {"SF_POWERPERCENT", "MISSILETYPE.POWERPERCENT"},
            {"SF_SKILL_DURATION", "ATTACKDATA1"},
            {"SF_POWER2", "ATTACKDATA2"},
            {"SF_LEVEL", "USERLEVEL*ATTACKDATA1"},
            {"SF_LEVELDIV", "USERLEVEL/ATTACKDATA2"},
            {"SF_TIME", "MISSILETYPE.TIME"},
            {"SF_SPEED", "MISSILETYPE.SPEED"},
            {"SF_OTHER", "SOMETHING"},
        };
        for (const auto& [code, b] : formulas) {
            auto f = std::make_shared<jsSkillname>();
            f->CODE = code;
            f->B = b;
            const std::string c = code;
            // Three codes use the X form, the others plain addition. A test that needs another
            // form changes FF on the stored formula.
            f->FF = c == "SF_POWER" || c == "SF_POWERPERCENT" || c == "SF_LEVEL" ? "X" : "";
            store->m_hashSkillinfos.emplace(code, f);
        }
        skill.OPERATORINDEX = 11;
        skill.ATTACKDATA1 = 4;
        skill.ATTACKDATA2 = 8;
        skill.SKILLCOEFFICIENT = 0.3f;
        // One missile with default fields; TIME and SPEED are then set to different values, so a
        // mix-up of the two would show.
        skill.MISSILETYPE.emplace(1);
        (*skill.MISSILETYPE)[0].TIME = 2.5f;
        (*skill.MISSILETYPE)[0].SPEED = 10;
        skill.STATUSCOEFFICIENT_META.emplace();
        // SF_POWER is named by statuses 0 and 2 and SF_SKILL_DURATION by status 1, which gives one
        // split and one unsplit coefficient. PT_TEMPER stays unset.
        skill.STATUSCOEFFICIENT_META->PT_GUNNERY = Pair("SKILLCOEFFICIENT", "SF_POWER");
        skill.STATUSCOEFFICIENT_META->PT_SPEED = Pair("SKILLCOEFFICIENT", "SF_SKILL_DURATION");
        skill.STATUSCOEFFICIENT_META->PT_JUDGE = Pair("SKILLCOEFFICIENT", "SF_POWER");
    }
    csJsondatas* store = nullptr;
    jsOperatorskill skill;
    // In the order of the status indices, each value different, so reading the wrong status
    // changes the result.
    const std::array<float, 4> statuses{0.1f, 0.2f, 0.3f, 0.4f};
};

// ---- coefficients and skill values ----

TEST_F(csJsondatasFormulasTest, CoefficientSplitsTheSkillCoefficientAmongTheStatusesNamingTheCode) {
    csIntTable<float> c{{3, 9.f}};  // a stale entry must go
    store->GetCoefficient(skill, "SF_POWER", c);
    // Exact comparison works here: halving a float only lowers its exponent, so 0.3f / 2 is the
    // same value as 0.15f.
    EXPECT_EQ(c, (csIntTable<float>{{0, 0.15f}, {2, 0.15f}}));
    store->GetCoefficient(skill, "SF_SKILL_DURATION", c);
    EXPECT_EQ(c, (csIntTable<float>{{1, 0.3f}}));
    // No pair names this code, so the table comes back empty and the entry of the call before is
    // gone.
    store->GetCoefficient(skill, "SF_SPEED", c);
    EXPECT_TRUE(c.empty());

    // Works on a copy. Both pairs that name SF_POWER get the new name, since two different names
    // for one code would throw.
    jsOperatorskill other = skill;
    other.STATUSCOEFFICIENT_META->PT_GUNNERY = Pair("ATTACKDATA1", "SF_POWER");
    other.STATUSCOEFFICIENT_META->PT_JUDGE = Pair("ATTACKDATA1", "SF_POWER");
    store->GetCoefficient(other, "SF_POWER", c);
    EXPECT_EQ(c, (csIntTable<float>{{0, 0.f}, {2, 0.f}}));  // only SKILLCOEFFICIENT carries a value

    other.STATUSCOEFFICIENT_META->PT_TEMPER = std::vector<std::string>{"SF_POWER"};  // no code element
    // Still two entries: the one-element pair is neither counted in the split nor an error.
    store->GetCoefficient(other, "SF_POWER", c);
    EXPECT_EQ(c.size(), 2u);

    // The table still holds two entries here, so this also shows that it is cleared when the skill
    // has no pairs at all.
    other.STATUSCOEFFICIENT_META.reset();
    store->GetCoefficient(other, "SF_POWER", c);
    EXPECT_TRUE(c.empty());
}

TEST_F(csJsondatasFormulasTest, TwoCoefficientNamesForOneCodeAreAnError) {
    // PT_GUNNERY still names SKILLCOEFFICIENT for the same code, so the two pairs now disagree.
    skill.STATUSCOEFFICIENT_META->PT_JUDGE = Pair("ATTACKDATA1", "SF_POWER");
    csIntTable<float> c;
    EXPECT_THROW(store->GetCoefficient(skill, "SF_POWER", c), csTableError);
}

TEST_F(csJsondatasFormulasTest, SkillValueByBaseAndForm) {
    // One list serves several codes: acts aimed at other objects must be passed over without
    // disturbing the order of those that match.
    const std::vector<jsOperatorequipSkillAct> changes = {
        Act("ONGOINGTIME1.CHANGE", 1, 2),  // applied first: (4 + 2) x 1.5
        Act("HP2.CHANGE", 5, 3),
        Act("ONGOINGTIME1.CHANGE", 5, 1.5f),
        Act("MISSILETYPE[0].SPEED", 2, 3),
    };
    // Names all three objects that change ATTACKDATA2. The last act aims at ATTACKDATA1, and its
    // 100 would stand out if it were applied.
    const std::vector<jsOperatorequipSkillAct> healing = {
        Act("HP2.CHANGE", 1, 2),  // factor 1 for the changes, whatever the caller's factor
        Act("SHIELD2.CHANGE", 5, 3),
        Act("INCREASEHEALING2.CHANGE", 2, 4),
        Act("ONGOINGTIME1.CHANGE", 1, 100),
    };
    struct Case {
        const char* code;
        const std::vector<jsOperatorequipSkillAct>* changes;
        int32_t level;
        float factor, value;
    };
    // SF_POWER in numbers: 1 + (0.25 - 0.5) + (0.45 - 0.5) = 0.7. SF_LEVEL also has the X form,
    // but no status names it, so its base 4 x 5 = 20 comes back unchanged. SF_TIME gets the list
    // with the speed change and must ignore it.
    const Case cases[] = {
        // X form: b = 1, the two statuses each add b x (status + 0.15) - b / 2.
        {"SF_POWER", nullptr, 0, 1, 0.7f},
        {"SF_POWERPERCENT", nullptr, 0, 1, 1.f},      // no status names it: b
        {"SF_SKILL_DURATION", nullptr, 0, 1, 4.5f},   // 4 + (0.3 + 0.2)
        {"SF_SKILL_DURATION", &changes, 0, 1, 9.5f},  // 9 + (0.3 + 0.2)
        {"SF_SKILL_DURATION", &changes, 0, 7, 9.5f},  // the factor does not scale ATTACKDATA1
        {"SF_POWER2", nullptr, 0, 2, 16.f},
        {"SF_POWER2", &healing, 0, 2, 50.f},  // (16 + 2) x 3 - 4
        {"SF_LEVEL", nullptr, 5, 1, 20.f},
        {"SF_LEVELDIV", nullptr, 4, 1, 0.5f},
        {"SF_TIME", &changes, 0, 1, 2.5f},
        {"SF_SPEED", nullptr, 0, 1, 10.f},
        {"SF_SPEED", &changes, 0, 1, 7.f},
        {"SF_OTHER", &changes, 9, 3, 0.f},
    };
    // Compared with a tolerance of a few float steps, as sums such as 0.1 + 0.15 are rounded. The
    // code is printed to tell which case failed.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(store->GetTotalcoeffnparts(c.changes, skill, statuses, c.code, c.level, c.factor),
                        c.value)
            << c.code;
}

TEST_F(csJsondatasFormulasTest, XFormOverAScaledBase) {
    // b = 8 x 3 = 24 over the statuses 0 and 2: 24 + (24 x 0.25 - 12) + (24 x 0.45 - 12) = 16.8,
    // which is b times the sum of status plus coefficient.
    store->m_hashSkillinfos.at("SF_POWER2")->FF = "X";
    // Both pairs move away from SF_POWER, so the new code has two entries and b / n is 24 / 2 =
    // 12.
    skill.STATUSCOEFFICIENT_META->PT_GUNNERY = Pair("SKILLCOEFFICIENT", "SF_POWER2");
    skill.STATUSCOEFFICIENT_META->PT_JUDGE = Pair("SKILLCOEFFICIENT", "SF_POWER2");
    EXPECT_FLOAT_EQ(store->GetTotalcoeffnparts(nullptr, skill, statuses, "SF_POWER2", 0, 3), 16.8f);
}

TEST_F(csJsondatasFormulasTest, SkillValueFailsOnMissingData) {
    // The code is looked up before anything of the skill is read, so the complete skill does not
    // help.
    EXPECT_THROW(store->GetTotalcoeffnparts(nullptr, skill, statuses, "SF_MISSING", 0, 1), csTableError);
    // Without a missile list both bases that read a missile must fail, not fall back to 0.
    jsOperatorskill bare = skill;
    bare.MISSILETYPE.reset();
    EXPECT_THROW(store->GetTotalcoeffnparts(nullptr, bare, statuses, "SF_TIME", 0, 1), csTableError);
    EXPECT_THROW(store->GetTotalcoeffnparts(nullptr, bare, statuses, "SF_SPEED", 0, 1), csTableError);
    const std::array<float, 2> two{0.1f, 0.2f};  // the judgement status is named but not given
    EXPECT_THROW(store->GetTotalcoeffnparts(nullptr, skill, two, "SF_POWER", 0, 1), std::out_of_range);
}

// ---- operator and team powers ----

jsOperatorskill Skill(const char* type) {
    // The type is enough: the team power checks it to fill a slot, and the operator power reads
    // nothing from the skill.
    jsOperatorskill s;
    s.SKILLTYPE = type;
    return s;
}

// Kind 0 makes an empty team slot. The formulas tell operators apart by kind; the unique index
// only keeps the test data readable.
ZGS_MYOPERATOR Owned(int32_t uniq, int32_t kind, int32_t level, int32_t awaken = 0) {
    ZGS_MYOPERATOR o;
    o.m_iUniqindex = uniq;
    o.m_iOperatorindex = kind;
    o.m_iLevel = level;
    o.m_iAwaken = awaken;
    return o;
}

// Adds weapon stats, awakening steps and operators, plus a team of three with a known power of
// 510.
class csJsondatasPowerTest : public csJsondatasFormulasTest {
protected:
    void SetUp() override {
        // Must come first: it creates the store that the lines below fill.
        csJsondatasFormulasTest::SetUp();
        // Only star 3 has stats, and only for levels 1 to 4; any other star or level serves as
        // missing data.
        store->m_hashWeaponstats[3] = {{1, {100}}, {2, {110}}, {3, {300}}, {4, {400}}};
        const auto awaken = [&](int32_t step, std::vector<float> attack) {
            auto a = std::make_shared<jsOperatorawaken>();
            a->STEP = step;
            a->ATTACKDATA = std::move(attack);
            store->m_hashOperatorAwakens.emplace(step, a);
        };
        // The sum starts at step 1, so this row is not read.
        awaken(0, {0, 0, 0});
        // The operators below have element 2 and so get 0.25 at step 1 and 0.25 + 0.1 = 0.35 at
        // step 2. The column of element 0 is zero throughout, for the case without a bonus.
        awaken(1, {0, 0.5f, 0.25f});
        awaken(2, {0, 0.5f, 0.1f});
        // 11: weapon and passive; 12, 15: passive only; 13: weapon only; 14: active and weapon.
        const auto op = [&](int32_t index, std::vector<const char*> types) {
            auto d = std::make_shared<jsOperatordata>();
            d->UNIQINDEX = index;
            d->STAR = 3;
            d->ELEMENT = 2;
            // Skills exist for steps 0 to 2 only; a higher step makes the lookup of a team member
            // fail.
            for (int32_t step = 0; step <= 2; ++step)
                for (const char* t : types) d->AWAKENDATA[step][t].push_back(Skill(t));
            store->m_hashOperators.emplace(index, d);
        };
        op(11, {"WEAPON", "PASSIVE"});
        op(12, {"PASSIVE"});
        op(13, {"WEAPON"});
        // Its two types let this operator count in the active slot of the team and, once outside
        // the team, in the roster by its weapon skill.
        op(14, {"ACTIVE", "WEAPON"});
        op(15, {"PASSIVE"});
        // The third slot is empty, so each sum also shows that a gap is skipped and the slot after
        // it still counts.
        team = {Owned(1, 11, 1), Owned(2, 12, 2), Owned(0, 0, 0), Owned(4, 14, 3)};  // 100 + 110 + 300
    }
    // Refers to the data in the store, so tests that need a variation copy it first.
    const jsOperatordata& Kind(int32_t k) { return *store->m_hashOperators.at(k); }
    std::array<ZGS_MYOPERATOR, 4> team;
};

TEST_F(csJsondatasPowerTest, BasicPowerAddsTheAwakeningSumAtTheElement) {
    struct Case {
        int32_t level, awaken;
        float power;
        const char* text;
    };
    // At step 2 the bonus is 110 x 0.35 = 38.5: the power keeps the half, the text shows 38.
    const Case cases[] = {
        {2, 0, 110.f, "110"},                     // step 0: the base alone, no colour part
        {2, 1, 137.5f, "110<color=#24E700>+27"},  // bonus 27.5 cut toward zero, tag left open
        {2, 2, 148.5f, "110<color=#24E700>+38"},  // 0.25 + 0.1
        {1, 1, 125.f, "100<color=#24E700>+25"},
    };
    for (const Case& c : cases) {
        const ZGS_MYOPERATOR my = Owned(1, 11, c.level, c.awaken);
        EXPECT_FLOAT_EQ(store->GetOperatorBasicPower(nullptr, nullptr, Kind(11), my), c.power) << c.awaken;
        EXPECT_EQ(store->GetOperatorBasicPowerText(nullptr, nullptr, Kind(11), my), c.text) << c.awaken;
    }
}

TEST_F(csJsondatasPowerTest, AwakenedWithoutBonusAtTheElementShowsTheBaseAlone) {
    // At element 0 the steps add up to 0, so the text has no colour part although the operator is
    // awakened twice.
    jsOperatordata element0 = Kind(11);
    element0.ELEMENT = 0;
    const ZGS_MYOPERATOR my = Owned(1, 11, 2, 2);
    EXPECT_FLOAT_EQ(store->GetOperatorBasicPower(nullptr, nullptr, element0, my), 110.f);
    EXPECT_EQ(store->GetOperatorBasicPowerText(nullptr, nullptr, element0, my), "110");
}

TEST_F(csJsondatasPowerTest, BasicPowerFailsOnMissingData) {
    // Level 9 is not among the stats of star 3; in the next check, step 3 is not among the
    // awakening steps.
    EXPECT_THROW(store->GetOperatorBasicPower(nullptr, nullptr, Kind(11), Owned(1, 11, 9)), csTableError);
    EXPECT_THROW(store->GetOperatorBasicPower(nullptr, nullptr, Kind(11), Owned(1, 11, 1, 3)), csTableError);
    jsOperatordata star5 = Kind(11);
    star5.STAR = 5;
    EXPECT_THROW(store->GetOperatorBasicPower(nullptr, nullptr, star5, Owned(1, 11, 1)), csTableError);
    jsOperatordata element7 = Kind(11);
    element7.ELEMENT = 7;
    // Awakening 1 is needed here: without it no ATTACKDATA is read and the element out of range
    // would go unnoticed.
    EXPECT_THROW(store->GetOperatorBasicPower(nullptr, nullptr, element7, Owned(1, 11, 1, 1)), csTableError);
}

TEST_F(csJsondatasPowerTest, TeamPowerCountsEachSlotByItsRole) {
    // Flag 1 leaves the roster out. Every slot holds an operator with the fitting skill or is
    // empty: 100 + 110 + 300.
    EXPECT_FLOAT_EQ(store->GetTeamBasicPower(1, std::nullopt, team, std::nullopt, nullptr, 0), 510.f);
    EXPECT_FLOAT_EQ(store->GetTeamBasicPower(1, std::nullopt, team, std::nullopt, nullptr, 7), 517.f);
    // Operator 13 has no active skill: in the active slot it adds nothing.
    team[3] = Owned(4, 13, 3);
    // The 300 of the last slot is gone, which leaves 100 + 110.
    EXPECT_FLOAT_EQ(store->GetTeamBasicPower(1, std::nullopt, team, std::nullopt, nullptr, 0), 210.f);
    // Operator 12 in the weapon slot adds nothing either, yet the team counts.
    team[0] = Owned(1, 12, 4);
    // Only the second slot adds its 110. The first slot is filled, so the calculation goes on,
    // unlike with an empty one.
    EXPECT_FLOAT_EQ(store->GetTeamBasicPower(1, std::nullopt, team, std::nullopt, nullptr, 0), 110.f);
}

TEST_F(csJsondatasPowerTest, TeamWithAnEmptyFirstSlotHasNoPower) {
    team[0] = Owned(0, 0, 0);
    // The other slots are worth 410 and the bonus is 50, yet none of it counts.
    EXPECT_EQ(store->GetTeamBasicPower(1, std::nullopt, team, std::nullopt, nullptr, 50), 0.f);
}

TEST_F(csJsondatasPowerTest, RosterAddsEveryOperatorOutsideTheTeamOnlyWithFlagZero) {
    // The keys differ from the operator kinds, so a comparison by key or unique index would not
    // skip the second copy.
    std::unordered_map<int32_t, ZGS_MYOPERATOR> roster = {
        {1, Owned(1, 11, 1)},       // in the team (by kind): skipped
        {9, Owned(9, 11, 4)},       // another copy of a team kind: skipped too
        {20, Owned(20, 13, 4)},     // 400 (while 14 is in the team)
        {21, Owned(21, 14, 1, 1)},  // 100 x 1.25
    };
    EXPECT_FLOAT_EQ(store->GetTeamBasicPower(0, std::nullopt, team, std::nullopt, &roster, 0), 510.f + 400);
    // With the active slot empty, kind 14 is no longer in the team and comes in from the roster,
    // at its own level 1 and awakening 1, as 125.
    team[3] = Owned(0, 0, 0);
    EXPECT_FLOAT_EQ(store->GetTeamBasicPower(0, std::nullopt, team, std::nullopt, &roster, 0),
                    210.f + 400 + 125);
    EXPECT_FLOAT_EQ(store->GetTeamBasicPower(1, std::nullopt, team, std::nullopt, &roster, 0), 210.f);

    // An ordered map this time: the roster argument takes either kind of map.
    std::map<int32_t, ZGS_MYOPERATOR> passive = {{30, Owned(30, 15, 1)}};  // no weapon skill to pass
    EXPECT_THROW(store->GetTeamBasicPower(0, std::nullopt, team, std::nullopt, &passive, 0), csTableError);
    // With flag 1 the roster is not looked at, so the same operator causes no error.
    EXPECT_FLOAT_EQ(store->GetTeamBasicPower(1, std::nullopt, team, std::nullopt, &passive, 0), 210.f);
}

// The value at a position belongs to the kind at the same position.
ZGS_MYPART Part(int32_t uniq, std::array<uint8_t, 5> kinds, std::array<float, 5> values) {
    ZGS_MYPART p;
    p.m_iUniqindex = uniq;
    p.m_arrOptionkinds = kinds;
    p.m_arrOptionvalues = values;
    return p;
}

// PartsAddpower is static and reads no table, so this test needs neither the store nor the
// fixture.
TEST(csJsondatasPartsBonus, RateFromKind14AndFlatFromKind17OfFilledParts) {
    const std::array<ZGS_MYPART, 4> parts = {
        Part(1, {14, 17, 0, 14, 3}, {10, 50, 99, 5, 99}),
        Part(0, {14, 17, 14, 14, 14}, {100, 100, 100, 100, 100}),  // an empty slot of the team
        Part(3, {17, 17, 0, 0, 0}, {1.5f, 2.5f, 0, 0, 0}),
        Part(4, {0, 0, 0, 0, 14}, {0, 0, 0, 0, 20}),
    };
    float extra = 123.f;  // overwritten
    // 0.10 + 0.05 from the first part and 0.20 from the last. Flat power is 50 + 1.5 + 2.5 = 54.
    // The 99s belong to other kinds and must not show up.
    EXPECT_FLOAT_EQ(csJsondatas::PartsAddpower(parts, extra), 0.35f);
    EXPECT_FLOAT_EQ(extra, 54.f);
    const std::array<ZGS_MYPART, 3> three{};
    EXPECT_THROW(csJsondatas::PartsAddpower(three, extra), std::invalid_argument);
}

TEST_F(csJsondatasPowerTest, PartsAndAttackOptionsRaiseTheOperatorsPower) {
    const std::array<ZGS_MYPART, 4> parts = {Part(1, {14, 17, 0, 14, 3}, {10, 50, 99, 5, 99}),
                                             Part(0, {}, {}), Part(0, {}, {}), Part(0, {}, {})};
    // 510 + (50 + 510 x 0.15)
    EXPECT_FLOAT_EQ(store->GetTeamBasicPower(1, parts, team, std::nullopt, nullptr, 0), 636.5f);

    // Experience 150 is past the 100 of level 1 but short of the 250 of level 2, which makes the
    // item level 2.
    store->m_hashSpaceshipequipLevelexps["A"] = {{1, 100}, {2, 250}};
    // Option 1 has large values, so counting it by mistake would be plain to see.
    store->m_hashSpaceshipequipdatas[1] = csTextTable<csIntTable<float>>{{"A", {{1, 500.f}, {2, 999.f}}}};
    store->m_hashSpaceshipequipdatas[2] = csTextTable<csIntTable<float>>{{"A", {{1, 5.f}, {2, 10.f}}}};
    ZGS_MYSPACESHIPEQUIP equip;
    equip.m_strRank = u"A";
    equip.m_iExp = 150;                  // level 2
    equip.m_arrOptions = {1, 2, 0, -1};  // only the attack option counts
    // The same item twice: both copies count, each with its own 51.
    const std::vector<ZGS_MYSPACESHIPEQUIP> equips = {equip, equip};
    // Each attack option adds 10 % of the operators' power (510), not of the raised total.
    EXPECT_FLOAT_EQ(store->GetTeamBasicPower(1, std::nullopt, team, equips, nullptr, 0), 510.f + 51 + 51);
    // The bonuses stand side by side: 126.5 from parts, 102 from equipment and 3 flat, each
    // percentage taken from 510.
    EXPECT_FLOAT_EQ(store->GetTeamBasicPower(1, parts, team, equips, nullptr, 3), 636.5f + 102 + 3);

    // Option 1 adds nothing, yet its value is looked up.
    store->m_hashSpaceshipequipdatas[1] = csTextTable<csIntTable<float>>{{"A", {{1, 500.f}}}};
    // The item is level 2, and option 1 now has values for level 1 only.
    EXPECT_THROW(store->GetTeamBasicPower(1, std::nullopt, team, equips, nullptr, 0), csTableError);
    // Now the rank itself is missing from the option's table.
    store->m_hashSpaceshipequipdatas[1] = csTextTable<csIntTable<float>>{};
    EXPECT_THROW(store->GetTeamBasicPower(1, std::nullopt, team, equips, nullptr, 0), csTableError);
    equip.m_arrOptions = {8, 0, 0, 0};  // no such option kind
    EXPECT_THROW(store->GetTeamBasicPower(1, std::nullopt, team, std::vector{equip}, nullptr, 0),
                 csTableError);
    // Back to an option that exists, so the failure comes from the rank alone.
    equip.m_arrOptions = {2, 0, 0, 0};
    equip.m_strRank = u"B";  // no level list for the rank
    EXPECT_THROW(store->GetTeamBasicPower(1, std::nullopt, team, std::vector{equip}, nullptr, 0),
                 csTableError);
}

TEST_F(csJsondatasPowerTest, TeamPowerFailsOnMissingData) {
    // A team that is too short is a wrong argument and throws invalid_argument; the gaps in the
    // tables below throw csTableError.
    const std::array<ZGS_MYOPERATOR, 3> three = {team[0], team[1], team[2]};
    EXPECT_THROW(store->GetTeamBasicPower(1, std::nullopt, three, std::nullopt, nullptr, 0),
                 std::invalid_argument);
    team[1] = Owned(2, 99, 1);  // unknown operator kind
    EXPECT_THROW(store->GetTeamBasicPower(1, std::nullopt, team, std::nullopt, nullptr, 0), csTableError);
    // The kind is known, but its skills end at step 2. The lookup by awakening step fails before
    // any power is calculated for this slot.
    team[1] = Owned(2, 12, 2, 5);  // no skills for that awakening step
    EXPECT_THROW(store->GetTeamBasicPower(1, std::nullopt, team, std::nullopt, nullptr, 0), csTableError);
}

}  // namespace
