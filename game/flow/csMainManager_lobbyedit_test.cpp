// The lobby's arrangement editor, reached from the options screen: its complete button saves the
// set being edited, each listed set's switch picks it for the lobby (the random button picks none)
// and its delete button removes it, each through the server, whose answer the editor lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsUnitrecords.h"
#include "game/flow/ClientSceneTest.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/screens/lobby/csLobbyeditView.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

using Z = ZGSProtocol;

// The user owns sets 4 and 9. Operator 501, of kind 3 and named "Aria", stands in slot 0 of set 4,
// while set 9 is empty and is the one in use.
class LobbyEditor : public flowtest::ClientSceneTest {
protected:
    void SetUp() override {
        ClientSceneTest::SetUp();
        // A fatal assertion in the base setup only returns from that function, so without this
        // line the code below would go on to use um and the data store after a failed setup.
        if (HasFatalFailure()) return;
        ZGS_MYOPERATOR op;
        op.m_iUniqindex = 501;
        op.m_iOperatorindex = 3;
        um->m_hashMyoperators[501] = op;
        auto kind = std::make_shared<jsOperatordata>();
        kind->NAME = "Aria";
        Store().m_hashOperators[3] = kind;
        NetLobbyeditset four{4, 0, {}}, nine{9, 0, {}};
        four.m_arrEditdatas[0].m_iMyoperator = 501;
        um->m_hashMylobbyeditors = {{4, four}, {9, nine}};
        // The set in use is held twice, as a full copy and as its number. Both have to name 9 for
        // the editor to start from a consistent state.
        um->m_lpLobbyeditset = nine;
        um->m_iSelectededitorindex = 9;
    }
    // The editor as the options screen's arrangement button opens it.
    csLobbyeditView* Open() {
        // The way in is the lobby's settings button, then the Lobbyedit button on the settings
        // screen, with a frame after each press for the next screen to appear. A failed step gives
        // null, which the tests assert on.
        if (!PressLobby("Lobby/Header/btnSetting")) return nullptr;
        stepper.Step();
        eng::GameObject* setting = lobbyCanvas->FindChild("SettingView(Clone)");
        if (setting == nullptr || !Press(setting, "Lobbyedit")) return nullptr;
        stepper.Step();
        return Shown<csLobbyeditView>();
    }
    // The row of the set listed at `index`.
    static eng::GameObject* Row(csLobbyeditView* editor, int index) {
        eng::GameObject* list = editor->m_tfEditsets.get();
        return list != nullptr && index < list->childCount() ? list->GetChild(index) : nullptr;
    }
    template <class T>
    T SentOnce(Z op, bool (*decode)(proto::Payload, T&)) const {
        // Decodes the single request of this opcode. The checks are EXPECTs because a function
        // that returns a value cannot use ASSERT; with nothing sent, the caller gets a default
        // record and its own comparisons run on that. Once a test has sent the same opcode twice,
        // the size check fails, so later requests are checked in other ways.
        const auto sent = Sent(op);
        T rec{};
        EXPECT_EQ(sent.size(), 1u);
        if (!sent.empty()) {
            EXPECT_TRUE(
                decode(proto::Payload(sent[0].m_arrPayload.data(), sent[0].m_arrPayload.size()), rec));
        }
        return rec;
    }
};

TEST_F(LobbyEditor, CompleteSavesTheSetOnlyWhenASlotHoldsAnOperator) {
    csLobbyeditView* editor = Open();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->CurrentSet()->m_iUniqindex, 9);  // the set in use, empty
    eng::GameObject* edit = editor->m_LobbyOperaotreditView->gameObject();
    EXPECT_FALSE(edit->activeSelf());
    // Rows follow the listed sets, so row 1 is set 9, the empty one.
    ASSERT_TRUE(Press(Row(editor, 1), "Edit"));
    stepper.Step();
    ASSERT_TRUE(edit->activeInHierarchy());
    ASSERT_TRUE(Press(edit, "Complete"));
    // No reply is scripted for this press, because the refusal must come from the client: the
    // scene goes idle, no request was sent and a popup explains why.
    ASSERT_TRUE(StepUntil([&] { return Idle(); }, 10));
    EXPECT_TRUE(Sent(Z::ZGS_CHANGE_LOBBYOPERATOREDIT).empty());
    ASSERT_FALSE(Popups().empty());
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(csLobbyOperatoreditView::kNoOperatorText));
    ClearPopups();

    // The library's pick into slot 2 (the first operator of the set: its delegate).
    ASSERT_TRUE(Press(edit, "Slot2"));
    // The pick lands in the slot pressed last, here slot 2, with operator 501 and skin 6. Slot 0
    // is checked as well, to show that the pick did not fall into the first slot.
    editor->m_LobbyOperaotreditView->SelectOperator(501, 6);
    EXPECT_EQ(Label(edit, "Slot2/Name"), "Aria");
    EXPECT_EQ(Label(edit, "Slot0/Name"), "");
    // The slots are copied after the pick so that the scripted reply can echo them. That reply
    // reads as set 9, delegate slot 2, and these slots.
    NetLobbyeditslots saved = editor->CurrentSet()->m_arrEditdatas;
    Script(Z::ZGS_CHANGE_LOBBYOPERATOREDIT,
           {testkit::Reply(Z::ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U,
                           ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U{9, 2, saved})});
    ASSERT_TRUE(Press(edit, "Complete"));
    ASSERT_TRUE(Settle(Z::ZGS_CHANGE_LOBBYOPERATOREDIT));
    const auto sent =
        SentOnce(Z::ZGS_CHANGE_LOBBYOPERATOREDIT, csREAD_ZGSProtocol::csREAD_ZGS_CHANGE_LOBBYOPERATOREDIT);
    EXPECT_EQ(sent.m_iEditindex, 9);
    // Slots 0 and 1 are empty, so the first one holding an operator is slot 2, and that becomes
    // the delegate.
    EXPECT_EQ(sent.m_iDelegate, 2);
    EXPECT_EQ(sent.m_arrList[2].m_iMyoperator, 501);
    EXPECT_EQ(sent.m_arrList[2].m_iSkinselect, 6);
    // Set 9 is also the one in use, so the reply has to reach both places that hold it: the table
    // of sets and the separate copy for the lobby.
    EXPECT_EQ(um->m_hashMylobbyeditors[9].m_arrEditdatas[2].m_iMyoperator, 501);
    EXPECT_EQ(um->m_lpLobbyeditset.m_arrEditdatas[2].m_iMyoperator, 501);
    EXPECT_EQ(editor->CurrentSet()->m_iUniqindex, 9);
    EXPECT_TRUE(Popups().empty());
    // Its exit goes back to the list.
    ASSERT_TRUE(Press(edit, "Exit"));
    stepper.Step();
    EXPECT_FALSE(edit->activeSelf());
    EXPECT_NE(Shown<csLobbyeditView>(), nullptr);
}

// Picks set 4 and then no set at all, checking after each reply that the user's state and the
// rows' On marks agree.
TEST_F(LobbyEditor, EachSetsSwitchPicksItAndTheRandomButtonPicksNone) {
    csLobbyeditView* editor = Open();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->m_tfEditsets->childCount(), 2);
    // Row 0 is set 4 and row 1 is set 9; the presses below rely on this order.
    EXPECT_EQ(Label(Row(editor, 0), "Number"), "4");
    EXPECT_TRUE(Row(editor, 1)->FindChild("Select/On")->activeSelf());  // 9 is picked
    Script(Z::ZGS_SELECT_LOBBYOPERATOREDIT,
           {testkit::Reply(Z::ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U, ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U{4})});
    ASSERT_TRUE(Press(Row(editor, 0), "Select"));
    ASSERT_TRUE(Settle(Z::ZGS_SELECT_LOBBYOPERATOREDIT));
    EXPECT_EQ(
        SentOnce(Z::ZGS_SELECT_LOBBYOPERATOREDIT, csREAD_ZGSProtocol::csREAD_ZGS_SELECT_LOBBYOPERATOREDIT)
            .m_iEditindex,
        4);
    // The reply carries only the number 4, yet the full copy of the set must change with it, or
    // the lobby would keep the slots of set 9.
    EXPECT_EQ(um->m_iSelectededitorindex, 4);
    EXPECT_EQ(um->m_lpLobbyeditset.m_iUniqindex, 4);
    EXPECT_TRUE(Row(editor, 0)->FindChild("Select/On")->activeSelf());
    EXPECT_FALSE(Row(editor, 1)->FindChild("Select/On")->activeSelf());

    // A zero in the reply stands for no set picked, so no row may keep its mark.
    Script(Z::ZGS_SELECT_LOBBYOPERATOREDIT,
           {testkit::Reply(Z::ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U, ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U{0})});
    ASSERT_TRUE(Press(editor, "Random"));
    // The 2 is the count of requests of this opcode so far, the pick of set 4 being the first.
    ASSERT_TRUE(Settle(Z::ZGS_SELECT_LOBBYOPERATOREDIT, 2));
    EXPECT_EQ(um->m_iSelectededitorindex, 0);
    EXPECT_FALSE(Row(editor, 0)->FindChild("Select/On")->activeSelf());
}

// Two refusals with different codes come first, and only then an accepted delete, so the sets must
// still be complete when the last request goes out.
TEST_F(LobbyEditor, DeleteRemovesTheSetAndARefusalKeepsIt) {
    csLobbyeditView* editor = Open();
    ASSERT_NE(editor, nullptr);
    Script(Z::ZGS_DELETE_LOBBYOPERATOREDIT,
           {testkit::Reply(Z::ZGS_DELETE_LOBBYOPERATOREDIT_FAIL_U, ZGS_DELETE_LOBBYOPERATOREDIT_FAIL_U{1})});
    ASSERT_TRUE(Press(Row(editor, 1), "Delete"));
    ASSERT_TRUE(Settle(Z::ZGS_DELETE_LOBBYOPERATOREDIT));
    EXPECT_EQ(um->m_hashMylobbyeditors.size(), 2u);
    ASSERT_FALSE(Popups().empty());
    // Code 1 has a text of its own, for a set that is in use; row 1 is set 9, which the setup put
    // in use.
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(csLobbyeditView::kInUseText));
    ClearPopups();
    // Another code says only that it failed.
    Script(Z::ZGS_DELETE_LOBBYOPERATOREDIT,
           {testkit::Reply(Z::ZGS_DELETE_LOBBYOPERATOREDIT_FAIL_U, ZGS_DELETE_LOBBYOPERATOREDIT_FAIL_U{3})});
    ASSERT_TRUE(Press(Row(editor, 1), "Delete"));
    ASSERT_TRUE(Settle(Z::ZGS_DELETE_LOBBYOPERATOREDIT, 2));
    // The earlier popup was cleared, so a count of one shows that this refusal raised a single
    // message.
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(csRequestTask::kFailText));
    ClearPopups();

    Script(Z::ZGS_DELETE_LOBBYOPERATOREDIT,
           {testkit::Reply(Z::ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U, ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U{4})});
    // Row 0 is set 4. When it goes, set 9 moves up from row 1 to row 0, which the last check
    // reads.
    ASSERT_TRUE(Press(Row(editor, 0), "Delete"));
    ASSERT_TRUE(Settle(Z::ZGS_DELETE_LOBBYOPERATOREDIT, 3));
    EXPECT_EQ(Sent(Z::ZGS_DELETE_LOBBYOPERATOREDIT).size(), 3u);
    EXPECT_FALSE(um->m_hashMylobbyeditors.contains(4));
    ASSERT_EQ(editor->m_tfEditsets->childCount(), 1);
    EXPECT_EQ(Label(Row(editor, 0), "Number"), "9");
}

// Follows a new set from its unnumbered state, index 0, to the number 12 that the server's reply
// gives it.
TEST_F(LobbyEditor, AddOpensANewSetThatTheServerNumbersWhenSaved) {
    csLobbyeditView* editor = Open();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(Press(editor, "Add"));
    stepper.Step();
    eng::GameObject* edit = editor->m_LobbyOperaotreditView->gameObject();
    ASSERT_TRUE(edit->activeInHierarchy());
    // The two stored sets plus the new one make three. The new one is compared by address with the
    // last element, so the editor must be working on the listed set itself and not on a copy.
    ASSERT_EQ(editor->m_arrEditsets.size(), 3u);
    // This points at an element of m_arrEditsets, so it holds only as long as that list is left
    // alone. After the save the test asks CurrentSet() again.
    const NetLobbyeditset* fresh = editor->CurrentSet();
    ASSERT_EQ(fresh, &editor->m_arrEditsets.back());
    EXPECT_EQ(fresh->m_iUniqindex, 0);
    EXPECT_EQ(fresh->m_iDelegateslot, 0);
    for (const ZGS_LOBBYOPERATOR& slot : fresh->m_arrEditdatas) {
        // A new slot holds no operator but already has a usable placement: scale 1, no rotation,
        // lowered by 250, and spread so that slot 0 lies left of slot 3.
        EXPECT_EQ(slot.m_iMyoperator, 0);
        EXPECT_EQ(slot.m_fPosy, -250.f);
        EXPECT_EQ(slot.m_fScale, 1.f);
        EXPECT_EQ(slot.m_fRotate, 0.f);
    }
    EXPECT_LT(fresh->m_arrEditdatas[0].m_fPosx, fresh->m_arrEditdatas[3].m_fPosx);
    EXPECT_EQ(Label(Row(editor, 2), "Number"), "0");
    EXPECT_EQ(Row(editor, 2)->FindChild("Delete"), nullptr);  // not numbered yet

    // No slot button is pressed this time, so the pick goes to slot 0, as the saved set shows
    // below.
    editor->m_LobbyOperaotreditView->SelectOperator(501, 0);
    NetLobbyeditslots saved = editor->CurrentSet()->m_arrEditdatas;
    Script(Z::ZGS_CHANGE_LOBBYOPERATOREDIT,
           {testkit::Reply(Z::ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U,
                           ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U{12, 0, saved})});
    ASSERT_TRUE(Press(edit, "Complete"));
    ASSERT_TRUE(Settle(Z::ZGS_CHANGE_LOBBYOPERATOREDIT));
    // The request still carries 0, which is how the server can tell a new set from a changed one;
    // the 12 exists only in its reply.
    EXPECT_EQ(
        SentOnce(Z::ZGS_CHANGE_LOBBYOPERATOREDIT, csREAD_ZGSProtocol::csREAD_ZGS_CHANGE_LOBBYOPERATOREDIT)
            .m_iEditindex,
        0);
    EXPECT_EQ(um->m_hashMylobbyeditors[12].m_arrEditdatas[0].m_iMyoperator, 501);
    // Still three: the saved set takes the place of the unnumbered one and is not listed beside
    // it.
    ASSERT_EQ(editor->m_arrEditsets.size(), 3u);
    EXPECT_EQ(editor->CurrentSet()->m_iUniqindex, 12);  // still edited, under its number
}

TEST_F(LobbyEditor, AddRefusesAnEleventhSet) {
    // Numbers 20 to 27 add eight sets to the fixture's two, which makes ten, the most the list
    // takes. They are added before the editor opens, so it lists them from the start.
    for (int32_t n = 20; n < 28; ++n) um->m_hashMylobbyeditors[n] = NetLobbyeditset{n, 0, {}};
    csLobbyeditView* editor = Open();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->m_arrEditsets.size(), 10u);
    ASSERT_TRUE(Press(editor, "Add"));
    stepper.Step();
    EXPECT_EQ(editor->m_arrEditsets.size(), 10u);
    // A refused Add must leave the list at ten and also keep the slot editor closed, with only the
    // popup to show for it.
    EXPECT_FALSE(editor->m_LobbyOperaotreditView->gameObject()->activeSelf());
    ASSERT_FALSE(Popups().empty());
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(csLobbyeditView::kFullText));
}

}  // namespace
