/*
 * Checks the rules of a mission's start that need no server and no running battle, by filling
 * tables by hand and calling the wave manager's static methods. The fixture makes the table and
 * user components anew for each test, and the tests write straight into their maps. Most tests
 * then walk a list of cases and print the mission on a mismatch. The last test leaves the wave
 * manager and checks how the user state moves on after a first clear.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/util/Random.h"
#include "game/battle/csWaveManager.h"
#include "game/data/csJsondatas.h"
#include "game/state/csUserManager.h"
#include "testkit/EngineTest.h"
#include "testkit/UiTest.h"

namespace {

using uitest::Row;

class csWaveManagerStartTest : public testkit::EngineTest {
protected:
    // The base set-up runs first, so the game objects are made in a prepared engine. Both pointers
    // are borrowed: the components belong to their game objects.
    void SetUp() override {
        EngineTest::SetUp();
        data = eng::GameObject::Create("Data")->AddComponent<csJsondatas>();
        user = eng::GameObject::Create("User")->AddComponent<csUserManager>();
    }
    void Mission(int32_t index, std::vector<csRow> rows) { data->m_hashMissionCsvs[index] = std::move(rows); }
    // The check value "2" marks a boss row, but has no effect in missions whose index % 5 is 3.
    static csRow Wave(const char* file, const char* check = "0") {
        return Row({{"FILENAME", file}, {"WAVECHECK", check}, {"GOLD", "10"}});
    }
    // Lists the queue in order with the prefix ReadWaveRow adds, so a row made with "b" appears as
    // "waveb".
    static std::vector<std::string> Files(const csWaveManager::csMissionwaves& w) {
        std::vector<std::string> out;
        for (const jsWavefile& f : w.queued) out.push_back(f.FILENAME.value_or(""));
        return out;
    }

    csJsondatas* data = nullptr;
    csUserManager* user = nullptr;
    // A fixed seed makes the drawn files the same in each run.
    eng::RandomSource random{7};
};

TEST_F(csWaveManagerStartTest, WaveRowReadsItsColumnsAndPicksOneFile) {
    const csRow row = Row({{"BASICMONSTERLEVEL", "4"},
                           {"EXP", "30"},
                           {"GOLD", "50"},
                           {"FILENAME", "1001,1002,1003"},
                           {"ISSAVESHIP", "1"},
                           {"SAVESHIPTIME", ""},
                           {"BOSSINDEX", "501"},
                           {"CUTTYPE", "x"},  // broken: reads as 0
                           {"WAVETIME", "45"},
                           {"MONSTERGROW", "1.5"},
                           {"WAVECHECK", "2"}});
    // Collects the names drawn. With even draws, forty reads miss a given one of three names with
    // a chance of (2/3)^40, about one in eleven million, so the set should hold all three.
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        const jsWavefile w = csWaveManager::ReadWaveRow(*row, random);
        seen.insert(w.FILENAME.value_or(""));
        EXPECT_EQ(w.BASICMONSTERLEVEL, 4);
        EXPECT_EQ(w.EXP, 30);
        EXPECT_TRUE(w.ISSAVESHIP);
        // An empty cell reads as 0, just like the broken CUTTYPE below.
        EXPECT_EQ(w.SAVESHIPTIME, 0);
        EXPECT_EQ(w.CUTTYPE, 0);
        EXPECT_EQ(w.WAVETIME, 45);
        EXPECT_FLOAT_EQ(w.MONSTERGROW, 1.5f);
        EXPECT_FLOAT_EQ(w.MONSTERHP, 0.f);  // no column
        EXPECT_EQ(w.BOSSWAVECHECK, 2);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"wave1001", "wave1002", "wave1003"}));
}

// The rows of 10, 11 and 12 serve twice: as missions of their own and as the source of mission 13.
// Since only last rows are borrowed, "a", "d" and "f" must not turn up in 13.
TEST_F(csWaveManagerStartTest, WaveQueueAndBossWaveByMission) {
    Mission(10, {Wave("a"), Wave("b")});
    Mission(11, {Wave("c")});
    Mission(12, {Wave("d"), Wave("e")});
    // The boss mark on "g" is not what makes it the boss; it is the last row of the mission
    // itself. Missions 8 and 3 show this with unmarked rows.
    Mission(13, {Wave("f"), Wave("g", "2")});
    Mission(21, {Wave("h"), Wave("i", "2"), Wave("j"), Wave("k", "2")});
    Mission(8, {Wave("l"), Wave("m")});  // 5, 6 and 7 are not in the table
    Mission(3, {Wave("n")});
    const struct {
        int32_t mission;
        std::vector<std::string> queued;
        const char* boss;  // none: ""
    } cases[] = {
        {13, {"waveb", "wavec", "wavee"}, "waveg"},  // last rows of 10, 11, 12
        {21, {"waveh", "wavej"}, "wavek"},           // the later boss row replaces the earlier one
        {10, {"wavea", "waveb"}, ""},
        {8, {}, "wavem"},  // the missions before it are skipped where absent
        {3, {}, "waven"},  // no mission 0 to 2 exists
        {99, {}, ""},
    };
    for (const auto& c : cases) {
        const auto waves = csWaveManager::BuildMissionWaves(*data, c.mission, random);
        EXPECT_EQ(Files(waves), c.queued) << c.mission;
        // No boss is compared as "". A boss that exists has a name starting with "wave", so the
        // two cannot be confused.
        EXPECT_EQ(waves.boss ? waves.boss->FILENAME.value_or("") : "", c.boss) << c.mission;
    }
}

TEST_F(csWaveManagerStartTest, ForcedTeamsChangeACopyOnly) {
    for (int32_t kind : {1, 2, 5, 9}) data->m_hashOperators[kind] = std::make_shared<jsOperatordata>();
    // The level 7 is there to show whether a whole record was copied or just its number and kind.
    auto owned = [](int32_t id, int32_t kind) {
        ZGS_MYOPERATOR o;
        o.m_iUniqindex = id;
        o.m_iOperatorindex = kind;
        o.m_iLevel = 7;
        return o;
    };
    // Kind 1 is owned twice, with the higher number listed first, and kind 5 not at all: the two
    // cases where the choice of record matters.
    user->m_hashMyoperators = {
        {40, owned(40, 1)}, {31, owned(31, 1)}, {52, owned(52, 2)}, {60, owned(60, 9)}};
    csTeamloadout& stored = user->m_Myteams[0];
    stored.m_iOperatorids = {60, 52, 40, 31};
    for (size_t i = 0; i < 4; ++i)
        stored.m_Operators[i] = user->m_hashMyoperators.at(stored.m_iOperatorids[i]);

    const struct {
        int32_t mission;
        std::array<int32_t, 4> ids;
    } cases[] = {
        {2, {31, 52, 0, 0}},  // the lowest-numbered owned operator of each kind
        {3, {31, 0, 0, 0}},   // no operator of kind 5 is owned: the slot is empty
        {4, {60, 52, 40, 31}},
    };
    for (const auto& c : cases) {
        const csTeamloadout team = csWaveManager::ForcedTeam(stored, *user, *data, c.mission);
        EXPECT_EQ(team.m_iOperatorids, c.ids) << c.mission;
        // The id array and the numbers inside the records must agree in forced, cleared and
        // untouched slots alike.
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(team.m_Operators[i].m_iUniqindex, c.ids[i]) << c.mission;
        // Checked after each case, so a write that reached the stored team through the copy would
        // show at once.
        EXPECT_EQ(stored.m_iOperatorids, (std::array<int32_t, 4>{60, 52, 40, 31}));
        EXPECT_EQ(stored.m_Operators[0].m_iOperatorindex, 9);
    }
    // Slot 3 held operator 31 at level 7 before. With no operator of kind 5 owned, nothing of that
    // record may remain, while slot 0 takes over the full record of operator 31.
    const csTeamloadout three = csWaveManager::ForcedTeam(stored, *user, *data, 3);
    EXPECT_EQ(three.m_Operators[3].m_iOperatorindex, 0);
    EXPECT_EQ(three.m_Operators[3].m_iLevel, 0);  // all zero
    EXPECT_EQ(three.m_Operators[0].m_iLevel, 7);  // the owned record's fields
}

TEST_F(csWaveManagerStartTest, CountdownBuffCardsAndStories) {
    // The expected values are 0 for the first two counts, then three seconds per count, held at
    // 20: count 6 gives 18, and count 7 gives 20 instead of 21.
    const int32_t seconds[] = {0, 0, 6, 9, 12, 15, 18, 20, 20};
    for (int32_t n = 0; n < 9; ++n) EXPECT_EQ(csWaveManager::ReconnectSeconds(n), seconds[n]) << n;

    // The 5 in the last slot is beyond the count of 3 and gives no card.
    EXPECT_EQ(csWaveManager::UsedBuffCards(3, {1, 0, 2, 5}), (std::vector<int32_t>{12, 14}));
    // A count of 9 is cut to the four slots, of which 1 and 3 are used: 1 + 12 and 3 + 12.
    EXPECT_EQ(csWaveManager::UsedBuffCards(9, {0, 1, 0, 1}), (std::vector<int32_t>{13, 15}));
    EXPECT_TRUE(csWaveManager::UsedBuffCards(0, {1, 1, 1, 1}).empty());

    data->m_hashEvents[1] = Row({{"EVENTTYPE", "4"}, {"DATA1", "101"}, {"ISAGAIN", "1"}});
    // Rows 2 and 3 differ only in ISAGAIN. The search must stop at row 2, although it may not be
    // replayed and row 3 could be.
    data->m_hashEvents[2] = Row({{"EVENTTYPE", "3"}, {"DATA1", "101"}, {"ISAGAIN", "0"}});
    data->m_hashEvents[3] = Row({{"EVENTTYPE", "3"}, {"DATA1", "101"}, {"ISAGAIN", "1"}});
    data->m_hashEvents[4] = Row({{"EVENTTYPE", "3"}, {"DATA1", "102"}, {"ISAGAIN", "1"}});
    const struct {
        const char* type;
        int32_t mission;
        bool firstclear;
        int32_t index;
        bool play;
    } cases[] = {
        {"3", 101, false, 2, false},  // the first matching row ends the search
        {"3", 101, true, 2, true},   {"3", 102, false, 4, true},
        {"4", 101, false, 1, true},  {"4", 102, true, 0, false},
    };
    // For type 4 and mission 102 no row matches, so the index is 0 and nothing plays even on a
    // first clear.
    for (const auto& c : cases) {
        const auto e = csWaveManager::FindMissionEvent(*data, c.type, c.mission, c.firstclear);
        EXPECT_EQ(e.index, c.index) << c.type << c.mission;
        EXPECT_EQ(e.play, c.play) << c.type << c.mission;
    }
}

// The expected chapter is the one that lists the next mission of the mode: after 101 comes 102 in
// chapter 1, after 200 comes 201 in chapter 2. Where no later mission exists, the call returns
// false and the chapter is the last one, 2.
TEST_F(csWaveManagerStartTest, FirstClearMovesTheLastMissionAndChapter) {
    auto chapters = std::make_shared<jsChapterdataArray>();
    chapters->CHAPTERS = std::vector<jsChapter>(2);
    (*chapters->CHAPTERS)[0].UNIQINDEX = 1;
    (*chapters->CHAPTERS)[0].MISSIONS =
        jsMissionmodes{std::vector<int32_t>{101, 102}, std::vector<int32_t>{1101}, std::nullopt};
    (*chapters->CHAPTERS)[1].UNIQINDEX = 2;
    (*chapters->CHAPTERS)[1].MISSIONS = jsMissionmodes{std::vector<int32_t>{201}, std::nullopt, std::nullopt};
    data->m_Chapters = chapters;
    const struct {
        int32_t mode, mission;
        bool moved;
        int32_t chapter;
    } cases[] = {
        {0, 101, true, 1},   {0, 200, true, 2}, {0, 201, false, 2},  // the last mission of the last chapter
        {1, 1101, false, 2}, {2, 5, false, 2},
    };
    for (const auto& c : cases) {
        // Reset before each case, so that the chapter found afterwards comes from this call and
        // not from the case before.
        user->m_iMylastchapter = {0, 0, 0};
        EXPECT_EQ(user->ApplyFirstclear(*data, c.mode, c.mission), c.moved) << c.mission;
        EXPECT_EQ(user->m_iMylastmission[static_cast<size_t>(c.mode)], c.mission);
        EXPECT_EQ(user->m_iMylastchapter[static_cast<size_t>(c.mode)], c.chapter) << c.mission;
    }
    EXPECT_FALSE(user->ApplyFirstclear(*data, 3, 5));  // no such mode: nothing changes
}

}  // namespace
