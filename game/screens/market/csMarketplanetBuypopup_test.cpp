/*
 * Drives the market's purchase popup through whole purchases against a scripted server and a fake
 * app store. A test opens an offer with Ask, scripts the replies, presses OK and lets the requests
 * settle, then looks at what was sent, what the popup shows and what the store holds. Replies are
 * scripted before the press, because a successful check leads on to the purchase without another
 * tap. The reply goes to whichever object opened the offer, so the market turns the popup into its
 * notice in most tests, while a second screen stands as opener in one. Requests pile up over a
 * test, so loops compare running totals.
 */
#include "game/screens/market/csMarketplanetBuypopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/device/Purchases.h"
#include "engine/text/Utf.h"
#include "engine/ui/Toggle.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/screens/market/MarketTest.h"
#include "game/screens/market/csMarketRows.h"
#include "game/ui/csIcon.h"
#include "game/ui/csItem.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "testkit/FakeServer.h"

namespace {

using markettest::State;
using uitest::Row;

// A screen of another folder that sells through the popup.
class csOfferScreen : public eng::Component {
    // The popup hands over the reply by message name, so the handler has to be listed here for the
    // popup to reach it.
    ENG_MESSAGES(csOfferScreen, ENG_MSG(ProcessBuyMymarketplanetItem))

public:
    // One entry for each call, so a test sees both that the reply came and that it came only once;
    // -1 records a call without a packet.
    std::vector<int32_t> opcodes;
    eng::GameObject* ProcessBuyMymarketplanetItem(csPacketArg* packet) {
        opcodes.push_back(packet != nullptr ? packet->m_Packet.m_iOpcode : -1);
        return nullptr;
    }
};

// The buy count stays at its default here, which serves tests that have no purchase in doubt to
// compare it with.
PacketEntry CheckOk(int32_t type, int32_t index) {
    ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U ok;
    ok.m_iMarketplanettype = type;
    ok.m_iUniqindex = index;
    return testkit::Reply(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U, ok);
}

// The bought item's state carries a count of 1 under the same index as the reply itself, so the
// opener can match it to its offer.
PacketEntry BuyOk(int32_t type, int32_t index) {
    ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U rec;
    rec.m_iMarketplanettype = type;
    rec.m_iUniqindex = index;
    rec.m_arrBoughtitem = State(index, 1);
    return testkit::Reply(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U, rec);
}

// The count is what settles a purchase in doubt: the popup keeps the one given before the purchase
// and compares the next check's with it.
PacketEntry CheckCount(int32_t type, int32_t index, int32_t count) {
    ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U ok;
    ok.m_iMarketplanettype = type;
    ok.m_iUniqindex = index;
    ok.m_iBuycount = count;
    return testkit::Reply(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U, ok);
}

// The first reply of a login: the player as the server holds it.
PacketEntry LoginHolding(int32_t userindex, int32_t crystal, int32_t newmails) {
    // Crystal and new mails are set by the caller to values the client doesn't hold yet, so a test
    // can tell that the player's state was really read again.
    ZGS_LOGIN_SUCC_U rec;
    rec.m_iUserindex = userindex;
    rec.m_strNickname = u"pilot";
    rec.m_iCrystal = crystal;
    rec.m_iNewmailcount = newmails;
    return testkit::Frame(ZGSProtocol::ZGS_LOGIN_SUCC_U, [&](proto::Writer& w) {
        return csWRITE_ZGSProtocol::WRITE_ZGS_LOGIN_SUCC_U(w, rec);
    });
}

// Only the package list is filled, with a single item whose count should agree with the check that
// led to this request.
PacketEntry Listing(int32_t package, int32_t count) {
    ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U list;
    list.m_arrPackage = {State(package, count, 20260310120000)};
    return testkit::Reply(ZGSProtocol::ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U, list);
}

// Index 7 exists both as a crystal package and as a money offer, so a test can show that the
// market type, not the index alone, picks the row. Package 8 is the offer paid at the store, and
// operator 40 is the one that can ask for agreement.
class MarketplanetBuypopup : public markettest::MarketTest {
protected:
    void SetUp() override {
        MarketTest::SetUp();
        OpenMarket();
        // The popup belongs to the market, so the market must be open before this borrowed pointer
        // is taken.
        popup = market->m_Buypopup.get();
        Table(kMarketPackage, {{7, Row({{"BANNER", "1"}, {"ISCRYSTAL", "1"}, {"POPUPDESC_ENG", "BUY IT?"}})},
                               {8, Row({{"BANNER", "1"}, {"ISCRYSTAL", "0"}})}});
        Table(kMarketMoney, {{7, Row({{"BANNER", "0"}, {"ISCRYSTAL", "0"}})}});
        Table(kMarketOperator, {{40, Row({{"BANNER", "1"}, {"ISCRYSTAL", "1"}})}});
    }
    // Opens the offer through the link's interface with the market as opener, so the market gets
    // the purchase reply. The row is looked up at each call, so a test may fill its tables right
    // before asking.
    void Ask(int32_t type, int32_t index, int32_t userdata = 0) {
        popup->OpenQuestion(market->gameObject(), State(index), ::market::MarketRow(type, index), type,
                            userdata);
    }
    // The store knows the products and is ready.
    void StoreReady(std::initializer_list<const char*> products) {
        // An empty product list still initialises the store, which gives the case of a store that
        // is ready but has nothing to sell.
        devices.Purchases().Init({}, nullptr);
        for (const char* p : products) devices.Purchases().SetAvailable(p, true);
    }
    csMarketplanetBuypopup* popup = nullptr;
};

TEST_F(MarketplanetBuypopup, CrystalOfferIsCheckedThenBought) {
    Ask(kMarketPackage, 7);
    EXPECT_EQ(Label(popup, "Content"), "BUY IT?");
    EXPECT_TRUE(popup->m_MarketplanetBig->gameObject()->activeSelf());
    EXPECT_FALSE(popup->m_MarketplanetSmall->gameObject()->activeSelf());
    Script(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM, {CheckOk(kMarketPackage, 7)});
    Script(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM, {BuyOk(kMarketPackage, 7)});
    ASSERT_TRUE(Press(popup, "OK"));
    // The flag is already up while the check is still waiting for its answer; it is what keeps a
    // second OK from starting another purchase.
    EXPECT_TRUE(popup->m_bPurchasing);
    // A second tap meets the busy overlay of the request; were it to come through, the popup
    // would still send nothing more while it buys.
    EXPECT_NE(Unreachable(popup, "OK").find("LoadingView"), std::string::npos) << Unreachable(popup, "OK");
    popup->OnClickedOK();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM));
    // Two OKs were given, one by the button and one by the direct call, yet a single check went
    // out.
    EXPECT_EQ(Sent(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM).size(), 1u);
    const auto sentAsked = testkit::Asked<ZGS_BUY_MYMARKETPLANET_ITEM>(
        Sent(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM)[0].m_arrPayload);
    ASSERT_TRUE(sentAsked);
    const ZGS_BUY_MYMARKETPLANET_ITEM& sent = *sentAsked;
    EXPECT_EQ(sent.m_iMarketplanettype, kMarketPackage);
    EXPECT_EQ(sent.m_iUniqindex, 7);
    // No store took part in a crystal purchase, so there is no token to send; the money offer
    // below expects one.
    EXPECT_TRUE(sent.m_strToken.empty());
    EXPECT_FALSE(popup->m_bPurchasing);
    // The market took the reply and turned the popup into its notice.
    EXPECT_FALSE(popup->m_bQuestion);
    EXPECT_EQ(Label(popup, "Content"), "BOUGHT");
    EXPECT_TRUE(popup->m_btnMailbox->activeSelf());
    EXPECT_FALSE(popup->m_btnCancel->activeSelf());
    // OK has changed its meaning: on the notice it closes the popup and doesn't start a purchase.
    ASSERT_TRUE(Press(popup, "OK"));
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

// The row's ISCRYSTAL of 0 sends the purchase through the store between the check and the buy
// request, and the store's token travels with the latter.
TEST_F(MarketplanetBuypopup, MoneyOfferIsPaidAtTheStoreThenBought) {
    StoreReady({"marketplanet_8"});
    Ask(kMarketPackage, 8);
    Script(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM, {CheckOk(kMarketPackage, 8)});
    Script(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM, {BuyOk(kMarketPackage, 8)});
    ASSERT_TRUE(Press(popup, "OK"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM));
    const auto sentAsked = testkit::Asked<ZGS_BUY_MYMARKETPLANET_ITEM>(
        Sent(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM)[0].m_arrPayload);
    ASSERT_TRUE(sentAsked);
    const ZGS_BUY_MYMARKETPLANET_ITEM& sent = *sentAsked;
    EXPECT_FALSE(sent.m_strToken.empty());
    EXPECT_EQ(devices.Purchases().Bought(), std::vector<std::string>{"marketplanet_8"});
    // The store's purchase is consumed once the server has answered. Until then it stays owned, as
    // the last test shows with a lost answer.
    EXPECT_EQ(devices.Purchases().Consumed(), std::vector<std::string>{"marketplanet_8"});
    EXPECT_EQ(Label(popup, "Content"), "BOUGHT");
}

TEST_F(MarketplanetBuypopup, AStoreThatCannotSellFreesTheButton) {
    struct Case {
        const char* what;
        bool ready;
        bool available;
        bool failing;
    } cases[] = {{"not ready", false, false, false},
                 {"no product", true, false, false},
                 {"purchase fails", true, true, true}};
    for (const Case& c : cases) {
        devices.Purchases().SetBuyFailure("marketplanet_8", c.failing ? "declined" : "");
        if (c.ready) StoreReady({});
        devices.Purchases().SetAvailable("marketplanet_8", c.available);
        ClearPopups();
        Ask(kMarketPackage, 8);
        Script(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM, {CheckOk(kMarketPackage, 8)});
        // Checks of earlier cases are still in the record, so the wait below is for one more than
        // this; in the second case that is the second check.
        const size_t before = Sent(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM).size();
        ASSERT_TRUE(Press(popup, "OK"));
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM, before + 1)) << c.what;
        // The check's answer alone doesn't end the case: the popup must still turn to the store
        // and hear back from it.
        stepper.Step(2);
        EXPECT_FALSE(popup->m_bPurchasing) << c.what;
        // The generic text is expected where the popup can't start the store purchase at all; for
        // a purchase the store itself declines, only the freed button is looked at.
        if (!c.failing) {
            EXPECT_EQ(Popups(),
                      std::vector<std::string>{csMessagePopup::GetEngmessage(csRequestTask::kFailText)})
                << c.what;
        }
    }
    // Without a completed store payment the server must not be asked to deliver anything, in any
    // of the three cases.
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM).empty());
}

TEST_F(MarketplanetBuypopup, ACheckNamingNoRowOrRefusedFreesTheButton) {
    struct Case {
        PacketEntry reply;
        const char* text;
    } cases[] = {
        {CheckOk(kMarketPackage, 99), csRequestTask::kFailText},
        {testkit::Reply(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM_FAIL_U,
                        ZGS_CHECK_MYMARKETPLANET_ITEM_FAIL_U{1}),
         "품절되었습니다."},
        {testkit::Reply(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM_FAIL_U,
                        ZGS_CHECK_MYMARKETPLANET_ITEM_FAIL_U{3}),
         "크리스탈이 부족합니다."},
        {testkit::Reply(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM_FAIL_U,
                        ZGS_CHECK_MYMARKETPLANET_ITEM_FAIL_U{9}),
         csRequestTask::kFailText},
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        ClearPopups();
        Ask(kMarketPackage, 7);
        Script(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM, {c.reply});
        ASSERT_TRUE(Press(popup, "OK"));
        // Each case sends exactly one check, so the waits are for 1, 2, 3 and then 4 in all.
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM, ++sent));
        EXPECT_FALSE(popup->m_bPurchasing) << c.text;
        // The popup remains a question after a refusal, so the player can press OK again.
        EXPECT_TRUE(popup->m_bQuestion);
        EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(c.text)});
    }
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM).empty());
}

TEST_F(MarketplanetBuypopup, StorePurchaseIsSentForTheOfferInQuestionOnly) {
    // Index 7 is in the package table too; the money offer in question decides.
    Ask(kMarketMoney, 7);
    // No check has run here, so the flag is raised by hand to bring the popup to the point where
    // it waits for the store's report.
    popup->m_bPurchasing = true;
    // This id begins with the awaited "marketplanet_7", so a comparison by prefix would wrongly
    // accept it; the next one has the right index behind a wrong prefix.
    popup->OnPurchaseComplete("marketplanet_70", "token");  // another product
    popup->OnPurchaseComplete("bogus_7", "token");
    // A wrongly accepted report would need a few steps to send its request, so the record is read
    // only after them.
    stepper.Step(3);
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM).empty());
    Script(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM, {BuyOk(kMarketMoney, 7)});
    popup->OnPurchaseComplete("marketplanet_7", "token");
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM));
    const auto sentAsked = testkit::Asked<ZGS_BUY_MYMARKETPLANET_ITEM>(
        Sent(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM)[0].m_arrPayload);
    ASSERT_TRUE(sentAsked);
    const ZGS_BUY_MYMARKETPLANET_ITEM& sent = *sentAsked;
    // The product id carries an index but no market type; the type must come from the offer in
    // question, or package 7 would be bought.
    EXPECT_EQ(sent.m_iMarketplanettype, kMarketMoney);
    EXPECT_EQ(eng::Utf16ToUtf8(sent.m_strToken), "token");
}

TEST_F(MarketplanetBuypopup, LongReceiptsGoInPieces) {
    Ask(kMarketPackage, 7);
    Script(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM, {BuyOk(kMarketPackage, 7)});
    // Calls the buy task directly, past check and store. 8000 bytes is the most that fits in one
    // message, so this receipt still goes whole.
    popup->StartBuy(7, kMarketPackage, "t", 0, std::string(8000, 'r'));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM));
    const auto wholeAsked = testkit::Asked<ZGS_BUY_MYMARKETPLANET_ITEM>(
        Sent(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM)[0].m_arrPayload);
    ASSERT_TRUE(wholeAsked);
    const ZGS_BUY_MYMARKETPLANET_ITEM& whole = *wholeAsked;
    EXPECT_EQ(whole.m_arrReceipt.size(), 8000u);

    // The first purchase left the popup as a notice, so it is hidden and the offer opened afresh
    // for the second receipt.
    popup->gameObject()->SetActive(false);
    Ask(kMarketPackage, 7);
    // The first piece gets a batch without replies; the popup must still send the rest, and the
    // purchase reply comes only with the last piece.
    Script(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_ZGS, {});
    Script(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE, {BuyOk(kMarketPackage, 7)});
    // One byte over the limit: 8001 splits into 8000 with the more mark at 1, then 1 byte with the
    // mark at 0.
    popup->StartBuy(7, kMarketPackage, "t", 0, std::string(8001, 'r'));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE));
    const auto firstAsked = testkit::Asked<ZGS_BUY_MYMARKETPLANET_ITEM_ZGS>(
        Sent(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_ZGS)[0].m_arrPayload);
    ASSERT_TRUE(firstAsked);
    const ZGS_BUY_MYMARKETPLANET_ITEM_ZGS& first = *firstAsked;
    EXPECT_EQ(first.m_arrReceipt.size(), 8000u);
    EXPECT_EQ(first.m_iMore, 1);
    const auto moreAsked = testkit::Asked<ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE>(
        Sent(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE)[0].m_arrPayload);
    ASSERT_TRUE(moreAsked);
    const ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE& more = *moreAsked;
    EXPECT_EQ(more.m_arrReceipt.size(), 1u);
    EXPECT_EQ(more.m_iMore, 0);
    EXPECT_EQ(Label(popup, "Content"), "BOUGHT");  // the last batch's reply reached the market
}

TEST_F(MarketplanetBuypopup, AgreementMustBeTickedForUnitOffers) {
    // The user data of 3 brings up the agreement toggle, which starts unticked. OK is then stopped
    // before the check, so nothing reaches the server.
    Ask(kMarketOperator, 40, 3);
    ASSERT_TRUE(popup->m_tglAgree->gameObject()->activeSelf());
    EXPECT_FALSE(popup->m_tglAgree->isOn());
    ASSERT_TRUE(Press(popup, "OK"));
    stepper.Step(3);
    EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage("AGREE FIRST")});
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM).empty());
    // The same popup is used again, so the toggle shown for the last offer has to be hidden for
    // one with user data 0.
    Ask(kMarketOperator, 40, 0);
    EXPECT_FALSE(popup->m_tglAgree->gameObject()->activeSelf());
}

TEST_F(MarketplanetBuypopup, ContainedItemsFollowTheRow) {
    struct Case {
        const char* items;
        const char* counts;
        std::vector<std::pair<int32_t, int32_t>> icons;
    } cases[] = {{"0,5", ",3", {{5, 3}}}, {"5", "", {{5, 1}}}, {"", "", {}}, {"5,6", "2", {{5, 2}, {6, 1}}}};
    for (const Case& c : cases) {
        Table(kMarketPackage, {{9, Row({{"ITEMDESC", c.items}, {"ITEMCOUNTDESC", c.counts}})}});
        Ask(kMarketPackage, 9);
        stepper.Step();
        std::vector<std::pair<int32_t, int32_t>> shown;
        eng::GameObject* parent = popup->m_tfItemparent.get();
        for (int i = 0; i < parent->childCount(); ++i) {
            auto* item = parent->GetChild(i)->GetComponent<csItem>();
            shown.emplace_back(item->ITEMINDEX, item->COUNT);
            EXPECT_EQ(Label(parent->GetChild(i), "Count/Text"), std::to_string(item->COUNT));
        }
        EXPECT_EQ(shown, c.icons) << c.items;
    }
}

TEST_F(MarketplanetBuypopup, OfferGatesHideOkOffTheTestServer) {
    // The last mission is 5 and the package row asks for 10, so its OK is hidden. The skin row
    // asks for operator 12, which the player doesn't own yet.
    um->m_iMylastmission[0] = 5;
    Table(kMarketPackage, {{9, Row({{"FORCEAPPEAR", "1"}, {"MISSIONAPPEAR", "10"}})}});
    Table(kMarketSkin, {{31, Row({{"FORCEAPPEAR", "3"}, {"BUYAPPEAR", "12"}})}});
    Ask(kMarketPackage, 9);
    EXPECT_FALSE(popup->m_btnOK->activeSelf());
    Ask(kMarketSkin, 31);
    EXPECT_FALSE(popup->m_btnOK->activeSelf());
    EXPECT_TRUE(popup->m_btnSkin->activeSelf());
    ZGS_MYOPERATOR op;
    op.m_iUniqindex = 1;
    op.m_iOperatorindex = 12;
    // The map's key is the operator's own unique index, here 1; the gate has to look for the
    // operator index 12 inside the entries.
    um->m_hashMyoperators[1] = op;
    Ask(kMarketSkin, 31);
    EXPECT_TRUE(popup->m_btnOK->activeSelf());
    // The mission is still 5, so only the test server flag can bring OK back for the same package.
    um->m_bTestserver = true;
    Ask(kMarketPackage, 9);
    EXPECT_TRUE(popup->m_btnOK->activeSelf());
    EXPECT_FALSE(popup->m_btnSkin->activeSelf());
}

TEST_F(MarketplanetBuypopup, SkinPreviewModeCountsTheSkinsBeforeIt) {
    auto skins = std::make_shared<std::vector<jsSkinResources>>();
    for (int32_t index : {1100001, 1100002, 1100003}) {
        jsSkinResources s;
        s.SKININDEX = index;
        skins->push_back(s);
        auto info = std::make_shared<jsIteminfo>();
        // The first two skins have a DATA2 of 10 and the third 0; no row below previews the third.
        info->DATA2 = index == 1100003 ? 0 : 10;
        Store().m_hashIteminfo[index] = info;
    }
    // The key 3 matches the FORCEAPPEAR of the skin rows, which is how the preview finds the
    // operator's skins.
    Store().m_hashOperatorSkindatas[3] = skins;
    Table(kMarketSkin, {{31, Row({{"FORCEAPPEAR", "3"}, {"CHECKITEMINDEX", "1100001"}})},
                        {32, Row({{"FORCEAPPEAR", "3"}, {"CHECKITEMINDEX", "1100002"}})},
                        {33, Row({{"FORCEAPPEAR", "3"}})},
                        {34, Row({{"CHECKITEMINDEX", "1100002"}})}});
    for (int32_t index : {31, 32, 33, 34}) {
        Ask(kMarketSkin, index);
        popup->OnClickedSkinpreview();
    }
    // The view opens with its two marks set and, last, whether the row named a skin item.
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"ShowOperatorView3/6/111", "ShowOperatorView3/15/111",
                                                   "ShowOperatorView3/6/110"}));
}

TEST_F(MarketplanetBuypopup, AnotherScreenSellsThroughThePopup) {
    eng::GameObject* other = eng::GameObject::CreateUI("Offerscreen", canvas);
    auto* screen = other->AddComponent<csOfferScreen>();
    // Other screens reach the popup only through this link, so it must point at the market's popup
    // while the market is open.
    ASSERT_EQ(csBuypopupLink::CURRENT, popup);
    Script(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM, {CheckOk(kMarketOperator, 40)});
    Script(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM, {BuyOk(kMarketOperator, 40)});
    csBuypopupLink::CURRENT->OpenQuestion(other, State(40), ::market::MarketRow(kMarketOperator, 40),
                                          kMarketOperator, 0);
    ASSERT_TRUE(Press(popup, "OK"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM));
    EXPECT_EQ(screen->opcodes,
              std::vector<int32_t>{proto::Op(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U)});
    // Turning the popup into a notice is the opener's work. This screen only records the reply, so
    // the question stays until the screen calls OpenAlim itself.
    EXPECT_TRUE(popup->m_bQuestion);  // the market did not take it
    csBuypopupLink::CURRENT->OpenAlim("THANKS");
    EXPECT_EQ(Label(popup, "Content"), "THANKS");
    EXPECT_FALSE(popup->m_bQuestion);
}

// A purchase whose answer is lost, in every way a reply is damaged on its way, is in doubt: the
// question stays with the generic text and the next OK's check tells by its count whether it went
// through. It did: nothing is bought again; the player's state is read again (a login) and the
// purchase is shown as the server holds it, the price paid once.
TEST_F(MarketplanetBuypopup, ALostAnswerIsLearntByTheNextCheckAndNotBoughtAgain) {
    // The server's record isn't cleared between the kinds of damage. Each round adds one buy, two
    // checks, one login and one list, and these totals grow along with it.
    size_t buys = 0, checks = 0, logins = 0, lists = 0;
    for (const testkit::ReplyDamage how : testkit::kReplyDamages) {
        SCOPED_TRACE(testkit::DamageName(how));
        // The round before ended with 60 crystal, so the starting amount is set again; otherwise
        // the 60 expected below would prove nothing.
        um->m_iCrystal = 100;
        ClearPopups();
        Ask(kMarketPackage, 7);
        ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U paid;
        paid.m_iMarketplanettype = kMarketPackage;
        paid.m_iUniqindex = 7;
        paid.m_arrBoughtitem = State(7, 1);
        paid.m_iCrystal = 60;
        // This count of 0 is kept as the state before the purchase, against which the second check
        // is read.
        Script(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM, {CheckCount(kMarketPackage, 7, 0)});
        // The server did take the purchase and its reply would have set crystal to 60, but that
        // reply is damaged on the way, so the client can't know.
        server.ScriptBatch(
            proto::Op(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM),
            testkit::DamagedBatch({testkit::Reply(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U, paid)}, 0,
                                  how));
        ASSERT_TRUE(Press(popup, "OK"));
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM, ++buys));
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(popup->m_bQuestion);
        EXPECT_FALSE(popup->m_bPurchasing);
        ASSERT_FALSE(Popups().empty());
        EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(csRequestTask::kFailText));

        ClearPopups();
        // The count has grown from 0 to 1, which tells the popup that the lost purchase was made.
        Script(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM, {CheckCount(kMarketPackage, 7, 1)});
        Script(ZGSProtocol::ZGS_LOGIN, {LoginHolding(um->m_iUserindex, 60, 1)});
        Script(ZGSProtocol::ZGS_GET_MYMARKETPLANET_ITEMS, {Listing(7, 1)});
        ASSERT_TRUE(Press(popup, "OK"));
        // Also stops at a second buy request, so that a repeated purchase ends in the assertion
        // below with its own message and not in a wait that runs out.
        ASSERT_TRUE(StepUntil([&] {
            return !popup->m_bQuestion || Sent(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM).size() > buys;
        }));
        ASSERT_TRUE(Settle());
        ASSERT_EQ(Sent(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM).size(), buys) << "bought again";
        EXPECT_EQ(Sent(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM).size(), checks += 2);
        EXPECT_EQ(Sent(ZGSProtocol::ZGS_LOGIN).size(), ++logins);
        EXPECT_EQ(Sent(ZGSProtocol::ZGS_GET_MYMARKETPLANET_ITEMS).size(), ++lists);
        EXPECT_FALSE(popup->m_bQuestion);
        EXPECT_EQ(Label(popup, "Content"), "BOUGHT");
        // The lost reply never set this, so 60 can only come from the login: the price of 40 is
        // gone once.
        EXPECT_EQ(um->m_iCrystal, 60);
        EXPECT_EQ(um->m_iNewmailcount, 1);
        EXPECT_EQ(Label(market, "Crystal"), "60");
        EXPECT_TRUE(Popups().empty());
        ASSERT_TRUE(Press(popup, "OK"));  // the notice closes
    }
}

// The check finds the purchase in doubt not made: it is bought once. One paid at the store goes
// again with the store's token, the store not paid anew; one the check finds made is not sent
// again, and the store's purchase is consumed.
TEST_F(MarketplanetBuypopup, APurchaseInDoubtThatDidNotGoThroughIsBoughtOnceAndTheStoreNotPaidAgain) {
    Ask(kMarketPackage, 7);
    // The count starts at 2 and is 2 again at the next check, so nothing was bought in between. A
    // popup that took any count above zero as proof would fail here.
    Script(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM, {CheckCount(kMarketPackage, 7, 2)});
    server.ScriptBatch(proto::Op(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM),
                       testkit::DamagedBatch({BuyOk(kMarketPackage, 7)}, 0, testkit::ReplyDamage::Drop));
    ASSERT_TRUE(Press(popup, "OK"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM));
    ASSERT_TRUE(Settle());
    ClearPopups();
    Script(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM, {CheckCount(kMarketPackage, 7, 2)});
    Script(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM, {BuyOk(kMarketPackage, 7)});
    ASSERT_TRUE(Press(popup, "OK"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM, 2));
    ASSERT_TRUE(Settle());
    // A purchase that wasn't made leaves nothing to read again, so no login is sent and the normal
    // reply brings the notice.
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_LOGIN).empty());
    EXPECT_EQ(Label(popup, "Content"), "BOUGHT");

    StoreReady({"marketplanet_8"});
    for (const bool made : {false, true}) {
        SCOPED_TRACE(made ? "the store's purchase went through" : "it did not");
        // Two buy requests are already on record, so this is 2 in the first round and 4 in the
        // second.
        const size_t before = Sent(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM).size();
        popup->gameObject()->SetActive(false);
        Ask(kMarketPackage, 8);
        Script(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM, {CheckCount(kMarketPackage, 8, 0)});
        server.ScriptBatch(proto::Op(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM),
                           testkit::DamagedBatch({BuyOk(kMarketPackage, 8)}, 0, testkit::ReplyDamage::Cut));
        ASSERT_TRUE(Press(popup, "OK"));
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM, before + 1));
        ASSERT_TRUE(Settle());
        // The store has the money but the answer was lost, so the purchase must stay unconsumed;
        // its token is still needed if the server has to be asked again.
        EXPECT_TRUE(devices.Purchases().Owned("marketplanet_8")) << "paid at the store, not delivered";
        ClearPopups();

        // The kept count is 0: another 0 means the purchase has to be sent again, while 1 means it
        // was made and the player's state is read instead.
        Script(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM, {CheckCount(kMarketPackage, 8, made ? 1 : 0)});
        if (made) {
            Script(ZGSProtocol::ZGS_LOGIN, {LoginHolding(um->m_iUserindex, um->m_iCrystal, 1)});
            Script(ZGSProtocol::ZGS_GET_MYMARKETPLANET_ITEMS, {Listing(8, 1)});
        } else {
            Script(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM, {BuyOk(kMarketPackage, 8)});
        }
        const size_t checks = Sent(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM).size();
        ASSERT_TRUE(Press(popup, "OK"));
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM, checks + 1));
        ASSERT_TRUE(StepUntil([&] { return !popup->m_bQuestion; }));
        ASSERT_TRUE(Settle());
        const auto buys = Sent(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM);
        // A purchase already made adds only the request whose answer was lost; one not made adds a
        // second request for the same payment.
        ASSERT_EQ(buys.size(), before + (made ? 1 : 2));
        const auto first = testkit::Asked<ZGS_BUY_MYMARKETPLANET_ITEM>(buys[before].m_arrPayload);
        const auto last = testkit::Asked<ZGS_BUY_MYMARKETPLANET_ITEM>(buys.back().m_arrPayload);
        ASSERT_TRUE(first && last);
        // When the request is repeated, both must carry the same token. When it isn't, first and
        // last are the same message.
        EXPECT_EQ(last->m_strToken, first->m_strToken) << "the store's token again";
        // The store's list grows over both rounds, one payment in each, although the first round
        // sends two buy requests.
        EXPECT_EQ(devices.Purchases().Bought().size(), made ? 2u : 1u) << "the store paid once a purchase";
        // However the doubt was settled, by a repeated request or by the check alone, the store's
        // purchase ends up consumed.
        EXPECT_FALSE(devices.Purchases().Owned("marketplanet_8")) << "consumed";
        EXPECT_EQ(Label(popup, "Content"), "BOUGHT");
    }
}

}  // namespace
