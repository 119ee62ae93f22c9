// The heart store: the balance, the rows, the question by item block and the purchase replies.
#include "game/screens/healing/csHeartstore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/protocol/zgsItemuse.h"
#include "game/screens/healing/HealingScreenTest.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csMessagePopup.h"
#include "testkit/FakeServer.h"
#include "testkit/ServerState.h"

namespace {

// Gives the store two rows: row 1 sells item 600001 for 1500 and row 2 sells item 1000006 for 0.
// Hearts are item 12 in the user manager's items, so a test sets the balance there and then opens
// the store. Replies are scripted before the press that sends the request.
class csHeartstoreTest : public healtest::HealingScreenTest {
protected:
    void SetUp() override {
        HealingScreenTest::SetUp();
        Store().m_hashHeartstoreScvs[1] =
            uitest::Row({{"DESC", "Mental pack"}, {"PRICE", "1500"}, {"ITEMINDEX", "600001"}});
        // The equipment table filled below holds 1000005 only, so this item has no name to find,
        // and its price of 0 is the case where the price label stays empty.
        Store().m_hashHeartstoreScvs[2] =
            uitest::Row({{"DESC", "Free gift"}, {"PRICE", "0"}, {"ITEMINDEX", "1000006"}});
        auto info = std::make_shared<jsIteminfo>();
        info->INDEX = 600001;
        info->NAME = "Calm tea";
        info->ICON = "GameItem/tea";
        Store().m_hashIteminfo[600001] = info;
        auto equip = std::make_shared<jsOperatorArtifact>();
        equip->NAME = "Blade";
        Store().m_hashOperatorequips[1000005] = equip;
        // Stored under 3, its TYPE, and not under a full item number: item 900013 in the question
        // test has to reach this entry through its type digit.
        auto ship = std::make_shared<jsSpaceshipequipArtifact>();
        ship->TYPE = 3;
        ship->NAME_ENG = "Shield";
        Store().m_hashSpaceshipArtifacts[3] = ship;
    }
    // InitHeartstore runs before the frame in which Start builds the rows, the same order on a
    // first opening as in the tests. A caller may count or press rows only after the step made
    // here.
    csHeartstore* Open() {
        eng::GameObject* obj = csUIView::PlaceUnder(
            eng::Resources::Load<eng::ObjectTemplate>(csHeartstore::kTemplatePath), canvas);
        auto* store = obj->GetComponent<csHeartstore>();
        obj->SetActive(true);
        store->InitHeartstore();
        stepper.Step(1);  // Start builds the rows
        return store;
    }
    static int Rows(const csHeartstore* store) { return store->m_tfItemParent->childCount(); }
};

TEST_F(csHeartstoreTest, BalanceShowsZeroBelowOne) {
    const struct {
        bool held;
        int32_t count;
        const char* shown;
    } cases[] = {{false, 0, "0"}, {true, 0, "0"}, {true, 1234, "1,234"}};
    csHeartstore* store = Open();
    for (const auto& c : cases) {
        // Erasing first makes the first case a missing entry and the second an entry holding 0;
        // both have to show "0". InitHeartstore alone redraws the balance, so the loop needs no
        // further frame.
        um->m_hashMyitems.erase(12);
        if (c.held) um->m_hashMyitems[12] = {12, c.count};
        store->InitHeartstore();
        EXPECT_EQ(store->m_strHeartcount->text(), c.shown);
    }
}

TEST_F(csHeartstoreTest, RowsAreBuiltOnceAndKeptAcrossReopening) {
    csHeartstore* store = Open();
    ASSERT_EQ(Rows(store), 2);
    const eng::GameObject* first = store->m_tfItemParent->GetChild(0);
    EXPECT_EQ(Label(first, "Name"), "Mental pack");
    EXPECT_EQ(Label(first, "Price"), "1,500");
    EXPECT_EQ(Label(store->m_tfItemParent->GetChild(1), "Price"), "");  // priced 0
    // Exit hides the store's object without destroying it, so the steps below reopen the same
    // instance with its two rows still in place.
    ASSERT_TRUE(Press(store, "Content/Exit"));
    EXPECT_FALSE(store->gameObject()->activeSelf());
    um->m_hashMyitems[12] = {12, 9};
    store->gameObject()->SetActive(true);
    store->InitHeartstore();
    stepper.Step(1);
    // A second build on reopening would give 4 rows here, while the balance still has to follow
    // the new count of 9.
    EXPECT_EQ(Rows(store), 2);
    EXPECT_EQ(store->m_strHeartcount->text(), "9");
}

TEST_F(csHeartstoreTest, QuestionNamesTheItemByItsBlock) {
    const struct {
        const char* item;
        const char* name;
    } cases[] = {
        {"600001", "Calm tea"},
        {"1000005", "Blade"},  // operator equipment
        {"1000006", ""},       // equipment the table lacks
        {"900013", "Shield"},  // spaceship equipment: by its type digit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const csRow row = uitest::Row({{"PRICE", "1500"}, {"ITEMINDEX", c.item}});
        // QuestionText is static and takes just the row, so no store has to be open; the item
        // tables filled in SetUp supply the names.
        const std::string text = csHeartstore::QuestionText(*row);
        // The name stands alone on the first line, so cutting at the first newline checks it apart
        // from the price. For 1000006 the colour tags remain with nothing between them.
        EXPECT_EQ(text.substr(0, text.find('\n')), std::string("<color=#FFC810>") + c.name + "</color>");
        EXPECT_NE(text.find("<color=#FFC810>1,500</color></size>하트에 판매하고"), std::string::npos);
    }
    const std::string free =
        csHeartstore::QuestionText(*uitest::Row({{"PRICE", "0"}, {"ITEMINDEX", "600001"}}));
    // The price format #,### writes no digit for zero, so 1500 becomes "1,500" and 0 leaves the
    // tags empty.
    EXPECT_NE(free.find("<color=#FFC810></color></size>"), std::string::npos);  // no price number
}

TEST_F(csHeartstoreTest, PurchaseReplies) {
    // Code 2 has its own text about missing hearts, compared in the form GetEngmessage returns; 7
    // stands for the codes that fall back to the general error text.
    const struct {
        const char* name;
        PacketEntry reply;
        std::vector<std::string> popups;
        bool bought;
    } cases[] = {
        {"success",
         testkit::Reply(ZGSProtocol::ZGS_BUY_HEARTSTOREITEM_SUCC_U,
                        ZGS_BUY_HEARTSTOREITEM_SUCC_U{{ZGS_MYITEM{600001, 4}}, {ZGS_MYITEM{12, 500}}}),
         {},
         true},
        {"too few hearts",
         testkit::Reply(ZGSProtocol::ZGS_BUY_HEARTSTOREITEM_FAIL_U, ZGS_BUY_HEARTSTOREITEM_FAIL_U{2}),
         {csMessagePopup::GetEngmessage(csHeartstore::kNoHeartsText)},
         false},
        {"another code",
         testkit::Reply(ZGSProtocol::ZGS_BUY_HEARTSTOREITEM_FAIL_U, ZGS_BUY_HEARTSTOREITEM_FAIL_U{7}),
         {csHeartstore::kErrorText},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replacing the whole map also drops the 600001 that the success case added; otherwise the
        // refused cases would find it and fail the count check.
        um->m_hashMyitems = {{12, {12, 2000}}};
        csHeartstore* store = Open();
        ASSERT_TRUE(Press(store->m_tfItemParent->GetChild(0), ""));
        csQuestionHeartstorepopup* popup = store->m_Questionpopup.get();
        ASSERT_TRUE(popup->gameObject()->activeSelf());
        EXPECT_EQ(popup->m_iUniqindex, 1);
        EXPECT_EQ(Label(popup->m_Heartstoreitem.get(), "Name"), "Mental pack");
        // The preview row has no owning store, so a press on it must neither send a request nor
        // close the question. The count taken next and the later check for exactly one more
        // request would not see a send from here, so this line checks only that the press is
        // accepted.
        ASSERT_TRUE(Press(popup->m_Heartstoreitem.get(), ""));  // the preview buys nothing
        // The record of sent requests grows over the cases, so each case compares with its own
        // starting count.
        const size_t before = Sent(ZGSProtocol::ZGS_BUY_HEARTSTOREITEM).size();
        Script(ZGSProtocol::ZGS_BUY_HEARTSTOREITEM, {c.reply});
        ASSERT_TRUE(Press(popup, "OK"));
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_HEARTSTOREITEM, before + 1));
        EXPECT_EQ(Sent(ZGSProtocol::ZGS_BUY_HEARTSTOREITEM).size(), before + 1);
        EXPECT_EQ(Popups(), c.popups);
        // A purchase of an item never owned enters it with the reply's total.
        EXPECT_EQ(um->m_hashMyitems.count(600001), c.bought ? 1u : 0u);
        // The reply carries totals, not differences: 500 hearts are left, which agrees with 2000 -
        // 1500. A refusal leaves the 2000 untouched.
        EXPECT_EQ(um->m_hashMyitems.at(12).m_iCount, c.bought ? 500 : 2000);
        EXPECT_EQ(store->m_strHeartcount->text(), c.bought ? "500" : "2,000");
        EXPECT_EQ(static_cast<bool>(csItemrecvPopup::INSTANCE), c.bought);
        // INSTANCE is static and outlives the store, so a popup left from the success case would
        // make the next case's check on it fail.
        if (eng::GameObject* shown = csItemrecvPopup::INSTANCE.get()) eng::DestroyImmediate(shown);
        ClearPopups();
        eng::DestroyImmediate(store->gameObject());
    }
}

// A purchase whose answer is lost, in every way a reply is damaged on its way, is learnt before the
// next one: the player's state is read again (a login). One the server took (the hearts fewer) is
// not bought again, and the store shows the hearts the server holds; one it did not take is bought
// once by the next press.
TEST_F(csHeartstoreTest, ALostAnswerIsLearntBeforeAnythingIsBoughtAgain) {
    if (!Store().m_hashIteminfo.count(12)) Store().m_hashIteminfo[12] = std::make_shared<jsIteminfo>();
    const PacketEntry bought =
        testkit::Reply(ZGSProtocol::ZGS_BUY_HEARTSTOREITEM_SUCC_U,
                       ZGS_BUY_HEARTSTOREITEM_SUCC_U{{ZGS_MYITEM{600001, 4}}, {ZGS_MYITEM{12, 500}}});
    const std::vector<testkit::LostPurchase> cases = testkit::LostPurchases();
    // Running totals over all cases, because Settle and Sent count every request since the test
    // began. A purchase the server took adds 1 to buys, one it did not take adds 2, and each case
    // adds 1 login.
    size_t buys = 0, logins = 0;
    for (const testkit::LostPurchase& c : cases) {
        SCOPED_TRACE(c.Name());
        um->m_hashMyitems = {{12, {12, 2000}}};
        csHeartstore* store = Open();
        // The reply is damaged before it arrives, so the client keeps its 2000 hearts whether or
        // not the server took the purchase.
        server.ScriptBatch(proto::Op(ZGSProtocol::ZGS_BUY_HEARTSTOREITEM),
                           testkit::DamagedBatch({bought}, 0, c.how));
        ASSERT_TRUE(Press(store->m_tfItemParent->GetChild(0), ""));
        ASSERT_TRUE(Press(store->m_Questionpopup.get(), "OK"));
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_HEARTSTOREITEM, ++buys));
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(Popups().empty()) << "the failure is told";
        // Clearing the first failure's popup lets the empty check at the end of the case prove
        // that the second attempt raised none.
        ClearPopups();

        // Starts from what the client holds, still 2000 hearts, which is the right answer for a
        // purchase that was not taken. For a taken one the items are replaced by the state after
        // it: 500 hearts and 4 of item 600001.
        ZGS_LOGIN_SUCC_U held = testkit::Holding(*um);
        if (c.taken) held.m_arrItems = {{12, 500}, {600001, 4}};
        // The count is set after the items may have been replaced, so it matches the list that is
        // sent: 1 entry when not taken, 2 when taken.
        held.m_iItemcount = static_cast<int32_t>(held.m_arrItems.size());
        Script(ZGSProtocol::ZGS_LOGIN, {testkit::Reply(ZGSProtocol::ZGS_LOGIN_SUCC_U, held)});
        // A second purchase reply is scripted only where a second purchase is expected.
        if (!c.taken) Script(ZGSProtocol::ZGS_BUY_HEARTSTOREITEM, {bought});
        ASSERT_TRUE(Press(store->m_tfItemParent->GetChild(0), ""));
        ASSERT_TRUE(Press(store->m_Questionpopup.get(), "OK"));
        // The login has to come first, since its answer decides whether OK leads to another
        // purchase at all.
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_LOGIN, ++logins));
        if (!c.taken) {
            ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_HEARTSTOREITEM, ++buys));
        }
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Sent(ZGSProtocol::ZGS_BUY_HEARTSTOREITEM).size(), buys) << "bought again";
        // Both paths end at 500: a taken purchase gets there through the login's items, the other
        // through the reply to its one repeated purchase.
        EXPECT_EQ(um->m_hashMyitems.at(12).m_iCount, 500);
        EXPECT_EQ(store->m_strHeartcount->text(), "500");
        EXPECT_TRUE(Popups().empty());
        if (eng::GameObject* shown = csItemrecvPopup::INSTANCE.get()) eng::DestroyImmediate(shown);
        eng::DestroyImmediate(store->gameObject());
    }
}

TEST_F(csHeartstoreTest, MalformedTableNumbersReadAsNothing) {
    // "12x" starts with digits but must be refused whole and not read as 12. An empty text and a
    // missing column give no value either, while "-3" shows that a sign is accepted.
    const csRow row = uitest::Row({{"PRICE", "12x"}, {"ITEMINDEX", ""}, {"DESC", "odd"}});
    EXPECT_FALSE(csHeartstore::ReadInt(*row, "PRICE"));
    EXPECT_FALSE(csHeartstore::ReadInt(*row, "ITEMINDEX"));
    EXPECT_FALSE(csHeartstore::ReadInt(*row, "MISSING"));
    EXPECT_EQ(csHeartstore::ReadInt(*uitest::Row({{"PRICE", "-3"}}), "PRICE"), -3);
}

}  // namespace
