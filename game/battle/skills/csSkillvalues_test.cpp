/*
 * Pins down the shared skill arithmetic with small hand-made records. The act tests need no engine
 * objects, the coefficient tests put a data table component in place first, and the unit tests
 * build short object hierarchies. Expected numbers can be followed by hand, so a changed rounding,
 * order or default shows up as a wrong value.
 */
#include "game/battle/skills/csSkillvalues.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/battle/csCharacter.h"
#include "game/data/csJsondatas.h"
#include "testkit/EngineTest.h"

namespace {

// Builds an act with just the fields the look-ups read; without a text ATTACKDATA3 stays empty,
// which differs from an empty string.
jsOperatorequipSkillAct Act(std::string key, float d, int32_t type, std::optional<std::string> text = {}) {
    jsOperatorequipSkillAct a;
    a.OBJECT = std::move(key);
    a.ATTACKDATA1 = d;
    a.APPLYTYPE = type;
    a.ATTACKDATA3 = std::move(text);
    return a;
}

TEST(SkillvaluesActs, KeysMatchExactlyAndApplyInOrder) {
    const csSkillvalues::Acts acts = {
        Act("SPEED1.CHANGE", 2, 1),     // 10 + 2
        Act("speed1.change", 100, 3),   // other case: nothing
        Act("SPEED1.CHANGE ", 100, 3),  // trailing space: nothing
        Act("SPEED1.CHANGE", 3, 5),     // x 3
        Act("ROTATE2.CHANGE", 9, 3),
    };
    // The two near-miss keys would replace the value with 100 if they matched, so 36 shows that
    // they were ignored.
    EXPECT_FLOAT_EQ(csSkillvalues::ApplyActs(&acts, "SPEED1.CHANGE", 10), 36);
    // The replace act drops the 10 that was passed in.
    EXPECT_FLOAT_EQ(csSkillvalues::ApplyActs(&acts, "ROTATE2.CHANGE", 10), 9);
    EXPECT_FLOAT_EQ(csSkillvalues::ApplyActs(nullptr, "SPEED1.CHANGE", 10), 10);

    // A replace after an add wins over what came before.
    const csSkillvalues::Acts replace = {Act("GLOVE2.CHANGE", 5, 1), Act("GLOVE2.CHANGE", 4, 3)};
    // 1 + 5 = 6 is overwritten by 4.
    EXPECT_FLOAT_EQ(csSkillvalues::ApplyActs(&replace, "GLOVE2.CHANGE", 1), 4);
}

// The apply types are mixed on purpose: a count always adds and an index always replaces, whatever
// type the act carries.
TEST(SkillvaluesActs, CountIndexAndTextKeysBypassTheApplyRule) {
    const csSkillvalues::Acts acts = {
        Act("MISSILETYPE[0].SHOOTCOUNT", 2.9f, 4),
        Act("MISSILETYPE[0].SHOOTCOUNT", 1, 3),
        Act("MISSILETYPE[0].UNIQINDEX", 41.7f, 1, "17"),
        Act("MISSILETYPE[0].AXISNAME", 0, 1, "Axis1,Axis2"),
    };
    // 3 + 2 + 1: the 2.9 loses its fraction before it is added, and the type that replaces
    // elsewhere still adds here.
    EXPECT_EQ(csSkillvalues::AddCount(&acts, "MISSILETYPE[0].SHOOTCOUNT", 3), 6);
    // The same act answers differently by mode: 41 from the truncated number, 17 from its text.
    EXPECT_EQ(csSkillvalues::ActIndex(&acts, "MISSILETYPE[0].UNIQINDEX"), 41);
    EXPECT_EQ(csSkillvalues::ActIndex(&acts, "MISSILETYPE[0].UNIQINDEX", true), 17);
    EXPECT_FALSE(csSkillvalues::ActIndex(&acts, "MISSILETYPE[1].UNIQINDEX").has_value());
    EXPECT_EQ(csSkillvalues::ActText(&acts, "MISSILETYPE[0].AXISNAME"), "Axis1,Axis2");

    // The number 0 in this act must not serve as a fallback when the text fails to parse.
    const csSkillvalues::Acts bad = {Act("MISSILETYPE[0].UNIQINDEX", 0, 1, "12x")};
    EXPECT_FALSE(csSkillvalues::ActIndex(&bad, "MISSILETYPE[0].UNIQINDEX", true).has_value());
}

// The coefficient functions take the tables from csJsondatas::INSTANCE, not from a parameter.
// Without the component made here they would return 1 and the 0.6 checks would fail.
class SkillvaluesCoefficient : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = eng::GameObject::Create("Data")->AddComponent<csJsondatas>();
        auto info = std::make_shared<jsSkillname>();
        // CODE and the map key are the same name that both coefficient paths ask for.
        info->CODE = "SF_POWER";
        info->FF = "X";
        info->B = "MISSILETYPE.POWER";
        data->m_hashSkillinfos["SF_POWER"] = info;
    }
    // Makes a skill whose listed stats name a function. The int of each pair is the stat's
    // position, 0 to 3, in the order of Stats.
    static jsOperatorskill Skill(std::initializer_list<std::pair<int, std::string>> named,
                                 float coefficient) {
        jsOperatorskill k;
        k.SKILLCOEFFICIENT = coefficient;
        k.STATUSCOEFFICIENT_META = jsStatuscoeffMeta{};
        std::optional<std::vector<std::string>>* rows[4] = {
            &k.STATUSCOEFFICIENT_META->PT_GUNNERY, &k.STATUSCOEFFICIENT_META->PT_SPEED,
            &k.STATUSCOEFFICIENT_META->PT_JUDGE, &k.STATUSCOEFFICIENT_META->PT_TEMPER};
        // The function name goes second, where StatFunctions reads it; stats not listed keep an
        // unset row and are skipped.
        for (const auto& [i, name] : named) *rows[i] = std::vector<std::string>{"SKILLCOEFFICIENT", name};
        return k;
    }
    csJsondatas* data = nullptr;
};

TEST_F(SkillvaluesCoefficient, TableAndFunctionAgreeAndDefaultToOne) {
    const csSkillvalues::Stats stats = {0.2f, 0.1f, 0.f, 0.f};
    // Two stats share 0.3: each gets 0.15; 1 + (0.2 + 0.15 - 0.5) + (0.1 + 0.15 - 0.5) = 0.6.
    const jsOperatorskill two = Skill({{0, "SF_POWER"}, {1, "SF_POWER"}}, 0.3f);
    EXPECT_NEAR(csSkillvalues::CoefficientByTable(two, stats), 0.6f, 1e-5);
    // Both ways of computing the coefficient have to agree on the same skill.
    EXPECT_NEAR(csSkillvalues::CoefficientByFunction(nullptr, two, stats), 0.6f, 1e-5);

    // Only the third stat has a row and it names another function, so there is no "SF_POWER" value
    // and both coefficients fall back to 1.
    const jsOperatorskill none = Skill({{2, "SF_TIME"}}, 0.3f);
    EXPECT_FLOAT_EQ(csSkillvalues::CoefficientByTable(none, stats), 1.f);
    EXPECT_FLOAT_EQ(csSkillvalues::CoefficientByFunction(nullptr, none, stats), 1.f);
    EXPECT_FALSE(csSkillvalues::StatFunction(nullptr, none, stats, "SF_POWER").has_value());

    // The stats are given out of order and "SF_TIME" twice; the result follows stat order and
    // keeps the first of each name.
    const jsOperatorskill order = Skill({{3, "SF_TIME"}, {0, "SF_POWER"}, {1, "SF_TIME"}}, 0);
    EXPECT_EQ(csSkillvalues::StatFunctions(order), (std::vector<std::string>{"SF_POWER", "SF_TIME"}));
}

TEST(SkillvaluesPower, AddedPowerPlusCeiling) {
    // 10 x 1.01 is 10.1, which rounds up to 11.
    EXPECT_FLOAT_EQ(csSkillvalues::Power(0, 10, 1.01f), 11);
    EXPECT_FLOAT_EQ(csSkillvalues::Power(5, 10, 1), 15);
    EXPECT_FLOAT_EQ(csSkillvalues::Power(0, 0, 3), 0);
}

class SkillvaluesUnits : public testkit::EngineTest {};

// The zone sits two levels below the unit, as the plain look-up expects. The direct child sits one
// level below and is found only with the parent fallback.
TEST_F(SkillvaluesUnits, ContactUnitAndSides) {
    eng::GameObject* unit = eng::GameObject::Create("Unit");
    auto* c = unit->AddComponent<csCharacter>();
    c->m_iTeamnumber = 2;
    eng::GameObject* body = eng::GameObject::Create("Body");
    body->transform()->SetParent(unit->transform(), false);
    eng::GameObject* zone = eng::GameObject::Create("Zone");
    zone->transform()->SetParent(body->transform(), false);
    auto* collider = zone->AddComponent<eng::CircleCollider2D>();
    EXPECT_EQ(csSkillvalues::UnitOfCollider(collider), c);

    eng::GameObject* direct = eng::GameObject::Create("Direct");
    direct->transform()->SetParent(unit->transform(), false);
    auto* near = direct->AddComponent<eng::CircleCollider2D>();
    EXPECT_EQ(csSkillvalues::UnitOfCollider(near), nullptr);
    EXPECT_EQ(csSkillvalues::UnitOfCollider(near, true), c);

    // This unit keeps its default team, which the two checks below show to be 1: a foe of team 2
    // but not of team 1.
    auto* own = eng::GameObject::Create("Own")->AddComponent<csCharacter>();
    EXPECT_TRUE(csSkillvalues::IsFoe(own, c));
    c->m_iTeamnumber = 1;
    EXPECT_FALSE(csSkillvalues::IsFoe(own, c));
    EXPECT_FALSE(csSkillvalues::IsFoe(nullptr, c));
}

// One object is still alive when the component goes and one is already gone, so the cleanup must
// destroy the first and pass over the dead handle of the second.
TEST_F(SkillvaluesUnits, SpawnedObjectsGoWithTheComponent) {
    auto* skill = eng::GameObject::Create("Skill")->AddComponent<csSkillcomponent>();
    eng::Ref<eng::GameObject> a(eng::GameObject::Create("A"));
    eng::Ref<eng::GameObject> b(eng::GameObject::Create("B"));
    skill->OwnSpawned(a.get());
    skill->OwnSpawned(b.get());
    // A null spawn must not enter the list.
    skill->OwnSpawned(nullptr);
    eng::Destroy(b.get());
    stepper.Step();
    eng::Destroy(skill->gameObject());
    stepper.Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

}  // namespace
