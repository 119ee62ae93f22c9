// The controller's arena entries and the moi war: the in-game root comes up and the mode layer
// gets the opponent's values unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Utf.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csWaveManager.h"
#include "game/flow/csMainManager.h"
#include "game/protocol/zgsPvp3on3.h"
#include "game/protocol/zgsPvpinfo.h"
#include "game/state/csUserManager.h"
#include "testkit/EngineTest.h"

namespace {

// The mode layer, keeping what the arena starts were handed.
class ArenaMode : public csWaveManager {
public:
    // The start methods reached, in call order, so a test can check that exactly one start was
    // made and which one.
    std::vector<std::string> calls;
    // Both overrides write name and key. enemyid, level, points and cut are set by the
    // three-on-three start alone, lead and upgrade by Startpvp alone, so the others keep their 0.
    int32_t enemyid = 0, level = 0, points = 0, cut = 0, key = 0, lead = 0, upgrade = 0;
    std::string name;
    std::vector<int32_t> ships;  // first spaceship record of each team handed over
    // Held as a copy: the solo entry builds its record as a local variable, which is gone once the
    // call returns.
    ZGS_WAR_GETUSERINFO_SUCC_U solo;

    // The base method is not called, so the values are kept and no battle is set up. The
    // opponent's operator index arrives as c and is kept in cut.
    void Start3on3pvp(int32_t e, const std::string& n, int32_t l, int32_t p, int32_t c,
                      const std::vector<PvpTeamBlock>& teams, int32_t k) override {
        calls.push_back("Start3on3pvp");
        enemyid = e, name = n, level = l, points = p, cut = c, key = k;
        // One entry is added for each team in the order received, so the list shows both the
        // number of teams and their order. It is not cleared between calls.
        for (const PvpTeamBlock& t : teams) ships.push_back(t.SPACESHIP[0].m_iUniqindex);
    }
    // The solo arena entry arrives here too. It calls StartArenasolo, which is not overridden, and
    // the base's version goes on to this virtual method; the solo test relies on that.
    void Startpvp(const ZGS_WAR_GETUSERINFO_SUCC_U& rec, int32_t k, const std::string& n, int32_t l,
                  int32_t u) override {
        calls.push_back("Startpvp");
        solo = rec, key = k, name = n, lead = l, upgrade = u;
    }
};

// Builds a small tree by hand: a controller with an in-game root and a lobby root under it, and a
// game manager pointing to the recording mode. It begins as in the lobby, with the in-game root
// off and the lobby on, so the tests can see an entry switch them.
class csMainManagerPvpTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Preferences outlive a test's objects, so they are cleared before and after each test.
        eng::PlayerPrefs::DeleteAll();
        user = eng::GameObject::Create("User")->AddComponent<csUserManager>();
        auto* main = eng::GameObject::Create("Main");
        mm = main->AddComponent<csMainManager>();
        ingame = eng::GameObject::Create("Ingame", main);
        lobby = eng::GameObject::Create("Lobby", main);
        // Switched off before the game manager and the mode are put under it, so both stay
        // inactive in the tree until an entry turns the root on.
        ingame->SetActive(false);
        mm->m_objIngameScene = ingame;
        mm->m_objLobbyScene = lobby;
        gm = eng::GameObject::Create("GameManager", ingame)->AddComponent<csGameManager>();
        mode = eng::GameObject::Create("WaveManager", ingame)->AddComponent<ArenaMode>();
        // The recording mode stands where a plain csWaveManager would. The field takes the object,
        // not the component.
        gm->m_WaveManager = mode->gameObject();
    }
    void TearDown() override {
        eng::PlayerPrefs::DeleteAll();
        EngineTest::TearDown();
    }

    csUserManager* user = nullptr;
    csMainManager* mm = nullptr;
    csGameManager* gm = nullptr;
    ArenaMode* mode = nullptr;
    eng::GameObject* ingame = nullptr;
    eng::GameObject* lobby = nullptr;
};

TEST_F(csMainManagerPvpTest, TheThreeOnThreeEntryHandsTheOpponentOver) {
    PvpOpponentBlock opponent;
    // The values all differ, so two int32_t arguments passed in the wrong order would show up in
    // the checks.
    opponent.USERINDEX = 55;
    opponent.NICKNAME = eng::Utf8ToUtf16("Rival");
    opponent.LEVEL = 17;
    opponent.SCORE = 900;
    opponent.OPERATORINDEX = 4;
    // The teams get ships 801, 802 and 803, so a team that is dropped, repeated or out of order
    // shows in the mode's list.
    for (size_t i = 0; i < 3; ++i)
        opponent.TEAMS[i].SPACESHIP[0].m_iUniqindex = 801 + static_cast<int32_t>(i);
    mm->Pvp3on3start(opponent, 3131);
    EXPECT_TRUE(ingame->activeSelf());
    EXPECT_FALSE(lobby->activeSelf());
    EXPECT_EQ(mm->m_iBattletype, 5);
    EXPECT_EQ(mode->calls, std::vector<std::string>{"Start3on3pvp"});
    EXPECT_EQ(mode->enemyid, 55);
    EXPECT_EQ(mode->name, "Rival");
    EXPECT_EQ(mode->level, 17);
    EXPECT_EQ(mode->points, 900);
    EXPECT_EQ(mode->cut, 4);
    EXPECT_EQ(mode->key, 3131);
    EXPECT_EQ(mode->ships, (std::vector<int32_t>{801, 802, 803}));
}

TEST_F(csMainManagerPvpTest, TheSoloEntryFliesTheOpponentsTeamAsItsLeadShip) {
    PvpEnemyBlock opponent;
    opponent.USERINDEX = 66;
    opponent.NICKNAME = eng::Utf8ToUtf16("Solo");
    opponent.OPERATORINDEX = 7;
    PvpTeamBlock& team = opponent.TEAM[0];
    team.SPACESHIP[0].m_iUniqindex = 701;
    // The third slot is empty (operator index 0): a slot of the team, and no operator of the collection.
    for (size_t i = 0; i < 4; ++i)
        team.OPERATORS[i].m_iOperatorindex = i == 2 ? 0 : 11 + static_cast<int32_t>(i);
    team.PARTS[1].m_iUniqindex = 9;  // one part in the second slot, the rest empty
    mm->Pvpsolostart(opponent, 88);
    EXPECT_TRUE(ingame->activeSelf());
    EXPECT_EQ(mm->m_iBattletype, 4);
    ASSERT_EQ(mode->calls, std::vector<std::string>{"Startpvp"});
    EXPECT_EQ(mode->key, 88);
    EXPECT_EQ(mode->name, "Solo");
    EXPECT_EQ(mode->lead, 7);
    EXPECT_EQ(mode->upgrade, 0);
    EXPECT_TRUE(mode->m_bArenasolo);  // it ends as an arena battle, not as an invasion
    EXPECT_EQ(mode->solo.m_iGroupindex, 66);
    const WarUserteamRecord& lead = mode->solo.m_arrTeams[0];
    EXPECT_EQ(lead.m_arrSpaceship[0].m_iUniqindex, 701);
    // The team's slots hold 11, 12, 0 and 14. They are copied in place, so slot 3 still reads 14
    // after the gap. The collection checked below closes the gap: 11, 12 and 14, with a count of
    // 3.
    EXPECT_EQ(lead.m_arrOperators[3].m_iOperatorindex, 14);
    // Parts are packed, unlike the operator slots. Part 9 sat in slot 1 and lands at index 0,
    // because slots without a positive unique index are skipped.
    ASSERT_EQ(lead.m_iPartscount, 1);
    EXPECT_EQ(lead.m_arrParts[0].m_iUniqindex, 9);
    EXPECT_EQ(lead.m_arrOperators[2].m_iOperatorindex, 0);
    ASSERT_EQ(mode->solo.m_iOperatorcount, 3);
    ASSERT_EQ(mode->solo.m_arrOperators.size(), 3u);
    for (const ZGS_MYOPERATOR& op : mode->solo.m_arrOperators) EXPECT_NE(op.m_iOperatorindex, 0);
    // The opponent has one team here, so the record's second team keeps its default of 0.
    EXPECT_EQ(mode->solo.m_arrTeams[1].m_arrSpaceship[0].m_iUniqindex, 0);
}

// The invasion war: the holder's record goes over whole (its group and planet for the report), with
// the war's serial, the holder's name and icon and the planet's stars; it ends as an invasion.
TEST_F(csMainManagerPvpTest, TheInvasionEntryHandsTheHoldersFleetToTheWar) {
    ZGS_WAR_GETUSERINFO_SUCC_U holder;
    holder.m_iGroupindex = 2;
    holder.m_iPlanetindex = 5;
    holder.m_arrTeams[0].m_arrSpaceship[0].m_iUniqindex = 801;
    // The type of the first argument picks the other overload, which passes the record straight to
    // Startpvp. The 2 stars end up in upgrade, where the solo arena entry leaves 0.
    mm->Pvpsolostart(holder, 6001, "Vega", 5, 2);
    EXPECT_TRUE(ingame->activeSelf());
    EXPECT_FALSE(lobby->activeSelf());
    EXPECT_EQ(mm->m_iBattletype, 4);
    ASSERT_EQ(mode->calls, std::vector<std::string>{"Startpvp"});
    EXPECT_EQ(mode->key, 6001);
    EXPECT_EQ(mode->name, "Vega");
    EXPECT_EQ(mode->lead, 5);
    EXPECT_EQ(mode->upgrade, 2);
    EXPECT_EQ(mode->solo.m_iGroupindex, 2);
    EXPECT_EQ(mode->solo.m_iPlanetindex, 5);
    EXPECT_EQ(mode->solo.m_arrTeams[0].m_arrSpaceship[0].m_iUniqindex, 801);
}

// ArenaMode records no moi war start. The stage is checked through m_iMission, which MoiwarStart
// writes on the mode before it calls StartMoiwar.
TEST_F(csMainManagerPvpTest, TheMoiWarEntryStartsTheStageAsAMoiWar) {
    mm->MoiwarStart(30);
    EXPECT_TRUE(ingame->activeSelf());
    EXPECT_FALSE(lobby->activeSelf());
    EXPECT_EQ(mm->m_iBattletype, 2);
    EXPECT_EQ(mode->m_iMission, 30);
}

}  // namespace
