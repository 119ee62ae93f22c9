// The arena store: cards from the server's rows and the store table (limits, sold out, unknown
// rows), the question, the purchase applied as the server's totals, and the refusals.
#include "game/screens/arena/csArenastoreview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/data/jsContentrecords.h"
#include "game/screens/arena/csArenaTemplates.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "testkit/FakeServer.h"
#include "testkit/ScreenTest.h"
#include "testkit/ServerState.h"

namespace {

using Op = ZGSProtocol;

using uitest::Row;

// Opens the store against a scripted server, with a small store table in place of the real one.
// The tests script a reply before the action that requests it.
class ArenaStore : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterArenaTemplates();
        auto& rows = Store().m_hashArenastoreitemCsvs;
        // Row 1 has no limit and a price long enough to need grouping. Row 2 is limited to 3 at a
        // price of 0, and row 3 to 2 at 50. Number 99 is left out on purpose, so it can serve as
        // an unknown row.
        rows[1] = Row({{"ITEMINDEX", "30"}, {"TYPE", "0"}, {"PRICE", "1200"}, {"DESC_ENG", "Fuel"}});
        rows[2] = Row({{"ITEMINDEX", "31"},
                       {"TYPE", "1"},
                       {"BUYLIMITCOUNT", "3"},
                       {"PRICE", "0"},
                       {"DESC_ENG", "Box"}});
        rows[3] = Row({{"ITEMINDEX", "32"},
                       {"TYPE", "2"},
                       {"BUYLIMITCOUNT", "2"},
                       {"PRICE", "50"},
                       {"DESC_ENG", "Chip"}});
        Store().m_Popupcodes.AddText("csArenastoreitem1-1", "Daily");
        Store().m_Popupcodes.AddText("csArenastoreitem1-2", "Weekly");
        Store().m_Popupcodes.AddText("csQuestionArenaitempopup1-1", "Buy {0}{1} for {2} {3}?");
        auto coin = std::make_shared<jsIteminfo>();
        coin->NAME = "Arena coin";
        // The coin's name is looked up under 10, the same number the tests use for the player's
        // coin entry.
        Store().m_hashIteminfo[10] = coin;
    }
    csArenastoreview* Open(std::vector<PacketEntry> list) {
        // The reply has to be in place before InitArenastore, which sends the list request itself.
        Script(Op::ZGS_GET_PVPSTOREITEMS, std::move(list));
        eng::GameObject* obj = csUIView::OpenOnCanvas(
            eng::Resources::Load<eng::ObjectTemplate>(csArenastoreview::kTemplatePath));
        obj->SetActive(true);
        auto* view = obj->GetComponent<csArenastoreview>();
        view->InitArenastore();
        EXPECT_TRUE(Settle(Op::ZGS_GET_PVPSTOREITEMS));
        return view;
    }
    // The index counts cards as built, so skipped rows do not take a place.
    static csArenastoreitem* Card(csArenastoreview* view, int i) {
        return view->m_tfItemParent->GetChild(i)->GetComponent<csArenastoreitem>();
    }
    // Reads the parent of the description text, the object that InitArenastoreitem switches.
    static bool Badge(const csArenastoreitem* card) {
        return card->m_strDesc->transform()->parent()->gameObject()->activeSelf();
    }
    static PacketEntry List(std::vector<PvpStoreItemBlock> rows) {
        ZGS_GET_PVPSTOREITEMS_SUCC_U rec;
        // The count is read before the rows are moved away; afterwards the vector's size could no
        // longer be relied on.
        rec.COUNT = static_cast<int32_t>(rows.size());
        rec.STOREITEMS = std::move(rows);
        return testkit::Reply(Op::ZGS_GET_PVPSTOREITEMS_SUCC_U, rec);
    }
};

TEST_F(ArenaStore, CardsShowLimitsSoldOutAndSkipUnknownRows) {
    csArenastoreview* view = Open({List({{1, 0}, {2, 3}, {99, 0}, {3, 1}, {3, 1}})});
    EXPECT_EQ(view->m_strMyarenacoin->text(), "0");  // no coin entry
    // Five rows are sent: 99 is dropped and the repeated row 3 gets two cards, which leaves four.
    ASSERT_EQ(view->m_tfItemParent->childCount(), 4);
    const csArenastoreitem* free = Card(view, 0);
    EXPECT_EQ(free->m_strName->text(), "Fuel");
    EXPECT_EQ(free->m_strPrice->text(), "1,200");
    EXPECT_FALSE(Badge(free));
    EXPECT_FALSE(free->m_objSoldout->activeSelf());
    csArenastoreitem* soldout = Card(view, 1);
    EXPECT_EQ(soldout->m_strPrice->text(), "");  // a price of 0
    EXPECT_TRUE(Badge(soldout));
    // Three of three are bought, so none are left, and the same numbers set the sold-out mark.
    EXPECT_EQ(soldout->m_strDesc->text(), "Daily 0/3");
    EXPECT_TRUE(soldout->m_objSoldout->activeSelf());
    soldout->OnClickedItem();  // ignored
    EXPECT_FALSE(view->m_Questionpopup->gameObject()->activeSelf());
    // The card at index 2 is row 3, since 99 took no place; 1 bought of 2 leaves 1.
    EXPECT_EQ(Card(view, 2)->m_strDesc->text(), "Weekly 1/2");
}

TEST_F(ArenaStore, PurchaseAppliesTheServersTotalsToTheFirstMatchingCard) {
    um->m_hashMyitems[10] = {10, 900};
    // The player already holds 4, so the reply's 5 tells a total apart from an amount to add:
    // adding would give 9.
    um->m_hashMyitems[32] = {32, 4};
    csArenastoreview* view = Open({List({{3, 1}, {3, 1}})});
    Card(view, 0)->OnClickedItem();
    csQuestionArenaitempopup* question = view->m_Questionpopup.get();
    ASSERT_TRUE(question->gameObject()->activeSelf());
    EXPECT_EQ(question->m_strContent->text(), "Buy Chip for 50 Arena coin?");
    question->m_Arenastoreitem->OnClickedItem();  // the copy has no store: nothing
    ZGS_BUY_PVPSTOREITEM_SUCC_U ok;
    ok.STOREITEM[0] = {3, 2};
    ok.ITEM[0] = {32, 5};
    ok.ARENACOIN[0] = {10, 850};
    Script(Op::ZGS_BUY_PVPSTOREITEM, {testkit::Reply(Op::ZGS_BUY_PVPSTOREITEM_SUCC_U, ok)});
    question->OnClickedOK();
    // The question closes on the press, before the answer has been awaited.
    EXPECT_FALSE(question->gameObject()->activeSelf());
    ASSERT_TRUE(Settle(Op::ZGS_BUY_PVPSTOREITEM));
    const auto sent = testkit::Asked<ZGS_BUY_PVPSTOREITEM>(Sent(Op::ZGS_BUY_PVPSTOREITEM)[0].m_arrPayload);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->UNIQINDEX, 3);
    // The reply's count of 2 meets row 3's limit of 2, so the first card is sold out. Its twin
    // still stands at 1, which shows that the update stops at the first match.
    EXPECT_TRUE(Card(view, 0)->m_objSoldout->activeSelf());
    EXPECT_FALSE(Card(view, 1)->m_objSoldout->activeSelf());
    EXPECT_EQ(um->m_hashMyitems.at(32).m_iCount, 5);  // replaced, not added
    EXPECT_EQ(um->m_hashMyitems.at(10).m_iCount, 850);
    EXPECT_EQ(view->m_strMyarenacoin->text(), "850");
    EXPECT_NE(csItemrecvPopup::INSTANCE.get(), nullptr);
}

// A purchase whose answer is lost, in every way a reply is damaged on its way, is learnt before the
// next one: the player's state is read again (a login). One the server took (fewer coins) is not
// bought again, and the store shows the coins and counts the server holds; one it did not take is
// bought once by the next press.
TEST_F(ArenaStore, ALostAnswerIsLearntBeforeAnythingIsBoughtAgain) {
    ZGS_BUY_PVPSTOREITEM_SUCC_U ok;
    ok.STOREITEM[0] = {3, 2};
    ok.ITEM[0] = {32, 5};
    ok.ARENACOIN[0] = {10, 850};
    const std::vector<testkit::LostPurchase> cases = testkit::LostPurchases();
    // Running totals of requests across the cases: the server is shared by the whole loop, so the
    // expected numbers grow and do not restart.
    size_t buys = 0, logins = 0, lists = 0;
    for (const testkit::LostPurchase& c : cases) {
        SCOPED_TRACE(c.Name());
        // Puts the coins back to 900, because the case before ended at 850.
        um->m_hashMyitems[10] = {10, 900};
        csArenastoreview* view = Open({List({{3, 1}})});
        ++lists;
        // The server's answer is a good one, damaged on its way in the manner of this case, so the
        // client cannot tell whether it has paid.
        server.ScriptBatch(
            proto::Op(Op::ZGS_BUY_PVPSTOREITEM),
            testkit::DamagedBatch({testkit::Reply(Op::ZGS_BUY_PVPSTOREITEM_SUCC_U, ok)}, 0, c.how));
        Card(view, 0)->OnClickedItem();
        view->m_Questionpopup->OnClickedOK();
        ASSERT_TRUE(Settle(Op::ZGS_BUY_PVPSTOREITEM, ++buys));
        ASSERT_TRUE(Settle());
        ASSERT_FALSE(Popups().empty());
        // The player sees the same failure text in each case, whichever way the reply was damaged.
        EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(csRequestTask::kFailText));
        ClearPopups();

        ZGS_LOGIN_SUCC_U held = testkit::Holding(*um);
        // The login answer is what reveals the outcome. A taken purchase shows 850 coins and 5 of
        // item 32; otherwise the player's state goes back as it was, with 900.
        if (c.taken) held.m_arrItems = {{10, 850}, {32, 5}};
        // Set after the items may have been replaced, so that the count agrees with the list sent.
        held.m_iItemcount = static_cast<int32_t>(held.m_arrItems.size());
        Script(Op::ZGS_LOGIN, {testkit::Reply(Op::ZGS_LOGIN_SUCC_U, held)});
        Script(Op::ZGS_GET_PVPSTOREITEMS, {List({{3, c.taken ? 2 : 1}})});
        // A second purchase reply is scripted just for the case where one is expected.
        if (!c.taken) Script(Op::ZGS_BUY_PVPSTOREITEM, {testkit::Reply(Op::ZGS_BUY_PVPSTOREITEM_SUCC_U, ok)});
        Card(view, 0)->OnClickedItem();
        view->m_Questionpopup->OnClickedOK();
        ASSERT_TRUE(Settle(Op::ZGS_LOGIN, ++logins));
        // After a taken purchase the store reloads its list through the ClearToBuy callback; after
        // one not taken, the same press goes on to buy.
        if (c.taken)
            ASSERT_TRUE(Settle(Op::ZGS_GET_PVPSTOREITEMS, ++lists));
        else
            ASSERT_TRUE(Settle(Op::ZGS_BUY_PVPSTOREITEM, ++buys));
        ASSERT_TRUE(Settle());
        // The central check: a taken purchase leaves one request for its case, and one not taken
        // makes two.
        EXPECT_EQ(Sent(Op::ZGS_BUY_PVPSTOREITEM).size(), buys) << "bought again";
        // Both ways end alike, with 50 coins spent once and the card sold out.
        EXPECT_EQ(um->m_hashMyitems.at(10).m_iCount, 850);
        EXPECT_EQ(view->m_strMyarenacoin->text(), "850");
        EXPECT_TRUE(Card(view, 0)->m_objSoldout->activeSelf());
        EXPECT_TRUE(Popups().empty());
        // The view and the received popup are removed at once so the next case starts without
        // them. The popup is missing when the purchase was found to be taken, as ShowBought did
        // not run.
        eng::DestroyImmediate(view->gameObject());
        if (eng::GameObject* recv = csItemrecvPopup::INSTANCE.get()) eng::DestroyImmediate(recv);
    }
}

TEST_F(ArenaStore, RefusalsKeepCardsAndCoins) {
    um->m_hashMyitems[10] = {10, 900};
    struct Case {
        int32_t code;
        const char* text;
    };
    csArenastoreview* view = Open({List({{1, 0}})});
    // Codes 1 and 2 have texts of their own; 5 stands for the codes that fall through to the
    // general one.
    for (const Case c : {Case{1, "구매 가능한 제한 수를 초과하였습니다.\n확인 후에 다시 시도해주세요."},
                         Case{2, "아레나코인이 부족합니다.\n확인 후에 다시 시도해주세요."},
                         Case{5, "시스템 오류입니다. 잠시 후 다시 시도해주세요."}}) {
        ClearPopups();
        Script(Op::ZGS_BUY_PVPSTOREITEM,
               {testkit::Reply(Op::ZGS_BUY_PVPSTOREITEM_FAIL_U, ZGS_BUY_PVPSTOREITEM_FAIL_U{c.code})});
        // Calls the purchase directly, without the question, since the refusal is what matters
        // here.
        view->OnBuyArenaitem(1);
        // Waits for the popup and for the requests to finish, so the next case does not start
        // while this one is still running.
        ASSERT_TRUE(StepUntil([&] { return !Popups().empty() && Busy() == 0; }));
        EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(c.text)) << c.code;
    }
    EXPECT_EQ(um->m_hashMyitems.at(10).m_iCount, 900);
    EXPECT_EQ(view->m_tfItemParent->childCount(), 1);
    // A list failure leaves the store without cards.
    csArenastoreview* again =
        Open({testkit::Reply(Op::ZGS_GET_PVPSTOREITEMS_FAIL_U, ZGS_GET_PVPSTOREITEMS_FAIL_U{1})});
    EXPECT_EQ(again->m_tfItemParent->childCount(), 0);
}

TEST_F(ArenaStore, TheClerkIsDrawnInColourOrAsASilhouette) {
    struct Case {
        std::optional<bool> view;  // "ISVIEWOPERATOR"; none: not stored
        eng::Color colour;
    };
    // A preference that was not stored must look the same as one stored as true.
    for (const Case& c : {Case{std::nullopt, {1.f, 1.f, 1.f, 1.f}}, Case{true, {1.f, 1.f, 1.f, 1.f}},
                          Case{false, {0.f, 0.f, 0.f, 1.f}}}) {
        // Clears what an earlier case stored; without this the unset case could read an old value.
        eng::PlayerPrefs::DeleteKey("ISVIEWOPERATOR");
        if (c.view) eng::PlayerPrefs::SetBool("ISVIEWOPERATOR", *c.view);
        // An empty list is enough, because InitArenastore draws the clerk itself, independent of
        // the cards.
        csArenastoreview* view = Open({List({})});
        const auto* clerk = view->m_objOperator->GetChild(0)->GetComponent<eng::SkeletonGraphic>();
        EXPECT_EQ(clerk->skeletonDataPath(), csArenastoreview::kClerkPath);
        EXPECT_EQ(clerk->color(), c.colour);
    }
}

}  // namespace
