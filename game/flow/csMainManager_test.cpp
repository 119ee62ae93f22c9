// The main-scene controller: which root is live, the battle entries and the
// way back, the navigation waits, the chat watchdog on focus and the relays.
#include "game/flow/csMainManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/flow/csUserManagerFlow.h"
#include "game/net/csNetworkManager.h"
#include "game/net/csStreamingNetwork.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/chsProtocol.h"
#include "game/screens/community/csChatView.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csResumeSnapshot.h"
#include "game/ui/csObjectpool.h"
#include "game/ui/csSoundManager.h"
#include "game/ui/csTouchEffect.h"
#include "testkit/EngineTest.h"
#include "testkit/NetTest.h"

namespace {

// The chat window as the controller reaches it: its news and requests counted.
class RecordingChat : public csChatView {
public:
    // The overrides here count and do not call the base class, so no rows are built. A message
    // adds its lines to the count, while a history answer replaces it.
    void OnChatM(const CHS_CHAT_M& rec) override {
        m_iRowcount += static_cast<int32_t>(rec.m_arrLines.size());
    }
    // Clamped at zero, so deleting more lines than were counted cannot make the count negative.
    void OnDeleteChatM(const CHS_DELETE_CHAT_M& rec) override {
        m_iRowcount = std::max(0, m_iRowcount - static_cast<int32_t>(rec.m_arrChatindexes.size()));
    }
    void OnGetChathistorySuccU(const CHS_GET_CHAT_HISTORY_SUCC_U& rec) override {
        m_iRowcount = static_cast<int32_t>(rec.m_arrLines.size());
    }
    void RequestChathistory() override { ++m_iHistoryrequests; }
    void ClearAllChats() override {
        ++m_iClears;
        m_iRowcount = 0;
    }
    int32_t m_iRowcount = 0;
    int32_t m_iHistoryrequests = 0;
    int32_t m_iClears = 0;
};

// Builds the smallest main scene the controller works with: a battle root and a lobby root side by
// side under Main, the hub under the lobby and the chat under the hub. The plain pointers are
// borrowed from engine objects, which live until TearDown resets the engine.
class MainSceneTest : public nettest::NetTest {
protected:
    void SetUp() override {
        testkit::ResetEngine();
        NetTest::SetUp();
        // No chat server unless a test starts one: the lobby's chat login then fails at once.
        csNetworkManager::m_strChathost.clear();
        csNetworkManager::m_iChatport = 0;
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManagerFlow>();
        // The user index prefixes the stored preference keys, which is why the tests below write
        // names that begin with 31_.
        um->m_iUserindex = 31;
        auto* main = eng::GameObject::Create("Main");
        mm = main->AddComponent<csMainManager>();
        ingame = eng::GameObject::Create("Ingame", main);
        lobbyroot = eng::GameObject::Create("Lobby", main);
        ingame->SetActive(false);
        mm->m_objIngameScene = ingame;
        mm->m_objLobbyScene = lobbyroot;
        auto* hubobj = eng::GameObject::Create("hub", lobbyroot);
        hub = hubobj->AddComponent<csMainLobby>();
        auto* chatobj = eng::GameObject::Create("chat", hubobj);
        chatview = chatobj->AddComponent<RecordingChat>();
        // The hub knows the chat as an object and the controller knows it as a component. Both
        // lead to the same recorder, so calls from either side end up in one set of counters.
        hub->m_uiChatView = chatobj;
        mm->m_Chatview = chatview;
        check = eng::GameObject::Create("check", main);
        // Starts inactive so that a test can see the way back from a battle switch it on.
        check->SetActive(false);
        mm->m_objTutorialCheck = check;
    }
    void TearDown() override {
        NetTest::TearDown();
        testkit::ResetEngine();
    }

    // Frames until pred holds; the reply thread runs beside, so real time bounds it.
    bool StepUntil(const std::function<bool()>& pred) { return stepper.RunUntilReal(pred); }

    // Exactly one root may be active, and SCENE() has to name that one. Checking both roots
    // catches an entry that shows the battle but forgets to hide the lobby.
    void ExpectRoots(bool ingameOn) {
        EXPECT_EQ(ingame->activeSelf(), ingameOn);
        EXPECT_EQ(lobbyroot->activeSelf(), !ingameOn);
        EXPECT_EQ(csMainManager::SCENE(), ingameOn ? ingame : lobbyroot);
    }

    testkit::Stepper stepper{1.f / 60.f};
    csUserManagerFlow* um = nullptr;
    csMainManager* mm = nullptr;
    csMainLobby* hub = nullptr;
    RecordingChat* chatview = nullptr;
    eng::GameObject* ingame = nullptr;
    eng::GameObject* lobbyroot = nullptr;
    eng::GameObject* check = nullptr;
};

TEST_F(MainSceneTest, EveryBattleEntrySwapsTheRootsAndBattleEndSwapsBack) {
    struct Case {
        const char* name;
        std::function<void(csMainManager&)> enter;
        int32_t type;
    } cases[] = {
        {"mission",
         [](csMainManager& m) {
             m.BattleStart(12, 1, {0, 0, 0, 0}, false, false);
         },
         1},
        {"debris war",
         [](csMainManager& m) {
             m.BattleStart(12, 0, {0, 0, 0, 0}, true, false);
         },
         8},
        {"restart", [](csMainManager& m) { m.BattleRestart(); }, 1},
        {"decoy", [](csMainManager& m) { m.Decoystart(1, 2, 3, 4); }, 3},
        {"abyss", [](csMainManager& m) { m.Abyssstart(1, 2); }, 7},
        {"pvp", [](csMainManager& m) { m.Pvpstart(); }, 4},
        {"tutorial", [](csMainManager& m) { m.TutorialStart(10001); }, 6},
    };
    // The entries run one after another on the same controller, so each has to set its own type
    // over the one before: the restart follows a debris war that left 8 and must still come out as
    // 1.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.enter(*mm);
        ExpectRoots(true);
        EXPECT_EQ(mm->m_iBattletype, c.type);
        mm->BattleEnd(false);
        ExpectRoots(true);  // the way back takes one frame
        stepper.Step(2);
        ExpectRoots(false);
        EXPECT_TRUE(check->activeSelf());
        // Switched off again by hand, otherwise the next round would find it active without
        // BattleEnd having done anything.
        check->SetActive(false);
    }
}

TEST_F(MainSceneTest, BattleEndClearsTheSnapshotKeysWithSuffixesZeroAndOne) {
    eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.WAVE"), 4);
    eng::PlayerPrefs::SetDouble(csResumeSnapshot::Key("GAMING.HP"), 12.5);
    eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.REWARD.ITEM.COUNT0"), 3);
    eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.REWARD.SPACESHIPEQUIP.COUNT1"), 3);
    // This one has to survive: of the numbered reward keys, those ending in 0 and 1 are cleared
    // and the one ending in 2 keeps its 3.
    eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.REWARD.ITEM.COUNT2"), 3);
    auto* content = eng::GameObject::Create("content", hub->gameObject());
    content->SetActive(false);
    hub->m_objLobby = content;
    mm->BattleStart(false);
    mm->BattleEnd(true);
    // The fallback of -1 tells a key that was written as 0 from one that is absent, so the check
    // holds only if the snapshot is overwritten and not deleted.
    EXPECT_EQ(eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.WAVE"), -1), 0);
    EXPECT_EQ(eng::PlayerPrefs::GetDouble(csResumeSnapshot::Key("GAMING.HP"), -1.0), 0.0);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.REWARD.ITEM.COUNT0"), -1), 0);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.REWARD.SPACESHIPEQUIP.COUNT1"), -1), 0);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.REWARD.ITEM.COUNT2"), -1), 3);
    stepper.Step(2);
    EXPECT_TRUE(content->activeSelf());  // opened with the lobby
}

// The redirect needs three things at once: mission 4, no debris war and a stored step that still
// belongs to the tutorial. Steps 70000 and 70003 lead to the tutorial with that same step, while
// 70008 or no stored step starts the mission.
TEST_F(MainSceneTest, MissionFourRedirectsToTheStoredTutorialStep) {
    struct Case {
        const char* name;
        int32_t stored;  // -1: never written
        int32_t mission;
        bool debris;
        int32_t tutorial;  // 0: the mission starts
    } cases[] = {
        {"step 70003", 70003, 4, false, 70003}, {"step 70000", 70000, 4, false, 70000},
        {"step 70008", 70008, 4, false, 0},     {"default", -1, 4, false, 0},
        {"debris never", 70003, 4, true, 0},    {"other mission", 70003, 5, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::PlayerPrefs::DeleteKey("31_TUTORIALINDEX");
        if (c.stored >= 0) eng::PlayerPrefs::SetInt("31_TUTORIALINDEX", c.stored);
        // Cleared in every round, because a step left by an earlier case would look like a
        // redirect in one that should start the mission.
        mm->m_iTutorialindex = 0;
        mm->BattleStart(c.mission, 0, {0, 0, 0, 0}, c.debris, false);
        ExpectRoots(true);
        EXPECT_EQ(mm->m_iTutorialindex, c.tutorial);
        // A redirected start counts as type 6 whatever was asked for; otherwise a debris war is 8
        // and a mission is 1.
        EXPECT_EQ(mm->m_iBattletype, c.tutorial ? 6 : (c.debris ? 8 : 1));
        mm->BattleEnd(false);
        stepper.Step(2);
    }
}

TEST_F(MainSceneTest, StartWithoutAnIndexKeepsThePreviousMission) {
    mm->BattleStart(23, 2, {1, 0, 0, 0}, false, false);
    mm->BattleEnd(false);
    stepper.Step(2);
    // This overload takes no mission number, so 23 from the first start has to remain, even though
    // a full return to the lobby lies between the two starts.
    mm->BattleStart(false);
    EXPECT_EQ(mm->m_iMissionindex, 23);
}

TEST_F(MainSceneTest, NavigationClearsTheRepeatKeysAndWaitsForTheHub) {
    for (const char* k : {"31_ISAUTOMODE", "31_ISLOOPPLAY", "31_ISSPEEDUP"}) eng::PlayerPrefs::SetInt(k, 1);
    // With the hub hidden the two halves of the call come apart: the keys are cleared at once,
    // while the menu stays at -1 for as long as the hub is not shown.
    hub->gameObject()->SetActive(false);
    mm->GotoMissionmap();
    for (const char* k : {"31_ISAUTOMODE", "31_ISLOOPPLAY", "31_ISSPEEDUP"})
        EXPECT_EQ(eng::PlayerPrefs::GetInt(k), 0);
    stepper.Step(5);
    EXPECT_EQ(hub->m_iBottommenu, -1);
    hub->gameObject()->SetActive(true);
    stepper.Step(2);
    EXPECT_EQ(hub->m_iBottommenu, 0);

    eng::PlayerPrefs::SetInt("31_ISSPEEDUP", 1);
    mm->RefreshInvasion();  // leaves the keys alone
    stepper.Step(2);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("31_ISSPEEDUP"), 1);
    EXPECT_EQ(hub->m_iInvasionRefreshes, 1);

    mm->GotoLobbyedit();
    EXPECT_EQ(eng::PlayerPrefs::GetInt("31_ISSPEEDUP"), 0);
    stepper.Step(2);
    EXPECT_EQ(hub->m_iBottommenu, 0);
}

TEST_F(MainSceneTest, BattleSettingWithoutAMissionDoesNotWaitForTheHub) {
    hub->gameObject()->SetActive(false);
    // Mission 0 opens the units although the hub is hidden. Mission 3 below has to wait for it, so
    // the count stays at 1 until the hub is shown and then becomes 2.
    mm->GotoBattlesetting(0);
    stepper.Step(2);
    EXPECT_EQ(hub->m_iUnitsopened, 1);
    mm->GotoBattlesetting(3);
    // A second request is made while the first is still waiting. Both have to be carried out once
    // the hub shows, so one wait must not replace the other.
    mm->ShowHeartplus();
    stepper.Step(3);
    EXPECT_EQ(hub->m_iUnitsopened, 1);
    EXPECT_EQ(hub->m_iFleetenergyopened, 0);
    hub->gameObject()->SetActive(true);
    stepper.Step(2);
    EXPECT_EQ(hub->m_iUnitsopened, 2);
    EXPECT_EQ(hub->m_iFleetenergyopened, 1);
}

TEST_F(MainSceneTest, HomelandWaitsForTheHubAndTheLobbyCallsPassAtOnce) {
    for (const char* k : {"31_ISAUTOMODE", "31_ISLOOPPLAY", "31_ISSPEEDUP"}) eng::PlayerPrefs::SetInt(k, 1);
    hub->gameObject()->SetActive(false);
    mm->GotoHomeland();
    for (const char* k : {"31_ISAUTOMODE", "31_ISLOOPPLAY", "31_ISSPEEDUP"})
        EXPECT_EQ(eng::PlayerPrefs::GetInt(k), 0);
    stepper.Step(3);
    EXPECT_EQ(hub->m_iMosungopened, 0);
    hub->gameObject()->SetActive(true);
    stepper.Step(2);
    EXPECT_EQ(hub->m_iMosungopened, 1);

    // A battle left from its paused settings panel runs again through the refresh.
    csNavigator* nav = csNavigator::CURRENT;
    // The controller made itself the current navigator when it was added. The calls below go
    // through that pointer, the way a screen reaches them.
    ASSERT_EQ(nav, mm);
    // Taken as a starting value, since the hub may have been refreshed before this point.
    const int32_t before = hub->m_iRefreshes;
    eng::Time::timeScale = 0.f;
    nav->RefreshMainlobby(1);
    EXPECT_EQ(hub->m_iRefreshes, before + 1);
    EXPECT_EQ(eng::Time::timeScale, 1.f);

    csSoundManager* sound = csSoundManager::CreateSoundObject();
    nav->LobbyMusicStart();  // no clip registered: nothing plays
    EXPECT_FALSE(sound->m_BgmSource->isPlaying());
    // The clip is registered after a call that found nothing, and the same call now plays it, so a
    // failed lookup must not be remembered.
    eng::Resources::Register(csMainLobby::kLobbyMusic,
                             std::make_shared<eng::AudioClip>("VUZA_BGM_OUT", 60.f));
    nav->LobbyMusicStart();
    ASSERT_NE(sound->m_BgmSource->clip(), nullptr);
    EXPECT_EQ(sound->m_BgmSource->clip()->name, "VUZA_BGM_OUT");
    EXPECT_TRUE(sound->m_BgmSource->isPlaying());
}

// The chat view and the hub are told separately. Two lines raise both counts to 2; after a battle
// has begun, two more bring the chat view to 4 while the hub stays at 2. Deleting one line then
// leaves 3.
TEST_F(MainSceneTest, ChatEventsReachTheLobbyOnlyWhileItIsShown) {
    CHS_CHAT_M msg;
    msg.m_arrLines.resize(2);
    mm->OnChatM(msg);
    EXPECT_EQ(hub->m_iNewchat, 2);
    EXPECT_EQ(chatview->m_iRowcount, 2);

    mm->Pvpstart();
    mm->OnChatM(msg);
    EXPECT_EQ(hub->m_iNewchat, 2);  // not during a battle
    EXPECT_EQ(chatview->m_iRowcount, 4);
    CHS_CHAT_FAIL_U fail;
    fail.m_iResult = 5;
    // The refusal arrives during the battle, so the hub's result stays 0 and does not become 5.
    mm->OnChatFailU(fail);
    EXPECT_EQ(hub->m_iChatfailresult, 0);

    CHS_DELETE_CHAT_M del;
    del.m_arrChatindexes = {1};
    mm->OnDeleteChatM(del);
    EXPECT_EQ(chatview->m_iRowcount, 3);
    // A successful chat login is followed by a request for the history, which fills the view again
    // after a reconnect.
    mm->OnChatserverLoginSuccU(CHS_LOGIN_SUCC_U{});
    EXPECT_EQ(chatview->m_iHistoryrequests, 1);
}

// The chat connection against a loopback chat server.
class ChatWatchdog : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        // The base SetUp clears the address, so it is set after that call. It also has to come
        // before the first step, in which the lobby connects.
        csNetworkManager::m_strChathost = chat.Host();
        csNetworkManager::m_iChatport = chat.Port();
        chatnet = um->m_ChatNetwork.get();
        ASSERT_NE(chatnet, nullptr);
        stepper.Step();  // the lobby's start connects the chat and logs in
        ASSERT_TRUE(chatnet->IsConnected());
        ASSERT_TRUE(chat.WaitForAccepted(1));
        // Logins() takes one off an unsigned count, so calling it before this login has arrived
        // would wrap round to a huge number.
        ASSERT_TRUE(chat.WaitForRequests(1));  // that login is in before anything is counted
    }
    size_t Pings() const { return chat.RequestsOf(proto::Op(CHSProtocol::CHS_PING)).size(); }
    // Logins after the lobby's own.
    size_t Logins() const { return chat.RequestsOf(proto::Op(CHSProtocol::CHS_LOGIN)).size() - 1; }

    testkit::FakeServer chat;
    csStreamingNetwork* chatnet = nullptr;
};

TEST_F(ChatWatchdog, FocusInBattleDoesNothing) {
    mm->Pvpstart();
    mm->OnApplicationFocus(true);
    EXPECT_FALSE(mm->m_bPingwaiting);
    // Longer than the watchdog's second, so a ping that was sent by mistake would also have had
    // time to run out and clear the chat.
    stepper.RunFor(1.5f);
    EXPECT_EQ(Pings(), 0u);
    EXPECT_EQ(chatview->m_iClears, 0);
}

TEST_F(ChatWatchdog, AnAnswerWithinASecondKeepsTheChat) {
    // The answer is scripted before focus returns, since the ping goes out within that call and
    // the server may reply at once.
    chat.Script(proto::Op(CHSProtocol::CHS_PING),
                {PacketEntry{proto::Op(CHSProtocol::CHS_PING_SUCC_U), std::vector<uint8_t>(4, 0)}});
    mm->OnApplicationFocus(true);
    EXPECT_TRUE(mm->m_bPingwaiting);
    ASSERT_TRUE(chat.WaitForRequests(2));  // the lobby's login, then the ping
    // Wait in real time for the answer to be queued before any simulated time passes:
    // stepping meanwhile could run the watchdog's second out on a loaded machine.
    ASSERT_TRUE(testkit::WaitUntil([&] { return chatnet->QueuedCount() > 0; }));
    ASSERT_TRUE(stepper.RunUntil([&] { return !mm->m_bPingwaiting; }, 10));  // the next fixed step drains it
    // Runs past the point where the watchdog would have fired, to show that the answer really
    // called it off.
    stepper.RunFor(1.2f);
    EXPECT_EQ(Pings(), 1u);
    EXPECT_EQ(chatview->m_iClears, 0);
}

TEST_F(ChatWatchdog, NoAnswerWithinASecondReconnects) {
    mm->OnApplicationFocus(false);  // losing focus does nothing
    EXPECT_FALSE(mm->m_bPingwaiting);
    mm->OnApplicationFocus(true);
    ASSERT_TRUE(chat.WaitForRequests(2));  // the lobby's login, then the ping
    EXPECT_EQ(Pings(), 1u);
    // The two runs bracket the limit: after 0.9 seconds nothing has been cleared, and at 1.1
    // seconds in all the chat has been cleared once.
    stepper.RunFor(0.9f);
    EXPECT_EQ(chatview->m_iClears, 0);
    stepper.RunFor(0.2f);
    EXPECT_EQ(chatview->m_iClears, 1);
    ASSERT_TRUE(StepUntil([&] { return Logins() == 1; }));  // a fresh chat login
}

TEST_F(ChatWatchdog, OpeningTheChatFromTheLobbyPingsTheChatServer) {
    // Hidden first, because the same click opens a closed chat and closes an open one.
    chatview->gameObject()->SetActive(false);
    hub->OnClickedChatting();
    ASSERT_TRUE(chatview->gameObject()->activeSelf());
    EXPECT_TRUE(mm->m_bPingwaiting);
    ASSERT_TRUE(chat.WaitForRequests(2));  // the lobby's login, then the ping
    EXPECT_EQ(Pings(), 1u);
    hub->OnClickedChatting();  // closing it sends nothing
    stepper.Step();
    EXPECT_EQ(Pings(), 1u);
}

// With the connection known to be down there is nothing to wait for: the chat is cleared within
// the focus call, before any frame, and a new login follows without a ping.
TEST_F(ChatWatchdog, ADeadConnectionIsRebuiltAtOnce) {
    chatnet->OnDisconnectToServer();
    mm->OnApplicationFocus(true);
    EXPECT_EQ(chatview->m_iClears, 1);
    ASSERT_TRUE(StepUntil([&] { return Logins() == 1; }));
    EXPECT_EQ(Pings(), 0u);
}

// Stands in for the invasion screen: the reconnects it is asked for by name.
class InvasionStandin : public eng::Component {
    // Listing the method here makes it reachable by name, which is how the controller can call a
    // screen whose type it does not use.
    ENG_MESSAGES(InvasionStandin, ENG_MSG(ReconnectInvasion))

public:
    std::vector<int> reconnects;
    void ReconnectInvasion(int mode) { reconnects.push_back(mode); }
};

TEST_F(ChatWatchdog, AnOpenInvasionScreenReconnectsToo) {
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    ASSERT_NE(lobby, nullptr);
    auto* invasion = eng::GameObject::Create("Invasion")->AddComponent<InvasionStandin>();
    lobby->m_InvasionView = invasion->gameObject();
    chatnet->OnDisconnectToServer();
    mm->OnApplicationFocus(true);
    EXPECT_EQ(invasion->reconnects, std::vector<int>{0});
    // The reconnect has to be finished before the connection is dropped a second time, or the two
    // logins could not be told apart.
    ASSERT_TRUE(StepUntil([&] { return Logins() == 1; }));
    // Closed, it is left alone.
    invasion->gameObject()->SetActive(false);
    chatnet->OnDisconnectToServer();
    mm->OnApplicationFocus(true);
    // The list still holds just the first call, while the chat itself logs in again: hiding the
    // screen stops its reconnect and not the chat's.
    EXPECT_EQ(invasion->reconnects, std::vector<int>{0});
    ASSERT_TRUE(StepUntil([&] { return Logins() == 2; }));
}

// ---- services on the user manager that follow the live root ----

TEST_F(MainSceneTest, NoticeOverlayFollowsTheLiveRootAndGoesWhenSwitchedOff) {
    // The text component sits two levels below the root, and the check further down reads it by
    // the same path of first children.
    eng::Resources::RegisterTemplate("Prefabs/UI/Teagongji", [](eng::GameObject* parent) {
        auto* root = eng::GameObject::Create("Teagongji", parent);
        auto* frame = eng::GameObject::Create("frame", root);
        eng::GameObject::CreateUI("label", frame)->AddComponent<eng::Text>();
        return root;
    });
    um->m_pfTeagongji = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/UI/Teagongji");
    um->RefreshTeaGongji();  // off: nothing
    EXPECT_FALSE(um->m_objTeagongji);

    ASSERT_TRUE(um->ShowTeaGongji(true));
    ASSERT_TRUE(um->SetTeaGongji());
    // Built as a std::string on purpose: a bare literal would rather convert to the bool overload,
    // because pointer to bool is a standard conversion.
    um->ShowTeaGongji(std::string("점검 안내"));
    um->RefreshTeaGongji();
    eng::GameObject* overlay = um->m_objTeagongji.get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->transform()->parent(), lobbyroot->transform());
    EXPECT_FLOAT_EQ(overlay->transform()->localPosition().y, 720.f);
    EXPECT_EQ(overlay->GetChild(0)->GetChild(0)->GetComponent<eng::Text>()->text(), "점검 안내");

    mm->Pvpstart();  // the entry refreshes it onto the battle root
    // The same object is moved to the battle root and not made anew, so the text set earlier stays
    // on it.
    EXPECT_EQ(um->m_objTeagongji.get(), overlay);
    EXPECT_EQ(overlay->transform()->parent(), ingame->transform());

    ASSERT_TRUE(um->ShowTeaGongji(false));
    EXPECT_FALSE(um->SetTeaGongji());
    um->RefreshTeaGongji();
    // Destroyed objects go with the frame, so the Ref is checked after a step.
    stepper.Step();
    EXPECT_FALSE(um->m_objTeagongji);
}

TEST_F(MainSceneTest, RewardedAdvertRewardsTheRequesterTrueThenFalseAndReloads) {
    um->LoadRewardedAd();
    EXPECT_FALSE(um->ISREWARDAD());  // the result arrives on the next pump
    devices.Pump();
    ASSERT_TRUE(um->ISREWARDAD());
    um->ShowAdmob(hub->gameObject());
    // Results are delivered when the devices are pumped, so showing the advert changes nothing by
    // itself. Two pumps bring the reward to the hub and set off the next load, which makes two
    // loads in all.
    devices.Pump();
    devices.Pump();
    EXPECT_EQ(hub->m_iAdrewards, 1);
    EXPECT_EQ(devices.Adverts().Loads(), 2);  // the next one is loading
    EXPECT_EQ(devices.Adverts().LastUnitId(), um->m_strRewardedAdUnitId);

    devices.Adverts().SetLoadResult(false, "no fill");
    um->LoadRewardedAd();
    devices.Pump();
    EXPECT_FALSE(um->ISREWARDAD());
    // Taken after the failed load, so the comparison covers just the ShowAdmob call that has no
    // advert to show.
    const int shows = devices.Adverts().Shows();
    um->ShowAdmob(hub->gameObject());  // nothing held: nothing shown
    devices.Pump();
    EXPECT_EQ(devices.Adverts().Shows(), shows);
    EXPECT_EQ(hub->m_iAdrewards, 1);
}

// Hears the advert news a screen asked for.
class csAdvertListener : public eng::Component {
    ENG_MESSAGES(csAdvertListener, ENG_MSG(OnAdRewarded))

public:
    std::vector<bool> heard;
    void OnAdRewarded(bool rewarded) { heard.push_back(rewarded); }
};

// A requester has to hear something however the advert ends, or it would go on waiting. A rewarded
// advert gives true and then false, while one that is closed or fails gives a single false.
TEST_F(MainSceneTest, RewardedAdvertEndingWithoutRewardStillTellsTheRequester) {
    auto* listener = eng::GameObject::Create("Listener")->AddComponent<csAdvertListener>();
    struct Case {
        eng::LocalAdverts::Outcome outcome;
        std::vector<bool> heard;
    } cases[] = {{eng::LocalAdverts::Outcome::Rewarded, {true, false}},
                 {eng::LocalAdverts::Outcome::Closed, {false}},
                 {eng::LocalAdverts::Outcome::Failed, {false}}};
    for (const Case& c : cases) {
        // The listener is shared by the rounds, so what it heard in the round before is dropped
        // first.
        listener->heard.clear();
        devices.Adverts().SetShowOutcome(c.outcome);
        um->LoadRewardedAd();
        devices.Pump();
        ASSERT_TRUE(um->ISREWARDAD());
        um->ShowAdmob(listener->gameObject());
        devices.Pump();
        devices.Pump();
        EXPECT_EQ(listener->heard, c.heard);
        // One more pump delivers the result of the load that followed the show.
        devices.Pump();
        EXPECT_TRUE(um->ISREWARDAD()) << "the next advert is loaded, whatever the last one came to";
    }
}

TEST_F(MainSceneTest, TouchEffectOnlyWhereATouchBeginsInTheLobby) {
    eng::Screen::SetResolution(1000, 500);
    auto* camobj = eng::GameObject::Create("Camera");
    auto* camera = camobj->AddComponent<eng::Camera>();
    auto* canvasobj = eng::GameObject::CreateUI("Canvas", lobbyroot);
    canvasobj->AddComponent<eng::Canvas>()->SetWorldCamera(camera);
    canvasobj->rectTransform()->SetSizeDelta(eng::Vector2(2000.f, 1000.f));
    auto* anchor = eng::GameObject::Create("anchor");
    // The hub's camera position is added to the mark's place, so a value other than zero shows
    // that the shift is applied.
    anchor->transform()->SetLocalPosition(eng::Vector3(30.f, 0.f, 0.f));
    hub->m_Camerapos = anchor;
    eng::Resources::RegisterTemplate("Prefabs/Effect/Touch", [](eng::GameObject* parent) {
        auto* mark = eng::GameObject::CreateUI("Touch", parent);
        mark->AddComponent<csTouchEffect>();
        return mark;
    });
    auto* holder = eng::GameObject::Create("pool");
    um->m_TouchPool = std::make_shared<csObjectpool>(
        "Touch", eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Effect/Touch"), holder);

    // The battle case comes last because Pvpstart leaves the battle root live and nothing here
    // leads back to the lobby.
    struct Case {
        const char* name;
        bool inLobby;
        bool began;
        bool shown;
    } cases[] = {{"lobby, began", true, true, true},
                 {"lobby, held", true, false, false},
                 {"battle", false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.inLobby) mm->Pvpstart();
        eng::Input::ClearTouches();
        eng::Input::BeginTouch(0, eng::Vector2(500.f, 125.f));
        // Moving the touch to the place where it already is changes its phase and not its
        // position, so the phase alone decides this case.
        if (!c.began) eng::Input::MoveTouch(0, eng::Vector2(500.f, 125.f));
        const int before = canvasobj->childCount();
        um->FixedUpdate();
        EXPECT_EQ(canvasobj->childCount() - before, c.shown ? 1 : 0);
        if (c.shown) {
            eng::GameObject* mark = canvasobj->GetChild(canvasobj->childCount() - 1);
            EXPECT_TRUE(mark->activeSelf());
            const eng::Vector2 at = mark->rectTransform()->anchoredPosition();
            // The touch is taken as a share of the screen and scaled to the canvas. 500 of 1000 is
            // half of 2000, plus the camera's 30, which gives 1030; 125 of 500 is a quarter of
            // 1000, which gives 250.
            EXPECT_FLOAT_EQ(at.x, 30.f + 0.5f * 2000.f);
            EXPECT_FLOAT_EQ(at.y, 0.25f * 1000.f);
            // Lifted before time runs on, so the frames that follow see no touch and add no
            // further marks.
            eng::Input::ClearTouches();
            stepper.RunFor(1.1f);  // back to the pool after its second
            EXPECT_EQ(mark->transform()->parent(), holder->transform());
        }
    }
    // Touches are static input state and would be seen by the next test.
    eng::Input::ClearTouches();
}

}  // namespace
