// Sweeps: the run count and its bounds, the request and its batch applied to the user state and
// grouped by run, the refusals, and the result screen's reveal and totals.
#include "game/screens/mission/csSweepticketView.h"

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/screens/mission/csMissionTemplates.h"
#include "game/screens/mission/csSweepClear.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csRequestTask.h"
#include "testkit/Frames.h"
#include "testkit/ScreenTest.h"
#include "testkit/ZgsMissionBytes.h"

namespace {

using zgsmtest::Item;

// The counts are taken from the vectors before these are moved into the record, because a
// moved-from vector can no longer be asked for its size. Two items and one part give 2 and 1.
ZGS_COMPLETE_MISSION_U Rewards(std::vector<ZGS_MYITEM> items, std::vector<ZGS_MYPART> parts = {}) {
    ZGS_COMPLETE_MISSION_U rec;
    rec.m_iItemcount = static_cast<int32_t>(items.size());
    rec.m_arrItems = std::move(items);
    rec.m_iPartscount = static_cast<int32_t>(parts.size());
    rec.m_arrParts = std::move(parts);
    return rec;
}

// The record stays at its defaults: for the grouping, what matters is where the marker stands in
// the batch.
PacketEntry RunStart() {
    return testkit::Reply(ZGSProtocol::ZGS_MISSION_START_SUCC_U, ZGS_MISSION_START_SUCC_U{});
}

// The arguments are the balances left after the sweep, not amounts spent or won. A player with 5
// tickets who gets a reply with 2 ends with 2.
PacketEntry Swept(int32_t tickets, int32_t hearts, int64_t gold) {
    ZGS_SWEEP_MISSION_SUCC_U rec;
    rec.m_arrTicket[0] = Item(csSweepticketView::kTicket, tickets);
    rec.m_iHeartcount = hearts;
    rec.m_iHeartremaintime = 120;
    rec.m_lGold = gold;
    return testkit::Reply(ZGSProtocol::ZGS_SWEEP_MISSION_SUCC_U, rec);
}

class Sweep : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterMissionTemplates();
    }
    csSweepticketView* Open(int32_t tickets) {
        // With 0 tickets the user state gets no entry at all, instead of an entry with count 0.
        // The refusal test relies on this when it checks that the key is still absent.
        if (tickets > 0)
            um->m_hashMyitems[csSweepticketView::kTicket] = Item(csSweepticketView::kTicket, tickets);
        eng::GameObject* obj = csUIView::OpenOnCanvas(
            eng::Resources::Load<eng::ObjectTemplate>(csSweepticketView::kTemplatePath));
        obj->SetActive(true);
        auto* view = obj->GetComponent<csSweepticketView>();
        view->InitSweepticketView(1012);
        return view;
    }
    // Reads the label, so the tests compare the count as shown on the screen, as text.
    static std::string Count(const csSweepticketView* v) { return v->m_strCurcount->text(); }
};

TEST_F(Sweep, CountStaysWithinTheOwnedTickets) {
    csSweepticketView* view = Open(3);
    EXPECT_EQ(Count(view), "1");
    EXPECT_EQ(view->m_strTotalcount->text(), "/ 3");
    // From 1 with three tickets, the presses give 2 and 3, and the other three change nothing.
    for (int i = 0; i < 5; ++i) view->OnClickedPlus();
    EXPECT_EQ(Count(view), "3");
    // Down from 3 the presses give 2, 1 and 0, then stay there: the lower bound is 0, although the
    // screen opens at 1.
    for (int i = 0; i < 5; ++i) view->OnClickedMinus();
    EXPECT_EQ(Count(view), "0");
    struct Typed {
        const char* text;
        const char* count;
    };
    // Typed numbers are clamped to 0..3, and text that is no number counts as 0. The last entry
    // must leave the count at 0, since the sweep pressed after the loop depends on it.
    for (const Typed t :
         {Typed{"2", "2"}, Typed{"99", "3"}, Typed{"-4", "0"}, Typed{"x1", "0"}, Typed{"", "0"}}) {
        view->OnInputend(t.text);
        EXPECT_EQ(Count(view), t.count) << t.text;
    }
    view->OnClickedSweep();  // a count of 0 sends nothing
    stepper.Step(3);
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_SWEEP_MISSION).empty());
}

TEST_F(Sweep, RefusalShowsItsTextAndClosesWithTheStateUnchanged) {
    struct Case {
        int32_t code;
        const char* text;
    };
    // Codes 1 and 2 have their own texts, for too few tickets and too little fleet energy. Code 7
    // stands for a code without one and gets the general failure text.
    for (const Case c : {Case{1, "소탕권이 부족합니다."}, Case{2, "함대에너지가 부족합니다."},
                         Case{7, csRequestTask::kFailText}}) {
        SCOPED_TRACE(c.code);
        // Popups of the previous case have to go, because the check below expects exactly one
        // text.
        ClearPopups();
        um->m_lGold = 500;
        // A Ref turns false once its object is destroyed, which is how the wait below sees the
        // screen close.
        eng::Ref<csSweepticketView> view = Open(0);
        EXPECT_EQ(view->m_strMaxcount->text(), "0");
        EXPECT_EQ(Count(view.get()), "1");  // written after the slider clamped to 0
        Script(ZGSProtocol::ZGS_SWEEP_MISSION,
               {testkit::Reply(ZGSProtocol::ZGS_SWEEP_MISSION_FAIL_U, ZGS_SWEEP_MISSION_FAIL_U{c.code})});
        // The count is still 1 with no ticket owned, so the request does go out and the reply
        // decides.
        view->OnClickedSweep();
        ASSERT_TRUE(StepUntil([&] { return !view; }));
        EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(c.text)});
        EXPECT_EQ(um->m_lGold, 500);
        EXPECT_FALSE(um->m_hashMyitems.contains(csSweepticketView::kTicket));
    }
    const auto requests = Sent(ZGSProtocol::ZGS_SWEEP_MISSION);
    ASSERT_FALSE(requests.empty());
    const auto asked = testkit::Asked<ZGS_SWEEP_MISSION>(requests.back().m_arrPayload);
    ASSERT_TRUE(asked);
    const ZGS_SWEEP_MISSION& sent = *asked;
    EXPECT_EQ(sent.m_iMissionindex, 1012);
    EXPECT_EQ(sent.m_iRuncount, 1);
}

TEST_F(Sweep, ThreeRunsAreAppliedThenRevealedRunByRun) {
    um->m_hashMyitems[506999] = Item(506999, 4);
    um->m_lGold = 90000;
    eng::Ref<csSweepticketView> view = Open(5);
    // Two presses take the count from 1 to 3, matching the three run starts scripted below.
    view->OnClickedPlus();
    view->OnClickedPlus();
    // The success reply may come anywhere in the batch; a result before the first run belongs to none.
    Script(ZGSProtocol::ZGS_SWEEP_MISSION,
           {testkit::Reply(ZGSProtocol::ZGS_COMPLETE_MISSION_U, Rewards({Item(31, 1)})), RunStart(),
            testkit::Reply(ZGSProtocol::ZGS_COMPLETE_MISSION_U, Rewards({Item(506999, 1), Item(30, 2)})),
            Swept(2, 7, 1200), RunStart(),
            testkit::Reply(ZGSProtocol::ZGS_COMPLETE_MISSION_U, Rewards({Item(507000, 1), Item(30, 1)})),
            RunStart(),
            testkit::Reply(ZGSProtocol::ZGS_COMPLETE_MISSION_U,
                           Rewards({Item(508000, 1), Item(507999, 3)}, {zgsmtest::Part(77, 8001)}))});
    view->OnClickedSweep();
    view->OnClickedExit();  // ignored while the sweep runs
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_SWEEP_MISSION));
    // The screen is still there, so the exit pressed during the sweep had no effect.
    ASSERT_TRUE(view);
    // Every reward is in the state before the results show; gold packs are not stored as items.
    EXPECT_EQ(um->m_hashMyitems.at(506999).m_iCount, 5);
    // Run 1 brings 2 and run 2 brings 1.
    EXPECT_EQ(um->m_hashMyitems.at(30).m_iCount, 3);
    // Item 31 came before the first run start: it is in no run, yet the state still receives it.
    EXPECT_EQ(um->m_hashMyitems.at(31).m_iCount, 1);
    EXPECT_EQ(um->m_hashMyitems.at(508000).m_iCount, 1);
    // These two ids are absent while their neighbours 506999 and 508000 are stored, which tests
    // both edges of the gold pack range.
    EXPECT_FALSE(um->m_hashMyitems.contains(507000) || um->m_hashMyitems.contains(507999));
    EXPECT_EQ(um->m_hashMyitems.at(csSweepticketView::kTicket).m_iCount, 2);  // replaced, not added
    EXPECT_EQ(um->m_lGold, 1200);                                             // also when smaller
    EXPECT_EQ(um->m_iHeartcount, 7);
    EXPECT_EQ(um->m_arrMyparts.size(), 1u);

    csSweepClear* clear = view->m_SweepClear.get();
    ASSERT_TRUE(clear->gameObject()->activeSelf());
    eng::GameObject* rows = clear->m_tfItemsparent.get();
    stepper.Step();
    EXPECT_EQ(rows->childCount(), 1);  // one row at a time, 0.1 s a step
    clear->OnClickedSkip();
    ASSERT_TRUE(StepUntil([&] { return csItemrecvPopup::INSTANCE.get() != nullptr; }, 60));
    ASSERT_EQ(rows->childCount(), 3);
    EXPECT_EQ(Label(rows->GetChild(0), "Title"), "1 ");
    EXPECT_EQ(Label(rows->GetChild(2), "Title"), "3 ");
    // Run 1: item 506999 and item 30 with its count; run 3: two items and one part.
    const auto cells = [&](int row) {
        return rows->GetChild(row)->transform()->Find("Rewards/Scroll/Viewport/Content")->gameObject();
    };
    EXPECT_EQ(cells(0)->childCount(), 2);
    EXPECT_EQ(Label(cells(0)->GetChild(1), "Count/Text"), "2");
    // Item 507999 has a cell here although it was not stored as an item: the rows show what
    // arrived, not what the state kept.
    EXPECT_EQ(cells(2)->childCount(), 3);
    // The totals: items summed over the runs in order of first appearance, then the parts.
    auto* recv = csItemrecvPopup::INSTANCE->GetComponent<csItemrecvPopup>();
    // Five different items (506999, 30, 507000, 508000, 507999) and part 77 make 6. Item 30 came
    // in two runs but takes one cell, and item 31 is left out.
    EXPECT_EQ(recv->m_objItemlist->childCount(), 6);
    EXPECT_FALSE(clear->m_btnSkip->activeSelf());
    // Leaving the result screen closes the sweep screen along with it.
    clear->OnClickedExit();
    ASSERT_TRUE(StepUntil([&] { return !view; }, 10));
}

}  // namespace
