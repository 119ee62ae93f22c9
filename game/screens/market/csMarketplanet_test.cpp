/*
 * Tests how the market screen builds its card strip, places its tabs, loads its list and applies
 * purchase replies. A test fills the row tables, then either hands states straight to
 * BuildMarketlist or scripts a server reply and waits for the request to settle. Results are
 * mostly read back through Strip, which names a card by section and items, so "PACKAGE:4+1" is one
 * small holder with item 4 before item 1. The purchase tests start from a ready-made strip
 * covering the four sections, and their replies come from two small helpers.
 */
#include "game/screens/market/csMarketplanet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/screens/market/MarketTest.h"
#include "game/ui/csIcon.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

using markettest::State;
using uitest::Row;
using Cards = std::vector<std::string>;

// Builds a successful purchase reply for one item. The crystal balance of 1234 is a marker: tests
// look for "1,234" on the label to see that the reply was applied.
ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U Bought(int32_t type, const ZGS_MYMARKETPLANETITEM& state) {
    ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U rec;
    rec.m_iMarketplanettype = type;
    rec.m_iUniqindex = state.m_iUniqindex;
    rec.m_arrBoughtitem = state;
    rec.m_iCrystal = 1234;
    return rec;
}

// Takes the reply by value and sets the three counts from its arrays, so a test can fill an array
// without keeping its count in step.
PacketEntry Entry(ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U rec) {
    rec.m_iEventitemcount = static_cast<int32_t>(rec.m_arrEventitems.size());
    rec.m_iOperatorcount = static_cast<int32_t>(rec.m_arrOperators.size());
    rec.m_iSpaceshipcount = static_cast<int32_t>(rec.m_arrSpaceships.size());
    return testkit::Reply(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U, rec);
}

class MarketplanetScreen : public markettest::MarketTest {
protected:
    void SetUp() override {
        MarketTest::SetUp();
        OpenMarket();
    }
};

// By ORDER and arrival the items run 2, 4, 1, 3, 7, 6, 5, 8. Items 4 and 1 share a holder, 7 ended
// yesterday, and 8 joins 5 because ENDDATE is only checked for big cards. Item 2 has reached its
// limit of 1 and moves to the end.
TEST_F(MarketplanetScreen, PackagesKeepArrivalOrderFillHoldersAndPutSoldoutLast) {
    Table(kMarketPackage, {
                              {1, Row({{"ORDER", "2"}, {"BANNER", "0"}})},
                              {2, Row({{"ORDER", "1"}, {"BANNER", "1"}, {"ACCOUNTLIMIT", "1"}})},  // sold out
                              {3, Row({{"ORDER", "2"}, {"BANNER", "1"}})},
                              {4, Row({{"ORDER", "2"}, {"BANNER", ""}})},
                              {5, Row({{"ORDER", "3"}, {"BANNER", "0"}})},
                              {6, Row({{"ORDER", "3"}, {"BANNER", "1"}, {"ENDDATE", "20260310"}})},  // today
                              {7, Row({{"ORDER", "3"}, {"BANNER", "1"}, {"ENDDATE", "20260309"}})},  // gone
                              {8, Row({{"ORDER", "4"}, {"BANNER", "0"}, {"ENDDATE", "20260101"}})},
                          });
    // Item 9 has no row; items 1 and 4 share ORDER 2 with 3 and keep the server's order.
    market->BuildMarketlist(
        {State(9), State(2, 1), State(4), State(1), State(3), State(7), State(6), State(5), State(8)}, {}, {},
        {});
    EXPECT_EQ(Strip(), (Cards{"PACKAGE:4+1", "PACKAGE:3", "PACKAGE:6", "PACKAGE:5+8", "PACKAGE:2"}));
    ASSERT_NE(BigCard("PACKAGE", 3), nullptr);
    // Item 2 was built first and keeps that mark although it now stands last; moving a card does
    // not pass the tag on to its new neighbour.
    EXPECT_FALSE(BigCard("PACKAGE", 3)->m_strTag->gameObject()->activeSelf());
    EXPECT_TRUE(BigCard("PACKAGE", 2)->m_strTag->gameObject()->activeSelf());  // first filled of the section
}

// Item 1 opens a holder, the big item 2 leaves it open, and item 3 fills it in its earlier place.
// Item 4 then needs a new holder. The states arrive in reverse to show that ORDER decides.
TEST_F(MarketplanetScreen, AHalfFilledHolderWaitsPastLargeCards) {
    Table(kMarketPackage, {{1, Row({{"ORDER", "1"}})},
                           {2, Row({{"ORDER", "2"}, {"BANNER", "1"}})},
                           {3, Row({{"ORDER", "3"}})},
                           {4, Row({{"ORDER", "4"}})}});
    market->BuildMarketlist({State(4), State(3), State(2), State(1)}, {}, {}, {});
    EXPECT_EQ(Strip(), (Cards{"PACKAGE:1+3", "PACKAGE:2", "PACKAGE:4"}));
}

// The last mission is 30, so the monthly that needs 31 is left out and the one that needs 30
// appears. In the money section 11 and 12 fill a holder, 13 opens the next, and 14 leaves it half
// empty because ITEMINDEX goes from 2 to 5. Items 15 and 16 share ITEMINDEX 6 and so a holder.
TEST_F(MarketplanetScreen, MonthlyWaitsForItsMissionAndMoneyGroupsByItem) {
    um->m_iMylastmission[0] = 30;
    Table(kMarketMonthly, {{1, Row({{"ORDER", "1"}, {"BANNER", "1"}, {"MISSIONAPPEAR", "31"}})},
                           {2, Row({{"ORDER", "2"}, {"BANNER", "1"}, {"MISSIONAPPEAR", "30"}})}});
    Table(kMarketMoney,
          {
              {11, Row({{"ORDER", "1"}, {"ITEMINDEX", "2"}})},
              {12, Row({{"ORDER", "2"}, {"ITEMINDEX", "16"}})},  // joins whatever holder has room
              {13, Row({{"ORDER", "3"}, {"ITEMINDEX", "2"}})},
              {14, Row({{"ORDER", "4"}, {"ITEMINDEX", "5"}})},  // another item: a new holder
              {15, Row({{"ORDER", "5"}, {"ITEMINDEX", "6"}})},
              {16, Row({{"ORDER", "6"}, {"ITEMINDEX", "6"}})},
          });
    market->BuildMarketlist({}, {State(1), State(2)},
                            {State(16), State(15), State(14), State(13), State(12), State(11)}, {});
    EXPECT_EQ(Strip(), (Cards{"MONTHLY:2", "MONEY:11+12", "MONEY:13", "MONEY:14", "MONEY:15+16"}));
}

// Skin 32 has not been bought, so its own limit cannot mark it. It is sold out only because skin
// 31 is, and names 32 in BUYDISAPPEAR.
TEST_F(MarketplanetScreen, ASoldSkinMarksTheSkinItReplaces) {
    Table(kMarketSkin, {{31, Row({{"ORDER", "1"}, {"ACCOUNTLIMIT", "1"}, {"BUYDISAPPEAR", "32"}})},
                        {32, Row({{"ORDER", "2"}, {"ACCOUNTLIMIT", "1"}})}});
    market->BuildMarketlist({}, {}, {}, {State(31, 1), State(32, 0)});
    ASSERT_NE(BigCard("SKIN", 32), nullptr);
    EXPECT_TRUE(BigCard("SKIN", 32)->IsSoldout());
    // The count still reads 0 of 1: the mark does not pretend that skin 32 was purchased.
    EXPECT_EQ(Label(BigCard("SKIN", 32), "Onetime/Text"), "ACCOUNT 0/1");
}

// Five big cards in each section make 2000 per section and 8000 in all, which leaves a span of
// 6757.81 after the subtraction. The expected starts are 2000 + 15, 4000 + 45 and 6000 + 75 over
// that span.
TEST_F(MarketplanetScreen, TabPositionsFollowTheSectionWidths) {
    std::vector<ZGS_MYMARKETPLANETITEM> lists[4];
    for (int32_t type = 0; type < 4; ++type) {
        std::vector<std::pair<int32_t, csRow>> rows;
        for (int32_t i = 1; i <= 5; ++i) {
            // Multiplying the type by 10 keeps the indexes distinct across sections: 1 to 5, 11 to
            // 15, 21 to 25 and 31 to 35.
            rows.emplace_back(type * 10 + i, Row({{"ORDER", std::to_string(i)}, {"BANNER", "1"}}));
            lists[type].push_back(State(type * 10 + i));
        }
        Table(type, rows);
    }
    market->BuildMarketlist(lists[0], lists[1], lists[2], lists[3]);
    EXPECT_FLOAT_EQ(market->m_fTabpositions[0], 0.f);
    EXPECT_FLOAT_EQ(market->m_fTabpositions[1], 2015.f / 6757.81f);
    EXPECT_FLOAT_EQ(market->m_fTabpositions[2], 4045.f / 6757.81f);
    EXPECT_FLOAT_EQ(market->m_fTabpositions[3], 6075.f / 6757.81f);

    market->OnClickedMoney();
    EXPECT_FLOAT_EQ(market->Scroll()->normalizedPosition().x, 4045.f / 6757.81f);
    EXPECT_EQ(market->MarkedTab(), 2);
    // The starts are about 0.298, 0.599 and 0.899, so 0.2 still lies in the first section and 0.95
    // in the last.
    market->OnItemvalueChanged({0.2f, 0.f});
    EXPECT_EQ(market->MarkedTab(), 0);
    market->OnItemvalueChanged({0.95f, 0.f});
    EXPECT_EQ(market->MarkedTab(), 3);
}

// One card gives 400 - 1242.19 = -842.19, so the skin start is 75 / -842.19, about -0.09.
TEST_F(MarketplanetScreen, FewCardsGiveANegativeSpanAndSkinStopsAtTheEnd) {
    Table(kMarketSkin, {{31, Row({{"ORDER", "1"}})}});
    market->BuildMarketlist({}, {}, {}, {State(31)});
    EXPECT_LT(market->m_fTabpositions[3], 0.f);
    // Set by hand to a value past the end, to show that the click stops the scroll at 1 instead of
    // passing 1.4 on.
    market->m_fTabpositions[3] = 1.4f;
    market->OnClickedSkin();
    EXPECT_FLOAT_EQ(market->Scroll()->normalizedPosition().x, 1.f);
}

TEST_F(MarketplanetScreen, OpeningLoadsTheListAndAppliesThePosition) {
    um->m_lGold = 0;
    um->m_iCrystal = 12345;
    um->m_iNewquestcount = {1, 2, 3, 4};
    Table(kMarketPackage, {{1, Row({{"ORDER", "1"}, {"BANNER", "1"}})}});
    ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U list;
    list.m_iPackagecount = 1;
    list.m_arrPackage = {State(1)};
    list.m_arrNewquestcount = {0, 7, 0, 0};
    // Positions 1 and 4 both leave the scroll at 0 but mark different tabs, which is why the tab
    // is checked apart from x.
    struct Case {
        int32_t position;
        float x;
        int32_t tab;
    } cases[] = {{2, 1.f, 3},
                 {0, 1.f, 3},
                 {9, 1.f, 3},
                 // One card gives a negative SKIN start: just past it is still the strip's start.
                 {4, 0.f, 3},
                 {1, 0.f, 0}};
    for (const Case& c : cases) {
        Script(ZGSProtocol::ZGS_GET_MYMARKETPLANET_ITEMS,
               {testkit::Reply(ZGSProtocol::ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U, list)});
        // Requests add up over the cases, so each pass waits for one more than were sent before
        // it.
        const size_t before = Sent(ZGSProtocol::ZGS_GET_MYMARKETPLANET_ITEMS).size();
        market->InitMarketplanet(c.position);
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GET_MYMARKETPLANET_ITEMS, before + 1));
        stepper.Step(2);
        EXPECT_FLOAT_EQ(market->Scroll()->normalizedPosition().x, c.x) << c.position;
        EXPECT_EQ(market->MarkedTab(), c.tab) << c.position;
    }
    EXPECT_EQ(Label(market, "Gold"), "0");
    EXPECT_EQ(Label(market, "Crystal"), "12,345");
    // The reply carried 0, 7, 0, 0: its zeros leave the stored counts alone and only the 7
    // replaces a value.
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{1, 7, 3, 4}));
    EXPECT_EQ(Strip(), (Cards{"PACKAGE:1"}));
}

// The strip is built beforehand so that there is something to lose; after the failure the same
// card must still stand, with a single message shown.
TEST_F(MarketplanetScreen, AFailedListKeepsTheStrip) {
    Table(kMarketPackage, {{1, Row({{"ORDER", "1"}, {"BANNER", "1"}})}});
    market->BuildMarketlist({State(1)}, {}, {}, {});
    Script(ZGSProtocol::ZGS_GET_MYMARKETPLANET_ITEMS,
           {testkit::Reply(ZGSProtocol::ZGS_GET_MYMARKETPLANET_ITEMS_FAIL_U,
                           ZGS_GET_MYMARKETPLANET_ITEMS_FAIL_U{})});
    market->InitMarketplanet(0);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GET_MYMARKETPLANET_ITEMS));
    EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(csRequestTask::kFailText)});
    EXPECT_EQ(Strip(), (Cards{"PACKAGE:1"}));
}

// ---- after a purchase ----

class MarketplanetAfterbuy : public MarketplanetScreen {
protected:
    // Items 1, 3, 31 and 33 have an account limit of 1, so one purchase sells them out. Package 4
    // has a row but no card: it is held back as the follow-up offered after buying package 2.
    void SetUp() override {
        MarketplanetScreen::SetUp();
        Table(kMarketPackage, {{1, Row({{"ORDER", "1"}, {"BANNER", "1"}, {"ACCOUNTLIMIT", "1"}})},
                               {2, Row({{"ORDER", "2"}, {"BANNER", "1"}})},
                               {3, Row({{"ORDER", "3"}, {"BANNER", "0"}, {"ACCOUNTLIMIT", "1"}})},
                               {4, Row({{"ORDER", "4"}, {"BANNER", "1"}, {"DESC_ENG", "NEXT"}})}});
        Table(kMarketMonthly, {{94, Row({{"ORDER", "1"}, {"BANNER", "1"}})},
                               {126, Row({{"ORDER", "2"}, {"BANNER", "1"}})},
                               {200, Row({{"ORDER", "3"}, {"BANNER", "1"}})}});
        Table(kMarketMoney, {{50, Row({{"ORDER", "1"}, {"BANNER", "1"}})}});
        Table(kMarketSkin, {{31, Row({{"ORDER", "1"}, {"ACCOUNTLIMIT", "1"}, {"BUYDISAPPEAR", "32"}})},
                            {32, Row({{"ORDER", "2"}})},
                            {33, Row({{"ORDER", "3"}, {"ACCOUNTLIMIT", "1"}})}});
        market->BuildMarketlist({State(1), State(2), State(3)}, {State(94), State(126), State(200)},
                                {State(50)}, {State(31), State(32), State(33)});
    }
};

// The cases run in turn on one market, so each expected strip includes the changes made by the
// cases before it. Reordering them means working the strips out again.
TEST_F(MarketplanetAfterbuy, EachMarketTypeUpdatesItsCardsAndShowsItsNotice) {
    struct Case {
        int32_t type;
        int32_t index;
        int32_t nextindex;
        const char* notice;
        // Left empty where the strip is not compared.
        Cards strip;
    } cases[] = {
        // A package sold out moves behind the other packages.
        {kMarketPackage,
         1,
         0,
         "BOUGHT",
         {"PACKAGE:2", "PACKAGE:3", "PACKAGE:1", "MONTHLY:94", "MONTHLY:126", "MONTHLY:200", "MONEY:50",
          "SKIN:31", "SKIN:32", "SKIN:33"}},
        // With a follow-up the same card offers the next package in place.
        {kMarketPackage,
         2,
         4,
         "BOUGHT",
         {"PACKAGE:4", "PACKAGE:3", "PACKAGE:1", "MONTHLY:94", "MONTHLY:126", "MONTHLY:200", "MONEY:50",
          "SKIN:31", "SKIN:32", "SKIN:33"}},
        {kMarketMonthly, 126, 0, "M126", {}},
        {kMarketMonthly, 94, 0, "M94", {}},
        {kMarketMonthly, 200, 0, "MOTHER", {}},
        {kMarketMoney, 50, 0, "BOUGHT", {}},
        // A skin with BUYDISAPPEAR removes the card it replaces; sold out at the strip's end, it stays.
        {kMarketSkin,
         31,
         0,
         "BOUGHT",
         {"PACKAGE:4", "PACKAGE:3", "PACKAGE:1", "MONTHLY:94", "MONTHLY:126", "MONTHLY:200", "MONEY:50",
          "SKIN:31", "SKIN:33"}},
    };
    for (const Case& c : cases) {
        // Calls and monthly flags are cleared for each case, since leftovers from an earlier
        // monthly would satisfy or break the checks below.
        hub.calls.clear();
        um->m_bPremiummonthly = um->m_bStrikerPremiummonthly = false;
        ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U rec =
            Bought(c.type, State(c.index, 1, 20260310110000, 20260310000000));
        // Without a follow-up the next item keeps its default state, and the bought card stays for
        // the same item.
        if (c.nextindex > 0) rec.m_arrNextitem = State(c.nextindex);
        csPacketArg arg(Entry(rec));
        eng::GameObject* notice = market->ProcessBuyMymarketplanetItem(&arg);
        ASSERT_EQ(notice, market->m_Buypopup->gameObject()) << c.index;
        EXPECT_TRUE(notice->activeSelf());
        EXPECT_FALSE(market->m_Buypopup->m_bQuestion);
        EXPECT_EQ(Label(notice, "Content"), c.notice);
        if (!c.strip.empty()) {
            EXPECT_EQ(Strip(), c.strip) << c.index;
        }
        EXPECT_EQ(Label(market, "Crystal"), "1,234");
        // Monthlies 94 and 200 refresh the lobby and set one flag each; 126 does neither, and no
        // other market type refreshes it.
        EXPECT_EQ(hub.Called("RefreshMainlobby1"), c.type == kMarketMonthly && c.index != 126) << c.index;
        if (c.type == kMarketMonthly) {
            EXPECT_EQ(um->m_bStrikerPremiummonthly, c.index == 94);
            EXPECT_EQ(um->m_bPremiummonthly, c.index == 200);
        }
        // Hidden again so that the next case proves the notice is reopened.
        notice->SetActive(false);
    }
    // Buying skin 31 removed card 32, yet 31 itself keeps its card and is only marked.
    EXPECT_TRUE(BigCard("SKIN", 31)->IsSoldout());
    EXPECT_TRUE(BigCard("MONEY", 50) != nullptr);
}

// Two things are checked: the reward popup naming the event, and the mail count.
TEST_F(MarketplanetAfterbuy, RewardsFollowTheNoticeAndCountAsMail) {
    um->m_iNewmailcount = 1;
    um->m_strEventname = "SPRING";
    ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U rec = Bought(kMarketMoney, State(50, 1));
    rec.m_iNewmailcount = 2;
    rec.m_arrEventitems = {{500001, 3}, {500002, 1}};
    csPacketArg arg(Entry(rec));
    ASSERT_NE(market->ProcessBuyMymarketplanetItem(&arg), nullptr);
    // 1 stored + 2 from the reply + 2 event entries = 5. Entries count, not their amounts; adding
    // 3 and 1 instead would give 7.
    EXPECT_EQ(um->m_iNewmailcount, 5);
    ASSERT_TRUE(csItemrecvPopup::INSTANCE);
    auto* popup = csItemrecvPopup::INSTANCE->GetComponent<csItemrecvPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_strContent->text(), "EVENT SPRING");
}

TEST_F(MarketplanetAfterbuy, RefusalsShowTheirTextsAndChangeNothing) {
    // Differs from the 1234 of a successful reply, so a balance changed by mistake would show.
    um->m_iCrystal = 77;
    const char* texts[] = {"품절되었습니다.", "이미 보유한 아이템입니다.", "크리스탈이 부족합니다.",
                           csRequestTask::kFailText};
    // Result codes start at 1 and the array at 0, hence code - 1. Code 4 gets the general failure
    // text.
    for (int32_t code = 1; code <= 4; ++code) {
        ClearPopups();
        ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U fail;
        fail.m_iResult = code;
        csPacketArg arg(testkit::Reply(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U, fail));
        EXPECT_EQ(market->ProcessBuyMymarketplanetItem(&arg), nullptr);
        EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(texts[code - 1])});
    }
    EXPECT_EQ(um->m_iCrystal, 77);
    // A reply that does not decode changes nothing either.
    csPacketArg cut(PacketEntry{proto::Op(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U), {1, 2, 3}});
    // Three bytes are too few for the reply, so the handler returns null, just as it does for a
    // refusal.
    EXPECT_EQ(market->ProcessBuyMymarketplanetItem(&cut), nullptr);
    EXPECT_EQ(um->m_iCrystal, 77);
}

// Covers a recall that brings nothing back and one that brings two purchases, which must be
// applied one at a time.
TEST_F(MarketplanetAfterbuy, RecallRestoresOrSaysNothingWasFound) {
    market->RequestRecall();
    // An empty script supplies no purchase, so the recall ends with the kRecallNone message.
    Script(ZGSProtocol::ZGS_RECALL_MYMARKETPLANETITEM, {});
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_RECALL_MYMARKETPLANETITEM));
    EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(csMarketplanet::kRecallNone)});
    ClearPopups();

    Script(ZGSProtocol::ZGS_RECALL_MYMARKETPLANETITEM,
           {Entry(Bought(kMarketMoney, State(50, 1))), Entry(Bought(kMarketPackage, State(1, 1)))});
    market->RequestRecall();
    // The 2 counts requests sent, including the earlier recall, not the two replies.
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_RECALL_MYMARKETPLANETITEM, 2));
    // The first notice waits to be closed before the second purchase is applied.
    EXPECT_FALSE(BigCard("PACKAGE", 1)->IsSoldout());
    // Closing the first notice is what lets the second purchase through; it is applied in a later
    // step, so the test steps until the card changes.
    ASSERT_TRUE(Press(market->m_Buypopup.get(), "OK"));
    ASSERT_TRUE(StepUntil([&] { return BigCard("PACKAGE", 1)->IsSoldout(); }));
    // With purchases found, the kRecallNone message must not appear.
    EXPECT_TRUE(Popups().empty());
}

// The key stays down across both runs. The first closes only the popup while the market remains
// open; the second, with no popup left, closes the market.
TEST_F(MarketplanetAfterbuy, TheBackKeyWaitsForThePopup) {
    UseQuarterSteps();
    market->m_Buypopup->gameObject()->SetActive(true);
    eng::Input::SetKey(eng::KeyCode::Escape, true);
    stepper.RunFor(2.f);
    EXPECT_TRUE(market->gameObject()->activeSelf());
    EXPECT_FALSE(market->m_Buypopup->gameObject()->activeSelf());  // the popup's own back key closed it
    stepper.RunFor(2.f);
    // Key state is set through a static call and not through the market, so the test releases it
    // itself.
    eng::Input::SetKey(eng::KeyCode::Escape, false);
    EXPECT_FALSE(market->gameObject()->activeSelf());
}

}  // namespace
