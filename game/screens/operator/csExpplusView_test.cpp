// The exp item screen: the grid, taps under the cap, auto-select, the preview, use and the banner.
#include "game/screens/operator/csExpplusView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsOperator.h"
#include "game/screens/operator/OperatorScreenTest.h"
#include "game/screens/operator/csOperatorInfo.h"
#include "game/screens/operator/csOperatorLeveluppopup.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csLookCaptions.h"
#include "game/ui/csRequestTask.h"
#include "testkit/Frames.h"

namespace {

using optest::Operator;

// Level k begins at k x 100 exp (levels 1..100). Exp items: 400001 gives 50, 400002 gives 300.
class csExpplusViewTest : public optest::OperatorScreenTest {
protected:
    // The banner block is created without offers, so a test only has to assign OPERATORLEVELUP.
    // Registering optest::Marketcard lets the tests read back how the banner's card was filled.
    void SetUp() override {
        OperatorScreenTest::SetUp();
        for (const auto& [index, value] :
             std::vector<std::pair<int32_t, int32_t>>{{400001, 50}, {400002, 300}}) {
            auto row = std::make_shared<jsIteminfo>();
            row->INDEX = index;
            row->NAME = "Exp";
            row->ICON = "GameItem/exp";
            row->DATA1 = value;
            Store().m_hashIteminfo[index] = row;
        }
        Store().m_Services->MARKETPLANETITEMBANNER.emplace();
        optest::Marketcard::Register();
    }
    // Level and exp are set separately, so a caller has to pass a pair that agrees with the k x
    // 100 table, such as level 5 with 530.
    static ZGS_MYOPERATOR Record(std::u16string_view rank, int32_t level, int64_t exp) {
        ZGS_MYOPERATOR o = Operator(kOwned, 3, rank, level);
        o.m_lExp = exp;
        return o;
    }
    // The record goes into the user state before the screen opens, because LevelHeld and ShowUsed
    // read it there and not from the screen. Kept hands back the same screen on a later call, so
    // tests that open it in a loop also cover reopening.
    csExpplusView* Open(const ZGS_MYOPERATOR& record) {
        um->m_hashMyoperators[kOwned] = record;
        csExpplusView* view = csExpplusView::Kept();
        EXPECT_NE(view, nullptr);
        view->gameObject()->SetActive(true);
        view->InitExpplusView(record, nullptr, false);
        stepper.Step(2);  // the grid fills a frame later
        return view;
    }
    // Goes by child index, so the row must already have been built; Open steps far enough for the
    // first ones.
    static csItem* Cell(csExpplusView* view, int row, int cell) {
        return view->m_tfItemlist->GetChild(row)->GetChild(cell)->GetComponent<csItem>();
    }
    static std::string Count(csItem* cell) { return Label(cell->gameObject(), "Item/Count/Text"); }
};

TEST_F(csExpplusViewTest, TapsStopAtTheCapOfTheRankAndMinusStillWorks) {
    struct Case {
        const char* name;
        std::u16string_view rank;
        int32_t level;
        int64_t exp;
        int taps;
        int32_t chosen;
    } cases[] = {
        // Cap of C: exp[11] = 1100. From 500, two taps reach it (the second carries T to 1100).
        {"rank C", u"C", 5, 500, 4, 2},
        // One tap may pass the cap: from 900 the first tap reaches 1200, the second is refused.
        {"a tap past the cap", u"C", 9, 900, 3, 1},
        // SS stops at exp[MAXLEVEL] = 9900.
        {"rank SS at its limit", u"SS", 99, 9900, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Five are owned, more than the taps of the longest case, so a refusal comes from the cap
        // and not from the stock.
        Own(400002, 5);
        csExpplusView* view = Open(Record(c.rank, c.level, c.exp));
        csItem* cell = Cell(view, 0, 0);
        ASSERT_EQ(cell->ITEMINDEX, 400002);
        // The first case taps four times but only two count: 500 + 300 + 300 = 1100 is the cap,
        // and the last two taps change nothing.
        for (int i = 0; i < c.taps; ++i) view->OnClickedItem(cell);
        EXPECT_EQ(view->m_hashSelecteditems.count(400002) ? view->m_hashSelecteditems.at(400002) : 0,
                  c.chosen);
        if (c.chosen > 0) {
            EXPECT_EQ(Count(cell), std::to_string(c.chosen) + "/5");
            // Minus has to work at the cap and past it, otherwise a choice that went too far could
            // not be taken back.
            view->OnClickedMinusitem(cell);
            EXPECT_EQ(view->m_hashSelecteditems.count(400002) ? view->m_hashSelecteditems.at(400002) : 0,
                      c.chosen - 1);
        }
    }
}

TEST_F(csExpplusViewTest, AutoSelectTakesTheSmallestItemsUpToTheNextLevel) {
    Own(400002, 5);
    // The larger item is added first, so finding 400001 in the first cell shows the order by
    // value, not the order of adding.
    Own(400001, 10);
    csExpplusView* view = Open(Record(u"C", 5, 530));
    EXPECT_EQ(Cell(view, 0, 0)->ITEMINDEX, 400001);  // sorted by value
    view->OnClickedAutocheck();                      // 70 to level 6: two of 50
    EXPECT_EQ(view->m_hashSelecteditems, (std::unordered_map<int32_t, int32_t>{{400001, 2}}));
    EXPECT_EQ(Count(Cell(view, 0, 0)), "2/10");
    view->OnClickedAutocheck();  // 630: 70 more to level 7
    EXPECT_EQ(view->m_hashSelecteditems.at(400001), 4);
    // 530 plus four items of 50 is 730, which is level 7 with 30 of its 100 exp.
    EXPECT_EQ(view->RefreshNextexp(), 7);
    EXPECT_EQ(view->m_Operatorinfo->m_strExp->text(), "30 / 100");
    // Here the panel's figure is the experience, and says so.
    EXPECT_EQ(csLookCaptions::Find(*view->m_Operatorinfo->m_strExp->gameObject()), "Experience");
}

TEST_F(csExpplusViewTest, TheLastLevelOfTheTableShowsMaxAndAutoSelectAddsNothing) {
    // The rank's limit is raised to the table's last level. The need is then ExpAt(min(101, 100))
    // - 10000 = 0, so auto-select stops before its first cell.
    Store().m_hashOperatorlevelupinfo.at("SS")->MAXLEVEL = 100;
    Own(400001, 10);
    csExpplusView* view = Open(Record(u"SS", 100, 10'000));
    view->OnClickedAutocheck();
    EXPECT_TRUE(view->m_hashSelecteditems.empty());
    EXPECT_EQ(view->m_Operatorinfo->m_strExp->text(), "MAX");
    // There is no level above to preview, so the panel shows the step from 99 to 100 with a full
    // bar.
    EXPECT_EQ(view->m_Operatorinfo->m_strCurlevel->text(), "99");
    EXPECT_EQ(view->m_Operatorinfo->m_strNextlevel->text(), "100");
    EXPECT_FLOAT_EQ(view->m_sldNextexp->value(), 1.f);
}

TEST_F(csExpplusViewTest, UseSendsTheChoiceAndAppliesTheReply) {
    Own(400002, 5);
    // Starts at 1 in each place, so that the check below can tell which counts the reply changed.
    um->m_iNewquestcount = {1, 1, 1, 1};
    csExpplusView* view = Open(Record(u"C", 5, 500));
    // Nothing is chosen yet, so the press ends in the popup.
    view->OnClickedItemuse();
    EXPECT_EQ(Popups(), std::vector<std::string>{csExpplusView::kNoneText});
    // Closed before going on, so that it does not cover the use button pressed below.
    ASSERT_TRUE(DismissByTouch(NewestPopup()));
    view->OnClickedItem(Cell(view, 0, 0));

    ZGS_USE_OPERATOR_ITEM_SUCC_U rec;
    // The stored level is 5, so a record at level 8 has to set m_bLevelup.
    rec.m_arrOperators[0] = Record(u"C", 8, 800);
    rec.m_iItemcount = 2;
    // The reply lists the count left for each item, not the count used: 400002 goes from 5 to 4.
    // Item 499999 is not owned here, which checks that the reply cannot add an item.
    rec.m_arrUseitems = {{400002, 4}, {499999, 3}};
    rec.m_iNewquestcount = {0, 5, 0, 0};
    Script(ZGSProtocol::ZGS_USE_OPERATOR_ITEM,
           {testkit::Reply(ZGSProtocol::ZGS_USE_OPERATOR_ITEM_SUCC_U, rec)});
    ASSERT_TRUE(Press(view->gameObject(), "Content/Itemuse"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_USE_OPERATOR_ITEM));
    const auto asked =
        testkit::Asked<ZGS_USE_OPERATOR_ITEM>(Sent(ZGSProtocol::ZGS_USE_OPERATOR_ITEM)[0].m_arrPayload);
    ASSERT_TRUE(asked);
    const ZGS_USE_OPERATOR_ITEM& sent = *asked;
    // One kind was chosen, so the batch has one entry.
    EXPECT_EQ(sent.m_iItemcount, 1);
    EXPECT_EQ(um->m_hashMyitems.at(400002).m_iCount, 4);
    EXPECT_EQ(um->m_hashMyitems.count(499999), 0u);  // not held before: not added
    EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iLevel, 8);
    // The 5 replaces the old 1 instead of being added to it, and the zeros leave the other counts
    // as they were.
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{1, 5, 1, 1}));
    EXPECT_TRUE(view->m_bLevelup);
    EXPECT_TRUE(view->m_hashSelecteditems.empty());
    EXPECT_TRUE(view->m_Operatorinfo->m_objLevelup->activeSelf());
    // The mark stays for one second, so 1.2 seconds is enough to see it switched off again.
    stepper.RunFor(1.2f);
    EXPECT_FALSE(view->m_Operatorinfo->m_objLevelup->activeSelf());

    // A refusal and a reply that cannot be read show the generic text and change nothing.
    const PacketEntry answers[] = {
        testkit::Reply(ZGSProtocol::ZGS_USE_OPERATOR_ITEM_FAIL_U, ZGS_USE_OPERATOR_ITEM_FAIL_U{7}),
        PacketEntry{proto::Op(ZGSProtocol::ZGS_USE_OPERATOR_ITEM_SUCC_U), {1, 2}}};
    // Both answers start from the state the good reply left, with four items and level 8, and must
    // leave it so.
    for (const PacketEntry& answer : answers) {
        SCOPED_TRACE(answer.m_iOpcode);
        ClearPopups();
        view->OnClickedItem(Cell(view, 0, 0));
        Script(ZGSProtocol::ZGS_USE_OPERATOR_ITEM, {answer});
        // The requests so far are counted first, so Settle waits for this round's request and not
        // for an earlier one.
        const size_t sent = Sent(ZGSProtocol::ZGS_USE_OPERATOR_ITEM).size();
        ASSERT_TRUE(Press(view->gameObject(), "Content/Itemuse"));
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_USE_OPERATOR_ITEM, sent + 1));
        EXPECT_EQ(Popups(), std::vector<std::string>{csRequestTask::kFailText});
        EXPECT_EQ(um->m_hashMyitems.at(400002).m_iCount, 4);
        EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iLevel, 8);
    }
}

TEST_F(csExpplusViewTest, TheBannerIsOfferedOnlyWhenItemsCannotReachTheNextLevel) {
    // The offer must be in table 0, the type the screen asks with; otherwise the banner stays
    // hidden even after a good answer.
    auto market = std::make_optional<csIntTable<csRow>>();
    (*market)[77] = uitest::Row({{"INDEX", "77"}});
    Store().m_hashMarketplanetcsvs[0] = market;
    struct Case {
        const char* name;
        std::vector<int32_t> offers;
        int32_t owned;
        bool asked;
    } cases[] = {
        {"no offers: no banner", {}, 0, false},
        {"items enough", {77}, 1, false},
        {"items short", {77}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store().m_Services->MARKETPLANETITEMBANNER->OPERATORLEVELUP = c.offers;
        // The cases share one user state, so the item has to be erased where none should be held.
        // With 550 exp the need is 50, which a single item of 300 covers.
        if (c.owned > 0)
            Own(400002, c.owned);
        else
            um->m_hashMyitems.erase(400002);
        const size_t before = Sent(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM).size();
        // The reply is ready in each case, so a hidden banner is due to the missing request and
        // not to a missing answer.
        Script(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM,
               {testkit::Reply(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U,
                               ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U{0, 77, 0})});
        csExpplusView* view = Open(Record(u"C", 5, 550));
        if (c.asked) {
            ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM, before + 1));
        }
        // The extra frames give an unwanted request time to go out before the count is compared.
        stepper.Step(3);
        EXPECT_EQ(Sent(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM).size(), before + (c.asked ? 1 : 0));
        EXPECT_EQ(view->m_objMarketplentitem->activeSelf(), c.asked);
    }
}

TEST_F(csExpplusViewTest, TheBuyPopupsAnswerArrivesByName) {
    csExpplusView* view = Open(Record(u"C", 5, 550));
    // Delivers the reply to the screen's object as the buy popup would, so the lookup of the
    // handler by name is tested too.
    const auto answer = [&](const PacketEntry& reply) { AnswerPurchase(view->gameObject(), reply); };
    // Starts above zero, so that a count added twice or overwritten can be told from the right
    // sum, 1 + 2 = 3.
    um->m_iNewmailcount = 1;
    answer(testkit::Reply(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U,
                          ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U{3}));
    EXPECT_EQ(Popups(), std::vector<std::string>{"크리스탈이 부족합니다."});
    ClearPopups();
    // A purchase reply that does not decode changes nothing and says so.
    answer(PacketEntry{proto::Op(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U), {1, 2}});
    EXPECT_EQ(Popups(), std::vector<std::string>{csRequestTask::kFailText});
    // Neither the failed purchase nor the unreadable reply may touch the mail count or refresh the
    // mail display.
    EXPECT_EQ(um->m_iNewmailcount, 1);
    EXPECT_EQ(hub->Count("RefreshMail"), 0);
    ClearPopups();
    ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U ok;
    ok.m_iNewmailcount = 2;  // the package goes to the mailbox
    answer(testkit::Reply(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U, ok));
    EXPECT_EQ(um->m_iNewmailcount, 3) << "counted once, by the reply table";
    EXPECT_EQ(hub->Count("RefreshMail"), 1);
    EXPECT_EQ(hub->Count("HideMarketplanetBuypopup"), 0) << "the popup stays, as the notice";
}

// One use carries at most 100 kinds: a 101st can still be chosen, and the use then says so and
// sends nothing.
TEST_F(csExpplusViewTest, MoreThanAHundredKindsAreRefusedAtUse) {
    // One unit of each kind worth 1 exp, so the total of 101 stays far below the SS cap of 9900
    // and no tap is refused.
    for (int32_t k = 0; k < 101; ++k) {
        auto row = std::make_shared<jsIteminfo>();
        row->INDEX = 400100 + k;
        row->ICON = "GameItem/exp";
        row->DATA1 = 1;
        Store().m_hashIteminfo[row->INDEX] = row;
        Own(row->INDEX, 1);
    }
    csExpplusView* view = Open(Record(u"SS", 1, 0));
    // 101 kinds in rows of six need 17 rows, the last with one empty place, and the wait goes on
    // until they are there.
    ASSERT_TRUE(StepUntil([&] { return view->m_tfItemlist->childCount() >= 17; }));
    for (int r = 0; r < view->m_tfItemlist->childCount(); ++r)
        for (int c = 0; c < csExpplusView::kCells; ++c)
            if (csItem* cell = Cell(view, r, c); cell != nullptr && cell->ITEMINDEX != 0)
                view->OnClickedItem(cell);
    EXPECT_EQ(view->m_hashSelecteditems.size(), 101u);
    view->OnClickedItemuse();
    stepper.Step(3);
    EXPECT_EQ(Popups(), std::vector<std::string>{csExpplusView::kTooManyText});
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_USE_OPERATOR_ITEM).empty());
    ASSERT_TRUE(DismissByTouch(NewestPopup()));
    // Each kind was chosen once, so a single minus erases its entry and the size falls from 101 to
    // 100, the largest that is let through.
    view->OnClickedMinusitem(Cell(view, 0, 0));  // back to 100 kinds: the use goes out
    // No answer is scripted, since only the request sent is looked at.
    Script(ZGSProtocol::ZGS_USE_OPERATOR_ITEM, {});
    view->OnClickedItemuse();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_USE_OPERATOR_ITEM));
    const auto asked =
        testkit::Asked<ZGS_USE_OPERATOR_ITEM>(Sent(ZGSProtocol::ZGS_USE_OPERATOR_ITEM)[0].m_arrPayload);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->m_iItemcount, 100);
}

// The need for the next level is not cut to 32 bits: a level 2^32 + 70 exp away is not read as 70
// away, so auto-select takes every unit held and the banner is still offered.
TEST_F(csExpplusViewTest, ANeedPast32BitsIsNotCut) {
    // Levels from 6 up move by the same amount, so the thresholds stay in order and 530 exp is
    // still level 5.
    constexpr int64_t kFar = int64_t{1} << 32;
    for (auto& [level, exp] : Store().m_hashOperatorexpinfo)
        if (level >= 6) exp += kFar;
    auto market = std::make_optional<csIntTable<csRow>>();
    (*market)[77] = uitest::Row({{"INDEX", "77"}});
    Store().m_hashMarketplanetcsvs[0] = market;
    Store().m_Services->MARKETPLANETITEMBANNER->OPERATORLEVELUP = std::vector<int32_t>{77};
    Own(400001, 10);
    Script(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM,
           {testkit::Reply(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U,
                           ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U{0, 77, 0})});
    csExpplusView* view = Open(Record(u"C", 5, 530));  // exp[6] - exp = 2^32 + 70
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM));
    EXPECT_TRUE(view->m_objMarketplentitem->activeSelf());
    view->OnClickedAutocheck();
    // A need cut to 70 would have taken two items of 50; the full need takes all ten.
    EXPECT_EQ(view->m_hashSelecteditems.at(400001), 10);
}

// The offer the check confirmed fills the banner's card with its bought count, and the buy popup
// is asked with that same state.
TEST_F(csExpplusViewTest, TheBannerCardShowsTheCheckedOfferAndTheBuyPopupIsAskedWithIt) {
    auto market = std::make_optional<csIntTable<csRow>>();
    (*market)[77] = uitest::Row({{"INDEX", "77"}});
    Store().m_hashMarketplanetcsvs[0] = market;
    Store().m_Services->MARKETPLANETITEMBANNER->OPERATORLEVELUP = std::vector<int32_t>{77};
    // The values are the market type, the offer's id and the bought count. The count of 3 is not a
    // default, so it can be followed through to the card and the popup.
    Script(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM,
           {testkit::Reply(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U,
                           ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U{0, 77, 3})});
    csExpplusView* view = Open(Record(u"C", 5, 550));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM));
    ASSERT_TRUE(view->m_objMarketplentitem->activeSelf());
    auto* card = view->m_objMarketplentitem->GetChild(0)->GetComponent<optest::Marketcard>();
    ASSERT_NE(card, nullptr);
    // One fill shows that opening the screen asks once and does not fill the card again.
    EXPECT_EQ(card->fills, 1);
    EXPECT_EQ(card->state.m_iUniqindex, 77);
    EXPECT_EQ(card->state.m_iBuycount, 3);
    EXPECT_EQ(card->row, (*market)[77]);
    ASSERT_TRUE(Press(view->m_objMarketplentitem.get(), "Itembig/Button"));
    // The id is the checked offer's, and the two zeros are the last arguments
    // OnClickedMarketplanetitem passes.
    EXPECT_EQ(hub->Count("ShowMarketplanetBuypopup 77 0 0"), 1);
    EXPECT_EQ(hub->buystate.m_iBuycount, 3);
}

// The grid of single units: four inventory rows, every unit of every exp item held in a cell of its
// own, smallest item first, and a further row when the units pass four rows.
TEST_F(csExpplusViewTest, SetItemlistGivesEveryUnitItsOwnCell) {
    // The first case makes 3 units, fewer than the 24 places of four rows, and the second makes
    // 25, so a fifth row is needed for the last one.
    struct Case {
        const char* name;
        int32_t small, large;
        int rows;
    } cases[] = {{"a few units", 2, 1, 4}, {"past four rows", 24, 1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own(400001, c.small);
        Own(400002, c.large);
        csExpplusView* view = Open(Record(u"C", 5, 500));
        // Called after Open has filled the normal grid, so the test also shows that the old rows
        // are removed and not counted with the new.
        view->SetItemlist();
        stepper.Step(2);
        eng::GameObject* list = view->m_tfItemlist.get();
        ASSERT_EQ(list->childCount(), c.rows);
        std::vector<int32_t> shown;
        for (int r = 0; r < list->childCount(); ++r) {
            auto* row = list->GetChild(r)->GetComponent<csInventoryitems>();
            ASSERT_NE(row, nullptr);
            for (int k = 0; k < csExpplusView::kCells; ++k)
                if (eng::GameObject* cell = row->Cell(k))
                    if (int32_t item = cell->GetComponent<csItem>()->ITEMINDEX) shown.push_back(item);
        }
        std::vector<int32_t> expected(static_cast<size_t>(c.small), 400001);
        expected.insert(expected.end(), static_cast<size_t>(c.large), 400002);
        EXPECT_EQ(shown, expected);
        // The row must point back at the screen, since its cells send their taps to that object by
        // name.
        EXPECT_EQ(list->GetChild(0)->GetComponent<csInventoryitems>()->m_objTarget.get(), view->gameObject());
    }
}

// The batch level-up popup keeps to its own controls: no button of it leads to this screen.
TEST_F(csExpplusViewTest, TheLevelupPopupHasNoWayToTheScreen) {
    auto* popup = Make<csOperatorLeveluppopup>(csOperatorSetting::kLeveluppopupPath, canvas);
    popup->Init(Record(u"C", 5, 500), nullptr);
    EXPECT_EQ(popup->gameObject()->FindChild("Content/Expitems"), nullptr);
    // Making and filling the popup must not create the screen as a side effect. This also needs
    // KEPT to hold nothing from an earlier test.
    EXPECT_EQ(csExpplusView::KEPT.get(), nullptr);
}

}  // namespace
