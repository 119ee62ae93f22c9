// Nickname rules and the change request's answers.
#include "game/screens/settings/csRegistCommander.h"

#include "engine/resources/Resources.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/net/csStreamingNetwork.h"
#include "game/protocol/chsProtocol.h"
#include "game/protocol/zgsUserinfo.h"
#include "game/screens/settings/csSettingsTemplates.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "testkit/ScreenTest.h"

namespace {

using Check = csRegistCommander::NameCheck;
using testkit::Reply;

// Puts names just inside and just outside both weight limits, then names of allowed weight with a
// refused character. "ab cd" shows that a space fails the check itself, whether or not the input
// field has stripped it beforehand.
TEST(NicknameRules, LengthAndCharacterClasses) {
    struct Case {
        const char* name;
        Check want;
    };
    const Case cases[] = {
        {"가나", Check::Ok},                  // weight 4
        {"가1", Check::Length},               // weight 3
        {"가나다라마바사", Check::Ok},        // weight 14
        {"가나다라마바사아", Check::Length},  // weight 16
        {"abcdefghijklmn", Check::Ok},        // 14 Latin letters
        {"abcdefghijklmno", Check::Length},   // 15
        {"abc", Check::Length},
        {"ab-cd", Check::Special},
        {"ab cd", Check::Special},
        {"ab_9Z", Check::Ok},
        {"漢字", Check::Special},  // weight 4 but not Hangul
        {"ㄱㄴ", Check::Special},  // Hangul letters outside 가..힣
        {"", Check::Length},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(csRegistCommander::CheckNickname(c.name), c.want);
    }
}

TEST(NicknameRules, TrailingZeroWidthSpacesAreDropped) {
    EXPECT_EQ(csRegistCommander::TrimZeroWidth("가나\xE2\x80\x8B\xE2\x80\x8B"), "가나");
    // Only marks at the end go; one in front of a letter stays. The literal is split because a hex
    // escape swallows the hex digits after it, and the 'a' would become part of \x8B.
    EXPECT_EQ(csRegistCommander::TrimZeroWidth("\xE2\x80\x8B"
                                               "a"),
              "\xE2\x80\x8B"
              "a");
}

// Builds the screen from its registered template, so the templates have to be registered before
// the load. The opener is both its parent and the object it messages after a rename.
class RegistCommander : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterSettingsTemplates();
        // Starts with the name change unused, so that a later true can only come from an accepted
        // rename.
        um->m_bChangename = false;
        opener = eng::GameObject::Create("opener");
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csRegistCommander::kTemplatePath);
        view = eng::Instantiate(tmpl, opener)->GetComponent<csRegistCommander>();
        view->SetParent(opener);
    }
    eng::GameObject* opener = nullptr;
    csRegistCommander* view = nullptr;
};

// OnCheckNickname is not called here; the template has to connect it to the field's change event
// for this to pass.
TEST_F(RegistCommander, SpacesAreRemovedWhileTyping) {
    view->m_txtNickname->SetText("가 나");
    EXPECT_EQ(view->m_txtNickname->text(), "가나");
}

// "가" weighs 2 and fails on length; "ab-cd" weighs 5 and fails on the hyphen. Neither may reach
// the server.
TEST_F(RegistCommander, LocalRefusalSendsNothing) {
    view->m_txtNickname->SetText("가");
    view->OnClickedConfirm();
    view->m_txtNickname->SetText("ab-cd");
    view->OnClickedConfirm();
    stepper.Step(3);
    EXPECT_EQ(Popups(),
              (std::vector<std::string>{csRegistCommander::kLengthText, csRegistCommander::kSpecialText}));
    EXPECT_EQ(server.Requests().size(), 0u);
}

// Records the name the lobby is told to show.
class NameHub : public csLobbyHub {
public:
    // Registers itself as the current lobby, which is where CoChangeNickname looks for the label
    // to update.
    NameHub() { CURRENT = this; }
    ~NameHub() override {
        // Clears the pointer only if it is still its own, so a hub created later stays registered.
        if (CURRENT == this) CURRENT = nullptr;
    }
    void ShowUsername(const std::string& nickname) override { names.push_back(nickname); }
    std::vector<std::string> names;
};

// Follows a rename from the placeholder to the closed screen. The typed field stays empty, so
// OnClickedConfirm falls back to the suggestion and trims its zero-width tail.
TEST_F(RegistCommander, AcceptedNameIsUsedUpAndScreenCloses) {
    NameHub hub;
    view->m_txtIntroname->SetText("제독\xE2\x80\x8B");  // untouched input submits the suggestion
    ZGS_CHANGE_NICKNAME_SUCC_U ok{};
    ok.m_strNickname = u"제독";
    Script(ZGSProtocol::ZGS_CHANGE_NICKNAME, {Reply(ZGSProtocol::ZGS_CHANGE_NICKNAME_SUCC_U, ok)});
    view->OnClickedConfirm();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_NICKNAME));
    // The screen sets neither of these two values; they show that the reply was applied to the
    // user manager.
    EXPECT_TRUE(um->m_bChangename);
    EXPECT_EQ(um->m_strNickname, "제독");
    EXPECT_EQ(hub.names, std::vector<std::string>{"제독"});  // the lobby's name label
    EXPECT_FALSE(view->gameObject()->activeSelf());
    const auto sent = Sent(ZGSProtocol::ZGS_CHANGE_NICKNAME);
    ASSERT_EQ(sent.size(), 1u);
    // The 32-bit read covers two UTF-16 units, and the mask keeps the low one, which comes first
    // in little-endian order.
    EXPECT_EQ(proto::ReadI32(sent[0].m_arrPayload, 8) & 0xFFFF, 0xC81C);  // '제' as the first UTF-16 unit
}

// The chat server names a player's lines by the name given at its login: after a rename the client
// logs in there again under the new name.
TEST_F(RegistCommander, TheChatLearnsTheNewName) {
    // Chat gets a server of its own, so its login does not mix with the requests Settle counts on
    // the game server.
    testkit::FakeServer chat;
    chat.Script(proto::Op(CHSProtocol::CHS_LOGIN),
                {Reply(CHSProtocol::CHS_LOGIN_SUCC_U, CHS_LOGIN_SUCC_U{1, 0})});
    csNetworkManager::m_strChathost = chat.Host();
    csNetworkManager::m_iChatport = chat.Port();
    um->m_iUserindex = 7;
    view->m_txtNickname->SetText("Nova7");
    ZGS_CHANGE_NICKNAME_SUCC_U ok{};
    ok.m_strNickname = u"Nova7";
    Script(ZGSProtocol::ZGS_CHANGE_NICKNAME, {Reply(ZGSProtocol::ZGS_CHANGE_NICKNAME_SUCC_U, ok)});
    view->OnClickedConfirm();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_NICKNAME));
    // Settle watches only the game server, so the chat login needs a frame and a wait of its own.
    stepper.Step(1);
    ASSERT_TRUE(chat.WaitForRequests(1));
    const auto logins = chat.RequestsOf(proto::Op(CHSProtocol::CHS_LOGIN));
    ASSERT_EQ(logins.size(), 1u);
    CHS_LOGIN who;
    // Decodes the login that was really sent, to prove it carries the new name and not the earlier
    // one.
    ASSERT_TRUE(csREAD_CHSProtocol::csREAD_CHS_LOGIN(logins[0].m_arrPayload, who));
    EXPECT_EQ(who.m_strNickname, u"Nova7");
    um->m_ChatNetwork->Disconnect();  // the chat client goes before its server
    // The chat address is static; clearing it keeps later tests from connecting to a server that
    // ends with this one.
    csNetworkManager::m_strChathost.clear();
    csNetworkManager::m_iChatport = 0;
}

// Codes 4 and 1 have their own texts; 7 stands for a code without one and gets the shared failure
// text.
TEST_F(RegistCommander, RefusalCodesPickTheirText) {
    struct Case {
        int32_t code;
        std::string text;
    };
    const Case cases[] = {
        {4, "허용하지 않는 단어가 포함되어 있습니다.\n다른 이름으로 변경해 주세요."},
        {1, "이미 존재하는 이름입니다.\n다른 이름으로 변경해 주세요."},
        {7, csRequestTask::kFailText},
    };
    size_t n = 0;
    // Set once for the three cases: the screen stays open after a refusal, so the same name can be
    // sent again.
    view->m_txtNickname->SetText("pilot");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ZGS_CHANGE_NICKNAME_FAIL_U fail{};
        fail.m_iResult = c.code;
        Script(ZGSProtocol::ZGS_CHANGE_NICKNAME, {Reply(ZGSProtocol::ZGS_CHANGE_NICKNAME_FAIL_U, fail)});
        view->OnClickedConfirm();
        // The request list grows from case to case, so the expected number rises with it.
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_NICKNAME, ++n));
        EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(c.text));  // line feeds shown as <BR>
        EXPECT_TRUE(view->gameObject()->activeSelf());
        // A refused rename must not use up the one name change.
        EXPECT_FALSE(um->m_bChangename);
    }
}

}  // namespace
