// The team screens as the main scene opens them: the lobby's units button and the fleet hub's
// team-setting button each bring up a team screen, whose exit saves the changed teams against the
// fake server and gives back what it covered; the arena lobbies open their own team screens.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/data/csJsondatas.h"
#include "game/flow/csMainManager.h"
#include "game/flow/csScenes.h"
#include "game/protocol/zgsPvpinfo.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/protocol/zgsTeam.h"
#include "game/screens/arena/csArena3on3view.h"
#include "game/screens/arena/csArenaTemplates.h"
#include "game/screens/arena/csArenaselectview.h"
#include "game/screens/arena/csArenasoloview.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/striker/csStrikerTemplates.h"
#include "game/screens/teamsetting/csArena3on3Teamsetting.h"
#include "game/screens/teamsetting/csPvpsolosetting.h"
#include "game/screens/teamsetting/csTeamsettingTemplates.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csIconTemplates.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTeamsetting.h"
#include "testkit/Frames.h"
#include "testkit/ScreenTest.h"

namespace {

using Z = ZGSProtocol;

// TEAM 1 flies ship 5 (kind 1) with operator 11 in the weapon slot; operator 12 is free.
class csMainLobbyTeamscreens : public testkit::ScreenTest {
protected:
    // The order matters: templates, tables and the player's data are in place before the main
    // scene loads, and the manager and lobby instances are read only after it.
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterStrikerTemplates();
        RegisterIconTemplates();
        RegisterTeamsettingTemplates();
        RegisterArenaTemplates();
        RegisterGameScenes();
        csJsondatas& db = Store();
        auto services = std::make_shared<jsServiceArray>();
        services->PASSIVESLOT1OPEN = 1;
        services->PASSIVESLOT2OPEN = 5;
        services->ACTICESLOTOPEN = 10;
        db.m_Services = services;
        auto ship = std::make_shared<jsSpaceship>();
        ship->UNIQINDEX = 1;
        // One rank row is enough, because the owned ship below also has rank C.
        ship->RANK = std::vector<jsSpaceshiprank>(1);
        (*ship->RANK)[0].RANKING = "C";
        db.m_hashSpaceships[1] = ship;
        auto op = std::make_shared<jsOperatordata>();
        op->UNIQINDEX = 3;
        db.m_hashOperators[3] = op;
        um->m_iUserindex = 77;
        um->m_iMylastmission[0] = 5;
        ZGS_MYSPACESHIP myship;
        // Two numbers are in play: 5 is the player's own ship and the key in m_hashMyspaceships,
        // while 1 is its kind in the ship table. In the same way operators 11 and 12 are two owned
        // operators of the one kind 3.
        myship.m_iUniqindex = 5;
        myship.m_iSpaceshipindex = 1;
        myship.m_strRank = u"C";
        um->m_hashMyspaceships[5] = myship;
        for (int32_t myindex : {11, 12}) {
            ZGS_MYOPERATOR rec;
            rec.m_iUniqindex = myindex;
            rec.m_iOperatorindex = 3;
            rec.m_strRank = u"C";
            um->m_hashMyoperators[myindex] = rec;
        }
        // ChangeMyteam turns the protocol record into the loadout form that the player's data
        // keeps. It runs after the maps are filled, since the record names ship 5 and operator 11.
        um->m_Myteams[0] = um->ChangeMyteam(Team(5, {11, 0, 0, 0}));

        ASSERT_TRUE(eng::SceneManager::LoadScene("Main", eng::LoadSceneMode::Additive));
        main = csMainManager::INSTANCE.get();
        lobby = csMainLobby::INSTANCE.get();
        ASSERT_NE(main, nullptr);
        ASSERT_NE(lobby, nullptr);
        // Set by hand, so that csMainManager::LobbyResourceloaded answers true for the screens
        // opened in these tests.
        lobby->m_bResourceload = true;
        lobbycanvas = main->m_objLobbyScene->FindChild("Canvas");
        // The lobby's own panel is not built by the scene yet: it stands here.
        content = eng::GameObject::CreateUI("Lobbycontent", lobbycanvas);
        // This is the panel the tests watch: it has to go inactive while a team screen is open and
        // come back on exit.
        lobby->m_objLobby = content.get();
        // the scene's first frames show the in-game root for a moment: screens open after them
        stepper.Step(3);
        ASSERT_FALSE(main->m_objIngameScene->activeSelf());
    }

    // Only the ship and the operators are filled in. The skin rank stays empty, which is how the
    // tests tell an untouched team from one saved with skin B.
    static ZGS_MYTEAM Team(int32_t ship, std::array<int32_t, 4> operators) {
        ZGS_MYTEAM t;
        t.m_iBattleship = ship;
        t.m_iOperators = operators;
        return t;
    }
    // The count comes from indexes alone, so rows must hold one team for each index, in the same
    // order.
    static PacketEntry Saved(std::vector<uint8_t> indexes, std::vector<ZGS_MYTEAM> rows) {
        return testkit::Frame(Z::ZGS_CHANGE_MYTEAMS_SUCC_U, [&](proto::Writer& w) {
            return csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_MYTEAMS_SUCC_U(
                w, static_cast<int32_t>(indexes.size()), indexes, rows, ZgsQuestcounts{});
        });
    }
    // Uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value. If
    // nothing was sent or the payload does not parse, the caller gets a blank record and its own
    // checks fail as well.
    ZGS_CHANGE_MYTEAMS SentTeams() const {
        const auto sent = Sent(Z::ZGS_CHANGE_MYTEAMS);
        ZGS_CHANGE_MYTEAMS rec;
        EXPECT_EQ(sent.size(), 1u);
        if (!sent.empty()) {
            const auto asked = testkit::Asked<ZGS_CHANGE_MYTEAMS>(sent[0].m_arrPayload);
            EXPECT_TRUE(asked);
            if (asked) rec = *asked;
        }
        return rec;
    }
    // Gives null both when the lobby has no such window and when the window lacks the component,
    // so callers assert on the result.
    csBattleManage* Hub() const {
        eng::GameObject* window = lobby->LobbyView(csBattleshipsetting::kHubwindow);
        return window != nullptr ? window->GetComponent<csBattleManage>() : nullptr;
    }
    // Runs the screen's exit; with an edit the server stores TEAM 1 as edited (skin B).
    bool LeaveAndSettle(csBattleshipsetting* screen, bool edited) {
        // The reference is taken before the exit, because it turns false when the object is
        // destroyed, while the screen pointer must not be touched after that.
        eng::Ref<eng::GameObject> obj(screen->gameObject());
        if (edited) {
            ZGS_MYTEAM stored = Team(5, {11, 0, 0, 0});
            stored.m_strSkinrank = u"B";
            Script(Z::ZGS_CHANGE_MYTEAMS, {Saved({0}, {stored})});
        }
        screen->OnClickExit();
        // Only an edited team produces a request to settle. An unchanged screen sends nothing, so
        // there the wait for a reply is left out.
        if (edited && !Settle(Z::ZGS_CHANGE_MYTEAMS)) return false;
        return StepUntil([&] { return !obj; }, 10);
    }

    csMainManager* main = nullptr;
    csMainLobby* lobby = nullptr;
    eng::GameObject* lobbycanvas = nullptr;
    eng::Ref<eng::GameObject> content;
};

TEST_F(csMainLobbyTeamscreens, TheUnitsButtonOpensTheTeamScreenOverTheLobbyAndItsExitSavesTheEdit) {
    // The hub's window is opened first on purpose: it lets the test see that the units button
    // closes it, and at the end that leaving this team screen does not reopen it.
    lobby->OnClickedBottommenu(csBattleshipsetting::kHubwindow);
    ASSERT_TRUE(lobby->LobbyView(csBattleshipsetting::kHubwindow)->activeSelf());

    lobby->OnClickedUnits();
    csBattleshipsetting* screen = lobby->m_BattleshipSetting.get();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->gameObject()->parent(), lobbycanvas);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    // LobbyView can give null for a number without a window, so those are passed over.
    for (int32_t n = 0; n < csMainLobby::kLobbyviews; ++n)
        if (const eng::GameObject* window = lobby->LobbyView(n)) {
            EXPECT_FALSE(window->activeSelf()) << n;
        }
    EXPECT_FALSE(content->activeSelf()) << "the lobby's panel hides behind the screen";
    EXPECT_TRUE(lobby->gameObject()->activeSelf());
    // The screen fills itself over several frames, so its team panel is read only after
    // m_bInitialized is set.
    ASSERT_TRUE(StepUntil([&] { return screen->m_bInitialized; }, 30));
    EXPECT_EQ(screen->m_Teamsetting->m_Battleshipicon->m_Myspaceshipdata.m_iUniqindex, 5);

    // the player takes look B for TEAM 1's battleship, then leaves
    screen->SelectSkincard("B", 0);
    ASSERT_TRUE(LeaveAndSettle(screen, true));
    const ZGS_CHANGE_MYTEAMS sent = SentTeams();
    // Only the changed team is sent, under the zero-based index 0 for TEAM 1. Its row is complete:
    // ship 5 and operator 11 go along with the new skin, although neither was edited.
    ASSERT_EQ(sent.m_iCount, 1);
    EXPECT_EQ(sent.m_iTeamindex, (std::vector<uint8_t>{0}));
    EXPECT_EQ(sent.m_arrDatas[0].m_iBattleship, 5);
    EXPECT_EQ(sent.m_arrDatas[0].m_strSkinrank, u"B");
    EXPECT_EQ(sent.m_arrDatas[0].m_iOperators[0], 11);

    EXPECT_EQ(um->m_Myteams[0].m_strSkinrank, u"B");
    // The lobby's reference empties by itself once the screen is destroyed.
    EXPECT_FALSE(lobby->m_BattleshipSetting);
    EXPECT_TRUE(content->activeSelf()) << "the lobby is shown again";
    EXPECT_FALSE(lobby->LobbyView(csBattleshipsetting::kHubwindow)->activeSelf())
        << "only the hub's own team screen brings the hub back";
}

TEST_F(csMainLobbyTeamscreens, LeavingWithoutAnEditSendsNothingAndAnotherOpeningClosesTheFirst) {
    lobby->OnClickedUnits();
    // Held separately, because the second opening replaces the lobby's own reference and the first
    // screen could then no longer be followed.
    eng::Ref<eng::GameObject> first(lobby->m_BattleshipSetting->gameObject());
    ASSERT_TRUE(StepUntil([&] { return lobby->m_BattleshipSetting->m_bInitialized; }, 30));

    // a second opening leaves the first through its exit: unchanged, it closes without a request
    lobby->OnClickedUnits();
    csBattleshipsetting* second = lobby->m_BattleshipSetting.get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->gameObject(), first.get());
    ASSERT_TRUE(StepUntil([&] { return !first; }, 10));
    EXPECT_TRUE(second->gameObject()->activeSelf());
    // Checked after the first screen is gone: its late closing must not bring the lobby's panel
    // back while the second screen still covers it.
    EXPECT_FALSE(content->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return second->m_bInitialized; }, 30));

    ASSERT_TRUE(LeaveAndSettle(second, false));
    EXPECT_TRUE(Sent(Z::ZGS_CHANGE_MYTEAMS).empty());
    // The skin rank was empty from the start and stays so, which shows that the exit stored no
    // change locally either.
    EXPECT_TRUE(um->m_Myteams[0].m_strSkinrank.empty());
    EXPECT_TRUE(content->activeSelf());
    EXPECT_EQ(um->m_iMyteamindex, 0);
}

TEST_F(csMainLobbyTeamscreens, TheHubsTeamScreenGivesTheHubsWindowBackWithItsPanelRedrawn) {
    // The unchanged pass has to come first. The sent requests and the player's teams carry over
    // between passes, so the last checks expect 0 requests and no skin, then 1 request and skin B.
    // In the other order the unchanged pass would find both left behind by the edit.
    for (const bool edited : {false, true}) {
        SCOPED_TRACE(edited ? "edited" : "unchanged");
        lobby->OnClickedBottommenu(csBattleshipsetting::kHubwindow);
        stepper.Step(1);
        csBattleManage* hub = Hub();
        ASSERT_NE(hub, nullptr);
        eng::GameObject* window = hub->gameObject();
        ASSERT_TRUE(window->activeSelf());

        hub->OnClickedBattleshipsetting();
        csBattleshipsetting* screen = hub->m_Battleshipsetting.get();
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(window->activeSelf()) << "the hub's window closes under its team screen";
        EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
        ASSERT_TRUE(StepUntil([&] { return screen->m_bInitialized; }, 30));

        if (edited) screen->SelectSkincard("B", 0);
        ASSERT_TRUE(LeaveAndSettle(screen, edited));
        EXPECT_TRUE(window->activeSelf()) << "the hub is shown again";
        // The panel is read from the hub's window rather than from the closed screen, so it
        // matches only if the hub drew the team again after the exit.
        const csTeamsetting* panel = window->GetComponentInChildren<csTeamsetting>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->m_Battleshipicon->m_Myspaceshipdata.m_iUniqindex, 5);
        EXPECT_EQ(panel->m_Battleshipicon->m_strSpaceshipskinrank, edited ? u"B" : u"");
        EXPECT_EQ(Sent(Z::ZGS_CHANGE_MYTEAMS).size(), edited ? 1u : 0u);
    }
}

TEST_F(csMainLobbyTeamscreens, EachArenaLobbyOpensItsTeamScreenWhichSavesItsTeamAndGoesBack) {
    struct Case {
        const char* name;
        bool solo;
        Z request;
    };
    const Case cases[] = {{"solo", true, Z::ZGS_CHANGE_PVPTEAM1},
                          {"three on three", false, Z::ZGS_CHANGE_PVPTEAM3}};
    // Both arena teams start as copies of the same loadout as TEAM 1 but are kept apart from it,
    // so a save that went to the wrong place shows up in the checks at the end.
    um->m_Pvpsoloteam = um->ChangeMyteam(Team(5, {11, 0, 0, 0}));
    um->m_Pvp3on3team[0] = um->m_Pvpsoloteam;
    // Counts the arena state requests over both passes, because each pass sends another: Settle
    // waits for 1 in the first pass and for 2 in the second.
    size_t asked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // the arena button: the selection asks for the arena state (refused here, the texts stay)
        Script(Z::ZGS_GET_PVPINFOS, {testkit::Reply(Z::ZGS_GET_PVPINFOS_FAIL_U, ZGS_GET_PVPINFOS_FAIL_U{3})});
        lobby->OnClickedPvpstart();
        ASSERT_TRUE(Settle(Z::ZGS_GET_PVPINFOS, ++asked));
        ClearPopups();
        csArenaselectview* select = nullptr;
        // The lobby keeps no pointer that the test could use here, so the selection is searched
        // for among the canvas's direct children, stopping at the first match.
        for (int i = 0; i < lobbycanvas->childCount() && select == nullptr; ++i)
            select = lobbycanvas->GetChild(i)->GetComponent<csArenaselectview>();
        ASSERT_NE(select, nullptr);
        eng::GameObject* arena = nullptr;
        if (c.solo) {
            select->OnClickedSolobattle();
            arena = select->m_Arenasoloview->gameObject();
            select->m_Arenasoloview->OnClickedTeamsetting();
        } else {
            select->OnClicked3on3battle();
            arena = select->m_Arena3on3view->gameObject();
            select->m_Arena3on3view->OnClickedTeamsetting();
        }
        csArenaTeamscreen* screen = nullptr;
        for (int i = 0; i < lobbycanvas->childCount() && screen == nullptr; ++i) {
            eng::GameObject* child = lobbycanvas->GetChild(i);
            // The casts give both branches the common base type, which the conditional expression
            // needs, and the steps after it can then serve both arenas.
            screen = c.solo ? static_cast<csArenaTeamscreen*>(child->GetComponent<csPvpsolosetting>())
                            : static_cast<csArenaTeamscreen*>(child->GetComponent<csArena3on3Teamsetting>());
        }
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->m_objHideBack.get(), arena);
        EXPECT_FALSE(arena->activeSelf()) << "the arena lobby hides behind its team screen";
        // The icon search below reads the unit lists, so it has to wait until they are filled.
        ASSERT_TRUE(StepUntil([&] { return screen->m_bListsready; }, 60));
        stepper.Step(3);  // the list sorts settle

        // operator 12 from the list into the empty second slot
        eng::GameObject* listicon = nullptr;
        // The match is on the owned number 12, since the kind would not do: operators 11 and 12
        // are both of kind 3. Empty references and icons without an operator component are
        // skipped.
        for (const auto& ref : screen->m_lstUniticons[0])
            if (const auto* op = ref ? ref->GetComponent<csOperatoricon>() : nullptr;
                op != nullptr && op->m_Myoperatordata.m_iUniqindex == 12)
                listicon = op->gameObject();
        ASSERT_NE(listicon, nullptr);
        // Placing an operator takes two clicks in this order: the first chooses the list icon, the
        // second puts the chosen one into the blank slot. Index 1 is the second slot, as index 0
        // already holds operator 11.
        screen->OnClickedIcon(listicon);
        screen->OnClickedBlankicon(screen->m_Teamsetting->m_Operatoricons[1].get());

        // The reply holds the team just as the clicks left it, 11 and 12 in the first two slots.
        const ZGS_MYTEAM stored = Team(5, {11, 12, 0, 0});
        if (c.solo)
            Script(c.request, {testkit::Frame(Z::ZGS_CHANGE_PVPTEAM1_SUCC_U, [&](proto::Writer& w) {
                       return csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_PVPTEAM1_SUCC_U(w, {stored});
                   })});
        else
            Script(c.request, {testkit::Frame(Z::ZGS_CHANGE_PVPTEAM3_SUCC_U, [&](proto::Writer& w) {
                       // The reply carries one team, numbered 1, and the test looks for it at
                       // index 0 of m_Pvp3on3team. The fleet's reply differs, naming TEAM 1 by
                       // index 0.
                       return csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_PVPTEAM3_SUCC_U(w, 1, {1}, {stored});
                   })});
        eng::Ref<eng::GameObject> obj(screen->gameObject());
        screen->OnClickExit();
        // No running count is needed here, unlike for the arena state, because each pass saves
        // with a different request and sends it once.
        ASSERT_TRUE(Settle(c.request));
        ASSERT_TRUE(StepUntil([&] { return !obj; }, 10));
        EXPECT_EQ(Sent(c.request).size(), 1u);
        const csTeamloadout& saved = c.solo ? um->m_Pvpsoloteam : um->m_Pvp3on3team[0];
        EXPECT_EQ(saved.m_iOperatorids, (std::array<int32_t, 4>{11, 12, 0, 0}));
        EXPECT_TRUE(arena->activeInHierarchy()) << "back on the arena lobby";
        EXPECT_EQ(um->m_Myteams[0].m_iOperatorids[1], 0) << "the fleet teams are not touched";
        // The arena lobby and the selection are switched off by hand, so the next pass starts from
        // the lobby without the previous arena still showing.
        arena->SetActive(false);
        select->gameObject()->SetActive(false);
    }
}

}  // namespace
