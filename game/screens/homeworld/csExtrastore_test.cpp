// The extra store: cards and prices, the load and its countdown, buying (gold packs, a slot past
// the cards, refusals), the paid and the advert refresh with its cool-down on the UTC clock, and
// the back key.
#include "game/screens/homeworld/csExtrastore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/data/jsShiprecords.h"
#include "game/screens/homeworld/HomeworldTest.h"
#include "game/screens/homeworld/csHomeworldUtil.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "testkit/FakeServer.h"
#include "testkit/ServerState.h"

namespace {

using Op = ZGSProtocol;
using Slots = std::array<ZGS_MYEXTRASTOREITEM, 8>;

// Fixture with a small store table and builders for the server's replies. Rows 1 to 3 are the ones
// the tests count on: row 1 costs gold, row 2 costs nothing and is marked in crystal, row 3 is a
// gold pack. A test opens the screen with Open, scripts the next reply, then presses and settles.
class Extrastore : public homeworldtest::HomeworldTest {
protected:
    // The base fixture comes up first, and the rows and texts are laid on top of it. A price or
    // text changed here changes the literals many tests compare with.
    void SetUp() override {
        HomeworldTest::SetUp();
        StoreRow(1, "Fuel", 30, 1, 0, 999);
        StoreRow(2, "Crystal box", 31, 5, 1, 0);
        StoreRow(3, "Gold pack", 507001, 1, 0, 100);
        // The data string "1000" is the gold that one pack pays, and the gold pack test multiplies
        // it by the count in the reply.
        Item(507001, "Gameitem/gold", "Gold pack", "1000");
        // These texts fix what the question reads. In the buying text {0} is the name, {1} the
        // discount part, {2} the price and {3} the currency word, and {1} comes out empty when the
        // slot has no discount.
        Store().m_Popupcodes.AddText("csQuestionpopup1-1", "Take {0} for free?");
        Store().m_Popupcodes.AddText("csMarketplanetBuypopup1-1", " (-{0}%)");
        Store().m_Popupcodes.AddText("csMarketplanetBuypopup1-3", "Buy {0}{1} for {2} {3}?");
        Store().m_Popupcodes.AddText("csSpaceshipbuypopup1-1", "gold");
        Store().m_Popupcodes.AddText("csSpaceshipbuypopup1-2", "crystal");
        Store().m_Popupcodes.AddText("csExtrastore1-1", "Renew for {0}?");
        Store().m_Popupcodes.AddText("csExtrastore1-3", "Bought");
    }
    // Puts one row in the table under its key, replacing a row already there. A crystal value of 1
    // prices the row in crystal and 0 in gold. The grade is "A" throughout, so the icon test
    // builds its own rows to vary it.
    void StoreRow(int32_t key, std::string name, int32_t item, int32_t count, int32_t crystal,
                  int32_t price) {
        auto row = std::make_shared<jsExtrastoreItemsDetail>();
        row->UNIQINDEX = key;
        row->GRADE = "A";
        row->NAME = std::move(name);
        row->ITEMINDEX = item;
        row->ITEMCOUNT = count;
        row->ISCRYSTAL = crystal;
        row->PRICE = price;
        Store().m_hashExtrastoreItems[key] = row;
    }
    // A slot is the row's key, whether it can still be bought, and the discount in percent. So {1,
    // 1, 15} is row 1 at 15% off, {1, 0, 0} is row 1 sold out, and {0, 0, 0} is an empty slot.
    // Only five slots are written out, and the last three are zeroed by the aggregate
    // initialisation.
    static Slots Offer() { return {{{1, 1, 15}, {2, 1, 100}, {3, 1, 0}, {1, 0, 0}, {0, 0, 0}}}; }
    // Builds the answer to a load: the slots, one trader record whose last number is the level (1
    // here), the seconds until the store renews, and the price of a refresh.
    static PacketEntry Load(const Slots& slots, int32_t remain, int32_t price = 30) {
        return testkit::Frame(Op::ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U, [&](proto::Writer& w) {
            return csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U(w, slots, {{{3, 10, 1}}},
                                                                                remain, price, 0);
        });
    }
    // Opens the store and waits for its first load. The reply is scripted first, so that it is
    // waiting when the request goes out. The check is an EXPECT because an ASSERT returns nothing
    // and cannot stand in a function that returns a value. By the time this returns, the countdown
    // has already taken its first second.
    csExtrastore* Open(int32_t remain = 100) {
        Script(Op::ZGS_GET_MYEXTRASTORE_ITEMS, {Load(Offer(), remain)});
        auto* store = OpenScreen<csExtrastore>(csExtrastore::kTemplatePath);
        store->InitExtrastore();
        EXPECT_TRUE(Settle(Op::ZGS_GET_MYEXTRASTORE_ITEMS));
        return store;
    }
    // Builds the answer to a purchase: the item received, the new state of the bought slot, and
    // seq, the position of the card to redraw. Gold is the player's total and not the change. The
    // fixed parts are checked too: 40 crystal, trader level 2, and a count of 2 for the second
    // quest.
    static PacketEntry Bought(ZGS_MYITEM item, ZGS_MYEXTRASTOREITEM slot, int32_t seq, int64_t gold) {
        return testkit::Frame(Op::ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U, [&](proto::Writer& w) {
            return csWRITE_ZGSProtocol::WRITE_ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U(
                w, {{item}}, {{slot}}, {{{3, 20, 2}}}, 40, gold, {0, 2, 0, 0}, seq);
        });
    }
    // Borrows the card at position i, which has to be 0 to 7. The screen keeps the card, so the
    // pointer must not be used after the screen is destroyed.
    static csExtrastoreitem* Card(csExtrastore* s, int i) {
        return s->m_Extrastoreitems[static_cast<size_t>(i)].get();
    }
};

// The discount is what gets truncated, not the final price: 15% of 999 is 149.85, taken as 149,
// which leaves 850, where truncating the price would give 849. Likewise 7 at 50% loses 3 and costs
// 4. A 100% discount reads FREE even on a price of 0, while a price of 0 without one reads "0", as
// a negative price does.
TEST(ExtrastorePrice, DiscountTruncatesAndFreeWins) {
    struct Case {
        int32_t price, saleper;
        const char* text;
    } const cases[] = {{999, 15, "850"},   {0, 0, "0"},   {0, 100, "FREE"}, {1200, 100, "FREE"},
                       {1200, 0, "1,200"}, {-5, 10, "0"}, {7, 50, "4"}};
    for (const Case& c : cases)
        EXPECT_EQ(homeworld::PriceText(c.price, c.saleper), c.text) << c.price << " " << c.saleper;
}

// With no art, the currency marks say their currency by the currency item's own icon, which the
// look names: a price drawn beside them reads in gold or in crystal.
TEST_F(Extrastore, CurrencyMarksCarryTheirItemsIcon) {
    // The currency items and their sprites are in place before Open builds and draws the cards.
    Item(7, "item_gold", "Gold");
    Item(9, "item_crystal", "Crystal");
    AddSprite("Images/UI/item_gold");
    AddSprite("Images/UI/item_crystal");
    csExtrastore* store = Open();
    const struct {
        int card;
        bool crystal;
        const char* icon;
    } cases[] = {{0, false, "item_gold"}, {1, true, "item_crystal"}};
    // Card 0 holds row 1, priced in gold, and card 1 holds row 2, priced in crystal, so the two
    // cases cover both marks.
    for (const auto& c : cases) {
        const csExtrastoreitem* card = Card(store, c.card);
        const eng::Image* shown = c.crystal ? card->m_imgCrystalicon.get() : card->m_imgGoldicon.get();
        // This has to be an ASSERT, since the next check reads the sprite's name through the
        // pointer.
        ASSERT_NE(shown->overrideSprite(), nullptr) << c.card;
        EXPECT_NE(shown->overrideSprite()->name.find(c.icon), std::string::npos)
            << shown->overrideSprite()->name;
    }
}

// Reads the cards against Offer: card 0 is row 1 at 15% off, card 1 is row 2 given away with a
// count of 5, card 2 is row 3 without a discount, and card 3 is row 1 sold out.
TEST_F(Extrastore, CardsShowSaleSoldOutCurrencyAndCount) {
    csExtrastore* store = Open();
    const csExtrastoreitem* sale = Card(store, 0);
    EXPECT_EQ(sale->m_strPrice->text(), "850");
    EXPECT_TRUE(sale->m_objSaledeco->activeSelf());
    EXPECT_EQ(sale->m_strSaleper->text(), "<b>15</b><size=30>%</font>");
    EXPECT_TRUE(sale->m_imgGoldicon->gameObject()->activeSelf());
    EXPECT_FALSE(sale->m_imgCrystalicon->gameObject()->activeSelf());
    const csExtrastoreitem* free = Card(store, 1);
    EXPECT_EQ(free->m_strPrice->text(), "FREE");
    EXPECT_TRUE(free->m_imgCrystalicon->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(free->m_imgItemicon->gameObject(), "Count"));
    EXPECT_EQ(Label(free->m_imgItemicon->gameObject(), "Count/Text"), "5");
    EXPECT_FALSE(Shown(Card(store, 2)->m_objSaledeco.get(), ""));
    EXPECT_TRUE(Card(store, 3)->m_objSoldout->activeSelf());
    EXPECT_EQ(store->m_strRefreshprice->text(), "30");
    EXPECT_EQ(store->m_Traderdata.m_iLevel, 1);

    // A sold-out card takes no press; the others ask first.
    ASSERT_TRUE(Press(store, "Storelist/Slot3"));
    // The press itself succeeds, because the button is there and takes it. The refusal shows only
    // in the question staying hidden.
    EXPECT_FALSE(store->m_Questionpopup->gameObject()->activeSelf());
    // A 100% discount picks the "for free" text, which names neither price nor currency.
    ASSERT_TRUE(Press(store, "Storelist/Slot1"));
    EXPECT_EQ(store->m_Questionpopup->m_strContent->text(), "Take Crystal box for free?");
    // The question is still open from the press before, and a new press rewrites its text for the
    // new slot.
    ASSERT_TRUE(Press(store, "Storelist/Slot0"));
    EXPECT_EQ(store->m_Questionpopup->m_strContent->text(), "Buy Fuel (-15%) for 850 gold?");
    ASSERT_TRUE(Press(store, "Storelist/Slot2"));
    EXPECT_EQ(store->m_Questionpopup->m_strContent->text(), "Buy Gold pack for 100 gold?");
}

// Item icons and grades come from tables and become parts of a sprite path. Refused are an empty
// name, a ".." at the start or further in, a leading slash, a colon and a backslash. Plain
// relative names, with or without a folder, pass.
TEST(ExtrastoreNames, TableNamesStayUnderTheirRoot) {
    for (const char* ok : {"Gameitem/box", "A", "text-SS"}) EXPECT_TRUE(homeworld::SafeName(ok)) << ok;
    for (const char* bad : {"", "../box", "Gameitem/../../x", "/etc/x", "C:x", "a\\b"})
        EXPECT_FALSE(homeworld::SafeName(bad)) << bad;
}

// An item number such as 1000123 is looked up in the equipment table, and one such as 30 in the
// item table. For equipment the grade also takes part in the icon's name: "eq" with grade SS is
// drawn as eq005, and the same item with grade X finds no icon at all.
TEST_F(Extrastore, CardIconsByBandAndGradeRefuseBrokenNames) {
    auto equip = std::make_shared<jsOperatorArtifact>();
    equip->ICON = "eq";
    equip->NAME = "Scope";
    Store().m_hashOperatorequips[1000123] = equip;
    AddSprite("Images/UI/Gameitem/eq005");
    AddSprite("Images/UI/Operator/text-SS");
    // No sprite is added for grade A, so the case that draws the fuel icon expects an empty grade
    // mark.
    AddSprite("Images/UI/Gameitem/fuel");
    Item(30, "Gameitem/fuel");
    Item(32, "../fuel");
    struct Case {
        const char* grade;
        int32_t item;
        const char* icon;  // the card's item sprite after the draw
        const char* gradesprite;
    } const cases[] = {
        {"SS", 1000123, "Images/UI/Gameitem/eq005", "Images/UI/Operator/text-SS"},
        {"X", 1000123, "", ""},  // a grade the game does not know
        {"A", 1000999, "", ""},  // equipment missing from its table
        {"A", 30, "Images/UI/Gameitem/fuel", ""},
        {"../SS", 32, "", ""},  // names that leave their root
    };
    // Each case writes row 9 anew and draws on a fresh screen object, so a sprite left by the case
    // before cannot pass for this one's.
    for (const Case& c : cases) {
        auto row = std::make_shared<jsExtrastoreItemsDetail>();
        row->UNIQINDEX = 9;
        row->GRADE = c.grade;
        row->ITEMINDEX = c.item;
        row->NAME = "Row";
        Store().m_hashExtrastoreItems[9] = row;
        // Only the template is instantiated here. The screen is never initialised and sends no
        // load, and the card is drawn by a direct call.
        eng::GameObject* obj =
            eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(csExtrastore::kTemplatePath), canvas);
        csExtrastoreitem* card = obj->GetComponent<csExtrastore>()->m_Extrastoreitems[0].get();
        // The row is returned even when its icon or grade is refused: a broken name costs the
        // sprite and not the whole card.
        ASSERT_NE(card->InitExtrastoreitem({9, 1, 0}), nullptr);
        EXPECT_EQ(
            SpriteName(card->m_imgItemicon->gameObject()->FindChild("Item")->GetComponent<eng::Image>()),
            c.icon)
            << c.grade << " " << c.item;
        EXPECT_EQ(SpriteName(card->m_imgGrade.get()), c.gradesprite) << c.grade;
        eng::DestroyImmediate(obj);
    }
    // A slot the table lacks draws its marks but has no row.
    eng::GameObject* obj =
        eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(csExtrastore::kTemplatePath), canvas);
    csExtrastoreitem* card = obj->GetComponent<csExtrastore>()->m_Extrastoreitems[0].get();
    // The card takes over the slot before it looks for the row, so with an unknown key of 77 it
    // shows the sold-out mark and still returns null.
    EXPECT_EQ(card->InitExtrastoreitem({77, 0, 0}), nullptr);
    EXPECT_TRUE(card->m_objSoldout->activeSelf());
    // Key 0 means an empty slot. The call returns before it stores anything, so the card still
    // holds 77 afterwards. The refresh relies on the same rule to leave cards alone.
    EXPECT_EQ(card->InitExtrastoreitem({0, 1, 0}), nullptr);
    EXPECT_EQ(card->m_Myextrastoreitem.m_iUniqindex, 77);
}

// The label is a second behind the reply because the first step runs as soon as the load is drawn:
// 3 seconds read 00:00:02, and 3725 seconds, or 1 h 2 min 5 s, read 01:02:04.
TEST_F(Extrastore, CountdownReloadsTheStoreWhenItRunsOut) {
    csExtrastore* store = Open(3);
    EXPECT_EQ(store->m_strRemaintime->text(), "00:00:02");
    // The second reply is scripted before time moves on, since the reload goes out by itself once
    // the two remaining seconds are gone. The 2 given to Settle counts both loads.
    Script(Op::ZGS_GET_MYEXTRASTORE_ITEMS, {Load(Offer(), 3725)});
    stepper.RunFor(2.f);
    ASSERT_TRUE(Settle(Op::ZGS_GET_MYEXTRASTORE_ITEMS, 2));
    EXPECT_EQ(store->m_strRemaintime->text(), "01:02:04");
    // Hidden (behind the market it opened) the countdown stops; shown again it goes on from there.
    store->gameObject()->SetActive(false);
    // Five seconds pass while the screen is hidden, yet only one comes off the label, and that one
    // is taken at the moment the screen is shown again.
    stepper.RunFor(5.f);
    store->gameObject()->SetActive(true);
    EXPECT_EQ(store->m_strRemaintime->text(), "01:02:03");
}

// The gold in the reply does not yet hold what the pack pays. The client adds count times data
// itself: 5000 + 3 * 1000 = 8000. Adding the pack on the server's side as well would pay it twice.
TEST_F(Extrastore, GoldPackPaysDataTimesCountOnTopOfTheRepliedGold) {
    csExtrastore* store = Open();
    Script(Op::ZGS_BUY_MYEXTRASTORE_ITEM, {Bought({507001, 3}, {3, 0, 0}, 2, 5000)});
    store->OnBuyExtrastoreitem({3, 1, 0}, 2);
    ASSERT_TRUE(Settle(Op::ZGS_BUY_MYEXTRASTORE_ITEM));
    EXPECT_EQ(um->m_lGold, 5000 + 3 * 1000);
    EXPECT_EQ(um->m_iCrystal, 40);
    // A gold pack turns into gold at once and must not also be listed among the player's items.
    EXPECT_EQ(um->m_hashMyitems.count(507001), 0u);
    EXPECT_EQ(um->m_iNewquestcount[1], 2);
    EXPECT_EQ(store->m_strGold->text(), "8,000");
    // The reply names position 2 and a slot that is no longer on sale, so card 2 is redrawn as
    // sold out.
    EXPECT_TRUE(Card(store, 2)->m_objSoldout->activeSelf());
    EXPECT_EQ(store->m_Traderdata.m_iLevel, 2);
    ASSERT_TRUE(csItemrecvPopup::INSTANCE);
    EXPECT_EQ(csItemrecvPopup::INSTANCE->GetComponent<csItemrecvPopup>()->m_strContent->text(), "Bought");
}

// A purchase whose answer is lost, in every way a reply is damaged on its way, is learnt before the
// next one: the player's state is read again (a login). One the server took (the gold fewer) is not
// bought again, and the store shows the gold and the slots the server holds; one it did not take is
// bought once by the next press.
TEST_F(Extrastore, ALostAnswerIsLearntBeforeAnythingIsBoughtAgain) {
    const std::vector<testkit::LostPurchase> cases = testkit::LostPurchases();
    // Settle and Sent count requests over the whole test and not per case, so these totals run on
    // through the loop.
    size_t buys = 0, logins = 0, lists = 0;
    for (const testkit::LostPurchase& c : cases) {
        SCOPED_TRACE(c.Name());
        // The gold is set back for each case, because the case before left it at 8001.
        um->m_lGold = 9000;
        csExtrastore* store = Open();
        ++lists;
        // The reply is a good one that is damaged in the way the case names, so the client cannot
        // tell from it whether the purchase went through.
        server.ScriptBatch(proto::Op(Op::ZGS_BUY_MYEXTRASTORE_ITEM),
                           testkit::DamagedBatch({Bought({30, 1}, {1, 0, 0}, 0, 8001)}, 0, c.how));
        store->OnBuyExtrastoreitem({1, 1, 15}, 0);
        ASSERT_TRUE(Settle(Op::ZGS_BUY_MYEXTRASTORE_ITEM, ++buys));
        ASSERT_TRUE(Settle());
        ASSERT_FALSE(Popups().empty());
        EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(csRequestTask::kFailText));
        ClearPopups();

        // The login answer starts from what the client itself holds. Only when the server took the
        // purchase is the gold lowered to 8001, and that difference is what the client has to go
        // by.
        ZGS_LOGIN_SUCC_U held = testkit::Holding(*um);
        if (c.taken) held.m_lGold = 8001;
        Script(Op::ZGS_LOGIN, {testkit::Reply(Op::ZGS_LOGIN_SUCC_U, held)});
        // Only the request that should follow is scripted: a fresh load with slot 0 sold out if
        // the purchase was taken, or a second purchase if it was not.
        Slots after = Offer();
        after[0] = {1, 0, 0};
        if (c.taken)
            Script(Op::ZGS_GET_MYEXTRASTORE_ITEMS, {Load(after, 100)});
        else
            Script(Op::ZGS_BUY_MYEXTRASTORE_ITEM, {Bought({30, 1}, {1, 0, 0}, 0, 8001)});
        // The same press as before now leads to a login first. Its answer decides between
        // reloading the store and buying.
        store->OnBuyExtrastoreitem({1, 1, 15}, 0);
        ASSERT_TRUE(Settle(Op::ZGS_LOGIN, ++logins));
        if (c.taken)
            ASSERT_TRUE(Settle(Op::ZGS_GET_MYEXTRASTORE_ITEMS, ++lists));
        else
            ASSERT_TRUE(Settle(Op::ZGS_BUY_MYEXTRASTORE_ITEM, ++buys));
        ASSERT_TRUE(Settle());
        // The total was raised again only in the branch that was not taken by the server, so a
        // repeated purchase after a taken one makes this count too high.
        EXPECT_EQ(Sent(Op::ZGS_BUY_MYEXTRASTORE_ITEM).size(), buys) << "bought again";
        EXPECT_EQ(um->m_lGold, 8001);
        EXPECT_EQ(store->m_strGold->text(), "8,001");
        EXPECT_TRUE(Card(store, 0)->m_objSoldout->activeSelf());
        EXPECT_TRUE(Popups().empty());
        // The store and the received-item popup are both destroyed here, as the popup is reached
        // through a static INSTANCE and would otherwise live on into the next case.
        eng::DestroyImmediate(store->gameObject());
        if (eng::GameObject* recv = csItemrecvPopup::INSTANCE.get()) eng::DestroyImmediate(recv);
    }
}

// Positions -1 and 8 lie just outside the eight cards. The purchase still counts, with its item
// and gold booked, and only the redraw is left out.
TEST_F(Extrastore, ABoughtItemStacksAndASlotPastTheCardsRedrawsNone) {
    csExtrastore* store = Open();
    // The player starts with 4, and two purchases of 1 bring the stack to 6, so the count is added
    // to and not replaced.
    um->m_hashMyitems[30] = {30, 4};
    for (int32_t seq : {-1, 8}) {
        Script(Op::ZGS_BUY_MYEXTRASTORE_ITEM, {Bought({30, 1}, {2, 0, 0}, seq, 10)});
        store->OnBuyExtrastoreitem({1, 1, 15}, 0);
        ASSERT_TRUE(Settle(Op::ZGS_BUY_MYEXTRASTORE_ITEM, seq == -1 ? 1 : 2));
        // The reply's slot is row 2 sold out, a pair that Offer does not contain. Finding it on a
        // card would mean that card was redrawn.
        for (int i = 0; i < 8; ++i)
            EXPECT_NE(Card(store, i)->m_Myextrastoreitem.m_iUniqindex == 2 &&
                          Card(store, i)->m_Myextrastoreitem.m_iOnsale == 0,
                      true)
                << seq << " " << i;
    }
    EXPECT_EQ(um->m_hashMyitems[30].m_iCount, 6);
    // Gold is set to the total in the reply, so two purchases that both say 10 leave 10 and not
    // 20.
    EXPECT_EQ(um->m_lGold, 10);
}

// Codes 5, 4 and 2 have messages of their own, and 9 shows that another code falls back to the
// general failure text.
TEST_F(Extrastore, BuyRefusalsByCode) {
    csExtrastore* store = Open();
    struct Case {
        int32_t code;
        const char* text;
    } const cases[] = {{5, csExtrastore::kNoGold},
                       {4, csExtrastore::kNoCrystal},
                       {2, csExtrastore::kSoldout},
                       {9, csRequestTask::kFailText}};
    size_t sent = 0;
    for (const Case& c : cases) {
        // Emptying the list first lets the comparison prove that a refusal raises exactly one
        // popup.
        ClearPopups();
        Script(Op::ZGS_BUY_MYEXTRASTORE_ITEM, {testkit::Reply(Op::ZGS_BUY_MYEXTRASTORE_ITEM_FAIL_U,
                                                              ZGS_BUY_MYEXTRASTORE_ITEM_FAIL_U{c.code})});
        store->OnBuyExtrastoreitem({1, 1, 15}, 0);
        ASSERT_TRUE(Settle(Op::ZGS_BUY_MYEXTRASTORE_ITEM, ++sent));
        EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(c.text)}) << c.code;
    }
    // The refused purchases left the card as it was, price included.
    EXPECT_EQ(Card(store, 0)->m_strPrice->text(), "850");
    // A foreign reply changes nothing and says nothing.
    ClearPopups();
    Script(Op::ZGS_BUY_MYEXTRASTORE_ITEM,
           {testkit::Reply(Op::ZGS_GET_MYEXTRASTORE_ITEMS_FAIL_U, ZGS_GET_MYEXTRASTORE_ITEMS_FAIL_U{1})});
    store->OnBuyExtrastoreitem({1, 1, 15}, 0);
    ASSERT_TRUE(Settle(Op::ZGS_BUY_MYEXTRASTORE_ITEM, ++sent));
    EXPECT_TRUE(Popups().empty());
}

TEST_F(Extrastore, PaidRefreshAsksThenRedrawsAndTakesCrystal) {
    csExtrastore* store = Open();
    ASSERT_TRUE(Press(store, "Refresh"));
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage("Renew for 30?"));
    Slots renewed{};
    // Only slot 0 is filled and the other seven stay zeroed, which lets the test see what an empty
    // slot in the reply does.
    renewed[0] = {2, 1, 50};
    Script(Op::ZGS_CHANGE_MYEXTRASTORE_ITEMS,
           {testkit::Frame(Op::ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U, [&](proto::Writer& w) {
               return csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U(w, renewed, 7, 0,
                                                                                      {1, 0, 0, 0}, 0);
           })});
    // The request goes out only once the question is answered with yes, so the reply is scripted
    // before that.
    ASSERT_TRUE(Answer(true));
    ASSERT_TRUE(Settle(Op::ZGS_CHANGE_MYEXTRASTORE_ITEMS));
    EXPECT_EQ(Sent(Op::ZGS_CHANGE_MYEXTRASTORE_ITEMS).size(), 1u);
    EXPECT_EQ(um->m_iCrystal, 7);
    EXPECT_EQ(store->m_strCrystal->text(), "7");
    // A refresh price of 0 reads FREE here, unlike a card's price, where 0 without a discount
    // reads "0".
    EXPECT_EQ(store->m_strRefreshprice->text(), "FREE");
    EXPECT_EQ(Card(store, 0)->m_Myextrastoreitem.m_iUniqindex, 2);
    // Slot 1 of the reply is empty: its card keeps what it showed.
    EXPECT_EQ(Card(store, 1)->m_Myextrastoreitem.m_iUniqindex, 2);

    ClearPopups();
    // The refresh is free by now, yet the press still asks before anything is sent.
    ASSERT_TRUE(Press(store, "Refresh"));
    Script(Op::ZGS_CHANGE_MYEXTRASTORE_ITEMS, {testkit::Reply(Op::ZGS_CHANGE_MYEXTRASTORE_ITEMS_FAIL_U,
                                                              ZGS_CHANGE_MYEXTRASTORE_ITEMS_FAIL_U{1})});
    ASSERT_TRUE(Answer(true));
    ASSERT_TRUE(Settle(Op::ZGS_CHANGE_MYEXTRASTORE_ITEMS, 2));
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(csExtrastore::kNoCrystal));
}

TEST_F(Extrastore, BackKeyClosesTheQuestionFirstThenTheStore) {
    UseQuarterSteps();
    // A Ref is held instead of a plain pointer, because the back key may destroy the store and the
    // last check has to notice that.
    eng::Ref<csExtrastore> store = Open();
    ASSERT_TRUE(Press(store.get(), "Storelist/Slot0"));
    HoldBack(true);
    // The key stays down through both waits. The first 1.5 seconds close only the question, and
    // the next 1.5 close the store.
    stepper.RunFor(1.5f);
    EXPECT_FALSE(store->m_Questionpopup->gameObject()->activeSelf());
    EXPECT_TRUE(store->gameObject()->activeSelf());
    stepper.RunFor(1.5f);
    HoldBack(false);
    // Closed: hidden, or already gone.
    EXPECT_TRUE(!store || !store->gameObject()->activeSelf());
}

// Adds an advert user whose advert is loaded. It is set up before a test calls Open, so the store
// already finds it when it decides whether to show the button.
class ExtrastoreAdvert : public Extrastore {
protected:
    void SetUp() override {
        Extrastore::SetUp();
        user = UseAdvertUser();
        user->loaded = true;
    }
    // Its loaded flag can be switched off by a test before Open, and shows counts the adverts
    // started.
    homeworldtest::AdvertUser* user = nullptr;
};

// A stamp is the UTC time written as one decimal number, year first. What is left is 3600 seconds
// less its age, and the first step takes one more: a stamp of 11:00:02 is 3598 s old, leaves 2 and
// shows 00:01. A stamp 30 minutes ahead leaves 5400, then 5399, which is 89:59 and is shown as
// 29:59.
TEST_F(ExtrastoreAdvert, CooldownStampsOnTheClock) {
    struct Case {
        int64_t stamp;      // the stored advert time; now is 2026-03-10 12:00:00
        bool locked;        // after the first countdown step
        const char* text;   // the countdown text then
        float unlockAfter;  // seconds until the lock goes (0: stays past the check)
    } const cases[] = {
        {20260310110002, true, "00:01", 1.f},  // 3598 s ago
        {20260310110001, false, "", 0.f},      // 3599 s ago: the first step unlocks
        {20260310123000, true, "29:59", 0.f},  // in the future: over an hour left, minutes mod 60
    };
    for (const Case& c : cases) {
        // The stamp is stored before Open so that the countdown starts from it.
        eng::PlayerPrefs::SetInt64(csExtrastore::kAdvertime, c.stamp);
        csExtrastore* store = Open();
        eng::GameObject* lock = store->m_btnAdvertise->FindChild("lock");
        EXPECT_TRUE(store->m_btnAdvertise->activeSelf());
        EXPECT_EQ(lock->activeSelf(), c.locked) << c.stamp;
        EXPECT_EQ(store->m_strAdverremaintime->text(), c.text) << c.stamp;
        if (c.unlockAfter > 0.f) {
            stepper.RunFor(c.unlockAfter + 0.1f);
            EXPECT_FALSE(lock->activeSelf()) << c.stamp;
        }
        if (c.stamp == 20260310123000) {
            EXPECT_GT(store->m_iAdverremainsec, 3600);
        }
        // While the stamp is under an hour old the press is ignored, lock or no lock.
        store->OnClickedAdver();
        EXPECT_EQ(user->shows, 0) << c.stamp;
        store->OnClickedExit();
        // One step lets the exit take effect before the next case opens a new store.
        stepper.Step();
    }
}

// Starting an advert puts up one busy overlay. A result of false has to take it down again, and
// since no stamp is written, the player can try another advert at once.
TEST_F(ExtrastoreAdvert, AdvertWithoutRewardTakesTheOverlayDownAndSendsNothing) {
    csExtrastore* store = Open();
    store->OnClickedAdver();
    EXPECT_EQ(user->shows, 1);
    EXPECT_EQ(Busy(), 1);
    eng::SendMessage(store->gameObject(), "OnAdRewarded", false);
    stepper.Step(2);
    EXPECT_EQ(Busy(), 0);
    EXPECT_TRUE(Sent(Op::ZGS_CHANGE_MYEXTRASTORE_ITEMS).empty());
    EXPECT_EQ(eng::PlayerPrefs::GetInt64(csExtrastore::kAdvertime, 0), 0);
}

TEST_F(ExtrastoreAdvert, RewardedAdvertStampsLocksAndRefreshesWithTheFlag) {
    csExtrastore* store = Open();
    store->OnClickedAdver();
    // The refresh is refused on purpose: the stamp and the lock must hold even so, and the overlay
    // must still come down.
    Script(Op::ZGS_CHANGE_MYEXTRASTORE_ITEMS, {testkit::Reply(Op::ZGS_CHANGE_MYEXTRASTORE_ITEMS_FAIL_U,
                                                              ZGS_CHANGE_MYEXTRASTORE_ITEMS_FAIL_U{3})});
    // The reward is followed by a second result of false. It must neither undo the reward nor
    // cause another request, so exactly one is expected below.
    eng::SendMessage(store->gameObject(), "RewardAdResult", true);
    eng::SendMessage(store->gameObject(), "RewardAdResult", false);
    ASSERT_TRUE(Settle(Op::ZGS_CHANGE_MYEXTRASTORE_ITEMS));
    const auto sent = Sent(Op::ZGS_CHANGE_MYEXTRASTORE_ITEMS);
    ASSERT_EQ(sent.size(), 1u);
    const std::optional<ZGS_CHANGE_MYEXTRASTORE_ITEMS> asked_req =
        testkit::Asked<ZGS_CHANGE_MYEXTRASTORE_ITEMS>(sent[0].m_arrPayload);
    ASSERT_TRUE(asked_req);
    const ZGS_CHANGE_MYEXTRASTORE_ITEMS& req = *asked_req;
    // The flag tells the server that this refresh was earned by an advert and not bought with
    // crystal.
    EXPECT_EQ(req.m_iIsadver, 1);
    EXPECT_EQ(eng::PlayerPrefs::GetInt64(csExtrastore::kAdvertime, 0), 20260310120000);
    EXPECT_TRUE(store->m_btnAdvertise->FindChild("lock")->activeSelf());
    EXPECT_EQ(Busy(), 0);
}

// Without a loaded advert the whole button is hidden, not merely locked. The handler is then
// called directly to show that it checks for itself and does not lean on the button being out of
// reach.
TEST_F(ExtrastoreAdvert, NoLoadedAdvertHidesTheButtonAndIgnoresThePress) {
    user->loaded = false;
    csExtrastore* store = Open();
    EXPECT_FALSE(store->m_btnAdvertise->activeSelf());
    store->OnClickedAdver();
    EXPECT_EQ(user->shows, 0);
    EXPECT_EQ(Busy(), 0);
}

}  // namespace
