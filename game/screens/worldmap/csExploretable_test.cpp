// Closing explorations against the fake server: a slot's stop and claim, and the map's
// receive-all with the list fetched again.
#include "game/screens/worldmap/csExploretable.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsExplore.h"
#include "game/screens/worldmap/WorldmapTest.h"
#include "game/ui/csItemrecvPopup.h"
#include "testkit/Frames.h"

namespace {

using namespace worldmaptest;
using P = ZGSProtocol;

// Every test starts from the same state: exploration 1 finished, exploration 2 running, one piece
// of item 101 and 10 gold. Closed builds a paying reply and ExpectClaimApplied checks that very
// reply against that very start, so a number changed in one of the three has to be changed in the
// others.
class csExploretableTest : public WorldmapTest {
protected:
    void SetUp() override {
        WorldmapTest::SetUp();
        // Exploration 1 (3661 s) is done by now; 2 (7261 s) still runs.
        um->m_arrMyexplores = {ExploreRecord{1, {11, 0, 0}, 20261230080000, 0, 0, 0},
                               ExploreRecord{2, {12, 0, 0}, 20261230100000, 0, 0, 0}};
        // Own and the gold are set before the tab opens, so the screen comes up on a complete
        // state.
        Own(101, 1);
        um->m_lGold = 10;
        OpenExploreTab();
    }
    // Builds the success reply of a claim that closes the given explorations. What it pays is the
    // same whatever is closed; the closed indexes and the receive-all flag come from the caller.
    static PacketEntry Closed(std::vector<int32_t> indexes, int32_t recvall) {
        ZGS_EXPLORE_RECV_SUCC_U rec;
        // The size is taken before the vector is moved from on the next line; the other way round
        // the count would no longer match the list.
        rec.m_iClosedcount = static_cast<int32_t>(indexes.size());
        rec.m_arrClosed = std::move(indexes);
        rec.m_iItemcount = 2;
        rec.m_arrItems = {ZGS_MYITEM{101, 3}, ZGS_MYITEM{507001, 2}};
        rec.m_iGoldgained = 120;
        // The new total, not a sum: 10 held plus 120 gained would be 130, so the expected 5000
        // shows that the client takes over the server's total.
        rec.m_lGold = 5000;
        rec.m_iOperatorequipcount = 1;
        ZGS_MYOPERATOREQUIP equip;
        equip.m_iUniqindex = 77;
        equip.m_iEquipindex = 1;
        equip.m_strRank = u"C";
        rec.m_arrOperatorequips = {equip};
        // The third number is the one that changes; ExpectClaimApplied looks for the 4 at position
        // 2.
        rec.m_arrNewquestcounts = {0, 0, 4, 0};
        rec.m_iRecvall = recvall;
        return testkit::Reply(P::ZGS_EXPLORE_RECV_SUCC_U, rec);
    }
    // Decodes what the client sent. EXPECT_TRUE does not end the test, so a payload that cannot be
    // read gives an empty request, and the caller's comparisons fail instead of reading an empty
    // optional.
    static ZGS_EXPLORE_RECV Request(const testkit::FakeServer::Request& r) {
        const std::optional<ZGS_EXPLORE_RECV> req = testkit::Asked<ZGS_EXPLORE_RECV>(r.m_arrPayload);
        EXPECT_TRUE(req);
        return req.value_or(ZGS_EXPLORE_RECV{});
    }
    // The indexes in the order the state holds them, so comparing with a list checks the order and
    // finds duplicates too.
    std::vector<int32_t> Running() const {
        std::vector<int32_t> out;
        for (const ExploreRecord& e : um->m_arrMyexplores) out.push_back(e.m_iExploreindex);
        return out;
    }
    // Holds after one Closed reply on the starting state: 1 piece of item 101 plus 3 gives 4. The
    // hub's calls are compared exactly, in order and number, so a test that claims more than once
    // has to clear them in between, put the item back to 1 and reset the popup's INSTANCE.
    void ExpectClaimApplied() {
        EXPECT_EQ(um->m_hashMyitems.at(101).m_iCount, 4);
        EXPECT_FALSE(um->m_hashMyitems.contains(507001)) << "a gold item counts in the gold total";
        EXPECT_EQ(um->m_lGold, 5000);
        EXPECT_TRUE(um->m_hashMyoperatorequips.contains(77));
        EXPECT_EQ(um->m_iNewquestcount[2], 4);
        EXPECT_NE(csItemrecvPopup::INSTANCE.get(), nullptr) << "the rewards are shown";
        EXPECT_EQ(hub->calls, (std::vector<std::string>{"RefreshMygold", "RefreshQuest", "RefreshItems"}));
    }
};

// Both cases run on one fixture, and the second builds on the first: stopping 2 leaves {1}, then
// claiming 1 leaves nothing. Changing their order means changing the expected lists.
TEST_F(csExploretableTest, AStopOrAClaimClosesThatExplorationAloneAndShowsWhatItPaid) {
    struct Case {
        int32_t index;
        const char* button;
        std::vector<int32_t> left;
    } const cases[] = {{2, "Running/Stop", {1}}, {1, "Complete/Getend", {}}};
    // Counts the claims of the whole test, not of one case, because the server keeps the earlier
    // requests: the second case waits for reply 2 and finds two requests sent.
    size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        hub->calls.clear();
        // The reply adds 3 pieces, so the count goes back to 1 before each claim; otherwise the
        // second case would end at 7 instead of 4.
        Own(101, 1);
        csItemrecvPopup::INSTANCE = nullptr;
        Script(P::ZGS_EXPLORE_RECV, {Closed({c.index}, 0)});
        // The button of the other state has to refuse the press. Had it sent a claim, the number
        // of requests checked below would be one too high.
        EXPECT_FALSE(Press(SlotOf(c.index), c.index == 2 ? "Complete/Getend" : "Running/Stop"))
            << "each state shows only its own button";
        ASSERT_TRUE(Press(SlotOf(c.index), c.button));
        ASSERT_TRUE(Settle(P::ZGS_EXPLORE_RECV, ++n));
        const auto sent = Sent(P::ZGS_EXPLORE_RECV);
        ASSERT_EQ(sent.size(), n);
        // One index makes 20 bytes; the receive-all test sends two and expects 24, so an index
        // adds 4 bytes.
        EXPECT_EQ(sent.back().m_arrPayload.size(), 20u);
        const ZGS_EXPLORE_RECV req = Request(sent.back());
        EXPECT_EQ(req.m_arrExploreindexes, std::vector<int32_t>{c.index});
        EXPECT_EQ(req.m_iRecvall, 0);
        EXPECT_EQ(Running(), c.left);
        ExpectClaimApplied();
        // The list of explorations is already shorter here, while the slot's state is read after
        // one more step.
        stepper.Step();
        EXPECT_EQ(SlotOf(c.index)->m_State, csExploretable::State::Idle);
        ASSERT_TRUE(CloseItemrecv());  // what it paid, seen: the map is on top again
    }
}

// What a claim paid is said in words, the gold it gained among it, even when gold is all it paid.
TEST_F(csExploretableTest, AClaimsPopupNamesTheGoldAndItemsItPaid) {
    Store().m_Popupcodes.AddText("csAttendanceView1-1", "Items received");
    // Gold has a row of its own among the items, index 7, and the popup's text is expected to
    // carry that row's name.
    for (const auto& [index, name] : {std::pair{7, "Gold"}, std::pair{101, "Gear"}}) {
        auto row = std::make_shared<jsIteminfo>();
        row->INDEX = index;
        row->NAME = name;
        Store().m_hashIteminfo[index] = row;
    }
    struct Case {
        const char* name;
        std::vector<ZGS_MYITEM> items;
        int32_t gold;
        const char* content;
        int cells;
    } const cases[] = {
        {"gold alone", {}, 1200, "Items received\nGold x1,200", 1},
        {"gold and items", {ZGS_MYITEM{101, 3}}, 1200, "Items received\nGold x1,200, Gear x3", 2},
        {"items alone", {ZGS_MYITEM{101, 1}}, 0, "Items received\nGear x1", 1},
    };
    size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has closed exploration 1, so it is put back and the list loaded again;
        // without that the slot would have no finished exploration to claim.
        um->m_arrMyexplores = {ExploreRecord{1, {11, 0, 0}, 20261230080000, 0, 0, 0}};
        map->LoadExplorelist();
        csItemrecvPopup::INSTANCE = nullptr;
        ZGS_EXPLORE_RECV_SUCC_U rec;
        rec.m_iClosedcount = 1;
        rec.m_arrClosed = {1};
        rec.m_iItemcount = static_cast<int32_t>(c.items.size());
        rec.m_arrItems = c.items;
        rec.m_iGoldgained = c.gold;
        // The total has to agree with the gain, from the 10 gold held at the start: 1200 gained
        // gives 1210, and 0 gained leaves 10.
        rec.m_lGold = 10 + c.gold;
        Script(P::ZGS_EXPLORE_RECV, {testkit::Reply(P::ZGS_EXPLORE_RECV_SUCC_U, rec)});
        ASSERT_TRUE(Press(SlotOf(1), "Complete/Getend"));
        ASSERT_TRUE(Settle(P::ZGS_EXPLORE_RECV, ++n));
        EXPECT_EQ(um->m_lGold, 10 + c.gold);
        eng::GameObject* shown = csItemrecvPopup::INSTANCE.get();
        ASSERT_NE(shown, nullptr) << "what it paid is shown";
        const auto* popup = shown->GetComponent<csItemrecvPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->m_strContent->text(), c.content);
        // Gold takes a cell like an item does: 1200 gold and one kind of item make two cells,
        // while three pieces of one item stay in one.
        EXPECT_EQ(popup->m_objItemlist->childCount(), c.cells);
        ASSERT_TRUE(CloseItemrecv());
        um->m_lGold = 10;
    }
}

// The refusal has to leave the list, the gold and the slot as they were and raise neither a
// message nor the rewards popup, so the player can press the same button again.
TEST_F(csExploretableTest, ARefusedClaimChangesAndShowsNothing) {
    Script(P::ZGS_EXPLORE_RECV, {testkit::Reply(P::ZGS_EXPLORE_RECV_FAIL_U, ZGS_EXPLORE_RECV_FAIL_U{3})});
    ASSERT_TRUE(Press(SlotOf(1), "Complete/Getend"));
    ASSERT_TRUE(Settle(P::ZGS_EXPLORE_RECV));
    EXPECT_EQ(Running(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(um->m_lGold, 10);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(csItemrecvPopup::INSTANCE.get(), nullptr);
    EXPECT_EQ(SlotOf(1)->m_State, csExploretable::State::Complete);
    EXPECT_EQ(Busy(), 0);
}

// One press leads to two requests, the claim and then the list. The claim names both explorations,
// but its reply closes 1 alone, which would leave {2}; the {2, 3} expected at the end can come
// from the fetched list alone.
TEST_F(csExploretableTest, ReceiveAllClosesEveryExplorationThenFetchesTheListAgain) {
    ZGS_GET_MYEXPLORE_SUCC_U list;
    list.m_iExplorecount = 2;
    list.m_arrExplores = {ExploreRecord{2, {12, 0, 0}, 20261230100000, 0, 300, 0},
                          ExploreRecord{3, {11, 0, 0}, 20261230103000, 0, 0, 0}};
    list.m_iAdvercount = 2;
    Script(P::ZGS_EXPLORE_RECV, {Closed({1}, 1)});
    Script(P::ZGS_GET_MYEXPLORE, {testkit::Reply(P::ZGS_GET_MYEXPLORE_SUCC_U, list)});
    ASSERT_TRUE(Press(map, "Explorebottom/Recvall"));
    // Waiting for the list's reply covers the claim as well, since the list is asked for after it.
    ASSERT_TRUE(Settle(P::ZGS_GET_MYEXPLORE));

    const auto sent = Sent(P::ZGS_EXPLORE_RECV);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].m_arrPayload.size(), 24u);
    const ZGS_EXPLORE_RECV req = Request(sent[0]);
    EXPECT_EQ(req.m_arrExploreindexes, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(req.m_iRecvall, 1);
    ExpectClaimApplied();
    // The fetched list stands for the player's explorations, each once.
    EXPECT_EQ(Running(), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(um->m_arrMyexplores[0].m_iCreditedseconds, 300);
    // The list's advertisement count is stored under a key that ends in the day. The default of -1
    // tells a missing entry from a stored 0.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("EXPLOREADVER20261230", -1), 2);
    stepper.Step();
    // Slot 1 is in neither the claim's remainder nor the fetched list, so it is idle; slot 3 is
    // known from the fetched list alone.
    EXPECT_EQ(SlotOf(1)->m_State, csExploretable::State::Idle);
    EXPECT_EQ(SlotOf(3)->m_State, csExploretable::State::Running);
}

// The first half shows that a refused claim does not hold back the list: {1, 2} becomes the
// fetched {2}, while the gold stays at 10. The second half presses the same button with nothing to
// claim.
TEST_F(csExploretableTest, ReceiveAllFetchesTheListEvenAfterARefusalAndSendsNothingWithoutExplorations) {
    ZGS_GET_MYEXPLORE_SUCC_U list;
    list.m_iExplorecount = 1;
    list.m_arrExplores = {ExploreRecord{2, {12, 0, 0}, 20261230100000, 0, 0, 0}};
    Script(P::ZGS_EXPLORE_RECV, {testkit::Reply(P::ZGS_EXPLORE_RECV_FAIL_U, ZGS_EXPLORE_RECV_FAIL_U{1})});
    Script(P::ZGS_GET_MYEXPLORE, {testkit::Reply(P::ZGS_GET_MYEXPLORE_SUCC_U, list)});
    ASSERT_TRUE(Press(map, "Explorebottom/Recvall"));
    ASSERT_TRUE(Settle(P::ZGS_GET_MYEXPLORE));
    EXPECT_EQ(Running(), std::vector<int32_t>{2});
    EXPECT_EQ(um->m_lGold, 10);
    EXPECT_TRUE(Popups().empty());

    um->m_arrMyexplores.clear();
    ASSERT_TRUE(Press(map, "Explorebottom/Recvall"));
    // A few steps give a wrongly started request time to go out. The count of 1 below is the claim
    // from the first half.
    stepper.Step(3);
    EXPECT_EQ(Sent(P::ZGS_EXPLORE_RECV).size(), 1u);
    EXPECT_EQ(Busy(), 0);
}

}  // namespace
