// The title's own controls as the client builds them, pressed where a player finds them: the
// server list and its rows, the region picker, the sign-in choice and the logout question.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Utf.h"
#include "engine/ui/Look.h"
#include "engine/ui/Text.h"
#include "game/flow/csScenes.h"
#include "game/flow/csStartupLog.h"
#include "game/flow/csUserManagerFlow.h"
#include "game/screens/settings/csRegistAccount.h"
#include "game/screens/settings/csServeritem.h"
#include "game/screens/settings/csServerselectview.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csObjectpool.h"
#include "game/ui/csTouchEffect.h"
#include "testkit/ScreenTest.h"

namespace {

// Runs the built title with its boot switched off, so each test puts the title into the state it
// needs: servers listed, the start offered or the account type set.
class TitleScene : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // This registers the scenes as well as the templates, so it has to come before "Loading"
        // can be opened.
        RegisterClientTemplates();
        // An additive load keeps the scenes that are already open; a single load would unload
        // them.
        ASSERT_TRUE(eng::SceneManager::LoadScene("Loading", eng::LoadSceneMode::Additive));
        user = csUserManagerFlow::Get();
        ASSERT_NE(user, nullptr);
        // Cleared between the load and the first step, because the boot would begin in that first
        // frame.
        user->m_bBootOnStart = false;  // the boot's downloads are not what these tests are about
        canvas = user->m_uiCanvas.get();
        ASSERT_NE(canvas, nullptr);
        stepper.Step();
    }
    void TearDown() override {
        // Requests are stopped before the base class tears down what they may still be using. The
        // checks cover a SetUp that ended early.
        if (user && user->m_NetworkManager) user->m_NetworkManager->Abort();
        ScreenTest::TearDown();
    }

    // Two servers on the fake game server, the player's account on the first.
    void ListServers() {
        // Server 2 is put in first, so a list that has server 1 in its top row is not just
        // repeating the order of insertion. Both entries lead to the same fake server.
        user->m_hashServers[2] = ServerEntry{2, "Beta", server.Host(), server.Port(), "127.0.0.1", 1, 0, 0};
        user->m_hashServers[1] = ServerEntry{1, "Alpha", server.Host(), server.Port(), "127.0.0.1", 1, 1, 0};
        ACS_ACCOUNT account;
        account.m_iServerindex = 1;
        account.m_strNickname = eng::Utf8ToUtf16("nova");
        user->m_hashAccounts[1] = account;
    }

    // Gives null both for a view that was never made and for one that is hidden, itself or through
    // a parent. Views made from a template have to be asked for with their "(Clone)" ending.
    eng::GameObject* Shown(const char* name) const {
        eng::GameObject* view = canvas->FindChild(name);
        return view != nullptr && view->activeInHierarchy() ? view : nullptr;
    }

    // Belongs to the scene, not to the fixture; it stays null until SetUp has loaded the title.
    csUserManagerFlow* user = nullptr;
};

TEST_F(TitleScene, AServerRowStoresItsServerAndStartsTheGame) {
    ListServers();
    user->m_btnStart->SetActive(true);  // the boot is done: the title offers its start
    stepper.Step();
    ASSERT_TRUE(Press(canvas, "btnServerselect"));
    eng::GameObject* list = Shown("Serverselectview(Clone)");
    ASSERT_NE(list, nullptr);
    const auto* view = list->GetComponent<csServerselectview>();
    // Asserted and not just expected, since GetChild(0) below needs a row to exist.
    ASSERT_EQ(view->m_tfServerlist->childCount(), 2);
    const auto* first = view->m_tfServerlist->GetChild(0)->GetComponent<csServeritem>();
    EXPECT_EQ(first->m_iServerindex, 1);
    EXPECT_EQ(first->m_strName->text(), "Alpha");
    EXPECT_TRUE(first->m_strUsername->gameObject()->activeInHierarchy()) << "the player's account shows";
    stepper.Step();

    ASSERT_TRUE(Press(list, "Serverlist/Serveritem(Clone)"));  // the first row: server 1
    // The fallback of 2 differs from the expected 1, so the check fails if nothing was stored.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("MYSERVERINDEX", 2), 1);
    EXPECT_FALSE(user->m_btnStart->activeSelf()) << "the game started";
    // The login goes out in a later frame than the press, so frames run until its flag is set.
    ASSERT_TRUE(StepUntil([&] { return user->m_bLoginSent; }));
}

// Unlike the test above, btnStart is never activated here, and that alone decides whether a pick
// goes on to the login.
TEST_F(TitleScene, APickBeforeTheStartIsOfferedOnlyStoresTheServer) {
    ListServers();
    ASSERT_TRUE(Press(canvas, "btnServerselect"));
    stepper.Step();
    ASSERT_TRUE(Press(Shown("Serverselectview(Clone)"), "Serverlist/Serveritem(Clone)"));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("MYSERVERINDEX", 2), 1);
    // Several frames pass first, so a login that starts late would still be caught.
    stepper.Step(5);
    EXPECT_FALSE(user->m_bLoginSent);
}

TEST_F(TitleScene, TheRegionButtonsCloseTheirScreens) {
    ListServers();
    ASSERT_TRUE(Press(canvas, "btnServerselect"));
    stepper.Step();
    // Region leaves the server list, and the picker is then opened with the title's own button.
    // Choosing a region there must close the picker without starting a login.
    ASSERT_TRUE(Press(Shown("Serverselectview(Clone)"), "Region"));
    EXPECT_EQ(Shown("Serverselectview(Clone)"), nullptr);

    ASSERT_TRUE(Press(canvas, "btnRegionselect"));
    stepper.Step();
    eng::GameObject* regions = Shown("Regionselectview(Clone)");
    ASSERT_NE(regions, nullptr);
    ASSERT_TRUE(Press(regions, "Regions/Global"));
    EXPECT_EQ(Shown("Regionselectview(Clone)"), nullptr);
    EXPECT_FALSE(user->m_bLoginSent);
}

// A device without an account type (a first start, or after a logout) can sign in from the title.
TEST_F(TitleScene, TheSignInChoiceOffersAGuestLoginBehindItsQuestion) {
    // Type 0 stands for no account, the same value a logout leaves in ACCOUNTTYPE.
    user->Accountlogin(0);
    stepper.Step();
    // With false, inactive children are skipped, so a hidden terms screen would not count as
    // found.
    auto* terms = canvas->GetComponentInChildren<csRegistAccount>(false);
    ASSERT_NE(terms, nullptr) << "a first start shows the terms";
    ASSERT_TRUE(Press(terms, "Bottom/ConfirmButton"));  // all ticked on the title
    // The fallback is true, so false can only come from a value that was stored.
    EXPECT_FALSE(eng::PlayerPrefs::GetBool("ISFIRSTAPP", true));
    stepper.Step();
    ASSERT_TRUE(Press(canvas, "btnGuestlogin"));
    eng::GameObject* question = NewestPopup();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(Label(question, "Popup/OK/Text"), "Accept");
    EXPECT_EQ(Label(question, "Popup/Cancel/Text"), "Cancel");
    // Cancel is tried first and must leave the ID empty; the second pass then shows that the same
    // button still works after a refusal.
    ASSERT_TRUE(Answer(false));
    EXPECT_TRUE(user->m_strID.empty()) << "Cancel signs nobody in";
    stepper.Step();

    ASSERT_TRUE(Press(canvas, "btnGuestlogin"));
    ASSERT_TRUE(Answer(true));
    EXPECT_FALSE(user->m_strID.empty());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("ACCOUNTTYPE", 0), 1);
    // Once signed in, the title no longer offers the sign-in buttons.
    EXPECT_FALSE(user->m_btnLogin[0]->activeSelf());
}

TEST_F(TitleScene, LogoutAsksFirstAndCancelKeepsTheAccount) {
    eng::PlayerPrefs::SetInt("ACCOUNTTYPE", 1);
    user->m_btnLogout->SetActive(true);
    stepper.Step();
    ASSERT_TRUE(Press(canvas, "btnLogout"));
    ASSERT_TRUE(Answer(false));
    // Each read uses a fallback opposite to what is expected, 0 here and 1 after the logout, so a
    // missing key cannot pass for the right value.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("ACCOUNTTYPE", 0), 1);
    stepper.Step();
    ASSERT_TRUE(Press(canvas, "btnLogout"));
    ASSERT_TRUE(Answer(true));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("ACCOUNTTYPE", 1), 0);
}

TEST_F(TitleScene, TheLobbyTouchPoolHoldsFiveMarksOnceTheTitleStarts) {
    ASSERT_NE(user->m_TouchObject, nullptr);
    user->m_bBootOnStart = true;
    // SetUp's frame ran with the boot off, so the flag is restored and Start is called directly to
    // fill the pool.
    user->Start();
    ASSERT_NE(user->m_TouchPool, nullptr);
    // All five marks must be free, as nothing has been touched yet.
    EXPECT_EQ(user->m_TouchPool->FreeCount(), 5);
    user->StopAllCoroutines();  // the boot itself is not run here
}

// The boot's status line changes its words at every step: it has a line of its own, so the
// title's buttons stay where a person has found them.
TEST_F(TitleScene, TheStatusLineChangesNoButtonsPlace) {
    user->m_btnStart->SetActive(true);
    user->m_btnLogout->SetActive(true);
    const char* buttons[] = {"btnStart", "btnLogout", "btnServerselect", "btnRegionselect", "btnSetting"};
    // Steps a frame and flushes the layout before reading, so the positions reflect the latest
    // status text. A missing button is reported by name and left out, which also makes the lists
    // differ in length.
    const auto places = [&] {
        stepper.Step();
        eng::Look::Flush();
        std::vector<std::pair<float, float>> at;
        for (const char* name : buttons) {
            const eng::GameObject* b = canvas->FindChild(name);
            EXPECT_NE(b, nullptr) << name;
            if (b) at.emplace_back(b->look().x, b->look().y);
        }
        return at;
    };
    // A short line sets the places that the later ones are compared with.
    csStartupLog::Step("bundles 1/5");
    const auto first = places();
    // The texts go from medium to very long to very short, so a layout that shifts when the line
    // grows or when it shrinks is caught.
    for (const char* step :
         {"server chosen 1", "a much longer step of the boot that says a lot more", "ok"}) {
        SCOPED_TRACE(step);
        csStartupLog::Step(step);
        // The positions are compared exactly, without a tolerance: even a fraction of a unit
        // counts as a move.
        EXPECT_EQ(places(), first);
    }
}

}  // namespace
