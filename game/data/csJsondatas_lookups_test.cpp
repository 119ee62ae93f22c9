// The store's lookups over tables filled by hand, so each case shows the
// bound or default it pins.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/util/Clock.h"
#include "game/data/csBundleentry.h"
#include "game/data/csJsondatas.h"
#include "game/data/csTableError.h"
#include "game/protocol/zgsOwned.h"
#include "testkit/EngineTest.h"
#include "testkit/FixtureTables.h"

namespace {

// Reaches the checks that take the player's holdings as arguments.
class csJsondatasProbe : public csJsondatas {
public:
    using csJsondatas::CheckResearchLevelup;
    using csJsondatas::IsTutorialMissionResult;
};

// A player the look-ups read, set as the store's player while it lives.
struct FakePlayer : csPlayerQuery {
    // The store finds its player through one static pointer, so a test builds this object at the
    // point where a player should start to exist. The overloads that take no holdings, such as the
    // two-argument CheckResearchLevelup, answer from it afterwards.
    FakePlayer() { csJsondatas::PLAYER = this; }
    // Sets the pointer to null instead of putting back an earlier player, so two of these must not
    // overlap: the first to go would leave the other unregistered.
    ~FakePlayer() override { csJsondatas::PLAYER = nullptr; }
    int64_t QueryGold() const override { return gold; }
    // Null stands for an item that is not held, which differs from a record with a count of 0. The
    // pointer leads into the map and stays good until that entry is erased or the player ends.
    const ZGS_MYITEM* QueryItem(int32_t item) const override {
        const auto it = items.find(item);
        return it == items.end() ? nullptr : &it->second;
    }
    int32_t QueryNormalLastMission() const override { return lastmission; }
    int64_t gold = 0;
    std::map<int32_t, ZGS_MYITEM> items;
    int32_t lastmission = 0;
};

// Cells are text even where they hold numbers, because the look-ups parse them on use. This lets a
// test plant a broken value such as "ten" and see the error it causes.
csRow Row(std::initializer_list<std::pair<const std::string, std::string>> cells) {
    return std::make_shared<const csTablerow>(cells);
}

// A template because the operator and striker tables keep separate record types that share the
// fields RANKING and MAXLEVEL. MAXLEVEL is the cap at which the level look-ups stop for that rank.
template <class Info>
csShared<Info> Limit(const char* rank, int32_t maxlevel) {
    auto info = std::make_shared<Info>();
    info->RANKING = rank;
    info->MAXLEVEL = maxlevel;
    return info;
}

// The bound is inclusive: with bands at 0 and 30, the value 30 already takes the second colour
// while 29.9 keeps the first.
jsMentalcolor Band(const char* color, int32_t minpercent) {
    jsMentalcolor b;
    b.COLOR = color;
    b.MINPERCENT = minpercent;
    return b;
}

// Gives each test an empty store, so a test fills just the tables it reads and a look-up into any
// other table meets its not-loaded case. The raw pointer does not own the component; it hangs on
// the game object created in SetUp.
class csJsondatasLookupsTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store = eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatasProbe>();
    }
    void TearDown() override {
        // TimeDiffIsNowMinusTheStampInUtc pins the clock to a fixed moment. Without this reset the
        // pinned time would carry over into tests that run later in the same process.
        eng::Clock::Reset();
        EngineTest::TearDown();
    }
    csJsondatasProbe* store = nullptr;
};

// ---- levels ----

TEST_F(csJsondatasLookupsTest, UserLevelCountsTheBoundsReachedFromTheStartIndex) {
    store->m_Userinfos = std::make_shared<jsUsersArray>();
    // Each entry is the experience at which one more level is reached, so the level is a count.
    // For 150 from index 0 the bounds 0 and 100 are reached and 300 is not, which gives 2.
    store->m_Userinfos->EXPS = std::vector<int32_t>{0, 100, 300};
    struct Case {
        int64_t exp;
        int32_t start, level;
    };
    const Case cases[] = {
        {150, 0, 2},
        {300, 0, 3},
        {99, 0, 1},
        {-1, 0, 0},
        {0, 2, 2},                 // below the bound at the start index: the start index
        {1000, 1, 3},              // at or above every bound: the number of bounds
        {5, 5, 5},                 // a start past the end is returned as it is
        {int64_t{1} << 40, 0, 3},  // compared as 64-bit numbers
    };
    for (const Case& c : cases)
        EXPECT_EQ(store->GetUserLevel(c.exp, c.start), c.level) << c.exp << " " << c.start;
    // A negative start index is a caller's mistake, not broken table data, so the exception is
    // std::out_of_range and not csTableError.
    EXPECT_THROW(store->GetUserLevel(10, -1), std::out_of_range);
}

TEST_F(csJsondatasLookupsTest, UserLevelWithoutTheUserTableIsTheStartIndex) {
    // With no bounds to count, the start index comes back whatever the experience is; the absent
    // table is no error here, unlike in the operator and striker look-ups.
    EXPECT_EQ(store->GetUserLevel(1000, 0), 0);
    EXPECT_EQ(store->GetUserLevel(1000, 4), 4);
}

TEST_F(csJsondatasLookupsTest, OperatorAndStrikerLevelsStopAtTheBoundTheCapOrTheTableEnd) {
    // Each pair is a level and the experience at which it begins. With 119 the bounds up to 82 are
    // reached and 120 is not, so the level is 4.
    store->m_hashOperatorexpinfo = {{1, 0}, {2, 20}, {3, 50}, {4, 82}, {5, 120}};
    // Rank "C" caps below the five levels of the table and "B" above them, so the two ranks show
    // each of the two ways in which a level stops growing.
    store->m_hashOperatorlevelupinfo.emplace("C", Limit<jsOperatorlevelupinfo>("C", 3));
    store->m_hashOperatorlevelupinfo.emplace("B", Limit<jsOperatorlevelupinfo>("B", 10));
    // The striker tables differ, so reading the wrong pair shows.
    store->m_hashStrikerexpinfo = {{1, 0}, {2, 5}, {3, 7}};
    store->m_hashStrikerlevelupinfo.emplace("C", Limit<jsStrikerlevelupinfo>("C", 2));
    store->m_hashStrikerlevelupinfo.emplace("S", Limit<jsStrikerlevelupinfo>("S", 9));

    struct Case {
        const char* rank;
        int64_t exp;
        int32_t level;
    };
    const Case operators[] = {
        {"B", 0, 1},
        {"B", 19, 1},
        {"B", 20, 2},
        {"B", 49, 2},
        {"B", 50, 3},
        {"B", 119, 4},
        {"B", int64_t{1} << 40, 5},  // cap 10 above the table's 5 levels: the table's size
        {"C", int64_t{1} << 40, 3},  // cap below the table's size: the cap
        {"C", 50, 3},
        {"C", 82, 3},
    };
    // No operator is filed under 99 or any other number, so these cases also show that the level
    // depends on rank and experience alone and needs no operator record.
    for (const Case& c : operators)
        EXPECT_EQ(store->GetOperatorLevel(99, c.rank, c.exp), c.level) << c.rank << c.exp;
    const Case strikers[] = {{"S", 4, 1}, {"S", 5, 2}, {"S", 7, 3}, {"S", 1000, 3}, {"C", 1000, 2}};
    for (const Case& c : strikers)
        EXPECT_EQ(store->GetStrikerLevel(1, c.rank, c.exp), c.level) << c.rank << c.exp;

    // The cap is looked up by rank, and a rank with no record is an error even at 0 experience; no
    // default cap is assumed.
    EXPECT_THROW(store->GetOperatorLevel(1, "SS", 0), csTableError);
    EXPECT_THROW(store->GetStrikerLevel(1, "B", 0), csTableError);  // "B" is an operator rank only
}

TEST_F(csJsondatasLookupsTest, LevelTableWithAGapIsBrokenData) {
    // Level 3 is left out. Experience 10 is settled at the bound of level 2, before the hole, and
    // still gives 1. Experience 100 passes that bound and has to read level 3, which throws, so a
    // gap shows only to those who climb as far as it.
    store->m_hashOperatorexpinfo = {{1, 0}, {2, 20}, {4, 82}};
    store->m_hashOperatorlevelupinfo.emplace("B", Limit<jsOperatorlevelupinfo>("B", 10));
    EXPECT_EQ(store->GetOperatorLevel(1, "B", 10), 1);
    EXPECT_THROW(store->GetOperatorLevel(1, "B", 100), csTableError);
}

TEST_F(csJsondatasLookupsTest, SpaceshipEquipmentLevelIsTheFirstWhoseBoundExceedsTheExperience) {
    // Here a bound is where a level ends, the reverse of the operator table. With 99 the bound 100
    // of level 1 is still above, so the level is 1; with 100 it no longer is, and level 2 follows.
    // From 450 on no bound is above, and the last level is kept.
    store->m_hashSpaceshipequipLevelexps["A"] = {{1, 100}, {2, 250}, {3, 450}};
    store->m_hashSpaceshipequipLevelexps["E"] = {};
    struct Case {
        int32_t exp, level;
    };
    const Case cases[] = {{0, 1},   {99, 1},  {100, 2} /* the bound is exclusive */,
                          {449, 3}, {450, 3}, {10000, 3}};
    for (const Case& c : cases) EXPECT_EQ(store->GetSpaceshipequipLevelinfo("A", c.exp), c.level) << c.exp;
    // A rank that exists with no rows gives level 0, while a rank that is not in the table at all
    // throws.
    EXPECT_EQ(store->GetSpaceshipequipLevelinfo("E", 50), 0);
    EXPECT_THROW(store->GetSpaceshipequipLevelinfo("S", 0), csTableError);

    // The overload for an owned piece takes rank and experience from the record, where the rank is
    // UTF-16 text. An experience of 250 equals the bound of level 2 and so counts as past it:
    // level 3.
    ZGS_MYSPACESHIPEQUIP equip;
    equip.m_strRank = u"A";
    equip.m_iExp = 250;
    EXPECT_EQ(store->GetSpaceshipequipLevelinfo(equip), 3);
}

TEST_F(csJsondatasLookupsTest, OperatorEquipmentRowIsTheFirstWhoseExpExceedsTheExperience) {
    auto need = std::make_shared<jsOperatorequipNeedexp>();
    need->RANK = "SS";
    need->LEVELINFO = std::vector<jsOperatorequipLevelinfo>(3);
    // The rows end at 0, 100 and 300. Since no experience from 0 up is below a bound of 0, row 1
    // is not picked by any case here: 0 already lands on level 2. At 300 and beyond no bound is
    // higher, and the last row is returned.
    for (int32_t i = 0; i < 3; ++i) {
        (*need->LEVELINFO)[static_cast<size_t>(i)].LEVEL = i + 1;
        (*need->LEVELINFO)[static_cast<size_t>(i)].EXP = i == 0 ? 0 : i == 1 ? 100 : 300;
    }
    store->m_hashOperatorequipNeedexp.emplace("SS", need);
    // The rank is known but its LEVELINFO was not set. That gives a null row, which callers have
    // to check for, whereas the unknown rank "A" further down throws.
    auto empty = std::make_shared<jsOperatorequipNeedexp>();
    empty->RANK = "C";
    store->m_hashOperatorequipNeedexp.emplace("C", empty);

    ZGS_MYOPERATOREQUIP equip;
    equip.m_strRank = u"SS";
    struct Case {
        int32_t exp, level;
    };
    const Case cases[] = {{0, 2}, {50, 2}, {99, 2}, {100, 3}, {300, 3}, {100000, 3}};
    for (const Case& c : cases) {
        equip.m_iExp = c.exp;
        const jsOperatorequipLevelinfo* row = store->GetOperatorequipLevelinfo(equip);
        ASSERT_NE(row, nullptr) << c.exp;
        EXPECT_EQ(row->LEVEL, c.level) << c.exp;
    }
    equip.m_strRank = u"C";
    EXPECT_EQ(store->GetOperatorequipLevelinfo(equip), nullptr);
    equip.m_strRank = u"A";
    EXPECT_THROW(store->GetOperatorequipLevelinfo(equip), csTableError);
}

// ---- equipment skill changes and monsters ----

TEST(csJsondatasSkillChange, EachApplyTypeChangesTheValueItsWay) {
    struct Case {
        int32_t type;
        float a, factor, value, result;
    };
    // The amount is a times factor, here 6. Type 1 adds it (10 + 6 = 16), type 2 subtracts it,
    // type 3 puts it in place of the value, type 4 divides by it (12 / 6 = 2) and type 5
    // multiplies by it (10 * 6 = 60). Any other type in the list leaves the value at 10.
    const Case cases[] = {
        {1, 2, 3, 10, 16}, {2, 2, 3, 10, 4},  {3, 2, 3, 10, 6},  {4, 2, 3, 12, 2},
        {5, 2, 3, 10, 60}, {0, 2, 3, 10, 10}, {6, 2, 3, 10, 10}, {-1, 2, 3, 10, 10},
    };
    for (const Case& c : cases) {
        jsOperatorequipSkillAct act;
        act.APPLYTYPE = c.type;
        act.ATTACKDATA1 = c.a;
        EXPECT_FLOAT_EQ(csJsondatas::GetEquipsk8illAppltydata(act, c.value, c.factor), c.result) << c.type;
    }
}

TEST(csJsondatasSkillChange, DividingByAZeroAmountGivesInfinityAsFloatsDo) {
    jsOperatorequipSkillAct act;
    act.APPLYTYPE = 4;
    act.ATTACKDATA1 = 0;
    // The divisor is ATTACKDATA1 times the factor, so either one being 0 makes it 0. The result
    // then takes the sign of the value and no error is raised; a caller has to expect infinity.
    EXPECT_EQ(csJsondatas::GetEquipsk8illAppltydata(act, 5, 1), std::numeric_limits<float>::infinity());
    EXPECT_EQ(csJsondatas::GetEquipsk8illAppltydata(act, -5, 1), -std::numeric_limits<float>::infinity());
    act.ATTACKDATA1 = 2;
    EXPECT_EQ(csJsondatas::GetEquipsk8illAppltydata(act, 5, 0), std::numeric_limits<float>::infinity());
}

TEST_F(csJsondatasLookupsTest, MonsterHpGrowsInFloatThenAddsTheExtraRateInDouble) {
    // The rate is per level on top of the base: 1000 at level 3 gives 1000 * (1 + 0.25 * 3) =
    // 1750. The third argument picks the entry of BASEDATAS, and the last adds a share of the
    // grown value, so 2000 at level 0 with 0.5 more is 3000.
    store->m_fMonsterhprate = 0.25f;
    auto monster = std::make_shared<jsMonsterdata>();
    monster->UNIQINDEX = 7;
    monster->BASEDATAS = std::vector<jsMonsterBase>(3);
    (*monster->BASEDATAS)[0].HP = 1000;
    (*monster->BASEDATAS)[1].HP = 2000;
    (*monster->BASEDATAS)[2].HP = 16777217;  // not a float: becomes 16777216 before the growth
    store->m_hashMonsters.emplace(7, monster);

    EXPECT_DOUBLE_EQ(store->GetMonsterHp(*monster, 3, 0, 0.0f), 1750.0);
    EXPECT_DOUBLE_EQ(store->GetMonsterHp(*monster, 0, 1, 0.5f), 3000.0);
    EXPECT_DOUBLE_EQ(store->GetMonsterHp(*monster, 0, 2, 0.0f), 16777216.0);
    // 0.1f widened to double keeps its float error; a float sum would round it away.
    const double hp = store->GetMonsterHp(7, 3, 0, 0.1f);
    // The expected number is 1750 + 1750 * 0.1f with 0.1f widened to about 0.10000000149. The
    // narrow tolerance is what tells a double sum from a float one, which would land on exactly
    // 1925.
    EXPECT_NEAR(hp, 1925.0000026077032, 1e-10);
    EXPECT_NE(hp, 1925.0);

    // The entry index must lie inside BASEDATAS: 3 is one past the end of three entries. An
    // unknown monster number and a record without base data raise the same error type, and none of
    // them counts as zero hit points.
    EXPECT_THROW(store->GetMonsterHp(*monster, 1, 3, 0.f), csTableError);
    EXPECT_THROW(store->GetMonsterHp(*monster, 1, -1, 0.f), csTableError);
    EXPECT_THROW(store->GetMonsterHp(8, 1, 0, 0.f), csTableError);
    jsMonsterdata bare;  // never loaded: no base data
    EXPECT_THROW(store->GetMonsterHp(bare, 1, 0, 0.f), csTableError);
}

// ---- colours and leagues ----

TEST_F(csJsondatasLookupsTest, MentalColourIsTheLastBandAtOrBelowTheValue) {
    store->m_Services = std::make_shared<jsServiceArray>();
    store->m_Services->HEALING.emplace();
    store->m_Services->HEALING->MENTALCOLOR =
        std::vector<jsMentalcolor>{Band("FF0000", 0), Band("FFFF00", 30), Band("00FF00", 70)};
    // The two look-ups read bands from different records and get different colours and bounds
    // here. At 10 the operator colour is still its first band while the striker colour has just
    // begun, so a mix-up of the sources fails.
    store->m_StrikerWeapondata = std::make_shared<jsStrikerdataArray>();
    store->m_StrikerWeapondata->MENTALCOLOR =
        std::vector<jsMentalcolor>{Band("111111", 10), Band("222222", 50)};

    struct Case {
        float value;
        const char *op, *striker;
    };
    const Case cases[] = {
        {-1.f, "000000", "000000"}, {0.f, "FF0000", "000000"},   {9.99f, "FF0000", "000000"},
        {10.f, "FF0000", "111111"}, {29.9f, "FF0000", "111111"}, {30.f, "FFFF00", "111111"},
        {50.f, "FFFF00", "222222"}, {70.f, "00FF00", "222222"},  {100.f, "00FF00", "222222"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store->GetMentalColor(c.value), c.op) << c.value;
        EXPECT_EQ(store->GetStrikerMentalColor(c.value), c.striker) << c.value;
    }
}

TEST_F(csJsondatasLookupsTest, MentalColourWithoutBandsIsBlack) {
    // Nothing is loaded at first, and later the service record exists without its optional HEALING
    // part. Both stages must end in the default colour and not in an exception.
    EXPECT_EQ(store->GetMentalColor(50.f), "000000");
    EXPECT_EQ(store->GetStrikerMentalColor(50.f), "000000");
    store->m_Services = std::make_shared<jsServiceArray>();  // no HEALING record
    EXPECT_EQ(store->GetMentalColor(50.f), "000000");
}

TEST_F(csJsondatasLookupsTest, LeagueIsTheLastRowWhosePointsAreReached) {
    // The rows are listed with key 3 first. At 5000 points all three bounds are reached and the
    // answer is still gold, so the order in which they are written here does not decide.
    store->m_hashPvpCsvs[0] = csIntTable<csRow>{
        {3, Row({{"LEAGUEPOINT", "300"}, {"LEAGUE", "gold"}})},
        {1, Row({{"LEAGUEPOINT", "10"}, {"LEAGUE", "bronze"}})},
        {2, Row({{"LEAGUEPOINT", "100"}, {"LEAGUE", "silver"}})},
    };
    // Without a row under key 1 there is nothing to fall back to, so 5 points against a bound of
    // 100 give null. A loaded but empty table gives null as well; only a table that is not loaded
    // throws.
    store->m_hashPvpCsvs[1] = csIntTable<csRow>{{2, Row({{"LEAGUEPOINT", "100"}, {"LEAGUE", "silver"}})}};
    store->m_hashPvpCsvs[2] = csIntTable<csRow>{};
    struct Case {
        int32_t table, points;
        const char* league;  // null: no row
    };
    const Case cases[] = {
        {0, 5, "bronze"},  // below every bound: the row under key 1
        {0, 10, "bronze"},  {0, 99, "bronze"}, {0, 100, "silver"},
        {0, 299, "silver"}, {0, 5000, "gold"}, {1, 5, nullptr},  // no row under key 1
        {1, 100, "silver"}, {2, 100, nullptr},
    };
    for (const Case& c : cases) {
        const csRow row = store->GetPvpLeagueLevel(c.table, c.points);
        if (c.league == nullptr) {
            EXPECT_EQ(row, nullptr) << c.table << " " << c.points;
        } else {
            ASSERT_NE(row, nullptr) << c.table << " " << c.points;
            EXPECT_EQ(row->at("LEAGUE"), c.league) << c.table << " " << c.points;
        }
    }
}

TEST_F(csJsondatasLookupsTest, LeagueOfAMissingTableOrABrokenRowIsAnError) {
    EXPECT_THROW(store->GetPvpLeagueLevel(0, 1), csTableError);  // not loaded
    // The bound is parsed while searching, so a row with no LEAGUEPOINT or with a word in it stops
    // the look-up with an error instead of being passed over.
    store->m_hashPvpCsvs[0] = csIntTable<csRow>{{1, Row({{"LEAGUE", "bronze"}})}};
    EXPECT_THROW(store->GetPvpLeagueLevel(0, 1), csTableError);  // no LEAGUEPOINT
    store->m_hashPvpCsvs[0] = csIntTable<csRow>{{1, Row({{"LEAGUEPOINT", "ten"}})}};
    EXPECT_THROW(store->GetPvpLeagueLevel(0, 1), csTableError);
    EXPECT_THROW(store->GetPvpLeagueLevel(3, 1), csTableError);
    EXPECT_THROW(store->GetPvpLeagueLevel(-1, 1), csTableError);
}

// ---- time ----

TEST_F(csJsondatasLookupsTest, TimeDiffIsNowMinusTheStampInUtc) {
    // A fixed moment makes every difference below exact. TearDown gives the clock back.
    eng::Clock::SetForTests(*eng::DateTime::FromParts(2024, 3, 1, 12, 0, 0));
    struct Case {
        int64_t stamp;
        int64_t seconds;
        int32_t days, hours, minutes;
    };
    // A stamp is the decimal digits of year, month, day, hour, minute and second. From 29 February
    // 11:00 to 1 March 12:00 are 25 hours, so 90000 seconds, 1 day and 1 hour. Parts are cut
    // toward zero: -90 seconds are -1 minute, not -2.
    const Case cases[] = {
        {20240229110000, 90000, 1, 1, 0},  // across a leap day
        {20240301120000, 0, 0, 0, 0},
        {20240301113015, 1785, 0, 0, 29},
        {20240301120130, -90, 0, 0, -1},  // a stamp in the future
    };
    for (const Case& c : cases) {
        const auto d = store->GetTimeDiff(c.stamp);
        ASSERT_TRUE(d) << c.stamp;
        EXPECT_EQ(d->TotalSeconds(), c.seconds) << c.stamp;
        EXPECT_EQ(d->Days(), c.days) << c.stamp;
        EXPECT_EQ(d->Hours(), c.hours) << c.stamp;
        EXPECT_EQ(d->Minutes(), c.minutes) << c.stamp;
    }
    // A day, month or hour that does not exist, a number with too few digits and a negative one
    // give an empty result, not an exception, so callers must test it before use.
    for (const int64_t bad : {int64_t{20240230120000}, int64_t{20241301000000}, int64_t{20240301246000},
                              int64_t{2024}, int64_t{-20240301120000}})
        EXPECT_FALSE(store->GetTimeDiff(bad)) << bad;
}

// ---- the player's holdings ----

class csJsondatasResearchTest : public csJsondatasLookupsTest {
protected:
    void SetUp() override {
        csJsondatasLookupsTest::SetUp();
        // Research 1 with one row per level; a check for level n reads row n + 1, the cost of the
        // next step. NEEDITEM and NEEDCOUNT are comma-separated lists matched by position: row 1
        // asks for 500 of item 7 and 2 of item 300001.
        store->m_hashResearchCsvs[1] = {
            {1, Row({{"NEEDITEM", "7,300001"}, {"NEEDCOUNT", "500,2"}})},
            {2, Row({{"NEEDITEM", "9"}, {"NEEDCOUNT", "1000"}})},
            {3, Row({{"NEEDITEM", "300001,300002"}, {"NEEDCOUNT", "1"}})},  // more items than counts
            {4, Row({{"NEEDITEM", "300001"}, {"NEEDCOUNT", "x"}})},         // not a number
            {5, Row({{"NEEDITEM", "300001"}, {"NEEDCOUNT", "0,7"}})},       // spare counts are unused
        };
    }
    // The owned items; asking for gold's numbers is a fault.
    std::function<const ZGS_MYITEM*(int32_t)> Items() {
        // The lambda captures the fixture and reads its map on each call, so a change to items
        // made after Items() was called is still seen. It must not outlive the test.
        return [this](int32_t item) -> const ZGS_MYITEM* {
            EXPECT_TRUE(item != 7 && item != 9) << "gold looked up among the items";
            const auto it = items.find(item);
            return it == items.end() ? nullptr : &it->second;
        };
    }
    std::map<int32_t, ZGS_MYITEM> items;
};

TEST_F(csJsondatasResearchTest, NextLevelNeedsEveryItemAndTheGold) {
    struct Case {
        int32_t level;
        int64_t gold;
        int32_t held;  // count of item 300001; -1: not held
        bool ok;
    };
    // The first four cases all read row 1. Exactly 500 gold and 2 pieces are enough; one less of
    // either, or no record of the item, fails the whole check.
    const Case cases[] = {
        {0, 500, 2, true},       {0, 499, 2, false},  {0, 500, 1, false}, {0, 500, -1, false},
        {0, 10000, 5, true},     {1, 1000, -1, true}, {1, 999, 5, false},  // item 9 is gold too
        {4, 1 << 20, 9, true},                                             // NEEDITEM shorter than NEEDCOUNT
        {4, 1 << 20, -1, false},  // a count of 0 still needs the item held
        {5, 1 << 20, 9, false},   // no level 6: false
        {9, 1 << 20, 9, false},
    };
    for (const Case& c : cases) {
        items.clear();
        if (c.held >= 0) items[300001] = ZGS_MYITEM{300001, c.held};
        EXPECT_EQ(store->CheckResearchLevelup(1, c.level, c.gold, Items()), c.ok) << c.level << " " << c.gold;
    }
}

TEST_F(csJsondatasResearchTest, GoldNumbersNeverReadTheItems) {
    // The player holds over a billion of items 7 and 9 but has 0 gold. Both checks must fail,
    // because those two numbers are paid from the gold argument.
    items[7] = ZGS_MYITEM{7, 1 << 30};
    items[9] = ZGS_MYITEM{9, 1 << 30};
    items[300001] = ZGS_MYITEM{300001, 2};
    EXPECT_FALSE(store->CheckResearchLevelup(1, 0, 0, Items()));
    EXPECT_FALSE(store->CheckResearchLevelup(1, 1, 0, Items()));
}

TEST_F(csJsondatasResearchTest, BrokenCostsOrAMissingResearchAreErrors) {
    // Gold and item 300001 are plentiful, so a shortage cannot end the check early with false
    // before it gets to the broken cell.
    items[300001] = ZGS_MYITEM{300001, 9};
    EXPECT_THROW(store->CheckResearchLevelup(1, 2, 1 << 20, Items()), csTableError);
    EXPECT_THROW(store->CheckResearchLevelup(1, 3, 1 << 20, Items()), csTableError);
    EXPECT_THROW(store->CheckResearchLevelup(2, 0, 1 << 20, Items()), csTableError);
}

TEST_F(csJsondatasResearchTest, ThePlayersGoldAndItemsComeFromThePlayer) {
    // Without a player there are no holdings to compare, and the answer is a plain false, not an
    // error.
    EXPECT_FALSE(store->CheckResearchLevelup(1, 0));  // no player yet
    FakePlayer user;
    user.gold = 500;
    user.items[300001] = ZGS_MYITEM{300001, 2};
    EXPECT_TRUE(store->CheckResearchLevelup(1, 0));
    user.gold = 499;
    EXPECT_FALSE(store->CheckResearchLevelup(1, 0));
}

TEST_F(csJsondatasLookupsTest, TutorialStepWaitsForAMissionAboveTwoNotYetCleared) {
    // Rows 1 and 6 name missions 5 and 3 and can wait; rows 2 and 3 name 2 and 1, which are too
    // low. For row 1 a last mission of 4 still waits and 5 does not. An empty cell, an absent
    // column and the absent row 99 all mean no waiting.
    store->m_hashTutorialtextCsvs = {
        {1, Row({{"ISMISSIONRESULT", "5"}})}, {2, Row({{"ISMISSIONRESULT", "2"}})},
        {3, Row({{"ISMISSIONRESULT", "1"}})}, {4, Row({{"ISMISSIONRESULT", ""}})},
        {5, Row({{"CONTENT", "x"}})},         {6, Row({{"ISMISSIONRESULT", "3"}})},
    };
    struct Case {
        int32_t index, lastmission;
        bool waits;
    };
    const Case cases[] = {
        {1, 4, true},  {1, 5, false}, {1, 0, true}, {2, 0, false}, {3, 0, false},
        {4, 0, false}, {5, 0, false}, {6, 2, true}, {6, 3, false}, {99, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store->IsTutorialMissionResult(c.index, c.lastmission), c.waits)
            << c.index << " " << c.lastmission;

    store->m_hashTutorialtextCsvs[7] = Row({{"ISMISSIONRESULT", "five"}});
    EXPECT_THROW(store->IsTutorialMissionResult(7, 0), csTableError);

    EXPECT_FALSE(store->IsTutorialMissionResult(1));  // no player yet
    FakePlayer user;
    user.lastmission = 4;
    EXPECT_TRUE(store->IsTutorialMissionResult(1));
    user.lastmission = 5;
    EXPECT_FALSE(store->IsTutorialMissionResult(1));
}

// ---- over the packed sample set ----

using testkit::FixtureDir;

// Takes the bundles from disk through the store's own LoadAllTables, so these tests cover loaders
// and look-ups together. The ASSERTs in SetUp are fatal: when a bundle or table fails, the test
// body does not run on a half-filled store.
class csJsondatasSampleLookupsTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store = eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatasProbe>();
        for (const char* b : {"systemjsons", "mai", "wave", "scripts", "items"}) {
            auto load = eng::AssetBundle::LoadFromFile((FixtureDir() / b).string());
            ASSERT_TRUE(load) << load.error;
            csBundleentry entry(b, "3");
            entry.m_Bundle = load.bundle;
            // The store finds its bundles by name in this dictionary, so all five entries must be
            // in place before LoadAllTables runs.
            store->m_assetDic.insert_or_assign(b, std::move(entry));
        }
        ASSERT_TRUE(store->LoadAllTables()) << store->m_strLoadFailedTable << ": " << store->m_strLoadError;
    }
    csJsondatasProbe* store = nullptr;
};

TEST_F(csJsondatasSampleLookupsTest, LevelsFromTheLoadedCurves) {
    // users: 0, 100, 250, 500, 1000.
    EXPECT_EQ(store->GetUserLevel(99, 0), 1);
    EXPECT_EQ(store->GetUserLevel(260, 0), 3);
    EXPECT_EQ(store->GetUserLevel(1000, 0), 5);
    // Operators: 1..8 -> 0, 20, 50, 82, 120, 168, 316, 522; caps C 3, B 6, SS 8.
    EXPECT_EQ(store->GetOperatorLevel(5, "C", 1000), 3);
    EXPECT_EQ(store->GetOperatorLevel(5, "B", 1000000), 6);
    EXPECT_EQ(store->GetOperatorLevel(5, "SS", 521), 7);
    EXPECT_EQ(store->GetOperatorLevel(5, "SS", 522), 8);
    // Strikers, bands in file order (C to 3, C+ to 4, A to 5): 1..5 -> 0, 20, 50, 90, 142.
    EXPECT_EQ(store->GetStrikerLevel(1, "A", 89), 3);
    EXPECT_EQ(store->GetStrikerLevel(1, "A", 90), 4);
    EXPECT_EQ(store->GetStrikerLevel(1, "C", 100), 3);
    // Operator equipment of rank C: levels 1 and 2 end at EXP 50 and 150; 3 is the last (EXP 0).
    ZGS_MYOPERATOREQUIP equip;
    equip.m_strRank = u"C";
    struct EquipCase {
        int32_t exp, level;
    };
    // Level 1 has a bound above 0 here, so a fresh piece starts at level 1. The last row's EXP of
    // 0 exceeds no experience; it is reached because the search ran out of rows.
    for (const EquipCase c :
         {EquipCase{0, 1}, EquipCase{49, 1}, EquipCase{50, 2}, EquipCase{150, 3}, EquipCase{9000, 3}}) {
        SCOPED_TRACE(c.exp);
        equip.m_iExp = c.exp;
        ASSERT_NE(store->GetOperatorequipLevelinfo(equip), nullptr);
        EXPECT_EQ(store->GetOperatorequipLevelinfo(equip)->LEVEL, c.level);
    }
}

TEST_F(csJsondatasSampleLookupsTest, MonstersColoursLeaguesAndChecks) {
    // HPRATE 1.5; monster 3 has 1000 / 2000 normal / ace hit points.
    EXPECT_DOUBLE_EQ(store->GetMonsterHp(3, 2, 0, 0.f), 4000.0);
    EXPECT_DOUBLE_EQ(store->GetMonsterHp(3, 2, 1, 0.f), 8000.0);
    EXPECT_DOUBLE_EQ(store->GetMonsterHp(3, 2, 0, 0.5f), 6000.0);
    EXPECT_EQ(store->GetMentalColor(39.9f), "#FF4040");
    EXPECT_EQ(store->GetMentalColor(40.f), "#FFFF40");
    EXPECT_EQ(store->GetStrikerMentalColor(30.f), "#FFFF00");
    EXPECT_EQ(store->GetPvpLeagueLevel(0, 150)->at("UNIQINDEX"), "2");
    EXPECT_EQ(store->GetPvpLeagueLevel(1, 10)->at("UNIQINDEX"), "1");  // below 50: the row under key 1
    EXPECT_EQ(store->GetPvpLeagueLevel(2, 10)->at("UNIQINDEX"), "1");

    std::map<int32_t, ZGS_MYITEM> items = {{1001, ZGS_MYITEM{1001, 2}}};
    const auto owned = [&](int32_t i) -> const ZGS_MYITEM* {
        const auto it = items.find(i);
        return it == items.end() ? nullptr : &it->second;
    };
    EXPECT_TRUE(store->CheckResearchLevelup(1, 0, 1000, owned));
    EXPECT_FALSE(store->CheckResearchLevelup(1, 1, 2000, owned));     // level 2 needs four
    EXPECT_FALSE(store->CheckResearchLevelup(1, 2, 1 << 20, owned));  // no level 3
    EXPECT_TRUE(store->IsTutorialMissionResult(2, 2));
    EXPECT_FALSE(store->IsTutorialMissionResult(5, 0));
}

TEST_F(csJsondatasSampleLookupsTest, TeamPowerOverTheLoadedOperators) {
    // Weapon attack: star 2 (operator 5) 15, 17, 19; star 1 (operator 7) 10, 11, 12.
    ZGS_MYOPERATOR aria, bram, none;
    aria.m_iOperatorindex = 5;
    aria.m_iLevel = 2;
    bram.m_iOperatorindex = 7;
    bram.m_iLevel = 1;
    const std::array<ZGS_MYOPERATOR, 4> team = {aria, bram, none, bram};
    // Operator 7 has no passive skill: only its active slot counts.
    EXPECT_FLOAT_EQ(store->GetTeamBasicPower(1, std::nullopt, team, std::nullopt, nullptr, 0), 27.f);
}

// A skin row names its skin by the item that stands for it, and that item names the operator it
// dresses: the received-skin popup finds its words and its art through both.
TEST_F(csJsondatasSampleLookupsTest, EachSkinIsAnItemOfItsOperator) {
    // Counted so that the test cannot pass on data without a single skin, in which case the checks
    // inside the loop would not run at all.
    int skins = 0;
    for (const auto& [operatorindex, rows] : store->m_hashOperatorSkindatas) {
        if (!rows) continue;
        for (const jsSkinResources& skin : *rows) {
            if (skin.SKININDEX == 0) continue;  // the operator's own look
            SCOPED_TRACE(skin.SKININDEX);
            ++skins;
            const auto item = store->m_hashIteminfo.find(skin.SKININDEX);
            ASSERT_NE(item, store->m_hashIteminfo.end());
            ASSERT_TRUE(item->second);
            EXPECT_EQ(item->second->DATA1, operatorindex);
        }
    }
    EXPECT_GE(skins, 1);
}

// Below the level cap the rank-up buttons of the operator and spaceship details open the batch
// level-up: their words say so, and that the rank-up waits for the cap.
TEST_F(csJsondatasSampleLookupsTest, TheRankupButtonsSayWhatTheyOpen) {
    // The first text is searched for two phrases, which leaves the rest of its wording free to
    // change; the second is compared as a whole.
    const std::string below = store->m_Popupcodes.GetText("csBattleshipinfo1-2");
    EXPECT_NE(below.find("Level up"), std::string::npos) << below;
    EXPECT_NE(below.find("level cap"), std::string::npos) << below;
    EXPECT_EQ(store->m_Popupcodes.GetText("csBattleshipinfo1-3"), "Rank up");
}

}  // namespace
