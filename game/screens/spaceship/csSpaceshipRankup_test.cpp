/*
 * Drives the ship detail screen and the screens it opens: rank-up, level batch and reset. Each
 * test stores a ship and the player's holdings, opens a child screen through the detail's own
 * buttons, and scripts the server's reply where a request is sent. The checks then cover the
 * labels shown, the request sent, the stored state and which screens remain. Ship level picks the
 * screen under test: a C ship at level 10 opens the rank-up, at level 5 the level batch.
 */
#include "game/screens/spaceship/csSpaceshipRankup.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/screens/spaceship/SpaceshipTest.h"
#include "game/screens/spaceship/csBattleshipLevelupView.h"
#include "game/screens/spaceship/csBattleshipinfo.h"
#include "game/screens/spaceship/csSpaceshipLeveldownView.h"
#include "game/screens/spaceship/csSpaceshipRankupResult.h"
#include "game/screens/spaceship/csSpaceshipScreens.h"
#include "game/screens/spaceship/csSpaceshipStatus.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csRequestTask.h"
#include "testkit/StubNavigator.h"

namespace {

using shiptest::Ship;

using shiptest::Fail;

// Adds helpers to the shared ship fixture for opening a detail screen, reaching its child screen
// and reading the cost cells.
class csSpaceshipRankupTest : public shiptest::SpaceshipTest {
protected:
    // The record is stored before the view opens, because the success path looks the ship up in
    // m_hashMyspaceships by its unique index.
    csBattleshipinfo* Detail(const ZGS_MYSPACESHIP& record, bool forTeam = false,
                             csBattleshipsetting* team = nullptr) {
        um->m_hashMyspaceships[record.m_iUniqindex] = record;
        auto* view = Make<csBattleshipinfo>(csBattleshipinfo::kTemplatePath, canvas);
        view->InitBattleshipinfo(record, forTeam, team);
        return view;
    }
    template <class T>
    T* Child(csBattleshipinfo* detail) {
        // Null both when no child is open and when the open one is of another type, so a null
        // check also proves the right screen opened.
        eng::GameObject* child = detail->m_objChildview.get();
        return child != nullptr ? child->GetComponent<T>() : nullptr;
    }
    // Texts of the cells of a cost row after its fixed children, and of a refund list.
    static std::vector<std::string> Tags(const eng::GameObject* list, const char* path) {
        std::vector<std::string> out;
        for (int i = 0; i < list->childCount(); ++i) {
            const eng::GameObject* cell = list->GetChild(i);
            // The fixed children carry no cost, so skipping them leaves one text for each cell, in
            // display order.
            if (cell->name() == "TABLELEFT" || cell->name() == "LEVEL") continue;
            out.push_back(Label(cell, path));
        }
        return out;
    }
};

// Three offers are stored, for C, C+ and B. The target is the rank after the ship's own, so a C
// ship must pick entry 42 and not 41, which carries its present rank.
TEST_F(csSpaceshipRankupTest, TheMarketOfferOpensTheRankMarketsRowOfTheTargetRankAndHidesTheScreen) {
    auto& market = Store().m_hashMarketplanetcsvs[5].emplace();
    for (const auto& [index, item] : {std::pair{41, "C"}, std::pair{42, "C+"}, std::pair{43, "B"}})
        market[index] = std::make_shared<const csTablerow>(
            csTablerow{{"INDEX", std::to_string(index)}, {"ITEMINDEX", std::string(item)}});
    struct Case {
        const char16_t* rank;
        std::vector<std::string> calls;
    } cases[] = {
        {u"C", {"ShowMarketplanetBuypopup(42,5,901)"}},
        {u"C+", {"ShowMarketplanetBuypopup(43,5,901)"}},
        {u"B+", {}},  // no offer of A: nothing opens
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls.empty() ? "no offer" : c.calls[0]);
        hub->calls.clear();
        auto* rankup = Make<csSpaceshipRankup>(csSpaceshipRankup::kTemplatePath, canvas);
        ASSERT_NE(rankup, nullptr);
        // No opener is needed: the market button uses only the record and the lobby hub.
        rankup->InitSpaceshipRankup(nullptr, Ship(kOwned, 1, c.rank, 10), 10);
        rankup->OnClickedMarketplanetitem();
        EXPECT_EQ(hub->calls, c.calls);
        // Checked in each case, since the screen hides even when no offer was found.
        EXPECT_FALSE(rankup->gameObject()->activeSelf());
        eng::DestroyImmediate(rankup->gameObject());
    }
}

// The step costs 7 of item 500 and 9000 gold. With 6 items and 10000 gold only the item is short,
// and that alone must disable the button.
TEST_F(csSpaceshipRankupTest, AtTheMaximumTheStepShowsItsTargetAndCost) {
    um->m_lGold = 10000;
    Own(500, 6);  // one short
    csBattleshipinfo* detail = Detail(Ship(kOwned, 1, u"C", 10));
    detail->OnClickedRankup();
    auto* rankup = Child<csSpaceshipRankup>(detail);
    ASSERT_NE(rankup, nullptr);
    EXPECT_EQ(Label(rankup->m_tfItemlist->FindChild("LEVEL"), "Now"), "<size=40>10</size>LEVEL");
    // White because level 10 meets the maximum of 10; it would be red below it.
    EXPECT_EQ(rankup->m_tfItemlist->FindChild("LEVEL/Max")->GetComponent<eng::Text>()->color(),
              spaceship::kWhite);
    EXPECT_EQ(Tags(rankup->m_tfItemlist.get(), "tagname"), (std::vector<std::string>{"7", "9000"}));
    // The counts show what the player holds, while the tags above show what the step needs.
    EXPECT_EQ(Tags(rankup->m_tfItemlist.get(), "itemicon/Count/Text"),
              (std::vector<std::string>{"6", "10000"}));
    EXPECT_TRUE(Shown(rankup->m_btnRankup.get(), "disable"));
}

// Item 500 has a row, so its name goes into the text. The other three codes end in the general
// failure text: 0 and 1 are not looked up at all, and 123456 is looked up without a match.
TEST_F(csSpaceshipRankupTest, FailureCodesNameTheShortItemOrTheSystemError) {
    struct Case {
        int32_t code;
        std::string text;
    } cases[] = {{500, "Rank chip is short"},
                 {0, csRequestTask::kFailText},
                 {1, csRequestTask::kFailText},
                 {123456, csRequestTask::kFailText}};  // names no item row
    for (const Case& c : cases) {
        csBattleshipinfo* detail = Detail(Ship(kOwned, 1, u"C", 10));
        detail->OnClickedRankup();
        auto* rankup = Child<csSpaceshipRankup>(detail);
        ASSERT_NE(rankup, nullptr);
        Script(ZGSProtocol::ZGS_SPACESHIP_RANKUP, {Fail(ZGSProtocol::ZGS_SPACESHIP_RANKUP_FAIL_U, c.code)});
        rankup->OnClickedRankup();
        // Waits for both the end of the request and the popup, giving up after 120 steps.
        ASSERT_TRUE(StepUntil([&] { return Busy() == 0 && !Popups().empty(); }, 120)) << c.code;
        EXPECT_EQ(Popups(), std::vector<std::string>{c.text}) << c.code;
        // A refusal must leave the rank-up screen open so the player can try again.
        EXPECT_TRUE(rankup->gameObject()->activeSelf());
        ClearPopups();
        eng::Destroy(detail->gameObject());
    }
    // Requests add up over the loop, one for each of the four codes; the first is then decoded to
    // check its contents.
    ASSERT_EQ(Sent(ZGSProtocol::ZGS_SPACESHIP_RANKUP).size(), 4u);
    ASSERT_EQ(Sent(ZGSProtocol::ZGS_SPACESHIP_RANKUP)[0].m_arrPayload.size(), 20u);
    const auto asked =
        testkit::Asked<ZGS_SPACESHIP_RANKUP>(Sent(ZGSProtocol::ZGS_SPACESHIP_RANKUP)[0].m_arrPayload);
    ASSERT_TRUE(asked);
    const ZGS_SPACESHIP_RANKUP& req = *asked;
    EXPECT_EQ(req.m_iMyspaceshipindex, kOwned);
    // The request names the rank to reach, not the one the ship has.
    EXPECT_EQ(req.m_strNextrank, u"C+");
}

// Follows a rank-up from button to closed result screen. The reply raises ship 901 to C+ at level
// 11, leaves 500 gold and no rank items, and changes one quest count.
TEST_F(csSpaceshipRankupTest, SuccessFilesTheRankAndShowsTheResult) {
    auto* team = eng::GameObject::Create("Team")->AddComponent<shiptest::FakeTeam>();
    hub->team = team;
    // Starting from nonzero counts shows the difference between a count that was kept and one
    // overwritten with zero.
    um->m_iNewquestcount = {4, 4, 4, 4};
    csBattleshipinfo* detail = Detail(Ship(kOwned, 1, u"C", 10));
    detail->OnClickedRankup();
    auto* rankup = Child<csSpaceshipRankup>(detail);
    ASSERT_NE(rankup, nullptr);
    // Held as a Ref so it can be examined after the screen may have been destroyed.
    const eng::Ref<eng::GameObject> rankupscreen(rankup->gameObject());
    Script(ZGSProtocol::ZGS_SPACESHIP_RANKUP,
           {testkit::Frame(ZGSProtocol::ZGS_SPACESHIP_RANKUP_SUCC_U, [](proto::Writer& w) {
               return csWRITE_ZGSProtocol::WRITE_ZGS_SPACESHIP_RANKUP_SUCC_U(w, 901, u"C+", 500, 11, 1,
                                                                             {{500, 0}}, {0, 2, 0, 0});
           })});
    // Pressing the button in the template also proves that it is wired to the handler.
    ASSERT_TRUE(Press(rankup, "Content/Rankup"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_SPACESHIP_RANKUP));
    const ZGS_MYSPACESHIP& filed = um->m_hashMyspaceships.at(kOwned);
    EXPECT_EQ(filed.m_strRank, u"C+");
    EXPECT_EQ(filed.m_iLevel, 11);
    EXPECT_EQ(um->m_lGold, 500);
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{4, 2, 4, 4}));  // zeros leave the counts
    // The spent item keeps its entry with a count of zero; at() would throw if the entry had been
    // removed.
    EXPECT_EQ(um->m_hashMyitems.at(500).m_iCount, 0);
    // The detail screen was given the new record, not just the user data.
    EXPECT_EQ(detail->m_Myspaceship.m_iLevel, 11);
    EXPECT_EQ(team->calls, std::vector<std::string>{"RefereshMyteam"});
    ASSERT_TRUE(csSpaceshipRankupResult::INSTANCE);
    auto* result = csSpaceshipRankupResult::INSTANCE->GetComponent<csSpaceshipRankupResult>();
    ASSERT_TRUE(result->m_objStatuscopy);
    eng::GameObject* copy = result->m_objStatuscopy.get();
    // The copy was created without a parent, so this shows the result screen placed it.
    EXPECT_EQ(copy->transform()->parent(), result->m_objSpaceshipstatuspos->transform());
    EXPECT_TRUE(!rankupscreen || !rankupscreen->activeSelf());  // the rank-up screen closed
    EXPECT_TRUE(devices.Analytics().Logged("SPACESHIPRANKUP_1_C+"));
    eng::Ref<eng::GameObject> kept(copy);
    result->OnClickedExit();
    // The condition is never true, so this simply runs two steps for the destruction to take
    // effect.
    StepUntil([] { return false; }, 2);
    EXPECT_FALSE(csSpaceshipRankupResult::INSTANCE);
    EXPECT_FALSE(kept);  // the panel copy goes with the result screen
}

TEST_F(csSpaceshipRankupTest, BelowTheMaximumTheButtonAsksForLevels) {
    csBattleshipinfo* detail = Detail(Ship(kOwned, 1, u"C", 10));
    detail->OnClickedRankup();
    auto* rankup = Child<csSpaceshipRankup>(detail);
    // Changed on the open screen, because a detail screen for a ship below its maximum leads to
    // the level batch instead.
    rankup->m_Myspaceship.m_iLevel = 9;
    rankup->OnClickedRankup();
    EXPECT_EQ(Popups(), std::vector<std::string>{"C랭크의 최대 레벨인 10까지 레벨업이 필요합니다."});
    // The level check must stop the click before any request goes out.
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_SPACESHIP_RANKUP).empty());
}

// Starting at level 5, two levels use up the 5000 gold exactly, and a third would need more than
// is left.
TEST_F(csSpaceshipRankupTest, BatchCoversWhatGoldAndMaterialsPayFor) {
    um->m_lGold = 5000;  // levels 6, 7 cost 2000 + 3000
    Own(100001, 100);
    Own(200001, 2);
    csBattleshipinfo* detail = Detail(Ship(kOwned, 1, u"C", 5));
    detail->OnClickedRankup();
    auto* batch = Child<csBattleshipLevelupView>(detail);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->m_Batch.levels, 2);
    // Totals for both levels: 5000 gold, 2 x 2 of the first material and 2 x 1 of the second.
    EXPECT_EQ(Tags(batch->m_tfItemlist.get(), "tagname"), (std::vector<std::string>{"5000", "4", "2"}));
    // The button's first child is the disabled mark; it stays off while the batch can be paid for.
    EXPECT_FALSE(batch->m_btnRankup->GetChild(0)->activeSelf());
    Script(ZGSProtocol::ZGS_SPACESHIP_LEVELUP,
           {testkit::Frame(ZGSProtocol::ZGS_SPACESHIP_LEVELUP_SUCC_U, [](proto::Writer& w) {
               return csWRITE_ZGSProtocol::WRITE_ZGS_SPACESHIP_LEVELUP_SUCC_U(w, 901, 7, 0, 0, {}, {});
           })});
    batch->OnClickedLevelup();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_SPACESHIP_LEVELUP));
    const auto req =
        testkit::Asked<ZGS_SPACESHIP_LEVELUP>(Sent(ZGSProtocol::ZGS_SPACESHIP_LEVELUP)[0].m_arrPayload);
    ASSERT_TRUE(req);
    // A batch of two levels still sends 1, so this field does not carry the number of levels.
    EXPECT_EQ(req->m_iBatch, 1);
    EXPECT_EQ(detail->m_Myspaceship.m_iLevel, 7);
}

// A material cell of the batch (and of the rank-up) opens its item's information; the gold cell
// of the batch names no item.
TEST_F(csSpaceshipRankupTest, MaterialCellsOpenTheirItemsInformation) {
    testkit::StubNavigator nav;
    um->m_lGold = 5000;
    Own(100001, 100);
    Own(200001, 2);
    csBattleshipinfo* detail = Detail(Ship(kOwned, 1, u"C", 5));
    detail->OnClickedRankup();
    auto* batch = Child<csBattleshipLevelupView>(detail);
    ASSERT_NE(batch, nullptr);
    eng::GameObject* list = batch->m_tfItemlist.get();
    ASSERT_EQ(list->childCount(), 5);  // TABLELEFT, LEVEL, gold, two materials
    // Starts at 2 to pass the two fixed children. The gold cell is pressed too, yet only the two
    // materials appear in the popups below.
    for (int i = 2; i < 5; ++i) ASSERT_TRUE(Press(list->GetChild(i), "itemicon")) << i;
    EXPECT_EQ(nav.itempopups, (std::vector<int32_t>{100001, 200001}));

    nav.itempopups.clear();
    csBattleshipinfo* top = Detail(Ship(kOwned, 1, u"C", 10));
    top->OnClickedRankup();
    auto* rankup = Child<csSpaceshipRankup>(top);
    ASSERT_NE(rankup, nullptr);
    eng::GameObject* costs = rankup->m_tfItemlist.get();
    ASSERT_GT(costs->childCount(), 2);
    // Child 2 is the first cost cell after the fixed children.
    ASSERT_TRUE(Press(costs->GetChild(2), "itemicon"));
    EXPECT_EQ(nav.itempopups.size(), 1u);
}

// Gold is plentiful, but the second material is not held at all, so not even one level is covered.
// The screen then falls back to showing the price of one level.
TEST_F(csSpaceshipRankupTest, BatchWithAMaterialMissingOffersOneLevelCovered) {
    um->m_lGold = 99999;
    Own(100001, 100);
    csBattleshipinfo* detail = Detail(Ship(kOwned, 1, u"C", 5));
    detail->OnClickedRankup();
    auto* batch = Child<csBattleshipLevelupView>(detail);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->m_Batch.levels, 1);
    // The disabled mark is on, in contrast to the batch that could be paid for.
    EXPECT_TRUE(batch->m_btnRankup->GetChild(0)->activeSelf());
    batch->OnClickedLevelup();
    // The click must neither close the screen nor leave the detail marked as busy.
    EXPECT_TRUE(batch->gameObject()->activeSelf());
    EXPECT_FALSE(detail->m_bLevelupbusy);
}

// Resets a level 5 ship to level 1 and checks the fee, the refund shown and the stored result.
TEST_F(csSpaceshipRankupTest, ResetRefundsAndHidesTheTeamButton) {
    auto* team = eng::GameObject::Create("Team")->AddComponent<shiptest::FakeTeam>();
    Own(100001, 1);
    um->m_iCrystal = 500;
    csBattleshipinfo* detail = Detail(Ship(kOwned, 1, u"C", 5), true, team);
    EXPECT_TRUE(detail->m_btnEquip->activeSelf());
    detail->OnClickedDown();
    auto* reset = Child<csSpaceshipLeveldownView>(detail);
    ASSERT_NE(reset, nullptr);
    const eng::Ref<eng::GameObject> resetscreen(reset->gameObject());
    // Rank C is first on the ladder, so the fee is 1 x 100.
    EXPECT_EQ(Label(reset, "Content/Needcrystal"), "100");
    // Four levels are undone, 5 down to 2, at 2 and 1 materials each: 8 and 4, with the gold for
    // those levels last.
    EXPECT_EQ(Tags(reset->m_tfLevelupItemlist.get(), "itemicon/Count/Text"),
              (std::vector<std::string>{"8", "4", "5000"}));
    Script(ZGSProtocol::ZGS_REFUND_SPACESHIP,
           {testkit::Frame(ZGSProtocol::ZGS_REFUND_SPACESHIP_SUCC_U, [](proto::Writer& w) {
               return csWRITE_ZGSProtocol::WRITE_ZGS_REFUND_SPACESHIP_SUCC_U(w, 2, {{100001, 8}, {9, 50}}, 1,
                                                                             {{7, 5000}}, 7000, 901, 400);
           })});
    ASSERT_TRUE(Press(reset, "Content/Confirm"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_REFUND_SPACESHIP));
    EXPECT_EQ(um->m_hashMyspaceships.at(kOwned).m_iLevel, 1);
    // One was held before and 8 came back, giving 9.
    EXPECT_EQ(um->m_hashMyitems.at(100001).m_iCount, 9);  // added to the stock
    EXPECT_EQ(um->m_hashMyitems.count(9), 0u);            // crystals are only shown
    EXPECT_EQ(um->m_iCrystal, 400);
    EXPECT_EQ(um->m_lGold, 7000);
    EXPECT_EQ(detail->m_Myspaceship.m_iLevel, 1);
    EXPECT_FALSE(detail->m_btnEquip->activeSelf());
    EXPECT_TRUE(!resetscreen || !resetscreen->activeSelf());  // the reset screen closed
    EXPECT_TRUE(csItemrecvPopup::INSTANCE);
    EXPECT_EQ(Busy(), 0);
}

// Code 1 is silent, code 2 tells the player that crystals are short, and 7 gives the general text.
// In each case the reset screen stays open and the ship keeps its level.
TEST_F(csSpaceshipRankupTest, ResetFailuresByCode) {
    struct Case {
        int32_t code;
        std::vector<std::string> popups;
    } cases[] = {{1, {}}, {2, {"크리스탈이 부족합니다."}}, {7, {csRequestTask::kFailText}}};
    // Code 1 shows no popup to wait for, so the loop waits until the number of requests sent
    // matches this count and nothing is pending.
    size_t sent = 0;
    for (const Case& c : cases) {
        ++sent;
        csBattleshipinfo* detail = Detail(Ship(kOwned, 1, u"C", 5));
        detail->OnClickedDown();
        auto* reset = Child<csSpaceshipLeveldownView>(detail);
        Script(ZGSProtocol::ZGS_REFUND_SPACESHIP, {Fail(ZGSProtocol::ZGS_REFUND_SPACESHIP_FAIL_U, c.code)});
        reset->OnClickedLeveldown();
        ASSERT_TRUE(StepUntil(
            [&] { return Sent(ZGSProtocol::ZGS_REFUND_SPACESHIP).size() == sent && Busy() == 0; }, 120));
        EXPECT_EQ(Popups(), c.popups) << c.code;
        EXPECT_TRUE(reset->gameObject()->activeSelf()) << c.code;
        EXPECT_EQ(um->m_hashMyspaceships.at(kOwned).m_iLevel, 5);
        ClearPopups();
        eng::Destroy(detail->gameObject());
    }
}

}  // namespace
