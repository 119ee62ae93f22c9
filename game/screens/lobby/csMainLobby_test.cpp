// The lobby hub's part in the scene load: ready once the game scene's
// resources are, and the first showing's analytics event once.
#include "game/screens/lobby/csMainLobby.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/net/csStreamingNetwork.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/chsProtocol.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csIngameSettingState.h"
#include "game/state/csUserManager.h"
#include "game/ui/csResourceManager.h"
#include "game/ui/csSceneManager.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUIView.h"
#include "testkit/EngineTest.h"
#include "testkit/FakeServer.h"
#include "testkit/ScriptedDevices.h"

namespace {

class LobbyHubTest : public testkit::EngineTest {
protected:
    void TearDown() override {
        // The loader's callback is static and would outlive the test; the next one expects to find
        // it empty before it creates a hub.
        csSceneManager::m_fnLobbyready = nullptr;
        EngineTest::TearDown();
    }
    testkit::ScriptedDevices devices;
};

TEST_F(LobbyHubTest, ReadyForTheLoaderOnlyAfterTheResources) {
    EXPECT_FALSE(csSceneManager::m_fnLobbyready);
    auto* res = eng::GameObject::Create("res")->AddComponent<csResourceManager>();
    // Holding the resources back lets the test see the hub in its waiting state, with the callback
    // already set but still answering false.
    res->m_bResourceload = false;
    auto* hub = eng::GameObject::Create("hub")->AddComponent<csMainLobby>();
    ASSERT_TRUE(csSceneManager::m_fnLobbyready);
    // Several frames pass on purpose: a hub that turned ready merely by counting frames would fail
    // here.
    stepper.Step(3);
    EXPECT_FALSE(hub->m_bResourceload);
    EXPECT_FALSE(csSceneManager::m_fnLobbyready());
    res->m_bResourceload = true;
    stepper.Step(2);
    EXPECT_TRUE(hub->m_bResourceload);
    EXPECT_TRUE(csSceneManager::m_fnLobbyready());
    eng::DestroyImmediate(hub->gameObject());
    EXPECT_FALSE(csSceneManager::m_fnLobbyready);  // the loader never reads a gone lobby
}

TEST_F(LobbyHubTest, CreationLoadsTheBattleNumberSize) {
    struct Case {
        const char* name;
        bool stored;
        int32_t value, loaded;
    } cases[] = {{"nothing stored", false, 0, 1},
                 {"small", true, 0, 0},
                 {"large", true, 2, 2},
                 {"beyond the sizes", true, 3, 1},
                 {"below the sizes", true, -1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::ResetEngine();
        eng::PlayerPrefs::DeleteAll();
        if (c.stored) eng::PlayerPrefs::SetInt("DAMAGEFONTSIZE", c.value);
        // 9 is none of the expected results, so a hub that leaves the setting untouched fails
        // every case, including the default one.
        csIngameSettingState::m_iFontsize = 9;
        eng::GameObject::Create("hub")->AddComponent<csMainLobby>();
        EXPECT_EQ(csIngameSettingState::m_iFontsize, c.loaded);
    }
    // Both the stored preference and the shared setting outlast the hub, so they are put back for
    // later tests.
    eng::PlayerPrefs::DeleteAll();
    csIngameSettingState::ResetShared();
}

TEST_F(LobbyHubTest, FirstShowingIsCountedOnce) {
    auto* obj = eng::GameObject::Create("hub");
    obj->AddComponent<csMainLobby>();
    // Hiding and showing the hub again gives it a second chance to send the event, which it must
    // not take.
    obj->SetActive(false);
    obj->SetActive(true);
    size_t shown = 0;
    // The comparison adds 1 for a match and 0 otherwise, so events with other names do not disturb
    // the count.
    for (const auto& e : devices.Analytics().Events()) shown += e.name == "MAINSCENE";
    EXPECT_EQ(shown, 1u);
}

TEST_F(LobbyHubTest, TheGoldLabelFollowsTheStateWhileTheLobbyLives) {
    auto* um = eng::GameObject::Create("user")->AddComponent<csUserManager>();
    auto* lobbyObj = eng::GameObject::Create("lobby");
    auto* lobby = lobbyObj->AddComponent<csMainLobby>();
    // The label is wired after the hub is created, so the hub has to look it up when the gold
    // changes and not once at creation.
    lobby->m_strGold = eng::GameObject::Create("gold", lobbyObj)->AddComponent<eng::Text>();
    um->MYGOLD(1234567);
    EXPECT_EQ(lobby->m_strGold->text(), "1,234,567");
    // The label stops at zero for a negative amount.
    um->MYGOLD(-3);
    EXPECT_EQ(lobby->m_strGold->text(), "0");
    eng::DestroyImmediate(lobbyObj);
    um->MYGOLD(5);  // no lobby: only the state changes
    EXPECT_EQ(um->m_lGold, 5);
}

TEST_F(LobbyHubTest, RedrawsFollowTheStatesRefreshesWhileTheLobbyLives) {
    auto* tables = eng::GameObject::Create("tables")->AddComponent<csJsondatas>();
    auto services = std::make_shared<jsServiceArray>();
    // The maximum of 10 leaves room above the 3 hearts set below, so the recharge steps have
    // something to fill.
    services->HEARTMAXCOUNT = 10;
    tables->m_Services = services;
    auto* um = eng::GameObject::Create("user")->AddComponent<csUserManager>();
    auto* lobbyObj = eng::GameObject::Create("lobby");
    auto* lobby = lobbyObj->AddComponent<csMainLobby>();

    ZGS_MYOPERATOR op;
    // The records need an index that is not zero: one of the steps passes an empty record and
    // expects no redraw from it.
    op.m_iUniqindex = 41;
    ZGS_MYSPACESHIP ship;
    ship.m_iUniqindex = 700;
    struct Step {
        const char* name;
        std::function<void()> act;
        // The expected counts are running totals, because all steps share one lobby and one user
        // manager. A step inserted or moved changes the numbers of those after it.
        int32_t operators, spaceships, fleetenergy;
    } steps[] = {
        {"operator refreshed", [&] { um->RefreshOperator(op); }, 1, 0, 0},
        {"spaceship refreshed", [&] { um->RefreshSpaceship(ship); }, 1, 1, 0},
        {"parts and strikers have no lobby view", [&] { um->RefreshParts(ZGS_MYPART{}); }, 1, 1, 0},
        {"an empty record names no unit", [&] { um->RefreshOperator(ZGS_MYOPERATOR{}); }, 1, 1, 0},
        {"a second without a new heart", [&] { um->HeartRechargeStep(); }, 1, 1, 0},
        {"a heart recharged", [&] { um->HeartRechargeStep(); }, 1, 1, 1},
    };
    um->m_iHeartcount = 3;
    // Two seconds remain, so the first recharge step adds no heart and the second one does, taking
    // the count from 3 to 4 and causing the single fleet energy redraw.
    um->m_iHeartremaintime = 2;
    for (const Step& st : steps) {
        SCOPED_TRACE(st.name);
        st.act();
        EXPECT_EQ(lobby->m_iLevelupOperatorRefreshes, st.operators);
        EXPECT_EQ(lobby->m_iLevelupSpaceshipRefreshes, st.spaceships);
        EXPECT_EQ(lobby->m_iFleetenergyRefreshes, st.fleetenergy);
    }
    // The empty record must not have replaced the last operator shown, which is still 41.
    EXPECT_EQ(lobby->m_iLastLevelupOperator, 41);
    EXPECT_EQ(lobby->m_iLastLevelupSpaceship, 700);
    EXPECT_EQ(um->m_iHeartcount, 4);

    eng::DestroyImmediate(lobbyObj);
    um->RefreshOperator(op);  // no lobby: only the teams change
    um->RefreshSpaceship(ship);
    // Counts of zero show that the destroyed lobby removed its listeners; one left behind would be
    // called on a gone object by the next refresh.
    EXPECT_EQ(csUserManager::onOperatorRefreshed.listenerCount(), 0u);
    EXPECT_EQ(csUserManager::onHeartsRecharged.listenerCount(), 0u);
}

TEST_F(LobbyHubTest, StartingTheLobbyLogsIntoTheChatOnceSignedIn) {
    struct Case {
        const char* name;
        int32_t userindex;
        bool connects;
    } cases[] = {{"before login", 0, false}, {"signed in", 7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins with a clean engine, so the user manager and hub of the last case
        // cannot make the connection.
        testkit::ResetEngine();
        testkit::FakeServer chat;
        chat.Script(proto::Op(CHSProtocol::CHS_LOGIN), {});
        csNetworkManager::m_strChathost = chat.Host();
        csNetworkManager::m_iChatport = chat.Port();
        auto* um = eng::GameObject::Create("user")->AddComponent<csUserManager>();
        // The user index decides the case: 0 stands for not signed in, and any chat connection
        // then counts as a failure.
        um->m_iUserindex = c.userindex;
        eng::GameObject::Create("hub")->AddComponent<csMainLobby>();
        stepper.Step(1);  // the lobby's start connects at once
        EXPECT_EQ(um->m_ChatNetwork->IsConnected(), c.connects);
        if (c.connects) {
            // The login reaches the server apart from the test's own steps, so the test waits for
            // it before counting the requests.
            ASSERT_TRUE(chat.WaitForRequests(1));
            EXPECT_EQ(chat.RequestsOf(proto::Op(CHSProtocol::CHS_LOGIN)).size(), 1u);
        }
        testkit::ResetEngine();  // the chat client goes before its server
    }
    // The chat address is static and would otherwise point later tests at a server that no longer
    // exists.
    csNetworkManager::m_strChathost.clear();
    csNetworkManager::m_iChatport = 0;
}

TEST_F(LobbyHubTest, OperatorDetailScreenOpensUnderTheCanvasHidingItsOpener) {
    eng::GameObject* root = eng::GameObject::CreateUI("LobbyScene");
    eng::GameObject* canvas = eng::GameObject::CreateUI("Canvas", root);
    canvas->rectTransform()->SetSizeDelta({1280.f, 720.f});
    // The hub sits on the root above the canvas, and the opener below it. The cases rely on this
    // shape: hiding the root would hide the canvas and the new screen too.
    auto* hub = root->AddComponent<csMainLobby>();
    EXPECT_EQ(csLobbyHub::CURRENT, hub);
    eng::GameObject* opener = eng::GameObject::CreateUI("Opener", canvas);
    EXPECT_EQ(hub->ShowOperatorSetting(opener), nullptr);  // no template wired

    eng::Resources::RegisterTemplate("Prefabs/UI/Detail", [](eng::GameObject* parent) {
        csTreeBuilder b = csTreeBuilder::Root(parent, "Detail");
        b.Add<csUIView>()->m_bHideback = true;
        // The template starts inactive, so the check that the screen is active proves that the hub
        // showed it.
        b->SetActive(false);
        return b.obj();
    });
    hub->m_pfOperatorSetting = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/UI/Detail");
    struct Case {
        const char* name;
        eng::GameObject* opener;
        bool hidden;
    } cases[] = {{"a screen opener is hidden", opener, true},
                 {"the hub's own object holds the canvas: kept", root, false},
                 {"no opener", nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case hides the opener, so it is shown again before each one.
        opener->SetActive(true);
        eng::GameObject* screen = hub->ShowOperatorSetting(c.opener);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->parent(), canvas);
        EXPECT_TRUE(screen->activeInHierarchy());
        // The screen takes its size from the canvas, here 1280 by 720.
        EXPECT_EQ(screen->rectTransform()->sizeDelta(), (eng::Vector2{1280.f, 720.f}));
        EXPECT_EQ(opener->activeSelf(), !c.hidden);
        eng::DestroyImmediate(screen);
    }
    // Destroying the root takes the hub with it, which must then give up its place as the current
    // hub.
    eng::DestroyImmediate(root);
    EXPECT_EQ(csLobbyHub::CURRENT, nullptr);
}

}  // namespace
