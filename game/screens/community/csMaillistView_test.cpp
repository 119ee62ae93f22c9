/*
 * Drives the mailbox and its content panel against scripted server answers and checks rows,
 * counters, popups, the player's stock and the requests sent. Helpers build mail records and frame
 * them as packets, while the fixture fixes the clock and fills a small item table and the caption
 * texts. A test scripts the answer first, then opens a view or presses a button, calls Settle, and
 * reads the result. Checks placed between the press and Settle pin down what the screen shows
 * before the answer is handled. The panel tests reuse the mailbox fixture because the panel is
 * opened through the mailbox's OnClickedList.
 */
#include "game/screens/community/csMaillistView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Utf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/screens/community/csCommunityTemplates.h"
#include "game/screens/community/csMailcontentView.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csLookCaptions.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "testkit/ScreenTest.h"

namespace {

using P = ZGSProtocol;

// Stands in for the lobby hub and counts the refresh calls the mailbox makes through
// csLobbyHub::CURRENT. The destructor clears CURRENT only while it still points here, so a hub
// installed later is not wiped out.
struct MailHub : csLobbyHub {
    MailHub() { CURRENT = this; }
    ~MailHub() override {
        if (CURRENT == this) CURRENT = nullptr;
    }
    void RefreshMail() override { ++mails; }
    void RefreshMygold() override { ++golds; }
    void RefreshQuest() override { ++quests; }
    int mails = 0, golds = 0, quests = 0;
};

// Defaults give a mail with 20 days left on the fixture's clock: sent 1 March 12:00, kept 30 days,
// now 11 March 12:00. A shorter items list is filled up with zeros, which are empty slots. m_iNew
// is not set here; a test that needs it sets it on the result.
ZGS_MYMAIL Mail(int32_t index, int32_t check, std::array<int32_t, 5> items = {}, const char* title = "t") {
    ZGS_MYMAIL m;
    m.m_iUniqindex = index;
    m.m_strTitle = eng::Utf8ToUtf16(title);
    m.m_lSenddate = 20240301120000;
    m.m_iKeepdays = 30;
    m.m_iCheck = check;
    m.m_arrItemindexes = items;
    return m;
}

// One list message. The count is written apart from the mails and taken from the same vector, so
// the two agree.
PacketEntry List(std::vector<ZGS_MYMAIL> mails) {
    return testkit::Frame(P::ZGS_GET_MYMAILS_U, [&](proto::Writer& w) {
        return csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMAILS_U(w, static_cast<int32_t>(mails.size()), mails);
    });
}
// Closes the series of list messages; Open adds it after the last list, and for an empty mailbox
// it is the whole answer.
PacketEntry End() {
    return testkit::Frame(P::ZGS_GET_MYMAILS_END_U, [](proto::Writer& w) {
        return csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMAILS_END_U(w);
    });
}
// Success answer to a receive. Op picks the writer at compile time, so one helper serves both the
// single receive and the receive of all mails. The defaults 50 and 9000 are the balances the stock
// test expects afterwards, and the 2 in the last list is what it finds in m_iNewquestcount[1].
template <P Op>
PacketEntry Taken(std::vector<ZGS_MYITEM> items, int32_t crystal = 50, int64_t gold = 9000) {
    return testkit::Frame(Op, [&](proto::Writer& w) {
        const auto n = static_cast<int32_t>(items.size());
        if constexpr (Op == P::ZGS_GET_MYMAIL_RECVITEM_SUCC_U)
            return csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMAIL_RECVITEM_SUCC_U(w, crystal, gold, n, items,
                                                                             {0, 2, 0, 0});
        else
            return csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMAIL_RECVALL_SUCC_U(w, crystal, gold, n, items,
                                                                            {0, 2, 0, 0});
    });
}
// The body length goes out in UTF-16 units, so it must be taken from the converted text and not
// from the UTF-8 argument. The counts run parallel to the mail's item slots.
PacketEntry Content(const ZGS_MYMAIL& mail, std::array<int32_t, 5> counts, const char* text) {
    const std::u16string body = eng::Utf8ToUtf16(text);
    return testkit::Frame(P::ZGS_GET_MYMAIL_CONTENT_SUCC_U, [&](proto::Writer& w) {
        return csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMAIL_CONTENT_SUCC_U(
            w, {mail}, counts, static_cast<int32_t>(body.size()), body);
    });
}
// Any refusal whose body is a single 32-bit number; the opcode decides which request it refuses.
PacketEntry Fail(P op) {
    return testkit::Frame(op, [](proto::Writer& w) { w.I32(3); });
}

// The hub is a member, so it is installed before SetUp runs and stays until after TearDown. Views
// opened in a test therefore find it in CURRENT.
class csMaillistViewTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterCommunityTemplates();
        // Time left is worked out from the clock, so it is pinned to 11 March 2024, 12:00. Without
        // this the date line would change with the day of the run.
        eng::Clock::SetForTests(*eng::DateTime::FromParts(2024, 3, 11, 12, 0, 0));
        // Ids 9 and 777, which some tests use, are left out on purpose: they play the items the
        // table does not know.
        for (int32_t item : {500, 501, 507001, 509001}) {
            auto info = std::make_shared<jsIteminfo>();
            info->ICON = "icon-" + std::to_string(item);
            Store().m_hashIteminfo[item] = info;
        }
        Store().m_Popupcodes.AddText("csMailcontentView1-1", "Staff");
        Store().m_Popupcodes.AddText("csMailcontentView1-2", "{0}.{1}.{2} {3} days");
        Store().m_Popupcodes.AddText("csMailcontentView1-3", "{0}.{1}.{2} {3} hours");
        Store().m_Popupcodes.AddText("csMailcontentView1-5", "{0}.{1}.{2} {3} s");
    }
    void TearDown() override {
        // The pinned clock is global state and would otherwise leak into tests of other fixtures.
        eng::Clock::Reset();
        ScreenTest::TearDown();
    }
    // The mailbox opened on the given mails (one list message each).
    csMaillistView* Open(std::vector<std::vector<ZGS_MYMAIL>> lists) {
        std::vector<PacketEntry> batch;
        for (auto& l : lists) batch.push_back(List(l));
        batch.push_back(End());
        // The answer must be in place before the view is shown, because showing it already sends
        // the request. With no lists the batch holds just the end message.
        Script(P::ZGS_GET_MYMAILS, batch);
        eng::GameObject* obj = ShowMaillistView(lobby);
        auto* view = obj != nullptr ? obj->GetComponent<csMaillistView>() : nullptr;
        if (view != nullptr) {
            EXPECT_TRUE(Settle(P::ZGS_GET_MYMAILS));
        }
        return view;
    }
    static std::vector<int32_t> Order(const csMaillistView* v) {
        std::vector<int32_t> out;
        for (csMailitem* r : v->Rows()) out.push_back(r->MAILINDEX());
        return out;
    }
    static bool Nothingleft(const csMaillistView* v) { return v->m_btnRecvall->GetChild(0)->activeSelf(); }
    // Returns -1 for an item with no entry at all, so a missing entry can be told from one with
    // count 0.
    int32_t Held(int32_t item) const {
        auto it = um->m_hashMyitems.find(item);
        return it == um->m_hashMyitems.end() ? -1 : it->second.m_iCount;
    }
    MailHub hub;
};

// Two list messages are merged before grouping: unreceived 2 and 3 lead, received 1 and 4 follow,
// each group in arrival order. Mail 9 has check value 3, which is neither group, so it is missing
// from the total of 4 as well.
TEST_F(csMaillistViewTest, UnreceivedMailsOfEveryListComeFirst) {
    um->m_iNewmailcount = 4;
    csMaillistView* v =
        Open({{Mail(1, 1), Mail(2, 0), Mail(9, 3)}, {Mail(3, 0), Mail(4, 1, {}, "<b>x</b>")}});
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Order(v), (std::vector<int32_t>{2, 3, 1, 4}));  // 9 has no group: left out
    EXPECT_EQ(v->m_strMailcount->text(), "2<size=60> / 4</size>");
    EXPECT_FALSE(Nothingleft(v));
    // Opening the mailbox counts as seeing the new mails: the user's counter drops from 4 to 0 and
    // the hub is told once.
    EXPECT_EQ(um->m_iNewmailcount, 0);
    EXPECT_EQ(hub.mails, 1);
    csMailitem* outside = v->Rows().back();
    EXPECT_EQ(outside->m_strTitle->text(), "<b>x</b>");  // the staff's markup, as in the notices
    EXPECT_TRUE(outside->m_btnRecv->gameObject()->FindChild("Recvcomplete")->activeSelf());
}

TEST_F(csMaillistViewTest, EmptyMailboxAndRefusals) {
    csMaillistView* v = Open({});
    EXPECT_EQ(v->m_strMailcount->text(), "0<size=60> / 0</size>");
    EXPECT_TRUE(Nothingleft(v));
    // Nothing to receive or delete: nothing is sent.
    ASSERT_TRUE(Press(v, "Recvall"));
    ASSERT_TRUE(Press(v, "Delall"));
    // A few frames pass first, so a request started by either press would have had time to show up
    // in Sent.
    stepper.Step(5);
    EXPECT_TRUE(Sent(P::ZGS_GET_MYMAIL_RECVALL).empty());
    EXPECT_TRUE(Sent(P::ZGS_SET_MYMAIL_DELALL).empty());

    Script(P::ZGS_GET_MYMAILS, {Fail(P::ZGS_GET_MYMAILS_FAIL_U)});
    v->InitMaillistView();
    // The 2 is the running total of list requests: one from Open and one from this reload.
    ASSERT_TRUE(Settle(P::ZGS_GET_MYMAILS, 2));
    EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(csRequestTask::kFailText)});
}

// Expiry is the sent date plus the keep days, and the largest fitting unit is shown. Sent 10 March
// 12:00 and kept 3 days ends on 13 March 12:00, so 2 days are left; sent 11 March 10:00 and kept 1
// day leaves 22 hours. After expiry the seconds turn negative instead of stopping at 0.
TEST_F(csMaillistViewTest, DateLineByTimeLeft) {
    struct Case {
        int64_t sent;
        int32_t keep;
        const char* text;
    } cases[] = {
        {20240310120000, 3, "2024.3.10 2 days"},
        {20240310120000, 1, "2024.3.10 0 s"},       // the last second has passed
        {20240311100000, 1, "2024.3.11 22 hours"},  // under a day left
        {20240310113000, 1, "2024.3.10 -1800 s"},   // expired half an hour ago
        {20240311113000, 0, "2024.3.11 -1800 s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(csMailitem::DateText(c.sent, c.keep), c.text) << c.sent << " " << c.keep;
}

// Of the five slots, 0 and -1 are empty and 777 is unknown, so two icons remain. Gaps in the
// middle do not stop the later 501 from being drawn.
TEST_F(csMaillistViewTest, RowsShowOnlyIconsTheItemTableKnows) {
    csMaillistView* v = Open({{Mail(1, 0, {500, 0, 777, -1, 501})}});
    EXPECT_EQ(v->Rows()[0]->m_tfItemparent->childCount(), 2);
}

// Runs the same rewards through both receive paths. Mail 1 lists just item 500, yet five rewards
// come back, so the stock must follow the server's answer and not the mail's own item list.
TEST_F(csMaillistViewTest, ReceivingFilesItemsButNeverTheShownOnlyOnes) {
    struct Case {
        const char* name;
        bool all;
    } cases[] = {{"one", false}, {"all", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both rounds share one user, so the stock is reset to a single 500. The popup of the
        // earlier round is destroyed at once; otherwise the check on INSTANCE further down could
        // pass on a leftover.
        um->m_hashMyitems.clear();
        um->m_hashMyitems[500] = ZGS_MYITEM{500, 1};
        if (eng::GameObject* shown = csItemrecvPopup::INSTANCE.get()) eng::DestroyImmediate(shown);
        csMaillistView* v = Open({{Mail(1, 0, {500}), Mail(2, 0), Mail(3, 1)}});
        const std::vector<ZGS_MYITEM> rewards{
            {9, 5}, {507001, 1}, {509001, 2}, {500, 3}, {501, 1}};  // at most 5
        if (c.all) {
            Script(P::ZGS_GET_MYMAIL_RECVALL, {Taken<P::ZGS_GET_MYMAIL_RECVALL_SUCC_U>(rewards)});
            ASSERT_TRUE(Press(v, "Recvall"));
            ASSERT_TRUE(Settle(P::ZGS_GET_MYMAIL_RECVALL));
            // Receiving all marks the rows where they stand, so the order stays 1, 2, 3; a single
            // receive moves its row to the end.
            EXPECT_EQ(Order(v), (std::vector<int32_t>{1, 2, 3}));
            EXPECT_EQ(v->m_strMailcount->text(), "0<size=60> / 3</size>");
        } else {
            Script(P::ZGS_GET_MYMAIL_RECVITEM, {Taken<P::ZGS_GET_MYMAIL_RECVITEM_SUCC_U>(rewards)});
            ASSERT_TRUE(Press(v->Rows()[0], "Recv"));
            ASSERT_TRUE(Settle(P::ZGS_GET_MYMAIL_RECVITEM));
            EXPECT_EQ(Order(v), (std::vector<int32_t>{2, 3, 1}));  // the received row goes last
            EXPECT_EQ(v->m_strMailcount->text(), "1<size=60> / 3</size>");
            // The received row says so, and its button takes no more taps.
            csMailitem* taken = v->Rows()[2];
            EXPECT_EQ(Label(taken, "Recv/Text"), "Received");
            EXPECT_FALSE(Press(taken, "Recv"));
            EXPECT_EQ(Label(v->Rows()[0], "Recv/Text"), "Receive");
        }
        // The reward is added to what was held: 1 + 3 = 4. Item 501 gets a new entry, and the
        // unknown item 9 gets none.
        EXPECT_EQ(Held(500), 4);
        EXPECT_EQ(Held(501), 1);
        EXPECT_EQ(Held(9), -1);
        // The gold and crystal packs join the stock only when every mail is taken.
        EXPECT_EQ(Held(507001), c.all ? 1 : -1);
        EXPECT_EQ(Held(509001), c.all ? 2 : -1);
        // Crystal and gold are taken from the answer as new balances, not added up, so both rounds
        // end on the same numbers.
        EXPECT_EQ(um->m_iCrystal, 50);
        EXPECT_EQ(um->m_lGold, 9000);
        EXPECT_EQ(um->m_iNewquestcount[1], 2);
        EXPECT_TRUE(csItemrecvPopup::INSTANCE);
        EXPECT_EQ(Nothingleft(v), c.all);
        // After a single receive mail 2 is still open, so this check has force in the round that
        // takes all.
        for (csMailitem* r : v->Rows()) EXPECT_TRUE(r->ISCHECK() || !c.all);
        v->OnClickedExit();
        stepper.Step(1);
    }
    EXPECT_GE(hub.golds, 2);
    EXPECT_GE(hub.quests, 2);
}

// A new mail is marked new until its goods are taken, by one receive or by all; a received mail
// says it is received, not new.
TEST_F(csMaillistViewTest, AMailIsNewUntilItsGoodsAreTaken) {
    // The second mail carries the new flag although it is already received, which shows that the
    // received state wins over m_iNew.
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "all" : "one");
        ZGS_MYMAIL fresh = Mail(1, 0, {500});
        fresh.m_iNew = 1;
        ZGS_MYMAIL taken = Mail(2, 1);
        taken.m_iNew = 1;
        csMaillistView* v = Open({{fresh, taken}});
        const auto isNew = [](const csMailitem* row) { return row->m_objNewtag->activeSelf(); };
        EXPECT_TRUE(isNew(v->Rows()[0]));
        EXPECT_FALSE(isNew(v->Rows()[1]));
        if (all) {
            Script(P::ZGS_GET_MYMAIL_RECVALL, {Taken<P::ZGS_GET_MYMAIL_RECVALL_SUCC_U>({{500, 1}})});
            ASSERT_TRUE(Press(v, "Recvall"));
            ASSERT_TRUE(Settle(P::ZGS_GET_MYMAIL_RECVALL));
        } else {
            Script(P::ZGS_GET_MYMAIL_RECVITEM, {Taken<P::ZGS_GET_MYMAIL_RECVITEM_SUCC_U>({{500, 1}})});
            ASSERT_TRUE(Press(v->Rows()[0], "Recv"));
            ASSERT_TRUE(Settle(P::ZGS_GET_MYMAIL_RECVITEM));
        }
        // All rows are checked instead of row 0, because a single receive has moved the taken row
        // to the end.
        for (const csMailitem* row : v->Rows()) EXPECT_FALSE(isNew(row));
        ASSERT_TRUE(CloseItemrecv());
        v->OnClickedExit();
        stepper.Step(1);
    }
}

// A row leaves the list on the server's success, not on the request: the refused delete keeps all
// three rows and shows one popup. Deleting all then removes received mail 3 and keeps mail 1,
// whose rewards are still to be taken.
TEST_F(csMaillistViewTest, DeletingOneOrAllReceived) {
    csMaillistView* v = Open({{Mail(1, 0), Mail(2, 1), Mail(3, 1)}});
    Script(P::ZGS_SET_MYMAIL_DEL,
           {testkit::Frame(P::ZGS_SET_MYMAIL_DEL_FAIL_U, [](proto::Writer& w) { w.I32(1); })});
    v->Delmail(2);
    ASSERT_TRUE(Settle(P::ZGS_SET_MYMAIL_DEL));
    EXPECT_EQ(Order(v), (std::vector<int32_t>{1, 2, 3}));  // refused: kept
    EXPECT_EQ(Popups().size(), 1u);
    ASSERT_TRUE(DismissByTouch(NewestPopup()));
    Script(P::ZGS_SET_MYMAIL_DEL,
           {testkit::Frame(P::ZGS_SET_MYMAIL_DEL_SUCC_U, [](proto::Writer& w) { w.I32(2); })});
    v->Delmail(2);
    ASSERT_TRUE(Settle(P::ZGS_SET_MYMAIL_DEL, 2));
    EXPECT_EQ(Order(v), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(v->m_strMailcount->text(), "1<size=60> / 2</size>");
    Script(P::ZGS_SET_MYMAIL_DELALL,
           {testkit::Frame(P::ZGS_SET_MYMAIL_DELALL_SUCC_U, [](proto::Writer&) {})});
    ASSERT_TRUE(Press(v, "Delall"));
    ASSERT_TRUE(Settle(P::ZGS_SET_MYMAIL_DELALL));
    EXPECT_EQ(Order(v), (std::vector<int32_t>{1}));
    EXPECT_EQ(v->m_strMailcount->text(), "1<size=60> / 1</size>");
}

TEST_F(csMaillistViewTest, BackKeyClosesThePanelFirstThenTheMailbox) {
    csMaillistView* v = Open({{Mail(1, 0)}});
    // A Ref turns false once its object is destroyed, so the test can ask whether the mailbox
    // still exists without touching a dead pointer.
    eng::Ref<eng::GameObject> box(v->gameObject());
    csMailcontentView* panel = v->m_MailcontentView.get();
    Script(ZGSProtocol::ZGS_GET_MYMAIL_CONTENT, {Fail(P::ZGS_GET_MYMAIL_CONTENT_FAIL_U)});
    v->OnClickedList(1);
    ASSERT_TRUE(Settle(P::ZGS_GET_MYMAIL_CONTENT));
    // The refusal left a popup behind; it is removed so that the panel is what the back key meets
    // first.
    ClearPopups();
    UseQuarterSteps();
    // ESCAPETIME is static and shared by the views, so it is set two seconds into the past before
    // the key goes down.
    csUIView::ESCAPETIME = eng::Time::time - 2.f;
    // The key stays down until the end of the test. The panel goes on the first step, the mailbox
    // survives eight steps under the blocking popup, and it closes within eight more once that
    // popup is gone.
    HoldBack(true);
    stepper.Step(1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(box);             // the same press does not close the mailbox too
    navigator.otherpopup = true;  // a blocking popup keeps it
    stepper.Step(8);
    EXPECT_TRUE(box);
    navigator.otherpopup = false;
    stepper.Step(8);
    EXPECT_FALSE(box);
    HoldBack(false);
}

// ---- the content panel ----

class csMailcontentViewTest : public csMaillistViewTest {
protected:
    // Opens a mail through the mailbox. The number of content requests is read before the click,
    // so the helper can be used several times in one test and still waits for its own answer.
    csMailcontentView* OpenMail(csMaillistView* v, const ZGS_MYMAIL& mail, std::array<int32_t, 5> counts) {
        Script(P::ZGS_GET_MYMAIL_CONTENT, {Content(mail, counts, "hello <color=red>")});
        const size_t before = Sent(P::ZGS_GET_MYMAIL_CONTENT).size();
        v->OnClickedList(mail.m_iUniqindex);
        EXPECT_TRUE(Settle(P::ZGS_GET_MYMAIL_CONTENT, before + 1));
        return v->m_MailcontentView.get();
    }
    static bool Shown(const eng::Ref<eng::Button>& b) { return b->gameObject()->activeSelf(); }
};

// The button shown follows the received state: receive for an open mail, delete for a received
// one. The switch waits for the server's success.
TEST_F(csMailcontentViewTest, ButtonsFollowTheMailAndSwitchOnlyOnTheServersWord) {
    csMaillistView* v = Open({{Mail(1, 0, {500}), Mail(2, 1)}});
    csMailcontentView* panel = OpenMail(v, Mail(2, 1), {});
    EXPECT_FALSE(Shown(panel->m_btnRecv));
    EXPECT_TRUE(Shown(panel->m_btnDel));
    EXPECT_EQ(csLookCaptions::Find(*panel->m_btnDel->gameObject()), "Delete this mail");
    panel = OpenMail(v, Mail(1, 0, {500}), {3});
    EXPECT_TRUE(Shown(panel->m_btnRecv));
    EXPECT_FALSE(Shown(panel->m_btnDel));
    EXPECT_EQ(panel->m_strSendnick->text(), "Staff");
    EXPECT_EQ(panel->m_strContent->text(), "hello <color=red>");  // rendered, not escaped

    // A refused receive leaves the receive button: deleting would lose the rewards.
    Script(P::ZGS_GET_MYMAIL_RECVITEM, {Fail(P::ZGS_GET_MYMAIL_RECVITEM_FAIL_U)});
    ASSERT_TRUE(Press(panel, "Recv"));
    // Checked before Settle: the press alone must not switch the buttons.
    EXPECT_TRUE(Shown(panel->m_btnRecv));
    ASSERT_TRUE(Settle(P::ZGS_GET_MYMAIL_RECVITEM));
    EXPECT_TRUE(Shown(panel->m_btnRecv));
    EXPECT_FALSE(v->Rows()[0]->ISCHECK());
    ASSERT_TRUE(DismissByTouch(NewestPopup()));

    Script(P::ZGS_GET_MYMAIL_RECVITEM, {Taken<P::ZGS_GET_MYMAIL_RECVITEM_SUCC_U>({{500, 3}})});
    ASSERT_TRUE(Press(panel, "Recv"));
    ASSERT_TRUE(Settle(P::ZGS_GET_MYMAIL_RECVITEM, 2));
    EXPECT_FALSE(Shown(panel->m_btnRecv));
    EXPECT_TRUE(Shown(panel->m_btnDel));
    ASSERT_TRUE(CloseItemrecv());

    // Delete goes through the mailbox and hides the panel at once.
    Script(P::ZGS_SET_MYMAIL_DEL,
           {testkit::Frame(P::ZGS_SET_MYMAIL_DEL_SUCC_U, [](proto::Writer& w) { w.I32(1); })});
    ASSERT_TRUE(Press(panel, "Del"));
    // Also checked before Settle: the panel hides on the press, while the row stays in the list
    // until the server confirms.
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    ASSERT_TRUE(Settle(P::ZGS_SET_MYMAIL_DEL));
    EXPECT_EQ(Order(v), (std::vector<int32_t>{2}));
}

// A count of 1 shows no badge, while 1000 shows one with a thousands separator. The unknown 777
// gets no icon, so its count of 5 is not shown either.
TEST_F(csMailcontentViewTest, CountBadgesAndIconsOfTheMailShown) {
    csMaillistView* v = Open({{Mail(1, 0, {500, 501, 777})}});
    csMailcontentView* panel = OpenMail(v, Mail(1, 0, {500, 501, 777}), {1, 1000, 5});
    eng::GameObject* icons = panel->m_tfItemparent.get();
    ASSERT_EQ(icons->childCount(), 2);  // 777 is unknown
    EXPECT_FALSE(icons->GetChild(0)->GetChild(0)->activeSelf());
    EXPECT_TRUE(icons->GetChild(1)->GetChild(0)->activeSelf());
    EXPECT_EQ(Label(icons->GetChild(1), "Countback/Count"), "1,000");
    ASSERT_TRUE(Press(icons->GetChild(1), ""));  // a tap opens the item's information
    EXPECT_EQ(navigator.itempopups, std::vector<int32_t>{501});
    // A second mail clears the first one's icons before its answer comes.
    Script(P::ZGS_GET_MYMAIL_CONTENT, {Fail(P::ZGS_GET_MYMAIL_CONTENT_FAIL_U)});
    v->OnClickedList(2);
    // Read before the answer is settled. The old icons must already be gone from the parent, or
    // the first mail's rewards would appear under the second; here the request is refused, so
    // nothing replaces them.
    EXPECT_EQ(icons->childCount(), 0);
    ASSERT_TRUE(Settle(P::ZGS_GET_MYMAIL_CONTENT, 2));
    EXPECT_EQ(Popups().size(), 1u);
}

}  // namespace
