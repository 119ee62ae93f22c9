// The title flow: sign-in choices, the start button, the login task against a
// loopback game server and the handling of the login's first reply.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "BuildSettings.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Toggle.h"
#include "engine/util/Clock.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsAccessserverArray.h"
#include "game/flow/csMainManager.h"
#include "game/flow/csUserManagerFlow.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/acsProtocol.h"
#include "game/protocol/zgsAccount.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/settings/csRegistAccount.h"
#include "game/screens/settings/csSettingsTemplates.h"
#include "game/ui/csResourceManager.h"
#include "game/ui/csSceneManager.h"
#include "testkit/EngineTest.h"
#include "testkit/Files.h"
#include "testkit/Frames.h"
#include "testkit/NetTest.h"
#include "testkit/TempAppData.h"

namespace {

using testkit::FakeServer;

using testkit::Frame;

PacketEntry LoginSucc(int32_t userindex, int32_t playing = 0, int32_t mission = 0, int32_t team = 0,
                      int32_t lastnormal = 0) {
    ZGS_LOGIN_SUCC_U rec;
    // The last normal mission sits in slot 0, and the tutorial condition depends on it. With the
    // defaults of 0 the player has no battle to resume and still qualifies for the tutorial.
    rec.m_arrMylastmission = {lastnormal, 0, 0};
    rec.m_strNickname = u"pilot";
    rec.m_iUserindex = userindex;
    rec.m_iPlaying = playing;
    rec.m_iPlayingmission = mission;
    rec.m_iPlayingteam = team;
    rec.m_iHeartcount = 5;
    return Frame(ZGSProtocol::ZGS_LOGIN_SUCC_U,
                 [&](proto::Writer& w) { csWRITE_ZGSProtocol::WRITE_ZGS_LOGIN_SUCC_U(w, rec); });
}

// The tests use 1 for no account, 2 for a required update and 3 for a suspension. The name sent
// along is the one a reset player ends up with.
PacketEntry LoginFail(int32_t result) {
    return Frame(ZGSProtocol::ZGS_LOGIN_FAIL_U, [&](proto::Writer& w) {
        csWRITE_ZGSProtocol::WRITE_ZGS_LOGIN_FAIL_U(w, result, u"newcomer");
    });
}

// The login request's whole batch, as the request client hands it over.
csReplyBatch TitleBatch(std::vector<PacketEntry> frames) {
    csReplyBatch batch;
    batch.m_iRequest = proto::Op(ZGSProtocol::ZGS_LOGIN);
    batch.m_arrReplies = std::move(frames);
    // Marked complete, because the check for a cut-off batch sits in CoLogin and not in
    // ProcessLogin, which receives these batches directly.
    batch.m_bComplete = true;
    return batch;
}

// 1 is a name already in use and 3 a suspension; 9 covers the results that have no message of
// their own.
PacketEntry RegistFail(int32_t result) {
    return Frame(ZGSProtocol::ZGS_REGIST_ACCOUNT_FAIL_U,
                 [&](proto::Writer& w) { csWRITE_ZGSProtocol::WRITE_ZGS_REGIST_ACCOUNT_FAIL_U(w, result); });
}

// Builds a small title scene by hand, with the start button, the login buttons and the toggle
// hidden, so that a test can see what the code shows. The fake game server runs on loopback, and a
// login reaches it only after the test has listed it with ListServers.
class TitleTest : public nettest::NetTest {
protected:
    void SetUp() override {
        testkit::ResetEngine();
        NetTest::SetUp();
        csSceneManager::m_bCompleteLoad = false;
        // Records the text of messages and questions alike and never calls onOk, so a question
        // stays unanswered unless the test calls the confirm method itself.
        csUserManagerFlow::m_fnShowPopup = [this](const csUserManagerFlow::LoginPopup& p) {
            popups.push_back(p.text);
        };
        obj = eng::GameObject::Create("usermanager");
        um = obj->AddComponent<csUserManagerFlow>();
        canvas = eng::GameObject::CreateUI("Canvas");
        um->m_uiCanvas = canvas;
        start = eng::GameObject::Create("start");
        start->SetActive(false);
        um->m_btnStart = start;
        for (int i = 0; i < 3; ++i) {
            logins[i] = eng::GameObject::Create("login" + std::to_string(i));
            logins[i]->SetActive(false);
            um->m_btnLogin[i] = logins[i];
        }
        auto* t = eng::GameObject::CreateUI("regist");
        regist = t->AddComponent<eng::Toggle>();
        t->SetActive(false);
        um->m_tglRegist = regist;
    }
    void TearDown() override {
        // The hook is static and captures this fixture. Left in place, a later popup would call
        // into an object that no longer exists.
        csUserManagerFlow::m_fnShowPopup = nullptr;
        csSceneManager::m_bCompleteLoad = false;
        NetTest::TearDown();
        testkit::ResetEngine();
    }

    // The game server at `index`, the others pointing nowhere.
    void ListServers(std::initializer_list<int32_t> live, std::initializer_list<int32_t> dead = {}) {
        // The index is also the map key. With nothing stored the login picks index 2, so
        // ListServers({2}) is enough for a login to find the server.
        for (int32_t i : live)
            um->m_hashServers[i] = ServerEntry{i, "live", server.Host(), server.Port(), "127.0.0.1", 1};
        for (int32_t i : dead) um->m_hashServers[i] = ServerEntry{i, "dead", "127.0.0.1", 1, "127.0.0.1", 1};
    }

    // Frames until pred holds; the reply thread runs beside, so real time bounds it.
    bool StepUntil(const std::function<bool()>& pred) { return stepper.RunUntilReal(pred); }

    // Expects exactly one login request. If there is none, or it does not decode, an empty record
    // comes back, so the calling test fails in its own checks instead of crashing.
    ZGS_LOGIN SentLogin() {
        ZGS_LOGIN rec;
        auto reqs = server.RequestsOf(proto::Op(ZGSProtocol::ZGS_LOGIN));
        EXPECT_EQ(reqs.size(), 1u);
        if (!reqs.empty()) {
            const auto asked = testkit::Asked<ZGS_LOGIN>(reqs[0].m_arrPayload);
            EXPECT_TRUE(asked);
            if (asked) rec = *asked;
        }
        return rec;
    }

    // Each step is 1/60 s of frame time: 3 steps are 0.05 s, and the two-second wait for the push
    // token takes about 120.
    testkit::Stepper stepper{1.f / 60.f};
    FakeServer server;
    eng::GameObject* obj = nullptr;
    csUserManagerFlow* um = nullptr;
    eng::GameObject* canvas = nullptr;
    eng::GameObject* start = nullptr;
    eng::GameObject* logins[3] = {};
    eng::Toggle* regist = nullptr;
    std::vector<std::string> popups;
};

// ---- the first reply ----

TEST_F(TitleTest, FirstReplyDecidesTheLogin) {
    const std::string suspended =
        "Your account has been suspended.<BR>If you have any questions or concerns,<BR>send your inquiry "
        "to " +
        um->m_strSupportmail + ".";
    // The opcode is right but the payload stops after 10 bytes. Such a reply is recognised and
    // cannot be read, which must give Undecodable and not Unexpected.
    PacketEntry truncated = LoginSucc(7);
    truncated.m_arrPayload.resize(10);
    using Outcome = csUserManagerFlow::LoginOutcome;
    struct Case {
        const char* name;
        std::vector<PacketEntry> frames;
        bool ok;
        std::string popup;  // empty: none (the login task adds the generic one where needed)
        Outcome outcome;
    } cases[] = {
        {"success", {LoginSucc(7)}, true, "", Outcome::Ok},
        {"suspended", {LoginFail(3)}, false, suspended, Outcome::Suspended},
        {"update required", {LoginFail(2)}, false, "", Outcome::UpdateRequired},
        {"no account", {LoginFail(1)}, true, "", Outcome::NewUser},
        {"name taken",
         {RegistFail(1)},
         false,
         "이미 존재하는 이름입니다. 다른 이름을 사용해주세요.",
         Outcome::Refused},
        {"registration suspended", {RegistFail(3)}, false, suspended, Outcome::Suspended},
        {"registration error",
         {RegistFail(9)},
         false,
         "시스템 오류입니다. 잠시 후 다시 시도하세요.",
         Outcome::Refused},
        {"other opcode first",
         {PacketEntry{proto::Op(ZGSProtocol::ZGS_PING), {}}, LoginSucc(7)},
         false,
         "",
         Outcome::Unexpected},
        {"truncated success", {truncated}, false, "", Outcome::Undecodable},
        {"empty batch", {}, false, "", Outcome::Unexpected},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        popups.clear();
        // The result and the outcome are checked separately, because a failure opcode does not
        // always mean false: LoginFail(1) returns true with NewUser.
        EXPECT_EQ(um->ProcessLogin(TitleBatch(c.frames)), c.ok);
        EXPECT_EQ(um->m_eLoginOutcome, c.outcome);
        if (c.popup.empty()) {
            EXPECT_TRUE(popups.empty());
        } else {
            ASSERT_EQ(popups, std::vector<std::string>{c.popup});
        }
    }
}

TEST_F(TitleTest, NoAccountStartsOverAsANewPlayer) {
    // Another player's state is put in first, so that the checks below prove a reset and do not
    // just find values that were empty from the start. The new nickname comes from the reply
    // itself.
    um->m_iUserindex = 55;
    um->m_lGold = 900;
    um->m_iCrystal = 4;
    um->m_hashMyitems[7] = ZGS_MYITEM{};
    ASSERT_TRUE(um->ProcessLogin(TitleBatch({LoginFail(1)})));
    EXPECT_EQ(um->m_iUserindex, 0);
    EXPECT_EQ(um->m_strNickname, "newcomer");
    EXPECT_EQ(um->m_lGold, 0);
    EXPECT_EQ(um->m_iCrystal, 0);
    EXPECT_TRUE(um->m_hashMyitems.empty());
    EXPECT_EQ(um->m_strAbilitylevels, u"00000000000000");
}

// A plain object is enough as the template, since parent and scale are what is checked. The result
// is false because the login cannot go on without the update.
TEST_F(TitleTest, UpdateRequiredShowsTheNoticeDoubleSized) {
    eng::Resources::RegisterTemplate("Prefabs/UI/Updatealimview", [](eng::GameObject* parent) {
        return eng::GameObject::Create("Updatealimview", parent);
    });
    um->m_pfUpdatealimview = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/UI/Updatealimview");
    ASSERT_NE(um->m_pfUpdatealimview, nullptr);
    EXPECT_FALSE(um->ProcessLogin(TitleBatch({LoginFail(2)})));
    eng::GameObject* notice = um->m_objUpdatealimview.get();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->transform()->parent(), canvas->transform());
    EXPECT_FLOAT_EQ(notice->transform()->localScale().x, 2.f);
}

TEST_F(TitleTest, RegistrationSuccessHidesTheNicknameScreenAndLogsInAgain) {
    auto* commander = eng::GameObject::Create("commander");
    um->m_objRegistcommander = commander;
    const PacketEntry succ = Frame(ZGSProtocol::ZGS_REGIST_ACCOUNT_SUCC_U, [](proto::Writer& w) {
        csWRITE_ZGSProtocol::WRITE_ZGS_REGIST_ACCOUNT_SUCC_U(w, u"id", u"nick", 12);
    });
    // Server 2 is the default choice, and the token set below spares the two-second wait. The
    // scripted suspension gives the second login a result that cannot be mistaken for Registered.
    ListServers({2});
    um->m_strID = "account-1";
    um->m_FirebaseToken = "tok";
    server.Script(proto::Op(ZGSProtocol::ZGS_LOGIN), {LoginFail(3)});
    // Called from outside a login task, so the CoLogin it starts is the only one running.
    EXPECT_FALSE(um->ProcessLogin(TitleBatch({succ})));
    EXPECT_EQ(um->m_eLoginOutcome, csUserManagerFlow::LoginOutcome::Registered);
    EXPECT_FALSE(commander->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return um->m_bLoginSent && !um->m_NetworkManager->IsReceiving(); }));
    EXPECT_TRUE(server.WaitForRequests(1));
    // The new login's own outcome, with no failure popup for the one it replaced.
    ASSERT_TRUE(
        StepUntil([&] { return um->m_eLoginOutcome != csUserManagerFlow::LoginOutcome::Registered; }));
    EXPECT_EQ(um->m_eLoginOutcome, csUserManagerFlow::LoginOutcome::Suspended);
    EXPECT_EQ(popups.size(), 1u);
}

// ---- the battle-resume snapshot ----

TEST_F(TitleTest, ResumeSnapshotSurvivesOnlyWhenEveryConditionHolds) {
    // The first row meets all conditions and the others break one each, apart from "stored mission
    // 5", which marks the lower limit: at 4 the snapshot is dropped although server and device
    // agree, at 5 it is kept.
    struct Case {
        const char* name;
        int32_t playing, recMission, recTeam;
        bool hasKey;
        int32_t storedMission;
        double hp;
        bool survives;
    } cases[] = {
        {"all hold", 1, 12, 0, true, 12, 50.0, true},
        {"not in battle", 0, 12, 0, true, 12, 50.0, false},
        {"key absent", 1, 12, 0, false, 0, 50.0, false},
        {"stored mission 4", 1, 4, 0, true, 4, 50.0, false},
        {"stored mission 5", 1, 5, 0, true, 5, 50.0, true},
        {"other mission", 1, 12, 0, true, 13, 50.0, false},
        {"other team", 1, 12, 1, true, 12, 50.0, false},
        {"no hp left", 1, 12, 0, true, 12, 0.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Wiped for each row, because a mission key or HP left by the row before would decide the
        // result.
        eng::PlayerPrefs::DeleteAll();
        devices.Analytics().Clear();
        if (c.hasKey) eng::PlayerPrefs::SetInt("7.GAMING.MISSIONINDEX", c.storedMission);
        eng::PlayerPrefs::SetDouble("7.GAMING.HP", c.hp);
        eng::PlayerPrefs::SetInt("7.GAMING.WAVE", 3);
        eng::PlayerPrefs::SetInt("7.GAMING.REWARD.PINK.COUNT1", 2);
        eng::PlayerPrefs::SetInt("7.GAMING.REWARD.PINK.COUNT2", 2);
        ASSERT_TRUE(um->ProcessLogin(TitleBatch({LoginSucc(7, c.playing, c.recMission, c.recTeam)})));
        EXPECT_EQ(eng::PlayerPrefs::GetInt("7.GAMING.WAVE"), c.survives ? 3 : 0);
        EXPECT_EQ(eng::PlayerPrefs::GetInt("7.GAMING.REWARD.PINK.COUNT1"), c.survives ? 2 : 0);
        EXPECT_EQ(eng::PlayerPrefs::GetInt("7.GAMING.REWARD.PINK.COUNT2"), 2);  // only suffixes 0 and 1
        if (!c.survives) {
            // The default of -1 tells two cases apart: 0.0 means that clearing wrote a zero under
            // the key, while a removed key would read as -1.
            EXPECT_EQ(eng::PlayerPrefs::GetDouble("7.GAMING.HP", -1.0), 0.0);
        }
        ASSERT_EQ(devices.Analytics().Events().size(), 1u);
        const auto& ev = devices.Analytics().Events()[0];
        EXPECT_EQ(ev.name, "login");
        // Guards the loop below: without the parameter it would compare nothing and the row would
        // still pass.
        bool found = false;
        for (const auto& [k, v] : ev.params)
            if (k == "iscontinuegame") {
                found = true;
                EXPECT_EQ(v, c.survives ? "True" : "False");
            }
        EXPECT_TRUE(found);
    }
}

// A snapshot an older client kept under the device-wide keys resumes once, for its owner only.
TEST_F(TitleTest, AnOldDeviceWideSnapshotResumesOnceForItsOwnerOnly) {
    eng::PlayerPrefs::DeleteAll();
    // The mission key already belongs to player 7, while HP and wave lie under the old shared
    // keys. It is this mission key that ties the shared snapshot to its owner.
    eng::PlayerPrefs::SetInt("7.GAMING.MISSIONINDEX", 12);
    eng::PlayerPrefs::SetDouble("GAMING.HP", 50.0);
    eng::PlayerPrefs::SetInt("GAMING.WAVE", 3);
    // Another account signs in first: it has no mission under way and is offered nothing.
    ASSERT_TRUE(um->ProcessLogin(TitleBatch({LoginSucc(8, 1, 12, 0)})));
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("8.GAMING.WAVE") && eng::PlayerPrefs::GetInt("8.GAMING.WAVE") == 3);
    // The refused resume writes a zero under player 8's own keys. The shared snapshot has to
    // survive that, as player 7 picks it up next.
    EXPECT_EQ(eng::PlayerPrefs::GetDouble("8.GAMING.HP", -1.0), 0.0);

    ASSERT_TRUE(um->ProcessLogin(TitleBatch({LoginSucc(7, 1, 12, 0)})));
    EXPECT_EQ(eng::PlayerPrefs::GetDouble("7.GAMING.HP"), 50.0);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("7.GAMING.WAVE"), 3);
    // The shared keys are left at zero and not removed, hence 0 and not the default of -1. Nothing
    // remains there to be handed over a second time.
    EXPECT_EQ(eng::PlayerPrefs::GetDouble("GAMING.HP", -1.0), 0.0);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("GAMING.WAVE", -1), 0);
}

// ---- sign-in choices ----

TEST_F(TitleTest, GuestSignInKeepsOneGuestId) {
    um->Accountlogin(1);
    const std::string first = um->m_strID;
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(eng::PlayerPrefs::GetString("USERID"), first);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("ACCOUNTTYPE"), 1);
    // Emptied, so that the second way in has to fetch the id from the settings and cannot pass on
    // the value still in memory.
    um->m_strID.clear();
    um->ConfirmGuestlogin();
    EXPECT_EQ(um->m_strID, first);  // the same device keeps its guest id
    EXPECT_TRUE(devices.Analytics().Logged("GUESTLOGIN"));
}

// A stored guest id that is no id (empty, or of another type) would hold the boot for ever,
// which waits for an id: a new one is made.
TEST_F(TitleTest, AStoredGuestIdThatIsNoIdIsMadeAgain) {
    // The second round overwrites the id made in the first with a number, so both rounds begin
    // with a value that is not an id.
    for (const bool asText : {true, false}) {
        SCOPED_TRACE(asText ? "empty text" : "a number");
        if (asText)
            eng::PlayerPrefs::SetString("USERID", "");
        else
            eng::PlayerPrefs::SetInt("USERID", 7);
        um->m_strID.clear();
        um->Accountlogin(1);
        EXPECT_FALSE(um->m_strID.empty());
        EXPECT_EQ(eng::PlayerPrefs::GetString("USERID"), um->m_strID);
    }
}

// Two clients started on one fresh data folder: the one that finds another making the folder's
// guest id (its lock held) waits for it and signs in with the id the other stored, so one account
// is registered, not two.
TEST_F(TitleTest, AGuestIdAnotherClientOnTheFolderIsMakingIsWaitedForAndTaken) {
    testkit::TempAppData app;
    ASSERT_TRUE(app.OpenPrefs());
    // Plays the other client. A flock belongs to the open file description, so a second open of
    // the same file conflicts with the client under test even within one process. LOCK_NB makes an
    // unexpectedly held lock fail the assert instead of hanging the test.
    const int other = ::open((app.Path() / "prefs.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

    um->Accountlogin(1);
    // Several frames, so that CoTakeGuestId has tried the held lock more than once and still made
    // no id of its own.
    stepper.Step(5);
    EXPECT_TRUE(um->m_strID.empty()) << "made while the other client makes the folder's id";
    // The other client stores its id, then lets the lock go.
    eng::prefsfile::Entries entries;
    entries.emplace("USERID", std::string("guest-of-the-other"));
    std::string text;
    eng::prefsfile::Serialize(entries, text);
    {
        // The stream is closed at the end of this block, before the lock is released: the waiting
        // client reads the file as soon as it gets the lock and must find it whole.
        std::ofstream out(app.Path() / "prefs.dat", std::ios::binary | std::ios::trunc);
        out << text;
    }
    ::flock(other, LOCK_UN);
    ::close(other);

    ASSERT_TRUE(stepper.RunUntil([&] { return !um->m_strID.empty(); }));
    EXPECT_EQ(um->m_strID, "guest-of-the-other");
    EXPECT_EQ(eng::PlayerPrefs::GetString("USERID"), "guest-of-the-other");
    // The account type was stored at the press, while the id was still being waited for.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("ACCOUNTTYPE"), 1);
    // The first on the folder makes the id and stores it before it lets others read the file.
    eng::PlayerPrefs::Close();
    // The backup is removed as well, since the reopened settings could otherwise bring the other
    // client's id back from it.
    for (const char* file : {"prefs.dat", "prefs.dat.bak"}) std::filesystem::remove(app.Path() / file);
    ASSERT_TRUE(app.OpenPrefs());
    um->m_strID.clear();
    um->Accountlogin(1);
    ASSERT_FALSE(um->m_strID.empty());
    EXPECT_NE(um->m_strID, "guest-of-the-other");
    // Looks in the file and not in the settings in memory. The test calls no Save, so the id must
    // have been written by the time Accountlogin returned.
    EXPECT_NE(testkit::ReadAll(app.Path() / "prefs.dat").find(um->m_strID), std::string::npos);
}

TEST_F(TitleTest, NoAccountYetOffersTheChoice) {
    // Type 0 brings up the buttons at 0 and 1 and leaves the one at 2 alone. With no ISFIRSTAPP
    // stored this counts as a first start, so the toggle appears, already ticked.
    um->Accountlogin(0);
    EXPECT_TRUE(logins[0]->activeSelf());
    EXPECT_TRUE(logins[1]->activeSelf());
    EXPECT_FALSE(logins[2]->activeSelf());
    EXPECT_TRUE(regist->gameObject()->activeSelf());
    EXPECT_TRUE(regist->isOn());

    // Put back by hand, so that the toggle can only be active afterwards if the second call raised
    // it again.
    regist->gameObject()->SetActive(false);
    regist->SetIsOn(false);
    um->CloseRegistAccount();
    um->Accountlogin(0);
    EXPECT_FALSE(regist->gameObject()->activeSelf());  // not the first start any more
}

// Uses the real popup component and its confirm button, because the close is delivered by method
// name: a renamed CloseRegistAccount would still compile and would be noticed here.
TEST_F(TitleTest, RegistrationPopupFitsTheCanvasAndReportsItsCloseByName) {
    RegisterSettingsTemplates();
    um->m_pfRegistaccount = eng::Resources::Load<eng::ObjectTemplate>(csRegistAccount::kTemplatePath);
    ASSERT_NE(um->m_pfRegistaccount, nullptr);
    canvas->rectTransform()->SetSizeDelta(eng::Vector2(1280.f, 720.f));
    um->OnClickedRegistaccount();
    eng::GameObject* popup = um->m_objRegistaccount.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->transform()->parent(), canvas->transform());
    EXPECT_EQ(popup->transform()->localScale(), eng::Vector3(1.f, 1.f, 1.f));
    EXPECT_EQ(popup->transform()->localPosition(), eng::Vector3(0.f, 0.f, 0.f));
    EXPECT_EQ(popup->rectTransform()->sizeDelta(), eng::Vector2(1280.f, 720.f));
    auto* regist = popup->GetComponent<csRegistAccount>();
    ASSERT_NE(regist, nullptr);
    EXPECT_EQ(regist->m_objOpener.get(), obj);
    for (const auto* box :
         {&regist->m_tgAgree0, &regist->m_tgAgree1, &regist->m_tgAgree2, &regist->m_tgAgree3})
        EXPECT_TRUE((*box)->isOn());  // opened with every box ticked
    // Checked before the press, so that the false found afterwards is known to come from the
    // close.
    ASSERT_TRUE(eng::PlayerPrefs::GetBool("ISFIRSTAPP", true));
    regist->OnClickedConfirm();
    EXPECT_FALSE(eng::PlayerPrefs::GetBool("ISFIRSTAPP", true));  // CloseRegistAccount heard by name
}

TEST_F(TitleTest, GoogleSignInCarriesTheFormerGuestId) {
    eng::PlayerPrefs::SetString("USERID", "guest-guid");
    devices.GamesSignIn().SetResult(eng::SignInResult{true, "games-user-9", "t", {}});
    um->Accountlogin(2);
    EXPECT_TRUE(devices.GamesSignIn().Activated());
    // The sign-in answer waits until the devices are pumped, so the callback runs after
    // Accountlogin has returned, as it may in the game.
    devices.Pump();
    EXPECT_EQ(um->m_strID, "games-user-9");
    EXPECT_EQ(um->m_strGuestId, "guest-guid");
    EXPECT_EQ(eng::PlayerPrefs::GetInt("ACCOUNTTYPE"), 2);

    um->m_strID.clear();
    um->OnGoogleAuthenticate(false);  // a failure changes nothing
    EXPECT_TRUE(um->m_strID.empty());
}

TEST_F(TitleTest, ServerChoiceFallsBackToServerOne) {
    struct Case {
        const char* name;
        int32_t stored;  // -1: absent
        std::vector<int32_t> listed;
        int32_t chosen;
    } cases[] = {{"default is 2", -1, {1, 2, 3}, 2},
                 {"default missing", -1, {1, 3}, 1},
                 {"stored", 3, {1, 2, 3}, 3},
                 {"stored missing", 9, {1, 2}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed for each row, because -1 means that the key is not written at all, and the
        // default applies only then.
        eng::PlayerPrefs::DeleteKey("MYSERVERINDEX");
        if (c.stored >= 0) eng::PlayerPrefs::SetInt("MYSERVERINDEX", c.stored);
        um->m_hashServers.clear();
        for (int32_t i : c.listed) um->m_hashServers[i] = ServerEntry{i, "s", "h", i, "c", i};
        EXPECT_EQ(um->GetMyServer().index, c.chosen);
    }
}

// ---- start button, keep-alive and the login task ----

TEST_F(TitleTest, StartButtonAppearsOnceSignedInAndOnlyItStartsTheLogin) {
    // Started without an id, so CoKeepAlive stays in its first wait and the button has to remain
    // hidden. Setting m_strID further down is what lets it go on.
    um->StartKeepAlive(0);
    stepper.Step(3);
    EXPECT_FALSE(start->activeSelf());
    um->OnClickedGamestart();  // hidden: nothing
    EXPECT_FALSE(um->m_bLoginSent);
    EXPECT_TRUE(server.Requests().empty());
    um->m_strID = "acc";
    stepper.Step(2);
    EXPECT_TRUE(start->activeSelf());
}

// Frames that run faster than the clock (a headless run without pacing) must not ping faster.
TEST_F(TitleTest, KeepAlivePingsEveryTenSecondsOfTheClockNotOfFrames) {
    // From here the clock moves only through Advance, while the stepper runs the frames. Keeping
    // the two apart lets the test run many frames in no time at all.
    eng::Clock::SetForTests(*eng::DateTime::FromParts(2025, 3, 1, 12, 0, 0));
    server.Script(proto::Op(ZGSProtocol::ZGS_LOGIN), {LoginFail(3)});
    csNetworkManager::m_strGamehost = server.Host();
    csNetworkManager::m_iGameport = server.Port();
    ASSERT_TRUE(um->m_NetworkManager->SendLogin("acc", "", 100, 2, "token"));  // an open connection
    ASSERT_TRUE(testkit::WaitUntil([&] { return !um->m_NetworkManager->IsReceiving(); }));
    um->m_strID = "acc";
    um->StartKeepAlive(0);
    const auto pings = [&] { return server.RequestsOf(FakeServer::kGamePing).size(); };
    struct Step {
        int frames;
        double seconds;  // the clock moves on this much first
        size_t pings;
    };
    // 1200 frames on a standing clock give no ping. 9.9 s is too short, and 0.1 s more makes 10
    // and the first ping; 600 further frames add none. Setting the clock back 30 s restarts the
    // count without a ping. 9.9 s after that there is still none, and another 0.2 s makes 10.1 and
    // the second ping.
    for (const Step s : {Step{1200, 0.0, 0}, Step{1, 9.9, 0}, Step{1, 0.1, 1}, Step{600, 0.0, 1},
                         Step{1, -30.0, 1}, Step{1, 9.9, 1}, Step{1, 0.2, 2}}) {
        eng::Clock::Advance(s.seconds);
        stepper.Step(s.frames);
        ASSERT_TRUE(testkit::Quiet::Wait());  // every ping sent has been read
        EXPECT_EQ(pings(), s.pings) << s.seconds;
    }
    eng::Clock::Reset();
}

// The token has to come from the push handler and not from the settings, where "stale" must not be
// picked up. Without a registration at the start the login carries "DENY" and the stored value
// stays as it was; a token from the service is stored as well.
TEST_F(TitleTest, KeepAliveMakesThePushHandlerWhoseTokenTheLoginSends) {
    struct Case {
        const char* name;
        bool atStart;
        const char* sent;
    } cases[] = {{"token from the service", true, "service-token-77"},
                 {"no registration at start", false, "DENY"}};
    // Counts over both rows, since the server keeps the first row's request. It hides the
    // fixture's array of the same name.
    size_t logins = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListServers({2});
        // The token of the first row would otherwise serve the second one too.
        um->m_FirebaseToken.clear();
        um->m_bLoginSent = false;
        eng::PlayerPrefs::SetString("FIREBASETOKEN", "stale");
        devices.Push().SetRegisterAtStart(c.atStart);
        devices.Push().SetTokenResult({true, "service-token-77", {}});
        um->m_strID = "acc";
        server.Script(proto::Op(ZGSProtocol::ZGS_LOGIN), {LoginFail(3)});
        um->StartKeepAlive(0);
        ASSERT_NE(um->m_PushNotification, nullptr);
        stepper.Step(3);  // the service's answers arrive with the frames
        ASSERT_TRUE(start->activeSelf());
        um->OnClickedGamestart();
        stepper.Step(3);
        EXPECT_TRUE(um->m_bLoginSent);  // a token is there: no two-second wait
        ASSERT_TRUE(StepUntil([&] { return um->m_bLoginSent && !um->m_NetworkManager->IsReceiving(); }));
        const auto reqs = server.RequestsOf(proto::Op(ZGSProtocol::ZGS_LOGIN));
        ASSERT_EQ(reqs.size(), ++logins);
        const auto sent = testkit::Asked<ZGS_LOGIN>(reqs.back().m_arrPayload);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->m_strToken, eng::Utf8ToUtf16(c.sent));
        EXPECT_EQ(eng::PlayerPrefs::GetString("FIREBASETOKEN"), c.atStart ? c.sent : "stale");
    }
    // CoLogin logs the token masked, so no line may contain it in full.
    for (const auto& line : log) EXPECT_EQ(line.find("service-token-77"), std::string::npos) << line;
}

TEST_F(TitleTest, LoginWaitsTwoSecondsForThePushTokenThenUsesTheStoredOne) {
    // Server 2 is the default choice and the live one. Server 1 points to a dead address, so a
    // wrong pick would show up as a login that never arrives.
    ListServers({2}, {1});
    eng::PlayerPrefs::SetString("FIREBASETOKEN", "stored-token");
    eng::PlayerPrefs::SetString("LANGUAGE", "");
    um->m_strID = "account-secret-1";
    um->m_strGuestId = "guest-secret-2";
    // A suspension is enough as the answer, because the test is about the request; it also ends
    // the login task without a scene load.
    server.Script(proto::Op(ZGSProtocol::ZGS_LOGIN), {LoginFail(3)});
    start->SetActive(true);
    um->OnClickedGamestart();
    EXPECT_FALSE(start->activeSelf());
    // m_FirebaseToken is empty, so the login has to wait. After 1.5 s nothing may have been sent;
    // once 2 s have passed the stored token goes out.
    stepper.RunFor(1.5f);
    EXPECT_FALSE(um->m_bLoginSent);
    ASSERT_TRUE(StepUntil([&] { return um->m_bLoginSent && !um->m_NetworkManager->IsReceiving(); }));
    stepper.Step(2);
    const ZGS_LOGIN sent = SentLogin();
    EXPECT_EQ(sent.m_strID, u"account-secret-1");
    EXPECT_EQ(sent.m_strGuestId, u"guest-secret-2");
    EXPECT_EQ(sent.m_strToken, u"stored-token");
    EXPECT_EQ(sent.m_iAccounttype, 2);
    EXPECT_EQ(sent.m_iAppversion, std::atoi(build_settings::kAppVersion));  // the number the boot compares
    EXPECT_EQ(csNetworkManager::m_iGameport, server.Port());
    EXPECT_FALSE(um->m_bLoginOk);
    for (const auto& line : log) {
        EXPECT_EQ(line.find("account-secret-1"), std::string::npos) << line;
        EXPECT_EQ(line.find("stored-token"), std::string::npos) << line;
    }
}

// Every way a login can fail ends the task with a message and the start button back, so the
// player can try again; the update notice alone leaves only the way to the store.
TEST_F(TitleTest, AFailedLoginSaysSoAndCanBeTriedAgain) {
    using Outcome = csUserManagerFlow::LoginOutcome;
    const std::string fail = "시스템 오류입니다. 잠시 후 다시 시도하세요.";
    PacketEntry truncated = LoginSucc(7);
    truncated.m_arrPayload.resize(10);
    struct Case {
        const char* name;
        std::function<void(FakeServer&)> setup;
        Outcome outcome;
        bool genericPopup;
        bool startAgain;
    } cases[] = {
        {"silent server", [](FakeServer& s) { s.SetBehaviour(FakeServer::Behaviour::Silent); },
         Outcome::NoReply, true, true},
        {"trickled reply",
         [](FakeServer& s) {
             s.Script(proto::Op(ZGSProtocol::ZGS_LOGIN), {LoginSucc(7)});
             // With 20 ms between pieces, about 15 of them fit into the 300 ms limit set below.
             // The reply is still unfinished when the time is up, so steady progress does not save
             // a slow answer.
             s.SetDelivery(FakeServer::Delivery::Trickle);
             s.SetTrickleInterval(std::chrono::milliseconds(20));
         },
         Outcome::NoReply, true, true},
        {"closed before answering",
         [](FakeServer& s) { s.SetBehaviour(FakeServer::Behaviour::DropOnRequest); }, Outcome::ConnectionLost,
         true, true},
        {"closed inside the reply",
         [](FakeServer& s) {
             FakeServer::Batch b;
             b.frames = {LoginSucc(7)};
             // Ends the delivery inside the only frame, so no whole frame arrives. The connection
             // was closed before the time limit, which makes this ConnectionLost and not NoReply.
             b.cutAt = 20;
             s.ScriptBatch(proto::Op(ZGSProtocol::ZGS_LOGIN), b);
         },
         Outcome::ConnectionLost, true, true},
        {"unreachable", [](FakeServer& s) { s.Refuse(); }, Outcome::Unreachable, true, true},
        {"empty batch", [](FakeServer& s) { s.Script(proto::Op(ZGSProtocol::ZGS_LOGIN), {}); },
         Outcome::Unexpected, true, true},
        {"other message first",
         [](FakeServer& s) {
             s.Script(proto::Op(ZGSProtocol::ZGS_LOGIN), {{proto::Op(ZGSProtocol::ZGS_PING), {}}});
         },
         Outcome::Unexpected, true, true},
        {"undecodable reply",
         [&](FakeServer& s) { s.Script(proto::Op(ZGSProtocol::ZGS_LOGIN), {truncated}); },
         Outcome::Undecodable, true, true},
        {"suspended", [](FakeServer& s) { s.Script(proto::Op(ZGSProtocol::ZGS_LOGIN), {LoginFail(3)}); },
         Outcome::Suspended, false, true},
        {"update required",
         [](FakeServer& s) { s.Script(proto::Op(ZGSProtocol::ZGS_LOGIN), {LoginFail(2)}); },
         Outcome::UpdateRequired, false, false},
    };
    // Shortened so that the silent and the trickling server reach the limit quickly. The setting
    // is static, so the old value is kept and put back after the rows.
    const int32_t saved = csNetworkManager::m_iBatchTimeoutMs;
    csNetworkManager::m_iBatchTimeoutMs = 300;
    um->m_strID = "acc";
    um->m_FirebaseToken = "tok";
    auto* logout = eng::GameObject::Create("logout");
    um->m_btnLogout = logout;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each row, because a setup changes how the server behaves. The list is
        // then rebuilt with this server's address and port.
        FakeServer game;
        c.setup(game);
        um->m_hashServers.clear();
        um->m_hashServers[2] = ServerEntry{2, "live", game.Host(), game.Port(), "127.0.0.1", 1};
        popups.clear();
        // The wait below ends as soon as the outcome is no longer None, so the result of the row
        // before must not still be there.
        um->m_eLoginOutcome = csUserManagerFlow::LoginOutcome::None;
        start->SetActive(true);
        um->OnClickedGamestart();
        EXPECT_FALSE(logout->activeSelf());
        // Generous: only a login that hangs fails this.
        ASSERT_TRUE(StepUntil([&] { return um->m_eLoginOutcome != Outcome::None; }));
        EXPECT_EQ(um->m_eLoginOutcome, c.outcome);
        EXPECT_FALSE(um->m_bLoginOk);
        // Compares the last popup with the generic text. It must differ for the suspension, which
        // has its own message, and be missing for the update notice, which is an object and not a
        // popup.
        EXPECT_EQ(!popups.empty() && popups.back() == fail, c.genericPopup);
        if (!c.genericPopup && c.outcome != Outcome::UpdateRequired) {
            EXPECT_EQ(popups.size(), 1u);  // its own message only
        }
        // Start and logout go together: LoginFailed brings back both, or neither after the update
        // notice.
        EXPECT_EQ(start->activeSelf(), c.startAgain);
        EXPECT_EQ(logout->activeSelf(), c.startAgain);
    }
    csNetworkManager::m_iBatchTimeoutMs = saved;

    // After the silent server, the same title logs in once the server answers.
    server.Script(proto::Op(ZGSProtocol::ZGS_LOGIN), {LoginFail(1)});
    // The server of the last row is gone by now, so the entry has to point to the fixture's own.
    um->m_hashServers[2] = ServerEntry{2, "live", server.Host(), server.Port(), "127.0.0.1", 1};
    um->m_eLoginOutcome = Outcome::None;
    start->SetActive(true);
    um->OnClickedGamestart();
    ASSERT_TRUE(StepUntil([&] { return um->m_eLoginOutcome != Outcome::None; }));
    EXPECT_EQ(um->m_eLoginOutcome, Outcome::NewUser);
    // Set before the task waits for the scene load. That load is not completed in this test, so
    // the task goes no further than this.
    EXPECT_TRUE(um->m_bLoginOk);
}

// The boot's access query got no answer: pressing start asks the access server again, and only
// when that fails too says so, with the start button back.
TEST_F(TitleTest, StartWithoutAServerListAsksTheAccessServerAgain) {
    using Outcome = csUserManagerFlow::LoginOutcome;
    um->m_strID = "acc";
    um->m_FirebaseToken = "tok";
    FakeServer access;
    access.SetBehaviour(FakeServer::Behaviour::DropOnRequest);
    auto list = std::make_shared<jsAccessserverArray>();
    // The list holds one access server, the fake one on loopback, so all tries of the query end up
    // there and can be counted.
    ASSERT_TRUE(jsAccessserverArray::Parse(R"({"ACCESSSERVERS_NEW":[{"VERSION":0,"IP":"127.0.0.1","PORT":)" +
                                               std::to_string(access.Port()) + "}]}",
                                           *list, nullptr));
    um->ServerArray = list;

    start->SetActive(true);
    um->OnClickedGamestart();
    ASSERT_TRUE(StepUntil([&] { return um->m_eLoginOutcome != Outcome::None; }));
    EXPECT_EQ(um->m_eLoginOutcome, Outcome::NoServer);
    // The server accepts and then drops the request, so each try shows up as one connection: the
    // query gives up after three.
    EXPECT_EQ(access.Accepted(), 3);
    EXPECT_EQ(popups, std::vector<std::string>{"시스템 오류입니다. 잠시 후 다시 시도하세요."});
    EXPECT_TRUE(start->activeSelf());
    // Without an address there is nothing to log in to, so no request may have reached the game
    // server.
    EXPECT_TRUE(server.Requests().empty());

    // The access server is back: the same button gets the list and logs in.
    access.SetBehaviour(FakeServer::Behaviour::Answer);
    std::vector<ACS_SERVER> servers(1);
    // Index 2 is the default choice, so the login finds this entry with nothing stored on the
    // device.
    servers[0].m_iServerindex = 2;
    servers[0].m_strGamehost = u"127.0.0.1";
    servers[0].m_iGameport = server.Port();
    proto::Writer w;
    const int64_t n = csWRITE_ACSProtocol::WRITE_ACS_SERVERINFO_SUCC_U1(w, 1, servers);
    access.Script(proto::Op(ACSProtocol::ACS_SERVERINFO), {{proto::Op(ACSProtocol::ACS_SERVERINFO_SUCC_U1),
                                                            std::vector<uint8_t>(w.Data(), w.Data() + n)}});
    server.Script(proto::Op(ZGSProtocol::ZGS_LOGIN), {LoginFail(1)});
    um->m_eLoginOutcome = Outcome::None;
    // The button is not set active by hand before this press. The failed login must have brought
    // it back, or nothing would start.
    um->OnClickedGamestart();
    ASSERT_TRUE(StepUntil([&] { return um->m_eLoginOutcome != Outcome::None; }));
    EXPECT_EQ(um->m_eLoginOutcome, Outcome::NewUser);
    EXPECT_TRUE(um->m_bAccessAnswered);
    EXPECT_EQ(server.RequestsOf(proto::Op(ZGSProtocol::ZGS_LOGIN)).size(), 1u);
}

// The login task through to the lobby, and the tutorial-start condition.
class LoginToLobby : public TitleTest {
protected:
    void SetUp() override {
        // Runs first because it sets m_bCompleteLoad to false; the flag is set to true further
        // down.
        TitleTest::SetUp();
        ListServers({2});
        um->m_strID = "acc";
        um->m_FirebaseToken = "tok";
        auto* main = eng::GameObject::Create("Main");
        mm = main->AddComponent<csMainManager>();
        ingame = eng::GameObject::Create("Ingame", main);
        lobbyroot = eng::GameObject::Create("Lobby", main);
        ingame->SetActive(false);
        mm->m_objIngameScene = ingame;
        mm->m_objLobbyScene = lobbyroot;
        eng::GameObject::Create("hub", lobbyroot)->AddComponent<csMainLobby>();
        // The resource flag, the scene flag and the table flag below are the things CoLogin waits
        // for after an accepted login. If one stayed false, the task would wait on and no tutorial
        // could start.
        auto* res = eng::GameObject::Create("res")->AddComponent<csResourceManager>();
        res->m_bResourceload = true;
        csSceneManager::m_bCompleteLoad = true;  // the scene load is the loader's own test
        tables = eng::GameObject::Create("tables")->AddComponent<csJsondatas>();
        tables->m_bLoadComplete = true;
    }

    void RunLogin(const std::vector<PacketEntry>& batch) {
        server.Script(proto::Op(ZGSProtocol::ZGS_LOGIN), batch);
        start->SetActive(true);
        um->OnClickedGamestart();
        ASSERT_TRUE(StepUntil([&] { return um->m_bLoginSent && !um->m_NetworkManager->IsReceiving(); }));
        // The wait above ends when the reply is in, not when the task is done. These frames let
        // CoLogin process the batch, pass its waits and decide on the tutorial.
        stepper.Step(5);
    }

    csMainManager* mm = nullptr;
    eng::GameObject* ingame = nullptr;
    eng::GameObject* lobbyroot = nullptr;
    csJsondatas* tables = nullptr;
};

TEST_F(LoginToLobby, TutorialStartsOnlyForAFreshAccount) {
    // A key never written reads as 10012 and passes, while 10013 does not. A last mission of 3
    // passes and 4 does not. The row without an account fails on the player index, which is 0
    // there, although nothing is stored.
    struct Case {
        const char* name;
        PacketEntry first;
        int32_t storedTutorial;  // -1: never written
        bool tutorial;
    } cases[] = {
        {"fresh account", LoginSucc(7), -1, true},
        {"tutorial key at its start", LoginSucc(7), 10012, true},
        {"tutorial moved on", LoginSucc(7), 10013, false},
        {"third mission cleared", LoginSucc(7, 0, 0, 0, 3), -1, true},
        {"fourth mission cleared", LoginSucc(7, 0, 0, 0, 4), -1, false},
        {"no account", LoginFail(1), -1, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::PlayerPrefs::DeleteKey("7_TUTORIALINDEX");
        if (c.storedTutorial >= 0) eng::PlayerPrefs::SetInt("7_TUTORIALINDEX", c.storedTutorial);
        // One manager runs all rows, so the flags are reset. A leftover m_bLoginSent would also
        // end the wait in RunLogin at once.
        um->m_bLoginSent = um->m_bLoginOk = um->m_bTutorialStarted = false;
        mm->m_iTutorialindex = 0;
        ingame->SetActive(false);
        lobbyroot->SetActive(true);
        RunLogin({c.first});
        EXPECT_TRUE(um->m_bLoginOk);
        EXPECT_EQ(um->m_bTutorialStarted, c.tutorial);
        // A started tutorial shows in three places: the first step 10001 is set, the in-game scene
        // is on and the lobby is off.
        EXPECT_EQ(mm->m_iTutorialindex, c.tutorial ? 10001 : 0);
        EXPECT_EQ(ingame->activeSelf(), c.tutorial);
        EXPECT_EQ(lobbyroot->activeSelf(), !c.tutorial);
    }
}

}  // namespace
