// The settings screen opens the money history and the inquiry form, and the lobby's buttons its
// mailbox, notices and chat window (and the lobby players' profiles), through the main-scene
// controller.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/flow/ClientSceneTest.h"
#include "game/flow/csMainManager.h"
#include "game/protocol/zgsGongji.h"
#include "game/protocol/zgsMail.h"
#include "game/protocol/zgsMoneyhistory.h"
#include "game/screens/community/csChatView.h"
#include "game/screens/community/csCommunityTemplates.h"
#include "game/screens/community/csCustomerQuestion.h"
#include "game/screens/community/csGongjipopupNew.h"
#include "game/screens/community/csMaillistView.h"
#include "game/screens/community/csMoneyhistoryView.h"
#include "game/screens/community/csUserinfoView.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/settings/csSettingView.h"
#include "game/screens/settings/csSettingsTemplates.h"
#include "game/ui/csUserinfoData.h"
#include "testkit/ScreenTest.h"

namespace {

// Puts the settings screen on the test canvas beside a bare main manager, with no scene loaded, so
// a click handler of the settings screen runs through the real controller to the screen it opens.
// The opened screens are then looked up among the settings object's direct children.
class SettingsCommunity : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterSettingsTemplates();
        RegisterCommunityTemplates();
        main = eng::GameObject::Create("MainManager")->AddComponent<csMainManager>();
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csSettingView::kTemplatePath);
        settings = eng::Instantiate(tmpl, canvas)->GetComponent<csSettingView>();
    }
    template <class T>
    T* Under() const {
        // Looks at direct children only and returns the first match, so a screen opened beside the
        // settings screen, or deeper down, gives null and fails the caller's check.
        eng::GameObject* obj = settings->gameObject();
        for (int i = 0; i < obj->childCount(); ++i)
            if (auto* t = obj->GetChild(i)->GetComponent<T>()) return t;
        return nullptr;
    }
    csMainManager* main = nullptr;
    csSettingView* settings = nullptr;
};

TEST_F(SettingsCommunity, MoneyhistoryAndQuestionOpenUnderTheSettingsScreen) {
    // SetUp only adds the component, so this also shows that a new csMainManager makes itself the
    // current navigator.
    ASSERT_EQ(csNavigator::CURRENT, main);
    // Scripted before the click, because opening the history is what sends this request.
    Script(ZGSProtocol::ZGS_GET_MYMONEYHISTORY,
           {testkit::Reply(ZGSProtocol::ZGS_GET_MYMONEYHISTORY_SUCC_U, ZGS_GET_MYMONEYHISTORY_SUCC_U{})});
    settings->OnClickedMoneyhistory();
    auto* history = Under<csMoneyhistoryView>();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->m_objHideBack.get(), settings->gameObject());
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GET_MYMONEYHISTORY));
    // The settings object is the history's hide-back, yet it has to stay active: the history is
    // its child and would vanish along with it.
    EXPECT_TRUE(settings->gameObject()->activeSelf());
    settings->OnClickedQuestion();
    auto* form = Under<csCustomerQuestion>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->gameObject()->activeInHierarchy());
}

class LobbyCommunity : public flowtest::ClientSceneTest {};

TEST_F(LobbyCommunity, TheLobbyOpensMailNoticesChatAndProfiles) {
    eng::GameObject* hubobj = lobby->gameObject();
    Script(ZGSProtocol::ZGS_GET_MYMAILS,
           {testkit::Reply(ZGSProtocol::ZGS_GET_MYMAILS_END_U, ZGS_GET_MYMAILS_END_U{})});
    ASSERT_TRUE(PressLobby("Lobby/Leftmenu/btnMail"));
    auto* mails = Shown<csMaillistView>();
    ASSERT_NE(mails, nullptr);
    EXPECT_EQ(mails->m_objHideBack.get(), hubobj);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GET_MYMAILS));
    EXPECT_TRUE(hubobj->activeSelf());  // the lobby holds the canvas: never hidden
    // Each screen covers the lobby: closed by its exit before the next button.
    ASSERT_TRUE(Press(mails, "Exit"));
    // The lookup runs afresh on each try instead of testing the mails pointer, which must not be
    // used once the screen is gone.
    ASSERT_TRUE(StepUntil([&] { return Shown<csMaillistView>() == nullptr; }));

    // The notices are refused on purpose: the screen has to open and stay usable without data. The
    // refusal's message lies over it, so it is dismissed before Exit is pressed.
    Script(ZGSProtocol::ZGS_GET_GONGJIS,
           {testkit::Reply(ZGSProtocol::ZGS_GET_GONGJIS_FAIL_U, ZGS_GET_GONGJIS_FAIL_U{})});
    ASSERT_TRUE(PressLobby("Lobby/Leftmenu/btnPatchnote"));
    ASSERT_NE(Shown<csGongjipopupNew>(), nullptr);
    EXPECT_EQ(lobby->m_Adverpopup.get(), Shown<csGongjipopupNew>()->gameObject());
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GET_GONGJIS));
    ASSERT_TRUE(DismissByTouch(NewestPopup()));  // the refusal's message over the notices
    ASSERT_TRUE(Press(Shown<csGongjipopupNew>(), "Exit"));
    ASSERT_TRUE(StepUntil([&] { return Shown<csGongjipopupNew>() == nullptr; }));

    // No reply is scripted here, since the profile to show comes in as the argument.
    csUserinfoData info;
    info.m_Profile.m_strNickname = u"Ace";
    lobby->ShowUserinfo(info);
    ASSERT_NE(Shown<csUserinfoView>(), nullptr);
    ASSERT_TRUE(Press(Shown<csUserinfoView>(), "Exit"));
    ASSERT_TRUE(StepUntil([&] { return Shown<csUserinfoView>() == nullptr; }));

    // Unlike the screens above, the chat window already exists while closed. Its button and its
    // exit only switch the same object on and off, so the result is checked at once, without
    // stepping frames.
    eng::GameObject* chat = lobby->m_uiChatView.get();
    ASSERT_NE(chat, nullptr);
    EXPECT_FALSE(chat->activeSelf());
    ASSERT_TRUE(PressLobby("Lobby/Leftmenu/btnChat"));
    EXPECT_TRUE(chat->activeSelf());
    ASSERT_TRUE(Press(chat, "Exit"));
    EXPECT_FALSE(chat->activeSelf());
}

}  // namespace
