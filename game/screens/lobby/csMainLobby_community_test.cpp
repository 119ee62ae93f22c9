// The lobby hub's part in the community screens: the openings through the navigator and the
// chat, mail and notice badges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/protocol/chsProtocol.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csUserManager.h"
#include "game/ui/csGongjitime.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csUserinfoData.h"
#include "testkit/UiTest.h"

namespace {

// Drives the hub through its public handlers and reads the outcome from the navigator's recorded
// calls, the badge and label objects under the buttons, the popups on the canvas and the pages the
// web view opened. SetUp stands in for the scene: a user manager, the hub on the lobby object,
// three buttons and a closed chat window. The badge tests set user-manager fields or preferences
// first and then trigger the hub, because the hub reads both at that moment.
class csMainLobbyCommunityTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // Must come first: the lobby and canvas used below belong to the base fixture.
        UiTest::SetUp();
        um = eng::GameObject::Create("user")->AddComponent<csUserManager>();
        hub = lobby->AddComponent<csMainLobby>();
        // The three buttons share one shape, though only the mail button's "Mailcount" is read.
        // Badges start hidden, so a visible one was raised by the test or the hub.
        for (auto [field, name] : {std::pair{&hub->m_btnChat, "Chat"},
                                   {&hub->m_btnPatchnote, "Patchnote"},
                                   {&hub->m_btnMail, "Mail"}}) {
            eng::GameObject* button = eng::GameObject::CreateUI(name, canvas);
            eng::GameObject::CreateUI("Alimicon", button)->SetActive(false);
            eng::GameObject::CreateUI("Mailcount", button)->AddComponent<eng::Text>();
            *field = button;
        }
        chat = eng::GameObject::CreateUI("ChatView", canvas);
        chat->SetActive(false);
        hub->m_uiChatView = chat;
    }
    // Has no null checks, so it suits only buttons that SetUp has built.
    static bool Badge(const eng::Ref<eng::GameObject>& button) {
        return button->FindChild("Alimicon")->activeSelf();
    }
    csUserManager* um = nullptr;
    csMainLobby* hub = nullptr;
    eng::GameObject* chat = nullptr;
};

TEST_F(csMainLobbyCommunityTest, ButtonsOpenTheCommunityScreensThroughTheNavigator) {
    // Raised by hand, so the last check proves that pressing the notice button cleared it.
    hub->m_btnPatchnote->FindChild("Alimicon")->SetActive(true);
    hub->OnClickedMails();
    hub->OnClickedEvent(1);  // not the notice button
    hub->OnClickedEvent(0);
    hub->ShowUserinfo(csUserinfoData{});
    EXPECT_EQ(navigator.calls,
              (std::vector<std::string>{"ShowMaillistView", "ShowGongjipopupNew(0)", "ShowUserinfoView"}));
    EXPECT_FALSE(Badge(hub->m_btnPatchnote));
}

TEST_F(csMainLobbyCommunityTest, NoticeAndMailBadges) {
    struct Case {
        const char* stored;  // "GONGJILASTTIME", none when null
        int64_t newest;
        bool badge;
    } cases[] = {{nullptr, 20240101000000, true},
                 {"20240101000000", 20240101000000, false},
                 {"20240101000000", 20240102000000, true},
                 {"junk", 1, true}};
    // Deleting the key each round keeps one row's value out of the next and gives the null row a
    // truly missing key. The "junk" row expects unreadable text to count as earlier than 1, so the
    // badge shows. Going through RefreshMainlobby also checks that a lobby refresh updates the
    // notice badge.
    for (const Case& c : cases) {
        eng::PlayerPrefs::DeleteKey(csGongjitime::kKey);
        if (c.stored != nullptr) eng::PlayerPrefs::SetString(csGongjitime::kKey, c.stored);
        um->m_lGongjilasttime = c.newest;
        hub->RefreshMainlobby(0);
        EXPECT_EQ(Badge(hub->m_btnPatchnote), c.badge) << (c.stored ? c.stored : "none");
    }
    um->m_iNewmailcount = 3;
    hub->RefreshMail();
    EXPECT_TRUE(Badge(hub->m_btnMail));
    EXPECT_EQ(hub->m_btnMail->FindChild("Mailcount")->GetComponent<eng::Text>()->text(), "3 new");
    // A count falling back to 0 has to take the mark away again, not just stop raising it.
    um->m_iNewmailcount = 0;
    hub->RefreshMail();
    EXPECT_FALSE(Badge(hub->m_btnMail));
}

TEST_F(csMainLobbyCommunityTest, ChatBadgeAndWindow) {
    CHS_CHAT_M line{{CHS_CHATLINE{}}};
    hub->OnChatM(line);
    EXPECT_TRUE(Badge(hub->m_btnChat));  // closed: marked
    hub->OnClickedChatting();
    EXPECT_TRUE(chat->activeSelf());
    EXPECT_FALSE(Badge(hub->m_btnChat));
    // Opening it checks the chat connection as regaining focus does; closing does not.
    EXPECT_EQ(navigator.calls, std::vector<std::string>{"OnApplicationFocus(1)"});
    hub->OnChatM(line);
    EXPECT_FALSE(Badge(hub->m_btnChat));     // open: nothing to mark
    chat->SendMessage("OnClickedChatting");  // not the hub's object: nothing
    EXPECT_TRUE(chat->activeSelf());
    lobby->SendMessage("OnClickedChatting");  // the window's exit
    EXPECT_FALSE(chat->activeSelf());
    EXPECT_EQ(navigator.calls.size(), 1u);

    struct Case {
        int32_t stored, newest;
        bool badge;
    } cases[] = {{0, 0, false}, {5, 9, true}, {9, 9, false}};
    for (const Case& c : cases) {
        // Reset each round because the history check only raises the badge. Otherwise the 9/9 row
        // would still see the mark left by the 5/9 row and fail.
        hub->m_btnChat->FindChild("Alimicon")->SetActive(false);
        eng::PlayerPrefs::SetInt("LASTCHATINDEX", c.stored);
        um->m_iLastchatindex = c.newest;
        hub->OnGetChathistorySuccU(CHS_GET_CHAT_HISTORY_SUCC_U{});
        EXPECT_EQ(Badge(hub->m_btnChat), c.badge) << c.stored << " " << c.newest;
    }
}

TEST_F(csMainLobbyCommunityTest, ChatRefusalsAndWebPages) {
    // Code 2 has no text, so three refusals must leave exactly two popups, in the order sent.
    for (int32_t result : {1, 5, 2}) hub->OnChatFailU(CHS_CHAT_FAIL_U{{0, result}});
    std::vector<std::string> shown;
    for (int i = 0; i < canvas->childCount(); ++i)
        if (auto* p = canvas->GetChild(i)->GetComponent<csMessagePopup>())
            shown.push_back(p->m_strMessage->text());
    // The expected texts pass through GetEngmessage too, so the comparison does not depend on the
    // language the popup shows.
    EXPECT_EQ(shown, (std::vector<std::string>{
                         csMessagePopup::GetEngmessage("허용하지 않는 단어가 포함되어 있습니다."),
                         csMessagePopup::GetEngmessage("채팅이 금지되었습니다.")}));
    hub->ShowWebview("https://example.com/notice");
    // Neither this address nor the next is http or https, so ShowWebview returns before reaching
    // the device and only the first page is recorded.
    hub->ShowWebview("file:///etc/passwd");
    hub->ShowWebview("javascript:alert(1)");
    EXPECT_EQ(devices.WebView().Opened(), std::vector<std::string>{"https://example.com/notice"});
}

}  // namespace
