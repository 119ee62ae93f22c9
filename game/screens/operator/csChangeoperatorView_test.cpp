/*
 * Tests the lead picker with scripted server replies: which icons are built and marked, what a tap
 * sends, and how each answer closes the picker. Tests open it through Open, press an icon found by
 * Icon, step the frames and then look at the user state, the lobby calls and the popups. The
 * invasion test delivers the reply by hand, since on that path the picker does not read it itself.
 */
#include "game/screens/operator/csChangeoperatorView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/protocol/zgsOperator.h"
#include "game/screens/operator/OperatorScreenTest.h"
#include "game/ui/csRequestTask.h"

namespace {

using optest::Operator;

// Adds a second operator, number 502 of kind 4, to the one numbered kOwned from the base fixture,
// and makes 502 the lead. Tapping 502 is thus the no-change case and tapping kOwned the real
// change.
class csChangeoperatorViewTest : public optest::OperatorScreenTest {
protected:
    void SetUp() override {
        OperatorScreenTest::SetUp();
        OwnOperator(Operator(502, 4, u"C", 1));
        um->m_iSenioroperatorindex = 502;
    }
    csChangeoperatorView* Open(int32_t leadkind) {
        auto* view = Make<csChangeoperatorView>(csChangeoperatorView::kTemplatePath, canvas);
        // Each call points obj at the newest picker; one opened earlier is no longer tracked.
        obj = view->gameObject();
        view->InitChangeoperatoricon(leadkind);
        return view;
    }
    // The marked icons' owned numbers.
    std::vector<int32_t> Marked(const csChangeoperatorView* view) const {
        std::vector<int32_t> out;
        const eng::GameObject* parent = view->m_tfIconparent.get();
        // Child 0 of an icon is its marker. The helper expects every child to have one, together
        // with the icon component, and checks neither.
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->GetChild(0)->activeSelf())
                out.push_back(parent->GetChild(i)->GetComponent<csChangeoperatoricon>()->m_iUniqindex);
        return out;
    }
    eng::GameObject* Icon(const csChangeoperatorView* view, int32_t uniq) const {
        const eng::GameObject* parent = view->m_tfIconparent.get();
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->GetComponent<csChangeoperatoricon>()->m_iUniqindex == uniq)
                return parent->GetChild(i);
        return nullptr;
    }
    // Counts all requests since the test began, so a loop has to compare with a count taken
    // beforehand.
    size_t Requests() const { return Sent(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR).size(); }
    // The reference turns false once the object is destroyed, which is how the tests see that the
    // picker closed.
    eng::Ref<eng::GameObject> obj;
};

TEST_F(csChangeoperatorViewTest, OneIconPerOwnedOperatorWithTheLeadsKindMarked) {
    csChangeoperatorView* view = Open(4);
    EXPECT_EQ(view->m_tfIconparent->childCount(), 2);
    // Open(4) passes a kind, while the marked list holds owned numbers: kind 4 leads to 502.
    EXPECT_EQ(Marked(view), std::vector<int32_t>{502});
    EXPECT_EQ(view->m_iSenioruniqindex, 502);
    // The lead not owned: the lobby passes kind 1, which marks an owned kind 1.
    OwnOperator(Operator(503, 1, u"C", 1));
    view = Open(1);
    EXPECT_EQ(Marked(view), std::vector<int32_t>{503});
    // With nothing owned the picker opens empty and does not fail.
    um->m_hashMyoperators.clear();
    view = Open(1);
    EXPECT_EQ(view->m_tfIconparent->childCount(), 0);
}

TEST_F(csChangeoperatorViewTest, TappingTheLeadClosesWithoutARequest) {
    csChangeoperatorView* view = Open(4);
    ASSERT_TRUE(Press(Icon(view, 502), ""));
    // Several frames pass before the count, so a request started by mistake would have time to
    // show up.
    stepper.Step(3);
    EXPECT_FALSE(obj);
    EXPECT_EQ(Requests(), 0u);
}

TEST_F(csChangeoperatorViewTest, EveryAnswerClosesThePicker) {
    // In each case, lead is the number expected in m_iSenioroperatorindex afterwards and popups
    // holds the texts expected on screen. The last case answers with another request's refusal,
    // which must close the picker silently.
    const struct {
        const char* name;
        std::vector<PacketEntry> replies;
        int32_t lead;
        std::vector<std::string> popups;
    } cases[] = {
        {"success",
         {testkit::Reply(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR_SUCC_U,
                         ZGS_SET_SENIOR_OPERATOR_SUCC_U{kOwned, 3})},
         kOwned,
         {}},
        {"refused",
         {testkit::Reply(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR_FAIL_U, ZGS_SET_SENIOR_OPERATOR_FAIL_U{1})},
         502,
         {csRequestTask::kFailText}},
        {"another reply",
         {testkit::Reply(ZGSProtocol::ZGS_OPERATOR_AWAKEN_FAIL_U, ZGS_OPERATOR_AWAKEN_FAIL_U{1})},
         502,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPopups();
        hub->calls.clear();
        // The cases share one fixture, so the lead and skin are put back each time; otherwise the
        // success case would leave kOwned as lead for the next. Skin 7 differs from the 3 in the
        // reply, so an overwrite would be noticed.
        um->m_iSenioroperatorindex = 502;
        um->m_hashMyoperators.at(kOwned).m_iSkin = 7;
        csChangeoperatorView* view = Open(4);
        // The replies have to be scripted before the press, which starts the request.
        Script(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR, c.replies);
        const size_t before = Requests();
        ASSERT_TRUE(Press(Icon(view, kOwned), ""));
        // Checked before the answer is awaited: the marker follows the tap, not the server.
        EXPECT_EQ(Marked(view), std::vector<int32_t>{kOwned});
        // Requests add up over the loop: in the second case before is 1, so this waits for the
        // second one.
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR, before + 1));
        stepper.Step();
        EXPECT_FALSE(obj);
        EXPECT_EQ(um->m_iSenioroperatorindex, c.lead);
        EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iSkin, 7);  // the reply's skin is not the picker's
        // The lobby icon is redrawn once on success and not at all when the lead stays 502.
        EXPECT_EQ(hub->Count("RefreshMyoperatoricon"), c.lead == kOwned ? 1 : 0);
        EXPECT_EQ(Popups(), c.popups);
        ZGS_SET_SENIOR_OPERATOR sent;
        // The last request on record belongs to this case. Its payload is decoded to check that a
        // tap asks with check flag 1 and skin 0.
        const auto r = Sent(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR).back();
        const auto sentAsked = testkit::Asked<ZGS_SET_SENIOR_OPERATOR>(r.m_arrPayload);
        ASSERT_TRUE(sentAsked);
        sent = *sentAsked;
        EXPECT_EQ(sent.m_iOperator, kOwned);
        EXPECT_EQ(sent.m_iCheck, 1);
        EXPECT_EQ(sent.m_iSkinindex, 0);
    }
    // No reply at all: the lead stays, the picker closes.
    csChangeoperatorView* view = Open(4);
    std::vector<PacketEntry> none;
    // Called directly with an empty batch, as no request is pending; the lead is still 502 from
    // the last case.
    view->ProcessSetsenior(none);
    stepper.Step();
    EXPECT_FALSE(obj);
    EXPECT_EQ(um->m_iSenioroperatorindex, 502);
}

TEST_F(csChangeoperatorViewTest, DuringAnInvasionTheInvasionScreenDeliversTheReply) {
    // Sends CoSetSenior down the branch that sends the request and leaves the answer to the
    // invasion screen.
    hub->invasion = true;
    um->m_hashMyoperators.at(kOwned).m_iSkin = 7;
    csChangeoperatorView* view = Open(4);
    ASSERT_TRUE(Press(Icon(view, kOwned), ""));
    // No batch is received: wait for the server to read the request itself.
    ASSERT_TRUE(stepper.RunUntilReal([&] { return Requests() == 1 && Busy() == 0; }));
    EXPECT_TRUE(obj);  // waits for the invasion screen
    std::vector<PacketEntry> reply{testkit::Reply(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR_SUCC_U,
                                                  ZGS_SET_SENIOR_OPERATOR_SUCC_U{kOwned, 3})};
    // Stands in for the invasion screen's reader and passes exactly one reply. Unlike the awaited
    // path, this call applies the reply itself, so the new lead below shows that the reply table
    // was reached.
    view->ProcessSetsenior(reply);
    stepper.Step();
    EXPECT_FALSE(obj);
    EXPECT_EQ(um->m_iSenioroperatorindex, kOwned);
    EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iSkin, 7);
}

}  // namespace
