// The push handler on the scripted push service: the register-at-start option, the dependency
// check, tokens into the state and the preference, messages only logged, never a token in the log.
#include "game/state/csPushNotification.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/state/csUserManager.h"
#include "testkit/EngineTest.h"
#include "testkit/ScriptedDevices.h"

namespace {

// Runs the handler on a scripted service whose answers wait until devices.Pump(), so a test can
// look at the state between two answers. The user manager owns the handler, as Start puts it
// there.
class csPushNotificationTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::PlayerPrefs::DeleteAll();
        eng::Debug::SetCaptureForTests(&log);
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
    }
    void TearDown() override {
        // The handler goes first, while the user manager and the scripted service it unhooks from
        // still exist.
        um->m_PushNotification.reset();
        // The capture points at this fixture's log, so it ends before the fixture does.
        eng::Debug::SetCaptureForTests(nullptr);
        eng::PlayerPrefs::DeleteAll();
        EngineTest::TearDown();
    }
    void Start() { um->m_PushNotification = std::make_unique<csPushNotification>(um); }
    bool Logged(const std::string& text) const {
        for (const auto& l : log)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    testkit::ScriptedDevices devices;
    std::vector<std::string> log;
    csUserManager* um = nullptr;
};

// Each case is checked twice: straight after construction, when only the constructor has run, and
// again after both answers.
TEST_F(csPushNotificationTest, StartUpByOptionAndDependencies) {
    struct Case {
        const char* name;
        bool atStart;
        eng::PushDependencyStatus dependencies;
        const char* tokenAtOnce;  // right after construction
        const char* tokenLater;   // after the service's answers
        bool hooked;
        const char* logLine;
    } cases[] = {
        {"registers at start", true, eng::PushDependencyStatus::Available, "", "scripted-token-0001", true,
         "token init = true"},
        {"no registration at start", false, eng::PushDependencyStatus::Available, "DENY", "DENY", true,
         "token init = false"},
        {"service missing", true, eng::PushDependencyStatus::Missing, "", "", false, "[error]"},
        {"service missing, no registration", false, eng::PushDependencyStatus::UpdateRequired, "DENY", "DENY",
         false, "UpdateRequired"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one user manager and one service, so a token, listener or log line left
        // by the case before would falsify the checks.
        um->m_PushNotification.reset();
        um->m_FirebaseToken.clear();
        eng::PlayerPrefs::DeleteKey("FIREBASETOKEN");
        log.clear();
        devices.Push().SetRegisterAtStart(c.atStart);
        devices.Push().SetDependencyStatus(c.dependencies);
        // Scripted in every case, also where it must not be fetched: in the second case no request
        // is made, so DENY stays although a token is ready.
        devices.Push().SetTokenResult({true, "scripted-token-0001", {}});
        Start();
        EXPECT_EQ(um->m_FirebaseToken, c.tokenAtOnce);
        devices.Pump();  // the dependency check
        devices.Pump();  // the token asked for after it
        EXPECT_EQ(um->m_FirebaseToken, c.tokenLater);
        // DENY does not reach the preference: the second case is hooked but has atStart false, so
        // an empty string is expected here while the state reads DENY.
        EXPECT_EQ(eng::PlayerPrefs::GetString("FIREBASETOKEN"), c.atStart && c.hooked ? c.tokenLater : "");
        EXPECT_EQ(devices.Push().HasTokenListener(), c.hooked);
        EXPECT_EQ(devices.Push().HasMessageListener(), c.hooked);
        EXPECT_EQ(!um->m_PushNotification->m_App.expired(), c.hooked);
        EXPECT_TRUE(Logged(c.logLine));
        EXPECT_FALSE(Logged("scripted-token-0001"));
    }
}

// With registration at start off nothing is requested, so these tokens can come only through the
// listener. Two different ones show that the second replaces the first.
TEST_F(csPushNotificationTest, EveryLaterTokenOverwritesStateAndPreferenceAndIsMasked) {
    devices.Push().SetRegisterAtStart(false);
    Start();
    devices.Pump();
    ASSERT_EQ(um->m_FirebaseToken, "DENY");
    for (const char* token : {"refresh-SECRET-one-111", "refresh-SECRET-two-222"}) {
        devices.Push().DeliverToken(token);
        devices.Pump();
        EXPECT_EQ(um->m_FirebaseToken, token);
        EXPECT_EQ(eng::PlayerPrefs::GetString("FIREBASETOKEN"), token);
    }
    EXPECT_TRUE(Logged("Received Registration Token: "));
    EXPECT_FALSE(Logged("SECRET"));
}

TEST_F(csPushNotificationTest, MessagesAreOnlyLoggedPairByPair) {
    Start();
    devices.Pump();
    devices.Pump();
    // Taken once start-up has settled, so a difference at the end could come only from the
    // message.
    const std::string token = um->m_FirebaseToken;
    devices.Push().DeliverMessage({"sender-7", {{"title", "hello"}, {"body", "world"}}});
    devices.Pump();
    EXPECT_TRUE(Logged("Received a new message from: sender-7"));
    EXPECT_TRUE(Logged("title hello"));
    EXPECT_TRUE(Logged("body world"));
    EXPECT_EQ(um->m_FirebaseToken, token);
}

// Destroys the handler in both waiting periods: before the dependency answer, and after it with
// the token request still open.
TEST_F(csPushNotificationTest, AnswersAfterTheHandlerIsGoneAreDropped) {
    Start();
    um->m_PushNotification.reset();  // the dependency check is still pending
    devices.Pump();
    EXPECT_FALSE(devices.Push().HasTokenListener());

    Start();
    // A single pump answers the dependency check and leaves the token request waiting.
    devices.Pump();
    ASSERT_TRUE(devices.Push().HasTokenListener());
    um->m_PushNotification.reset();  // unhooks itself
    EXPECT_FALSE(devices.Push().HasTokenListener());
    EXPECT_FALSE(devices.Push().HasMessageListener());
    devices.Pump();  // the token asked for before: dropped
    EXPECT_EQ(um->m_FirebaseToken, "");
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("FIREBASETOKEN"));
}

}  // namespace
