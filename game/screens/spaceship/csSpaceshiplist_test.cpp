/*
 * Drives the ship grid and the purchase view against a scripted server, a shared player state and
 * a kind table. The fixture stocks that table, opens one of the two screens on the shared canvas
 * and reads the grid's order back. Kinds, money and owned ships are set before a screen opens, and
 * a server answer is scripted before the press that asks for it. The tests share no state with
 * each other, but the cases looped inside one test do, so each loop resets or removes what its
 * next case would trip over.
 */
#include "game/screens/spaceship/csSpaceshiplist.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/screens/spaceship/SpaceshipTest.h"
#include "game/screens/spaceship/csBattleshipinfo.h"
#include "game/screens/spaceship/csSpaceshipBuyview.h"
#include "game/screens/spaceship/csSpaceshipScreens.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csOctagonlist.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSpaceshipicon.h"
#include "testkit/FakeServer.h"
#include "testkit/ServerState.h"
#include "testkit/StubNavigator.h"

namespace {

using shiptest::Ship;

// Kinds 1..n priced in gold (kind 1 is owned as ship 901, level 5), plus kind 150, which no
// screen lists.
class csSpaceshipGridTest : public shiptest::SpaceshipTest {
protected:
    // Copies kind 1's row, so the added kinds share its price and differ just in number, name and
    // money type. Kind 1 itself is left alone and stays priced in gold even with crystal set. A
    // later call with a smaller n removes nothing, so a test that calls this in a loop must go
    // upwards.
    void Kinds(int32_t n, bool crystal = false) {
        for (int32_t k = 2; k <= n; ++k) {
            auto row = std::make_shared<jsSpaceship>(*Store().m_hashSpaceships.at(1));
            row->UNIQINDEX = k;
            row->NAME = "Kind" + std::to_string(k);
            row->MONEYTYPE = crystal ? 1 : 0;
            Store().m_hashSpaceships[k] = row;
        }
        // With n = 3 the table holds four rows, so a grid of three icons and a count of "1/3"
        // prove that this one was left out.
        auto hidden = std::make_shared<jsSpaceship>(*Store().m_hashSpaceships.at(1));
        hidden->UNIQINDEX = 150;
        Store().m_hashSpaceships[150] = hidden;
    }
    // With reveal 0 the list can be sorted at once; with 1 it starts revealing its icons and
    // refuses sort clicks until that ends.
    csSpaceshiplist* OpenList(int32_t reveal = 0) {
        auto* list = Make<csSpaceshiplist>(csSpaceshiplist::kTemplatePath, canvas);
        list->InitSpaceshiplist(reveal);
        return list;
    }
    // The kind must already be in the table: at() throws for a missing one.
    csSpaceshipBuyview* OpenBuy(int32_t kind) {
        auto* view = Make<csSpaceshipBuyview>(csSpaceshipBuyview::kTemplatePath, canvas);
        view->InitSpaceshipBuyview(Store().m_hashSpaceships.at(kind));
        return view;
    }
    // Reads the order from m_listIcons, not from the slots the icons sit in.
    static std::vector<int32_t> Order(const csSpaceshiplist* list) {
        std::vector<int32_t> kinds;
        for (const auto& icon : list->m_listIcons) kinds.push_back(icon->m_Myspaceshipdata.m_iSpaceshipindex);
        return kinds;
    }
};

TEST_F(csSpaceshipGridTest, OnceBuiltItResumesItsTutorialStepButNotUnderTheLobbysNotice) {
    testkit::StubNavigator nav;
    nav.otherpopup = true;  // another popup does not hold the step back; the lobby's notice does
    // The last case repeats the step of the first, so the lobby's notice alone can explain the
    // different outcome.
    struct Case {
        int32_t step;
        bool advert;
        bool starts;
    } cases[] = {{60002, false, true},
                 {60010, false, true},
                 {60011, false, false},
                 {50002, false, false},
                 {60002, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        nav.tutorials.clear();
        hub->advert = c.advert;
        // The step has to be stored before the list opens, under a key that begins with the
        // player's index.
        eng::PlayerPrefs::SetInt(std::to_string(um->m_iUserindex) + "_TUTORIALINDEX", c.step);
        csSpaceshiplist* list = OpenList();
        Frames(2);
        // The whole vector is compared, so a step started twice fails as well as one not started.
        EXPECT_EQ(nav.tutorials, c.starts ? std::vector<int32_t>{c.step} : std::vector<int32_t>{});
        // Removed at once, so that the list of this case cannot start a step while the next case
        // is being checked.
        eng::DestroyImmediate(list->gameObject());
    }
}

TEST_F(csSpaceshipGridTest, GridListsKindsUpToNinetyNineAndAddsRowsPastThirtyTwo) {
    // A row takes 8 icons and there are at least 4 rows: 32 icons just fill the four, 33 need a
    // fifth, and 40 fill that one. The last icon's row is (kinds - 1) / 8, so icon 32 is in row 3
    // and icon 33 in row 4, counted from 0.
    struct Case {
        int32_t kinds;
        size_t rows;
    } cases[] = {{3, 4}, {32, 4}, {33, 5}, {40, 5}};
    for (const Case& c : cases) {
        Kinds(c.kinds);
        csSpaceshiplist* list = OpenList();
        EXPECT_EQ(list->m_listIcons.size(), static_cast<size_t>(c.kinds)) << c.kinds;
        EXPECT_EQ(list->Rows().size(), c.rows) << c.kinds;
        EXPECT_EQ(Label(list, "Count"), "1/" + std::to_string(c.kinds));
        // Every icon sits in a slot of the grid, the last one too.
        EXPECT_EQ(list->m_listIcons.back()->gameObject()->parent()->parent(),
                  list->Rows()[static_cast<size_t>(c.kinds - 1) / 8]->gameObject())
            << c.kinds;
        eng::Destroy(list->gameObject());
        Frames(1);
    }
}

TEST_F(csSpaceshipGridTest, SortButtonsFlipOnlyTheCurrentSort) {
    Kinds(3);
    // Owning kind 3 at level 12 and rank B makes the level order (2, 1, 3) differ from the number
    // order (1, 2, 3).
    um->m_hashMyspaceships[903] = Ship(903, 3, u"B", 12);
    csSpaceshiplist* list = OpenList();
    EXPECT_EQ(Order(list), (std::vector<int32_t>{1, 2, 3}));
    list->OnClickedSortlevel();  // ascending: kind 2 (table icon, level 1), 1 (5), 3 (12)
    EXPECT_EQ(Order(list), (std::vector<int32_t>{2, 1, 3}));
    EXPECT_TRUE(list->m_btnSorts[1]->FindChild("Selected")->activeSelf());
    EXPECT_FALSE(list->m_btnSorts[0]->FindChild("Selected")->activeSelf());
    // A second press on the current sort turns it round: levels 12, 5, 1 give kinds 3, 1, 2.
    list->OnClickedSortlevel();
    EXPECT_EQ(Order(list), (std::vector<int32_t>{3, 1, 2}));
    // The arrow stands at 270 degrees for descending and 90 for ascending. The selected and the
    // greyed picture are both turned, so the direction is right whichever of them shows.
    EXPECT_NEAR(list->m_imgSelectedSorticons[1]->gameObject()->transform()->localEulerAngles().z, 270.f,
                0.01f);
    EXPECT_NEAR(list->m_imgDisableSorticons[1]->gameObject()->transform()->localEulerAngles().z, 270.f,
                0.01f);
    list->OnClickedSortlevel();
    EXPECT_NEAR(list->m_imgSelectedSorticons[1]->gameObject()->transform()->localEulerAngles().z, 90.f,
                0.01f);
    // Level is left descending on purpose: if the sorts shared one direction, the number sort
    // below would give 3, 2, 1.
    list->OnClickedSortlevel();    // descending again
    list->OnClickedSortnumnber();  // another sort keeps its own direction: ascending
    EXPECT_EQ(Order(list), (std::vector<int32_t>{1, 2, 3}));
    list->OnClickedSorttier();
    EXPECT_EQ(Order(list).back(), 3);  // B above C
}

TEST_F(csSpaceshipGridTest, SortClicksDuringTheRevealAreRefused) {
    Kinds(3);
    csSpaceshiplist* list = OpenList(1);
    EXPECT_TRUE(list->m_bRevealing);
    // Number is already the current sort, so an accepted click would set this flag to true; that
    // it stays false shows the refusal.
    list->OnClickedSortnumnber();
    EXPECT_FALSE(list->m_bDescendings[0]);
    // Waits for the reveal to end, and fails here if it has not done so within the 40 steps
    // allowed.
    ASSERT_TRUE(StepUntil([&] { return !list->m_bRevealing; }, 40));
    list->OnClickedSortnumnber();
    EXPECT_TRUE(list->m_bDescendings[0]);
}

TEST_F(csSpaceshipGridTest, TapsOpenTheDetailOfAnOwnedShipOrThePurchaseOfAKind) {
    Kinds(2);
    csSpaceshiplist* list = OpenList();
    csSpaceshipicon* owned = list->m_listIcons[0].get();
    csSpaceshipicon* other = list->m_listIcons[1].get();
    // The kind not owned is tapped first, while m_Battleshipinfo is still empty, so the check
    // below can tell that no detail was made for it.
    list->OnClickedIcon(other->gameObject());
    auto* buy = canvas->GetComponentInChildren<csSpaceshipBuyview>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->m_Spaceshipdata->UNIQINDEX, 2);
    EXPECT_FALSE(list->m_Battleshipinfo);
    buy->OnClickedExit();
    Frames(1);
    list->OnClickedIcon(owned->gameObject());
    ASSERT_TRUE(list->m_Battleshipinfo);
    EXPECT_EQ(list->m_Battleshipinfo->m_Myspaceship.m_iUniqindex, kOwned);
    // After a purchase the list's refresh turns the kind's icon into an owned one.
    um->m_hashMyspaceships[902] = Ship(902, 2, u"C", 1);
    // Hiding and showing the list refreshes its icons without another InitSpaceshiplist, which is
    // why the count further down is still the old one.
    list->gameObject()->SetActive(false);
    list->gameObject()->SetActive(true);
    // Looks the icon up by kind rather than by place; found also stays false if the kind has
    // dropped out of the list.
    bool found = false;
    for (const auto& icon : list->m_listIcons)
        if (icon->m_Myspaceshipdata.m_iSpaceshipindex == 2)
            found = icon->m_Myspaceshipdata.m_iUniqindex == 902;
    EXPECT_TRUE(found);
    EXPECT_EQ(Label(list, "Count"), "1/2");  // not recounted until the next opening
    // The list is still read after this call, so the exit must not destroy the object on the spot.
    list->OnClickExit();
    EXPECT_TRUE(list->m_listIcons.empty());
    EXPECT_EQ(hub->calls.back(), "ReshowWindow2");
}

TEST_F(csSpaceshipGridTest, BrowsingWrapsSkipsOwnedKindsAndGaps) {
    Kinds(6);
    Store().m_hashSpaceships.erase(4);  // a gap in the kind numbers
    // From 5 downwards the search passes 4 (no row) and 3 (owned) and stops at 2; from 2 upwards
    // it passes 3 and 4 and stops at 5.
    const std::vector<int32_t> owned{1, 3};
    struct Case {
        int32_t from, direction, max, expected;
    } cases[] = {
        {6, 1, 6, 2},                  // past the last to 1 (owned), then 2
        {2, -1, 6, 6},                 // below 1 to the last
        {6, -1, 6, 5}, {5, -1, 6, 2},  // 4 has no row, 3 is owned
        {2, 1, 6, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(csSpaceshipBuyview::NextKind(c.from, c.direction, c.max, Store(), owned), c.expected)
            << c.from << " " << c.direction;
    // Every other kind owned: the search ends where it started, also when the shown one is owned.
    EXPECT_EQ(csSpaceshipBuyview::NextKind(2, 1, 6, Store(), {1, 3, 5, 6}), 2);
    EXPECT_EQ(csSpaceshipBuyview::NextKind(2, 1, 6, Store(), {1, 2, 3, 5, 6}), 2);

    csSpaceshipBuyview* view = OpenBuy(2);
    // The view works out the last kind itself: 6, although the table also holds kind 150.
    EXPECT_EQ(view->m_iMaxSpaceshipindex, 6);
    // Here the player's own ships count, and kind 1 is owned: left from 2 passes 1 and wraps to 6,
    // and right from 6 passes 1 and comes back to 2.
    view->OnClickedLeft();
    EXPECT_EQ(view->m_Spaceshipdata->UNIQINDEX, 6);
    view->OnClickedRight();
    EXPECT_EQ(view->m_Spaceshipdata->UNIQINDEX, 2);
}

TEST_F(csSpaceshipGridTest, PriceColourAndMoneyMark) {
    Kinds(2, true);  // kind 2 in crystal
    // Both kinds cost 5,000. Having exactly the price is enough, one less turns it red, and plenty
    // of the other money does not help: 999999 gold cannot pay for the crystal kind.
    struct Case {
        int32_t kind;
        int64_t gold;
        int32_t crystal;
        bool red, crystalmark;
    } cases[] = {
        {2, 999999, 4999, true, true},
        {2, 0, 5000, false, true},
        {1, 5000, 0, false, false},  // gold exactly the price
        {1, 4999, 99999, true, false},
    };
    for (const Case& c : cases) {
        // The money is set before the view opens, because the colour is checked without any
        // further refresh.
        um->m_lGold = c.gold;
        um->m_iCrystal = c.crystal;
        csSpaceshipBuyview* view = OpenBuy(c.kind);
        EXPECT_EQ(Label(view, "Content/Spaceshipinfoback/Buy/Price"), "5,000");
        EXPECT_EQ(view->m_strPrice->color() == spaceship::kRed, c.red) << c.kind << " " << c.gold;
        EXPECT_EQ(view->m_imgCrystal->gameObject()->activeSelf(), c.crystalmark);
        EXPECT_EQ(view->m_imgGold->gameObject()->activeSelf(), !c.crystalmark);
        eng::Destroy(view->gameObject());
    }
    csSpaceshipBuyview* view = OpenBuy(1);
    EXPECT_EQ(Label(view, "Content/Spaceshipinfoback/Elementalname"), "HIVE");
    EXPECT_TRUE(view->m_btnSkins[0]->FindChild("Selected")->activeSelf());
    view->OnClickedSkin(1);  // still locked in the template
    EXPECT_TRUE(view->m_btnSkins[0]->FindChild("Selected")->activeSelf());
    EXPECT_FALSE(view->m_btnSkins[1]->FindChild("Selected")->activeSelf());
    view->OnClickedSkin(3);  // 2 to 4 are opened by the fill
    EXPECT_TRUE(view->m_btnSkins[3]->FindChild("Selected")->activeSelf());
}

TEST_F(csSpaceshipGridTest, PurchaseCodesAndSuccess) {
    Kinds(2);
    Store().m_Popupcodes.AddText("csSpaceshipbuypopup1-1", "gold");
    // The places take the kind's name, its price and the name of the money, so kind 2 asks "Buy
    // Kind2 for 5000 gold?". The price is not grouped here, unlike the "5,000" on the buy button.
    Store().m_Popupcodes.AddText("csSpaceshipbuypopup1-3", "Buy {0} for {1} {2}?");
    struct Case {
        int32_t code;
        std::string text;
        bool market;
    } cases[] = {
        {1, "골드가 부족합니다.\n마켓플래닛에서 구매하시겠습니까?", true},
        {2, "크리스탈이 부족합니다.\n마켓플래닛에서 구매하시겠습니까?", true},
        {9, csRequestTask::kFailText, false},
    };
    // One view serves all three failures, so each of them must leave it ready for another
    // purchase.
    csSpaceshipBuyview* view = OpenBuy(2);
    for (const Case& c : cases) {
        // Cleared for each case, so that the last call and the newest popup checked below belong
        // to this one.
        hub->calls.clear();
        ClearPopups();
        Script(ZGSProtocol::ZGS_BUY_SPACESHIP,
               {testkit::Frame(ZGSProtocol::ZGS_BUY_SPACESHIP_FAIL_U, [&](proto::Writer& w) {
                   w.PutBytes(&c.code, 4);
                   return int64_t{4};
               })});
        ASSERT_TRUE(Press(view, "Content/Spaceshipinfoback/Buy"));
        EXPECT_EQ(Label(view, "Content/Questionpopup/Content"), "Buy Kind2 for 5000 gold?");
        // Requests are counted over the whole test, so the wait is for one more than were sent
        // before this press.
        const size_t before = Sent(ZGSProtocol::ZGS_BUY_SPACESHIP).size();
        ASSERT_TRUE(Press(view, "Content/Questionpopup/OK"));
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_SPACESHIP, before + 1));
        EXPECT_FALSE(view->m_Questionpopup->gameObject()->activeSelf());
        ASSERT_FALSE(Popups().empty());
        // The popup shows the message after GetEngmessage, so the expected text has to go through
        // it too.
        EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(c.text)) << c.code;
        // Codes 1 and 2 ask a question, and a yes opens the market; any other code gives a plain
        // notice that a touch closes.
        if (c.market) {
            ASSERT_TRUE(Answer(true));
            EXPECT_EQ(hub->calls.back(), "ShowMarketplanet6");
        } else {
            ASSERT_TRUE(DismissByTouch(NewestPopup()));
        }
    }
    // The kind is the last 4 of the 12 bytes sent. It is copied out because the payload is a plain
    // byte vector.
    std::vector<uint8_t> payload = Sent(ZGSProtocol::ZGS_BUY_SPACESHIP).back().m_arrPayload;
    ASSERT_EQ(payload.size(), 12u);
    int32_t kind = 0;
    std::memcpy(&kind, payload.data() + 8, 4);
    EXPECT_EQ(kind, 2);

    ZGS_BUY_SPACESHIP_SUCC_U ok;
    // The answer carries the new ship and both balances, and the player's gold and crystal are
    // replaced by these figures, not reduced by the price.
    ok.m_arrDatas[0] = Ship(902, 2, u"C", 1);
    ok.m_iCrystal = 7;
    ok.m_lMygold = 123;
    Script(ZGSProtocol::ZGS_BUY_SPACESHIP, {testkit::Reply(ZGSProtocol::ZGS_BUY_SPACESHIP_SUCC_U, ok)});
    // Called directly, without the question popup that the failures above went through.
    view->OnBuySpaceship(2);
    // The fourth purchase request of this test, after the three failures.
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_SPACESHIP, 4));
    EXPECT_TRUE(um->m_hashMyspaceships.contains(902));
    EXPECT_EQ(um->m_lGold, 123);
    EXPECT_EQ(um->m_iCrystal, 7);
    ASSERT_TRUE(view->m_SpaceshipBuyresult->gameObject()->activeSelf());
    EXPECT_EQ(view->m_SpaceshipBuyresult->m_Spaceshipicon->m_Myspaceshipdata.m_iUniqindex, 902);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show after the
    // exit.
    eng::Ref<eng::GameObject> screen(view->gameObject());
    ASSERT_TRUE(Press(view, "Content/Buyresult/Exit"));
    Frames(1);
    EXPECT_FALSE(screen);
}

// A purchase whose answer is lost, in every way a reply is damaged on its way, is learnt before the
// next one: the player's state is read again (a login). One the server took (the ship owned, the
// gold fewer) is not bought again, and the ship is shown bought; one it did not take is bought
// once by the next press.
TEST_F(csSpaceshipGridTest, ALostAnswerIsLearntBeforeAnythingIsBoughtAgain) {
    Kinds(2);
    ZGS_BUY_SPACESHIP_SUCC_U ok;
    ok.m_arrDatas[0] = Ship(902, 2, u"C", 1);
    ok.m_iCrystal = 7;
    ok.m_lMygold = 4000;
    // One good answer serves twice: damaged for the first press, and whole for the second press
    // when the server did not take the purchase.
    const PacketEntry bought = testkit::Reply(ZGSProtocol::ZGS_BUY_SPACESHIP_SUCC_U, ok);
    const std::vector<testkit::LostPurchase> cases = testkit::LostPurchases();
    // Running totals over all cases, since the record of sent requests is not cleared between
    // them.
    size_t buys = 0, logins = 0;
    for (const testkit::LostPurchase& c : cases) {
        SCOPED_TRACE(c.Name());
        // Puts the player back to the state before the purchase; the case before this one left
        // ship 902 and 4000 gold.
        um->m_lGold = 9000;
        um->m_iCrystal = 7;
        um->m_hashMyspaceships.erase(902);
        csSpaceshipBuyview* view = OpenBuy(2);
        server.ScriptBatch(proto::Op(ZGSProtocol::ZGS_BUY_SPACESHIP),
                           testkit::DamagedBatch({bought}, 0, c.how));
        view->OnBuySpaceship(2);
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_SPACESHIP, ++buys));
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(Popups().empty()) << "the failure is told";
        EXPECT_FALSE(view->m_SpaceshipBuyresult->gameObject()->activeSelf());
        // Cleared so that the empty check at the end speaks for the second press alone.
        ClearPopups();

        // The login answer is built from what the player holds now, so reading the state again
        // changes just what the case adds.
        ZGS_LOGIN_SUCC_U held = testkit::Holding(*um);
        ZGS_GET_MYSPACESHIPS_SUCC_U ships;
        for (const auto& [uniq, ship] : um->m_hashMyspaceships) ships.m_arrDatas.push_back(ship);
        // If the server took the purchase, the login shows the same ship and gold as the lost
        // answer would have, so both branches end in the same checks.
        if (c.taken) {
            held.m_lGold = 4000;
            ships.m_arrDatas.push_back(ok.m_arrDatas[0]);
        }
        // Set after the bought ship may have been added, so that it agrees with the list.
        ships.m_iCount = static_cast<int32_t>(ships.m_arrDatas.size());
        Script(ZGSProtocol::ZGS_LOGIN, {testkit::Reply(ZGSProtocol::ZGS_LOGIN_SUCC_U, held),
                                        testkit::Reply(ZGSProtocol::ZGS_GET_MYSPACESHIPS_SUCC_U, ships)});
        if (!c.taken) Script(ZGSProtocol::ZGS_BUY_SPACESHIP, {bought});
        // The same press either finds the ship in the state read again or goes on to buy it; the
        // login comes first in both.
        view->OnBuySpaceship(2);
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_LOGIN, ++logins));
        if (!c.taken) {
            ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_SPACESHIP, ++buys));
        }
        ASSERT_TRUE(Settle());
        // A taken purchase adds one request to the total and one not taken adds two; any further
        // request fails here.
        EXPECT_EQ(Sent(ZGSProtocol::ZGS_BUY_SPACESHIP).size(), buys) << "bought again";
        EXPECT_TRUE(um->m_hashMyspaceships.contains(902));
        EXPECT_EQ(um->m_lGold, 4000);
        ASSERT_TRUE(view->m_SpaceshipBuyresult->gameObject()->activeSelf());
        EXPECT_EQ(view->m_SpaceshipBuyresult->m_Spaceshipicon->m_Myspaceshipdata.m_iUniqindex, 902);
        EXPECT_TRUE(Popups().empty());
        eng::DestroyImmediate(view->gameObject());
    }
}

}  // namespace
