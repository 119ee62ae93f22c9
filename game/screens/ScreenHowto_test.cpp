// How to write a feature folder, game/screens/<feature>/. The sample below is kept compiling and
// passing here so that the recipe stays true; it sits in an unnamed namespace, where a real
// feature has its own files:
//
//   game/screens/<feature>/CMakeLists.txt     one line:
//       wex_module(game_screens_<feature> DEPS game_ui game_state game_net game_protocol engine
//                  TEST_DEPS testkit_screen)
//   game/screens/<feature>/cs<Screen>.h/.cpp  one pair per screen or popup, named after its class
//   game/screens/<feature>/cs<Feature>Templates.h/.cpp   Register<Feature>Templates()
//   game/screens/<feature>/cs<Screen>_test.cpp
//   game/screens/CMakeLists.txt               add_subdirectory(<feature>)
//
// 1. The screen derives from its screen base: csUIView for most screens (it hides its
//    opener while shown, closes on the back key, closes by deactivating), csPrefabEng for the
//    localised templates. Hooks it overrides call the base's.
// 2. Its template is built with csTreeBuilder: children by name in the order the code finds
//    them, controls bound to the screen's own member functions (a click after the screen is
//    gone does nothing). Register<Feature>Templates() registers every template of the folder
//    through csUITemplates::Register, so the bases' creation hooks run; the app calls it once.
// 3. A request runs inside the screen's own task through csRequestTask (busy overlay, send until
//    sent, wait, hand over the replies, give up with the generic popup after the time-out); the
//    reply is decoded and applied to the user state by its apply step.
// 4. Scene changes go through the navigator; only game/flow knows screens by name.
// 5. The test derives from testkit::ScreenTest: script the fake server's reply, press buttons by
//    path, let the request settle, read labels and popups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsGongji.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"
#include "game/ui/csUIView.h"
#include "testkit/ScreenTest.h"

namespace {

// ---- cs<Screen>.h/.cpp: a screen that switches the night-time push and shows the answer ----
class csNightpushView : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Nightpushview";

    eng::Ref<eng::Text> m_strStatus;

    void InitNightpushView() { ShowStatus(); }
    void OnClickedSend() { StartCoroutine(CoSend(), "CoSend"); }

private:
    void ShowStatus() {
        const csUserManager* um = csUserManager::INSTANCE.get();
        if (m_strStatus) m_strStatus->SetText(um && um->m_bYaganpush ? "on" : "off");
    }
    eng::Task CoSend() {
        // Kept in a variable before it is awaited (see csRequestTask).
        eng::TaskOf<bool> request = csRequestTask::Request(
            [](csNetworkManager& n) { return n.SendChangeYaganpush(1); },
            [](std::vector<PacketEntry>& replies) {
                const PacketEntry& r = replies.front();
                ZGS_CHANGE_YAGANPUSH_SUCC_U rec;
                csUserManager* um = csUserManager::INSTANCE.get();
                if (um && r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_CHANGE_YAGANPUSH_SUCC_U) &&
                    csREAD_ZGSProtocol::csREAD_ZGS_CHANGE_YAGANPUSH_SUCC_U(r.m_arrPayload, rec)) {
                    um->ApplyChangeYaganpushSucc(rec);
                    return;
                }
                csMessagePopup::ShowPopup(csRequestTask::kFailText);
            },
            {.overlayFrame = true, .firstOnly = true});
        co_await request;
        ShowStatus();
    }
};

// ---- cs<Feature>Templates.cpp ----
eng::GameObject* BuildNightpushView(eng::GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Nightpushview");
    auto* view = b.Target<csNightpushView>();  // the controls below bind to it
    csTreeBuilder panel = b.Node("Panel");
    view->m_strStatus = panel.Label("Status");
    panel.Button("Send", &csNightpushView::OnClickedSend);
    panel.Button("Exit", &csNightpushView::OnClickedExit);  // the base's close action
    return b;
}

void RegisterNightpushTemplates() {
    csUITemplates::Register(csNightpushView::kTemplatePath, BuildNightpushView);
}

// ---- cs<Screen>_test.cpp ----
class NightpushView : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterNightpushTemplates();
        // Opened under the scene canvas, then initialised.
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csNightpushView::kTemplatePath);
        view = eng::Instantiate(tmpl, canvas)->GetComponent<csNightpushView>();
        view->InitNightpushView();
    }
    csNightpushView* view = nullptr;
};

TEST_F(NightpushView, AnsweredRequestIsAppliedAndShown) {
    Script(ZGSProtocol::ZGS_CHANGE_YAGANPUSH,
           {testkit::Frame(ZGSProtocol::ZGS_CHANGE_YAGANPUSH_SUCC_U, [](proto::Writer& w) {
               return csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_YAGANPUSH_SUCC_U(w, 1);
           })});
    EXPECT_EQ(Label(view, "Panel/Status"), "off");
    ASSERT_TRUE(Press(view, "Panel/Send"));
    EXPECT_EQ(Busy(), 1);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_YAGANPUSH));
    EXPECT_EQ(Label(view, "Panel/Status"), "on");
    EXPECT_TRUE(um->m_bYaganpush);
    EXPECT_TRUE(Popups().empty());
}

TEST_F(NightpushView, RefusalShowsTheGenericPopup) {
    Script(ZGSProtocol::ZGS_CHANGE_YAGANPUSH,
           {testkit::Reply(ZGSProtocol::ZGS_CHANGE_YAGANPUSH_FAIL_U, ZGS_CHANGE_YAGANPUSH_FAIL_U{})});
    ASSERT_TRUE(Press(view, "Panel/Send"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_YAGANPUSH));
    EXPECT_EQ(Label(view, "Panel/Status"), "off");
    EXPECT_EQ(Popups(), std::vector<std::string>{csRequestTask::kFailText});
}

TEST_F(NightpushView, ExitClosesTheScreen) {
    ASSERT_TRUE(Press(view, "Panel/Exit"));
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

}  // namespace
