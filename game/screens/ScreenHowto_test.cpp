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
// 3. A request is a typed call inside the screen's own task (game/ui/csRequestTask.h): busy
//    overlay, send until sent, wait, then the reply table (game/state/csReplyTable.h) applies
//    the whole batch to the player's state and the call hands back a csOutcome: ok() with
//    value(), refused() with result(), or lost (unreadable, given up). The screen only
//    presents: it reads the outcome and the state and redraws; it never decodes a reply and
//    never writes the state. Each reply kind is registered once in the table with its step.
// 4. Scene changes go through the navigator; only game/flow knows screens by name.
// 5. The test derives from testkit::ScreenTest: script the fake server's reply, press buttons by
//    path, let the request settle, read the state, labels and popups.
//
// ---- moving a screen onto the reply table (for a folder still on the raw csRequestTask form) ----
//
//  a. List what the folder reads of replies:
//       git grep -n 'csREAD_ZGSProtocol::csREAD_\|m_iOpcode\|Replies()\|Apply.*Reply(' game/screens/<feature>
//     and for each request its handler, the kinds it tells apart and the state it writes.
//  b. Register every kind those handlers read, once, in the state layer: in
//     game/state/cs<Feature>Replies.{h,cpp} (namespace <feature>replies, one RegisterReplies
//     called from csUserManager::RegisterReplies in csUserManager_replies.cpp; see
//     csMissionReplies.cpp). First `git grep -n 'P::ZGS_FOO_SUCC_U' game/state`: a kind already
//     there is not registered again (that throws); when its step differs from what this screen's
//     request needs, register the screen's variant for that request alone (Answering below).
//       t.Register(P::ZGS_FOO_SUCC_U, G::<Group>, csREAD_ZGS_FOO_SUCC_U,
//                  [](csUserManager& um, const ZGS_FOO_SUCC_U& r) { ... });
//         The step is the handler's state writes, moved as they are (not rewritten), with the
//         signals the handler raised (onHeartsRecharged ...). (um, r, context) and needsData
//         = true when it reads the data tables (context.data).
//       t.RegisterRefusal(P::ZGS_FOO_FAIL_U, G::<Group>, csREAD_ZGS_FOO_FAIL_U);
//         Every failure reply: its m_iResult (or ERRORCODE) is the outcome's result().
//       t.RegisterAsked(P::ZGS_FOO_SUCC_U, G::<Group>, csREAD_ZGS_FOO_SUCC_U, csREAD_ZGS_FOO,
//                       [](csUserManager& um, const ZGS_FOO_SUCC_U& r, const ZGS_FOO& asked) {...});
//         A step that needs what the screen asked for (the operator shown, the mission played)
//         reads it from the request as sent, never from the screen.
//       t.RegisterMarker(P::ZGS_FOO_END_U, G::<Group>, [](csUserManager&) {});
//         A kind whose payload the step does not read. A side reply that changes nothing still
//         gets an entry (a no-op step): a frame without one is logged and makes a batch that
//         holds nothing else unreadable.
//       t.Answering(P::ZGS_FOO, [](csReplyTable& s) { s.Register(...); });
//         Kinds applied otherwise in the batches answering that request only.
//     A step that still has a screen-specific part (a popup, a label) keeps that part in the
//     screen; the table's step is state only. Test a step's own edge cases beside it in
//     game/state (a table of cases on the state, as csReplyTable_test.cpp does).
//  c. In the screen, replace the request with a handler over the replies by the typed call:
//       eng::TaskOf<csOutcome<ZGS_FOO_SUCC_U>> call = csRequestTask::Call<ZGS_FOO_SUCC_U>(
//           [=](csNetworkManager& n) { return n.SendFoo(...); },
//           {.overlayFrame = true, .codes = {{1, "csFooView1-2"}}});
//       const csOutcome<ZGS_FOO_SUCC_U> outcome = co_await call;
//       if (outcome.ok()) ShowFoo(outcome.value());
//     The options keep leadFrame, overlayFrame, timeout and network as the raw form had them
//     (the whole batch is read, never its first reply alone). A refusal shows
//     FailText(result(), codes) and an unreadable or given-up answer the generic text unless
//     showRefusal, showUnreadable or showGivenUp say false; a screen with texts of its own sets
//     them false and shows from result(). A list: Call<ZGS_FOO_END_U>, its entries from
//     outcome.all<ZGS_FOO_U>(); kinds whose order matters: outcome.answer().Records() with
//     Is(P::ZGS_...) and As<T>(). Code that sends its own way keeps its loop and reads the batch
//     with csRequestTask::Read<T>(net), holding a csBatchClaim from the send to the read.
//     Then remove the Process...(std::vector<PacketEntry>&) handlers, the opcode ladders, every
//     csREAD_ and every write of a csUserManager field; what the handler drew after applying
//     becomes a Show...() that reads the outcome and the state.
//  d. Tests script the reply and press as before; a test that fed raw entries to a Process...()
//     handler scripts them instead (its assertions kept). Assert the state (um->...) as well as
//     what is shown; read what the server was asked with testkit::Asked<ZGS_FOO>(payload).
//  e. Done when `git grep -n 'csREAD_ZGSProtocol::csREAD_' game/screens/<feature>` finds
//     nothing, no opcode ladder is left, no file of the folder writes a csUserManager field,
//     scripts/check-layers passes and the folder's and game_state's tests pass.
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
#include "testkit/Frames.h"
#include "testkit/ScreenTest.h"

namespace {

// ---- cs<Screen>.h/.cpp: a screen that switches the night-time push and shows the answer ----
// (Its replies are registered in game/state/csUserManager_replies.cpp: ZGS_CHANGE_YAGANPUSH_SUCC_U
// stores the setting, ZGS_CHANGE_YAGANPUSH_FAIL_U is a refusal.)
class csNightpushView : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Nightpushview";

    eng::Ref<eng::Text> m_strStatus;

    void InitNightpushView() { ShowStatus(); }
    void OnClickedSend() { StartCoroutine(CoSend(), "CoSend"); }

private:
    // What the screen shows comes from the state, whoever changed it.
    void ShowStatus() {
        const csUserManager* um = csUserManager::INSTANCE.get();
        if (m_strStatus) m_strStatus->SetText(um && um->m_bYaganpush ? "on" : "off");
    }
    eng::Task CoSend() {
        // Kept in a variable before it is awaited (see csRequestTask).
        eng::TaskOf<csOutcome<ZGS_CHANGE_YAGANPUSH_SUCC_U>> call =
            csRequestTask::Call<ZGS_CHANGE_YAGANPUSH_SUCC_U>(
                [](csNetworkManager& n) { return n.SendChangeYaganpush(1); },
                {.overlayFrame = true, .codes = {{2, "csNightpushView1-1"}}});
        const csOutcome<ZGS_CHANGE_YAGANPUSH_SUCC_U> outcome = co_await call;
        // Applied already; a refusal or a lost answer has shown its popup.
        if (outcome.ok()) ShowStatus();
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
        Store().m_Popupcodes.AddText("csNightpushView1-1", "야간 알림을 바꿀 수 없습니다.");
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
    EXPECT_TRUE(um->m_bYaganpush);  // the reply table's step
    EXPECT_EQ(Label(view, "Panel/Status"), "on");
    EXPECT_TRUE(Popups().empty());
    // What the server was asked, read back by the request's layout.
    const auto asked =
        testkit::Asked<ZGS_CHANGE_YAGANPUSH>(Sent(ZGSProtocol::ZGS_CHANGE_YAGANPUSH)[0].m_arrPayload);
    ASSERT_TRUE(asked);
}

TEST_F(NightpushView, RefusalShowsItsCodesTextAndChangesNothing) {
    struct Case {
        int32_t code;
        std::string popup;
    };
    const Case cases[] = {{2, "야간 알림을 바꿀 수 없습니다."}, {7, csRequestTask::kFailText}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ClearPopups();
        Script(ZGSProtocol::ZGS_CHANGE_YAGANPUSH, {testkit::Reply(ZGSProtocol::ZGS_CHANGE_YAGANPUSH_FAIL_U,
                                                                  ZGS_CHANGE_YAGANPUSH_FAIL_U{c.code})});
        ASSERT_TRUE(Press(view, "Panel/Send"));
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(um->m_bYaganpush);
        EXPECT_EQ(Label(view, "Panel/Status"), "off");
        EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(c.popup)});
    }
}

TEST_F(NightpushView, ExitClosesTheScreen) {
    ASSERT_TRUE(Press(view, "Panel/Exit"));
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

}  // namespace
