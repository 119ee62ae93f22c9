// The growth popups over the detail screen: batch level-up, level reset, rank-up.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsOperator.h"
#include "game/screens/operator/OperatorScreenTest.h"
#include "game/screens/operator/csOperatorLeveldownpopup.h"
#include "game/screens/operator/csOperatorLeveluppopup.h"
#include "game/screens/operator/csOperatorRankupResult.h"
#include "game/screens/operator/csOperatorRankuppopup.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csMessageitempopup.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csRequestTask.h"
#include "testkit/Frames.h"

namespace {

using optest::Operator;

// Rank C (limit 10) is followed by S+ (90); the rank-up into S+ takes 101 x 5 and 1000 gold.
class csOperatorGrowthpopupTest : public optest::OperatorScreenTest {
protected:
    // The base fixture runs first, because the canvas, the store and the hub used below come from
    // it. The two rank rows replace whatever kind 3 had, so the tests that build records of kind 3
    // see a ladder of exactly C followed by S+.
    void SetUp() override {
        OperatorScreenTest::SetUp();
        canvas->rectTransform()->SetSizeDelta({1280.f, 720.f});
        opener = eng::GameObject::CreateUI("Opener", canvas);
        jsOperatorrank splus;
        splus.RANKING = "S+";
        // The middle need slot is left empty on purpose: the fill has to skip it, so the rank-up
        // list shows two cells, 101 and gold (item 7), and not three.
        splus.NEEDITEM = jsNeedslots{jsNeeditem{101, 5}, std::nullopt, jsNeeditem{7, 1000}};
        jsOperatorrank c;
        c.RANKING = "C";
        // The ladder is written into the shared store row, so it must be in place before a popup
        // or the detail screen is filled from it.
        Store().m_hashOperators.at(3)->RANK = {c, splus};
    }
    // Puts the record into the owned map before filling the screen from that same entry, so the
    // detail screen and the replies that later change the map start from equal data. An earlier
    // record under kOwned is overwritten, which lets one test open the screen several times.
    csOperatorSetting* Open(std::u16string_view rank, int32_t level) {
        um->m_hashMyoperators[kOwned] = Operator(kOwned, 3, rank, level);
        eng::GameObject* obj = hub->ShowOperatorSetting(opener);
        auto* view = obj->GetComponent<csOperatorSetting>();
        view->InitOperatorSetting(um->m_hashMyoperators.at(kOwned), true, false, nullptr);
        return view;
    }
    // Gives null both when no child popup is open and when the open one is of another type, so an
    // ASSERT_NE on the result also proves which popup the detail screen chose.
    template <class T>
    T* Child(csOperatorSetting* view) {
        eng::GameObject* popup = view->m_objChildpopup.get();
        return popup != nullptr ? popup->GetComponent<T>() : nullptr;
    }
    // Owned amounts ("Count") and needs ("tagname") of the cells between the table's ends.
    static std::vector<std::string> Cells(const eng::GameObject* list) {
        // Each cell becomes one string, owned/need, followed by "!" for a red need and "v" for an
        // active check mark. Holding 4 of 101 with 5 needed reads "4/5!", and holding 50 reads
        // "50/5v".
        std::vector<std::string> out;
        for (int i = 0; i < list->childCount(); ++i) {
            const eng::GameObject* cell = list->GetChild(i);
            const eng::GameObject* tag = cell->FindChild("tagname");
            // The end pieces TABLELEFT and TABLERIGHT have no "tagname" child, so they drop out
            // here and only real cells are compared.
            if (tag == nullptr) continue;
            const auto* t = tag->GetComponent<eng::Text>();
            // Red is judged by the green channel alone being exactly 0.
            const bool red = t->color().g == 0.f;
            out.push_back(Label(cell, "itemicon/Count/Text") + "/" + t->text() + (red ? "!" : "") +
                          (cell->FindChild("itemicon/check")->activeSelf() ? "v" : ""));
        }
        return out;
    }
    // Carries the opcode of a real reply with only two payload bytes, so the client recognises the
    // message but can't decode its record. It stands for the case where a success arrives but
    // nothing of it can be applied.
    static PacketEntry Broken(ZGSProtocol op) { return PacketEntry{proto::Op(op), {1, 2}}; }
    eng::GameObject* opener = nullptr;
};

// ---- batch level-up ----

TEST_F(csOperatorGrowthpopupTest, LevelupPreviewFillsTheCellsAndConfirmsThroughTheDetailScreen) {
    um->m_lGold = 8000;  // levels 6, 7, 8
    // The scarcest resource decides the preview: gold would reach level 8, but four of 101 at two
    // per level pay for levels 6 and 7 only, so the right-hand level below is 7.
    Own(101, 4);         // two levels
    csOperatorSetting* view = Open(u"C", 5);
    view->OnClickedRankup();
    auto* popup = Child<csOperatorLeveluppopup>(view);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_strLeftLevellimit->text(), "5");
    EXPECT_EQ(popup->m_strRightLevellimit->text(), "7");
    // The needs are sums over both levels: 2,000 + 3,000 gold, 2 x 2 of 101 and 2 x 3 of 102.
    // Spending a material down to nothing, as with 4/4, still counts as enough.
    EXPECT_EQ(Cells(popup->m_tfItemlist.get()), (std::vector<std::string>{"8000/5000v", "4/4v", "50/6v"}));
    // The cells must go between the two end pieces. A cell simply appended to the list would land
    // behind TABLERIGHT and fail the check on the last child.
    EXPECT_EQ(popup->m_tfItemlist->GetChild(0)->name(), "TABLELEFT");
    EXPECT_EQ(popup->m_tfItemlist->GetChild(popup->m_tfItemlist->childCount() - 1)->name(), "TABLERIGHT");
    EXPECT_FALSE(popup->m_objAlimmsg->activeSelf());

    ASSERT_TRUE(Press(popup->gameObject(), "Content/Levelup"));
    // No reply is scripted in this test, so it judges only the request that went out and that the
    // detail screen has let go of the popup.
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_OPERATOR_LEVELUP));
    const auto sent = Sent(ZGSProtocol::ZGS_OPERATOR_LEVELUP);
    ASSERT_EQ(sent.size(), 1u);
    const auto rec = testkit::Asked<ZGS_OPERATOR_LEVELUP>(sent[0].m_arrPayload);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->m_iBatch, 1);
    EXPECT_EQ(view->m_objChildpopup.get(), nullptr);
}

// When not even one level can be paid, the list falls back to the price of the next level alone,
// so the player sees what is short. Starting from level 5, that is 2,000 gold, two of 101 and
// three of 102.
TEST_F(csOperatorGrowthpopupTest, LevelupWithNothingPayableShowsOneLevelsPriceAndIgnoresTheButton) {
    struct Case {
        const char* name;
        int64_t gold;
        bool materials;
        std::vector<std::string> cells;
    } cases[] = {
        {"a material not held", 1'000'000, false, {"1000000/2000v", "50/2v", "0/3!"}},
        {"short of gold", 1000, true, {"1000/2000!", "50/2v", "50/3v"}},  // level 6 costs 2,000
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        um->m_lGold = c.gold;
        // The entry is erased and not set to 0, so the test also covers an item with no record in
        // the owned map, which has to show as "0/3!". The second case puts 102 back, since both
        // cases share one user state.
        if (c.materials)
            Own(102, 50);
        else
            um->m_hashMyitems.erase(102);
        csOperatorSetting* view = Open(u"C", 5);
        view->OnClickedRankup();
        auto* popup = Child<csOperatorLeveluppopup>(view);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Cells(popup->m_tfItemlist.get()), c.cells);
        EXPECT_TRUE(popup->m_objAlimmsg->activeSelf());
        EXPECT_EQ(Label(popup->m_objAlimmsg.get(), "Text"),
                  "Not enough gold or materials for one more level");
        EXPECT_TRUE(popup->m_btnRankup->GetChild(0)->activeSelf());
        // The press does nothing: nothing is sent, no popup of its own, the popup stays.
        ASSERT_TRUE(Press(popup->gameObject(), "Content/Levelup"));
        // Several frames pass before the checks, so a request sent with a delay would be caught
        // too.
        stepper.Step(5);
        EXPECT_TRUE(Sent(ZGSProtocol::ZGS_OPERATOR_LEVELUP).empty());
        EXPECT_TRUE(NeeditemCounts().empty());
        EXPECT_EQ(view->m_objChildpopup.get(), popup->gameObject());
        eng::Destroy(view->gameObject());
        stepper.Step();
    }
}

// ---- level reset ----

TEST_F(csOperatorGrowthpopupTest, ResetShowsPriceAndRefundsAndAppliesTheReply) {
    // At level 2 only one level has been paid for, so the refund equals the price of level 2:
    // 1,000 gold, two of 101 and three of 102.
    csOperatorSetting* view = Open(u"C", 2);
    view->OnClickedDown();
    auto* popup = Child<csOperatorLeveldownpopup>(view);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_strNeedcrystal->text(), "100");
    EXPECT_EQ(popup->m_strRightLevellimit->text(), "1");
    // C is the first rank of the ladder, so no rank-up has been paid for and that refund list
    // stays empty.
    EXPECT_EQ(popup->m_tfRankupItemlist->childCount(), 0);
    EXPECT_EQ(popup->m_Levelrefund, (csOperatorGrowth::Refund{{7, 1000}, {101, 2}, {102, 3}}));
    EXPECT_EQ(popup->m_tfLevelupItemlist->childCount(), 3);

    // The reply carries two item lists, each with its own count, and new totals for gold and
    // crystals. Gold is listed as item 7 as well, which lets the test tell a total that replaces
    // the old value from an amount that is added to it.
    ZGS_REFUND_OPERATOR_SUCC_U rec;
    rec.m_iListcount = 2;
    rec.m_arrListitems = {{7, 1000}, {101, 2}};
    rec.m_iSecondcount = 2;
    rec.m_arrSeconditems = {{9, 5}, {103, 4}};
    rec.m_lMygold = 777;
    rec.m_iOperator = kOwned;
    rec.m_iCrystal = 33;
    Script(ZGSProtocol::ZGS_REFUND_OPERATOR, {testkit::Reply(ZGSProtocol::ZGS_REFUND_OPERATOR_SUCC_U, rec)});
    ASSERT_TRUE(Press(popup->gameObject(), "Content/Reset"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_REFUND_OPERATOR));
    // The gold becomes 777, the total in the reply; the 1,000 listed under item 7 is not added on
    // top.
    EXPECT_EQ(um->m_lGold, 777);
    EXPECT_EQ(um->m_iCrystal, 33);
    // Items in this reply are amounts to add: 50 held plus 2 gives 52, and 103, not held before,
    // starts at 4. The rank-up reply works the other way and carries new totals.
    EXPECT_EQ(um->m_hashMyitems.at(101).m_iCount, 52);
    EXPECT_EQ(um->m_hashMyitems.at(103).m_iCount, 4);
    EXPECT_EQ(um->m_hashMyitems.count(7), 0u);  // gold and item 9 are only shown
    EXPECT_EQ(um->m_hashMyitems.count(9), 0u);
    EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iLevel, 1);

    // The received-items popup is reached through its static instance, which is checked first
    // because it is empty when no such popup was opened.
    auto* received =
        csItemrecvPopup::INSTANCE ? csItemrecvPopup::INSTANCE->GetComponent<csItemrecvPopup>() : nullptr;
    ASSERT_NE(received, nullptr);
    // The detail screen is checked only after this popup has been closed and one frame has run. By
    // then the child popup must be gone and the screen must hold the reset record, with its rank
    // unchanged.
    received->OnClickedExit();
    stepper.Step(1);
    EXPECT_EQ(view->m_objChildpopup.get(), nullptr);
    EXPECT_EQ(view->m_lpOperator.m_iLevel, 1);
    EXPECT_EQ(view->m_lpOperator.m_strRank, u"C");
}

TEST_F(csOperatorGrowthpopupTest, ResetFailuresChangeNothing) {
    // Code 1 fails without a message, code 2 names the missing crystals, and another code such as
    // 5 gets the general failure text. A success that can't be decoded is treated like that last
    // group.
    struct Case {
        const char* name;
        PacketEntry reply;
        std::vector<std::string> popups;
    } cases[] = {
        {"code 1",
         testkit::Reply(ZGSProtocol::ZGS_REFUND_OPERATOR_FAIL_U, ZGS_REFUND_OPERATOR_FAIL_U{1}),
         {}},
        {"code 2",
         testkit::Reply(ZGSProtocol::ZGS_REFUND_OPERATOR_FAIL_U, ZGS_REFUND_OPERATOR_FAIL_U{2}),
         {csOperatorLeveldownpopup::kNocrystalText}},
        {"code 5",
         testkit::Reply(ZGSProtocol::ZGS_REFUND_OPERATOR_FAIL_U, ZGS_REFUND_OPERATOR_FAIL_U{5}),
         {csRequestTask::kFailText}},
        {"a success that does not decode",
         Broken(ZGSProtocol::ZGS_REFUND_OPERATOR_SUCC_U),
         {csRequestTask::kFailText}},
    };
    // One popup serves all four rounds, so this also proves that it stays open after a failure and
    // that its button can send again.
    csOperatorSetting* view = Open(u"C", 5);
    view->OnClickedDown();
    auto* popup = Child<csOperatorLeveldownpopup>(view);
    ASSERT_NE(popup, nullptr);
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPopups();
        Script(ZGSProtocol::ZGS_REFUND_OPERATOR, {c.reply});
        // The log of sent requests grows over the rounds, so Settle waits for one more than
        // before; a fixed count would already be met by the first round.
        const size_t before = Sent(ZGSProtocol::ZGS_REFUND_OPERATOR).size();
        ASSERT_TRUE(Press(popup->gameObject(), "Content/Reset"));
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_REFUND_OPERATOR, before + 1));
        EXPECT_EQ(Popups(), c.popups);
        EXPECT_EQ(um->m_lGold, 1'000'000);
        EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iLevel, 5);
        EXPECT_TRUE(popup->gameObject()->activeSelf());
    }
}

// ---- rank-up ----

TEST_F(csOperatorGrowthpopupTest, RankupFillLocksOnAShortMaterialOrALevelBelowTheLimit) {
    // The button is locked when a material is short or the level is below the limit, but the
    // shortage notice belongs to the first reason alone. The third case keeps them apart: level 9
    // with enough items is locked without that notice.
    struct Case {
        const char* name;
        int32_t level, owned;
        bool locked, shortnotice;
        std::vector<std::string> cells;
    } cases[] = {
        {"at the limit, enough", 10, 50, false, false, {"50/5v", "1000000/1000v"}},
        {"at the limit, one short", 10, 4, true, true, {"4/5!", "1000000/1000v"}},
        {"below the limit", 9, 50, true, false, {"50/5v", "1000000/1000v"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own(101, c.owned);
        auto* popup = Make<csOperatorRankuppopup>(csOperatorSetting::kRankuppopupPath, canvas);
        ASSERT_NE(popup, nullptr);
        const ZGS_MYOPERATOR record = Operator(kOwned, 3, u"C", c.level);
        popup->Init(record, nullptr);
        popup->Init(record, nullptr);  // a refill leaves one row per material
        // The whole list is compared, so a second Init that added its rows to the first ones would
        // give four cells here and fail.
        EXPECT_EQ(Cells(popup->m_tfItemlist.get()), c.cells);
        EXPECT_EQ(popup->m_tfItemlist->GetChild(popup->m_tfItemlist->childCount() - 1)->name(), "TABLERIGHT");
        EXPECT_EQ(popup->m_btnRankup->GetChild(1)->activeSelf(), c.locked);
        EXPECT_EQ(popup->m_objAlimmsg[0]->activeSelf(), c.shortnotice);
        EXPECT_EQ(Label(popup->m_objAlimmsg[0].get(), "Text"), "A material is short");
        // The two notices exclude each other: the second one shows whenever no material is short,
        // even while the level still locks the button.
        EXPECT_EQ(popup->m_objAlimmsg[1]->activeSelf(), !c.shortnotice);
        EXPECT_EQ(popup->m_strLeftLevellimit->text(), "10");
        EXPECT_EQ(popup->m_strRightLevellimit->text(), "90");
        // The preview on the right is the state just after the rank-up: one level above the old
        // limit, 10 + 1 = 11, under the next rank. It comes from the limit and not from the
        // record, so the case at level 9 expects 11 too.
        EXPECT_EQ(popup->m_RightOperatoricon->m_Myoperatordata.m_iLevel, 11);
        EXPECT_EQ(popup->m_RightOperatoricon->m_Myoperatordata.m_strRank, u"S+");
        ClearPopups();
        // Runs from the last child to the first, because DestroyImmediate takes the child out at
        // once and the indexes behind it move down.
        for (int i = canvas->childCount() - 1; i >= 0; --i)
            if (canvas->GetChild(i)->GetComponent<csMessageitempopup>())
                eng::DestroyImmediate(canvas->GetChild(i));
        const size_t before = Sent(ZGSProtocol::ZGS_OPERATOR_RANKUP).size();
        // Calls the handler directly and not through Press, so a locked popup has to refuse by
        // itself and can't rely on the button being blocked.
        popup->OnClickedRankup();
        if (c.locked) {
            stepper.Step(3);
            EXPECT_EQ(Sent(ZGSProtocol::ZGS_OPERATOR_RANKUP).size(), before);
            // The press sends nothing and names nothing: the notice and the red need say it;
            // below the limit the level text says why.
            EXPECT_TRUE(NeeditemCounts().empty());
        } else {
            EXPECT_TRUE(Settle(ZGSProtocol::ZGS_OPERATOR_RANKUP, before + 1));
        }
        // Only the level lock explains itself with a message, which names the rank and the limit
        // still to be reached, C and 10.
        if (c.level < 10) {
            EXPECT_EQ(Popups(), std::vector<std::string>{"C랭크의 최대 레벨인 10까지 레벨업이 필요합니다."});
        }
        eng::DestroyImmediate(popup->gameObject());
    }
}

TEST_F(csOperatorGrowthpopupTest, RankupSuccessRedrawsTheDetailScreenAndShowsTheResult) {
    csOperatorSetting* view = Open(u"C", 10);
    // With this child of the button switched on and the operator at its limit, the same handler
    // that opens the level-up popup in the tests above opens the rank-up popup.
    view->m_btnRankup->GetChild(3)->SetActive(true);
    view->OnClickedRankup();
    auto* popup = Child<csOperatorRankuppopup>(view);
    ASSERT_NE(popup, nullptr);

    ZGS_OPERATOR_RANKUP_SUCC_U rec;
    rec.m_iOperator = kOwned;
    rec.m_arrOperators[0] = Operator(kOwned, 3, u"S+", 11);
    rec.m_lGold = 999'000;
    rec.m_iItemcount = 1;
    // Here the item entry is the new total: 50 held minus the 5 spent is 45. Were it added like a
    // refund, the check below would find 95.
    rec.m_arrItems = {{101, 45}};
    Script(ZGSProtocol::ZGS_OPERATOR_RANKUP, {testkit::Reply(ZGSProtocol::ZGS_OPERATOR_RANKUP_SUCC_U, rec)});
    ASSERT_TRUE(Press(popup->gameObject(), "Content/Rankup"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_OPERATOR_RANKUP));
    const auto req =
        testkit::Asked<ZGS_OPERATOR_RANKUP>(Sent(ZGSProtocol::ZGS_OPERATOR_RANKUP)[0].m_arrPayload);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->m_iOperator, kOwned);
    EXPECT_EQ(um->m_lGold, 999'000);
    EXPECT_EQ(um->m_hashMyitems.at(101).m_iCount, 45);
    EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_strRank, u"S+");
    // The success has to reach both copies of the record, the one in the owned map and the one the
    // open detail screen keeps.
    EXPECT_EQ(view->m_lpOperator.m_strRank, u"S+");
    EXPECT_EQ(hub->Count("RefreshMygold"), 1);
    stepper.Step(1);
    EXPECT_EQ(view->m_objChildpopup.get(), nullptr);
    bool result = false;
    // The result is searched for among the canvas children, since the detail screen's child popup
    // slot is already empty at this point.
    for (int i = 0; i < canvas->childCount(); ++i)
        result = result || canvas->GetChild(i)->GetComponent<csOperatorRankupResult>() != nullptr;
    EXPECT_TRUE(result);
}

TEST_F(csOperatorGrowthpopupTest, RankupFailuresShowTheirTextAndApplyNothing) {
    Own(101, 4);  // 101 short, gold enough
    // Codes 0 and 1 and an undecodable success give the general failure text. Code 2 and a
    // negative code open the popup that names the missing item instead, and no text.
    struct Case {
        const char* name;
        PacketEntry reply;
        bool needpopup;
        std::vector<std::string> popups;
    } cases[] = {
        {"code 0",
         testkit::Reply(ZGSProtocol::ZGS_OPERATOR_RANKUP_FAIL_U, ZGS_OPERATOR_RANKUP_FAIL_U{0}),
         false,
         {csRequestTask::kFailText}},
        {"code 1",
         testkit::Reply(ZGSProtocol::ZGS_OPERATOR_RANKUP_FAIL_U, ZGS_OPERATOR_RANKUP_FAIL_U{1}),
         false,
         {csRequestTask::kFailText}},
        {"code 2",
         testkit::Reply(ZGSProtocol::ZGS_OPERATOR_RANKUP_FAIL_U, ZGS_OPERATOR_RANKUP_FAIL_U{2}),
         true,
         {}},
        {"a negative code",
         testkit::Reply(ZGSProtocol::ZGS_OPERATOR_RANKUP_FAIL_U, ZGS_OPERATOR_RANKUP_FAIL_U{-3}),
         true,
         {}},
        {"a success that does not decode",
         Broken(ZGSProtocol::ZGS_OPERATOR_RANKUP_SUCC_U),
         false,
         {csRequestTask::kFailText}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPopups();
        auto* popup = Make<csOperatorRankuppopup>(csOperatorSetting::kRankuppopupPath, canvas);
        Own(101, 50);  // enough when the popup fills, so that the button sends
        popup->Init(Operator(kOwned, 3, u"C", 10), nullptr);
        // The stock drops after the popup was filled, so the button is still unlocked while the
        // handling of the reply finds 101 short. Lowering it before Init would lock the button and
        // nothing would be sent.
        Own(101, 4);
        Script(ZGSProtocol::ZGS_OPERATOR_RANKUP, {c.reply});
        const size_t before = Sent(ZGSProtocol::ZGS_OPERATOR_RANKUP).size();
        ASSERT_TRUE(Press(popup->gameObject(), "Content/Rankup"));
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_OPERATOR_RANKUP, before + 1));
        EXPECT_EQ(Popups(), c.popups);
        // The popup states the full need of 5, not the one piece missing from the 4 held. Gold is
        // sufficient, so there is just one entry.
        EXPECT_EQ(NeeditemCounts(), c.needpopup ? std::vector<std::string>{"5"} : std::vector<std::string>{});
        EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_strRank, u"C");
        EXPECT_EQ(um->m_lGold, 1'000'000);
        // Removes the item popups of this round, last child first, so that the next case starts
        // its count from none.
        for (int i = canvas->childCount() - 1; i >= 0; --i)
            if (canvas->GetChild(i)->GetComponent<csMessageitempopup>())
                eng::DestroyImmediate(canvas->GetChild(i));
        eng::DestroyImmediate(popup->gameObject());
    }
}

}  // namespace
