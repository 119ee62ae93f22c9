// Golden values of the JSON tables and the tables derived from them, over the
// packed sample set, plus the derivations on hand-made input.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "game/data/csBundleentry.h"
#include "game/data/csJsondatas.h"
#include "game/data/csTableError.h"
#include "testkit/EngineTest.h"
#include "testkit/FixtureTables.h"

namespace {

namespace fs = std::filesystem;

using testkit::FixtureDir;

template <class V>
std::map<int32_t, V> AsMap(const csIntTable<V>& t) {
    return {t.begin(), t.end()};
}

class csJsondatasJsonTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store = eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatas>();
        for (const char* b : {"systemjsons", "mai", "wave", "scripts", "items"}) {
            auto load = eng::AssetBundle::LoadFromFile((FixtureDir() / b).string());
            ASSERT_TRUE(load) << load.error;
            csBundleentry entry(b, "3");
            entry.m_Bundle = load.bundle;
            store->m_assetDic.insert_or_assign(b, std::move(entry));
        }
        ASSERT_TRUE(store->LoadAllTables()) << store->m_strLoadFailedTable << ": " << store->m_strLoadError;
    }
    csJsondatas* store = nullptr;
};

TEST_F(csJsondatasJsonTest, MissilesTakeThePositionOfTheirArrayAsType) {
    const std::map<int32_t, int32_t> expected = {
        {1, 0}, {2, 0}, {101, 1}, {801, 8}};  // 101 says 7 in the file
    for (const auto& [index, type] : expected) {
        ASSERT_TRUE(store->m_hashMissiles.count(index)) << index;
        EXPECT_EQ(store->m_hashMissiles.at(index)->TYPE, type) << index;
    }
}

TEST_F(csJsondatasJsonTest, OperatorLevelTableFollowsTheSortedBands) {
    // Bands sorted by UNIQINDEX: C to 3, C+ (adds nothing), B from 3 to 6, SS from 6 to 8.
    const std::map<int32_t, int64_t> expected = {{1, 0},   {2, 20},  {3, 50},  {4, 82},
                                                 {5, 120}, {6, 168}, {7, 316}, {8, 522}};
    EXPECT_EQ(AsMap(store->m_hashOperatorexpinfo), expected);
    ASSERT_EQ(store->m_arrOperatorlevelupinfo.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(store->m_arrOperatorlevelupinfo[i]->UNIQINDEX, int32_t(i + 1));
    // The list and the table share the records.
    EXPECT_EQ(store->m_hashOperatorlevelupinfo.at("B").get(), store->m_arrOperatorlevelupinfo[2].get());
}

TEST_F(csJsondatasJsonTest, StrikerLevelTableKeepsFileOrder) {
    // The file's grade order C, C+, A (UNIQINDEX 2, 3, 1: sorted, A would come first and C and C+
    // add nothing): C to 3, C+ from 3 to 4, A from 4 to 5 on the base of C+'s last step.
    const std::map<int32_t, int64_t> expected = {{1, 0}, {2, 20}, {3, 50}, {4, 90}, {5, 142}};
    EXPECT_EQ(AsMap(store->m_hashStrikerexpinfo), expected);
    EXPECT_EQ(store->m_hashStrikerWeapontierinfo.size(), 9u);  // the tenth tier is not read
    EXPECT_FALSE(store->m_hashStrikerWeapontierinfo.count("EX"));
}

TEST_F(csJsondatasJsonTest, WeaponAttackGrowsTierByTier) {
    ASSERT_TRUE(store->m_hashWeaponstats.count(1));
    std::map<int32_t, float> attack;
    for (const auto& [level, values] : store->m_hashWeaponstats.at(1)) {
        ASSERT_EQ(values.size(), 1u);
        attack[level] = values[0];
    }
    // Tier B adds no level but its TIERGROW stays in; 10 x 0.25 rounds away to 3.
    const std::map<int32_t, float> expected = {{1, 10}, {2, 11}, {3, 12}, {4, 19},  {5, 21},  {6, 34},
                                               {7, 37}, {8, 42}, {9, 47}, {10, 54}, {11, 61}, {12, 70}};
    EXPECT_EQ(attack, expected);
}

TEST_F(csJsondatasJsonTest, StarInfoSetsTheOperatorsStar) {
    for (const auto& [index, star] : std::map<int32_t, int32_t>{{5, 2}, {7, 1}}) {
        ASSERT_TRUE(store->m_hashOperators.count(index)) << index;
        EXPECT_EQ(store->m_hashOperators.at(index)->STAR, star) << index;
    }
}

std::vector<std::string> Attacktypes(const jsOperatordata& op, int32_t step, const std::string& type) {
    std::vector<std::string> out;
    const auto s = op.AWAKENDATA.find(step);
    if (s == op.AWAKENDATA.end()) return {"<no step>"};
    const auto l = s->second.find(type);
    if (l == s->second.end()) return {"<none>"};
    for (const auto& k : l->second) out.push_back(k.ATTACKTYPE.value_or("?"));
    return out;
}

TEST_F(csJsondatasJsonTest, AwakeningStepsInheritUnchangedSkills) {
    using V = std::vector<std::string>;
    struct Case {
        int32_t op, step;
        const char* type;
        V skills;
    } cases[] = {
        {5, 0, "PASSIVE", {"HPUP", "ARMORUP"}},
        {5, 1, "WEAPON", {"GUN01"}},             // carried from step 0
        {5, 1, "PASSIVE", {"HPUP", "ARMORUP"}},  // own HPUP, ARMORUP completed
        {5, 2, "PASSIVE", {"HPUP", "ARMORUP"}},
        {5, 2, "ACTIVE", {"NOVA", "BLINK"}},
        {5, 3, "ACTIVE", {"NOVA", "BLINK"}},  // a step the table lacks
        {7, 1, "PASSIVE", {"<none>"}},        // nothing to carry
        {7, 3, "WEAPON", {"GUN02"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.op) + "/" + std::to_string(c.step) + "/" + c.type);
        EXPECT_EQ(Attacktypes(*store->m_hashOperators.at(c.op), c.step, c.type), c.skills);
    }
    const auto& op5 = *store->m_hashOperators.at(5);
    EXPECT_EQ(op5.AWAKENDATA.at(1).at("PASSIVE")[0].ATTACKDATA1, 8.f);  // the step's own value
    EXPECT_EQ(op5.AWAKENDATA.at(3).at("PASSIVE")[0].ATTACKDATA1, 8.f);  // carried on from step 1
    EXPECT_EQ(store->m_hashOperators.at(7)->AWAKENDATA.at(3).at("WEAPON")[0].AP, 12);
    EXPECT_EQ(store->m_iAwakenskinindexes, (std::vector<int32_t>{3, 7}));
}

TEST_F(csJsondatasJsonTest, StrikerAwakeningStepsStartFromStepZero) {
    const auto& s0 = store->m_hashStrikerAwakens.at(0)->SKILLDATA->at(0);
    const auto& s1 = store->m_hashStrikerAwakens.at(1)->SKILLDATA->at(0);
    const auto& s2 = store->m_hashStrikerAwakens.at(2)->SKILLDATA->at(0);
    // Step 2 gives only PASSIVE1's ATTACKDATA1; the rest is step 0's.
    EXPECT_EQ(s2.PASSIVE1->ATTACKDATA1, 5.f);
    EXPECT_EQ(s2.PASSIVE1->ATTACKDATA2, 2.f);
    EXPECT_EQ(s2.ACTIVE->MISSILETYPE->at(0).POWER, 100.f);
    EXPECT_EQ(s0.PASSIVE1->ATTACKDATA1, 1.f);  // step 0 untouched
    EXPECT_EQ(s0.ACTIVE->MISSILETYPE->at(0).POWER, 100.f);
    EXPECT_FLOAT_EQ(s0.ACTIVE->MISSILETYPE->at(0).WEIRD->at(0).CALCUL, 0.1f);
    // Step 1: values above 0 replace, matching tags take their CALCUL.
    const auto& m1 = s1.ACTIVE->MISSILETYPE->at(0);
    EXPECT_EQ(m1.POWER, 150.f);
    EXPECT_EQ(m1.TIME, 2.f);
    EXPECT_EQ(m1.DIST, 5.f);
    EXPECT_FLOAT_EQ(m1.WEIRD->at(0).CALCUL, 0.3f);
    EXPECT_FLOAT_EQ(m1.WEIRD->at(1).CALCUL, 0.2f);                        // IFWEIRD differs: no match
    EXPECT_EQ(store->m_hashStrikerAwakens.at(1)->SKILLDATA->size(), 2u);  // striker 9 of the file is not kept
    // Status kinds by name; unknown names keep the file's index.
    EXPECT_EQ(store->m_hashStrikerweirddata.at("FIRE")->TYPEINDEX, 1);
    EXPECT_EQ(store->m_hashStrikerweirddata.at("SHOCK")->TYPEINDEX, 9);
    EXPECT_EQ(store->m_hashStrikerweirddata.at("GRAVITY")->TYPEINDEX, 12);
}

TEST_F(csJsondatasJsonTest, SpaceshipEquipmentTables) {
    // Stat kind 1 (HP) of rank C grows by v x (GROWUPDATA - 1) a level.
    const auto& hp = store->m_hashSpaceshipequipdatas[1]->at("C");
    EXPECT_EQ(AsMap(hp), (std::map<int32_t, float>{{1, 100}, {2, 125}, {3, 150}, {4, 175}}));
    EXPECT_FALSE(store->m_hashSpaceshipequipdatas[0].has_value());
    // 10 x 1.25 = 12.5 and 6 x 1.75 = 10.5 round to even: steps 2 and 4.
    EXPECT_EQ(AsMap(store->m_hashSpaceshipequipLevelexps.at("C")),
              (std::map<int32_t, int32_t>{{1, 10}, {2, 22}, {3, 36}, {4, 52}}));
    EXPECT_EQ(AsMap(store->m_hashSpaceshipequipLevelexps.at("B")),
              (std::map<int32_t, int32_t>{{1, 6}, {2, 16}, {3, 30}}));
    EXPECT_EQ(store->m_hashSpaceshipArtifacts.at(2)->NAME_ENG, "Cannon");
}

TEST_F(csJsondatasJsonTest, SmallerDerivedTables) {
    EXPECT_EQ(AsMap(store->m_hashExtrastoreNpcexps),
              (std::map<int32_t, int64_t>{{1, 0}, {2, 5}, {3, 12}, {4, 22}, {5, 34}}));
    // Buff draw slots: SHOWRATE 2, 0, 3.
    EXPECT_EQ(store->m_iTotalbuffR, 5);
    EXPECT_EQ(AsMap(store->m_dicBuffrates),
              (std::map<int32_t, int32_t>{{0, 11}, {1, 11}, {2, 13}, {3, 13}, {4, 13}}));
    EXPECT_EQ(AsMap(store->m_hashDecoyfuels),
              (std::map<int32_t, int32_t>{{3001, 10}, {3002, 10}, {3003, 50}}));
    EXPECT_EQ(store->m_Elementcolors[1], "#4080FF");
    EXPECT_EQ(store->m_Elementcolors[4], "#C0C0C0");
    EXPECT_FALSE(store->m_Elementcolors[0].has_value());
    EXPECT_EQ(store->m_hashPartsdescripts1.size(), 2u);
    EXPECT_EQ(store->m_hashPartsdescripts2.size(), 2u);  // COLOR is not kept
    EXPECT_EQ(store->m_hashSkillnames.at("GUN01"), "Twin Gun");
    EXPECT_EQ(store->m_iExploreworkcount, 3);
    EXPECT_FLOAT_EQ(store->m_fMonsterhprate, 1.5f);
    ASSERT_TRUE(store->m_hashOperatorSkindatas.at(5));
    EXPECT_EQ(store->m_hashOperatorSkindatas.at(5)->size(), 2u);
    EXPECT_FALSE(store->m_hashOperatorSkindatas.at(7));
}

TEST_F(csJsondatasJsonTest, MonstersAndTheirScripts) {
    const auto& m1 = *store->m_hashMonsters.at(1);
    ASSERT_EQ(m1.BASEDATAS->size(), 3u);
    EXPECT_EQ((*m1.BASEDATAS)[2].HP, 400);
    EXPECT_EQ(m1.AI, "M001");
    // A missing script is skipped; the monster keeps its shortened name.
    EXPECT_EQ(store->m_hashMonsters.at(4)->AI, "M404");
    EXPECT_FALSE(store->m_hashAidatas.count("M404"));
    ASSERT_TRUE(store->m_hashAidatas.count("M001"));
    ASSERT_TRUE(store->m_hashAidatas.count("M002"));
    // Two monsters share M001: it is prepared once.
    const auto& ai = *store->m_hashAidatas.at("M001")->AI;
    EXPECT_EQ(ai.ACTION1->at(0).ACTIONTYPEINDEX, 3);
    EXPECT_EQ(ai.ACTION1->at(0).SPEED, 2.f);
}

// ---- derivations on hand-made input ----

csShared<jsOperatorlevelupinfo> Band(int32_t index, const char* ranking, int32_t maxlevel, int32_t gijun,
                                     float f1, float f2) {
    auto b = std::make_shared<jsOperatorlevelupinfo>();
    b->UNIQINDEX = index;
    b->RANKING = ranking;
    b->MAXLEVEL = maxlevel;
    b->GIJUNLEVEL = gijun;
    b->FUNCDATA1 = f1;
    b->FUNCDATA2 = f2;
    return b;
}

TEST(csJsondatasLevelTable, CasesByRanking) {
    struct Case {
        const char* what;
        std::vector<csShared<jsOperatorlevelupinfo>> bands;
        std::map<int32_t, int64_t> levels;
    } cases[] = {
        {"C", {Band(1, "C", 3, 0, 0, 10)}, {{1, 0}, {2, 20}, {3, 50}}},
        {"no bands", {}, {{1, 0}}},
        // Unknown ranking keeps the last increment.
        {"unknown keeps D",
         {Band(1, "C", 2, 0, 0, 10), Band(2, "Z", 4, 0, 0, 0)},
         {{1, 0}, {2, 20}, {3, 40}, {4, 60}}},
        // A: base from the last increment when GIJUNLEVEL changes; x counts from it.
        {"A", {Band(1, "C", 2, 0, 0, 5), Band(2, "A", 4, 2, 1, 2)}, {{1, 0}, {2, 10}, {3, 21}, {4, 35}}},
        // SS: log base FUNCDATA1 of x + 1.
        {"SS", {Band(1, "SS", 3, 1, 3, 30)}, {{1, 0}, {2, 18}, {3, 48}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto t = csJsondatas::BuildLevelTable(c.bands, "t");
        EXPECT_EQ((std::map<int32_t, int64_t>(t.begin(), t.end())), c.levels);
    }
}

TEST(csJsondatasLevelTable, BrokenCurvesAreLoadErrors) {
    // ln 1 = 0 would divide by zero; a negative base gives no number at all.
    EXPECT_THROW(csJsondatas::BuildLevelTable<jsOperatorlevelupinfo>({Band(1, "SS", 3, 1, 1, 30)}, "t"),
                 csTableError);
    EXPECT_THROW(csJsondatas::BuildLevelTable<jsOperatorlevelupinfo>({Band(1, "SS", 3, 1, -2, 30)}, "t"),
                 csTableError);
    EXPECT_THROW(csJsondatas::BuildLevelTable<jsOperatorlevelupinfo>({Band(1, "A", 3, 1, 1e30f, 30)}, "t"),
                 csTableError);
}

TEST(csJsondatasTieredStats, SeveralBasesAndATierWithoutLevels) {
    jsTierinfo a, b, c;
    a.MAXLEVEL = 2, a.GROWTHRATE = 0.5f, a.TIERGROW = 0.f;
    b.MAXLEVEL = 2, b.GROWTHRATE = 1.f, b.TIERGROW = 1.f;  // no level of its own
    c.MAXLEVEL = 3, c.GROWTHRATE = 0.25f, c.TIERGROW = 0.5f;
    const auto t = csJsondatas::BuildTieredStats({4.f, 10.f}, {&a, &b, &c});
    // base 4: 4, 6 | +4 | +2 +1 -> 13.  base 10: 10, 15 | +10 | +5 +3 -> 33.
    const csStattable expected = {{1, {4, 10}}, {2, {6, 15}}, {3, {13, 33}}};
    EXPECT_EQ(t, expected);
}

TEST(csJsondatasAi, ActionTypesAndSpeeds) {
    jsAidataArray ai;
    auto& d = ai.AI.emplace();
    d.ACTION1 = std::vector<jsAction1>(3);
    (*d.ACTION1)[0].ACTIONTYPE = "ROTTIMER", (*d.ACTION1)[0].SPEED = 4;
    (*d.ACTION1)[1].ACTIONTYPE = "DASH", (*d.ACTION1)[1].SPEED = 3, (*d.ACTION1)[1].ACTIONTYPEINDEX = 42;
    (*d.ACTION1)[2].ACTIONTYPE = "HEADBUTT", (*d.ACTION1)[2].SPEED = 6;
    d.ACTION3 = std::vector<jsAction3>(1);
    (*d.ACTION3)[0].ACTIONTYPE = "BASICMOVE", (*d.ACTION3)[0].SPEED = 8;
    d.DEADCALLMONSTER.emplace();
    d.DEADCALLMONSTER->ACTIONTYPE = "BASICMOVE", d.DEADCALLMONSTER->SPEED = 2,
    d.DEADCALLMONSTER->ACTIONTYPEINDEX = 9;
    csJsondatas::SetAiActiontypes(ai);
    EXPECT_EQ((*d.ACTION1)[0].ACTIONTYPEINDEX, 3);
    EXPECT_EQ((*d.ACTION1)[0].SPEED, 2.f);
    EXPECT_EQ((*d.ACTION1)[1].ACTIONTYPEINDEX, 42);  // unknown: untouched
    EXPECT_EQ((*d.ACTION1)[1].SPEED, 3.f);
    EXPECT_EQ((*d.ACTION1)[2].ACTIONTYPEINDEX, 11);
    EXPECT_EQ((*d.ACTION1)[2].SPEED, 6.f);
    EXPECT_EQ((*d.ACTION3)[0].SPEED, 4.f);
    EXPECT_EQ(d.DEADCALLMONSTER->ACTIONTYPEINDEX, 0);
    EXPECT_EQ(d.DEADCALLMONSTER->SPEED, 2.f);  // the code only
    jsAidataArray empty;
    csJsondatas::SetAiActiontypes(empty);  // no script body: nothing to do
    EXPECT_FALSE(empty.AI.has_value());
}

}  // namespace
