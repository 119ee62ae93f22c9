/*
 * Drives the inventory window through its own click handlers and checks the listed cells, the
 * popups and the packets sent. The tests fill the user's maps first and then list a tab, because
 * the cells are built from those maps. One fixture covers listing and sorting, one the dismantle
 * mode and one a single list row. Dismantle replies are scripted before the request goes out, and
 * the user's gold, items and equipment are compared afterwards.
 */
#include "game/screens/inventory/csInventory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/protocol/zgsSpaceshipequip.h"
#include "game/screens/inventory/InventoryTest.h"
#include "game/screens/inventory/csEquipdropQuestionpopup.h"
#include "game/ui/csMessagePopup.h"

namespace {

using invtest::Opequip;
using invtest::Shipequip;

class csInventoryList : public invtest::InventoryTest {};

TEST_F(csInventoryList, StacksOf999CarryTheNewMarkOnlyOnce) {
    // 2500 pieces split into 999 + 999 + 502, so one item number fills three cells.
    Own(101, 2500);
    List(0);
    EXPECT_EQ(Stacks(), (std::vector<int32_t>{999, 999, 502}));
    for (int32_t p = 0; p < 3; ++p) {
        EXPECT_EQ(testkit::ScreenTest::Label(CellAt(p), "Item/Count/Text"), std::to_string(Stacks()[p]));
        // The new mark sits on every stack of the item, not just on the first.
        EXPECT_TRUE(CellAt(p)->FindChild("Item/Alimicon")->activeSelf()) << p;
    }
    // The second listing shows no mark: the count already seen, 2500, is kept in PlayerPrefs under
    // the item number.
    List(0);
    for (int32_t p = 0; p < 3; ++p) EXPECT_FALSE(CellAt(p)->FindChild("Item/Alimicon")->activeSelf()) << p;
    EXPECT_EQ(eng::PlayerPrefs::GetInt("ITEMINDEX101", 0), 2500);
}

TEST_F(csInventoryList, TabsListTheirFamiliesAndHideCurrencyAndSkins) {
    // Of these, 7, 9, 10, 12, 13 and 1100003 appear in none of the expected lists. The other three
    // belong to one tab each, and tab 0 shows them together.
    for (int32_t n : {7, 9, 10, 12, 13, 101, 300003, 500100, 1100003}) Own(n, 1);
    Own(102, 0);  // owned with count 0: not listed
    const std::vector<std::pair<int32_t, std::vector<int32_t>>> cases{
        {0, {101, 300003, 500100}}, {1, {300003}}, {2, {101}}, {3, {500100}}};
    for (const auto& [tab, want] : cases) {
        List(tab);
        EXPECT_EQ(Shown(), want) << "tab " << tab;
        EXPECT_EQ(inv->m_tfItemlist->childCount(), 5) << "five rows are made even for a short list";
    }
}

TEST_F(csInventoryList, PackageStartsItsTutorialOnceTheStepIsUnseen) {
    Own(500100, 0);  // a package with count 0 still counts
    List(1);
    // The tutorial is looked for only after two steps, not straight after the listing.
    stepper.Step(2);
    EXPECT_EQ(navigator.tutorials, std::vector<int32_t>{1800001});
}

// Item sorts: kinds 0..2, a second tap flips the direction; a number without a table row sorts last.
TEST_F(csInventoryList, ItemSortsByKeyAndDirectionWithMissesLast) {
    // The counts and DATA1 values are chosen so that number, amount and level each give a
    // different order.
    Own(101, 5);   // INDEX 101, DATA1 3
    Own(102, 20);  // INDEX 102, DATA1 1
    Own(103, 1);   // INDEX 103, DATA1 2
    Own(104, 9);   // no table row
    struct Case {
        void (*sort)(csInventory&);
        std::vector<int32_t> want;
    };
    // The cases build on each other, because the sort key and direction stay in the window between
    // taps. Item 104 has no table row, so it comes last by number in both directions and by level.
    // By amount it sorts normally, since its count of 9 comes from the user's items: 1, 5, 9, 20
    // gives 103, 101, 104, 102.
    const std::vector<Case> cases{
        {[](csInventory& i) { i.OnClickedNumbersort(); }, {103, 102, 101, 104}},  // already current: flipped
        {[](csInventory& i) { i.OnClickedNumbersort(); }, {101, 102, 103, 104}},
        {[](csInventory& i) { i.OnClickedAmountsort(); }, {103, 101, 104, 102}},
        {[](csInventory& i) { i.OnClickedAmountsort(); }, {102, 104, 101, 103}},
        {[](csInventory& i) { i.OnClickedLevelsort(); }, {102, 103, 101, 104}},
    };
    List(0);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{101, 102, 103, 104}));
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i].sort(*inv);
        EXPECT_EQ(Shown(), cases[i].want) << "case " << i;
    }
}

TEST_F(csInventoryList, ElementSortRotatesOnTheSecondTap) {
    Own(300003, 1);  // element 2
    Own(300004, 1);  // element 4
    Own(300099, 1);  // no operator row: last
    List(1);
    // The first tap leaves the order at 1 to 6. Each later tap moves the front element to the end,
    // so two more taps give 3, 4, 5, 6, 1, 2. Element 4 is then second and element 2 last, which
    // swaps the two items, while the item without an operator row stays behind both.
    inv->OnClickedElementalsort();  // first tap: only current
    EXPECT_EQ(inv->m_arrElementalorder, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Shown(), (std::vector<int32_t>{300003, 300004, 300099}));
    inv->OnClickedElementalsort();
    inv->OnClickedElementalsort();  // order 3, 4, 5, 6, 1, 2
    EXPECT_EQ(inv->m_arrElementalorder, (std::vector<int32_t>{3, 4, 5, 6, 1, 2}));
    EXPECT_EQ(Shown(), (std::vector<int32_t>{300004, 300003, 300099}));
    EXPECT_EQ(inv->m_tfDisableElementalParent->GetChild(0)->name(), "DisableElemental3");
}

TEST_F(csInventoryList, EquipmentListsShowAtMost100CellsWithTheNotice) {
    for (const auto& [count, cells, notice] :
         std::vector<std::tuple<int, size_t, bool>>{{150, 100, true}, {99, 99, false}}) {
        // Without the clear, the 150 pieces of the first case would still be there in the second.
        um->m_hashMyoperatorequips.clear();
        for (int i = 1; i <= count; ++i) um->m_hashMyoperatorequips[i] = Opequip(i, 1, u"C", 0);
        List(4);
        EXPECT_EQ(Shown().size(), cells);
        EXPECT_EQ(inv->m_objAlim200->activeSelf(), notice);
    }
}

TEST_F(csInventoryList, RankSortPutsAnUnknownRankLast) {
    um->m_hashMyoperatorequips[1] = Opequip(1, 1, u"SS", 0);
    um->m_hashMyoperatorequips[2] = Opequip(2, 1, u"Z", 0);
    um->m_hashMyoperatorequips[3] = Opequip(3, 9, u"C", 0);  // kind without a row: no picture
    // Piece 3 has a valid rank, so its unknown kind does not matter to the rank sort. Two taps
    // swap C and SS, while rank Z stays last in both directions. Only the element sort needs the
    // kind's row, and there piece 3 goes last.
    List(4);
    inv->OnClickedRanksort();
    EXPECT_EQ(Shown(), (std::vector<int32_t>{3, 1, 2}));
    inv->OnClickedRanksort();
    EXPECT_EQ(Shown(), (std::vector<int32_t>{1, 3, 2}));
    inv->OnClickedElementalsort();  // the kind without a row: last
    EXPECT_EQ(Shown().back(), 3);
}

TEST_F(csInventoryList, RefundModeListsRefundableItemsAndOpensTheRefundPage) {
    Own(101, 4);
    Own(102, 7);
    List(2);
    // Of the two owned items only 102 is left in refund mode. Tapping it opens the refund page,
    // with the owned count of 7 as the maximum.
    inv->OnClickedDropitem();
    stepper.Step(4);
    EXPECT_EQ(Shown(), std::vector<int32_t>{102});
    inv->OnClickedItem(CellAt(0));
    csItempopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->m_objRefunditem->activeSelf());
    EXPECT_EQ(testkit::ScreenTest::Label(popup->m_objRefunditem.get(), "Maxcount"), "7");
    popup->OnClickedExit();
    // Hiding and showing the window again has to end the refund mode.
    inv->gameObject()->SetActive(false);
    inv->gameObject()->SetActive(true);
    EXPECT_FALSE(inv->m_bDropitemmode);
}

TEST_F(csInventoryList, ExitClosesEveryLobbyWindow) {
    inv->OnClickedExit();
    EXPECT_FALSE(inv->gameObject()->activeSelf());
    EXPECT_EQ(hub->calls.back(), "Bottommenu7");
}

class csInventoryDrop : public invtest::InventoryTest {
protected:
    // All five are switched off first, so a case never inherits toggles from the one before.
    // Indices 0 and 1 are grades C and B, 2 to 4 are levels 1 to 3.
    void Toggles(const std::vector<int>& on) {
        for (auto& t : inv->m_tglRanks) t->SetIsOn(false);
        for (int i : on) inv->m_tglRanks[static_cast<size_t>(i)]->SetIsOn(true);
    }
    // The tab is listed first because OnClickedDroplist reloads the current tab. That call flips
    // the mode, so the mode has to be off on entry.
    void EnterMode(int32_t tab) {
        List(tab);
        inv->OnClickedDroplist();
        stepper.Step(4);
    }
};

TEST_F(csInventoryDrop, AutoselectFiltersByGradeAndLevel) {
    um->m_hashMyoperatorequips[1] = Opequip(1, 1, u"C", 0);        // level 1
    um->m_hashMyoperatorequips[2] = Opequip(2, 1, u"B", 150);      // level 2
    um->m_hashMyoperatorequips[3] = Opequip(3, 1, u"C", 0, 7);     // worn
    um->m_hashMyoperatorequips[4] = Opequip(4, 1, u"C", 0, 0, 1);  // locked
    um->m_hashMyoperatorequips[5] = Opequip(5, 1, u"A", 0);        // grade A never
    struct Case {
        std::vector<int> on;
        std::vector<int32_t> want;
    };
    // Grades alone or levels alone pick nothing; one of each is needed. Pieces 3 and 4 match grade
    // C and level 1 as piece 1 does, and are missing from every result because they are worn or
    // locked.
    const std::vector<Case> cases{
        {{0, 1}, {}}, {{2, 3}, {}}, {{0, 1, 2}, {1}}, {{0, 1, 2, 3}, {1, 2}}, {{1, 3}, {2}}};
    EnterMode(4);
    for (size_t i = 0; i < cases.size(); ++i) {
        // The automatic selection only adds, so the picks of the previous case have to go first.
        inv->m_arrDropequips.clear();
        Toggles(cases[i].on);
        inv->OnClickedAutoselect();
        std::vector<int32_t> got = inv->m_arrDropequips;
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, cases[i].want) << "case " << i;
    }
}

TEST_F(csInventoryDrop, WornAndLockedPiecesCannotBePickedByTap) {
    um->m_hashMyspaceshipquips[1] = Shipequip(1, 0, u"C", 0);
    um->m_hashMyspaceshipquips[2] = Shipequip(2, 0, u"C", 0, 9);
    um->m_hashMyspaceshipquips[3] = Shipequip(3, 0, u"C", 0, 0, 1);
    EnterMode(5);
    // All three cells are tapped, but only the free piece 1 ends up in the picks.
    for (int32_t p = 0; p < 3; ++p) inv->OnClickedSpaceshipequipItem(CellAt(p));
    EXPECT_EQ(inv->m_arrDropequips, std::vector<int32_t>{1});
    inv->OnClickedSpaceshipequipItem(CellAt(0));  // a second tap unpicks
    EXPECT_TRUE(inv->m_arrDropequips.empty());
}

TEST_F(csInventoryDrop, AThousandPiecesAreSentOneMoreGivesTheLimitText) {
    for (int i = 1; i <= 1001; ++i) um->m_hashMyoperatorequips[i] = Opequip(i, 1, u"C", 0);
    EnterMode(4);
    // Grade C with level 1 matches all 1001 pieces.
    Toggles({0, 2});
    inv->OnClickedAutoselect();
    ASSERT_EQ(inv->m_arrDropequips.size(), 1001u);  // no cap on the selection itself
    inv->ExcuteDropEquips();
    EXPECT_EQ(Popups(),
              std::vector<std::string>{csMessagePopup::GetEngmessage("최대 1000개까지 선택할 수 있습니다.")});
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_DROP_OPERATOREQUIPS).empty());

    // One pick fewer makes exactly 1000, the largest number that is sent.
    inv->m_arrDropequips.pop_back();
    // The scripted reply sets the gold to 1500, grants four of item 101 and names pieces 1 and 2
    // as removed.
    Script(ZGSProtocol::ZGS_DROP_OPERATOREQUIPS,
           {testkit::Frame(ZGSProtocol::ZGS_DROP_OPERATOREQUIPS_SUCC_U, [](proto::Writer& w) {
               return csWRITE_ZGSProtocol::WRITE_ZGS_DROP_OPERATOREQUIPS_SUCC_U(w, 500, 1500, 1, {{101, 4}},
                                                                                2, {1, 2});
           })});
    inv->ExcuteDropEquips();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_DROP_OPERATOREQUIPS));
    const auto sent = Sent(ZGSProtocol::ZGS_DROP_OPERATOREQUIPS);
    ASSERT_EQ(sent.size(), 1u);
    // The payload is 12 bytes plus 4 for each of the 1000 picked pieces, 4012 in all.
    EXPECT_EQ(sent[0].m_arrPayload.size(), 12u + 4u * 1000u);
    EXPECT_EQ(um->m_lGold, 1500);
    EXPECT_EQ(um->m_hashMyitems.at(101).m_iCount, 4);
    EXPECT_EQ(um->m_hashMyoperatorequips.count(1), 0u);
    // Piece 3 was sent too but is not named in the reply, so it stays: the reply decides what is
    // removed, not the request.
    EXPECT_EQ(um->m_hashMyoperatorequips.count(3), 1u);
    EXPECT_EQ(ReceivedPopups(), 1);
    stepper.Step(4);
    // A dismantle does not leave the mode; it only empties the picks.
    EXPECT_TRUE(inv->m_bDropequipmode);
    EXPECT_TRUE(inv->m_arrDropequips.empty());
}

TEST_F(csInventoryDrop, ASuccessReplyThatDoesNotDecodeChangesNothing) {
    um->m_lGold = 10;
    um->m_hashMyspaceshipquips[1] = Shipequip(1, 0, u"C", 0);
    EnterMode(5);
    inv->OnClickedSpaceshipequipItem(CellAt(0));
    // 11 gained items: past the decoder's limit.
    std::vector<ZGS_MYITEM> many(11, ZGS_MYITEM{101, 1});
    PacketEntry bad{proto::Op(ZGSProtocol::ZGS_DROP_SPACESHIPEQUIPS_SUCC_U), {}};
    {
        proto::Writer w(256);
        proto::Encode(w, ZGS_DROP_SPACESHIPEQUIPS_SUCC_U{5, 99, 11, many, 1, {1}});
        const proto::Payload p = w.Written();
        bad.m_arrPayload.assign(p.begin(), p.end());
    }
    // The writer clamps the count; write the over-limit count by hand.
    bad.m_arrPayload[12] = 11;
    Script(ZGSProtocol::ZGS_DROP_SPACESHIPEQUIPS, {bad});
    inv->ExcuteDropEquips();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_DROP_SPACESHIPEQUIPS));
    // The reply carries the success opcode and a gold value of 99. Because its body does not
    // decode, the gold stays at 10, the piece stays owned and no gain popup opens.
    EXPECT_EQ(um->m_lGold, 10);
    EXPECT_EQ(um->m_hashMyspaceshipquips.count(1), 1u);
    EXPECT_EQ(ReceivedPopups(), 0);
}

TEST_F(csInventoryDrop, TheConfirmationShowsEveryPickedPiece) {
    um->m_hashMyoperatorequips[1] = Opequip(1, 1, u"B", 0);
    um->m_hashMyoperatorequips[2] = Opequip(2, 2, u"C", 0);
    // The value 150 puts this piece at level 2, which its label is expected to show.
    um->m_hashMyspaceshipquips[1] = Shipequip(1, 0, u"C", 150);
    struct Case {
        int32_t tab;
        size_t picked;
        std::string level;  // the spaceship pieces' level label
    } cases[] = {{4, 2, ""}, {5, 1, "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        EnterMode(c.tab);
        for (size_t p = 0; p < c.picked; ++p)
            c.tab == 4 ? inv->OnClickedOperatorequipItem(CellAt(static_cast<int32_t>(p)))
                       : inv->OnClickedSpaceshipequipItem(CellAt(static_cast<int32_t>(p)));
        ASSERT_EQ(inv->m_arrDropequips.size(), c.picked);
        inv->OnClickedDropstart();
        csEquipdropQuestionpopup* popup = nullptr;
        // The search stops at the first question popup on the canvas, so the one from the previous
        // case has to be closed by then. The cancel and the step at the end of the loop see to
        // that.
        for (int i = 0; i < canvas->childCount() && popup == nullptr; ++i)
            popup = canvas->GetChild(i)->GetComponent<csEquipdropQuestionpopup>();
        ASSERT_NE(popup, nullptr);
        // The question says what OK does to the pieces it shows.
        EXPECT_NE(
            popup->gameObject()->FindChild("Question")->GetComponent<eng::Text>()->text().find("Dismantle"),
            std::string::npos);
        eng::GameObject* pieces = popup->m_tfItemlist.get();
        ASSERT_EQ(static_cast<size_t>(pieces->childCount()), c.picked);
        for (int i = 0; i < pieces->childCount(); ++i) {
            eng::GameObject* picture = pieces->GetChild(i)->GetChild(0);
            // This also covers the parents, so a picture inside a hidden piece would fail.
            EXPECT_TRUE(picture->activeInHierarchy()) << i;
            if (!c.level.empty()) {
                EXPECT_EQ(picture->GetChild(2)->GetComponent<eng::Text>()->text(), c.level);
            }
        }
        popup->OnClickedCancel();
        stepper.Step(1);
    }
}

TEST_F(csInventoryDrop, NothingPickedShowsTheText) {
    EnterMode(4);
    inv->OnClickedDropstart();
    EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage("분해할 장비를 선택하세요.")});
}

// A row of the inventory's own list (the row itself is the screen kit's).
class csInventoryitemsTest : public invtest::InventoryTest {};

TEST_F(csInventoryitemsTest, WithoutAParentAHeldPressSendsNothingButATapStillArrives) {
    Own(101, 3);
    List(0);
    eng::GameObject* list = inv->m_tfItemlist.get();
    auto* row = list->GetChild(0)->GetComponent<csInventoryitems>();
    // Stands for a press held over 200 fixed updates. With no parent set on the row, no popup may
    // open from it.
    row->OnPointerClick(0);
    for (int i = 0; i < 200; ++i) row->FixedUpdate();
    EXPECT_EQ(OpenPopup(), nullptr);
    // The same cell still reacts to a plain tap, and the popup shows the owned count of 3.
    ASSERT_TRUE(Press(CellAt(0), ""));  // by name to the window
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_EQ(OpenPopup()->m_iCount, 3);
}

}  // namespace
