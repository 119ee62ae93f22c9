// The mental item screen: the cap with a bed's progress, auto-select to full, a use whose batch
// also takes the operator out of its bed, the failure texts, and the healing room it opens and
// returns to.
#include "game/screens/operator/csMentalplusView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/util/Clock.h"
#include "game/protocol/zgsHealing.h"
#include "game/protocol/zgsOperator.h"
#include "game/screens/operator/OperatorScreenTest.h"
#include "game/screens/operator/csOperatorInfo.h"
#include "game/ui/csMentalplusOpen.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "testkit/Frames.h"
#include "testkit/PreviewProbe.h"

namespace {

using optest::Operator;

using testkit::PreviewProbe;

// Full mental is 100, one point heals in 60 seconds. Mental items: 600001 gives 20, 600002 gives 50.
class csMentalplusViewTest : public optest::OperatorScreenTest {
protected:
    void SetUp() override {
        OperatorScreenTest::SetUp();
        for (const auto& [index, value] :
             std::vector<std::pair<int32_t, int32_t>>{{600001, 20}, {600002, 50}}) {
            auto row = std::make_shared<jsIteminfo>();
            row->INDEX = index;
            row->NAME = "Tea";
            row->ICON = "GameItem/tea";
            row->DATA1 = value;
            Store().m_hashIteminfo[index] = row;
        }
        eng::Clock::SetForTests(*eng::DateTime::FromParts(2026, 3, 1, 12, 0, 0));
        view = Make<csMentalplusView>(csMentalplusView::kTemplatePath, canvas);
        room = eng::GameObject::CreateUI("Healingroom", canvas);
        room->AddComponent<csUIView>()->m_bHideback = true;
        room->SetActive(false);
        view->m_Healingroom = room;
    }
    void TearDown() override {
        eng::Clock::Reset();
        OperatorScreenTest::TearDown();
    }
    ZGS_MYOPERATOR Record(int32_t mental) {
        ZGS_MYOPERATOR o = Operator(kOwned, 3, u"C", 5);
        o.m_iMental = mental;
        return o;
    }
    void Open(const ZGS_MYOPERATOR& record, eng::GameObject* hideback = nullptr) {
        um->m_hashMyoperators[kOwned] = record;
        csMentalplusOpen::Open(view->gameObject(), hideback, record, hideback);
        stepper.Step(2);  // the grid fills a frame later
    }
    csItem* Cell(int k) const { return view->m_tfItemlist->GetChild(0)->GetChild(k)->GetComponent<csItem>(); }
    void Lay(int64_t start) {
        const ZGS_MYHEALSLOT bed{0, kOwned, start, 1};
        um->m_hashMyhealtables = {{0, bed}};
        um->m_hashMyhealoperators = {{kOwned, bed}};
    }

    csMentalplusView* view = nullptr;
    eng::GameObject* room = nullptr;
};

TEST_F(csMentalplusViewTest, TapsStopAtFullCountingABedsProgress) {
    const struct {
        const char* name;
        int32_t mental;
        int64_t bedstart;  // 0: not in a bed
        int64_t chosen;
    } cases[] = {
        {"tired", 40, 0, 3},                                 // 40, 60, 80 take a tap; at 100 it stops
        {"full", 100, 0, 0},                                 //
        {"twenty minutes in a bed", 40, 20260301114000, 2},  // the gauge already shows 60
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        um->m_hashMyhealtables.clear();
        um->m_hashMyhealoperators.clear();
        if (c.bedstart != 0) Lay(c.bedstart);
        Own(600001, 10);
        Open(Record(c.mental));
        csItem* cell = Cell(0);
        ASSERT_EQ(cell->ITEMINDEX, 600001);
        for (int i = 0; i < 6; ++i) view->OnClickedItem(cell);
        EXPECT_EQ(view->m_hashSelecteditems.Count(600001), c.chosen);
        view->OnClickedAutocheck();  // nothing more to fill
        EXPECT_EQ(view->m_hashSelecteditems.Count(600001), c.chosen);
    }
}

TEST_F(csMentalplusViewTest, AutoSelectFillsToFullWithTheSmallestItemsFirst) {
    Own(600002, 3);
    Own(600001, 2);
    Open(Record(40));
    EXPECT_EQ(Cell(0)->ITEMINDEX, 600001);
    view->OnClickedAutocheck();  // 60 to fill: both 20s, then one 50 passes full by less than a unit
    EXPECT_EQ(view->m_hashSelecteditems.Count(600001), 2);
    EXPECT_EQ(view->m_hashSelecteditems.Count(600002), 1);
    EXPECT_FLOAT_EQ(view->m_sldNextexp->value(), 1.f);
    view->OnClickedMinusitem(Cell(1));
    view->OnClickedMinusitem(Cell(0));
    EXPECT_FLOAT_EQ(view->m_sldNextexp->value(), 0.6f);
}

TEST_F(csMentalplusViewTest, UseWhoseBatchAlsoEmptiesTheBed) {
    Lay(20260301115000);
    um->m_hashMyitems[12] = {12, 3};
    Own(600001, 3);
    Open(Record(40));
    view->OnClickedItem(Cell(0));
    view->OnClickedItem(Cell(0));
    ZGS_HEALING_OUT_OPERATOR_SUCC_U out;
    out.m_iOperator = kOwned;
    out.m_iHealingindex = 0;
    out.m_arrOperators[0] = Record(50);
    out.m_arrHeartitem[0] = {12, 6};
    ZGS_USE_OPERATOR_ITEM_SUCC_U use;
    use.m_arrOperators[0] = Record(90);
    use.m_iItemcount = 2;
    use.m_arrUseitems = {{600001, 1}, {600999, 4}};
    use.m_iNewquestcount = {0, 0, 3, 0};
    Script(ZGSProtocol::ZGS_USE_OPERATOR_ITEM,
           {testkit::Reply(ZGSProtocol::ZGS_HEALING_OUT_OPERATOR_SUCC_U, out),
            testkit::Reply(ZGSProtocol::ZGS_USE_OPERATOR_ITEM_SUCC_U, use)});
    ASSERT_TRUE(Press(view, "Content/Itemuse"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_USE_OPERATOR_ITEM));
    const auto asked =
        testkit::Asked<ZGS_USE_OPERATOR_ITEM>(Sent(ZGSProtocol::ZGS_USE_OPERATOR_ITEM)[0].m_arrPayload);
    ASSERT_TRUE(asked);
    const ZGS_USE_OPERATOR_ITEM& sent = *asked;
    EXPECT_EQ(sent.m_iOperator, kOwned);
    ASSERT_EQ(sent.m_iItemcount, 1);
    EXPECT_EQ(sent.m_arrUseitems[0].m_iCount, 2);

    EXPECT_TRUE(um->m_hashMyhealoperators.empty());
    EXPECT_EQ(um->m_hashMyhealtables.at(0).m_iOperatorindex, 0);
    EXPECT_EQ(um->m_hashMyitems.at(12).m_iCount, 6);
    EXPECT_EQ(um->m_hashMyitems.at(600001).m_iCount, 1);
    EXPECT_EQ(um->m_hashMyitems.count(600999), 0u);  // not held: ignored
    EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iMental, 90);
    EXPECT_EQ(um->m_iNewquestcount[2], 3);
    EXPECT_EQ(view->m_Myoperator.m_iMental, 90);
    EXPECT_TRUE(view->m_hashSelecteditems.Entries().empty());
    EXPECT_GE(hub->Count("RefreshQuest"), 1);
}

TEST_F(csMentalplusViewTest, UseTexts) {
    Own(600001, 3);
    Open(Record(40));
    ASSERT_TRUE(Press(view, "Content/Itemuse"));
    EXPECT_EQ(Popups(), std::vector<std::string>{csMentalplusView::kNoneText});
    ClearPopups();
    view->OnClickedItem(Cell(0));
    Script(ZGSProtocol::ZGS_USE_OPERATOR_ITEM,
           {testkit::Reply(ZGSProtocol::ZGS_USE_OPERATOR_ITEM_FAIL_U, ZGS_USE_OPERATOR_ITEM_FAIL_U{1})});
    ASSERT_TRUE(Press(view, "Content/Itemuse"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_USE_OPERATOR_ITEM));
    EXPECT_EQ(Popups(), std::vector<std::string>{csRequestTask::kFailText});
    EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iMental, 40);
}

// A list made after the lobby made this screen (the operator grid the detail screen came from)
// stays shown while this screen is open: this screen is drawn above it, so that its cells take the taps.
TEST_F(csMentalplusViewTest, OpensAboveAScreenMadeAfterIt) {
    eng::GameObject* list = eng::GameObject::CreateUI("Operatorlist", canvas);
    eng::GameObject* detail = eng::GameObject::CreateUI("Detail", canvas);
    Open(Record(40), detail);
    EXPECT_TRUE(list->activeSelf());
    EXPECT_GT(view->gameObject()->GetSiblingIndex(), list->GetSiblingIndex());
}

TEST_F(csMentalplusViewTest, OpensTheHealingRoomAboveItselfAndComesBack) {
    eng::GameObject* detail = eng::GameObject::CreateUI("Detail", canvas);
    Open(Record(40), detail);
    EXPECT_EQ(view->m_objOpener.get(), detail);
    EXPECT_FALSE(detail->activeSelf());
    room->SetAsFirstSibling();
    ASSERT_TRUE(Press(view, "Content/Healingroom"));
    EXPECT_TRUE(room->activeSelf());
    EXPECT_GT(room->GetSiblingIndex(), view->gameObject()->GetSiblingIndex());  // drawn above
    EXPECT_EQ(room->GetComponent<csUIView>()->m_objHideBack.get(), view->gameObject());
    EXPECT_FALSE(view->gameObject()->activeSelf());
    room->GetComponent<csUIView>()->OnClickedExit();
    EXPECT_TRUE(view->gameObject()->activeSelf());

    // Opened from the room, the button goes back to it.
    room->GetComponent<csUIView>()->m_objHideBack = nullptr;
    view->OnClickedExit();
    room->SetActive(true);
    Open(Record(40), room);
    EXPECT_GT(view->gameObject()->GetSiblingIndex(), room->GetSiblingIndex());
    EXPECT_FALSE(room->activeSelf());
    ASSERT_TRUE(Press(view, "Content/Healingroom"));
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_TRUE(room->activeSelf());
}

// One use carries at most 100 kinds: a 101st can still be chosen, and the use then says so and
// sends nothing.
TEST_F(csMentalplusViewTest, MoreThanAHundredKindsAreRefusedAtUse) {
    for (int32_t k = 0; k < 101; ++k) {
        auto row = std::make_shared<jsIteminfo>();
        row->INDEX = 600100 + k;
        row->ICON = "GameItem/tea";
        row->DATA1 = 0;  // points do not matter: the gauge never fills
        Store().m_hashIteminfo[row->INDEX] = row;
        Own(row->INDEX, 1);
    }
    Open(Record(0));
    ASSERT_TRUE(StepUntil([&] { return view->m_tfItemlist->childCount() >= 17; }));
    for (int r = 0; r < view->m_tfItemlist->childCount(); ++r)
        for (int c = 0; c < csMentalplusView::kCells; ++c)
            if (auto* cell = view->m_tfItemlist->GetChild(r)->GetChild(c)->GetComponent<csItem>();
                cell != nullptr && cell->ITEMINDEX != 0)
                view->OnClickedItem(cell);
    EXPECT_EQ(view->m_hashSelecteditems.Entries().size(), 101u);
    view->OnClickedItemuse();
    stepper.Step(3);
    EXPECT_EQ(Popups(), std::vector<std::string>{csMentalplusView::kTooManyText});
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_USE_OPERATOR_ITEM).empty());
}

// The opening pauses the team preview; the close starts again only a preview that pause stopped.
TEST_F(csMentalplusViewTest, ClosingRestartsOnlyThePreviewTheOpeningStopped) {
    auto* preview = eng::GameObject::Create("Preview")->AddComponent<PreviewProbe>();
    csPreview::INSTANCE = preview;  // the preview started last
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running);
        preview->running = running;
        preview->pauses = preview->restarts = 0;
        Open(Record(40));
        EXPECT_EQ(preview->pauses, 1);
        view->OnClickedExit();
        EXPECT_EQ(preview->restarts, running ? 1 : 0);
    }
}

}  // namespace
